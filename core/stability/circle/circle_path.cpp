/*
 * Decides whether a run may use the fast circle path, and runs that path for accepted runs.
 * Constructing a Path qualifies the run and sets up either the Cutter and Slicer or, in reference
 * mode, a trial surface for the general fitting. For each circle, Cut fills the shared piece list
 * and Slice then works on one piece; a negative result from either is counted as a fallback. The
 * Diff methods compare the path's results with the general way's and keep the first mismatch.
 * Counters gather in the Path and reach the global totals when it is destroyed.
 */
#include "core/stability/circle/circle_path.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_point.h"

namespace circle {

namespace {

// The first of the named values that differ in their bits, empty when none.
std::string FirstOf(std::initializer_list<std::pair<const char*, std::pair<double, double>>> values) {
  for (const auto& [name, v] : values) {
    // Bits are compared, not values: 0.0 and -0.0 count as different, while two NaNs with the same
    // bits count as equal.
    if (std::bit_cast<std::uint64_t>(v.first) == std::bit_cast<std::uint64_t>(v.second)) continue;
    std::ostringstream s;
    // 17 significant digits tell any two different doubles apart, so a last-bit difference still
    // shows in the text.
    s.precision(17);
    s << name << ": " << v.first << " vs " << v.second;
    return s.str();
  }
  return {};
}

// A Path reads these switches only while it is constructed, so changing one does not affect a Path
// that already exists.
bool g_enabled = true;
bool g_shadow = false;
bool g_reference = false;
PathCounters g_totals;

}  // namespace

const char* RefusalName(Refusal r) {
  switch (r) {
    case Refusal::kNone: return "none";
    case Refusal::kSwitchedOff: return "switched off";
    case Refusal::kNoGround: return "no ground";
    case Refusal::kPointKind: return "point kind";
    case Refusal::kPattern: return "reinforcement pattern";
    case Refusal::kCrack: return "tension crack";
    case Refusal::kLimits: return "x/y limits";
    case Refusal::kLines: return "pass or no-pass lines";
    case Refusal::kSlideFilter: return "piece filter of the search kind";
    case Refusal::kMovie: return "movie recording";
    case Refusal::kValues: return "values";
  }
  return "?";
}

// The counts are summed, but lastRefusal takes the newest run's value and firstDifference keeps
// the oldest text that is not empty.
void PathCounters::Add(const PathCounters& run) {
  runs += run.runs;
  pathRuns += run.pathRuns;
  circles += run.circles;
  cut += run.cut;
  cutFallbacks += run.cutFallbacks;
  depthObjects += run.depthObjects;
  sliceFallbacks += run.sliceFallbacks;
  pathTrials += run.pathTrials;
  trials += run.trials;
  shadowCircles += run.shadowCircles;
  lastRefusal = run.lastRefusal;
  if (firstDifference.empty()) firstDifference = run.firstDifference;
}

void SetPathEnabled(bool on) { g_enabled = on; }
bool PathEnabled() { return g_enabled; }
void SetShadowCheck(bool on) { g_shadow = on; }
bool ShadowCheck() { return g_shadow; }
const PathCounters& PathTotals() { return g_totals; }
void ResetPathCounters() { g_totals = PathCounters(); }
void SetReferenceStages(bool on) { g_reference = on; }

void MakeTrialSurface(CSpSuberi& trial, WORD strength) {
  // The three points are placeholders; FitCircle overwrites them in place for each circle, so the
  // surface must keep all three.
  for (int i = 0; i < 3; ++i) trial.Add(CDPoint(0, 0));
  trial.SetStyle(0, 1);
  trial.SetStrengthType(0, strength);
  trial.SetStrengthType(1, strength);
}

int FitCircle(CSpSuberi& trial, CSpTikei* ground, const CDPoint& centre, double r, CShapeArray* pieces) {
  constexpr double kPi = 3.1415926536;
  // SetParam takes a pointer to a non-const point, hence the local copy of the centre.
  CDPoint c = centre;
  CArc arc;
  arc.SetParam(&c, r, kPi, 0);
  *trial.GetAt(0) = arc.GetStart();
  *trial.GetAt(1) = arc.GetMid(0.5);
  *trial.GetAt(2) = arc.GetEnd();
  return trial.CorrectSlideObj(ground, pieces, true);
}

// The first reason that applies is the one reported: a run with both a crack and limits gives
// kCrack.
Refusal Qualify(const RunFacts& f) {
  if (!g_enabled) return Refusal::kSwitchedOff;
  if (!f.ground) return Refusal::kNoGround;
  // Kinds 2 and 3 without a pattern get the plain point's values.
  if (f.pointKind != 0 && f.pointKind != 2 && f.pointKind != 3) return Refusal::kPointKind;
  if (f.pattern) return Refusal::kPattern;
  if (f.crack) return Refusal::kCrack;
  if (f.limits) return Refusal::kLimits;
  if (f.lines) return Refusal::kLines;
  if (f.slideFilter) return Refusal::kSlideFilter;
  // A frame is taken at the end of each centre, while the case still holds
  // the working slip of the centre's last sliced piece, which the path does
  // not make.
  if (f.movie) return Refusal::kMovie;
  return Refusal::kNone;
}

// When the run is refused, the cutter, slicer and trial surface all stay null, so Cut and Slice
// may be called only on an accepted Path.
Path::Path(CCase* c, CRepEngine* engine, CSpTikei* ground, WORD strength, const RunFacts& facts)
    : m_refusal(Qualify(facts)), m_shadow(g_shadow), m_reference(g_reference), m_ground(ground) {
  m_run.runs = 1;
  if (m_refusal == Refusal::kNone) {
    m_calc = std::make_unique<Calc>(c, engine, c->GetCurStage());
    // Reference mode skips the Usable test, so unusable values do not refuse such a run.
    if (!m_reference && !m_calc->Usable()) m_refusal = Refusal::kValues;
  }
  // Recorded only now because the test of the values above can still turn an accepted run into a
  // refused one.
  m_run.lastRefusal = m_refusal;
  if (m_refusal != Refusal::kNone) return;
  m_run.pathRuns = 1;
  m_pieces.reserve(8);
  if (m_reference) {
    m_trial = std::make_unique<CSpSuberi>();
    MakeTrialSurface(*m_trial, strength);
    return;
  }
  m_cutter = std::make_unique<Cutter>(ground, strength);
  m_slicer = std::make_unique<Slicer>(c);
}

Path::~Path() { g_totals.Add(m_run); }

void Path::DeferActivePolygon() {
  if (m_slicer) m_slicer->SetDeferActive(true);
}

int Path::TakeActivePolygon() { return m_slicer ? m_slicer->TakeActiveId() : -1; }

// The worker's circles belong to a run this Path already counts, so its run counts are zeroed: one
// run with four workers still adds 1. Add would overwrite lastRefusal, so this Path's own is put
// in first.
void Path::Absorb(const PathCounters& worker) {
  PathCounters w = worker;
  w.runs = w.pathRuns = 0;
  w.lastRefusal = m_run.lastRefusal;
  m_run.Add(w);
}

int Path::Cut(const CDPoint& centre, double r) {
  // Centre and radius are kept for Differ, which names the circle last passed to Cut.
  m_centre = centre;
  m_radius = r;
  m_pieces.clear();
  const int n = m_reference ? ReferenceCut(centre, r) : m_cutter->Cut(centre, r, &m_pieces);
  // Zero pieces is a valid answer and counts as cut; only a negative number is a fallback.
  if (n < 0)
    ++m_run.cutFallbacks;
  else
    ++m_run.cut;
  return n;
}

int Path::Slice(const Piece& piece) {
  m_slices.clear();
  // In reference mode each piece is reported as a slice fallback, and no slices are built.
  const int n = m_reference ? -1 : m_slicer->Build(piece, &m_slices);
  if (n < 0) ++m_run.sliceFallbacks;
  return n;
}

int Path::ReferenceCut(const CDPoint& centre, double r) {
  CShapeArray objects;
  const int n = FitCircle(*m_trial, m_ground, centre, r, &objects);
  for (CShape* s : objects) {
    const auto* w = dynamic_cast<const CSpSuberiWork*>(s);
    // The piece is added before its records are read so that PieceOf can fill it in place; on
    // failure the whole list is cleared, leaving no half-filled piece behind.
    m_pieces.emplace_back();
    if (!w || !PieceOf(*w, &m_pieces.back())) {
      m_pieces.clear();
      objects.DeleteAll();
      return -1;
    }
  }
  // The fitted objects are deleted on both ways out; only the copied records in m_pieces live on.
  objects.DeleteAll();
  return n;
}

void Path::Differ(const std::string& where, const std::string& what) {
  // Only the first difference is kept; later calls return before building any text.
  if (!m_run.firstDifference.empty()) return;
  std::ostringstream s;
  s.precision(17);
  s << "circle (" << m_centre.x << ", " << m_centre.y << ") r " << m_radius << ", " << where << ": " << what;
  m_run.firstDifference = s.str();
}

void Path::DiffPoints(const CRepPoint* path, const CRepPoint* general) {
  // Two missing points agree; one missing point is itself a difference.
  if (!path || !general) {
    if (path || general) Differ("stored trial", path ? "path only" : "general way only");
    return;
  }
  const CDPoint a = path->GetPoint(), b = general->GetPoint();
  std::string d = FirstOf({{"x", {a.x, b.x}},
                           {"y", {a.y, b.y}},
                           {"radius", {path->GetRadius(), general->GetRadius()}},
                           {"depth", {path->GetDepth(), general->GetDepth()}},
                           {"Fs", {path->m_Fs[0], general->m_Fs[0]}},
                           {"Fs (earthquake)", {path->m_Fs[1], general->m_Fs[1]}},
                           {"Pr", {path->m_Pr[0], general->m_Pr[0]}},
                           {"Pr (earthquake)", {path->m_Pr[1], general->m_Pr[1]}},
                           {"S", {path->m_S[0], general->m_S[0]}},
                           {"S (earthquake)", {path->m_S[1], general->m_S[1]}},
                           {"T", {path->m_T[0], general->m_T[0]}},
                           {"T (earthquake)", {path->m_T[1], general->m_T[1]}}});
  if (!d.empty()) return Differ("trial values", d);
  Piece p, g;
  const bool hasP = path->GetSlide() && PieceOf(*path->GetSlide(), &p);
  const bool hasG = general->GetSlide() && PieceOf(*general->GetSlide(), &g);
  // If neither side yields records, the slides count as equal.
  if (hasP != hasG) return Differ("trial slide", "records of one side only");
  if (hasP && !(d = DiffPieces(p, g)).empty()) Differ("trial slide", d);
}

void Path::DiffCut(int n, int general, const CShapeArray& pieces) {
  // Both the returned numbers and the list sizes must agree, which also keeps the index into
  // m_pieces below within range.
  if (n != general || static_cast<int>(m_pieces.size()) != pieces.GetSize()) {
    Differ("pieces", std::to_string(n) + " (" + std::to_string(m_pieces.size()) + ") vs " + std::to_string(general) +
                         " (" + std::to_string(pieces.GetSize()) + ")");
    return;
  }
  for (int k = 0; k < pieces.GetSize(); ++k) {
    const auto* w = dynamic_cast<const CSpSuberiWork*>(pieces.GetAt(k));
    Piece g;
    if (!w || !PieceOf(*w, &g)) return Differ("piece " + std::to_string(k), "no records of the general piece");
    const std::string d = DiffPieces(m_pieces[k], g);
    if (!d.empty()) return Differ("piece " + std::to_string(k), d);
  }
}

}  // namespace circle
