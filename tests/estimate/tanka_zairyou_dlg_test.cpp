// The material price editor on the unit-price frame: the grout values of
// page 4126, the twelve lists on their pages and grids, the reset (head caps
// emptied, the other lists kept), rows typed, emptied and deleted in place,
// and the material pictures button.
#include <gtest/gtest.h>

#include "estimate/dialogs/table_files.h"
#include "estimate/dialogs/tanka_zairyou_dlg.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using ZrDt = CTankaZairyouDlg;
using ZrTy = CTankaZairyouTyuunyuuPage;

void RunZairyou(EditorEnv& t, std::function<void(DialogDriver&, ZrDt&)> script) {
  t.Run<ZrDt>(ZrDt::IDD, script, [&t] { t.file.TankaZairyouDlgShow(); });
}
GridDriver ZairyouGrid(ZrDt& host, DialogDriver& d, int tab, int id) {
  d.Select(IDC_TAB, tab);
  return GridDriver(*host.GetPage(tab), id);
}
// Every list names itself in item 0 and its number in item 49.
void NameTheLists(CTanka& t) {
  for (int l = 0; l < CTankaZairyou::kGroups; ++l) {
    t.Zairyou.ZairyouList[l][0].SetData(Format("L%d", l), "規格", "個", 100 + l, 2.5, "備考");
    t.Zairyou.ZairyouList[l][49].SetData(Format("末%d", l), "", "本", -1, NO_VALUE, "");
  }
}

// Each list on its page and grid, row n item n-1; the tabs in order.
TEST(TankaZairyouDlg, ListsOnTheirPagesAndGrids) {
  EditorEnv t;
  NameTheLists(t.file.m_Tanka);
  struct Row {
    int tab, grid, list;
  } rows[] = {
      {1, 2149, 0}, {1, 2150, 1}, {2, 2141, 2}, {2, 2220, 3}, {5, 2151, 4},  {3, 2153, 5},
      {4, 2144, 6}, {4, 2231, 7}, {5, 2145, 8}, {3, 2283, 9}, {6, 2142, 10}, {6, 2143, 11},
  };
  RunZairyou(t, [&](DialogDriver& d, ZrDt& host) {
    EXPECT_EQ(host.GetWindowText(), "使用材料費");
    ASSERT_EQ(host.GetPageCount(), 7);
    const UINT ids[] = {4126, 4172, 4173, 4174, 4117, 4175, 4108};
    const char* tabs[] = {"注入材料等", "ﾛｯｸﾎﾞﾙﾄ材料１", "ﾛｯｸﾎﾞﾙﾄ材料２", "締付材料１", "締付材料２", "締付材料３", "頭部処理材"};
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(host.GetPage(i)->GetTemplateId(), ids[i]);
      EXPECT_EQ(host.Item<CTabCtrl>(IDC_TAB)->GetItemText(i), tabs[i]);
    }
    EXPECT_EQ(d.Text(ZrDt::IDC_PICTURES), "材料説明図");
    for (const Row& r : rows) {
      SCOPED_TRACE(r.list);
      GridDriver g = ZairyouGrid(host, d, r.tab, r.grid);
      ASSERT_NE(g.Grid(), nullptr);
      EXPECT_EQ(g.Grid()->GetMaxRows(), 50);
      EXPECT_EQ(g.Text(1, 1), Format("L%d", r.list));
      EXPECT_EQ(g.Text(4, 1), Format("%d", 100 + r.list));
      EXPECT_EQ(g.Text(5, 1), "備考");
      EXPECT_EQ(g.Text(1, 50), Format("末%d", r.list));
      EXPECT_EQ(g.Text(4, 50), "");
    }
    d.Click(IDC_CLOSE);
  });
}

