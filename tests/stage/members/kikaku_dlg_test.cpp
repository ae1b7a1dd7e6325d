// The member-spec editor (11321) with its companions (11131, 11133, 11134):
// the sizes grid read back against the material, the corroded diameters,
// closing against the backup, loading and saving spec files, the steel
// price through the catalogue's unit-price master.
#include <gtest/gtest.h>

#include <functional>

#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/master/tanka.h"
#include "stage/members/kikaku_dlg.h"
#include "stage/members/kikaku_sub_dlgs.h"
#include "tests/stage/members/members_fixture.h"
#include "tests/support/test_util.h"

namespace {
using members_test::MembersCase;
using KD = CStage2_KikakuDlg;

int RunEditor(MembersCase& t, const char* kind, const char* material, std::function<void(DialogDriver&)> script,
              bool* updated = nullptr) {
  t.env.desk->ScriptDialog(KD::IDD, std::move(script));
  KD dlg;
  dlg.GetKikakuPointer(t.kikaku.get(), kind, material);
  dlg.GetStg2EngPointer(t.engine());
  const int result = static_cast<int>(dlg.DoModal());
  if (updated) *updated = dlg.m_bKikakuUpdated;
  return result;
}

CKikakuZai* Sd345(MembersCase& t) { return t.kikaku->GetAt(0)->GetAt(0); }

// c0 = 1.0 on d = 10.0, As = 0.785: dc = 10.0 - 1.0 = 9.00 (three
// significant digits), Asc = 0.785 - (10.0² - 9.0²) × π/400
// = 0.785 - 19 × 0.007853981634 = 0.785 - 0.149226 = 0.635774 → 0.6358 (four
// digits). d = 1.05 ≤ c0 + 0.1: dc = 0.0500 is not above 0.1, so dc and Asc
// are empty.
TEST(SpecEditor, CorrodedDiametersAndSections) {
  MembersCase t;
  CKikakuZai* zai = Sd345(t);
  zai->DeleteKeiData();
  zai->Add(members_test::Kei("D10", 10.0, 0.785));
  zai->Add(members_test::Kei("D1", 1.05, 0.1));
  for (CKikakuKei* k : *zai) k->m_dDFushoku = k->m_dAsFushoku = NO_VALUE;
  t.env.desk->ScriptDialog(CStage2_FusyokuDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Value(CStage2_FusyokuDlg::IDC_ALLOWANCE), 1.0);
    EXPECT_EQ(d.Text(CStage2_FusyokuDlg::IDC_CITATION),
              "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.39");
    d.OK();
  });
  t.env.ui->SetAnswerer([](const MessageBoxCall&) { return IDOK; });
  RunEditor(t, "異形", "SD", [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(KD::IDC_MATERIAL), "SD345");
    EXPECT_EQ(d.Check(KD::IDC_CORROSION), 1);
    d.Click(KD::IDC_CALC);
    EXPECT_DOUBLE_EQ(zai->GetAt(0)->m_dDFushoku, 9.0);
    EXPECT_DOUBLE_EQ(zai->GetAt(0)->m_dAsFushoku, 0.6358);
    EXPECT_EQ(zai->GetAt(1)->m_dDFushoku, NO_VALUE);
    EXPECT_EQ(zai->GetAt(1)->m_dAsFushoku, NO_VALUE);
    GridDriver g(d.Dialog(), KD::IDC_KEI_GRID);
    EXPECT_EQ(g.Text(KD::KEI_DC, 1), "9.0");
    EXPECT_EQ(g.Text(KD::KEI_ASC, 1), "0.636");
    EXPECT_EQ(g.Text(KD::KEI_DC, 2), "");
    // Without the corrosion flag the columns are grey and locked.
    d.Click(KD::IDC_CORROSION);
    EXPECT_FALSE(d.Enabled(KD::IDC_CALC));
    EXPECT_EQ(g.Grid()->ViewCell(KD::KEI_DC, 1).back, RGB(128, 128, 128));
    EXPECT_TRUE(g.Grid()->ViewCell(KD::KEI_ASC, 3).locked);
    d.Cancel();
  });
  ASSERT_GE(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "現在、規格データに登録されている腐食環境下の直径・断面積が\n破棄されますがよろしいですか？");
  // Closing without saving put the sizes back (into new objects).
  EXPECT_EQ(Sd345(t)->GetAt(0)->m_dDFushoku, NO_VALUE);
}

