// What every stage-2 design loop sets up around its trials and puts back at
// its end, also when the run ends early: the case's selected arrangement
// cleared and the view redrawn, the case's drawing record with its movie,
// the new result list presized to the trial total, the progress dialog, the
// calculator and the slice lists of the slip surfaces (built once per run).
#pragma once

#include <memory>

#include "core/stability/calc_driver.h"
#include "core/stability/calc_progress_dlg.h"
#include "core/stability/slice_list.h"
#include "platform/core/cstring.h"

class CCase;
class CHokyoPattern;
class CMakeAvi;
class CSpSuberi;
class CStg2Engine;
class ViewInf;
struct HanAtumiItem;

class Stg2LoopRun {
 public:
  Stg2LoopRun(CStg2Engine* e, ViewInf* view, CCase* c);
  // Discards a movie Finish did not finish, closes the progress dialog and
  // cuts the result list to the arrangements kept: whatever Begin set up,
  // also when Begin or the run ran out of memory part way.
  ~Stg2LoopRun();
  Stg2LoopRun(const Stg2LoopRun&) = delete;
  Stg2LoopRun& operator=(const Stg2LoopRun&) = delete;

  // Starts the run for total trials (0 when negative). A total too large to
  // presize is refused with a message before anything changes: false.
  bool Begin(long long total);
  // The run's normal end: the movie is finished and put in place (running
  // out of memory there is thrown on, to be told).
  void Finish();
  // The slices of each surface that is there (null: none).
  void BuildSlices(CSpSuberi* const surfaces[3]);
  // A worker's run on its copy of the case, without a window or result
  // list: the calculator and the slices.
  void PrepareCopy(CSpSuberi* const surfaces[3]);
  // The slices, no selected result, the working estimate conditions (and
  // facing conditions with copyFacing), the first specification and, with
  // facing, the thickness candidates; returns their number.
  int Prepare(CSpSuberi* const surfaces[3], bool facing, bool copyFacing);
  // Surface k of p: without the surface both safety factors are NO_VALUE
  // (answer 0); else the safety factors (the earthquake one with quake) and,
  // with facing, the answer of Facing (else 0).
  double Slip(CHokyoPattern* p, int k, bool quake, bool facing, double SH, double SV, const CString& name,
              double width, const HanAtumiItem* candidate, bool onlyWithTd);
  // Every facing answer set and the thickness the one tried.
  bool Passes(const double answers[3], CHokyoPattern* p) const;
  // The safety factors after reinforcement of p on surface k, computed on
  // the slices of surface slicesOf; the earthquake one only with quake.
  void SafetyFactors(CHokyoPattern* p, int k, int slicesOf, bool quake);
  // The facing ranges of surface k and the check of the thickness candidate
  // (null: none, the check starts at size row 0); with onlyWithTd the check
  // runs only when the set has a design force (else the answer is 0, which
  // passes).
  double Facing(CHokyoPattern* p, int k, double SH, double SV, const CString& name, double width,
                const HanAtumiItem* candidate, bool onlyWithTd);
  // The size the facing check compares with the row it checks: a frame
  // section (cast, trapezoid, RT) is known there by its width, every other
  // product by its thickness. Without a candidate the trial thickness.
  double CheckSize(const HanAtumiItem* candidate) const;
  // Keeps p (the run takes it: deleted if it runs out of memory before the
  // list holds it): thickness into the members, the cost when the case
  // estimates, its number, its slot, the progress, the cancel poll and its
  // drawing. Returns whether the run was cancelled.
  bool Keep(CHokyoPattern* p);
  // One movie frame.
  void Frame();
  bool Cancelled() const { return m_cancel; }
  int Count() const { return m_count; }

 private:
  CStg2Engine* m_engine;
  ViewInf* m_view;
  CCase* m_case;
  bool m_started = false;
  bool m_cancel = false;
  int m_count = 0;
  bool m_swappedMovie = false;
  bool m_listMade = false;
  CMakeAvi* m_viewMovie = nullptr;
  std::unique_ptr<CCalcProgressDlg> m_progress;
  CCalcDriver m_driver;
  CSliceList m_slices[3];
  CSpSuberi* m_surface[3] = {nullptr, nullptr, nullptr};
};
