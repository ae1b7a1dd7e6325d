// The run of a slip-surface search: the loop over the nodes of the result
// mesh and the trial radii of each node, the cutting of each trial circle by
// the ground, the filters, the slicing and calculation of what remains and
// the filing of every trial; the secondary tracking ("２次追跡") that moves
// the grid onto an edge minimum or refines it around the minimum; the
// straight-line loop; the progress dialog and level limits shared by a
// sequence of runs.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_worker_copy.h"
#include "core/case/view_inf.h"
#include "core/geometry/arc.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/calc_driver.h"
#include "core/stability/calc_progress_dlg.h"
#include "core/stability/ordered_pool.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/circle_screen.h"
#include "core/stability/rep_contour.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_threads.h"
#include "core/stability/search_values.h"
#include "core/stability/slice_list.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

// The trials a worker made of an item, each owned here until it is filed.
using Trials = std::vector<std::unique_ptr<CRepPoint>>;

// Stops the workers, then drops the trials they made that were not filed
// (after a failure: memory run out on a worker or on the filing thread).
template <class Items>
void StopAndDropTrials(OrderedPool& pool, Items& items) {
  pool.Stop();
  for (auto& item : items) item.trials.clear();
}

// Files a trial on its node: the node owns it from here on, whether the
// filing succeeds or runs out of memory (the node then deletes it).
CRepPoint* FileTrial(CRepPoint* node, std::unique_ptr<CRepPoint> trial) {
  CRepPoint* t = trial.get();
  node->AddChild(trial.release());
  return t;
}

bool IsPositivePitch(double p) { return p > 0 && std::isfinite(p) && p != NO_VALUE; }

// Inside a catch: whether the exception caught is a failed allocation.
bool OutOfMemory() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return true;
  } catch (...) {
    return false;
  }
}

// What a run needs of the case, found once before the loops.
struct RunSetup {
  CCase* c = nullptr;
  CSpTikei* ground = nullptr;
  CShapeArray* strata = nullptr;
  std::unique_ptr<CSpTikei> topo;
  CSpKiretu* crack = nullptr;
  CDPoint bottom, left, right;
  std::unique_ptr<CHokyoPattern> pattern;
  CCalcDriver driver;

  // patternOf: the case whose reinforcement pattern the run copies (a
  // worker's copy of the case holds no stage-4 working arrangement), or
  // null for cs.
  explicit RunSetup(CCase* cs, CCase* patternOf = nullptr) : c(cs) {
    ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    strata = ground ? ground->GetPolyArray() : nullptr;
    if (strata && strata->GetSize() > 0) {
      topo.reset(strata->CreateTopoFromStratum());
      bottom = strata->Bottom();
      left = strata->Left();
      right = strata->Right();
    }
    crack = dynamic_cast<CSpKiretu*>(c->GetActiveShape(SHAPE_CRACK));
    driver.CreateCalc(c);
    CCase* from = patternOf ? patternOf : c;
    if (CHokyoPattern* p = from->GetHkPattern(from->GetCurStage())) pattern.reset(p->CopyObject(false));
    // A worker's copy reads and writes the facing conditions of its own
    // copy of the case, never the case's.
    if (patternOf && pattern) {
      CCase* owner = pattern->GetCasePtr();
      PointPatternAtCase(pattern.get(), c);
      pattern->SetCasePtr(owner);
    }
  }

  bool CrackInUse() const { return crack && crack->IsValidSetting() && crack->m_bUse; }
  // The tension crack joined to a piece when it is set up and in use.
  void MixCrack(CSpSuberiWork* piece, int mode) const {
    if (CrackInUse()) piece->MixCrackline(crack->m_top, crack->m_bottom, crack->m_strengthType, mode);
  }
};

// The extremes of a piece that the filters ask for: of its object, or of the
// records the circle path keeps of it (the same values).
struct ObjectExtremes {
  CSpSuberiWork* piece;
  CDPoint Left() const { return piece->Left(); }
  CDPoint Right() const { return piece->Right(); }
  CDPoint Bottom() const { return piece->Bottom(); }
  CDPoint Top() const { return piece->Top(); }
};
struct RecordExtremes {
  const circle::Piece* piece;
  CDPoint Left() const { return circle::PieceLeft(*piece); }
  CDPoint Right() const { return circle::PieceRight(*piece); }
  CDPoint Bottom() const { return circle::PieceBottom(*piece); }
  CDPoint Top() const { return circle::PieceTop(*piece); }
};

// Whether a piece stays inside the strata (their bottom, left and right) and
// the level limits of the search.
template <class Extremes>
bool AreaInArc(const Extremes& e, CDPoint bottom, CDPoint left, CDPoint right, CDPoint centre) {
  const double top = CArcSetRadius::m_levLimitTop, btm = CArcSetRadius::m_levLimitBtm;
  const CDPoint low = e.Bottom();
  if (low.y < bottom.y + 0.01) return false;
  if (e.Left().x < left.x + 0.01) return false;
  if (e.Right().x > right.x - 0.01) return false;
  if (top != NO_VALUE) {
    if (e.Top().y < top - 0.00001 || centre.y < top - 0.00001) return false;
  }
  if (btm != NO_VALUE && low.y < btm - 0.1) return false;
  return true;
}

// The checks of a piece of one trial circle that need no object of the run's
// filters: both ways of the search ask them.
struct CircleChecks {
  const RunSetup& run;
  CDPoint centre;
  int n;               // the circle's pieces as the fitting counts them
  bool touchesBottom;  // the circle touches the strata's bottom under its centre
  double circleDepth, minDepth;

