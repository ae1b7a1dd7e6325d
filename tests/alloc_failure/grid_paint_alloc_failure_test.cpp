// A table that runs out of memory as it writes its rows answers again: the
// cost breakdown's drill-down into a row's own table, with one allocation
// failing at each step. Before, a writing cut short left the grid's painting
// held off, so the window no longer showed what was written to it after, and
// left 戻る disabled (or the table shown out of its history), so there was no
// way back. Now the grid paints, 戻る leads back to the table before, and the
// next table chosen is shown whole.
#include <gtest/gtest.h>

#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/master/esty_file.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/chosen_allocations.h"

namespace {

TEST(GridPaintAllocFailure, ATableCutShortAsItWritesItsRowsPaintsAgain) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CWnd main;
  ui->SetMainWindow(&main);
  // A run of the ministry standard on the default master tables: its
  // drilling table's row 4 (the drifter) has a table of its own.
  CEstyFile file;
  CEstyManager manager;
  CGaisanRes run;
  manager.SetEstyPointer(&file);
  run.CreateGaisan(1);
  const double soil[5] = {2.0, 0, 0, 0, 0};
  run.GetJoukenSekou().AddSakkoutyou(2.0, soil, 0.5, talcost::NO_VALUE, 2.0, 65.0);
  manager.LinkPointer(&run);
  run.Keisan(1, 0);
  desk->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(GridDriver(d.Dialog(), IDC_GAISAN_SOUKATU_GRID).Click(1, 2));
    d.Click(IDOK);
  });
  long total = 0;
  desk->ScriptDialog(CGaisanTankaDlg::IDD, [&](DialogDriver& d) {
    auto& dlg = static_cast<CGaisanTankaDlg&>(d.Dialog());
    GridDriver g(dlg, IDC_GAISAN_GRID);
    const CUtiwake* first = dlg.GetShown();
    ASSERT_NE(first, nullptr);
    // Into the drifter's table with the n-th allocation failing (0: none),
    // then back to the first table and into the drifter's again.
    auto drill = [&](long n) {
      const long made = alloc_rows::RunFailingAt(n, [&] { g.Click(1, 4); });
      EXPECT_TRUE(g.Grid()->GetReDraw()) << "allocation " << n;
      if (dlg.GetShown() != first) d.Click(IDC_GAISAN_BACK);
      EXPECT_EQ(dlg.GetShown(), first) << "allocation " << n;
      EXPECT_EQ(g.Text(2, 4), "ドリフタ（ガイドセル含む）損料") << "allocation " << n;
      g.Click(1, 4);
      EXPECT_EQ(g.Text(2, 1), "機械損料") << "allocation " << n;
      EXPECT_TRUE(g.Grid()->GetReDraw()) << "allocation " << n;
      d.Click(IDC_GAISAN_BACK);
      return made;
    };
    total = drill(0);
    for (const long n : alloc_rows::ChosenAllocations(total, 16)) drill(n);
    d.Click(IDOK);
  });
  manager.GaisanSoukatuDlgShow(&run);
  EXPECT_GT(total, 0);
  ui->SetMainWindow(nullptr);
}

}  // namespace
