// The run-level parts of the circle path of the slip-circle search: whether
// a run may take it, the stages it holds for the run (cutting, slicing,
// values) with their reused buffers, the switch that turns it off, the
// counters of what it did and the shadow check that sets every circle it
// answers beside the general way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/geometry/dpoint.h"
#include "core/stability/circle/circle_calc.h"
#include "core/stability/circle/circle_cut.h"
#include "core/stability/circle/circle_slicer.h"
#include "core/stability/circle/circle_types.h"
#include "platform/core/types.h"

class CCase;
class CRepEngine;
class CRepPoint;
class CShapeArray;
class CSpSuberi;
class CSpTikei;

namespace circle {

// Why a run goes the general way for every circle (kNone: it takes the path).
enum class Refusal {
  kNone,
  kSwitchedOff,  // SetPathEnabled(false)
  kNoGround,     // no planned ground with strata
  kPointKind,    // the back-analysis point (or an unknown kind)
  kPattern,      // a reinforcement pattern takes part in the values
  kCrack,        // a tension crack is set up and in use
  kLimits,       // the engine's x or y limits are switched on
  kLines,        // the engine has pass or no-pass lines
  kSlideFilter,  // the search kind filters the pieces itself
  kMovie,        // a movie is recorded: its frames film the case's working slip
  kValues,       // the values of this case cannot be worked out on records
};
const char* RefusalName(Refusal r);

// What the runs did since the last ResetPathCounters (each run adds its own
// when it ends).
struct PathCounters {
  long runs = 0;          // circle runs
  long pathRuns = 0;      // runs that took the path
  long circles = 0;       // circles that reached the cutting (all runs)
  long cut = 0;           // circles the path cut
  long cutFallbacks = 0;  // circles the cutting could not answer
  long depthObjects = 0;  // pieces of several-piece circles made for their depth
  long sliceFallbacks = 0;  // pieces the slicing could not answer
  long pathTrials = 0;      // stored trials that the path made
  long trials = 0;          // stored trials (both ways, all runs)
  long shadowCircles = 0;   // circles the shadow check set beside the general way
  Refusal lastRefusal = Refusal::kNone;  // of the last run
  std::string firstDifference;           // of the shadow check; empty: none

  void Add(const PathCounters& run);
};

// The switch of the path (on unless turned off), the shadow check (off
// unless turned on) and the counters; for tests and the benchmark. They
// belong to the process: set them between runs, not during one.
void SetPathEnabled(bool on);
bool PathEnabled();
void SetShadowCheck(bool on);
bool ShadowCheck();
const PathCounters& PathTotals();
void ResetPathCounters();
// For tests of the path's own wiring: the cutting answered from the general
// fitting's objects (read into records), every piece sliced the general way,
// and the values stage not asked. Off unless turned on.
void SetReferenceStages(bool on);

// The search's trial surface: the three points of a half circle, both
// segments of the given strength.
void MakeTrialSurface(CSpSuberi& trial, WORD strength);
// The circle (centre, r) fitted the general way into pieces (objects added
// to pieces); the fitting's count.
int FitCircle(CSpSuberi& trial, CSpTikei* ground, const CDPoint& centre, double r, CShapeArray* pieces);

// What the run looks like to the qualification; the search gathers it once.
struct RunFacts {
  bool ground = false;
  int pointKind = 0;
  bool pattern = false;
  bool crack = false;
  bool limits = false;
  bool lines = false;
  bool slideFilter = false;
  bool movie = false;
};

// The first reason why a run with these facts goes the general way, kNone
// when it may take the path (the values stage is asked last, in Path).
Refusal Qualify(const RunFacts& facts);

// The path of one run: made once before the loops, used per circle. Holds
// the stages and the buffers they fill, so that a circle allocates nothing.
class Path {
 public:
  Path(CCase* c, CRepEngine* engine, CSpTikei* ground, WORD strength, const RunFacts& facts);
  ~Path();  // adds the run's counters to the totals
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;

  // Whether this run takes the path.
  bool Active() const { return m_refusal == Refusal::kNone; }
  bool Shadow() const { return m_shadow; }
  // Whether the reference stages (a test's wiring) answer for the path.
  bool Reference() const { return m_reference; }

  // The counters of this run so far, and putting them back as they were (a
  // worker's item handed back to the calling thread undone).
  const PathCounters& RunCounters() const { return m_run; }
  void RestoreCounters(const PathCounters& counters) { m_run = counters; }
  // A worker's path: the strata array's active polygon kept in the path
  // (Slicer::SetDeferActive); the last one since the last call, -1: none.
  void DeferActivePolygon();
  int TakeActivePolygon();

  // The counts of a worker's path of this run (its counters of one item)
  // added to this path's: everything but the runs and the refusal.
  void Absorb(const PathCounters& worker);

  // The pieces of the circle (Cutter::Cut into Pieces()); -1 when the
  // circle goes the general way.
  int Cut(const CDPoint& centre, double r);
  const std::vector<Piece>& Pieces() const { return m_pieces; }

  // The slices of a piece into TrialSlices(): their number, 0 for none, -1 when
  // the piece goes the general way.
  int Slice(const Piece& piece);
  Slices& TrialSlices() { return m_slices; }
  bool PassesStrata() const { return m_calc->PassesStrata(m_slices); }
  void Fill(CRepPoint* out) { m_calc->Fill(m_slices, out); }

  // Counting, for the places of the loop that decide.
  void CountCircle() { ++m_run.circles; }
  void CountDepthObject() { ++m_run.depthObjects; }
  void CountTrial() { ++m_run.trials; }
  void CountPathTrial() { ++m_run.pathTrials; }
  void CountShadowCircle() { ++m_run.shadowCircles; }
  // The first difference the shadow check found (later ones are dropped),
  // named with the circle last cut.
  void Differ(const std::string& where, const std::string& what);
  // The shadow check of a trial's point: the path's beside the general
  // way's (either may be null), value for value and bit for bit.
  void DiffPoints(const CRepPoint* path, const CRepPoint* general);
  // The shadow check of a circle's pieces: n and the general fitting's
  // pieces beside the path's.
  void DiffCut(int n, int general, const CShapeArray& pieces);

 private:
  int ReferenceCut(const CDPoint& centre, double r);

  Refusal m_refusal;
  bool m_shadow;
  bool m_reference;
  // The reference stages' fitting.
  std::unique_ptr<CSpSuberi> m_trial;
  CSpTikei* m_ground;
  // Made only when the run qualifies (the values stage first: it has the
  // last word).
  std::unique_ptr<Calc> m_calc;
  std::unique_ptr<Cutter> m_cutter;
  std::unique_ptr<Slicer> m_slicer;
  std::vector<Piece> m_pieces;
  Slices m_slices;
  CDPoint m_centre;  // the circle last cut, for the shadow check's text
  double m_radius = 0;
  PathCounters m_run;
};

}  // namespace circle
