// The four rock-bolt editors on the one table: crews, drilling, tool wear
// and work types in their places, values no page shows, and what a read, a
// reset or a save in one editor means for the others.
#include <gtest/gtest.h>

#include "estimate/dialogs/buga_rock_bolt_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "platform/core/sheet_helpers.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using RbHt = CBugaRockBoltHenseiDlg;
using RbSt = CBugaRockBoltSakkouDlg;
using RbWt = CBugaRockBoltSonmouDlg;
using RbKt = CBugaRockBoltKousyuDlg;

void RunRb(EditorEnv& t, int part, std::function<void(DialogDriver&, CBugaEditorDlg&)> script) {
  const UINT ids[4] = {RbHt::IDD, RbSt::IDD, RbWt::IDD, RbKt::IDD};
  t.Run<CBugaEditorDlg>(ids[part], script, [&t, part] { t.file.BugaRockBoltDlgShow(part); });
}

// Crews by machine and work type keep the role no page shows; the hidden
// water-tank quantities pass; the machine pages store their own rates.
TEST(BugaRockBoltDlg, CrewsMachinesAndHiddenValues) {
  EditorEnv t;
  CBugaRockBolt& r = t.file.m_BugaRockBolt;
  for (int m = 0; m < 7; ++m) r.Hensei[m][1] = 7;
  r.IsetuHensei[1] = 5;
  r.IsetuHensei[2] = 6;
  RunRb(t, 0, [&](DialogDriver& d, CBugaEditorDlg& host) {
    EXPECT_EQ(host.GetWindowText(), "ロックボルト工積算資料（参考）の歩掛設定　［編成人員］");
    GridDriver crews = bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouHenseiPage::IDC_HENSEI);
    EXPECT_EQ(crews.Text(3, 1), "");  // rock drill on rope: no 特殊作業員 (tinted)
    EXPECT_EQ(crews.Grid()->ViewCell(3, 1).back, kTint);
    EXPECT_TRUE(crews.Type(3, 1, "2"));
    EXPECT_TRUE(crews.MoveTo(4, 7));
    EXPECT_TRUE(crews.Key(VK_DELETE));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, CBugaRockBoltKousyuHenseiPage::IDC_GROUP_B).Type(2, 5, "1"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, CBugaRockBoltKousyuHenseiPage::IDC_ISETU).Type(2, 1, "3"));
    DialogDriver p2 = bedtest::Page(host, d, 2);
    EXPECT_FALSE(p2.Visible(CBugaRockBoltKikaiUntenPage::IDC_SUISOU_TYUUNYUU));
    EXPECT_TRUE(p2.Fill(CBugaRockBoltKikaiUntenPage::IDC_COMP_SONRYOU, "1.25"));
    bedtest::SaveTo(t, d, t.Path("r.bur"));
  });
  EXPECT_EQ(r.Hensei[0][3], 2);
  EXPECT_EQ(r.Hensei[6][4], -1);
  for (int m = 0; m < 7; ++m) EXPECT_EQ(r.Hensei[m][1], 7) << m;
  EXPECT_EQ(r.KousyuHensei[4][1][2], 1);
  EXPECT_EQ(r.IsetuHensei[3], 3);
  EXPECT_EQ(r.IsetuHensei[1], 5);
  EXPECT_EQ(r.IsetuHensei[2], 6);
  EXPECT_DOUBLE_EQ(r.CompSonryou, 1.25);
  EXPECT_DOUBLE_EQ(r.SuisouTyuunyuu, 1.4);
  EXPECT_DOUBLE_EQ(r.SuisouBoring, 1.25);
  EXPECT_DOUBLE_EQ(r.SagyouJikan[0], 7);
}