// The sizes grid: a name more than one row below the last size, a repeated
// name (new row or existing one), a value beside no name; emptying two names
// and choosing another material deletes exactly those two.
TEST(SpecEditor, SizesGridRules) {
  MembersCase t;
  CKikakuZai* zai = Sd345(t);
  RunEditor(t, "", "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_KEI_GRID);
    EXPECT_EQ(g.Text(KD::KEI_NAME, 3), "D19");
    EXPECT_EQ(g.Text(KD::KEI_D, 3), "19.1");
    EXPECT_TRUE(g.Grid()->IsColHidden(KD::KEI_SAKKOU));
    g.Type(KD::KEI_NAME, 5, "D25");
    g.MoveTo(KD::KEI_W, 1);
    g.Type(KD::KEI_NAME, 4, "D13");
    g.MoveTo(KD::KEI_W, 1);
    g.Type(KD::KEI_NAME, 1, "D16");
    g.MoveTo(KD::KEI_W, 1);
    g.Type(KD::KEI_W, 6, "2.5");
    g.MoveTo(KD::KEI_W, 1);
    EXPECT_EQ(g.Text(KD::KEI_NAME, 5), "");
    EXPECT_EQ(g.Text(KD::KEI_NAME, 4), "");
    EXPECT_EQ(g.Text(KD::KEI_NAME, 1), "D13");
    EXPECT_EQ(g.Text(KD::KEI_W, 6), "");
    // A new size at the row after the last.
    g.Type(KD::KEI_NAME, 4, "D22");
    g.Type(KD::KEI_D, 4, "22.2");
    g.Type(KD::KEI_AS, 4, "3.871");
    g.MoveTo(KD::KEI_W, 1);
    // Two names emptied without leaving them (Delete over the block).
    g.SelectBlock(KD::KEI_NAME, 1, KD::KEI_NAME, 2);
    g.Key(VK_DELETE);
    d.Select(KD::IDC_MATERIAL, 1);
    ASSERT_EQ(zai->GetSize(), 2);
    EXPECT_EQ(zai->GetAt(0)->m_strName, "D19");
    EXPECT_EQ(zai->GetAt(1)->m_strName, "D22");
    EXPECT_DOUBLE_EQ(zai->GetAt(1)->m_dD, 22.2);
    EXPECT_DOUBLE_EQ(zai->GetAt(1)->m_dAs, 3.871);
    d.Cancel();
  });
  std::vector<std::string> boxes;
  for (size_t i = 0; i < t.env.Boxes(); ++i) boxes.push_back(t.env.Box(i).str());
  ASSERT_GE(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], "行を空けずに、呼び径の入力を行ってください。");
  EXPECT_EQ(boxes[1], "呼び径に同じ名前は設定できません。");
  EXPECT_EQ(boxes[2], "呼び径に同じ名前は設定できません。");
  EXPECT_EQ(boxes[3], "呼び径が空白の場合、入力できません。呼び径から入力してください。");
}

TEST(SpecEditor, EmptiedNamesDeleteExactlyThoseSizes) {
  MembersCase t;
  CKikakuZai* zai = Sd345(t);
  t.env.ui->SetAnswerer([](const MessageBoxCall&) { return IDOK; });
  RunEditor(t, "", "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_KEI_GRID);
    g.SelectBlock(KD::KEI_NAME, 1, KD::KEI_NAME, 2);
    g.Key(VK_DELETE);
    d.Select(KD::IDC_MATERIAL, 1);
    ASSERT_EQ(zai->GetSize(), 1);
    EXPECT_EQ(zai->GetAt(0)->m_strName, "D19");
    EXPECT_DOUBLE_EQ(zai->GetAt(0)->m_dD, 19.1);
    EXPECT_DOUBLE_EQ(zai->GetAt(0)->m_dAs, 2.865);
    // Back on SD345 the rows closed up.
    d.Select(KD::IDC_MATERIAL, 0);
    EXPECT_EQ(g.Text(KD::KEI_NAME, 1), "D19");
    EXPECT_EQ(g.Text(KD::KEI_NAME, 2), "");
    d.Cancel();
  });
  // Closing with OK to the question put the catalogue back as opened.
  EXPECT_EQ(Sd345(t)->GetSize(), 3);
}

