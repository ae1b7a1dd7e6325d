// The circle path of the slip-circle search changes nothing a caller can
// see: with it on and off, the searches of the cut (tests/support/
// cut_section.h) store the same trials in the same order, bit for bit, in
// every mesh of the run and its tracking; runs it must not take (a tension
// crack, limits, lines, back analysis, a piece filter of the search kind, a
// reinforcement pattern, a movie recorded) go the general way, by its
// counters, with the same results; the shadow check finds no difference
// between the two ways; and a cancel stops both at the same centre. Where the
// stages of the path are still stubs that answer nothing, the reference
// stages (answers read from the general way's objects) drive the wiring.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/case/make_avi.h"
#include "core/case/view_inf.h"
#include "core/section/crack.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "platform/core/recording_dc.h"
#include "tests/support/cut_section.h"
#include "tests/support/view_fixture.h"

namespace {

using circle::Refusal;

// The switches of the path as they were, put back at the end of a test.
struct PathSwitches {
  bool enabled = circle::PathEnabled(), shadow = circle::ShadowCheck();
  ~PathSwitches() {
    circle::SetPathEnabled(enabled);
    circle::SetShadowCheck(shadow);
    circle::SetReferenceStages(false);
  }
};

// Everything of a run's results that callers can read, as numbers in the
// order they read them: every mesh (the run's and its children's) node by
// node with each node's trials in order, then the engine's list of trials.
struct Outcome {
  std::vector<double> numbers;
  int trials = 0;      // in the engine's list
  long stored = 0;      // in the meshes (the list leaves out centres met twice)
  bool interrupted = false;
  bool caseSlipLeft = false;  // the case still holds a working slip
  circle::PathCounters counters;
};

void AddTrial(std::vector<double>& out, const CRepPoint* p) {
  for (double v : {p->GetPoint().x, p->GetPoint().y, p->GetRadius(), p->GetDepth(), p->m_Fs[0], p->m_Fs[1],
                   p->m_Pr[0], p->m_Pr[1], p->m_S[0], p->m_S[1], p->m_T[0], p->m_T[1]})
    out.push_back(v);
  const CSpSuberiWork* slide = p->GetSlide();
  out.push_back(slide ? slide->GetSize() : -1);
  for (int k = 0; slide && k < slide->GetSize(); ++k) {
    out.push_back(slide->GetAt(k)->x);
    out.push_back(slide->GetAt(k)->y);
    out.push_back(slide->GetAt(k)->flag);
  }
}

void AddMesh(std::vector<double>& out, long& stored, const CRepMesh* mesh) {
  if (!mesh) return out.push_back(-1);
  out.push_back(mesh->GetSizeX());
  out.push_back(mesh->GetSizeY());
  for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      if (!node) continue;
      out.push_back(node->GetChildSize());
      stored += node->GetChildSize();
      for (int i = 0; i < node->GetChildSize(); ++i) AddTrial(out, node->GetChild(i));
    }
}

using Prepare = std::function<void(CCase*, CRepEngine*)>;

// Runs the engine's search (after setup) with the path on or off.
Outcome Search(CCase* c, CRepEngine* e, bool path, ViewInf* view = nullptr) {
  circle::SetPathEnabled(path);
  circle::ResetPathCounters();
  EXPECT_TRUE(e->CalcLoop(view, c));
  Outcome o;
  o.counters = circle::PathTotals();
  AddMesh(o.numbers, o.stored, e->GetResultMesh());
  if (const CRepArray* children = e->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i) AddMesh(o.numbers, o.stored, children->GetChild(i)->GetResultMesh());
  for (int i = 0; i < e->GetSerialSize(); ++i) AddTrial(o.numbers, e->GetSerialAt(i));
  o.trials = e->GetTotalSize();
  o.interrupted = e->GetResultMesh() && e->GetResultMesh()->IsInterrupt();
  o.caseSlipLeft = c->GetSuberiRep() != nullptr;
  return o;
}