  // A circle resting on the bottom of the strata keeps no piece under its
  // centre.
  template <class Extremes>
  bool OffBottom(const Extremes& e) const {
    return !(touchesBottom && IsInRange(e.Left().x, e.Right().x, centre.x, 0));
  }
  // The piece's depth (the circle's own when it is one piece; else the
  // piece's under the ground, or under the strata); false when it is
  // shallower than the search's least depth.
  bool Depth(CSpSuberiWork* piece, double& depth) const {
    depth = circleDepth;
    if (n <= 1) return true;
    depth = piece->GetDepth(run.topo.get(), true);
    if (depth == NO_VALUE) depth = piece->GetDepth(run.strata, false);
    return !(minDepth - 1e-10 > depth);
  }
  template <class Extremes>
  bool Area(const Extremes& e) const {
    return AreaInArc(e, run.bottom, run.left, run.right, centre);
  }
};

// The run as the circle path's qualification sees it.
circle::RunFacts FactsOf(const RunSetup& run, int pointKind, const CRepEngine* e, const CArcSetRadius& set,
                         const ViewInf* view) {
  circle::RunFacts f;
  f.ground = run.ground && run.topo;
  f.pointKind = pointKind;
  f.pattern = run.pattern != nullptr;
  f.crack = run.CrackInUse();
  f.limits = e->m_Limit.m_bUseX || e->m_Limit.m_bUseY;
  f.lines = e->m_PassLine.m_Lines.GetSize() > 0 || e->m_NotLine.m_Lines.GetSize() > 0;
  f.slideFilter = set.FiltersPieces();
  f.movie = view && view->m_pMovie;
  return f;
}

// The search runs under way on the calling thread: one, since a run started
// from the events an outer run's progress poll lets through is refused.
int g_runsUnderWay = 0;

class RunUnderWay {
 public:
  RunUnderWay() { ++g_runsUnderWay; }
  ~RunUnderWay() { --g_runsUnderWay; }
  RunUnderWay(const RunUnderWay&) = delete;
  RunUnderWay& operator=(const RunUnderWay&) = delete;
};

// The progress dialog of one run: the shared one, else a new one of its own.
class RunProgress {
 public:
  explicit RunProgress(int steps) {
    if (CArcSetRadius::m_pProgressDlg) {
      m_dlg = CArcSetRadius::m_pProgressDlg;
      return;
    }
    m_own = std::make_unique<CCalcProgressDlg>();
    m_own->Show(steps, 1);
    m_own->ResetPos(-1);
    m_dlg = m_own.get();
  }
  ~RunProgress() {
    if (!m_own) return;
    m_own->ShowWindow(false);
    m_own->DestroyWindow();
  }
  CCalcProgressDlg* operator->() { return m_dlg; }

 private:
  CCalcProgressDlg* m_dlg = nullptr;
  std::unique_ptr<CCalcProgressDlg> m_own;
};

// The red pen of the trials drawn while one centre is searched.
class CentrePen {
 public:
  explicit CentrePen(ViewInf* view) : m_dc(view ? view->m_pDC : nullptr), m_pen(PS_SOLID, 1, RGB(255, 0, 0)) {
    if (m_dc) m_old = m_dc->SelectObject(&m_pen);
  }
  ~CentrePen() {
    if (m_dc) m_dc->SelectObject(m_old);
  }
  bool Active() const { return m_dc != nullptr; }

 private:
  CDC* m_dc;
  CPen m_pen;
  CPen* m_old = nullptr;
};

// The end of a centre: the animation frame, the case's working slip cleared
// (kept aside for the next centre's trials), the cancel poll; true when the
// user cancelled.
bool EndOfCentre(ViewInf* view, SearchValues& values, RunProgress& progress, CRepMesh* mesh) {
  if (view) view->MovieCapture();
  values.ParkTrialSlip();
  if (progress->IsCancel()) {
    mesh->SetInterrupt(true);
    return true;
  }
  if (view && view->m_pWnd) view->m_pWnd->Invalidate(TRUE);
  return false;
}

// The no-pass stratum flags of the engine put on the strata for the run and
// back afterwards.
class StratumFlags {
 public:
  explicit StratumFlags(CRepEngine* e) : m_engine(e) { m_engine->CopyNotStratumFlags(&m_saved); }
  ~StratumFlags() { m_engine->BackNotStratumFlags(&m_saved); }

 private:
  CRepEngine* m_engine;
  CUIntArray m_saved;
};

// A worker of the general way: its own deep copy of the case (a trial is
// fitted through the ground's shapes and sliced and calculated through the
// case's working slip and the pattern's intervals, which workers cannot
// share), the run's objects made from that copy, its own trial surface,
// pieces and screen. Made on the calling thread, with the no-pass stratum
// flags already on the strata.
struct CaseCopyWorker {
  std::unique_ptr<CCase> c;
  std::unique_ptr<RunSetup> run;
  std::unique_ptr<SearchValues> values;
  std::unique_ptr<CircleScreen> screen;
  CSpSuberi trial;
  CShapeArray pieces;

  CaseCopyWorker(CCase* from, CRepEngine* engine, int pointKind, WORD strength) : c(CopyCaseForWorker(from)) {
    run = std::make_unique<RunSetup>(c.get(), from);
    values = std::make_unique<SearchValues>(c.get(), engine, &run->driver, run->pattern.get(), pointKind);
    screen = std::make_unique<CircleScreen>(run->ground, run->strata, run->bottom, run->left, run->right);
    circle::MakeTrialSurface(trial, strength);
  }
  CaseCopyWorker(const CaseCopyWorker&) = delete;
  CaseCopyWorker& operator=(const CaseCopyWorker&) = delete;
};

// The active-polygon value a worker's copy of the strata is given before an
// item: nothing of a search reads it, and a value other than this after the
// item is the polygon the item's fitting and slicing found last.
constexpr int kPolygonUntouched = -2;

}  // namespace

