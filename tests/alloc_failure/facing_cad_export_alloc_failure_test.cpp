// A result window's frame CAD export while the memory runs out, one
// allocation failing at each step of the export: the window answers again
// and its temporary file is gone. Before, the window stayed disabled (deaf
// to every later click) and the file was left in the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "facing/dialogs/han_result_dlg.h"
#include "platform/core/cstring.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/program_run.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/facing/dialogs/result_dlg_rig.h"
#include "tests/support/scoped_tmpdir.h"
#include "tests/support/test_util.h"

namespace {

TEST(FacingCadExportAllocFailure, AFailedExportLeavesTheWindowAnsweringAndNoFile) {
  facing_dlg_test::ResultRig rig;
  rig.slips[0].Add(facing_dlg_test::WakuRange(4));
  plat::ScopedHeadlessRunner runner;
  testutil::ScratchDir scratch;
  const ScopedTmpdir temporary(scratch.Path().string());
  long total = 0;
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    static_cast<CHanResultDlg&>(d.Dialog()).SelectHani(1);
    // The export with its n-th allocation failing (0: none).
    auto exportFailingAt = [&](long n) {
      const long made = alloc_rows::RunFailingAt(n, [&] { d.Click(CHanResultDlg::IDC_CAD); });
      EXPECT_TRUE(d.Dialog().IsWindowEnabled()) << "allocation " << n;
      EXPECT_TRUE(scratch.Entries().empty()) << "allocation " << n << ": " << scratch.Entries().front();
      return made;
    };
    total = exportFailingAt(0);
    for (long n = 1; n <= total; ++n) exportFailingAt(n);
    d.Cancel();
  });
  EXPECT_GT(total, 0);
  // The file is written where the test looks for it.
  ASSERT_GE(runner->Runs().size(), 1u);
  EXPECT_TRUE(plat::IsInsideFolder(runner->Runs()[0].args[0], CString(scratch.Path().string())));
}

}  // namespace
