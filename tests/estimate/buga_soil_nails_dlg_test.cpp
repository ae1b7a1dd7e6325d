// The SP soil-nail editor: crews by machine, drilling days, the hidden head
// tightening and full-length rate, the test kinds with their jack hire, the
// relocation crew and its truck crane.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_soil_nails_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using SnDt = CBugaSoilNailsDlg;
using SnHt = CBugaSoilNailsHenseiPage;
using SnKt = CBugaSoilNailsSakkouPage;
using SnTt = CBugaSoilNailsTyuunyuuPage;
using SnYt = CBugaSoilNailsSyoriPage;
using SnSt = CBugaSoilNailsSikenPage;

void RunSn(EditorEnv& t, std::function<void(DialogDriver&, SnDt&)> script) {
  t.Run<SnDt>(SnDt::IDD, script, [&t] { t.file.BugaSoilNailsDlgShow(); });
}

TEST(BugaSoilNailsDlg, PagesShowTheTable) {
  EditorEnv t;
  RunSn(t, [&](DialogDriver& d, SnDt& host) {
    auto* tabs = host.Item<CTabCtrl>(IDC_TAB);
    ASSERT_EQ(tabs->GetItemCount(), 5);
    EXPECT_EQ(tabs->GetItemText(4), "確認試験・移設工・仮設足場");
    GridDriver crew = bedtest::PageGrid(host, d, 0, SnHt::IDC_HENSEI);
    EXPECT_EQ(crew.Text(2, 1), "");   // crawler drill: no 法面工
    EXPECT_EQ(crew.Text(2, 2), "1");  // backhoe drill
    EXPECT_EQ(crew.Grid()->ViewCell(2, 4).back, kTint);
    GridDriver days = bedtest::PageGrid(host, d, 1, SnKt::IDC_NOURITU);
    for (long m = 1; m <= 4; ++m) EXPECT_EQ(days.Text(5, m), "") << m;  // hard rock not set
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, SnKt::IDC_SONMOU).Text(-999, GRID_HEADER), "単価");
    EXPECT_FALSE(bedtest::Page(host, d, 2).Visible(SnTt::IDC_ZATUHI_ZENTYOU));
    EXPECT_FALSE(bedtest::Page(host, d, 3).Visible(SnYt::IDC_SIMETUKE));
    GridDriver test = bedtest::PageGrid(host, d, 4, SnSt::IDC_HENSEI);
    EXPECT_EQ(test.Text(1, 0), "ｸﾛｰﾗﾄﾞﾘﾙ・ﾎﾞｰﾘﾝｸﾞﾏｼﾝ");
    EXPECT_EQ(test.Text(4, 5), "2.0");  // jack hire, backhoe and crane, multi-cycle
    EXPECT_EQ(bedtest::PageGrid(host, d, 4, SnSt::IDC_ISETU).Text(1, 4), "1.45");
    d.Click(IDC_CLOSE);
  });
}

// Typed cells reach their slots; the hidden values pass every save; the file
// read into a fresh table gives the same table, jack hire of every kind
// included.
TEST(BugaSoilNailsDlg, PagesReachTheirValuesAndHiddenOnesPass) {
  EditorEnv t;
  CBugaSoilNails& s = t.file.m_BugaSoilNails;
  s.SimetukeHensei[0][0] = 0.5;
  s.SimetukeZatuhi = 9;
  const CString path = t.Path("s.bus");
  RunSn(t, [&](DialogDriver& d, SnDt& host) {
    GridDriver crew = bedtest::PageGrid(host, d, 0, SnHt::IDC_HENSEI);
    EXPECT_TRUE(crew.MoveTo(4, 4));
    EXPECT_TRUE(crew.Key(VK_DELETE));
    EXPECT_TRUE(crew.Type(2, 1, "2"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, SnKt::IDC_NOURITU).Type(5, 3, "0.4"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, SnKt::IDC_SONMOU).Type(2, 5, "0.07"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 2, SnTt::IDC_HENSEI).Type(2, 3, "12.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 2, SnTt::IDC_WEDGE).Type(1, 4, "0.8"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 3, SnYt::IDC_SYORI).Type(1, 3, "0.3"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 4, SnSt::IDC_HENSEI).Type(3, 5, "1.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 4, SnSt::IDC_NOURITU).Type(2, 1, "8.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 4, SnSt::IDC_ISETU).Type(1, 2, "1.8"));
    EXPECT_TRUE(bedtest::Page(host, d, 4).Fill(SnSt::IDC_ASIBA_NOURITU, "42"));
    bedtest::SaveTo(t, d, path);
  });
  EXPECT_EQ(s.Hensei[3][4], -1);
  EXPECT_EQ(s.Hensei[0][2], 2);
  EXPECT_DOUBLE_EQ(s.SakkouNouritu[2][4], 0.4);
  EXPECT_DOUBLE_EQ(s.Sonmou[4][1], 0.07);
  EXPECT_DOUBLE_EQ(s.TyuunyuuHensei[1][3], 12.5);
  EXPECT_DOUBLE_EQ(s.WedgeTorque, 0.8);
  EXPECT_DOUBLE_EQ(s.SyoriHensei[0][4], 0.3);
  EXPECT_DOUBLE_EQ(s.JackSonryou[2], 1.5);
  EXPECT_DOUBLE_EQ(s.SikenNouritu[1], 8.5);
  EXPECT_DOUBLE_EQ(s.IsetuHensei[3], 1.8);
  EXPECT_DOUBLE_EQ(s.AsibaNouritu, 42);
  EXPECT_DOUBLE_EQ(s.SimetukeHensei[0][0], 0.5);
  EXPECT_EQ(s.SimetukeZatuhi, 9);
  EXPECT_EQ(s.TyuunyuuZatuhi2, 16);
  CBugaSoilNails fresh;
  ASSERT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), bedtest::Bytes(s));
  EXPECT_DOUBLE_EQ(fresh.JackSonryou[2], 1.5);
}

}  // namespace
