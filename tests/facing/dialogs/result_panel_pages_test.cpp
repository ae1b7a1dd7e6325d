// The GTF-plate and HALU-panel result pages inside the result dialog and the
// print-range choice: their rows worked by hand, the GTF layout and
// in-between cases, the HALU display mode and its two rows per range.
#include "facing/dialogs/han_result_panel_pages.h"

#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_result_print_dlg.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/result_dlg_rig.h"

namespace {
using facing_dlg_test::ResultRig;
using GtfPage = CHanResultGtfDlg;
using HalPage = CHanResultHalDlg;

constexpr COLORREF kPanelBlue = RGB(0, 0, 255);
constexpr COLORREF kPanelRed = RGB(255, 0, 0);
constexpr COLORREF kPanelBlack = RGB(0, 0, 0);

CHanResultPage& PanelPageOf(DialogDriver& d) { return *static_cast<CHanResultDlg&>(d.Dialog()).Page(); }

// Columns are read from 1, leaving out the row heading, so element 0 of the returned list is
// column 1. Keep this in mind when a failure message names an index.
std::vector<CString> PanelRowOf(CSpreadSheet60& g, long row, long cols) {
  std::vector<CString> t;
  for (long c = 1; c <= cols; ++c) t.push_back(sheet::GetTextStr(g, c, row));
  return t;
}

// A GTF range: 3 vertical spans, ly 2.000 / lx 1.500 m, overhangs 0.500 /
// 0.400 m, frame 0.5 m wide (500 mm), product A 0.25 m2, TA 60.0 kN, the
// in-between ratio 0.812 passing.
CHanResultNiji* GtfRange(CHanJouken* jouken, int rows) {
  auto* r = new CHanResultNiji;
  // SetData has to run first, because m_pResGtf is dereferenced further down. The conditions
  // passed in come from the rig, which the tests build with kind 25.
  r->SetData(jouken, nullptr, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = rows;
  r->m_dTateKankaku = 2.0;
  r->m_dSuiheiKankaku = 1.5;
  r->m_Res.Niji.KikakuName = "GTF-A";
  r->m_Res.Niji.A = 0.25;
  r->m_Res.Niji.TA[0] = 60.0;
  r->m_Res.Judge = 1;
  r->m_Res.JibanOk = 1;
  CHanResGtf& g = *r->m_pResGtf;
  g.SpanTate = 3;
  g.HariUp = 0.5;
  g.HariDown = 0.4;
  g.GtfRow.FrameB = 0.5;
  g.GtfRow.NakanukeOn = 1;
  g.GtfNakanuke.RatioSR = 0.812;
  // The verdict flags are plain inputs here. No check is run on the numbers, so a test that
  // changes a ratio must also change its flag to describe a consistent failure.
  g.JudgeRatio = true;
  g.JudgeLreq = true;
  return r;
}

TEST(ResultGtfPage, RowsByLayoutMembersAndInBetweenCheck) {
  ResultRig rig(25);
  CHanResultArray& a = rig.slips[0];
  a.Add(GtfRange(&rig.jouken, 4));
  a.Add(GtfRange(&rig.jouken, 0));       // frame only
  CHanResultNiji* bare = GtfRange(&rig.jouken, 4);
  // The member count and product stay filled in, so the row of dashes expected for this range
  // shows that a missing layout outweighs all the other data.
  bare->m_pResGtf->SpanTate = -1;         // no layout
  a.Add(bare);
  CHanResultNiji* unchecked = GtfRange(&rig.jouken, 4);
  // The ratio stays at 0.812 and its flag at true, so the dash expected in column 11 can come only
  // from the check being switched off.
  unchecked->m_pResGtf->GtfRow.NakanukeOn = 0;
  a.Add(unchecked);
  CHanResultNiji* failing = GtfRange(&rig.jouken, 4);
  // Value and flag are changed together: 1.204 exceeds the limit of 1.0 given in the heading, and
  // the flag drives the same verdict, so the cell must be red.
  failing->m_pResGtf->GtfNakanuke.RatioSR = 1.204;
  failing->m_pResGtf->JudgeRatio = false;
  a.Add(failing);
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    CSpreadSheet60& g = PanelPageOf(d).Grid();
    // Negative rows address the heading rows: -1000 is the first and -999 the second.
    EXPECT_EQ(g.CellText(4, -999), "横枠");
    EXPECT_EQ(g.CellText(11, -1000), "中抜照査\n(≦1.0)");
    const std::vector<CString> full = {"OK", "4", "GTF-A", "2.000", "1.500", "0.500", "0.400", "500", "0.250", "60.0",
                                       "0.812"};
    EXPECT_EQ(PanelRowOf(g, 1, 11), full);
    EXPECT_EQ(sheet::GetForeColor(g, 11, 1), kPanelBlue);
    // With no member rows the spans and the frame width still show, while everything that depends
    // on members turns into a dash. That includes the overhangs, although the range holds 0.5 and
    // 0.4.
    const std::vector<CString> frameOnly = {"枠のみ", "－", "GTF-A", "2.000", "1.500", "－", "－", "500", "－", "－", "－"};
    EXPECT_EQ(PanelRowOf(g, 2, 11), frameOnly);
    EXPECT_EQ(PanelRowOf(g, 3, 11), std::vector<CString>(11, "－"));
    EXPECT_EQ(sheet::GetForeColor(g, 1, 3), kPanelBlack);
    EXPECT_EQ(sheet::GetTextStr(g, 11, 4), "－");
    EXPECT_EQ(sheet::GetForeColor(g, 11, 4), kPanelBlack);
    EXPECT_EQ(sheet::GetTextStr(g, 11, 5), "1.204");
    EXPECT_EQ(sheet::GetForeColor(g, 11, 5), kPanelRed);
    EXPECT_FALSE(d.Visible(CHanResultDlg::IDC_CAD));
    d.Cancel();
  });
}