// ---- Shared progress dialog ----

bool CArcSetRadius::IsRunUnderWay() { return g_runsUnderWay > 0 || m_pProgressDlg != nullptr; }

bool CArcSetRadius::CreateProgressDlg(int total) {
  if (IsRunUnderWay()) return false;
  // Set before it shows: showing polls the events, and a start among them
  // must find the sequence under way.
  m_pProgressDlg = new CCalcProgressDlg();
  m_pProgressDlg->ResetPos(-1);
  try {
    m_pProgressDlg->Show(total, 1);
  } catch (...) {
    // A window that could not be made, or a first poll that failed, leaves
    // no sequence under way: its work ends with it.
    DestroyProgressDlg();
    throw;
  }
  return true;
}

void CArcSetRadius::DestroyProgressDlg() {
  if (!m_pProgressDlg) return;
  // Taken off first: the dialog goes, and the sequence ends, whatever its
  // window does on the way.
  const std::unique_ptr<CCalcProgressDlg> dlg(std::exchange(m_pProgressDlg, nullptr));
  dlg->ShowWindow(false);
  dlg->DestroyWindow();
}

// ---- Key selector ----

int CArcSetRadius::DesideKey() const { return m_pRepKey ? m_pRepKey->m_nContourItem : 0; }

void CArcSetRadius::InitMinmax(double& v) const {
  const int k = DesideKey();
  if (k == 0) v = 9e32;
  else if (k == 1 || k == 2) v = NO_VALUE;
}

// ---- Result nodes ----

void CArcSetRadius::CreateResultPoint(CRepMesh* mesh) {
  if (!mesh) return;
  const CCenterMesh& g = m_CenterMesh;
  // The node rule of the flag grid, so every result node has its flag.
  const int nx = MeshNodeCount(g.m_dXStart, g.m_dXEnd, g.m_dXPitch);
  const int ny = MeshNodeCount(g.m_dYStart, g.m_dYEnd, g.m_dYPitch);
  if (nx <= 0 || ny <= 0 || static_cast<long long>(nx) * ny > MESH_MAX_NODES) {
    mesh->SetSize(0, 0);
    return;
  }
  mesh->SetSize(nx, ny);
  double x = g.m_dXStart;
  for (int i = 0; i < nx; ++i, x += g.m_dXPitch) {
    double y = g.m_dYStart;
    for (int j = 0; j < ny; ++j, y += g.m_dYPitch) {
      CRepPoint* node = CRepPoint::CreateRepPoint(mesh->GetRepType());
      if (!node) continue;
      node->SetPoint(CDPoint(std::min(x, g.m_dXEnd), std::min(y, g.m_dYEnd)));
      mesh->SetRepPoint(i, j, node);
    }
  }
}

bool CArcSetRadius::CreateSlideLine(CShapeArray*, double, CShape*, bool) { return false; }

bool CArcSetRadius::IsValidSlide(CSpSuberiWork*) { return true; }

// ---- Filters of the run ----

bool CArcSetRadius::IsAreaInArc(CSpSuberiWork* piece, CDPoint bottom, CDPoint left, CDPoint right, CDPoint centre) {
  return AreaInArc(ObjectExtremes{piece}, bottom, left, right, centre);
}

// ---- Secondary tracking ----

bool CArcSetRadius::IsMinmumOnTheEdge(CRepMesh* mesh, int& ix, int& iy) {
  ix = iy = -1;
  if (!mesh) return false;
  const int nx = mesh->GetSizeX(), ny = mesh->GetSizeY();
  double best = 0;
  for (int x = 0; x < nx; ++x)
    for (int y = 0; y < ny; ++y) {
      const CRepPoint* node = mesh->GetRepPoint(x, y);
      if (!node || !node->GetSlide()) continue;
      const double v = node->GetFsMin(m_pRepKey);
      if (v == NO_VALUE) continue;
      if (ix < 0 || v < best) {
        best = v;
        ix = x;
        iy = y;
      }
    }
  if (ix < 0) return false;
  return ix == 0 || ix == nx - 1 || iy == 0 || iy == ny - 1;
}

CArcSetRadius* CArcSetRadius::CreateChildMesh(CRepMesh* mesh, bool& onEdge, int mode) {
  int ix = -1, iy = -1;
  onEdge = IsMinmumOnTheEdge(mesh, ix, iy);
  if (ix < 0) return nullptr;
  if (mode == 1) onEdge = true;
  if (mode == 2) onEdge = false;
  const CDPoint c = mesh->GetRepPoint(ix, iy)->GetPoint();
  std::unique_ptr<CArcSetRadius> child(NewChild());
  child->CopyParam(this);
  child->CopyExcept(this);
  child->CopyPtrProp(this);
  // An axis of a single node has no pitch to move by: the child keeps one
  // node there, at the minimum.
  auto axis = [&](double centre, double pitch, double& start, double& end, double& childPitch) {
    if (!IsPositivePitch(pitch)) {
      start = end = centre;
      childPitch = pitch;
      return;
    }
    start = centre - pitch;
    end = centre + pitch;
    childPitch = onEdge ? pitch : pitch / 2;
  };
  CCenterMesh& g = child->m_CenterMesh;
  axis(c.x, m_CenterMesh.m_dXPitch, g.m_dXStart, g.m_dXEnd, g.m_dXPitch);
  axis(c.y, m_CenterMesh.m_dYPitch, g.m_dYStart, g.m_dYEnd, g.m_dYPitch);
  child->SetFlagByPoly();
  return child.release();
}

// ---- The circle search ----

