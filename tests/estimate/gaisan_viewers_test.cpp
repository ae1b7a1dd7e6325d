// The error list of an estimate run and the cost breakdown viewers: the rows
// they show, drill-down and back, the clipboard texts, and the print and Word
// requests to the main window.
#include <gtest/gtest.h>

#include "estimate/dialogs/gaisan_days_dlgs.h"
#include "estimate/dialogs/gaisan_err_dlg.h"
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/master/esty_file.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/clipboard.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

using talcost::NO_VALUE;

namespace {

struct ViewerEnv {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  int Sent(UINT message, WPARAM kind) {
    int n = 0;
    for (const WindowMessage& m : ui->MainWindow()->Messages())
      if (m.message == message && m.wParam == kind && m.lParam == 0) ++n;
    return n;
  }
};

// A run of the ministry standard on the default master tables, one tier.
// Its method summary (worked out by the calculator) has 7 rows:
// 削孔工 (単価表), 鉄筋挿入工 (集計表), 鉄筋材料 (集計表), グラウト注入工,
// 頭部処理工, 諸雑費 and the total 29,492 yen.
struct PricedRun {
  CEstyFile file;
  CEstyManager manager;
  CGaisanRes run;
  explicit PricedRun(int standard = 1) {
    manager.SetEstyPointer(&file);
    run.CreateGaisan(standard);
    const double soil[5] = {2.0, 0, 0, 0, 0};
    run.GetJoukenSekou().AddSakkoutyou(2.0, soil, 0.5, NO_VALUE, 2.0, 65.0);
    manager.LinkPointer(&run);
    run.Keisan(1, 0);
  }
};

std::vector<CString> GridColumn1To(DialogDriver& d, int id, long col) {
  GridDriver g(d.Dialog(), id);
  std::vector<CString> out;
  for (long r = 1; r <= g.Grid()->GetMaxRows(); ++r) out.push_back(g.Text(col, r));
  return out;
}

}  // namespace

TEST(GaisanErrDlg, RowsInFlagOrderWithTheFacingMessageLast) {
  struct Case {
    std::vector<int> cost, days;
    bool hanCost, hanDays;
    int mode;
    std::vector<const char*> rows;
  };
  const Case cases[] = {
      {{}, {}, false, false, 0, {}},
      {{}, {}, false, false, 1, {}},
      {{152, 1, 169}, {3}, true, false, 0,
       {"[国交省積算]　クレーンとドリフタによる削孔工の歩掛が設定されていません。", "152", "169",
        "のり面工の単価が設定されていません。"}},
      // Day flag 49 has no text: an empty row. Cost flags are not listed in mode 1.
      {{5}, {49, 1, 48}, false, true, 1,
       {"[市場単価] 鉄筋挿入工の施工量が設定されていません。", "[HALUパネル積算] 対応した削孔径ではありません。", "",
        "のり面工の施工量が設定されていません。"}},
  };
  for (const Case& c : cases) {
    ViewerEnv env;
    CEstyManager m;
    CGaisanRes run;
    run.CreateGaisan(1);
    for (int i : c.cost) run.GetGaisan()->m_Err[i] = 1;
    for (int j : c.days) run.GetGaisan()->m_DaysErr[j] = 1;
    run.GetGaisanHan()->m_Err = c.hanCost;
    run.GetGaisanHan()->m_DaysErr = c.hanDays;
    std::vector<CString> rows;
    CString caption;
    env.desktop->ScriptDialog(CGaisanErrDlg::IDD, [&](DialogDriver& d) {
      caption = d.Dialog().GetWindowText();
      rows = GridColumn1To(d, CGaisanErrDlg::IDC_GRID, 1);
      d.Click(IDCANCEL);
    });
    const int result = c.mode ? m.GaisanDaysErrDlgShow(&run) : m.GaisanErrDlgShow(&run);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(caption, "概算工事費のエラー情報");
    ASSERT_EQ(rows.size(), c.rows.size()) << c.mode;
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], c.rows[i]) << i;
    EXPECT_TRUE(env.ui->Shown().empty());
  }
}