// A fresh cut section set up and searched with the path on or off.
Outcome RunCut(const cut_section::Grid& grid, cut_section::Soil soil, const Prepare& setup, bool path,
               ViewInf* view = nullptr) {
  cut_section::Section section(grid, soil);
  if (setup) setup(section.c.get(), section.Engine());
  return Search(section.c.get(), section.Engine(), path, view);
}

// The two outcomes bit for bit; the first index where they part.
void ExpectSame(const Outcome& on, const Outcome& off) {
  EXPECT_EQ(on.trials, off.trials);
  EXPECT_EQ(on.stored, off.stored);
  EXPECT_EQ(on.interrupted, off.interrupted);
  EXPECT_FALSE(on.caseSlipLeft);
  EXPECT_FALSE(off.caseSlipLeft);
  ASSERT_EQ(on.numbers.size(), off.numbers.size());
  for (size_t i = 0; i < on.numbers.size(); ++i)
    if (std::bit_cast<std::uint64_t>(on.numbers[i]) != std::bit_cast<std::uint64_t>(off.numbers[i])) {
      ADD_FAILURE() << "the results part at number " << i << ": " << on.numbers[i] << " vs " << off.numbers[i];
      return;
    }
}

// With the path on, a run that may take it: every run took the path; every
// circle that reached the cutting was either cut by the path or fell back,
// and nearly all were cut; nothing was stored that the counters do not know
// of, and the path stored nearly all of it.
void ExpectQualified(const Outcome& on) {
  const circle::PathCounters& k = on.counters;
  EXPECT_GT(k.runs, 0);
  EXPECT_GT(k.circles, 0);
  EXPECT_EQ(k.lastRefusal, Refusal::kNone) << circle::RefusalName(k.lastRefusal);
  EXPECT_EQ(k.pathRuns, k.runs);
  EXPECT_EQ(k.cut + k.cutFallbacks, k.circles);
  EXPECT_LE(100 * k.cutFallbacks, k.circles);
  EXPECT_LE(k.pathTrials, k.trials);
  EXPECT_GE(100 * k.pathTrials, 99 * k.trials);
  EXPECT_EQ(k.trials, on.stored);
}

// The depth search (kind 1) over the grid.
void DepthSearch(CCase*, CRepEngine* e) { cut_section::DepthSearch(e); }

// Outer tracking twice and the half-pitch refinement.
void Tracking(CCase*, CRepEngine* e) { cut_section::Tracking(e); }

// Result points of the reinforced kinds, without a pattern.
void ReinforcedKind(CCase*, CRepEngine* e) { e->m_nRepType = 2; }

const cut_section::Grid kCoarse{20, 59, 3, 22, 61, 3, 12, 31, 2};