// Closing after an edit asks; Cancel keeps the editor open, OK restores the
// catalogue as opened. Closing right after "保存" asks nothing and keeps the
// saved catalogue, and the openers are told it was saved.
TEST(SpecEditor, ClosingAgainstTheBackup) {
  MembersCase t;
  testutil::ScratchDir dir;
  t.env.ui->ScriptAnswers({IDCANCEL, IDOK});
  RunEditor(t, "", "", [&](DialogDriver& d) {
    d.Fill(KD::IDC_REMARKS, "変更");
    d.Cancel();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  ASSERT_EQ(t.env.Boxes(), 2u);
  EXPECT_EQ(t.env.Box(0), "規格データが変更されてます、このまま保存せずに終了しますか?");
  EXPECT_EQ(Sd345(t)->m_strBikou, "SD345の備考");

  const CString path = dir.File("spec.kkk").c_str();
  t.env.desk->ScriptFile(path);
  bool updated = false;
  const size_t before = t.env.Boxes();
  RunEditor(
      t, "", "",
      [&](DialogDriver& d) {
        d.Fill(KD::IDC_REMARKS, "保存した備考");
        d.Fill(KD::IDC_SETUMEI, "保存した説明");
        d.Click(KD::IDC_SAVE);
        EXPECT_EQ(d.Text(KD::IDC_FILE_NAME), "spec.kkk");
        d.Cancel();
      },
      &updated);
  EXPECT_EQ(t.env.Boxes(), before);
  EXPECT_TRUE(updated);
  EXPECT_EQ(Sd345(t)->m_strBikou, "保存した備考");
  EXPECT_EQ(t.kikaku->m_strFilePath, path);
  CKikaku read;
  read.m_strFilePath = path;
  ASSERT_EQ(read.ReadKikaku(), 1);
  EXPECT_EQ(read.m_strSetumei, "保存した説明");
  EXPECT_EQ(read.GetAt(0)->GetAt(0)->m_strBikou, "保存した備考");
}

// The save's check warns about a size without As and the file is written
// with the description typed; a load that fails keeps the catalogue with its
// own name and path and tells the openers nothing changed.
TEST(SpecEditor, WarnedSaveKeepsTheDescriptionFailedLoadKeepsTheName) {
  MembersCase t;
  testutil::ScratchDir dir;
  Sd345(t)->GetAt(1)->m_dAs = NO_VALUE;
  t.kikaku->m_strFileName = "old.kkk";
  t.kikaku->m_strFilePath = dir.File("old.kkk").c_str();
  const CString path = dir.File("warned.kkk").c_str();
  t.env.desk->ScriptFile(path);
  t.env.desk->ScriptFile(dir.File("missing.kkk").c_str());
  bool updated = true;
  RunEditor(
      t, "", "",
      [&](DialogDriver& d) {
        d.Fill(KD::IDC_SETUMEI, "警告後の説明");
        d.Click(KD::IDC_SAVE);
        EXPECT_EQ(t.kikaku->m_strFileName, "warned.kkk");
        t.kikaku->m_strFileName = "old.kkk";
        t.kikaku->m_strFilePath = dir.File("old.kkk").c_str();
        d.Click(KD::IDC_OPEN);
        EXPECT_EQ(t.kikaku->m_strFileName, "old.kkk");
        EXPECT_EQ(t.kikaku->m_strFilePath, dir.File("old.kkk").c_str());
        EXPECT_EQ(d.Text(KD::IDC_FILE_NAME), "warned.kkk");
        d.Cancel();
      },
      &updated);
  ASSERT_GE(t.env.Boxes(), 2u);
  EXPECT_EQ(t.env.Box(0), "呼び径データの公称直径、公称断面積は必ず入力してください。");
  EXPECT_EQ(t.env.Box(1), "補強材の規格ファイル missing.kkk が読み込めませんでした。");
  CKikaku read;
  read.m_strFilePath = path;
  ASSERT_EQ(read.ReadKikaku(), 1);
  EXPECT_EQ(read.m_strSetumei, "警告後の説明");
}

// "登録" opens the steel's estimate data (4119) of the row's size through
// the catalogue's unit-price master; OK there writes into that size; a row
// without a size or a catalogue without the master opens nothing.
TEST(SpecEditor, SteelPriceThroughTheUnitPriceMaster) {
  MembersCase t;
  CTanka tanka;
  t.env.desk->ScriptDialog(CTankaKouzaiDlg::IDD, [](DialogDriver& d) {
    auto& host = static_cast<CTankaKouzaiDlg&>(d.Dialog());
    GridDriver m(*host.GetPage(0), CTankaKouzaiTankaPage::IDC_M_GRID);
    EXPECT_TRUE(m.Type(3, 1, "777"));
    d.Click(IDOK);
  });
  RunEditor(t, "", "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_KEI_GRID);
    g.Click(KD::KEI_PRICE, 1);
    EXPECT_TRUE(t.env.desk->Dialogs().empty());
    t.kikaku->m_pTanka = &tanka;
    g.Click(KD::KEI_PRICE, 5);
    EXPECT_TRUE(t.env.desk->Dialogs().empty());
    g.Click(KD::KEI_PRICE, 2);
    // The size's list took the edit (the editor's own close decides whether
    // the catalogue keeps it).
    EXPECT_EQ(Sd345(t)->GetAt(1)->m_TankaKouzai.KouzaiM.Tanka, 777);
    EXPECT_EQ(Sd345(t)->GetAt(1)->m_TankaKouzai.KouzaiM.Tani, "m");
    EXPECT_NE(Sd345(t)->GetAt(0)->m_TankaKouzai.KouzaiM.Tanka, 777);
    d.Cancel();
  });
  ASSERT_GE(t.env.desk->Dialogs().size(), 1u);
  EXPECT_EQ(t.env.desk->Dialogs()[0].templateId, static_cast<UINT>(CTankaKouzaiDlg::IDD));
  EXPECT_EQ(t.env.desk->Dialogs()[0].result, IDOK);
}

// An empty catalogue: nothing to choose, the material area disabled.
// A material of twelve sizes shows every one and closing asks nothing.
TEST(SpecEditor, EmptyCatalogueAndMoreSizesThanTheTable) {
  MembersCase t;
  t.kikaku->DeleteSyuData();
  RunEditor(t, "", "", [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().Item<CComboBox>(KD::IDC_KIND)->GetCount(), 0);
    EXPECT_FALSE(d.Enabled(KD::IDC_ADD_MATERIAL));
    EXPECT_FALSE(d.Enabled(KD::IDC_REMARKS));
    EXPECT_FALSE(d.Enabled(KD::IDC_KEI_GRID));
    d.Cancel();
  });
  EXPECT_EQ(t.env.Boxes(), 0u);

  MembersCase many;
  CKikakuZai* zai = Sd345(many);
  for (int i = 0; i < 9; ++i) zai->Add(members_test::Kei(("X" + std::to_string(i)).c_str(), 30.0 + i, 5.0 + i));
  RunEditor(many, "", "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_KEI_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 12);
    EXPECT_EQ(g.Text(KD::KEI_NAME, 12), "X8");
    d.Select(KD::IDC_MATERIAL, 1);
    d.Select(KD::IDC_MATERIAL, 0);
    d.Cancel();
  });
  EXPECT_EQ(many.env.Boxes(), 0u);
  EXPECT_EQ(Sd345(many)->GetSize(), 12);
}