// The summary of a priced run: its block row, the method rows without their
// total, the total row, 18 rows at least, colours, captions, the error label
// and the clipboard text; and what it leaves behind when it closes.
TEST(GaisanViewers, SummaryRowsCopyAndRelease) {
  ViewerEnv env;
  PricedRun p;
  ASSERT_EQ(p.run.GetGaisan()->m_Soukatu.GetSize(), 7);
  ASSERT_EQ(p.run.GetGoukei(), 29492);
  bool ran = false;
  env.desktop->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    ran = true;
    GridDriver g(d.Dialog(), IDC_GAISAN_SOUKATU_GRID);
    // 1 block row + 6 method rows + the total = 8 rows, shown on 18.
    EXPECT_EQ(g.Grid()->GetMaxRows(), 18);
    EXPECT_EQ(g.Text(2, 1), "鉄筋挿入工");
    EXPECT_EQ(g.Text(8, 1), "29,492");
    EXPECT_EQ(g.Text(9, 1), "全1段");
    EXPECT_EQ(g.Text(3, 2), "削孔工");
    EXPECT_EQ(g.Text(3, 7), "諸雑費");
    EXPECT_EQ(g.Text(2, 8), "工事費計");
    EXPECT_EQ(g.Text(8, 8), "29,492");
    EXPECT_EQ(g.Text(2, 9), "");
    // Column 1: the kind of the table behind the row.
    auto cell = [&](long col, long row) {
      CSpreadSheet60& s = *g.Grid();
      s.SetCol(col);
      s.SetRow(row);
      return &s;
    };
    EXPECT_EQ(cell(1, 2)->GetCellType(), GRID_TYPE_BUTTON);
    EXPECT_EQ(cell(1, 2)->GetTypeButtonText(), "単価表");
    EXPECT_EQ(cell(1, 3)->GetTypeButtonText(), "集計");
    EXPECT_EQ(cell(1, 7)->GetCellType(), GRID_TYPE_STATIC);
    // A row with a work type is blue, a copied detail row black.
    EXPECT_EQ(cell(3, 1)->GetForeColor(), RGB(0, 0, 255));
    EXPECT_EQ(cell(9, 8)->GetForeColor(), RGB(0, 0, 255));
    EXPECT_EQ(cell(3, 2)->GetForeColor(), RGB(0, 0, 0));
    // The run has raised errors (the default tables lack prices).
    EXPECT_EQ(d.Visible(IDC_GAISAN_ERR), p.run.IsGaisanErr() == 1);
    EXPECT_EQ(d.Visible(IDC_GAISAN_ERR_LABEL), p.run.IsGaisanErr() == 1);
    EXPECT_EQ(d.Dialog().GetDlgItem(IDC_GAISAN_COPY)->GetToolTipText(), "結果をクリップボードへコピー");
    ASSERT_TRUE(d.Click(IDC_GAISAN_COPY));
    const CString text = plat::ClipboardText();
    EXPECT_EQ(text.Find("概算工事費 総括表（施工10m当たり）\n工種\t名称\t規格\t単位\t数量\t単価\t金額\t摘要\n鉄筋挿入工\t"), 0);
    EXPECT_GE(text.Find("\t全1段\n"), 0);
    // The total row: empty name, spec and remarks, "式" 1.000, no unit price.
    EXPECT_GE(text.Find("\n工事費計\t\t\t式\t1.000\t\t29,492\t\n"), 0);
    // Print and Word record the own summary as the table to print.
    ASSERT_TRUE(d.Click(IDC_GAISAN_PRINT));
    EXPECT_EQ(p.run.GetPrintUtiwake(), &static_cast<CGaisanSoukatuDlg&>(d.Dialog()).GetSoukatu());
    ASSERT_TRUE(d.Click(IDC_GAISAN_WORD));
    EXPECT_EQ(env.Sent(UM_PRINT, 1), 1);
    EXPECT_EQ(env.Sent(UM_WORD, 1), 1);
    d.Click(IDOK);
  });
  EXPECT_EQ(p.manager.GaisanSoukatuDlgShow(&p.run), IDOK);
  ASSERT_TRUE(ran);
  EXPECT_EQ(p.manager.GetGaisanResShown(), &p.run);
  // Closing deletes the breakdown tables and forgets the table to print.
  EXPECT_EQ(p.run.GetPrintUtiwake(), nullptr);
  EXPECT_EQ(p.run.GetGaisan()->m_Soukatu.GetSize(), 0);
}