TEST(CirclePath, SearchesGiveTheSameTrialsWithThePathOnAndOff) {
  plat::ScopedHeadlessUi ui;
  PathSwitches keep;
  using cut_section::Soil;
  const struct {
    const char* name;
    cut_section::Grid grid;
    Soil soil;
    Prepare setup;
  } cases[] = {
      {"five strata", kCoarse, Soil::kFiveStrata, nullptr},
      {"homogeneous soil", kCoarse, Soil::kHomogeneous, nullptr},
      {"near the toe, full pitch", {30, 39, 1, 22, 31, 1, 12, 31, 1}, Soil::kFiveStrata, nullptr},
      {"depth search", kCoarse, Soil::kFiveStrata, DepthSearch},
      {"secondary tracking", {30, 45, 3, 22, 37, 3, 12, 31, 2}, Soil::kFiveStrata, Tracking},
      {"reinforced kind, no pattern", kCoarse, Soil::kFiveStrata, ReinforcedKind},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    circle::SetShadowCheck(false);
    const Outcome off = RunCut(x.grid, x.soil, x.setup, false);
    EXPECT_EQ(off.counters.lastRefusal, Refusal::kSwitchedOff);
    EXPECT_EQ(off.counters.pathRuns, 0);
    EXPECT_EQ(off.counters.cut + off.counters.cutFallbacks, 0);
    EXPECT_GT(off.trials, 0);
    const Outcome on = RunCut(x.grid, x.soil, x.setup, true);
    ExpectQualified(on);
    ExpectSame(on, off);
    // The shadow check sets every circle the path cut beside the general
    // way and finds them alike; the results stay the path's.
    circle::SetShadowCheck(true);
    const Outcome shadow = RunCut(x.grid, x.soil, x.setup, true);
    EXPECT_EQ(shadow.counters.firstDifference, "");
    EXPECT_EQ(shadow.counters.shadowCircles, shadow.counters.cut);
    ExpectSame(shadow, off);
    // The path's own wiring (records through the filters, the depth of a
    // piece of several, the general slicing of a piece's made object, the
    // storing, drawing and order) with stages that answer from the general
    // way's objects: every circle goes through it, and nothing changes.
    circle::SetReferenceStages(true);
    const Outcome wired = RunCut(x.grid, x.soil, x.setup, true);
    circle::SetReferenceStages(false);
    const circle::PathCounters& k = wired.counters;
    EXPECT_EQ(k.lastRefusal, Refusal::kNone);
    EXPECT_EQ(k.pathRuns, k.runs);
    EXPECT_EQ(k.cut, k.circles);
    EXPECT_GT(k.sliceFallbacks, 0);
    EXPECT_EQ(k.firstDifference, "");
    EXPECT_EQ(k.shadowCircles, k.cut);
    ExpectSame(wired, off);
  }
}

TEST(CirclePath, RunsThatDoNotQualifyGoTheGeneralWay) {
  plat::ScopedHeadlessUi ui;
  PathSwitches keep;
  circle::SetShadowCheck(false);
  // Stages that could answer every circle: only the run's refusal keeps them
  // out.
  circle::SetReferenceStages(true);
  auto line = [](double x0, double y0, double x1, double y1) {
    auto* s = new CShape;
    s->Add(x0, y0);
    s->Add(x1, y1);
    return s;
  };
  const struct {
    const char* name;
    Prepare setup;
    Refusal refusal;
  } cases[] = {
      {"tension crack in use", cut_section::UseCrack, Refusal::kCrack},
      {"x limits", [](CCase*, CRepEngine* e) {
         e->m_Limit.m_bUseX = 1;
         e->m_Limit.m_dXMin = 15;
       }, Refusal::kLimits},
      {"y limits", [](CCase*, CRepEngine* e) {
         e->m_Limit.m_bUseY = 1;
         e->m_Limit.m_dYMin = -5;
       }, Refusal::kLimits},
      {"a pass line", [&](CCase*, CRepEngine* e) { e->m_PassLine.m_Lines.Add(line(35, -10, 35, 30)); },
       Refusal::kLines},
      {"a no-pass line", [&](CCase*, CRepEngine* e) { e->m_NotLine.m_Lines.Add(line(25, -10, 25, 30)); },
       Refusal::kLines},
      {"back analysis", [](CCase* c, CRepEngine* e) {
         e->m_nRepType = 1;
         c->GetStg1EnginePtr()->GyakuRepFs = 1.2;
       }, Refusal::kPointKind},
      {"a kind that filters pieces (passing point)", [](CCase*, CRepEngine* e) {
         auto* pass = static_cast<CArcSetPass1*>(e->GetArcSet(2));
         pass->m_CenterMesh = e->GetArcSet(0)->m_CenterMesh;
         pass->m_ptPass = CDPoint(30, 12.5);  // on the slope
         pass->SetFlagByPoly();
         e->SetSelArcSet(2);
       }, Refusal::kSlideFilter},
      {"a movie recorded", nullptr, Refusal::kMovie},
  };
  // A view that records a movie (a writer with no file: its frames go
  // nowhere) and has nothing to draw on.
  CMakeAvi movie;
  ViewInf filming;
  filming.m_pMovie = &movie;
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    ViewInf* view = x.refusal == Refusal::kMovie ? &filming : nullptr;
    const Outcome on = RunCut(kCoarse, cut_section::Soil::kFiveStrata, x.setup, true, view);
    EXPECT_EQ(on.counters.lastRefusal, x.refusal) << circle::RefusalName(on.counters.lastRefusal);
    EXPECT_EQ(on.counters.pathRuns, 0);
    EXPECT_EQ(on.counters.cut + on.counters.cutFallbacks + on.counters.pathTrials, 0);
    EXPECT_EQ(on.counters.trials, on.stored);
    ExpectSame(on, RunCut(kCoarse, cut_section::Soil::kFiveStrata, x.setup, false, view));
  }
  filming.m_pMovie = nullptr;
}