TEST(ResultGtfPage, PrintRangeNeedsMembersAndALayout) {
  ResultRig rig(25);
  CHanResultArray& a = rig.slips[0];
  a.Add(GtfRange(&rig.jouken, 4));
  a.Add(GtfRange(&rig.jouken, 0));
  CHanResultNiji* bare = GtfRange(&rig.jouken, 4);
  bare->m_pResGtf->SpanTate = -1;
  a.Add(bare);
  // The script is registered before DoModal, which returns only once the script has ended the
  // dialog.
  rig.env.desk->ScriptDialog(CHanResultPrintDlg::IDD, [](DialogDriver& d) {
    auto& dlg = static_cast<CHanResultPrintDlg&>(d.Dialog());
    // The cast succeeds only if the dialog picked the GTF page for kind 25. A wrong page gives
    // null.
    EXPECT_NE(dynamic_cast<GtfPage*>(dlg.Page()), nullptr);
    // The valid row comes first, so the two later rows must actively switch OK off again and
    // cannot pass just because it started disabled.
    for (auto [row, ok] : {std::pair{1, true}, {2, false}, {3, false}}) {
      dlg.SelectHani(row);
      EXPECT_EQ(d.Enabled(IDOK), ok) << row;
    }
    d.Cancel();
  });
  CHanResultPrintDlg dlg;
  dlg.SetData(&rig.jouken, &a);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// HALU rig: the factory panels (standard 1200 x 1800 x 150, A 2.16; half
// 1200 x 900 x 150, A 1.08; TA 90 normal, 135 earthquake), Td 48.5 normal and
// 61.25 earthquake with To = Td.
struct HaluRig : ResultRig {
  // The slips keep only a pointer to this table, so it must stay alive for as long as a dialog
  // reads panels through them.
  CHanDBNiji db;
  HaluRig() : ResultRig(37) {
    for (CHanResultArray& s : slips) s.m_pDBNiji = &db;
  }
  void Member(int range, double spacing) {
    auto* h = new CHanHokyo;
    // The spacing decides the panel type: 1.8 counts as a standard panel and 0.9 as a half one.
    // The range index is zero-based.
    h->SetData("", "D19", "", -1, 0.5, spacing, 10, 19, 5, 48.5, range, 0);
    h->SetDataTd(48.5, 61.25);
    slips[0].m_aHokyo.Add(h);
  }
  void Range(int rows) {
    auto* r = new CHanResultNiji;
    // This count is set by hand and not derived from the members, so it must match the number of
    // Member calls made for the same range.
    r->m_nHokyoNum = rows;
    slips[0].Add(r);
  }
  int RunHalu(int caller, int loadCase, std::function<void(DialogDriver&)> script) {
    // Bind comes before the dialog is built, and a test that bypasses this helper has to call it
    // itself.
    Bind();
    env.desk->ScriptDialog(CHanResultDlg::IDD, std::move(script));
    CHanResultDlg dlg;
    dlg.SetData(caller, loadCase, 0, 0, &jouken, 0, &slips[0], &slips[1], &slips[2], &tikei, 0);
    return static_cast<int>(dlg.DoModal());
  }
};

TEST(ResultHalPage, TwoRowsPerRangeAndTheLoadOfTheDisplayMode) {
  HaluRig rig;
  rig.jouken.m_bQuake = 1;
  rig.Member(0, 1.8);
  rig.Member(0, 1.8);
  rig.Member(0, 0.9);
  rig.Member(1, 1.8);
  rig.Range(3);
  rig.Range(1);
  rig.Range(0);
  rig.RunHalu(1, 1, [&](DialogDriver& d) {
    auto& page = static_cast<HalPage&>(PanelPageOf(d));
    DialogDriver p(page);
    CSpreadSheet60& g = page.Grid();
    for (int id : {CHanResultDlg::IDC_CAD, CHanResultDlg::IDC_DETAIL, CHanResultDlg::IDC_HAITI})
      EXPECT_FALSE(d.Visible(id)) << id;
    // Opened on the earthquake case: TA 135.0.
    EXPECT_EQ(p.Text(HalPage::IDC_MODE_LABEL), "地震時表示");
    EXPECT_TRUE(p.Enabled(HalPage::IDC_MODE));
    // Range r, counted from zero, fills grid rows 2r+1 and 2r+2. Range 0 has spacings 1.8, 1.8 and
    // 0.9, giving two standard panels here and one half panel on the next row.
    EXPECT_EQ(PanelRowOf(g, 1, 8), (std::vector<CString>{"OK", "標準", "2", "1200", "1800", "150", "2.160", "135.0"}));
    EXPECT_EQ(PanelRowOf(g, 2, 8), (std::vector<CString>{"", "ハーフ", "1", "1200", "900", "150", "1.080", "135.0"}));
    // A range with members shows a count of 0 for the type it lacks. The range without members, on
    // rows 5 and 6, shows a dash there instead.
    EXPECT_EQ(PanelRowOf(g, 4, 8), (std::vector<CString>{"", "ハーフ", "0", "－", "－", "－", "－", "－"}));
    EXPECT_EQ(PanelRowOf(g, 5, 8), (std::vector<CString>{"－", "－", "－", "－", "－", "－", "－", "－"}));
    // Column 1 belongs to the range's first row only.
    EXPECT_EQ(PanelRowOf(g, 6, 8), (std::vector<CString>{"", "－", "－", "－", "－", "－", "－", "－"}));
    EXPECT_EQ(g.CellText(-1000, 3), "範囲 2");
    // The toggle changes the load and the label only.
    ASSERT_TRUE(p.Click(HalPage::IDC_MODE));
    EXPECT_EQ(p.Text(HalPage::IDC_MODE_LABEL), "常時表示");
    EXPECT_EQ(sheet::GetTextStr(g, 8, 1), "90.0");
    EXPECT_EQ(sheet::GetTextStr(g, 1, 1), "OK");
    // Grid rows 3 and 4 are range 2.
    GridDriver grid(page, HalPage::IDC_GRID);
    ASSERT_TRUE(grid.Click(3, 4));
    // Column 3, row 4 is the half-panel row of the second range: (4 - 1) / 2 = 1, the zero-based
    // index.
    EXPECT_EQ(static_cast<CHanResultDlg&>(d.Dialog()).SelectedRange(), 1);
    d.Cancel();
  });
}

TEST(ResultHalPage, JudgementAndModeButtonByCase) {
  struct Case {
    int kasetu, quake;
    double td;
    CString label, judge;
    bool button;
  };
  // The temporary flag wins over the earthquake flag in the second case: both are set, yet the
  // label is the temporary one and the toggle is disabled.
  const Case cases[] = {
      {0, 0, 48.5, "常時表示", "OK", false},   // no earthquake case: no toggle
      {1, 1, 48.5, "仮設表示", "OK", false},   // temporary: no toggle
      {0, 1, 95.0, "常時表示", "OUT", true},   // To 95 > TA 90
      {0, 1, NO_VALUE, "常時表示", "－", true},
  };
  for (const Case& c : cases) {
    // The trace is the case's index, found by pointer difference. It works only while c is a
    // reference into the array, not a copy.
    SCOPED_TRACE(&c - cases);
    HaluRig rig;
    rig.jouken.m_bKasetu = c.kasetu;
    rig.jouken.m_bQuake = c.quake;
    rig.Member(0, 1.8);
    rig.Range(1);
    // Overrides the largest Td directly, so the member's 48.5 does not decide the verdict; 95
    // against TA 90 gives OUT, and no value gives a dash.
    rig.slips[0].m_dTdMax = c.td;
    rig.RunHalu(1, 0, [&](DialogDriver& d) {
      auto& page = static_cast<HalPage&>(PanelPageOf(d));
      DialogDriver p(page);
      EXPECT_EQ(p.Text(HalPage::IDC_MODE_LABEL), c.label);
      EXPECT_EQ(p.Enabled(HalPage::IDC_MODE), c.button);
      EXPECT_EQ(sheet::GetTextStr(page.Grid(), 1, 1), c.judge);
      d.Cancel();
    });
  }
}

// Every grid row is cleared before a fill, the ranges 6 to 10 on rows 11 to 20 too.
TEST(ResultHalPage, AnotherSlipLeavesNoRowsOfThePrevious) {
  HaluRig rig;
  // Six ranges take rows 1 to 12, so the sixth starts on row 11, which the shorter second slip
  // must leave empty.
  for (int i = 0; i < 6; ++i) {
    rig.Member(i, 1.8);
    rig.Range(1);
  }
  auto* one = new CHanResultNiji;
  one->m_nHokyoNum = 0;
  rig.slips[1].Add(one);
  rig.Bind();
  rig.env.desk->ScriptDialog(CHanResultDlg::IDD, [&](DialogDriver& d) {
    CSpreadSheet60& g = PanelPageOf(d).Grid();
    EXPECT_EQ(sheet::GetTextStr(g, 2, 11), "標準");
    ASSERT_TRUE(d.Select(CHanResultDlg::IDC_TAB, 1));
    EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "－");
    // Empty strings, not dashes: a dash means a range exists without members, an empty cell means
    // there is no range at all.
    EXPECT_EQ(PanelRowOf(g, 11, 8), std::vector<CString>(8));
    d.Cancel();
  });
  CHanResultDlg dlg;
  // The third argument is 1 here and 0 in RunHalu. This test needs the other slip's tab, so it
  // builds the dialog itself.
  dlg.SetData(0, 0, 1, 0, &rig.jouken, 0, &rig.slips[0], &rig.slips[1], &rig.slips[2], &rig.tikei, 0);
  dlg.DoModal();
}

// A view keeps both load sets' Td choices as they were.
TEST(ResultHalPage, ViewLeavesBothTdChoices) {
  HaluRig rig;
  rig.Member(0, 1.8);
  rig.Range(1);
  rig.jouken.SetSenTd(1, 2, 0);
  // The arguments are the choice, the stage and the load set, so two different stages and both
  // load sets are covered.
  rig.jouken.SetSenTd(1, 3, 1);
  rig.slips[0].m_dTdAny = 10.0;
  rig.RunHalu(0, 0, [&](DialogDriver& d) {
    // The largest Td's To shows, not the typed 10.
    EXPECT_EQ(DialogDriver(PanelPageOf(d)).Text(HalPage::IDC_TO), "48.500");
    d.Cancel();
  });
  EXPECT_EQ(rig.jouken.GetSenTd(2, 0), 1);
  EXPECT_EQ(rig.jouken.GetSenTd(3, 1), 1);
}

}  // namespace
