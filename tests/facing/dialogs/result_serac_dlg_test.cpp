// The SERAC result list, driven headless: one grid row per member row,
// grouped by facing range, with the panel check of each row worked by hand.
#include "facing/dialogs/han_result_serac_dlg.h"

#include <array>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_tikei.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using SeracDlg = CHanResultSeracDlg;

struct SeracRig {
  Env env;
  CHanJouken jouken;
  CHanDBNiji db;
  CHanTikei tikei;
  std::array<CHanResultArray, 3> slips;
  SeracRig() {
    jouken.m_nKindHan = 22;
    jouken.m_bToTd = 1;  // To = Td
    for (CHanResultArray& s : slips) s.SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr, -1, NO_VALUE, -1, NO_VALUE);
  }
  void AddRow(int slip, int range, double spacing, double td, double tdQuake = NO_VALUE) {
    auto* h = new CHanHokyo;
    h->SetData("", "D19", "", -1, 0.5, spacing, 10, 19, 5, td, range, 0);
    h->SetDataTd(td, tdQuake);
    slips[static_cast<size_t>(slip)].m_aHokyo.Add(h);
  }
  void Run(int caller, int repeat, int style, std::function<void(DialogDriver&, CSpreadSheet60&)> script) {
    env.desk->ScriptDialog(SeracDlg::IDD, [&](DialogDriver& d) {
      script(d, static_cast<SeracDlg&>(d.Dialog()).Grid());
    });
    SeracDlg dlg;
    dlg.SetData(caller, repeat, style, &jouken, 0, &slips[0], &slips[1], &slips[2], &tikei, 0);
    dlg.DoModal();
  }
};

std::vector<CString> SeracGridRow(CSpreadSheet60& g, long row) {
  std::vector<CString> out;
  for (long c = 0; c <= 7; ++c) out.push_back(sheet::GetTextStr(g, c, row));
  return out;
}

TEST(SeracResultDlg, RowsShowThePanelCheckOfEachMember) {
  SeracRig rig;
  // S panel A = 2.16 m2, allowable 36.4 (S) and 72.8 (D) kN/m2 in the factory database.
  // Row 1: 1.8 m, To 30: Pni = RoundUp(30 / 2.16, 0.01) = 13.89 <= 36.4: S, OK.
  rig.AddRow(0, 0, 1.8, 30);
  // Row 2: 1.8 m, To 100, quake 20: Pni = RoundUp(46.296) = 46.30 > 36.4: D would do, OUT;
  // the earthquake Pni = RoundUp(20 / 2.16) = 9.26.
  rig.AddRow(0, 0, 1.8, 100, 20);
  // Row 3: another range, no Td at 0.9 m: only the D type and OK.
  rig.AddRow(0, 1, 0.9, NO_VALUE);
  rig.Run(3, 0, 0, [&](DialogDriver& d, CSpreadSheet60& g) {
    EXPECT_EQ(d.Text(SeracDlg::IDC_CAPTION), rig.jouken.GetHanNameGroup("( %s )"));
    EXPECT_EQ(d.Text(IDOK), "閉じる");
    EXPECT_EQ(g.CellText(0, -1000), "のり面");
    ASSERT_EQ(g.GetMaxRows(), 3);
    EXPECT_EQ(SeracGridRow(g, 1), (std::vector<CString>{"範囲 1", "1", "30.000", "- ", "13.89", "- ", "Sタイプ", "OK"}));
    EXPECT_EQ(SeracGridRow(g, 2), (std::vector<CString>{" ", "2", "100.000", "20.000", "46.30", "9.26", "Dタイプ", "OUT"}));
    EXPECT_EQ(SeracGridRow(g, 3), (std::vector<CString>{"範囲 2", "3", "", "", "", "", "Dタイプ", "OK"}));
    EXPECT_EQ(sheet::GetForeColor(g, 6, 1), RGB(0, 0, 192));
    EXPECT_EQ(sheet::GetForeColor(g, 6, 2), RGB(0, 160, 96));
    EXPECT_EQ(sheet::GetForeColor(g, 7, 1), RGB(0, 0, 255));
    EXPECT_EQ(sheet::GetForeColor(g, 7, 2), RGB(255, 0, 0));
    // Range 1 is one caption cell over rows 1-2, range 2 a one-row cell.
    long ac = 0, ar = 0, nc = 0, nr = 0;
    ASSERT_TRUE(g.GetCellSpan(0, 2, &ac, &ar, &nc, &nr));
    EXPECT_EQ(ar, 1);
    EXPECT_EQ(nr, 2);
    EXPECT_FALSE(g.GetCellSpan(0, 3, &ac, &ar, &nc, &nr) && nr > 1);
    d.OK();
  });
  EXPECT_EQ(rig.slips[0].m_nStage, 3);
}

TEST(SeracResultDlg, TabsFollowTheCallerAndEachShowsItsSlip) {
  struct Case {
    int caller, repeat, style;
    std::vector<CString> tabs;
  };
  const Case cases[] = {
      {0, 1, 0, {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"}},
      {1, 1, 1, {"直線Ａ", "直線Ｂ", "直線Ｃ"}},  // all three, unlike the facing result dialog
      {1, 0, 0, {"指定すべり面"}},
      {2, 1, 0, {"結果一覧"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller * 100 + c.repeat * 10 + c.style);
    SeracRig rig;
    rig.AddRow(0, 0, 1.8, 30);
    rig.AddRow(1, 0, 1.8, 30);
    rig.AddRow(1, 0, 0.9, 30);
    rig.Run(c.caller, c.repeat, c.style, [&](DialogDriver& d, CSpreadSheet60& g) {
      auto* tab = d.Dialog().Item<CTabCtrl>(SeracDlg::IDC_TAB);
      std::vector<CString> tabs;
      for (int i = 0; i < tab->GetItemCount(); ++i) tabs.push_back(tab->GetItemText(i));
      EXPECT_EQ(tabs, c.tabs);
      EXPECT_EQ(g.GetMaxRows(), 1);
      if (tabs.size() == 3) {
        ASSERT_TRUE(d.Select(SeracDlg::IDC_TAB, 1));
        EXPECT_EQ(g.GetMaxRows(), 2);
        // 0.9 m: two members on the D panel, Pni = RoundUp(2 x 30 / 2.16) = 27.78.
        EXPECT_EQ(sheet::GetTextStr(g, 4, 2), "27.78");
        ASSERT_TRUE(d.Select(SeracDlg::IDC_TAB, 2));
        EXPECT_EQ(g.GetMaxRows(), 0);
      }
      d.OK();
    });
  }
}

}  // namespace
