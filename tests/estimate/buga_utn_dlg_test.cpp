// The unit-net editor: the drilling grid's rows and slots, the locked boulder
// cells, the plates, the condition-III output in both its slots and the
// values no cell shows.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_utn_dlg.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using UtDt = CBugaUtnDlg;
using UtKt = CBugaUtnKoujihiPage;
using UtSt = CBugaUtnSekouryouPage;

// Opens the editor through the file's own launcher, so it works on t.file and the caller can check
// that table once this returns. The script gets both the driver and the host, since the pages are
// reached through the host.
void RunUtn(EditorEnv& t, std::function<void(DialogDriver&, UtDt&)> script) {
  t.Run<UtDt>(UtDt::IDD, script, [&t] { t.file.BugaUtnDlgShow(); });
}

TEST(BugaUtnDlg, CellsReachTheirSlots) {
  EditorEnv t;
  // A reference to the table the editor opens on, not a copy: the values planted here are there
  // when the dialog opens, and the checks after RunUtn see what it wrote.
  CBugaUtn& u = t.file.m_BugaUtn;
  u.SakkouTanka[2][4] = 55;  // a fifth soil class no cell shows
  u.SakkouNouritu[3][4] = 5.5;
  u.SijoSounyuuNouritu[2][1] = 3.0;
  RunUtn(t, [&](DialogDriver& d, UtDt& host) {
    EXPECT_EQ(host.GetWindowText(), "ユニットネット工法 標準積算資料（簡易方式）の設定");
    GridDriver drill = bedtest::PageGrid(host, d, 0, UtKt::IDC_SAKKOU);
    EXPECT_EQ(drill.Text(4, GRID_HEADER), "軟岩");
    EXPECT_EQ(drill.Text(3, 2), "12661");  // other-drilling, simple scaffold, boulders (locked)
    EXPECT_FALSE(drill.Type(3, 1, "1"));
    // Grid positions are row, column from 1, while the table is indexed column first from 0. Row
    // 2, column 3 becomes SakkouTanka[2][1], and with five soil classes per column the slot is 2 *
    // 5 + 1 = 11. Row 4, column 4 gives [3][3], slot 18, in the same way.
    EXPECT_TRUE(drill.Type(2, 3, "6200"));  // self-drilling rope, gravel: slot 11
    EXPECT_TRUE(drill.Type(4, 4, "8400"));  // self-drilling simple, soft rock: slot 18
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, UtKt::IDC_SIATUBAN).Type(2, 2, "1330"));  // CS nut, simple: slot 35
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, UtKt::IDC_SIJO).Type(1, 3, "12900"));
    GridDriver test = bedtest::PageGrid(host, d, 0, UtKt::IDC_SIKEN);
    EXPECT_TRUE(test.MoveTo(1, 1));
    EXPECT_TRUE(test.Key(VK_DELETE));
    DialogDriver p0 = bedtest::Page(host, d, 0);
    EXPECT_EQ(p0.Text(UtKt::IDC_ZATUHI), "0");
    EXPECT_TRUE(p0.Fill(UtKt::IDC_ZAIRYOU, "40000"));
    EXPECT_TRUE(p0.Fill(UtKt::IDC_ISETU, "17400"));
    GridDriver sijo = bedtest::PageGrid(host, d, 1, UtSt::IDC_SIJO);
    EXPECT_TRUE(sijo.Type(2, 1, "7.5"));
    // One cell feeds two entries: 9.5 typed in row 1, column 3 ends up in both [2][0] and [2][1],
    // replacing the 3.0 planted before the dialog opened.
    EXPECT_TRUE(sijo.Type(1, 3, "9.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, UtSt::IDC_SIATUBAN).Type(1, 1, "33.5"));  // UN cap, rope: slot 34
    GridDriver out = bedtest::PageGrid(host, d, 1, UtSt::IDC_SAKKOU);
    EXPECT_TRUE(out.MoveTo(1, 2));
    // Clearing a cell stores a mark that depends on the type: this real output becomes NO_VALUE,
    // while the integer test price cleared on page 0 becomes -1.
    EXPECT_TRUE(out.Key(VK_DELETE));
    GridDriver tests = bedtest::PageGrid(host, d, 1, UtSt::IDC_SIKEN);
    EXPECT_TRUE(tests.Click(1, 1));
    tests.Key(VK_RETURN);
    // Enter's return value is not checked; what counts is that the focus is still on the grid
    // afterwards.
    EXPECT_EQ(host.GetPage(1)->GetFocus(), host.GetPage(1)->GetDlgItem(UtSt::IDC_SIKEN));
    DialogDriver p1 = bedtest::Page(host, d, 1);
    EXPECT_TRUE(p1.Fill(UtSt::IDC_ISETU, "2.5"));
    EXPECT_TRUE(p1.Fill(UtSt::IDC_ASIBA, "45"));
    bedtest::SaveTo(t, d, t.Path("u.buu"));
  });
  EXPECT_EQ(u.SakkouTanka[1][2], 12661);
  EXPECT_EQ(u.SakkouTanka[2][1], 6200);
  EXPECT_EQ(u.SakkouTanka[3][3], 8400);
  EXPECT_EQ(u.SakkouTanka[2][4], 55);
  EXPECT_DOUBLE_EQ(u.SakkouNouritu[3][4], 5.5);
  EXPECT_EQ(u.SiatubanTanka[1][1], 1330);
  // Nothing was typed into this entry, so it shows that writing its neighbour [1][1] left it
  // alone.
  EXPECT_EQ(u.SiatubanTanka[0][1], 1784);
  EXPECT_EQ(u.SijoSounyuuTanka[2], 12900);
  EXPECT_EQ(u.SikenTanka[0], -1);
  EXPECT_EQ(u.TyuunyuuZairyou, 40000);
  EXPECT_EQ(u.IsetuTanka, 17400);
  EXPECT_DOUBLE_EQ(u.SijoSounyuuNouritu[0][1], 7.5);
  EXPECT_DOUBLE_EQ(u.SijoSounyuuNouritu[2][0], 9.5);
  EXPECT_DOUBLE_EQ(u.SijoSounyuuNouritu[2][1], 9.5);
  EXPECT_DOUBLE_EQ(u.SiatubanNouritu[0][0], 33.5);
  EXPECT_EQ(u.SakkouNouritu[1][0], NO_VALUE);
  EXPECT_DOUBLE_EQ(u.IsetuNouritu, 2.5);
  EXPECT_DOUBLE_EQ(u.AsibaNouritu, 45);
}

}  // namespace
