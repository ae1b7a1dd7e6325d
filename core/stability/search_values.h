// The calculation of one trial slip piece of a search: its slices, the
// engine's stratum test, and the values of a new result point of the run's
// point kind (plain, back-analysis, reinforced, construction stage).
#pragma once

#include <memory>

#include "core/geometry/dpoint.h"
#include "core/stability/slice_list.h"

class CCalcDriver;
class CCase;
class CHokyoPattern;
class CRepEngine;
class CRepPoint;
class CSpSuberi;
class CSpSuberiWork;
class CSuberiLineInfo;

namespace circle {
class Path;
struct Piece;
}  // namespace circle

class SearchValues {
 public:
  // The depth argument of Compute that asks for the mean slice height (the
  // straight-line search).
  static constexpr double kMeanHeight = -1.7e308;

  // pattern: the run's copy of the reinforcement pattern, or null.
  SearchValues(CCase* c, CRepEngine* engine, CCalcDriver* driver, CHokyoPattern* pattern, int pointKind);
  SearchValues(const SearchValues&) = delete;
  SearchValues& operator=(const SearchValues&) = delete;

  // Slices the piece (the case's working slip becomes a copy of it) and,
  // when slices result and the engine's stratum test passes, a new result
  // point owned by the caller with a copy of the piece, the centre (or node
  // point), the radius (or inclination), the depth and the values. Null when
  // the piece gives no result.
  std::unique_ptr<CRepPoint> Compute(CSpSuberiWork* piece, const CDPoint& centre, double radius, double depth);

  // The same for a piece of the circle path, from its records: sliced by the
  // path (the piece made an object only when it gives a stored trial); a
  // piece the path cannot slice goes through Compute. work: the piece's
  // object when the caller already made it (taken over), else null.
  // general: the fitting's own object of the piece when the shadow check
  // runs (the path's slices and point are set beside its), else null.
  std::unique_ptr<CRepPoint> ComputeRecords(circle::Path& path, const circle::Piece& piece,
                                            std::unique_ptr<CSpSuberiWork> work, const CDPoint& centre,
                                            double radius, double depth, CSpSuberiWork* general);

  // The stored trial of a piece of the circle path, worked out on a worker
  // thread with the worker's own path: nothing of the case is touched (the
  // caller sets the case's current surface to the trials' when it files
  // the point). Null with fallback false when the piece gives no result;
  // null with fallback true when the piece must go the general way (Compute
  // on the calling thread).
  static std::unique_ptr<CRepPoint> ComputeRecordsAlone(int pointKind, circle::Path& path, const circle::Piece& piece,
                                                        std::unique_ptr<CSpSuberiWork> work, const CDPoint& centre,
                                                        double radius, double depth, bool& fallback);
  // The case's current surface while trials are filed.
  static void MarkTrialSurface(CCase* c);

  // Takes the case's working slip back from the case when it is the one
  // Compute put there (the case then holds none, as after SetSuberiRep(null)),
  // so the next Compute fills it anew instead of making another.
  void ParkTrialSlip();

  ~SearchValues();

 private:
  // The piece made the case's working slip and the slice list built on it:
  // the number of slices.
  int Slice(CSpSuberiWork* piece);
  // A new result point of the run's kind holding the slide (taken over),
  // centre, radius, depth and line record, the case set to the values of a
  // trial; null (the slide deleted) for a kind without points.
  std::unique_ptr<CRepPoint> NewPoint(CSpSuberiWork* slide, const CDPoint& centre, double radius, double depth,
                                      const CSuberiLineInfo& line);
  // The point of NewPoint without the case.
  static std::unique_ptr<CRepPoint> MakePoint(int pointKind, CSpSuberiWork* slide, const CDPoint& centre,
                                              double radius, double depth, const CSuberiLineInfo& line);
  void FillBackAnalysis(CRepPoint* out);
  void FillSafety(CRepPoint* out);

  CCase* m_pCase;
  CRepEngine* m_pEngine;
  CCalcDriver* m_pDriver;
  CHokyoPattern* m_pPattern;
  int m_nPointKind;
  int m_nStage;
  CSliceList m_list;
  // The case's working slip that Compute put there last; filled anew for the
  // next piece while the case still holds it.
  CSpSuberi* m_pTrialSlip = nullptr;
  // The working slip taken back by ParkTrialSlip (owned), or null.
  std::unique_ptr<CSpSuberi> m_parkedSlip;
};