// Drill-down from the summary into the unit-price table of 削孔工 and on into
// the drifter's table; back; the total row never drills; print records the
// table shown.
TEST(GaisanViewers, BreakdownDrillDownBackAndPrint) {
  ViewerEnv env;
  PricedRun p;
  env.desktop->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(GridDriver(d.Dialog(), IDC_GAISAN_SOUKATU_GRID).Click(1, 2));
    d.Click(IDOK);
  });
  env.desktop->ScriptDialog(CGaisanTankaDlg::IDD, [&](DialogDriver& d) {
    auto& dlg = static_cast<CGaisanTankaDlg&>(d.Dialog());
    GridDriver g(dlg, IDC_GAISAN_GRID);
    const CUtiwake* first = dlg.GetShown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title, "削孔10m当たり単価表");
    EXPECT_EQ(g.Text(1, GRID_HEADER), "削孔10m当たり単価表");
    EXPECT_EQ(d.Text(IDC_GAISAN_LABEL), first->Label);
    // 8 rows shown on 13; the drifter (row 4) has its own table.
    EXPECT_EQ(g.Grid()->GetMaxRows(), 13);
    EXPECT_EQ(g.Text(2, 4), "ドリフタ（ガイドセル含む）損料");
    EXPECT_EQ(g.Text(2, 8), "　　　　計");
    EXPECT_FALSE(d.Enabled(IDC_GAISAN_BACK));
    // The total row (row 8 = n) never drills down, whatever it holds.
    g.Click(1, 8);
    EXPECT_EQ(dlg.GetShown(), first);
    g.Click(1, 4);
    EXPECT_EQ(dlg.GetShown()->Title, "ドリフタ（ガイドセル含む）運転１日当たり単価表");
    EXPECT_EQ(g.Text(2, 1), "機械損料");
    EXPECT_EQ(g.Grid()->GetMaxRows(), 13);
    EXPECT_TRUE(d.Enabled(IDC_GAISAN_BACK));
    // Printing prints the table shown, with kind 1.
    ASSERT_TRUE(d.Click(IDC_GAISAN_PRINT));
    EXPECT_EQ(p.run.GetPrintUtiwake(), dlg.GetShown());
    EXPECT_EQ(env.Sent(UM_PRINT, 1), 1);
    ASSERT_TRUE(d.Click(IDC_GAISAN_COPY));
    EXPECT_EQ(plat::ClipboardText().Find(d.Text(IDC_GAISAN_LABEL) +
                                         "\tドリフタ（ガイドセル含む）運転１日当たり単価表\t\t\t\t\t"),
              0);
    EXPECT_GE(plat::ClipboardText().Find("\n名称\t規格\t単位\t数量\t単価\t金額\t摘要\n機械損料\t"), 0);
    d.Click(IDC_GAISAN_BACK);
    EXPECT_EQ(dlg.GetShown(), first);
    EXPECT_FALSE(d.Enabled(IDC_GAISAN_BACK));
    d.Click(IDOK);
  });
  p.manager.GaisanSoukatuDlgShow(&p.run);
  ASSERT_EQ(env.desktop->Dialogs().size(), 2u);
  EXPECT_EQ(env.desktop->Dialogs()[0].templateId, static_cast<UINT>(CGaisanTankaDlg::IDD));
  EXPECT_EQ(p.run.GetPrintUtiwake(), nullptr);
}

// The scaffold quantities: one row per cross-section and the total area; an
// empty list shows one empty row without total. Print asks for kind 2 and
// there is no Word button.
TEST(GaisanViewers, ScaffoldQuantities) {
  ViewerEnv env;
  CGaisanRes run;
  run.CreateGaisan(1);
  CUtiwake table;
  {
    CGaisanSuuryouDlg dlg;
    dlg.SetUtiwakePointer(&run, &table);
    ASSERT_TRUE(dlg.Create(CGaisanSuuryouDlg::IDD));
    DialogDriver d(dlg);
    GridDriver g(dlg, IDC_GAISAN_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 1);
    EXPECT_EQ(g.Text(1, 1), "");
    EXPECT_EQ(dlg.CopyText(), "足場工 1断面当たり数量表\nNo\t足場幅(m)\t高さ(m)\t断面積(m2)\n\t\t\t\n");
    EXPECT_EQ(dlg.GetDlgItem(IDC_GAISAN_WORD), nullptr);
    d.Click(IDC_GAISAN_PRINT);
    EXPECT_EQ(env.Sent(UM_PRINT, 2), 1);
    EXPECT_EQ(run.GetPrintUtiwake(), nullptr);
  }
  run.GetJoukenSekou().AddAsiba(1.5, 2.25, 3.38);
  run.GetJoukenSekou().AddAsiba(1.2, 3.0, 3.6);
  CGaisanSuuryouDlg dlg;
  dlg.SetUtiwakePointer(&run, &table);
  ASSERT_TRUE(dlg.Create(CGaisanSuuryouDlg::IDD));
  DialogDriver d(dlg);
  EXPECT_EQ(d.Text(IDC_GAISAN_LABEL), "第1号");
  // The total area 3.38 + 3.60 = 6.98.
  EXPECT_EQ(dlg.CopyText(),
            "足場工 1断面当たり数量表\nNo\t足場幅(m)\t高さ(m)\t断面積(m2)\n"
            "1\t1.500\t2.250\t3.38\n2\t1.200\t3.000\t3.60\n計\t\t\t6.98\n");
  d.Click(IDC_GAISAN_COPY);
  EXPECT_EQ(plat::ClipboardText(), dlg.CopyText());
}

// The days summary of a soil-nail run (standard 4 computes days): the block
// row with the day totals, a row without working days shows "－" three times
// on screen and in the copy, the rate display, and kind 3 for print and Word.
TEST(GaisanDaysViewers, SummaryRowsRateAndCopy) {
  ViewerEnv env;
  PricedRun p(4);
  p.manager.GetJoukenGaisanCalc().KoyomiSitei = 1;
  p.manager.GetJoukenGaisanCalc().KoyomiRate = 1.5;
  p.manager.LinkPointer(&p.run);
  p.run.Keisan(1, 1);
  ASSERT_NE(p.run.GetDaysGoukei(), NO_VALUE);
  const double days = p.run.GetDaysGoukei();
  const double koyomi = p.run.GetKoyomiGoukei();
  env.desktop->ScriptDialog(CGaisanSoukatuDaysDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), IDC_GAISAN_SOUKATU_GRID);
    EXPECT_EQ(d.Dialog().GetWindowText(), "施工日数(内訳)");
    EXPECT_EQ(g.Grid()->GetMaxRows(), 18);
    EXPECT_TRUE(d.Visible(IDC_GAISAN_RATE));
    EXPECT_EQ(d.Text(IDC_GAISAN_RATE), "暦日換算率：1.500");
    EXPECT_EQ(g.Text(2, 1), "鉄筋挿入工");
    EXPECT_EQ(g.Text(9, 1), Format("%.1lf", koyomi));
    EXPECT_EQ(g.Text(8, 1), Format("%.1lf", days));
    EXPECT_EQ(g.Text(10, 1), "全1段");
    // 芯材材料費 (row 3) has no working days.
    EXPECT_EQ(g.Text(3, 3), "芯材材料費");
    for (long c : {7, 8, 9}) EXPECT_EQ(g.Text(c, 3), "－") << c;
    // 1 block row + 5 method rows, then the total.
    EXPECT_EQ(g.Text(2, 7), "施工日数計");
    EXPECT_EQ(g.Text(8, 7), Format("%.1lf", days));
    ASSERT_TRUE(d.Click(IDC_GAISAN_COPY));
    const CString text = plat::ClipboardText();
    EXPECT_EQ(text.Find("施工日数 総括表（施工10m当たり）\n工種\t名称\t規格\t単位\t数量\t単位日数\t施工日数\t\t摘要\n"
                        "\t\t\t\t\t\t稼動日数\t暦日数\t\n鉄筋挿入工\t"),
              0);
    EXPECT_GE(text.Find("\t芯材材料費\t"), 0);
    EXPECT_GE(text.Find("\t－\t－\t－"), 0);
    // The rate line closes the text without a line feed.
    const CString rateLine = "\t\t\t\t\t\t暦日換算率：\t1.500";
    EXPECT_EQ(text.Find(rateLine), text.GetLength() - rateLine.GetLength());
    ASSERT_TRUE(d.Click(IDC_GAISAN_PRINT));
    EXPECT_EQ(p.run.GetPrintUtiwake(), &static_cast<CGaisanSoukatuDaysDlg&>(d.Dialog()).GetSoukatu());
    ASSERT_TRUE(d.Click(IDC_GAISAN_WORD));
    EXPECT_EQ(env.Sent(UM_PRINT, 3), 1);
    EXPECT_EQ(env.Sent(UM_WORD, 3), 1);
    d.Click(IDOK);
  });
  EXPECT_EQ(p.manager.GaisanDaysSoukatuDlgShow(&p.run), IDOK);
  EXPECT_EQ(p.run.GetPrintUtiwake(), nullptr);
}

// One day table: captions by the child's day title, "－" for unset days,
// remarks (both parts for a row with its own day table, else the second
// alone), drill-down and back, and no rate without estimate conditions.
TEST(GaisanDaysViewers, DayTableDrillDownAndCopy) {
  ViewerEnv env;
  CGaisanRes run;
  run.CreateGaisan(1);
  CUtiwake table;
  table.SetTitleDays(10, "第1号", "削孔工 単価表", "削孔工 日数表", "条件1", "条件2");
  // 10 m at 0.125 days/m = 1.25 working days (printf makes 1.2), 1.75 calendar days (1.8).
  CKoujihiData* own = table.AddDataDays("削孔", "φ65", "", "m", 10.0, 1, 1, 0.125, 1.25, 1.75, "前", "後");
  own->IsDays = 1;
  own->Utiwake.SetTitleDays(10, "第2号", "", "削孔 日数表", "", "");
  own->Utiwake.AddDataDays("機械", "", "", "日", 1.0, 1, 1, 1.0, 1.0, 1.5, "", "");
  own->Utiwake.AddDataDays("計", "", "", "", NO_VALUE, -1, -1, NO_VALUE, NO_VALUE, NO_VALUE, "", "");
  table.AddDataDays("なし", "", "", "m", 10.0, 1, 1, NO_VALUE, NO_VALUE, NO_VALUE, "第1号", "");
  table.AddDataDays("計", "", "", "", NO_VALUE, -1, -1, NO_VALUE, 1.25, 1.75, "", "");
  CGaisanTankaDaysDlg dlg;
  dlg.SetUtiwakePointer(&run, &table);
  ASSERT_TRUE(dlg.Create(CGaisanTankaDaysDlg::IDD));
  DialogDriver d(dlg);
  GridDriver g(dlg, IDC_GAISAN_GRID);
  EXPECT_EQ(d.Text(IDC_GAISAN_LABEL), "第1号");
  EXPECT_EQ(d.Text(IDC_GAISAN_JOUKEN), "条件1、条件2");
  EXPECT_FALSE(d.Visible(IDC_GAISAN_RATE));
  EXPECT_EQ(g.Text(1, GRID_HEADER), "削孔工 日数表");
  EXPECT_EQ(g.Grid()->GetMaxRows(), 13);
  CSpreadSheet60& s = *g.Grid();
  s.SetCol(1);
  s.SetRow(1);
  EXPECT_EQ(s.GetTypeButtonText(), "日数表");
  const std::vector<const char*> row1 = {"削孔", "φ65", "m", "10.000", "0.125", "1.2", "1.8", "前\n後"};
  for (size_t c = 0; c < row1.size(); ++c) EXPECT_EQ(g.Text(static_cast<long>(c + 2), 1), row1[c]) << c;
  for (long c : {6, 7, 8}) EXPECT_EQ(g.Text(c, 2), "－");
  EXPECT_EQ(g.Text(9, 2), "");  // no own table: the empty second part alone
  d.Click(IDC_GAISAN_COPY);
  EXPECT_EQ(plat::ClipboardText(),
            "第1号\t削孔工 日数表\t\t\t\t\t条件1、条件2\n"
            "名称\t規格\t単位\t数量\t単位日数\t施工日数\t\t摘要\n"
            "\t\t\t\t\t稼動日数\t暦日数\t\n"
            "削孔\tφ65\tm\t10.000\t0.125\t1.2\t1.8\t前、後\n"
            "なし\t\tm\t10.000\t－\t－\t－\n"
            "計\t\t\t\t\t1.2\t1.8\n");
  // The last row never drills down; row 1 does, and back returns.
  g.Click(1, 3);
  EXPECT_EQ(dlg.GetShown(), &table);
  EXPECT_FALSE(d.Enabled(IDC_GAISAN_BACK));
  g.Click(1, 1);
  EXPECT_EQ(dlg.GetShown(), &own->Utiwake);
  EXPECT_EQ(g.Text(1, GRID_HEADER), "削孔 日数表");
  EXPECT_TRUE(d.Enabled(IDC_GAISAN_BACK));
  d.Click(IDC_GAISAN_PRINT);
  EXPECT_EQ(run.GetPrintUtiwake(), &own->Utiwake);
  EXPECT_EQ(env.Sent(UM_PRINT, 3), 1);
  d.Click(IDC_GAISAN_BACK);
  EXPECT_EQ(dlg.GetShown(), &table);
  EXPECT_FALSE(d.Enabled(IDC_GAISAN_BACK));
}
