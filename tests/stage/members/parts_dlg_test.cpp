// The special-parts editor (11504): the sizes of a part per steel type read
// back against the list, the gap and duplicate rules, the part and type
// changes, closing against the backup and the factory reset.
#include <gtest/gtest.h>

#include <functional>

#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/master/tanka.h"
#include "stage/members/parts_dlg.h"
#include "tests/stage/members/members_fixture.h"
#include "tests/support/test_util.h"

namespace {
using members_test::MembersCase;
using PD = CStage2_PartsDlg;

void RunParts(MembersCase& t, const char* name, std::function<void(DialogDriver&)> script) {
  t.env.desk->ScriptDialog(PD::IDD, std::move(script));
  PD dlg;
  dlg.GetPartsPointer(&t.parts, name);
  dlg.GetStg2EngPointer(t.engine());
  dlg.DoModal();
}

void EmptySizes(CPartsPeculiar& parts) { parts.DeleteZaiData(); }

// d on rows 1, 2 and 4, then another part: the gap message and the part
// stays; a second 19.0 on the row after the last is refused and emptied.
TEST(PartsEditor, GapAndDuplicateRules) {
  MembersCase t;
  EmptySizes(t.parts);
  t.env.ui->SetAnswerer([](const MessageBoxCall&) { return IDOK; });
  RunParts(t, "", [&](DialogDriver& d) {
    EXPECT_EQ(d.Selection(PD::IDC_PART), 0);
    GridDriver g(d.Dialog(), PD::IDC_KEI_GRID);
    EXPECT_EQ(g.Text(PD::KEI_BELOW, 1), "以下");
    g.Type(PD::KEI_D, 1, "16.0");
    g.Type(PD::KEI_D, 2, "19.0");
    g.Type(PD::KEI_D, 4, "22.0");
    g.MoveTo(PD::KEI_D, 1);
    d.Select(PD::IDC_PART, 2);
    EXPECT_EQ(d.Selection(PD::IDC_PART), 0);
    EXPECT_EQ(t.parts.GetPartsPeculiarZai(0)->GetSizeKei(0), 0);
    g.Type(PD::KEI_D, 4, "");
    g.Type(PD::KEI_D, 3, "25.0");
    g.MoveTo(PD::KEI_D, 1);
    d.Select(PD::IDC_PART, 2);
    EXPECT_EQ(d.Selection(PD::IDC_PART), 2);
    CPartsPeculiarZai* first = t.parts.GetPartsPeculiarZai(0);
    ASSERT_EQ(first->GetSizeKei(0), 3);
    EXPECT_DOUBLE_EQ(first->GetKei(0, 1)->m_dD, 19.0);
    d.Select(PD::IDC_PART, 0);
    g.Type(PD::KEI_D, 4, "19.0");
    g.MoveTo(PD::KEI_D, 1);
    EXPECT_EQ(g.Text(PD::KEI_D, 4), "");
    d.Cancel();
  });
  ASSERT_GE(t.env.Boxes(), 2u);
  EXPECT_EQ(t.env.Box(0), "行を空けずに、入力を行ってください。");
  EXPECT_EQ(t.env.Box(1), "公称直径に同じ値は設定できません。");
  // Closed without saving: the sizes typed are gone again.
  EXPECT_EQ(t.parts.GetPartsPeculiarZai(0)->GetSizeKei(0), 0);
}

// Switching the steel type keeps the sizes typed for each type and the
// company name; saving writes them and closing afterwards asks nothing.
TEST(PartsEditor, TypesKeepTheirSizesAndASavedCatalogueStays) {
  MembersCase t;
  EmptySizes(t.parts);
  testutil::ScratchDir dir;
  const CString path = dir.File("parts.pats").c_str();
  t.env.desk->ScriptFile(path);
  RunParts(t, "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), PD::IDC_KEI_GRID);
    d.Fill(PD::IDC_MAKER, "試験工業");
    g.Type(PD::KEI_D, 1, "16.0");
    d.Click(PD::IDC_TYPE_SELF);
    EXPECT_EQ(g.Text(PD::KEI_D, 1), "");
    g.Type(PD::KEI_D, 1, "25.0");
    d.Click(PD::IDC_TYPE_STD);
    EXPECT_EQ(g.Text(PD::KEI_D, 1), "16.0");
    EXPECT_EQ(d.Text(PD::IDC_MAKER), "試験工業");
    d.Click(PD::IDC_SAVE);
    EXPECT_EQ(d.Text(PD::IDC_FILE_NAME), "parts.pats");
    d.Cancel();
  });
  EXPECT_EQ(t.env.Boxes(), 0u);
  CPartsPeculiarZai* first = t.parts.GetPartsPeculiarZai(0);
  EXPECT_EQ(first->m_strMaker, "試験工業");
  ASSERT_EQ(first->GetSizeKei(1), 1);
  EXPECT_DOUBLE_EQ(first->GetKei(1, 0)->m_dD, 25.0);
  CPartsPeculiar read;
  read.m_strFilePath = path;
  ASSERT_EQ(read.ReadParts(), 1);
  EXPECT_EQ(read.GetPartsPeculiarZai(0)->m_strMaker, "試験工業");
}

