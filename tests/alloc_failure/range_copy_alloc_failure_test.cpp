// The straight-line range window of stage 4 copies the trial sets of the
// stage before (前ステージからコピー) as without stage 4's setting
// "すべり末端は各掘削面の下端部とする" (`Katan`), which is the project's: a
// copy that fails at any allocation gives the setting back.
#include <gtest/gtest.h>


#include "core/stages/stg4_engine.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/search/search_fixture.h"

namespace {

using LineD = CStage1_LineKeijouDlg;

TEST(RangeCopyAllocFailure, TheCopyFromTheStageBeforeKeepsStageFoursSettingWhereverItFails) {
  search_test::LineEnv r;
  r.Set(3)->m_aryLine.Add(new CLineRepeatSet(search_test::EndAt(12, 8)));
  CStg4Engine* stg4 = r.Case()->GetStg4EnginePtr();
  stg4->SetKatan(1);
  LineD* dlg = r.OpenLine(4);
  ASSERT_NE(dlg, nullptr);
  auto copy = [&](long n) {
    const long made = alloc_rows::RunFailingAt(n, [&] { DialogDriver(*dlg).Click(LineD::IDC_COPY_PREVIOUS); });
    EXPECT_EQ(stg4->GetKatan(), 1) << "allocation " << n;
    return made;
  };
  const long total = copy(0);
  ASSERT_GT(total, 0);
  for (const long n : alloc_rows::ChosenAllocations(total, 16)) copy(n);
  DialogDriver(*dlg).Cancel();
}

}  // namespace