// The kind list: a kind deleted and cancelled leaves the catalogue; a new
// kind without a name or a repeated one is refused; OK puts the list in.
TEST(SpecEditor, KindAndMaterialLists) {
  MembersCase t;
  t.env.desk->ScriptDialog(CStage2_SyuruiEditDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CStage2_SyuruiEditDlg::IDC_GRID);
    EXPECT_EQ(g.Text(1, 2), "自穿孔ボルト");
    EXPECT_FALSE(d.Enabled(CStage2_SyuruiEditDlg::IDC_UP));
    g.MoveTo(1, 1);
    d.Click(CStage2_SyuruiEditDlg::IDC_DELETE);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 1);
    d.Cancel();
  });
  t.env.ui->ScriptAnswers({IDYES});
  t.env.desk->ScriptDialog(CStage2_SyuruiEditDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CStage2_SyuruiEditDlg::IDC_GRID);
    d.Click(CStage2_SyuruiEditDlg::IDC_ADD);
    d.OK();
    g.Type(1, 3, "異形棒鋼");
    d.OK();
    g.Type(1, 3, "新しい種類");
    g.MoveTo(1, 3);
    d.Click(CStage2_SyuruiEditDlg::IDC_UP);
    d.OK();
  });
  t.env.desk->ScriptDialog(CStage2_ZaisituEditDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(CStage2_ZaisituEditDlg::IDC_OWNER), "異形棒鋼");
    d.Cancel();
  });
  RunEditor(t, "", "", [&](DialogDriver& d) {
    d.Click(KD::IDC_ADD_KIND);
    EXPECT_EQ(t.kikaku->GetSize(), 2);
    d.Click(KD::IDC_ADD_KIND);
    ASSERT_EQ(t.kikaku->GetSize(), 3);
    EXPECT_EQ(t.kikaku->GetAt(1)->m_strName, "新しい種類");
    EXPECT_EQ(t.kikaku->GetAt(2)->m_strName, "自穿孔ボルト");
    EXPECT_EQ(d.Text(KD::IDC_KIND), "異形棒鋼");
    d.Click(KD::IDC_ADD_MATERIAL);
    t.env.ui->ScriptAnswers({IDOK});
    d.Cancel();
  });
  std::vector<std::string> boxes;
  for (size_t i = 0; i < t.env.Boxes(); ++i) boxes.push_back(t.env.Box(i).str());
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "種別を削除するとそれに対応した材質も削除されます。\nよろしいですか？");
  EXPECT_EQ(boxes[1], "種別名が入力されていません。");
  EXPECT_EQ(boxes[2], "同じ種別名は設定することはできません。");
  EXPECT_EQ(t.kikaku->GetSize(), 2);
}

}  // namespace

namespace {
// "初期値に戻す" after its question: the factory catalogue of the system
// folder without a file name, the edits dropped, the openers told; closing
// afterwards asks nothing and keeps it.
TEST(SpecEditor, FactoryReset) {
  MembersCase t;
  t.kikaku->m_strFileName = "mine.kkk";
  CKikaku factory;
  factory.Default();
  ASSERT_GT(factory.GetSize(), 0);
  t.env.ui->ScriptAnswers({IDOK});
  bool updated = false;
  RunEditor(
      t, "", "",
      [&](DialogDriver& d) {
        d.Fill(KD::IDC_REMARKS, "消える備考");
        d.Click(KD::IDC_DEFAULT);
        EXPECT_EQ(d.Text(KD::IDC_FILE_NAME), "");
        EXPECT_EQ(d.Text(KD::IDC_KIND), factory.GetAt(0)->m_strName);
        d.Cancel();
      },
      &updated);
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "補強材の規格を出荷時の初期値に戻します。\nよろしいですか？");
  EXPECT_TRUE(updated);
  EXPECT_TRUE(t.kikaku->IsSame(&factory));
  EXPECT_EQ(t.kikaku->m_strFileName, "");
}
}  // namespace