TEST(CirclePath, TrialsAreDrawnAlikeWhileTheSearchRuns) {
  plat::ScopedHeadlessUi ui;
  PathSwitches keep;
  circle::SetShadowCheck(false);
  circle::SetReferenceStages(true);
  auto draw = [](bool path, Outcome& o) {
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, 0, 70, 80, -25, 800, 950);
    o = RunCut(kCoarse, cut_section::Soil::kFiveStrata, nullptr, path, &view);
    return dc.Ops();
  };
  Outcome on, off;
  const std::vector<DrawOp> a = draw(true, on), b = draw(false, off);
  EXPECT_EQ(on.counters.pathRuns, 1);
  ExpectSame(on, off);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), static_cast<size_t>(on.stored));  // every trial, and more
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].kind, b[i].kind);
    EXPECT_EQ(a[i].pen.color, b[i].pen.color);
    EXPECT_EQ(a[i].rop2, b[i].rop2);
    ASSERT_EQ(a[i].pts.size(), b[i].pts.size());
    for (size_t k = 0; k < a[i].pts.size(); ++k) {
      EXPECT_EQ(a[i].pts[k].x, b[i].pts[k].x);
      EXPECT_EQ(a[i].pts[k].y, b[i].pts[k].y);
    }
  }
}

TEST(CirclePath, AReinforcementPatternKeepsTheGeneralWay) {
  plat::ScopedHeadlessUi ui;
  PathSwitches keep;
  circle::SetShadowCheck(false);
  circle::SetReferenceStages(true);
  auto run = [](bool path) {
    reinforced::ReinforcedSlope slope;
    CRepEngine* e = slope.Stage3Search();
    CCase* c = slope.get();
    return Search(c, e, path);
  };
  const Outcome on = run(true);
  EXPECT_EQ(on.counters.lastRefusal, Refusal::kPattern);
  EXPECT_EQ(on.counters.pathRuns, 0);
  EXPECT_GT(on.trials, 0);
  ExpectSame(on, run(false));
}

TEST(CirclePath, ACancelStopsBothWaysAtTheSameCentre) {
  PathSwitches keep;
  circle::SetShadowCheck(false);
  circle::SetReferenceStages(true);
  auto run = [](bool path) {
    plat::ScopedHeadlessUi ui;
    // Cancel pressed during the seventh poll: seven centres are done.
    ui->ScriptProgressCancel(1 + 7);
    Outcome o = RunCut(kCoarse, cut_section::Soil::kFiveStrata, Tracking, path);
    EXPECT_TRUE(ui->Progress(ui->ProgressCount() - 1).destroyed);
    return o;
  };
  const Outcome on = run(true);
  EXPECT_TRUE(on.interrupted);
  EXPECT_EQ(on.counters.runs, 1);  // no tracking after a cancel
  EXPECT_EQ(on.counters.pathRuns, 1);
  EXPECT_GT(on.trials, 0);
  ExpectSame(on, run(false));
}

}  // namespace