// The reset: the head-cap list empty, the other lists kept, page 4126 on
// the factory grout values.
TEST(TankaZairyouDlg, ResetEmptiesOnlyTheHeadCaps) {
  EditorEnv t;
  NameTheLists(t.file.m_Tanka);
  t.file.m_Tanka.Zairyou.TyuunyuuKikaku = "モルタル";
  t.file.m_Tanka.Zairyou.PipeYotyou = 0.5;
  RunZairyou(t, [&](DialogDriver& d, ZrDt& host) {
    t.ui->ScriptAnswers({IDOK});
    d.Click(IDC_RESET);
    d.Select(IDC_TAB, 0);
    DialogDriver page(*host.GetPage(0));
    struct Field {
      int id;
      const char* text;
    } fields[] = {
        {ZrTy::IDC_TYUUNYUU_KIKAKU, "セメントミルク"}, {ZrTy::IDC_TYUUNYUU_TANKA, "28536"},
        {ZrTy::IDC_PIPE_KIKAKU, "内径16mm×外径20mm"},  {ZrTy::IDC_PIPE_TANKA, "97"},
        {ZrTy::IDC_PIPE_YOTYOU, "1.000"},             {ZrTy::IDC_NENRYOU, "115"},
        {ZrTy::IDC_YOUSUI, "0"},
    };
    for (const Field& f : fields) EXPECT_EQ(page.Text(f.id), f.text) << f.id;
    EXPECT_EQ(ZairyouGrid(host, d, 6, CTankaZairyouToubuSyoriPage::IDC_HEAD_CAP).Text(1, 1), "");
    EXPECT_EQ(ZairyouGrid(host, d, 6, CTankaZairyouToubuSyoriPage::IDC_BOUSEI).Text(1, 1), "L11");
    EXPECT_EQ(ZairyouGrid(host, d, 1, CTankaZairyouRockBolt1Page::IDC_BIT).Text(1, 1), "L0");
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.file.m_Tanka.Zairyou.ZairyouList[10][0].Meisyou, "");
  EXPECT_EQ(t.file.m_Tanka.Zairyou.ZairyouList[10][0].Tanka, -1);
  EXPECT_EQ(t.file.m_Tanka.Zairyou.ZairyouList[0][0].Meisyou, "L0");
}

// A new item typed into an empty row stays at that row, a deleted block
// leaves empty items in place (the items below do not move), an emptied
// price is -1, an entry error empties its cell; the grout values typed on
// 4126 are saved; the item's real value stays; the file reads back equal.
TEST(TankaZairyouDlg, RowsStayInPlaceAndTheGroutValuesAreSaved) {
  EditorEnv t;
  NameTheLists(t.file.m_Tanka);
  CDataZairyou* nuts = t.file.m_Tanka.Zairyou.ZairyouList[4];
  for (int i = 1; i < 4; ++i) nuts[i].SetData(Format("N%d", i), "M24", "個", 300 + i, 1.5, "");
  const CString path = t.Path("zai.tnk");
  RunZairyou(t, [&](DialogDriver& d, ZrDt& host) {
    GridDriver g = ZairyouGrid(host, d, 5, CTankaZairyouSimetuke3Page::IDC_NUT);
    ASSERT_TRUE(g.SelectBlock(1, 2, 5, 3));
    EXPECT_TRUE(g.Key(VK_DELETE));
    EXPECT_TRUE(g.Type(1, 7, "新ナット"));
    EXPECT_TRUE(g.Type(4, 7, "1,450"));  // typed with a separator: stored without
    EXPECT_EQ(g.Grid()->ViewCell(4, 7).text, "1,450");
    EXPECT_EQ(g.Grid()->ViewCell(4, 4).text, "303");
    EXPECT_TRUE(g.Type(5, 7, "予備"));
    EXPECT_TRUE(g.Type(4, 1, ""));
    g.Grid()->Events().editError(2, 4, 5);
    // The head plates refuse a price of 0 (their range begins at 1).
    GridDriver plate = ZairyouGrid(host, d, 3, CTankaZairyouSimetuke1Page::IDC_PLATE);
    EXPECT_FALSE(plate.Type(4, 2, "0"));
    EXPECT_TRUE(ZairyouGrid(host, d, 3, CTankaZairyouSimetuke1Page::IDC_DAIZA).Type(4, 2, "0"));
    d.Select(IDC_TAB, 0);
    DialogDriver page(*host.GetPage(0));
    EXPECT_TRUE(page.Fill(ZrTy::IDC_TYUUNYUU_KIKAKU, "モルタル"));
    EXPECT_TRUE(page.Fill(ZrTy::IDC_PIPE_TANKA, "120"));
    EXPECT_TRUE(page.Fill(ZrTy::IDC_PIPE_YOTYOU, "1.5"));
    EXPECT_FALSE(page.Fill(ZrTy::IDC_PIPE_YOTYOU, "2.5"));  // beyond 2.0: refused
    EXPECT_TRUE(page.Fill(ZrTy::IDC_YOUSUI, "300"));
    bedtest::SaveTo(t, d, path);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(nuts[0].Meisyou, "L4");
  EXPECT_EQ(nuts[0].Tanka, -1);
  EXPECT_EQ(nuts[0].Suuti, 2.5);
  for (int i : {1, 2}) {
    EXPECT_EQ(nuts[i].Meisyou, "") << i;
    EXPECT_EQ(nuts[i].Tani, "") << i;
    EXPECT_EQ(nuts[i].Tanka, -1) << i;
  }
  EXPECT_EQ(nuts[3].Meisyou, "N3");
  EXPECT_EQ(nuts[3].Kikaku, "");
  EXPECT_EQ(nuts[3].Tanka, 303);
  EXPECT_EQ(nuts[6].Meisyou, "新ナット");
  EXPECT_EQ(nuts[6].Tanka, 1450);
  EXPECT_EQ(nuts[6].Bikou, "予備");
  EXPECT_EQ(nuts[5].Meisyou, "");  // the empty row between stays empty
  EXPECT_EQ(t.file.m_Tanka.Zairyou.ZairyouList[9][1].Tanka, 0);
  EXPECT_EQ(t.file.m_Tanka.Zairyou.ZairyouList[5][1].Tanka, -1);
  const CTankaZairyou& z = t.file.m_Tanka.Zairyou;
  EXPECT_EQ(z.TyuunyuuKikaku, "モルタル");
  EXPECT_EQ(z.TyuunyuuTanka, 28536);
  EXPECT_EQ(z.PipeTanka, 120);
  EXPECT_DOUBLE_EQ(z.PipeYotyou, 1.5);
  EXPECT_EQ(z.YousuiTanka, 300);
  const std::string first = plat::ReadFileBytes(path);
  CTanka fresh;
  ASSERT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), first);
}

// "材料説明図" opens the material pictures over the editor.
TEST(TankaZairyouDlg, PicturesButtonOpensThePictures) {
  EditorEnv t;
  t.desk->ScriptDialog(CZairyouDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(static_cast<CZairyouDlg&>(d.Dialog()).GetSelect(), 0);
    d.OK();
  });
  RunZairyou(t, [&](DialogDriver& d, ZrDt&) {
    d.Click(ZrDt::IDC_PICTURES);
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.desk->Dialogs().size(), 2u);
  EXPECT_EQ(t.desk->Dialogs()[0].templateId, static_cast<UINT>(CZairyouDlg::IDD));
  EXPECT_EQ(t.desk->Dialogs()[0].result, IDOK);
}

}  // namespace
