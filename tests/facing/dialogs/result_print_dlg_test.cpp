// The choice of the facing range a stage report prints.
#include "facing/dialogs/han_result_print_dlg.h"

#include "facing/check/han_manager.h"
#include "facing/check/han_result_fuki.h"
#include "facing/dialogs/han_result_pages.h"
#include "facing/dialogs/han_result_spray_pages.h"
#include "tests/facing/dialogs/result_dlg_rig.h"

namespace {
using facing_dlg_test::ResultRig;
using facing_dlg_test::WakuRange;
using PrintDlg = CHanResultPrintDlg;

int RunPrint(ResultRig& rig, std::function<void(DialogDriver&)> script) {
  // Binding comes before the script and the dialog, and only the first slip is offered. The
  // returned value is the DoModal result, IDOK or IDCANCEL.
  rig.Bind();
  rig.env.desk->ScriptDialog(PrintDlg::IDD, std::move(script));
  PrintDlg dlg;
  dlg.SetData(&rig.jouken, &rig.slips[0]);
  return static_cast<int>(dlg.DoModal());
}

CHanResultPage& PrintPage(DialogDriver& d) { return *static_cast<PrintDlg&>(d.Dialog()).Page(); }

// Rows: 1 a full frame range, 2 a frame without member rows, 3 a frame
// without span layout, 4 null.
TEST(ResultPrintDlg, OnlyFrameRangesWithMembersAndLayoutCanBeChosen) {
  ResultRig rig;
  CHanResultArray& a = rig.slips[0];
  a.Add(WakuRange(4));
  a.Add(WakuRange(0));
  CHanResultWaku* bare = WakuRange(4);
  // A span of -1 marks the layout as absent, although the range still has its four member rows.
  bare->m_ResWaku.SetSpan(0, -1);
  a.Add(bare);
  // A null entry still takes up a row, so selecting row 4 must be refused without touching a
  // range.
  a.Add(nullptr);
  // A leftover selection from before. After OK on row 1 it must have become 0, so an untouched
  // value would be noticed.
  a.m_nSelect = 2;
  const int r = RunPrint(rig, [](DialogDriver& d) {
    auto& dlg = static_cast<PrintDlg&>(d.Dialog());
    CHanResultPage& page = PrintPage(d);
    EXPECT_FALSE(DialogDriver(page).Visible(CHanResultPage::IDC_TD_BUTTON));
    EXPECT_TRUE(page.Grid().IsWindowEnabled());
    // Besides the four entries, 5 lies past the end and 0 is the heading row. Starting with the
    // valid row proves that OK is switched off again.
    const std::pair<int, bool> rows[] = {{1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {0, false}, {2, false}};
    for (auto [row, ok] : rows) {
      dlg.SelectHani(row);
      EXPECT_EQ(d.Enabled(IDOK), ok) << row;
    }
    // The loop ended on a refused row, so a valid one is picked again before OK. Grid row 1 is
    // stored as index 0.
    dlg.SelectHani(1);
    d.OK();
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(a.m_nSelect, 0);
  EXPECT_EQ(a.GetSelectResult(), a.GetAt(0));
}

TEST(ResultPrintDlg, CancelLeavesNoRangeSelected) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  rig.slips[0].m_nSelect = 0;
  const int r = RunPrint(rig, [](DialogDriver& d) {
    // A valid row is picked before cancelling, so the -1 expected afterwards shows that neither
    // this pick nor the earlier selection survives.
    static_cast<PrintDlg&>(d.Dialog()).SelectHani(1);
    d.Cancel();
  });
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_EQ(rig.slips[0].m_nSelect, -1);
  EXPECT_EQ(rig.slips[0].GetSelectResult(), nullptr);
}

TEST(ResultPrintDlg, LongLifeAndBaskUseTheSprayedPage) {
  for (int kind : {12, 33, 35}) {
    SCOPED_TRACE(kind);
    ResultRig rig(kind);
    auto* r = new CHanResultFuki;
    r->m_nHokyoNum = 0;
    rig.slips[0].Add(r);
    RunPrint(rig, [](DialogDriver& d) {
      // The grid's control id tells which page was created, since the page itself is seen only
      // through its base class.
      EXPECT_EQ(PrintPage(d).Grid().GetDlgCtrlID(), CHanResultFukiDlg::IDC_GRID);
      static_cast<PrintDlg&>(d.Dialog()).SelectHani(1);
      EXPECT_TRUE(d.Enabled(IDOK));  // any existing range, even without member rows
      d.OK();
    });
    EXPECT_EQ(rig.slips[0].m_nSelect, 0);
  }
}

TEST(ResultPrintDlg, ManagerReturnsTheDialogResult) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  CHanManager m;
  rig.env.desk->ScriptDialog(PrintDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  // Going through the manager must give the same outcome as running the dialog directly: the
  // cancel code, and a selection reset to -1.
  EXPECT_EQ(m.HanResultPrintDlgShow(&rig.slips[0]), IDCANCEL);
  EXPECT_EQ(rig.slips[0].m_nSelect, -1);
}

}  // namespace