// The rock drill's six rod times around the two locked cells; the pages of
// machines 2 to 6 edit their own miscellaneous-cost rate.
TEST(BugaRockBoltDlg, DrillingPages) {
  EditorEnv t;
  CBugaRockBolt& r = t.file.m_BugaRockBolt;
  RunRb(t, 1, [&](DialogDriver& d, CBugaEditorDlg& host) {
    GridDriver rods = bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouSakuganPage::IDC_ROD);
    EXPECT_EQ(rods.Text(-999, GRID_HEADER), "作業足場");
    EXPECT_EQ(rods.Text(1, 4), "3.8");
    EXPECT_EQ(rods.Text(2, 3), "");
    EXPECT_FALSE(rods.Type(2, 3, "1.0"));
    EXPECT_TRUE(rods.Type(2, 2, "3.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouSakuganPage::IDC_JIKAN).Type(2, 1, "12.5"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouSakuganPage::IDC_ZATUHI).Type(1, 2, "4"));
    for (int tab = 1; tab <= 5; ++tab)
      EXPECT_TRUE(bedtest::Page(host, d, tab).Fill(CBugaRockBoltSakkouMachinePage::IDC_ZATUHI, Format("%d", 10 + tab)));
    EXPECT_EQ(bedtest::PageGrid(host, d, 3, CBugaRockBoltSakkouMachinePage::IDC_NORITOU).Text(1, 3), "");
    EXPECT_TRUE(bedtest::PageGrid(host, d, 3, CBugaRockBoltSakkouMachinePage::IDC_NORITOU).Type(1, 3, "1.4"));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 2, CBugaRockBoltSakkouMachinePage::IDC_IDOU_GRID).Type(1, 2, "21"));
    EXPECT_TRUE(bedtest::Page(host, d, 5).Fill(CBugaRockBoltSakkouMachinePage::IDC_IDOU, "31"));
    GridDriver light = bedtest::PageGrid(host, d, 4, CBugaRockBoltSakkouMachinePage::IDC_JIKAN);
    EXPECT_EQ(light.Text(0, 2), "自立しない(φ90mm)\nハンマ併用二重管削孔");
    EXPECT_TRUE(light.MoveTo(1, 1));
    EXPECT_TRUE(light.Key(VK_DELETE));
    bedtest::SaveTo(t, d, t.Path("r.bur"));
  });
  EXPECT_DOUBLE_EQ(r.SakuganRod[3], 3.5);
  EXPECT_DOUBLE_EQ(r.SakuganRod[4], 4.6);  // the joint where the wall does not stand, rope scaffold
  EXPECT_DOUBLE_EQ(r.SakuganJikan[0][0][1], 12.5);
  EXPECT_EQ(r.SakkouZatuhi[1], 4);
  for (int m = 2; m <= 6; ++m) EXPECT_EQ(r.SakkouZatuhi[m], 9 + m) << m;
  EXPECT_DOUBLE_EQ(r.CraneNoritou[2], 1.4);
  EXPECT_DOUBLE_EQ(r.BackhowIdou[1], 21);
  EXPECT_DOUBLE_EQ(r.SkidIdou, 31);
  EXPECT_EQ(r.LightJikan[0][0], NO_VALUE);
}

// Wear blocks of a machine; the work types with the real rate of head
// tightening, the grid's empty int of the assembly rates and -1 elsewhere.
TEST(BugaRockBoltDlg, WearAndWorkTypePages) {
  EditorEnv t;
  CBugaRockBolt& r = t.file.m_BugaRockBolt;
  RunRb(t, 2, [&](DialogDriver& d, CBugaEditorDlg& host) {
    GridDriver skid = bedtest::PageGrid(host, d, 5, 2072);
    EXPECT_EQ(skid.Text(-999, GRID_HEADER), "単価");
    EXPECT_EQ(skid.Text(3, GRID_HEADER), "玉石\n混じり土");
    EXPECT_EQ(skid.Text(4, 2), "");
    EXPECT_TRUE(skid.Type(4, 2, "0.012"));
    GridDriver crawler = bedtest::PageGrid(host, d, 1, 2028);
    EXPECT_EQ(crawler.Text(5, 3), "0.009");
    EXPECT_TRUE(crawler.MoveTo(5, 3));
    EXPECT_TRUE(crawler.Key(VK_DELETE));
    EXPECT_TRUE(bedtest::PageGrid(host, d, 0, 2028).Type(2, 1, "0.02"));
    bedtest::SaveTo(t, d, t.Path("w.bur"));
  });
  EXPECT_DOUBLE_EQ(r.SkidSonmou[1][3], 0.012);
  EXPECT_EQ(r.CrawlerSonmouJ[2][4], NO_VALUE);
  EXPECT_DOUBLE_EQ(r.SakuganSonmouJ[1], 0.02);
  RunRb(t, 3, [&](DialogDriver& d, CBugaEditorDlg& host) {
    GridDriver tight = bedtest::PageGrid(host, d, 2, CBugaRockBoltSimetukePage::IDC_SIMETUKE_ZATUHI);
    EXPECT_EQ(tight.Text(1, 1), "2.5");
    EXPECT_EQ(bedtest::PageGrid(host, d, 2, CBugaRockBoltSimetukePage::IDC_SIKEN).Text(1, GRID_HEADER), "施工能率\n(本／日)");
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, CBugaRockBoltSounyuuPage::IDC_NOURITU).Text(5, 1), "30");
    for (auto [tab, id] : {std::pair{2, (int)CBugaRockBoltSimetukePage::IDC_SIMETUKE_ZATUHI},
                           std::pair{2, (int)CBugaRockBoltSimetukePage::IDC_SYORI_ZATUHI},
                           std::pair{3, (int)CBugaRockBoltIsetuPage::IDC_BUNKAI_ZATUHI}}) {
      GridDriver g = bedtest::PageGrid(host, d, tab, id);
      EXPECT_TRUE(g.MoveTo(1, 1));
      EXPECT_TRUE(g.Key(VK_DELETE));
    }
    EXPECT_TRUE(bedtest::PageGrid(host, d, 1, CBugaRockBoltTyuunyuuPage::IDC_WARIMASI).Type(3, 1, "4.5"));
    DialogDriver p3 = bedtest::Page(host, d, 3);
    EXPECT_TRUE(p3.Fill(CBugaRockBoltIsetuPage::IDC_BUNKAI_CRANE, "2.4"));
    EXPECT_TRUE(p3.Fill(CBugaRockBoltIsetuPage::IDC_ASIBA, "4200"));
    bedtest::SaveTo(t, d, t.Path("k.bur"));
  });
  EXPECT_EQ(r.SimetukeZatuhi[0], NO_VALUE);
  EXPECT_EQ(r.SyoriZatuhi[0], -1);
  EXPECT_EQ(r.BunkaiZatuhi[0], sheet::kNoInt);
  EXPECT_EQ(r.BunkaiZatuhi[1], 3);
  EXPECT_DOUBLE_EQ(r.TyuunyuuWarimasi[2], 4.5);
  EXPECT_DOUBLE_EQ(r.BunkaiCraneCrane[0][0], 2.4);
  EXPECT_EQ(r.AsibaTanka, 4200);
}

