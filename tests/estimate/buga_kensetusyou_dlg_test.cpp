// The ministry-standard editor: crew slots, drilling days by pipe and soil,
// the tool-wear grids and the other work types.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_kensetusyou_dlg.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using KsDt = CBugaKensetusyouDlg;
using KsHt = CBugaKensetusyouHenseiPage;
using KsSt = CBugaKensetusyouSakkouPage;
using KsWt = CBugaKensetusyouSonmouPage;
using KsKt = CBugaKensetusyouKousyuPage;

// Opens the editor through the table owner's own BugaKensetusyouDlgShow, so the script drives the
// dialog the way the program shows it; checks placed after the call see what closing left in the
// table.
void RunKs(EditorEnv& t, std::function<void(DialogDriver&, KsDt&)> script) {
  t.Run<KsDt>(KsDt::IDD, script, [&t] { t.file.BugaKensetusyouDlgShow(); });
}

TEST(BugaKensetusyouDlg, PagesShowTheirHeadersAndValues) {
  EditorEnv t;
  RunKs(t, [&](DialogDriver& d, KsDt& host) {
    auto* tabs = host.Item<CTabCtrl>(IDC_TAB);
    ASSERT_EQ(tabs->GetItemCount(), 4);
    EXPECT_EQ(tabs->GetItemText(0), "編成人員・機械運転");
    EXPECT_EQ(tabs->GetItemText(3), "各工種");
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, KsHt::IDC_HENSEI).Text(3, 1), "2");
    GridDriver skid = bedtest::PageGrid(host, d, 1, KsSt::IDC_SKID);
    // Grid cells are addressed as column, then row, both from 1: column is the soil and row the
    // pipe, so (4, 2) below is double tube in soft rock.
    EXPECT_EQ(skid.Text(4, 1), "");  // single tube, soft rock: not set
    EXPECT_EQ(skid.Text(4, 2), "0.39");
    EXPECT_EQ(skid.Grid()->ViewCell(5, 1).back, kTint);
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, KsSt::IDC_ZATUHI).Text(1, GRID_HEADER), "クレーンと\nドリフタ");
    GridDriver wear = bedtest::PageGrid(host, d, 2, KsWt::IDC_NIJUUKAN);
    // Column -999 is the row-heading column; with GRID_HEADER it gives the corner cell.
    EXPECT_EQ(wear.Text(-999, GRID_HEADER), "単位");
    EXPECT_EQ(wear.Text(5, 8), "0.03");
    EXPECT_EQ(bedtest::PageGrid(host, d, 3, KsKt::IDC_SOUNYUU).Text(1, 3), "49");
    EXPECT_DOUBLE_EQ(bedtest::Page(host, d, 3).Value(KsKt::IDC_TYUUNYUU), 0.51);
    d.Click(IDC_CLOSE);
  });
}

// Typed and emptied cells of every page reach their values.
TEST(BugaKensetusyouDlg, PagesReachTheirValues) {
  EditorEnv t;
  RunKs(t, [&](DialogDriver& d, KsDt& host) {
    GridDriver crew = bedtest::PageGrid(host, d, 0, KsHt::IDC_HENSEI);
    // Delete acts on the active cell, so the cell must be entered first.
    EXPECT_TRUE(crew.MoveTo(2, 1));
    EXPECT_TRUE(crew.Key(VK_DELETE));
    EXPECT_TRUE(crew.Type(3, 1, "3"));
    EXPECT_TRUE(bedtest::Page(host, d, 0).Fill(KsHt::IDC_COMP_NENRYOU, "170"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, KsSt::IDC_CRAWLER).Type(5, 1, "0.55"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, KsSt::IDC_ZATUHI).Type(2, 1, "20"));
    // The grid takes column before row but the table is indexed row first: (4, 3) lands in
    // SonmouTankan[2][3], as (5, 1) above lands in SakkouCrawler[0][4].
    EXPECT_TRUE(bedtest::PageGrid(host, d, 2, KsWt::IDC_TANKAN).Type(4, 3, "0.4"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 3, KsKt::IDC_SOUNYUU).Type(1, 5, "30"));
    DialogDriver p3 = bedtest::Page(host, d, 3);
    EXPECT_TRUE(p3.Fill(KsKt::IDC_ISETU, "3.5"));
    EXPECT_TRUE(p3.Fill(KsKt::IDC_ASIBA, "4200"));
    EXPECT_TRUE(p3.Fill(KsKt::IDC_ZENTAI_ZATUHI, "2"));
    bedtest::SaveTo(t, d, t.Path("k.buk"));
  });
  const CBugaKensetusyou& k = t.file.m_BugaKensetusyou;
  // Crew columns are offset from their slots: column 2 is Hensei[3] and column 3 is Hensei[4]. An
  // emptied crew cell is stored as -1, not 0.
  EXPECT_EQ(k.Hensei[3], -1);
  EXPECT_EQ(k.Hensei[4], 3);
  // Not typed into, so it must come through the save unchanged.
  EXPECT_EQ(k.Hensei[0], 1);
  EXPECT_EQ(k.CompNenryou, 170);
  EXPECT_DOUBLE_EQ(k.SakkouCrawler[0][4], 0.55);
  EXPECT_EQ(k.SakkouZatuhi[1], 20);
  EXPECT_DOUBLE_EQ(k.SonmouTankan[2][3], 0.4);
  EXPECT_EQ(k.SounyuuNouritu[4], 30);
  EXPECT_DOUBLE_EQ(k.IsetuNouritu, 3.5);
  EXPECT_EQ(k.AsibaTanka, 4200);
  EXPECT_EQ(k.ZentaiZatuhi, 2);
  // The cell shown empty in the first test: saving the untouched page must keep it as no value,
  // not turn it into 0 or -1.
  EXPECT_EQ(k.SakkouSkid[0][3], NO_VALUE);
}

}  // namespace