// A name no part begins with selects none (grids disabled); the reset gives
// the built-in catalogue with its description and no file.
TEST(PartsEditor, NoPartChosenAndFactoryReset) {
  MembersCase t;
  EmptySizes(t.parts);
  t.parts.m_strSetumei = "変更済み";
  t.parts.m_strFileName = "x.pats";
  t.env.ui->ScriptAnswers({IDOK});
  RunParts(t, "存在しない部品", [&](DialogDriver& d) {
    EXPECT_EQ(d.Selection(PD::IDC_PART), -1);
    EXPECT_FALSE(d.Enabled(PD::IDC_KEI_GRID));
    EXPECT_EQ(d.Text(PD::IDC_MAKER), "");
    d.Click(PD::IDC_DEFAULT);
    EXPECT_EQ(d.Text(PD::IDC_SETUMEI), "出荷時の初期値");
    EXPECT_EQ(d.Text(PD::IDC_FILE_NAME), "");
    d.Cancel();
  });
  ASSERT_GE(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "特殊部品の規格を出荷時の初期値に戻します。\nよろしいですか？");
  EXPECT_EQ(t.parts.m_strSetumei, "出荷時の初期値");
  EXPECT_EQ(t.parts.m_strFileName, "");
  CPartsPeculiar factory;
  EXPECT_TRUE(t.parts.IsSame(&factory));
}

// Closing after an edit asks; OK puts the catalogue back as opened. "登録"
// opens the part's estimate data (4300) of the row's size through the
// unit-price master, on that size's parts list.
TEST(PartsEditor, ClosingRestoresAndPriceGoesToTheMaster) {
  MembersCase t;
  CTanka tanka;
  t.parts.m_pTanka = &tanka;
  t.parts.GetPartsPeculiarZai(0)->GetKei(0, 0)->m_TankaParts.Parts[0].SetData(1, "専用ビット", "φ65", "個", 900, "");
  CPartsPeculiar opened;
  opened.Copy(&t.parts);
  CString shownName;
  t.env.desk->ScriptDialog(CTankaPartsDlg::IDD, [&](DialogDriver& d) {
    auto& host = static_cast<CTankaPartsDlg&>(d.Dialog());
    GridDriver g(*host.GetPage(0), CTankaMaterialPageDlg::IDC_BOLT_GRID);
    shownName = g.Text(3, 1);
    d.Cancel();
  });
  t.env.ui->ScriptAnswers({IDOK});
  RunParts(t, "", [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), PD::IDC_KEI_GRID);
    ASSERT_GT(t.parts.GetPartsPeculiarZai(0)->GetSizeKei(0), 0);
    g.Click(PD::KEI_PRICE, 1);
    d.Fill(PD::IDC_MAKER, "別の会社");
    d.Cancel();
  });
  ASSERT_EQ(t.env.desk->Dialogs().size(), 2u);
  EXPECT_EQ(t.env.desk->Dialogs()[0].templateId, static_cast<UINT>(CTankaPartsDlg::IDD));
  EXPECT_EQ(shownName, "専用ビット");
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "特殊部品の規格データが変更されてます、このまま保存せずに終了しますか?");
  EXPECT_TRUE(t.parts.IsSame(&opened));
  EXPECT_EQ(t.parts.m_pTanka, &tanka);
}

}  // namespace

namespace {
// The save's check warns about a size without d and the file is written with
// the description typed; a load that fails keeps the catalogue with its own
// name and path.
TEST(PartsEditor, WarnedSaveKeepsTheDescriptionFailedLoadKeepsTheName) {
  MembersCase t;
  testutil::ScratchDir dir;
  t.parts.GetPartsPeculiarZai(1)->GetKei(0, 0)->m_dD = NO_VALUE;
  const CString path = dir.File("warned.pats").c_str();
  t.env.desk->ScriptFile(path);
  t.env.desk->ScriptFile(dir.File("missing.pats").c_str());
  RunParts(t, "", [&](DialogDriver& d) {
    d.Fill(PD::IDC_SETUMEI, "警告後の説明");
    d.Click(PD::IDC_SAVE);
    EXPECT_EQ(t.parts.m_strFileName, "warned.pats");
    d.Click(PD::IDC_OPEN);
    EXPECT_EQ(t.parts.m_strFileName, "warned.pats");
    EXPECT_EQ(t.parts.m_strFilePath, path);
    d.Cancel();
  });
  ASSERT_GE(t.env.Boxes(), 2u);
  EXPECT_EQ(t.env.Box(0), "補強材の公称直径は必ず入力してください。");
  EXPECT_EQ(t.env.Box(1), "特殊部品の規格ファイル missing.pats が読み込めませんでした。");
  CPartsPeculiar read;
  read.m_strFilePath = path;
  ASSERT_EQ(read.ReadParts(), 1);
  EXPECT_EQ(read.m_strSetumei, "警告後の説明");
}
}  // namespace