void CArcSetRadius::PrepareRun() {
  KeepHeapForSearches();
  CCase* c = m_pCase;
  CShape* ground = c->GetShape(SHAPE_PLANNED_GROUND, 0);
  CRepContour::bRightup = ground && ground->IsRightUpper();
  m_pRepEngine->DeleteResultAll();
  c->SetSuberiRep(nullptr);
  if (m_pRepKey) {
    m_pRepKey->m_bQuake = c->IsQuake();
    if (c->GetCurStage() == 4 || c->IsKasetu()) m_pRepKey->m_bQuake = 0;
    if (m_pRepKey->m_bQuake == 0) m_pRepKey->m_nContourCase = 0;
  }
}

void CArcSetRadius::DropFailedRun(CRepArray* children) {
  // What the run made so far goes through the engine, which deletes
  // meshes, children and their meshes as it deletes any earlier results.
  m_pRepEngine->SetResultMesh(m_pResultMesh);
  m_pRepEngine->SetChildMesh(children);
  m_pRepEngine->DeleteResultAll();
  m_pResultMesh = nullptr;
  m_pChildMesh = nullptr;
  m_pCase->SetSuberiRep(nullptr);
}

CRepMesh* CArcSetRadius::CalcRepeat(ViewInf* view, int pointKind) {
  if (!m_pRepEngine || !m_pCase || g_runsUnderWay > 0) return nullptr;
  const RunUnderWay running;
  const SearchMemoryGiveBack giveBack;
  PrepareRun();
  CRepArray* children = nullptr;
  try {
    CRepMesh* mesh = CalcRepeatEngine(view, pointKind, true);
    if (mesh && mesh->IsSucceed() && !m_pRepEngine->IsTypeGyaku() && !mesh->IsInterrupt() &&
        (m_nOuterCount != 0 || m_bInnerMesh)) {
      children = new CRepArray;
      CArcSetRadius* cur = this;
      CRepMesh* curMesh = mesh;
      int ix = -1, iy = -1;
      bool onEdge = IsMinmumOnTheEdge(curMesh, ix, iy);
      if (onEdge && m_nOuterCount != 0) {
        for (int made = 0; m_nOuterCount == -1 || made < m_nOuterCount;) {
          ++made;
          std::unique_ptr<CArcSetRadius> child(cur->CreateChildMesh(curMesh, onEdge, 0));
          if (!onEdge || !child) break;
          children->Add(child.get());
          cur = child.release();
          curMesh = cur->CalcRepeatEngine(view, pointKind, true);
          if (curMesh->IsInterrupt() || !curMesh->IsSucceed()) break;
        }
      }
      if (m_bInnerMesh) {
        if (std::unique_ptr<CArcSetRadius> child{cur->CreateChildMesh(curMesh, onEdge, 2)}) {
          children->Add(child.get());
          child.release()->CalcRepeatEngine(view, pointKind, false);
        }
      }
    }
  } catch (const std::bad_alloc&) {
    DropFailedRun(children);
    throw;
  }
  m_pChildMesh = children;
  CRepMesh* result = m_pResultMesh;
  m_pRepEngine->SetResultMesh(result);
  m_pRepEngine->SetChildMesh(children);
  // Handing over cleared nothing of this set's: it keeps pointing at them.
  m_pResultMesh = result;
  m_pChildMesh = children;
  return m_pResultMesh;
}

CRepMesh* CArcSetRadius::AdoptRunMesh(std::unique_ptr<CRepMesh> mesh) {
  CreateResultPoint(mesh.get());
  mesh->SetKey(m_pRepKey);
  m_pResultMesh = mesh.release();
  return m_pResultMesh;
}

