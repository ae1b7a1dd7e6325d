// The drilling-tool wear editor on the unit-price frame: each grid row bound
// to its own item, the ticked rows of four lists, the reset, Delete and entry
// errors over whole blocks, and what a read leaves.
#include <gtest/gtest.h>

#include <cstring>

#include "estimate/dialogs/table_files.h"
#include "estimate/dialogs/tanka_sonmou_dlg.h"
#include "estimate/master/buga_extra.h"
#include "estimate/master/tanka.h"
#include "platform/core/sheet_helpers.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using SmDt = CTankaSonmouDlg;

void RunSonmou(EditorEnv& t, std::function<void(DialogDriver&, SmDt&)> script) {
  t.Run<SmDt>(SmDt::IDD, script, [&t] { t.file.TankaSonmouDlgShow(); });
}
GridDriver SonmouGrid(SmDt& host, DialogDriver& d, int tab, int id) {
  d.Select(IDC_TAB, tab);
  return GridDriver(*host.GetPage(tab), id);
}

TEST(TankaSonmouDlg, OpensWithItsSixPages) {
  EditorEnv t;
  RunSonmou(t, [](DialogDriver& d, SmDt& host) {
    EXPECT_EQ(host.GetWindowText(), "削孔ツールス損耗費");
    ASSERT_EQ(host.GetPageCount(), 6);
    const UINT ids[] = {4169, 4129, 4131, 4133, 4135, 4189};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(host.GetPage(i)->GetTemplateId(), ids[i]);
    const char* tabs[] = {"損耗費１", "損耗費２", "損耗費３", "損耗費４", "損耗費５", "損耗費６"};
    auto* tc = host.Item<CTabCtrl>(IDC_TAB);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tc->GetItemText(i), tabs[i]);
    // Grid 2159 of 4133 is designed with 8 rows and shows the list's 5.
    EXPECT_EQ(SonmouGrid(host, d, 3, CTankaSonmouBoringLightPage::IDC_NIJUUKAN).Grid()->GetMaxRows(), 5);
    GridDriver bit = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_BIT);
    EXPECT_EQ(bit.Text(1, GRID_HEADER), "選択");
    EXPECT_EQ(bit.Text(5, GRID_HEADER), "単価（円）");
    EXPECT_EQ(bit.Grid()->GetMaxRows(), 10);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
}

// After the reset every grid shows its factory items, each row bound to its
// own place of the table, and every ticked list has its first row ticked.
TEST(TankaSonmouDlg, ResetShowsTheFactoryItems) {
  EditorEnv t;
  CTankaSonmou& s = t.file.m_Tanka.Sonmou;
  s.SakuganBitSel = 4;
  s.SakuganRodSel = -1;
  s.SakuganShankSel = 1;
  s.CrawlerRodSel = 2;
  for (CDataZairyou& b : s.SonmouBuhin) b.SetData("x", "y", "z", 1, 0, "");
  s.CrawlerBit.SetData("x", "y", "z", 1, 0, "");
  struct Cell {
    int tab, grid;
    long col, row;
    const char* text;
  } cells[] = {
      {0, 2160, 1, 1, "シャンクロッド"},         {0, 2160, 4, 5, "126000"},          // ministry single tube
      {0, 2161, 1, 2, "クリーニングアダプター"}, {0, 2161, 3, 5, "本"},
      {1, 2149, 3, 3, "サイズ22､チップ6×10､φ42mm"}, {1, 2149, 5, 8, "11900"}, {1, 2149, 2, 9, ""},
      {1, 2149, 5, 9, ""},                        {1, 2155, 5, 7, "13600"},           {1, 2156, 2, 2, "打込アダプタ"},
      {2, 2157, 3, 2, "l= 4.0m"},                 {2, 2157, 5, 3, "97000"},           {2, 2157, 2, 4, ""},
      {2, 2158, 1, 1, "ビット"},                  {2, 2158, 2, 1, "φ65mm"},           {2, 2158, 1, 3, "スリーブ"},
      {2, 2158, 2, 2, ""},                        {2, 2159, 4, 3, "60000"},
      {3, 2158, 1, 4, "ロッドレジューサー"},     {3, 2159, 4, 5, "420000"},
      {4, 2160, 1, 2, "打込アダプター"},         {4, 2161, 4, 7, "31500"},
      {5, 2284, 1, 2, "先導外管"},               {5, 2284, 1, 3, "引抜スリーブ"},   {5, 2284, 4, 5, "13000"},
      {5, 2232, 1, 1, "ドリルロッド（L=4.0m）"}, {5, 2232, 3, 6, "本"},
  };
  RunSonmou(t, [&](DialogDriver& d, SmDt& host) {
    t.ui->ScriptAnswers({IDOK});
    d.Click(IDC_RESET);
    for (const Cell& c : cells)
      EXPECT_EQ(SonmouGrid(host, d, c.tab, c.grid).Text(c.col, c.row), c.text)
          << c.tab << "/" << c.grid << " (" << c.col << "," << c.row << ")";
    struct Tick {
      int tab, grid;
      long rows;
    } ticks[] = {{1, 2149, 10}, {1, 2155, 10}, {1, 2156, 5}, {2, 2157, 5}};
    for (const Tick& k : ticks) {
      GridDriver g = SonmouGrid(host, d, k.tab, k.grid);
      for (long r = 1; r <= k.rows; ++r) EXPECT_EQ(g.Text(1, r), r == 1 ? "1" : "0") << k.grid << "/" << r;
    }
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.Box(0), "単価データを出荷時の初期値に戻します。\nよろしいですか？");
  EXPECT_EQ(s.SakuganBitSel, 0);
  EXPECT_EQ(s.CrawlerRodSel, 0);
  EXPECT_EQ(s.SonmouBuhin[48].Meisyou, "x");  // a place no page shows keeps its item
}

// A tick clears the other ticks of its grid; clearing the only tick stores
// -1 and the page then opens with none; of two ticked rows the last is stored.
TEST(TankaSonmouDlg, OneTickPerGrid) {
  EditorEnv t;
  const CString path = t.Path("tick.tnk");
  RunSonmou(t, [&](DialogDriver& d, SmDt& host) {
    GridDriver bit = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_BIT);
    ASSERT_TRUE(bit.Click(1, 3));
    for (long r = 1; r <= 10; ++r) EXPECT_EQ(bit.Text(1, r), r == 3 ? "1" : "0") << r;
    GridDriver rod = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_ROD);
    ASSERT_TRUE(rod.Click(1, 1));  // clears the only tick
    EXPECT_EQ(rod.Text(1, 1), "0");
    GridDriver shank = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_SHANK);
    sheet::SetText(*shank.Grid(), 1, 2, CString("1"));
    sheet::SetText(*shank.Grid(), 1, 4, CString("1"));
    GridDriver drill = SonmouGrid(host, d, 2, CTankaSonmouCrawlerPage::IDC_ROD);
    ASSERT_TRUE(drill.Click(1, 5));
    EXPECT_EQ(drill.Text(1, 1), "0");
    bedtest::SaveTo(t, d, path);
    EXPECT_TRUE(d.Ended());
  });
  const CTankaSonmou& s = t.file.m_Tanka.Sonmou;
  EXPECT_EQ(s.SakuganBitSel, 2);
  EXPECT_EQ(s.SakuganRodSel, -1);
  EXPECT_EQ(s.SakuganShankSel, 3);
  EXPECT_EQ(s.CrawlerRodSel, 4);
  RunSonmou(t, [&](DialogDriver& d, SmDt& host) {
    GridDriver rod = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_ROD);
    for (long r = 1; r <= 10; ++r) EXPECT_EQ(rod.Text(1, r), "0") << r;
    d.Click(IDC_CLOSE);
  });
}

// Texts typed over, a price emptied, a block emptied with Delete (every
// column but the tick), entry errors in any column: saved into the items;
// the file reads back equal and saves again to the same bytes.
TEST(TankaSonmouDlg, EditsDeleteAndErrorsReachTheItems) {
  EditorEnv t;
  const CString path = t.Path("wear.tnk");
  RunSonmou(t, [&](DialogDriver& d, SmDt& host) {
    GridDriver g = SonmouGrid(host, d, 4, CTankaSonmouRotaryPage::IDC_NIJUUKAN);
    EXPECT_TRUE(g.Type(1, 1, "新シャンク"));
    EXPECT_TRUE(g.Type(3, 1, "組"));
    EXPECT_TRUE(g.Type(4, 2, ""));
    // Prices show with thousands separators; one typed with them is kept without.
    EXPECT_EQ(g.Grid()->ViewCell(4, 3).text, "37,800");
    EXPECT_TRUE(g.Type(4, 3, "12,000"));
    EXPECT_EQ(g.Text(4, 3), "12000");
    EXPECT_EQ(g.Grid()->ViewCell(4, 3).text, "12,000");
    ASSERT_TRUE(g.SelectBlock(1, 5, 4, 6));
    EXPECT_TRUE(g.Key(VK_DELETE));
    g.Grid()->Events().editError(2, 7, 5);
    g.Grid()->Events().editError(4, 8, 4);
    GridDriver bit = SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_BIT);
    ASSERT_TRUE(bit.SelectBlock(1, 1, 5, 1));
    EXPECT_TRUE(bit.Key(VK_DELETE));
    EXPECT_EQ(bit.Text(1, 1), "1");  // the tick stays
    EXPECT_EQ(bit.Text(2, 1), "");
    bedtest::SaveTo(t, d, path);
  });
  const CTankaSonmou& s = t.file.m_Tanka.Sonmou;
  const CDataZairyou* b = s.SonmouBuhin + 19;  // the rock-bolt data's double tube
  EXPECT_EQ(b[0].Meisyou, "新シャンク");
  EXPECT_EQ(b[0].Tani, "組");
  EXPECT_EQ(b[0].Tanka, 67200);
  EXPECT_EQ(b[1].Tanka, -1);
  EXPECT_EQ(b[2].Tanka, 12000);
  for (int i : {4, 5}) {
    EXPECT_EQ(b[i].Meisyou, "") << i;
    EXPECT_EQ(b[i].Kikaku, "") << i;
    EXPECT_EQ(b[i].Tanka, -1) << i;
  }
  EXPECT_EQ(b[6].Kikaku, "");
  EXPECT_EQ(b[6].Meisyou, "インナービット");
  EXPECT_EQ(b[7].Tanka, 126000);
  EXPECT_EQ(s.SonmouBuhin[32].Meisyou, "シャンクロッド");  // the ministry's list is its own
  EXPECT_EQ(s.SakuganBit[0].Meisyou, "");
  EXPECT_EQ(s.SakuganBitSel, 0);
  const std::string first = plat::ReadFileBytes(path);
  CTanka fresh;
  ASSERT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), first);
}

// A file of the published layout carries no drill rods of page 4131: reading
// it leaves them as they were (their tick is in the file).
TEST(TankaSonmouDlg, ReadOfThePublishedLayoutLeavesTheDrillRods) {
  EditorEnv t;
  CTanka other;
  other.Sonmou.CrawlerRodSel = 1;
  other.Sonmou.SakuganBit[0].Tanka = 9999;
  std::string bytes = bedtest::Bytes(other);
  const size_t marker = bytes.find(talcost::kExtraMarker);
  ASSERT_NE(marker, std::string::npos);
  bytes.resize(marker - 1);  // before the marker's length byte
  const CString path = t.Path("published.tnk");
  plat::WriteFileBytes(path, bytes);
  t.file.m_Tanka.Sonmou.CrawlerRod[0].SetData("手持ちロッド", "l= 2.0m", "本", 1234, NO_VALUE, "");
  RunSonmou(t, [&](DialogDriver& d, SmDt& host) {
    bedtest::ReadFrom(t, d, path);
    GridDriver drill = SonmouGrid(host, d, 2, CTankaSonmouCrawlerPage::IDC_ROD);
    EXPECT_EQ(drill.Text(2, 1), "手持ちロッド");
    EXPECT_EQ(drill.Text(5, 1), "1234");
    EXPECT_EQ(drill.Text(1, 2), "1");
    EXPECT_EQ(SonmouGrid(host, d, 1, CTankaSonmouSakuganPage::IDC_BIT).Text(5, 1), "9999");
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.Boxes(), 0u);
}

}  // namespace
