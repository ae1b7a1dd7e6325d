// The length optimisation's window when its run runs out of memory at any
// allocation: the window answers again (Cancel and the conditions unlocked,
// its 中止 the 計算開始 again, no progress shown) and closes when asked.
// Before, a run that failed left OK and Cancel locked and 中止 on the
// button, and only a run that went through unlocked them.
#include <gtest/gtest.h>


#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "stage/results/optimize_dlg.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {

using OD = CStage2_OptimizeDlg;

TEST(OptimizeAllocFailure, TheWindowAnswersAgainWhereverTheRunFails) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  reinforced::ReinforcedSlope slope;
  slope.get()->SetHkPattern(slope.p.release(), true);
  reinforced::SetOptimisationConditions(slope.get()->GetOptimLen());
  // 計算開始 with the n-th allocation failing (0: none); the run's
  // allocations.
  auto run = [&](long n) {
    long made = 0;
    desk->ScriptDialog(OD::IDD, [&](DialogDriver& d) {
      made = alloc_rows::RunFailingAt(n, [&] { d.Click(OD::IDC_RUN); });
      SCOPED_TRACE("allocation " + std::to_string(n));
      // Cancel and the conditions answer whatever the run made (OK and the
      // details answer once it listed a candidate).
      for (int id : {static_cast<int>(IDCANCEL), static_cast<int>(OD::IDC_CONDITIONS)})
        EXPECT_TRUE(d.Enabled(id)) << "control " << id << " left locked";
      EXPECT_EQ(d.Text(OD::IDC_RUN), CString("計算開始"));
      EXPECT_FALSE(d.Visible(OD::IDC_PROGRESS));
      d.Cancel();
      EXPECT_TRUE(d.Ended()) << "the window does not close";
    });
    OD dlg;
    dlg.SetCasePtr(slope.get());
    dlg.SetStageNum(2);
    dlg.DoModal();
    return made;
  };
  const long total = run(0);
  ASSERT_GT(total, 0);
  for (const long n : alloc_rows::ChosenAllocations(total, 16)) run(n);
}

}  // namespace