CRepMesh* CArcSetRadius::CalcRepeatEngine(ViewInf* view, int pointKind, bool contour) {
  auto mesh = std::make_unique<CRepMesh>();
  mesh->SetRepType(pointKind);
  mesh->SetInterrupt(false);
  if (!m_pCase || !m_pRepEngine) {
    m_pResultMesh = mesh.release();
    return m_pResultMesh;
  }
  CCase* c = m_pCase;
  const double minDepth = WhatKind() == 1 ? m_dRadStart : 0;
  CSpSuberi trial;
  const WORD strength = static_cast<WORD>(m_pRepEngine->GetStrenType());
  circle::MakeTrialSurface(trial, strength);

  RunSetup run(c);
  CircleScreen screen(run.ground, run.strata, run.bottom, run.left, run.right);
  CRepMesh* result = AdoptRunMesh(std::move(mesh));
  const int nx = result->GetSizeX(), ny = result->GetSizeY();
  RunProgress progress(nx * ny);
  {
    StratumFlags flags(m_pRepEngine);
    SearchValues values(c, m_pRepEngine, &run.driver, run.pattern.get(), pointKind);
    const circle::RunFacts facts = FactsOf(run, pointKind, m_pRepEngine, *this, view);
    circle::Path path(c, m_pRepEngine, run.ground, strength, facts);
    CShapeArray pieces;
    // The filters of a piece's object, its depth into depth. They only read
    // the engine and the set, so workers share them.
    auto keeps = [&](const CircleChecks& checks, CSpSuberiWork* piece, double& depth) {
      return checks.OffBottom(ObjectExtremes{piece}) && m_pRepEngine->CheckXLimit(piece) &&
             m_pRepEngine->CheckYLimit(piece) && m_pRepEngine->CheckPassline(piece) &&
             m_pRepEngine->CheckNotline(piece) && IsValidSlide(piece) && checks.Depth(piece, depth) &&
             checks.Area(ObjectExtremes{piece});
    };
    // The trial circles of one centre, filed on its node in turn.
    auto searchCentre = [&](CRepPoint* node) {
      CDPoint centre = node->GetPoint();
      double d = 0;
      int segment = 0;
      run.topo->GetOnlineNear(&centre, d, segment);
      if (run.strata->FindPolygon(&centre)) d = -d;
      double r = GetInitialRad(&centre, d);
      CentrePen pen(view);
      auto store = [&](std::unique_ptr<CRepPoint> trialResult) {
        if (!trialResult) return;
        CRepPoint* t = FileTrial(node, std::move(trialResult));
        path.CountTrial();
        if (pen.Active()) t->GetSlide()->Draw(view, 1, -1, -1, 1);
      };
      // The general fitting of the circle: its pieces as objects.
      auto fit = [&] { return circle::FitCircle(trial, run.ground, centre, r, &pieces); };
      while (GetNextRad(&r, &centre, d)) {
        if (r <= 0) continue;
        // Circles none of whose pieces the area test would keep: every
        // piece when the centre lies under the upper level limit, else
        // as the screen finds from the circle alone. The circle path
        // cuts such circles into nothing (or into pieces the area test
        // drops) faster than the screen can tell, so it goes without.
        if (m_levLimitTop != NO_VALUE && centre.y < m_levLimitTop - 0.00001) continue;
        if (!path.Active() && screen.Rejects(centre, r, m_levLimitBtm)) continue;
        path.CountCircle();
        const bool touchesBottom = std::fabs(centre.y - r - run.bottom.y) < 1e-10 &&
                                   IsInRange(run.left.x, run.right.x, centre.x, 0);
        const int cut = path.Active() ? path.Cut(centre, r) : -1;
        if (cut >= 0) {
          // The circle path: the pieces as records; an object only for
          // the depth of a piece of several and for a stored trial.
          // The run qualified, so the engine's filters, the kind's own
          // and the crack have nothing to do.
          const CircleChecks checks{run, centre, cut, touchesBottom, r - d, minDepth};
          const bool shadow = path.Shadow();
          if (shadow) {
            path.CountShadowCircle();
            path.DiffCut(cut, fit(), pieces);
          }
          const auto& records = path.Pieces();
          for (size_t k = 0; k < records.size(); ++k) {
            const circle::Piece& rec = records[k];
            std::unique_ptr<CSpSuberiWork> work;
            double depth = 0;
            bool keep = checks.OffBottom(RecordExtremes{&rec});
            if (keep && cut > 1) {
              work.reset(circle::MakeWork(rec));
              path.CountDepthObject();
            }
            keep = keep && checks.Depth(work.get(), depth) && checks.Area(RecordExtremes{&rec});
            CSpSuberiWork* general = nullptr;
            if (shadow && k < static_cast<size_t>(pieces.GetSize()))
              general = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(static_cast<int>(k)));
            if (general) {
              double generalDepth = 0;
              const bool generalKeeps = keeps(checks, general, generalDepth);
              if (generalKeeps != keep || (keep && !(generalDepth == depth)))
                path.Differ("filters of piece " + std::to_string(k), keep ? "kept by the path only" : "dropped");
            }
            if (!keep) continue;
            store(values.ComputeRecords(path, rec, std::move(work), centre, r, depth, general));
          }
          pieces.DeleteAll();
          continue;
        }
        const int n = fit();
        const CircleChecks checks{run, centre, n, touchesBottom, r - d, minDepth};
        for (int k = 0; k < pieces.GetSize(); ++k) {
          auto* piece = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(k));
          if (!piece) continue;
          double depth = 0;
          if (!keeps(checks, piece, depth)) continue;
          run.MixCrack(piece, 0);
          store(values.Compute(piece, centre, r, depth));
        }
        pieces.DeleteAll();
      }
    };
    auto searched = [&](int ix, int iy) -> CRepPoint* {
      CRepPoint* node = result->GetRepPoint(ix, iy);
      return m_CenterMesh.GetFlag(ix, iy) == 0 || !node || !run.topo ? nullptr : node;
    };
    bool cancelled = false;
    const int threads = std::min(SearchThreads(), nx * ny);
    // A movie films the case's working slip at the end of each centre, and
    // the search through several passing points (kind 5) tests each piece
    // against the point its radius step reached: such runs stay on this
    // thread.
    const bool stepFilter = WhatKind() == 5 && !path.Active();
    if (threads > 1 && !path.Shadow() && run.topo && !facts.movie && !stepFilter) {
      // The centres split over the workers; the trials filed here centre by
      // centre in the order of the loop below. The radii of every centre
      // are listed on this thread, in the loop's order: the search kinds
      // count their steps in the set. When the circle path runs, each worker has its own
      // path and works from records without touching the case, and a centre
      // a worker's path cannot answer whole (a circle or a piece for the
      // general way) is searched here as the loop would, while the workers
      // wait. Without the path, each worker fits, slices and calculates the
      // general way on its own copy of the case.
      const bool records = path.Active();
      struct PlannedCircle {
        CDPoint centre;
        double r;
      };
      struct CentreItem {
        CRepPoint* node = nullptr;
        int stratum = -1;        // the index of the centre's stratum, found while listing
        int activePolygon = -1;  // the last polygon the worker's slicing found
        double d = 0;
        std::vector<PlannedCircle> circles;
        Trials trials;
        circle::PathCounters counts;
        bool fallback = false;
      };
      std::vector<CentreItem> items(static_cast<size_t>(nx) * ny);
      // The trial circles of centre k listed in the loop's order.
      auto planCentre = [&](int k) {
        CentreItem& item = items[static_cast<size_t>(k)];
        item.node = searched(k % nx, k / nx);
        if (!item.node) return;
        CDPoint centre = item.node->GetPoint();
        double d = 0;
        int segment = 0;
        run.topo->GetOnlineNear(&centre, d, segment);
        if (run.strata->FindPolygon(&centre)) {
          d = -d;
          item.stratum = run.strata->GetActiveShapeId();
        }
        double r = GetInitialRad(&centre, d);
        item.d = d;
        while (GetNextRad(&r, &centre, d)) {
          if (r <= 0) continue;
          if (m_levLimitTop != NO_VALUE && centre.y < m_levLimitTop - 0.00001) continue;
          item.circles.push_back({centre, r});
        }
      };
      const int count = static_cast<int>(items.size());
      // The general way's workers read the set's filters while they work:
      // its circles are all listed before they start. The circle path's
      // workers read nothing of the set, so they start on the first centres
      // while the later ones are still being listed.
      if (!records)
        for (int k = 0; k < count; ++k) planCentre(k);
      // The member rows' class-wide setting that the trials of a reinforced
      // run set from the case, set here first: the workers then find it
      // set and only read it.
      if (run.pattern) c->SetNoEffectZone();
      std::vector<std::unique_ptr<circle::Path>> workers;
      std::vector<std::unique_ptr<CaseCopyWorker>> copies;
      for (int w = 0; w < threads; ++w) {
        if (!records) {
          copies.push_back(std::make_unique<CaseCopyWorker>(c, m_pRepEngine, pointKind, strength));
          continue;
        }
        workers.push_back(std::make_unique<circle::Path>(c, m_pRepEngine, run.ground, strength, facts));
        workers.back()->RestoreCounters(circle::PathCounters());
        workers.back()->DeferActivePolygon();
      }
      std::atomic<bool> stop{false};
      // A centre the general way, on the worker's copy of the case: the
      // loop's own steps, each trial kept for the calling thread to file.
      auto workGeneral = [&](int w, int k) {
        CentreItem& item = items[static_cast<size_t>(k)];
        if (!item.node) return;
        CaseCopyWorker& own = *copies[static_cast<size_t>(w)];
        RunSetup& ownRun = *own.run;
        ownRun.strata->SetActiveShapeId(kPolygonUntouched);
        try {
          for (const PlannedCircle& planned : item.circles) {
            if (stop.load(std::memory_order_relaxed)) return;
            const CDPoint centre = planned.centre;
            const double r = planned.r;
            if (own.screen->Rejects(centre, r, m_levLimitBtm)) continue;
            ++item.counts.circles;
            const bool touchesBottom = std::fabs(centre.y - r - ownRun.bottom.y) < 1e-10 &&
                                       IsInRange(ownRun.left.x, ownRun.right.x, centre.x, 0);
            const int n = circle::FitCircle(own.trial, ownRun.ground, centre, r, &own.pieces);
            const CircleChecks checks{ownRun, centre, n, touchesBottom, r - item.d, minDepth};
            for (int p = 0; p < own.pieces.GetSize(); ++p) {
              auto* piece = dynamic_cast<CSpSuberiWork*>(own.pieces.GetAt(p));
              if (!piece) continue;
              double depth = 0;
              if (!keeps(checks, piece, depth)) continue;
              ownRun.MixCrack(piece, 0);
              if (std::unique_ptr<CRepPoint> out = own.values->Compute(piece, centre, r, depth))
                item.trials.push_back(std::move(out));
            }
            own.pieces.DeleteAll();
          }
        } catch (...) {
          own.pieces.DeleteAll();
          item.trials.clear();
          item.counts = circle::PathCounters();
          // Memory that ran out ends the run (the pool hands the failure
          // to the calling thread); anything else the calling thread
          // searches again the single loop's way.
          if (OutOfMemory()) throw;
          item.fallback = true;
        }
        own.values->ParkTrialSlip();
        const int found = ownRun.strata->GetActiveShapeId();
        if (found != kPolygonUntouched) item.activePolygon = found;
      };
      auto workRecords = [&](int w, int k) {
        CentreItem& item = items[static_cast<size_t>(k)];
        if (!item.node) return;
        circle::Path& own = *workers[static_cast<size_t>(w)];
        own.RestoreCounters(circle::PathCounters());
        own.TakeActivePolygon();
        // The reference stages cut and slice through the case's shared
        // shapes: such a centre goes back to this thread untouched.
        bool fallback = own.Reference();
        try {
          for (size_t i = 0; i < item.circles.size() && !fallback; ++i) {
            if (stop.load(std::memory_order_relaxed)) return;
            const CDPoint centre = item.circles[i].centre;
            const double r = item.circles[i].r;
            own.CountCircle();
            const bool touchesBottom = std::fabs(centre.y - r - run.bottom.y) < 1e-10 &&
                                       IsInRange(run.left.x, run.right.x, centre.x, 0);
            const int cut = own.Cut(centre, r);
            if (cut < 0) {
              fallback = true;
              break;
            }
            const CircleChecks checks{run, centre, cut, touchesBottom, r - item.d, minDepth};
            for (const circle::Piece& rec : own.Pieces()) {
              std::unique_ptr<CSpSuberiWork> piece;
              double depth = 0;
              bool keep = checks.OffBottom(RecordExtremes{&rec});
              if (keep && cut > 1) {
                piece.reset(circle::MakeWork(rec));
                own.CountDepthObject();
              }
              keep = keep && checks.Depth(piece.get(), depth) && checks.Area(RecordExtremes{&rec});
              if (!keep) continue;
              std::unique_ptr<CRepPoint> out = SearchValues::ComputeRecordsAlone(pointKind, own, rec, std::move(piece),
                                                                                 centre, r, depth, fallback);
              if (fallback) break;
              if (out) item.trials.push_back(std::move(out));
            }
          }
        } catch (...) {
          if (OutOfMemory()) {
            item.trials.clear();
            throw;
          }
          fallback = true;
        }
        if (fallback) {
          item.trials.clear();
          item.fallback = true;
          return;
        }
        item.counts = own.RunCounters();
        item.activePolygon = own.TakeActivePolygon();
      };
      std::function<void(int, int)> work = workGeneral;
      if (records) work = workRecords;
      OrderedPool pool(count, threads, work, records ? 0 : count);
      // A failure (memory run out on a worker or here) stops the workers
      // before the trials they made are dropped.
      auto dropUnfiled = [&] {
        stop.store(true, std::memory_order_relaxed);
        StopAndDropTrials(pool, items);
      };
      try {
        if (records)
          for (int k = 0; k < count; ++k) {
            planCentre(k);
            pool.Publish(k + 1);
          }
        for (int iy = 0; iy < ny && !cancelled; ++iy) {
          for (int ix = 0; ix < nx; ++ix) {
            progress->AddPos();
            const int k = iy * nx + ix;
            CentreItem& item = items[static_cast<size_t>(k)];
            if (!item.node) continue;
            pool.Wait(k);
            if (item.fallback) {
              pool.Pause();
              searchCentre(item.node);
              pool.Resume();
            } else {
              // The strata array's active polygon as the single loop leaves
              // it after the centre: its stratum (found while listing its
              // radii), then the last polygon the slicing found.
              if (item.stratum >= 0) run.strata->SetActiveShapeId(item.stratum);
              if (item.activePolygon >= 0) run.strata->SetActiveShapeId(item.activePolygon);
              path.Absorb(item.counts);
              CentrePen pen(view);
              // Each trial leaves the list as its node takes it.
              for (std::unique_ptr<CRepPoint>& trial : item.trials) {
                SearchValues::MarkTrialSurface(c);
                CRepPoint* t = FileTrial(item.node, std::move(trial));
                path.CountTrial();
                if (pen.Active()) t->GetSlide()->Draw(view, 1, -1, -1, 1);
              }
              item.trials.clear();
            }
            if (EndOfCentre(view, values, progress, result)) {
              cancelled = true;
              break;
            }
          }
        }
      } catch (...) {
        dropUnfiled();
        throw;
      }
      dropUnfiled();
      for (auto& w : workers) w->RestoreCounters(circle::PathCounters());
    } else {
      for (int iy = 0; iy < ny && !cancelled; ++iy) {
        for (int ix = 0; ix < nx; ++ix) {
          progress->AddPos();
          CRepPoint* node = searched(ix, iy);
          if (!node) continue;
          searchCentre(node);
          if (EndOfCentre(view, values, progress, result)) {
            cancelled = true;
            break;
          }
        }
      }
    }
    if (!cancelled) {
      if (contour)
        result->CreateContour(m_pRepKey);
      else
        result->SetTypicalPoint(m_pRepKey);
    }
  }
  c->SetSuberiRep(nullptr);
  return result;
}

// ---- The straight-line search ----

CRepMesh* CArcSetRadius::CalcRepeatLine(ViewInf* view, int pointKind) {
  if (!m_pRepEngine || !m_pCase || g_runsUnderWay > 0) return nullptr;
  const RunUnderWay running;
  const SearchMemoryGiveBack giveBack;
  PrepareRun();
  CRepMesh* mesh = nullptr;
  try {
    mesh = CalcRepeatLineEngine(view, pointKind);
  } catch (const std::bad_alloc&) {
    DropFailedRun(nullptr);
    throw;
  }
  m_pRepEngine->SetResultMesh(mesh);
  m_pRepEngine->SetChildMesh(nullptr);
  m_pResultMesh = mesh;
  m_pChildMesh = nullptr;
  return mesh;
}

CRepMesh* CArcSetRadius::CalcRepeatLineEngine(ViewInf* view, int pointKind) {
  auto mesh = std::make_unique<CRepMesh>();
  mesh->SetRepType(pointKind);
  mesh->SetInterrupt(false);
  if (!m_pCase || !m_pRepEngine) {
    m_pResultMesh = mesh.release();
    return m_pResultMesh;
  }
  CCase* c = m_pCase;
  RunSetup run(c);
  CRepMesh* result = AdoptRunMesh(std::move(mesh));
  const int nx = result->GetSizeX(), ny = result->GetSizeY();
  RunProgress progress(nx * ny);
  {
    StratumFlags flags(m_pRepEngine);
    SearchValues values(c, m_pRepEngine, &run.driver, run.pattern.get(), pointKind);
    int typeHead = -1, typeTail = -1, strengthHead = 0, strengthTail = 0;
    double angleHead = 0, angleTail = 0;
    CSpSuberi::GetStretchParam(typeHead, typeTail, angleHead, angleTail, strengthHead, strengthTail);
    const bool stretch = typeHead != -1 || typeTail != -1;
    const bool rightUp = c->IsRightUpper();
    // The trial lines of a node cut into pieces and filtered in the loop's
    // order; each piece kept goes to keep(piece, position, inclination),
    // which answers whether it took the piece over.
    auto eachPiece = [&](CRepPoint* node, int iy, const std::function<bool(CSpSuberiWork*, CDPoint, double)>& keep) {
      CDPoint pos = node->GetPoint();
      double v = GetInitialRad(&pos, iy);
      CShapeArray lines;
      while (GetNextRad(&v, &pos, 0)) {
        if (!CreateSlideLine(&lines, v, run.ground, rightUp)) continue;
        CShapeArray pieces;
        for (CShape* line : lines) {
          auto* slip = dynamic_cast<CSpSuberi*>(line);
          if (!slip || !run.ground) continue;
          CShapeArray cut;
          slip->CorrectSlideObj(run.ground, &cut, true);
          // Each piece leaves the cut as the pieces take it.
          for (int i = 0; i < cut.GetSize(); ++i) {
            CShape* s = cut.GetAt(i);
            // The line record goes with the pieces of its line.
            if (auto* w = dynamic_cast<CSpSuberiWork*>(s)) w->m_lineInfo = slip->m_lineInfo;
            pieces.Add(s);
            cut.SetAt(i, nullptr);
          }
          cut.RemoveAll();
        }
        for (int k = 0; k < pieces.GetSize(); ++k) {
          auto* piece = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(k));
          if (!piece) continue;
          if (stretch) piece->Strech(run.ground, -99, -99, 0, 0, -99, -99);
          if (!IsValidSlide(piece)) continue;
          run.MixCrack(piece, 3);
          if (!IsAreaInArc(piece, run.bottom, run.left, run.right, pos)) continue;
          if (!m_pRepEngine->CheckPassline(piece) || !m_pRepEngine->CheckNotline(piece)) continue;
          if (keep(piece, pos, v)) pieces.SetAt(k, nullptr);
        }
      }
    };
    // A calculated trial filed on its node and drawn.
    auto file = [&](CRepPoint* node, std::unique_ptr<CRepPoint> trialResult, CentrePen& pen) {
      CRepPoint* t = FileTrial(node, std::move(trialResult));
      if (pen.Active()) t->GetSlide()->Draw(view, 1, -1, -1, 1);
    };
    bool cancelled = false;
    const int threads = std::min(SearchThreads(), nx * ny);
    if (threads > 1 && !(view && view->m_pMovie)) {
      // The pieces of every node are cut and filtered here first, in the
      // loop's order (the set steps through its line settings as it goes);
      // the workers slice and calculate them on their own copies of the
      // case, and the trials are filed here node by node as the loop files
      // them. A movie films the case's working slip: such a run stays on
      // this thread.
      struct LinePiece {
        std::unique_ptr<CSpSuberiWork> piece;
        CDPoint pos;
        double v = 0;
      };
      struct LineItem {
        CRepPoint* node = nullptr;
        std::vector<LinePiece> pieces;
        Trials trials;
        int activePolygon = kPolygonUntouched;
        bool failed = false;
      };
      std::vector<LineItem> items(static_cast<size_t>(nx) * ny);
      for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
          LineItem& item = items[static_cast<size_t>(iy) * nx + ix];
          item.node = result->GetRepPoint(ix, iy);
          if (!item.node) continue;
          eachPiece(item.node, iy, [&](CSpSuberiWork* piece, CDPoint pos, double v) {
            // The item takes the piece over only once it holds it: a list
            // that cannot grow leaves it with the cut pieces.
            item.pieces.push_back({nullptr, pos, v});
            item.pieces.back().piece.reset(piece);
            return true;
          });
        }
      if (run.pattern) c->SetNoEffectZone();
      std::vector<std::unique_ptr<CaseCopyWorker>> copies;
      for (int w = 0; w < threads; ++w)
        copies.push_back(std::make_unique<CaseCopyWorker>(c, m_pRepEngine, pointKind, WORD(0)));
      auto work = [&](int w, int k) {
        LineItem& item = items[static_cast<size_t>(k)];
        if (!item.node) return;
        CaseCopyWorker& own = *copies[static_cast<size_t>(w)];
        own.run->strata->SetActiveShapeId(kPolygonUntouched);
        try {
          for (LinePiece& p : item.pieces)
            if (std::unique_ptr<CRepPoint> out =
                    own.values->Compute(p.piece.get(), p.pos, p.v, SearchValues::kMeanHeight))
              item.trials.push_back(std::move(out));
        } catch (...) {
          item.trials.clear();
          if (OutOfMemory()) throw;
          item.failed = true;
        }
        own.values->ParkTrialSlip();
        item.activePolygon = own.run->strata->GetActiveShapeId();
      };
      OrderedPool pool(static_cast<int>(items.size()), threads, work);
      auto dropUnfiled = [&] { StopAndDropTrials(pool, items); };
      try {
        for (int iy = 0; iy < ny && !cancelled; ++iy) {
          for (int ix = 0; ix < nx; ++ix) {
            progress->AddPos();
            const int k = iy * nx + ix;
            LineItem& item = items[static_cast<size_t>(k)];
            if (!item.node) continue;
            pool.Wait(k);
            {
              CentrePen pen(view);
              if (item.failed) {
                pool.Pause();
                for (LinePiece& p : item.pieces)
                  if (std::unique_ptr<CRepPoint> t =
                          values.Compute(p.piece.get(), p.pos, p.v, SearchValues::kMeanHeight))
                    file(item.node, std::move(t), pen);
                pool.Resume();
              } else {
                if (item.activePolygon != kPolygonUntouched) run.strata->SetActiveShapeId(item.activePolygon);
                for (std::unique_ptr<CRepPoint>& t : item.trials) {
                  SearchValues::MarkTrialSurface(c);
                  file(item.node, std::move(t), pen);
                }
                item.trials.clear();
              }
            }
            if (EndOfCentre(view, values, progress, result)) {
              cancelled = true;
              break;
            }
          }
        }
      } catch (...) {
        dropUnfiled();
        throw;
      }
      dropUnfiled();
    } else {
      for (int iy = 0; iy < ny && !cancelled; ++iy) {
        for (int ix = 0; ix < nx; ++ix) {
          progress->AddPos();
          CRepPoint* node = result->GetRepPoint(ix, iy);
          if (!node) continue;
          {
            CentrePen pen(view);
            eachPiece(node, iy, [&](CSpSuberiWork* piece, CDPoint pos, double v) {
              if (std::unique_ptr<CRepPoint> t = values.Compute(piece, pos, v, SearchValues::kMeanHeight))
                file(node, std::move(t), pen);
              return false;
            });
          }
          if (EndOfCentre(view, values, progress, result)) {
            cancelled = true;
            break;
          }
        }
      }
    }
    if (!cancelled) result->SetTypicalPoint(m_pRepKey);
  }
  c->SetSuberiRep(nullptr);
  return result;
}
