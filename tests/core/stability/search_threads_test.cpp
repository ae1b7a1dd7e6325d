// The searches that go the general way (a tension crack, limits, pass and
// no-pass lines, back analysis, a kind that filters pieces, a movie
// recorded, a reinforcement pattern, the circle path switched off) split
// their centres over the worker threads, each worker fitting, slicing and
// calculating on its own copy of the case: every stored number, the list's
// order, the strata's active polygon and the counters are those of one
// thread, bit for bit, with and without a cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/case/make_avi.h"
#include "core/case/view_inf.h"
#include "core/section/ground_line.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/ui.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg2_engine.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/core/stages/stg2_loop_slope.h"
#include "tests/support/cut_section.h"
#include "tests/support/stored_trials.h"
#include "tests/support/stored_with.h"

namespace {

struct ThreadRun {
  std::string caseRecord;  // the whole case as the project file stores it
  std::vector<double> numbers;
  int trials = 0;
  int activePolygon = -1;
  bool caseSlipLeft = false;
  circle::PathCounters counts;
};

// The engine's search of the case at the thread count: every mesh, then the
// engine's list in its order.
ThreadRun SearchAt(CCase* c, CRepEngine* e, int threads, ViewInf* view = nullptr, bool lines = false) {
  const int old = SearchThreadSetting();
  SetSearchThreads(threads);
  circle::ResetPathCounters();
  EXPECT_TRUE(lines ? e->CalcLineLoop(view, c) : e->CalcLoop(view, c));
  SetSearchThreads(old);
  ThreadRun r;
  r.counts = circle::PathTotals();
  stored_trials::AddMesh(r.numbers, e->GetResultMesh());
  if (const CRepArray* children = e->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i)
      stored_trials::AddMesh(r.numbers, children->GetChild(i)->GetResultMesh());
  for (int i = 0; i < e->GetSerialSize(); ++i) stored_trials::AddTrial(r.numbers, e->GetSerialAt(i));
  r.trials = e->GetTotalSize();
  if (auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0)))
    r.activePolygon = ground->GetPolyArray()->GetActiveShapeId();
  r.caseSlipLeft = c->GetSuberiRep() != nullptr;
  r.caseRecord = testutil::StoredWith([&](CArchive& ar) { c->Serialize(ar); });
  return r;
}

void ExpectSameRun(const ThreadRun& one, const ThreadRun& many) {
  EXPECT_EQ(many.trials, one.trials);
  EXPECT_EQ(many.activePolygon, one.activePolygon);
  EXPECT_TRUE(many.caseRecord == one.caseRecord);
  EXPECT_FALSE(one.caseSlipLeft);
  EXPECT_FALSE(many.caseSlipLeft);
  EXPECT_EQ(many.counts.circles, one.counts.circles);
  EXPECT_EQ(many.counts.trials, one.counts.trials);
  EXPECT_EQ(many.counts.pathRuns, one.counts.pathRuns);
  EXPECT_EQ(many.counts.lastRefusal, one.counts.lastRefusal);
  stored_trials::ExpectSameBits(one.numbers, many.numbers);
}

using SearchSetUp = std::function<void(CCase*, CRepEngine*)>;

CShape* NewLine(double x0, double y0, double x1, double y1) {
  auto* s = new CShape;
  s->Add(x0, y0);
  s->Add(x1, y1);
  return s;
}

TEST(SearchThreads, RunsOfTheGeneralWayStoreWhatOneThreadStores) {
  const cut_section::Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const struct {
    const char* name;
    SearchSetUp setup;
    circle::Refusal refusal;
  } cases[] = {
      {"tension crack in use", cut_section::UseCrack, circle::Refusal::kCrack},
      {"x and y limits", [](CCase*, CRepEngine* e) {
         e->m_Limit.m_bUseX = 1;
         e->m_Limit.m_dXMin = 15;
         e->m_Limit.m_bUseY = 1;
         e->m_Limit.m_dYMin = -5;
       }, circle::Refusal::kLimits},
      {"a pass line", [](CCase*, CRepEngine* e) { e->m_PassLine.m_Lines.Add(NewLine(35, -10, 35, 30)); },
       circle::Refusal::kLines},
      {"a no-pass line", [](CCase*, CRepEngine* e) { e->m_NotLine.m_Lines.Add(NewLine(40, -2, 60, -2)); },
       circle::Refusal::kLines},
      {"back analysis", [](CCase* c, CRepEngine* e) {
         e->m_nRepType = 1;
         c->GetStg1EnginePtr()->GyakuRepFs = 1.2;
       }, circle::Refusal::kPointKind},
      {"a passing point", [](CCase*, CRepEngine* e) {
         auto* pass = static_cast<CArcSetPass1*>(e->GetArcSet(2));
         pass->m_CenterMesh = e->GetArcSet(0)->m_CenterMesh;
         pass->m_ptPass = CDPoint(30, 12.5);  // on the slope
         pass->SetFlagByPoly();
         e->SetSelArcSet(2);
       }, circle::Refusal::kSlideFilter},
      {"several passing points", [](CCase*, CRepEngine* e) {
         auto* pass = static_cast<CArcSetPass4*>(e->GetArcSet(5));
         pass->m_CenterMesh = e->GetArcSet(0)->m_CenterMesh;
         // On the slope and on the bench: each centre's radii reach the one
         // then the other, and each piece is tested against the one reached.
         pass->m_PassPoints.Add(CDPoint(30, 12.5));
         pass->m_PassPoints.Add(CDPoint(50, 5));
         pass->SetFlagByPoly();
         e->SetSelArcSet(5);
       }, circle::Refusal::kSlideFilter},
      {"a movie recorded", nullptr, circle::Refusal::kMovie},
  };
  // A view that records a movie (a writer with no file) with nothing to
  // draw on.
  CMakeAvi movie;
  ViewInf filming;
  filming.m_pMovie = &movie;
  for (const auto& x : cases)
    for (int cancelAt : {0, 5}) {
      auto run = [&](int threads) {
        plat::ScopedHeadlessUi ui;
        ui->ScriptProgressCancel(cancelAt);
        cut_section::Section section(coarse, cut_section::Soil::kFiveStrata);
        if (x.setup) x.setup(section.c.get(), section.Engine());
        ViewInf* view = x.refusal == circle::Refusal::kMovie ? &filming : nullptr;
        return SearchAt(section.c.get(), section.Engine(), threads, view);
      };
      const ThreadRun one = run(1);
      EXPECT_GT(one.trials, 0) << x.name;
      EXPECT_EQ(one.counts.lastRefusal, x.refusal) << x.name;
      EXPECT_EQ(one.counts.pathRuns, 0) << x.name;
      for (int threads : {2, 8}) {
        SCOPED_TRACE(std::string(x.name) + ", threads " + std::to_string(threads) + ", cancel at " +
                     std::to_string(cancelAt));
        ExpectSameRun(one, run(threads));
      }
    }
  filming.m_pMovie = nullptr;
}

