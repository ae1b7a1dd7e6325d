// The search after reinforcement (result kind 2) on the reinforced slope of
// the pattern tests: every trial carries the safety factor after
// reinforcement and the pattern's sums, and the calculation of one circle
// on its own with the pattern gives the same values.
#include <gtest/gtest.h>

#include <memory>

#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/core/stability/search_case.h"

namespace {

TEST(SearchReinforced, TrialsCarryTheReinforcedValues) {
  plat::ScopedHeadlessUi ui;
  reinforced::ReinforcedSlope slope;
  CRepEngine* e = slope.Stage3Search();
  CCase* c = slope.get();
  ASSERT_EQ(e->GetRepType(), REPTYPE_HOKYO);
  ASSERT_TRUE(e->CalcLoop(nullptr, c));
  const std::vector<CRepPoint*> trials = search_test::Trials(e->GetResultMesh());
  ASSERT_FALSE(trials.empty());
  int crossed = 0;
  const CRepPointHokyo* best = nullptr;
  for (CRepPoint* t : trials) {
    auto* h = dynamic_cast<CRepPointHokyo*>(t);
    ASSERT_NE(h, nullptr);
    if (h->GetFs(0) == NO_VALUE) continue;
    ASSERT_NE(h->GetFsAfter(0), NO_VALUE);
    ASSERT_NE(h->GetSr(0), NO_VALUE);
    // The members only add resistance.
    EXPECT_GE(h->GetFsAfter(0), h->GetFs(0));
    if (h->GetSr(0) > 0) {
      ++crossed;
      EXPECT_GT(h->GetFsAfter(0), h->GetFs(0));
      EXPECT_NE(h->GetTd(0), NO_VALUE);
    }
    if (!best || h->GetFsAfter(0) < best->GetFsAfter(0)) best = h;
  }
  EXPECT_GT(crossed, 0);
  // The node minimum is sought after reinforcement.
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(e->GetSuberiMinFs(0), best->GetSlide());
  // The same circle on its own, with the case's pattern.
  std::unique_ptr<CSpSuberi> surface(best->GetSlide()->TransSpSlide(0xFFFFFFFFu));
  CRepPointHokyo single;
  e->KeisanSinglePoint(&single, surface.get(), c, c->GetHkPattern(3), 3, -1);
  EXPECT_EQ(single.GetFs(0), best->GetFs(0));
  EXPECT_EQ(single.GetFsAfter(0), best->GetFsAfter(0));
  EXPECT_EQ(single.GetSr(0), best->GetSr(0));
  EXPECT_EQ(single.GetTau(0), best->GetTau(0));
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace
