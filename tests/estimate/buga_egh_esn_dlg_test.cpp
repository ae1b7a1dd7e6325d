// The Eagle Hold and EgSt net editors: their two pages, where the cells and
// fields of each go in the table, emptied cells, and a read refreshing both
// pages.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_egh_dlg.h"
#include "estimate/dialogs/buga_esn_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using EgDt = CBugaEghDlg;
using EgKt = CBugaEghKoujihiPage;
using EgSt = CBugaEghSekouryouPage;

// The script runs while BugaEghDlgShow has the dialog open, so checks on controls belong inside it
// and checks on the stored table after this call returns.
void RunEgh(EditorEnv& t, std::function<void(DialogDriver&, EgDt&)> script) {
  t.Run<EgDt>(EgDt::IDD, script, [&t] { t.file.BugaEghDlgShow(); });
}

TEST(BugaEghDlg, TabsPagesAndFactoryValues) {
  EditorEnv t;
  RunEgh(t, [&](DialogDriver& d, EgDt& host) {
    EXPECT_EQ(host.GetWindowText(), "イーグルホールド技術資料(簡易方式)の設定");
    auto* tabs = host.Item<CTabCtrl>(IDC_TAB);
    // ASSERT_EQ returns from this lambda alone, so a wrong count skips the remaining checks and
    // the click on IDC_CLOSE as well.
    ASSERT_EQ(tabs->GetItemCount(), 2);
    EXPECT_EQ(tabs->GetItemText(0), "工事費");
    EXPECT_EQ(tabs->GetItemText(1), "施工量");
    EXPECT_TRUE(host.GetPage(0)->IsWindowVisible());
    EXPECT_FALSE(host.GetPage(1)->IsWindowVisible());
    CRect frame, page;
    host.GetDlgItem(EgDt::IDC_FRAME)->GetWindowRect(&frame);
    host.GetPage(1)->GetWindowRect(&page);
    // The page must cover the frame exactly, which is stricter than the round-trip test, where a
    // smaller page passes.
    EXPECT_EQ(page, frame);
    // Every factory value is set: the cells start filled.
    GridDriver other = bedtest::PageGrid(host, d, 0, EgKt::IDC_OTHER);
    // One row serves two soils, so its header holds a line break. GRID_HEADER addresses the header
    // column, and data cells count from 1.
    EXPECT_EQ(other.Text(1, GRID_HEADER), "粘性土\n砂質土");
    EXPECT_EQ(other.Text(1, 3), "5934");   // boring machine, standing wall, clay
    EXPECT_EQ(other.Text(5, 4), "15003");  // not standing, hard rock
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, EgKt::IDC_SELF).Text(3, 2), "9700");
    // Asking for page 1 also brings it to the front: no tab is selected in between, yet the two
    // checks below find the pages swapped.
    DialogDriver p1 = bedtest::Page(host, d, 1);
    EXPECT_TRUE(host.GetPage(1)->IsWindowVisible());
    EXPECT_FALSE(host.GetPage(0)->IsWindowVisible());
    EXPECT_DOUBLE_EQ(p1.Value(EgSt::IDC_ISETU), 3.13);
    // Compared as text, so the number of decimals counts too: one for this output, two for the
    // grouting grid below.
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, EgSt::IDC_OTHER).Text(2, 4), "12.0");
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, EgSt::IDC_TYUUNYUU).Text(1, 1), "0.40");
    d.Click(IDC_CLOSE);
  });
}

// Cells and fields of both pages reach their values with the save; an
// emptied price is -1, an emptied output no value.
TEST(BugaEghDlg, PagesReachTheirValues) {
  EditorEnv t;
  RunEgh(t, [&](DialogDriver& d, EgDt& host) {
    // Grid positions are row, then column, both from 1, while the table is indexed column first
    // from 0. Row 2, column 3 is therefore JisenkouTanka[2][1], and row 5, column 2 of the next
    // grid is SakkouTanka[1][4].
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, EgKt::IDC_OTHER).Type(2, 3, "7001"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, EgKt::IDC_SELF).Type(5, 2, "7002"));
    // A grid with a single row maps to a flat array by its column, so column 2 is SikenTanka[1].
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, EgKt::IDC_SIKEN).Type(1, 2, "7003"));
    GridDriver sim = bedtest::PageGrid(host, d, 0, EgKt::IDC_SIMETUKE);
    EXPECT_TRUE(sim.MoveTo(1, 1));
    // Empties the first cell alone; the check on SimetukeTanka[1] further down shows that its
    // neighbour keeps 1802.
    EXPECT_TRUE(sim.Key(VK_DELETE));
    DialogDriver p0 = bedtest::Page(host, d, 0);
    EXPECT_TRUE(p0.Fill(EgKt::IDC_WARITUKE, "7004"));
    EXPECT_TRUE(p0.Fill(EgKt::IDC_ISETU, "7005"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, EgSt::IDC_OTHER).Type(1, 4, "8.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, EgSt::IDC_TYUUNYUU).Type(1, 2, "1.25"));
    GridDriver out = bedtest::PageGrid(host, d, 1, EgSt::IDC_SELF);
    EXPECT_TRUE(out.MoveTo(2, 1));
    EXPECT_TRUE(out.Key(VK_DELETE));
    DialogDriver p1 = bedtest::Page(host, d, 1);
    EXPECT_TRUE(p1.Fill(EgSt::IDC_WARITUKE, "350"));
    EXPECT_TRUE(p1.Fill(EgSt::IDC_ISETU, "2.75"));
    // The save comes last so that it takes in the edits of both pages.
    bedtest::SaveTo(t, d, t.Path("e.buh"));
  });
  const CBugaEgh& e = t.file.m_BugaEgh;
  EXPECT_EQ(e.JisenkouTanka[2][1], 7001);
  EXPECT_EQ(e.SakkouTanka[1][4], 7002);
  EXPECT_EQ(e.SikenTanka[1], 7003);
  EXPECT_EQ(e.SimetukeTanka[0], -1);
  EXPECT_EQ(e.SimetukeTanka[1], 1802);
  EXPECT_EQ(e.WaritukeTanka, 7004);
  EXPECT_EQ(e.IsetuTanka, 7005);
  EXPECT_DOUBLE_EQ(e.JisenkouNouritu[3][0], 8.5);
  EXPECT_DOUBLE_EQ(e.TyuunyuuNouritu[1], 1.25);
  // The output grids follow the same order as the prices: row 2, column 1 is SakkouNouritu[0][1].
  EXPECT_EQ(e.SakkouNouritu[0][1], NO_VALUE);
  EXPECT_DOUBLE_EQ(e.WaritukeNouritu, 350);
  EXPECT_DOUBLE_EQ(e.IsetuNouritu, 2.75);
}

// A read replaces what both pages show, description and file name included.
TEST(BugaEghDlg, ReadRefreshesBothPages) {
  EditorEnv t;
  // A separate table is written to disk, so the live one still holds its own values when the
  // editor opens and a change can come from the read alone.
  CBugaEgh other;
  other.Setumei = "他県";
  // One changed value for each page, so a read that refreshed just the visible page would fail.
  other.JisenkouTanka[0][0] = 1111;
  other.SikenNouritu[1] = 12.5;
  const CString path = t.Path("other.buh");
  ASSERT_EQ(talcost::SaveMasterFile(path, other), 1);
  RunEgh(t, [&](DialogDriver& d, EgDt& host) {
    bedtest::ReadFrom(t, d, path);
    EXPECT_EQ(d.Text(IDC_SETUMEI), "他県");
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "other.buh");
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, EgKt::IDC_OTHER).Text(1, 1), "1111");
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, EgSt::IDC_SIKEN).Text(1, 2), "12.5");
    d.Click(IDC_CLOSE);
  });
  // The script closes without saving, so the read by itself is enough to put 1111 into the live
  // table.
  EXPECT_EQ(t.file.m_BugaEgh.JisenkouTanka[0][0], 1111);
}

using EsDt = CBugaEsnDlg;
using EsKt = CBugaEsnKoujihiPage;
using EsSt = CBugaEsnSekouryouPage;

// Works as RunEgh does, for the other editor: the table is checked after the return.
void RunEsn(EditorEnv& t, std::function<void(DialogDriver&, EsDt&)> script) {
  t.Run<EsDt>(EsDt::IDD, script, [&t] { t.file.BugaEsnDlgShow(); });
}

// The not-set cells of the factory table start empty and stay not set
// through a save; typed ones are stored, emptied ones become not set.
TEST(BugaEsnDlg, NotSetCellsAndTheirPlaces) {
  EditorEnv t;
  RunEsn(t, [&](DialogDriver& d, EsDt& host) {
    EXPECT_EQ(host.GetWindowText(), "ESネット工法 標準積算資料(簡易方式)の設定");
    GridDriver other = bedtest::PageGrid(host, d, 0, EsKt::IDC_OTHER);
    // Row 3, column 2 is JisenkouTanka[1][2]. It is left alone here and must still be -1 after the
    // save, not 0 from an empty text.
    EXPECT_EQ(other.Text(3, 2), "");  // with casing, boulders
    EXPECT_EQ(other.Text(1, 2), "16651");
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, EsKt::IDC_SELF).Text(5, 1), "");
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, EsKt::IDC_TYUUNYUU).Text(5, 1), "");
    EXPECT_TRUE(other.Type(4, 2, "9100"));
    GridDriver grout = bedtest::PageGrid(host, d, 0, EsKt::IDC_TYUUNYUU);
    EXPECT_TRUE(grout.MoveTo(1, 1));
    EXPECT_TRUE(grout.Key(VK_DELETE));
    // This test grid runs downwards, unlike the Eagle Hold one: row 2, column 1 is SikenTanka[1].
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, EsKt::IDC_SIKEN).Type(2, 1, "9300"));
    EXPECT_TRUE(bedtest::Page(host, d, 0).Fill(EsKt::IDC_CABLE, "4200"));
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, EsSt::IDC_OTHER).Text(5, 2), "");
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, EsSt::IDC_SELF).Type(5, 1, "10.5"));
    GridDriver out = bedtest::PageGrid(host, d, 1, EsSt::IDC_OTHER);
    EXPECT_TRUE(out.MoveTo(2, 1));
    // Emptying a filled output gives NO_VALUE in JisenkouNouritu[0][1], the same as the cell at
    // row 5, column 2 that started empty.
    EXPECT_TRUE(out.Key(VK_DELETE));
    DialogDriver p1 = bedtest::Page(host, d, 1);
    EXPECT_TRUE(p1.Fill(EsSt::IDC_SOUNYUU, "250"));
    EXPECT_TRUE(p1.Fill(EsSt::IDC_ISETU, "2.25"));
    bedtest::SaveTo(t, d, t.Path("n.bue"));
  });
  const CBugaEsn& n = t.file.m_BugaEsn;
  EXPECT_EQ(n.JisenkouTanka[1][2], -1);
  EXPECT_EQ(n.JisenkouTanka[1][3], 9100);
  EXPECT_EQ(n.SakkouTanka[0][4], -1);
  // Two ways to the same -1: this price was deleted in the script, while TyuunyuuTanka[0][4] was
  // empty from the start.
  EXPECT_EQ(n.TyuunyuuTanka[0][0], -1);
  EXPECT_EQ(n.TyuunyuuTanka[0][4], -1);
  EXPECT_EQ(n.SikenTanka[1], 9300);
  EXPECT_EQ(n.CableTanka, 4200);
  EXPECT_EQ(n.JisenkouNouritu[1][4], NO_VALUE);
  EXPECT_DOUBLE_EQ(n.SakkouNouritu[0][4], 10.5);
  EXPECT_EQ(n.JisenkouNouritu[0][1], NO_VALUE);
  EXPECT_DOUBLE_EQ(n.SounyuuNouritu, 250);
  EXPECT_DOUBLE_EQ(n.IsetuNouritu, 2.25);
  // The script never touches this output, so it shows that a save leaves unedited values as they
  // were.
  EXPECT_DOUBLE_EQ(n.TyuunyuuNouritu[1][4], 1.0);
}

}  // namespace