// The search after reinforcement: the safety factors after reinforcement,
// the pattern's sums and design forces of every trial, as one thread.
TEST(SearchThreads, TheReinforcedSearchStoresWhatOneThreadStores) {
  auto run = [](int threads) {
    plat::ScopedHeadlessUi ui;
    reinforced::ReinforcedSlope slope;
    CRepEngine* e = slope.Stage3Search();
    return SearchAt(slope.get(), e, threads);
  };
  const ThreadRun one = run(1);
  ASSERT_GT(one.trials, 0);
  EXPECT_EQ(one.counts.lastRefusal, circle::Refusal::kPattern);
  for (int threads : {2, 8}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    ExpectSameRun(one, run(threads));
  }
}

// The search after reinforcement with the facing check: the arrangement the
// stage-2 loop made with a cast frame (its facing results on slip A) as the
// case's decided one; every trial carries the facing's design force and
// verdict.
TEST(SearchThreads, TheReinforcedSearchWithItsFacingStoresWhatOneThreadStores) {
  auto run = [](int threads) {
    stg2_loop::FramedSlope s;
    const int old = SearchThreadSetting();
    SetSearchThreads(1);
    s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr);
    SetSearchThreads(old);
    EXPECT_GT(s.e->GetResultCount(), 0);
    CHokyoPattern* decided = s.e->GetResultAt(0)->CopyObject(true);
    decided->SetCasePtr(s.c);
    CRepEngine* e = s.slope.Stage3Search();
    s.c->SetHkPattern(decided, true);
    EXPECT_TRUE(decided->IsHan());
    ThreadRun r = SearchAt(s.c, e, threads);
    int checked = 0;
    for (int i = 0; i < e->GetSerialSize(); ++i)
      if (auto* h = dynamic_cast<const CRepPointHokyo*>(e->GetSerialAt(i)); h && h->m_nHanJudge != -1) ++checked;
    EXPECT_GT(checked, 0);
    return r;
  };
  const ThreadRun one = run(1);
  ASSERT_GT(one.trials, 0);
  for (int threads : {2, 8}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    ExpectSameRun(one, run(threads));
  }
}

// The straight-line search: the pieces cut here, sliced and calculated on
// the workers, filed in the loop's order; with a tension crack and a pass
// line too, and with a cancel.
TEST(SearchThreads, TheLineSearchStoresWhatOneThreadStores) {
  const cut_section::Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const struct {
    const char* name;
    SearchSetUp setup;
  } cases[] = {
      {"plain", nullptr},
      {"tension crack in use", cut_section::UseCrack},
      {"a pass line", [](CCase*, CRepEngine* e) { e->m_PassLine.m_Lines.Add(NewLine(30, -10, 30, 30)); }},
  };
  for (const auto& x : cases)
    for (int cancelAt : {0, 2}) {
      auto run = [&](int threads) {
        plat::ScopedHeadlessUi ui;
        ui->ScriptProgressCancel(cancelAt);
        cut_section::Section section(coarse, cut_section::Soil::kFiveStrata);
        cut_section::LineSearch(section);
        if (x.setup) x.setup(section.c.get(), section.Engine());
        return SearchAt(section.c.get(), section.Engine(), threads, nullptr, true);
      };
      const ThreadRun one = run(1);
      EXPECT_GT(one.trials, 0) << x.name;
      for (int threads : {2, 8}) {
        SCOPED_TRACE(std::string(x.name) + ", threads " + std::to_string(threads) + ", cancel at " +
                     std::to_string(cancelAt));
        ExpectSameRun(one, run(threads));
      }
    }
}

}  // namespace