// A read in one editor is what the others show next, a save from any writes
// the whole table, and a reset in the crew editor brings the factory
// drilling times to the drilling editor.
TEST(BugaRockBoltDlg, OneTableForTheFourEditors) {
  EditorEnv t;
  CBugaRockBolt other;
  other.CrawlerJikan[1][4] = 9.9;
  other.SakkouZatuhi[2] = 8;
  const CString path = t.Path("other.bur");
  ASSERT_EQ(talcost::SaveMasterFile(path, other), 1);
  RunRb(t, 3, [&](DialogDriver& d, CBugaEditorDlg&) {
    bedtest::ReadFrom(t, d, path);
    d.Click(IDC_CLOSE);
  });
  RunRb(t, 1, [&](DialogDriver& d, CBugaEditorDlg& host) {
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "other.bur");
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, CBugaRockBoltSakkouMachinePage::IDC_JIKAN).Text(5, 2), "9.9");
    EXPECT_DOUBLE_EQ(bedtest::Page(host, d, 1).Value(CBugaRockBoltSakkouMachinePage::IDC_ZATUHI), 8);
    d.Click(IDC_CLOSE);
  });
  const CString saved = t.Path("saved.bur");
  RunRb(t, 2, [&](DialogDriver& d, CBugaEditorDlg&) { bedtest::SaveTo(t, d, saved); });
  EXPECT_EQ(plat::ReadFileBytes(saved), bedtest::Bytes(t.file.m_BugaRockBolt));
  EXPECT_DOUBLE_EQ(t.file.m_BugaRockBolt.CrawlerJikan[1][4], 9.9);
  RunRb(t, 0, [&](DialogDriver& d, CBugaEditorDlg&) {
    t.ui->ScriptAnswers({IDOK});
    d.Click(IDC_RESET);
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.Box(0), "ロックボルト工積算資料（参考）の歩掛を出荷時の初期値に戻します。\nよろしいですか？");
  RunRb(t, 1, [&](DialogDriver& d, CBugaEditorDlg& host) {
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "");
    EXPECT_EQ(bedtest::PageGrid(host, d, 1, CBugaRockBoltSakkouMachinePage::IDC_JIKAN).Text(5, 2), "4.3");
    d.Click(IDC_CLOSE);
  });
}

// A refused file: the crew editor puts the table's values back on its pages,
// the other editors keep what was typed; table and file name stay.
TEST(BugaRockBoltDlg, RefusedFileRefreshesOnlyTheCrewEditor) {
  EditorEnv t;
  const CString path = t.Path("foreign.bur");
  CBugaHal hal;
  ASSERT_EQ(talcost::SaveMasterFile(path, hal), 1);
  t.file.m_BugaRockBolt.FileName = "mine.bur";
  const std::string before = bedtest::Bytes(t.file.m_BugaRockBolt);
  RunRb(t, 0, [&](DialogDriver& d, CBugaEditorDlg& host) {
    GridDriver crews = bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouHenseiPage::IDC_HENSEI);
    EXPECT_TRUE(crews.Type(1, 1, "5"));
    bedtest::ReadFrom(t, d, path);
    EXPECT_EQ(bedtest::PageGrid(host, d, 0, CBugaRockBoltSakkouHenseiPage::IDC_HENSEI).Text(1, 1), "1");
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "mine.bur");
    d.Click(IDC_CLOSE);
  });
  RunRb(t, 3, [&](DialogDriver& d, CBugaEditorDlg& host) {
    EXPECT_TRUE(bedtest::Page(host, d, 3).Fill(CBugaRockBoltIsetuPage::IDC_ASIBA, "5000"));
    bedtest::ReadFrom(t, d, path);
    EXPECT_DOUBLE_EQ(bedtest::Page(host, d, 3).Value(CBugaRockBoltIsetuPage::IDC_ASIBA), 5000);
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.Boxes(), 2u);
  EXPECT_EQ(t.Box(0), "ファイル形式が正しくありません。このファイルは読み込めませんでした。");
  EXPECT_EQ(bedtest::Bytes(t.file.m_BugaRockBolt), before);
  EXPECT_EQ(t.file.m_BugaRockBolt.FileName, "mine.bur");
}

}  // namespace
