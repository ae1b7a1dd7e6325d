// The facing result dialog and its frame pages, driven headless: tabs and
// buttons by caller, the judgement column, the view-only Td rule, the
// print and Word requests, and what OK and Cancel leave in the result arrays.
#include "facing/dialogs/han_result_dlg.h"

#include <array>

#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_result_pages.h"
#include "facing/dialogs/han_result_spray_pages.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/result_dlg_rig.h"
#include "tests/support/test_colors.h"

namespace {
using facing_dlg_test::ResultRig;
using facing_dlg_test::WakuRange;
using ResultDlg = CHanResultDlg;
using WakuPage = CHanResultWakuDlg;



// Reads the tab labels from left to right. A dialog without tabs gives an empty vector, which is
// what the case for caller 7 expects.
std::vector<CString> Tabs(DialogDriver& d) {
  std::vector<CString> t;
  auto* tab = d.Dialog().Item<CTabCtrl>(ResultDlg::IDC_TAB);
  for (int i = 0; i < tab->GetItemCount(); ++i) t.push_back(tab->GetItemText(i));
  return t;
}

// The cast is unchecked and the page pointer is dereferenced at once, so call this only from a
// script of the result dialog while a page is shown.
CHanResultPage& PageOf(DialogDriver& d) { return *static_cast<ResultDlg&>(d.Dialog()).Page(); }

TEST(ResultDlg, TabsAndButtonsFollowTheCaller) {
  struct Case {
    int caller, repeat, style;
    std::vector<CString> tabs;
    bool changes;
  };
  // With callers 0 and 1, repeat 0 gives the single specified-slip tab. Otherwise style 0 names
  // arcs and styles 1 and 2 name straight lines. Caller 0 gets three tabs and caller 1 gets one.
  // Callers 2 and 3 show the result list.
  const Case cases[] = {
      {0, 1, 0, {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"}, false},
      {0, 1, 1, {"直線Ａ", "直線Ｂ", "直線Ｃ"}, false},
      {0, 0, 0, {"指定すべり面"}, false},
      {1, 1, 0, {"円弧すべり"}, true},
      {1, 1, 2, {"直線すべり"}, true},
      {1, 0, 0, {"指定すべり面"}, true},
      {2, 1, 0, {"結果一覧"}, false},
      {3, 1, 0, {"結果一覧"}, true},
      {7, 1, 0, {}, true},
  };
  for (const Case& c : cases) {
    // The trace packs the case into one number: caller 1, repeat 1, style 2 prints 112.
    SCOPED_TRACE(c.caller * 100 + c.repeat * 10 + c.style);
    ResultRig rig;
    rig.Run(c.caller, c.repeat, c.style, [&](DialogDriver& d) {
      EXPECT_EQ(Tabs(d), c.tabs);
      // One flag decides OK, detailed design and CAD together. When changes are not allowed, the
      // remaining button reads "閉じる" because there is nothing to cancel.
      EXPECT_EQ(d.Visible(IDOK), c.changes);
      EXPECT_EQ(d.Visible(ResultDlg::IDC_DETAIL), c.changes);
      EXPECT_EQ(d.Visible(ResultDlg::IDC_CAD), c.changes);
      EXPECT_EQ(d.Text(IDCANCEL), c.changes ? "ｷｬﾝｾﾙ" : "閉じる");
      EXPECT_EQ(d.Text(ResultDlg::IDC_CAPTION), rig.jouken.GetHanNameGroup("( %s )"));
      d.Cancel();
    });
  }
}

TEST(ResultDlg, MethodTypeAndPageKindHideButtons) {
  {
    ResultRig rig;  // SERAC method: no detailed design whatever the caller
    // The 3 after the script is the method type. Caller 1 would otherwise show the detailed design
    // button, so the type overrides the caller here and leaves CAD alone.
    rig.Run(1, 0, 0, [](DialogDriver& d) {
      EXPECT_FALSE(d.Visible(ResultDlg::IDC_DETAIL));
      EXPECT_TRUE(d.Visible(ResultDlg::IDC_CAD));
      d.Cancel();
    }, 3);
  }
  ResultRig rig(17);  // trapezoid frame: no CAD export, its own caption
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(ResultDlg::IDC_CAD));
    EXPECT_TRUE(d.Visible(ResultDlg::IDC_DETAIL));
    EXPECT_EQ(d.Text(ResultDlg::IDC_CAPTION), rig.jouken.GetHanNameGroup("( %s (フリーフレーム) )"));
    // The comparison above would also hold if GetHanNameGroup dropped the suffix on both sides, so
    // the suffix is looked for separately.
    EXPECT_NE(d.Text(ResultDlg::IDC_CAPTION).Find("(フリーフレーム)"), -1);
    d.Cancel();
  });
}

