// The secondary-product result page inside the result dialog: headings and
// columns by facing kind, the ground-bearing cell and the SERAC counts.
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_result_niji_page.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/result_dlg_rig.h"

namespace {
using facing_dlg_test::ResultRig;
using NijiPage = CHanResultNijiDlg;

// A product 500 × 600 × 40 mm, A 0.30 m2, TA 45.5 kN, passing.
CHanResultNiji* NijiRange(int rows) {
  auto* r = new CHanResultNiji;
  r->m_nHokyoNum = rows;
  CDataNiji& n = r->m_Res.Niji;
  n.KikakuName = "KP-500";
  n.Tate = 500.0;
  n.Yoko = 600.0;
  n.Atusa = 40.0;
  n.A = 0.3;
  n.TA[0] = 45.5;
  r->m_Res.UtnA = 0.3;  // the unit net's own mesh values
  r->m_Res.UtnTA = 45.5;
  r->m_Res.Judge = 1;
  r->m_Res.JibanOk = 1;
  r->m_Res.JibanQ = 118.0;
  r->m_bJiban = 1;
  return r;
}

CHanResultPage& NijiPageOf(DialogDriver& d) { return *static_cast<CHanResultDlg&>(d.Dialog()).Page(); }

std::vector<CString> Row(GridDriver& g, long row) {
  std::vector<CString> t;
  for (long c = 1; c <= 9; ++c) t.push_back(g.Text(c, row));
  return t;
}

TEST(ResultNijiPage, ColumnsFollowTheFacingKind) {
  struct Case {
    int kind;
    int wireType;
    CString col9;         // heading of column 9
    bool col9Hidden;
    CString groundCell;   // column 9 of the range
  };
  const Case cases[] = {
      {8, 0, "中抜け\nFs", true, ""},            // LL: no column 9
      {20, 0, "地盤\n支持力", false, "118"},       // unit net: the ground bearing
      {19, 0, "地盤\n支持力", false, "118"},       // prest net of type 0
      {19, 1, "地盤\n支持力", false, "－"},        // prest net of type 1: not shown
      {1, 0, "中抜け\nFs", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.wireType);
    ResultRig rig(c.kind);
    rig.jouken.m_Niji.m_Psn.WireType = c.wireType;
    rig.slips[0].Add(NijiRange(3));
    rig.slips[0].Add(NijiRange(0));
    rig.Run(1, 0, 0, [&](DialogDriver& d) {
      CHanResultPage& page = NijiPageOf(d);
      GridDriver g(page, NijiPage::IDC_GRID);
      CSpreadSheet60& grid = *g.Grid();
      EXPECT_EQ(grid.IsColHidden(9), c.col9Hidden);
      EXPECT_EQ(g.Text(9, 0), c.col9);
      EXPECT_EQ(g.Text(4, 0), c.kind == 8 ? "枠形状(mm)" : "製品寸法(mm)");
      // 3 members, A 0.300 m2, TA 45.5 kN.
      const std::vector<CString> full = {g.Text(1, 1), "3", "KP-500", "500", "600", "40", "0.300", "45.5", c.groundCell};
      EXPECT_EQ(Row(g, 1), full);
      if (c.groundCell == "118") { EXPECT_EQ(sheet::GetForeColor(grid, 9, 1), RGB(0, 0, 255)); }
      EXPECT_EQ(Row(g, 2), std::vector<CString>(9, "－"));  // no member rows
      d.Cancel();
    });
  }
}

TEST(ResultNijiPage, SeracCountsPanelsBySpacing) {
  ResultRig rig(22);
  rig.slips[0].Add(NijiRange(3));
  // Range 0: two members at 1.8 m (S type), one at 0.9 m (D type).
  for (double sh : {1.8, 0.9, 1.8}) {
    auto* h = new CHanHokyo;
    h->SetData("異形棒鋼", "D19", "", -1, 1.0, sh, 10.0, 65.0, 3.0, 40.0, 0, 0);
    rig.slips[0].m_aHokyo.Add(h);
  }
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    GridDriver g(NijiPageOf(d), NijiPage::IDC_GRID);
    CSpreadSheet60& grid = *g.Grid();
    EXPECT_EQ(g.Text(2, 0), "Sタイプ\n設置数");
    EXPECT_EQ(g.Text(3, 0), "Dタイプ\n設置数");
    EXPECT_TRUE(grid.IsColHidden(8));
    EXPECT_TRUE(grid.IsColHidden(9));
    EXPECT_EQ(grid.GetColWidth(3), grid.GetColWidth(2));
    EXPECT_EQ(g.Text(2, 1), "2");
    EXPECT_EQ(g.Text(3, 1), "1");
    d.Cancel();
  });
}

}  // namespace
