// A facing product table that runs out of memory while it writes its rows
// answers the person again: a refill that failed (a product chosen) leaves
// its grid taking the next product chosen. Before, the table kept
// its mark of writing, and every later choice in the grid was ignored.
#include <gtest/gtest.h>

#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/chosen_allocations.h"

namespace {

using Base = CHanSyousaiNijiBase;

TEST(FacingTableAllocFailure, ATableThatFailsAsItWritesItsRowsTakesTheNextChoice) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CWnd main;
  ui->SetMainWindow(&main);
  // The prest net with wire type 1: its two products are the database's
  // rows 27 and 28.
  CHanDBNiji db;
  CHanDBWaku waku;
  CHanJouken j;
  j.m_nKindHan = 19;
  j.m_bToTd = 1;
  j.m_Niji.m_Psn.WireType = 1;
  CHanResultNiji r;
  r.SetData(&j, &waku, &db, nullptr, nullptr, nullptr);
  r.m_Res.Niji = db.GetNijiData(19, 27);
  r.m_nHokyoNum = 6;
  long total = 0;
  desk->ScriptDialog(CHanSyousaiNijiDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), Base::IDC_GRID);
    auto& table = static_cast<Base&>(d.Dialog());
    // A product chosen in the grid with the n-th allocation failing as the
    // table writes its rows again (0: none); then each product chosen in
    // turn.
    auto refill = [&](long n) {
      const long made = alloc_rows::RunFailingAt(n, [&] { g.Click(1, 2); });
      // The first choice after a failure reads the rows the failed refill
      // left; the table is written whole again with it.
      EXPECT_TRUE(g.Click(1, 1));
      for (const int row : {2, 1}) {
        EXPECT_TRUE(g.Click(1, row));
        EXPECT_EQ(table.GetSelect(), 26 + row) << "allocation " << n << ", row " << row;
      }
      return made;
    };
    total = refill(0);
    for (const long n : alloc_rows::ChosenAllocations(total, 16)) refill(n);
    d.Cancel();
  });
  CHanSyousaiNijiDlg dlg;
  dlg.SetData(&r, 70.0);
  dlg.DoModal();
  EXPECT_GT(total, 0);
  ui->SetMainWindow(nullptr);
}

}  // namespace