TEST(ResultDlg, PrintAndWordAskTheMainWindow) {
  for (int caller : {0, 1, 2, 3}) {
    SCOPED_TRACE(caller);
    ResultRig rig;
    rig.Run(caller, 0, 0, [](DialogDriver& d) {
      d.Click(ResultDlg::IDC_PRINT);
      d.Click(ResultDlg::IDC_WORD);
      EXPECT_FALSE(d.Ended());  // the dialog stays open
      d.Cancel();
    });
    // The section travels in LPARAM: 0 for caller 0 and 1 for the other three, while WPARAM is 5
    // throughout. Sent counts exact matches, so a second request from the same click would fail
    // too.
    const LPARAM section = caller == 0 ? 0 : 1;
    EXPECT_EQ(rig.Sent(UM_PRINT, 5, section), 1);
    EXPECT_EQ(rig.Sent(UM_WORD, 5, section), 1);
    EXPECT_EQ(rig.Sent(UM_SET_MODIFIED, 1, 0), 0);  // Cancel marks nothing
  }
}

// Rows: 1 passing, 2 failing, 3 a frame without member rows, 4 without a
// span layout, 5 null, 6 more main bars than fit and a stirrup that cannot
// be placed.
TEST(ResultDlg, FramePageRowsAndJudgements) {
  ResultRig rig;
  CHanResultArray& a = rig.slips[0];
  a.Add(WakuRange(4));
  a.Add(WakuRange(4, 0));
  a.Add(WakuRange(0));
  CHanResultWaku* bare = WakuRange(4);
  // A negative span count marks a range without a layout. Its row is filled with dashes, whereas
  // the null entry added next leaves its row blank.
  bare->m_ResWaku.SetSpan(0, -1);
  a.Add(bare);
  a.Add(nullptr);
  CHanResultWaku* tight = WakuRange(4);
  // WakuRange allows 3 main bars, so 4 is one too many and turns the cell red. Both sets of
  // reinforcement get the same values, so the expected row is the same whichever set the page
  // reads.
  tight->m_TekkinSeinou.m_nHonsu = tight->m_TekkinKyoyou.m_nHonsu = 4;
  tight->m_TekkinSeinou.m_bStirrupIn = tight->m_TekkinKyoyou.m_bStirrupIn = 0;
  a.Add(tight);
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    GridDriver g(PageOf(d), WakuPage::IDC_GRID);
    CSpreadSheet60& grid = *g.Grid();
    EXPECT_EQ(g.Text(1, 1), "OK");
    EXPECT_EQ(sheet::GetForeColor(grid, 1, 1), kBlue);
    // These are the values from WakuRange as displayed: lengths in metres with three decimals,
    // section and spacing without any. Bar index 1 becomes "D13" and index 0 "D10" through the
    // frame database. Column c is element c - 2, since column 1 holds the judgement.
    const std::vector<CString> full = {"3", "2.000", "2.000", "0.500", "0.400", "300", "300", "D13", "2", "D10", "150"};
    for (long c = 2; c <= 12; ++c) EXPECT_EQ(g.Text(c, 1), full[static_cast<size_t>(c - 2)]) << c;
    EXPECT_EQ(g.Text(1, 2), "OUT");
    EXPECT_EQ(sheet::GetForeColor(grid, 1, 2), kRed);
    // Without member rows: the spans and section only.
    const std::vector<CString> frameOnly = {"枠のみ", "－", "2.000", "2.000", "－", "－", "300", "300", "－", "－", "－", "－"};
    for (long c = 1; c <= 12; ++c) EXPECT_EQ(g.Text(c, 3), frameOnly[static_cast<size_t>(c - 1)]) << c;
    for (long c = 1; c <= 12; ++c) EXPECT_EQ(g.Text(c, 4), "－") << c;
    for (long c = 1; c <= 12; ++c) EXPECT_EQ(g.Text(c, 5), "") << c;
    EXPECT_EQ(sheet::GetForeColor(grid, 10, 6), kRed);  // 4 bars where 3 fit
    EXPECT_EQ(g.Text(12, 6), "配置不可");
    EXPECT_EQ(sheet::GetForeColor(grid, 12, 6), kRed);
    // To = Td = 48.5 (To = Td mode, no correction) and the member of it.
    DialogDriver p(PageOf(d));
    // The force 48.5 and member 4 come from the rig's SetData call. The page is a dialog of its
    // own, so it needs its own driver.
    EXPECT_EQ(p.Text(WakuPage::IDC_TO), "48.500");
    EXPECT_EQ(p.Text(WakuPage::IDC_NO), "[ 補強材 No.4 ]");
    EXPECT_TRUE(p.Enabled(CHanResultPage::IDC_TD_BUTTON));
    d.Cancel();
  });
}

