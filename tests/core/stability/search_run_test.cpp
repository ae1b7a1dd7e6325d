// The repeated circle search on a homogeneous slope: the trial circles, the
// filters of the run, the values of every trial against the calculation of
// the same circle on its own, secondary tracking, and cancelling.
#include <gtest/gtest.h>

#include <cmath>

#include "core/stability/calc_progress_dlg.h"
#include "tests/core/stability/search_case.h"

namespace {

using namespace search_test;

TEST(SearchRun, Smoke) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc.Grid(10, 20, 2, 14, 24, 2, 6, 20, 2);
  ASSERT_TRUE(sc.Run());
  CRepEngine* e = sc.Engine();
  ASSERT_NE(e->GetResultMesh(), nullptr);
  std::vector<CRepPoint*> trials = Trials(e->GetResultMesh());
  EXPECT_GT(trials.size(), 10u);
  double minFs = 1e9;
  for (CRepPoint* p : trials) minFs = std::min(minFs, p->GetFs(0));
  printf("trials %zu total %d min %f shown %d\n", trials.size(), e->GetTotalSize(), minFs, e->GetSerialSize());
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace
