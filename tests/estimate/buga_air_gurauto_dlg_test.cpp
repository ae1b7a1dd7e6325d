// The AirGrout drill editor: its six pages, the crews with their unset cells,
// the wear rate of six decimals, the hidden tightening rate and Enter on the
// crew page.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_air_gurauto_dlg.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using AgDt = CBugaAirGurautoDlg;
using AgSt = CBugaAirGurautoSagyouPage;
using AgRt = CBugaAirGurautoRoumuPage;
using AgHt = CBugaAirGurautoHeadPage;

void RunAg(EditorEnv& t, std::function<void(DialogDriver&, AgDt&)> script) {
  t.Run<AgDt>(AgDt::IDD, script, [&t] { t.file.BugaAirGurautoDlgShow(); });
}

TEST(BugaAirGurautoDlg, PagesAndWhatTheyShow) {
  EditorEnv t;
  RunAg(t, [&](DialogDriver& d, AgDt& host) {
    auto* tabs = host.Item<CTabCtrl>(IDC_TAB);
    const char* titles[6] = {"作業時間", "労務・消耗材料", "用水・燃料等", "頭部処理", "頭部締付", "確認試験"};
    ASSERT_EQ(tabs->GetItemCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tabs->GetItemText(i), titles[i]);
    GridDriver times = bedtest::PageGrid(host, d, 0, AgSt::IDC_SAKKOU);
    EXPECT_EQ(times.Text(1, 1), "4.0");
    EXPECT_EQ(times.Text(3, 1), "");  // 10＜L is not set
    GridDriver wear = bedtest::PageGrid(host, d, 1, AgRt::IDC_SYOUMOU);
    EXPECT_EQ(wear.Text(-999, GRID_HEADER), "単位");
    EXPECT_EQ(wear.Text(1, 6), "0.000013");
    EXPECT_EQ(wear.Text(1, 5), "0.004");
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, AgRt::IDC_HENSEI).Text(1, 2), "2.00");
    // Head treatment on pipe scaffold has no 法面工.
    GridDriver syori = bedtest::PageGrid(host, d, 3, AgHt::IDC_HENSEI);
    EXPECT_EQ(syori.Text(-999, GRID_HEADER), "単位");
    EXPECT_EQ(syori.Text(2, 2), "");
    EXPECT_EQ(syori.Text(2, 3), "3");
    EXPECT_FALSE(bedtest::Page(host, d, 4).Visible(AgHt::IDC_ZATUHI));
    EXPECT_EQ(bedtest::PageGrid(host, d, 5, AgHt::IDC_HENSEI).Text(1, 3), "1");  // test crew 特殊作業員
    d.Click(IDC_CLOSE);
  });
}

// A crew of 1.5 on the crew page is one person; an emptied crew cell is the
// unset -1 on every crew page; values no control shows (and the hidden
// tightening rate) pass unchanged; the unset drilling time stays unset.
TEST(BugaAirGurautoDlg, CrewsAndValuesNoPageShows) {
  EditorEnv t;
  CBugaAirGurauto& a = t.file.m_BugaAirGurauto;
  a.SimetukeZatuhi = 7;
  a.SagyouJikan = 7.25;
  a.ZentaiZatuhi = 12;
  RunAg(t, [&](DialogDriver& d, AgDt& host) {
    GridDriver crew = bedtest::PageGrid(host, d, 1, AgRt::IDC_HENSEI);
    EXPECT_TRUE(crew.Type(1, 1, "1.5"));
    EXPECT_TRUE(crew.MoveTo(1, 3));
    EXPECT_TRUE(crew.Key(VK_DELETE));
    GridDriver test = bedtest::PageGrid(host, d, 5, AgHt::IDC_HENSEI);
    EXPECT_TRUE(test.MoveTo(2, 4));
    EXPECT_TRUE(test.Key(VK_DELETE));
    EXPECT_TRUE(test.Type(1, 2, "3"));
    DialogDriver p5 = bedtest::Page(host, d, 5);
    EXPECT_TRUE(p5.Fill(AgHt::IDC_MAX_RITU, "5"));
    EXPECT_TRUE(p5.Fill(AgHt::IDC_MIN_HONSUU, "4"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 4, AgHt::IDC_NOURITU).Type(2, 1, "55"));
    bedtest::SaveTo(t, d, t.Path("a.bua"));
  });
  EXPECT_EQ(a.Hensei[0], 1);
  EXPECT_EQ(a.Hensei[4], -1);
  EXPECT_EQ(a.Hensei[3], 2);
  EXPECT_EQ(a.SikenHensei[1][4], -1);
  EXPECT_EQ(a.SikenHensei[0][2], 3);
  EXPECT_EQ(a.SikenMaxRitu, 5);
  EXPECT_EQ(a.SikenMinHonsuu, 4);
  EXPECT_DOUBLE_EQ(a.SimetukeNouritu[1], 55);
  EXPECT_EQ(a.SimetukeZatuhi, 7);
  EXPECT_DOUBLE_EQ(a.SagyouJikan, 7.25);
  EXPECT_EQ(a.ZentaiZatuhi, 12);
  EXPECT_EQ(a.SakkouJikan[2], NO_VALUE);
  EXPECT_DOUBLE_EQ(a.Syoumouritu[5], 0.000013);
}

// Enter moves on in a field of the working-times page; on the crew page it
// reaches the page's empty OK; the editor stays open.
TEST(BugaAirGurautoDlg, EnterByPage) {
  EditorEnv t;
  RunAg(t, [&](DialogDriver& d, AgDt& host) {
    DialogDriver p0 = bedtest::Page(host, d, 0);
    ASSERT_TRUE(p0.Focus(AgSt::IDC_ROD_SET));
    p0.Enter();
    EXPECT_NE(host.GetPage(0)->GetFocus(), host.GetPage(0)->GetDlgItem(AgSt::IDC_ROD_SET));
    GridDriver crew = bedtest::PageGrid(host, d, 1, AgRt::IDC_HENSEI);
    ASSERT_TRUE(crew.Click(1, 1));
    crew.Key(VK_RETURN);
    EXPECT_EQ(host.GetPage(1)->GetFocus(), host.GetPage(1)->GetDlgItem(AgRt::IDC_HENSEI));
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
}

}  // namespace