TEST(ResultDlg, WithoutTdTheJudgementIsADashAndToEmpty) {
  ResultRig rig;
  CHanResultArray& a = rig.slips[0];
  // This replaces the force and member the rig's constructor set. The range added next is still
  // judged passing, so the dash must come from the missing force and not from the range.
  a.SetData(&rig.jouken, &rig.waku, nullptr, nullptr, nullptr, nullptr, -1, NO_VALUE, -1, NO_VALUE);
  a.Add(WakuRange(4));
  rig.Run(3, 0, 0, [&](DialogDriver& d) {
    GridDriver g(PageOf(d), WakuPage::IDC_GRID);
    EXPECT_EQ(g.Text(1, 1), "－");
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 1, 1), kBlack);
    DialogDriver p(PageOf(d));
    EXPECT_EQ(p.Text(WakuPage::IDC_TO), "");
    EXPECT_EQ(p.Text(WakuPage::IDC_NO), "");
    EXPECT_FALSE(p.Enabled(CHanResultPage::IDC_TD_BUTTON));
    d.Cancel();
  });
}

TEST(ResultDlg, ViewOnlyShowsTheLargestTdAndKeepsTheChoice) {
  ResultRig rig;
  // SetSenTd takes the value first and the slot after it, while GetSenTd takes the slot alone.
  // Slots 2 and 3 are both set to 1 here and must still be 1 once the dialog has closed.
  rig.jouken.SetSenTd(1, 2, 0);
  rig.jouken.SetSenTd(1, 3, 0);
  rig.slips[0].m_dTdAny = 10.0;
  rig.slips[0].m_nStage = 2;
  rig.slips[0].Add(WakuRange(4));
  rig.Run(0, 1, 0, [&](DialogDriver& d) {
    DialogDriver p(PageOf(d));
    EXPECT_EQ(p.Text(WakuPage::IDC_TO), "48.500");  // not the typed 10
    EXPECT_EQ(p.Text(WakuPage::IDC_NO), "[ 補強材 No.4 ]");
    EXPECT_EQ(p.Text(CHanResultPage::IDC_TD_BUTTON), "Td参照");
    // View-only is checked twice: the grid window is disabled and its operation mode is read.
    EXPECT_FALSE(PageOf(d).Grid().IsWindowEnabled());
    EXPECT_EQ(PageOf(d).Grid().GetOperationMode(), GRID_OP_READ);
    d.Cancel();
  });
  EXPECT_EQ(rig.jouken.GetSenTd(2, 0), 1);
  EXPECT_EQ(rig.jouken.GetSenTd(3, 0), 1);
}

TEST(ResultDlg, OkCopiesSlipAIntoFilledSlipsAndMarksModified) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  rig.slips[0].Add(WakuRange(0));
  // Slip B starts with one range of 2 rows, so the 2 ranges with 4 and 0 rows expected afterwards
  // can only have come from A.
  rig.slips[1].Add(WakuRange(2, 0));  // B holds a result: replaced by A's
  // C is empty: left empty.
  const int r = rig.Run(1, 1, 0, [](DialogDriver& d) { d.OK(); });
  EXPECT_EQ(r, IDOK);
  ASSERT_EQ(rig.slips[1].GetSize(), 2);
  EXPECT_EQ(rig.slips[1].GetAt(0)->m_nHokyoNum, 4);
  EXPECT_EQ(rig.slips[1].GetAt(1)->m_nHokyoNum, 0);
  // Whether a slip already has entries decides if it is overwritten. C has none, so OK must not
  // fill it.
  EXPECT_EQ(rig.slips[2].GetSize(), 0);
  // OK reports the change to the main window once, even though A's results went into a second
  // slip.
  EXPECT_EQ(rig.Sent(UM_SET_MODIFIED, 1, 0), 1);
}

TEST(ResultDlg, CancelRestoresTheArrayAndBothTdChoices) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  // The third argument selects between the two Td choices. Both start at 0 and are changed to 1
  // inside the script, so each has to be restored separately.
  rig.jouken.SetSenTd(0, 3, 0);
  rig.jouken.SetSenTd(0, 3, 1);
  const int r = rig.Run(3, 0, 0, [&](DialogDriver& d) {
    // What a detailed design or the Td choices would leave behind.
    rig.slips[0].GetAt(0)->m_nHokyoNum = 9;
    // The script changes an existing range and also appends one. Restoring the size alone would
    // leave 9 rows in the first range, and a backup that shared the range objects would show the 9
    // as well.
    rig.slips[0].Add(WakuRange(1));
    rig.jouken.SetSenTd(1, 3, 0);
    rig.jouken.SetSenTd(1, 3, 1);
    d.Cancel();
  });
  EXPECT_EQ(r, IDCANCEL);
  ASSERT_EQ(rig.slips[0].GetSize(), 1);
  EXPECT_EQ(rig.slips[0].GetAt(0)->m_nHokyoNum, 4);
  EXPECT_EQ(rig.jouken.GetSenTd(3, 0), 0);
  EXPECT_EQ(rig.jouken.GetSenTd(3, 1), 0);
  EXPECT_EQ(rig.Sent(UM_SET_MODIFIED, 1, 0), 0);
}

TEST(ResultDlg, SelectingARangeEnablesDetailAndExportOnlyWithAResult) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  rig.slips[0].Add(nullptr);
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    auto& dlg = static_cast<ResultDlg&>(d.Dialog());
    // SelectHani counts ranges from 1, while m_nSelect and SelectedRange count from 0, so range 1
    // is stored as 0.
    dlg.SelectHani(1);
    EXPECT_TRUE(d.Enabled(ResultDlg::IDC_DETAIL));
    EXPECT_TRUE(d.Enabled(ResultDlg::IDC_CAD));
    EXPECT_EQ(rig.slips[0].m_nSelect, 0);
    dlg.SelectHani(2);  // a null range
    EXPECT_FALSE(d.Enabled(ResultDlg::IDC_DETAIL));
    EXPECT_FALSE(d.Enabled(ResultDlg::IDC_CAD));
    // Range 1 is selected again to enable both buttons. Coming straight from the null range, CAD
    // would already be grey and the next step would prove nothing.
    dlg.SelectHani(1);
    dlg.SelectHani(7);  // outside: only the detailed design goes grey
    EXPECT_FALSE(d.Enabled(ResultDlg::IDC_DETAIL));
    EXPECT_TRUE(d.Enabled(ResultDlg::IDC_CAD));
    // The index is kept even when it lies outside the array: 7 becomes 6 although there are two
    // entries. Code using SelectedRange has to check it against the size first.
    EXPECT_EQ(dlg.SelectedRange(), 6);
    d.Cancel();
  });
}

TEST(ResultDlg, TrapezoidFrameOnlyRowLeavesTheHeightOut) {
  ResultRig rig(17);
  auto* r = new CHanResultDaik;
  r->m_nHokyoNum = 0;
  r->m_ResDaik.SetSpan(0, 2);
  r->m_ResDaik.m_dSpan[0] = 1.5;
  r->m_ResDaik.m_dSpan[1] = 1.8;
  r->m_ResDaik.m_Daik.m_dTateHaba = 200.0;
  r->m_ResDaik.m_Daik.m_dJoumen = 150.0;
  r->m_ResDaik.m_Daik.m_dKamen = 250.0;
  // The height is set to 180 so that its absence means something: the expected row shows 200, 150
  // and 250 and then dashes.
  r->m_ResDaik.m_Daik.m_dH = 180.0;
  rig.slips[0].Add(r);
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    GridDriver g(PageOf(d), CHanResultDaikDlg::IDC_GRID);
    const std::vector<CString> row = {"枠のみ", "－", "1.500", "1.800", "－", "－", "200", "150", "250", "－", "－", "－"};
    for (long c = 1; c <= 12; ++c) EXPECT_EQ(g.Text(c, 1), row[static_cast<size_t>(c - 1)]) << c;
    d.Cancel();
  });
}

TEST(ResultDlg, ManagerOpensTheDialogForFramesOnly) {
  ResultRig rig;
  CHanManager m;
  m.m_Jouken.m_nKindHan = 0;
  rig.slips[0].Add(WakuRange(4));
  // Run normally binds the results to their conditions and database. This test opens the dialog
  // through the manager, so it has to bind them itself.
  rig.Bind();
  // The checks in the script would be skipped silently if the dialog never opened. The counter
  // turns that into a failure.
  int opened = 0;
  auto script = [&](DialogDriver& d) {
    ++opened;
    EXPECT_EQ(Tabs(d), (std::vector<CString>{"円弧Ａ", "円弧Ｂ", "円弧Ｃ"}));
    d.Cancel();
  };
  rig.env.desk->ScriptDialog(ResultDlg::IDD, script);
  m.HanResultDlgShow(0, 0, 1, 0, 1, &rig.slips[0], &rig.slips[1], &rig.slips[2], 0);
  EXPECT_EQ(opened, 1);
  // Slip index out of range from a file: the dialog opens and indexes nothing.
  rig.env.desk->ScriptDialog(ResultDlg::IDD, script);
  // The fifth argument is the slip index, the one value that differs from the first call. The
  // three tabs are checked again through the shared script.
  m.HanResultDlgShow(0, 0, 1, 0, 7, &rig.slips[0], &rig.slips[1], &rig.slips[2], 0);
  EXPECT_EQ(opened, 2);
}

}  // namespace

namespace {
// The sprayed page: count, name and slope length of every range with a
// result, no judgement, no Td button.
TEST(ResultDlg, SprayedPageListsCountNameAndLength) {
  ResultRig rig(12);
  auto* r = new CHanResultFuki;
  r->m_nHokyoNum = 0;
  r->m_Res.Data.KikakuName = "t=10cm";
  // Four decimals are given so that rounding to three shows: 12.3456 is listed as "12.346".
  r->m_dAreaL = 12.3456;
  rig.slips[0].Add(r);
  rig.slips[0].Add(nullptr);
  auto* open = new CHanResultFuki;
  // This range has a count but no name or length. Its row shows the 6 beside two empty cells,
  // while the first range shows its count of 0 as "0" and not as blank.
  open->m_nHokyoNum = 6;
  rig.slips[0].Add(open);
  // Both callers run on the same results. The first run ends with Cancel, so the second finds the
  // ranges unchanged.
  for (int caller : {0, 3}) {
    SCOPED_TRACE(caller);
    rig.Run(caller, 0, 0, [&](DialogDriver& d) {
      // Caller 3 shows the CAD button for frames, so here it is the sprayed kind that hides it.
      EXPECT_FALSE(d.Visible(ResultDlg::IDC_CAD));
      CHanResultPage& page = PageOf(d);
      GridDriver g(page, CHanResultFukiDlg::IDC_GRID);
      const std::vector<std::vector<CString>> rows = {{"0", "t=10cm", "12.346"}, {"", "", ""}, {"6", "", ""}};
      for (long row = 1; row <= 3; ++row)
        for (long c = 1; c <= 3; ++c) EXPECT_EQ(g.Text(c, row), rows[static_cast<size_t>(row - 1)][static_cast<size_t>(c - 1)]) << row << c;
      // The control must not exist on this page at all; a hidden or disabled button would still be
      // returned by GetDlgItem.
      EXPECT_EQ(page.GetDlgItem(CHanResultPage::IDC_TD_BUTTON), nullptr);
      EXPECT_EQ(DialogDriver(page).Text(CHanResultFukiDlg::IDC_TO), "48.500");
      EXPECT_EQ(page.Grid().IsWindowEnabled(), caller == 3);
      d.Cancel();
    });
  }
}
}  // namespace
