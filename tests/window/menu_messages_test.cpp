// What the person reads after a menu command that cannot do its work: the
// commands not in the program yet name themselves as the menu or the dialog
// does, never by a name from the code; the Word command says so before it
// asks anything; the help menu says when the browser or the updater cannot
// start, and never starts a Windows program.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "core/case/case.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/not_built.h"
#include "app/application/app_globals.h"
#include "app/exchange/cad_export_dlg.h"
#include "app/exchange/pelmora_in.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/main_messages.h"
#include "core/reinforcement/kikaku.h"
#include "stage/members/kikaku_dlg.h"
#include "stage/members/parts_dlg.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/cut_section.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

bool IsAsciiWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

// A text fit for the person: no class name ("CHanWakuDlg"), no scope
// ("CEstyFile::"), no word joining small and capital letters ("DlgShow",
// "PrintHani"), no underscore, and nothing Latin or numeric straight inside
// ASCII parentheses ("(SetteiDlgShow …)", "(11028)").
::testing::AssertionResult IsUserFacing(const CString& text) {
  const std::string s = text.str();
  for (size_t i = 0; i < s.size();) {
    if (!IsAsciiWordChar(s[i])) {
      if (s[i] == '(' && i + 1 < s.size() && IsAsciiWordChar(s[i + 1]))
        return ::testing::AssertionFailure() << "a code name in parentheses: " << s;
      ++i;
      continue;
    }
    size_t end = i;
    while (end < s.size() && IsAsciiWordChar(s[end])) ++end;
    const std::string word = s.substr(i, end - i);
    i = end;
    const bool scoped = word.find("::") != std::string::npos || word.find('_') != std::string::npos;
    const bool className = word.size() >= 3 && word[0] == 'C' && std::isupper(static_cast<unsigned char>(word[1])) &&
                           std::islower(static_cast<unsigned char>(word[2]));
    bool camel = false;
    for (size_t k = 1; k < word.size(); ++k)
      camel = camel || (std::islower(static_cast<unsigned char>(word[k - 1])) &&
                        std::isupper(static_cast<unsigned char>(word[k])));
    if (scoped || className || camel) return ::testing::AssertionFailure() << "\"" << word << "\" in: " << s;
  }
  return ::testing::AssertionSuccess();
}

bool IsNotBuiltNotice(const CString& text) { return text.Find("この機能はまだ組み込まれていません。") == 0; }

TEST(UserFacingText, TheCheckCatchesTheNamesFromTheCode) {
  for (const char* bad : {"この機能はまだ組み込まれていません。(CHanWakuDlg)",
                          "この機能はまだ組み込まれていません。(SetteiDlgShow 概算工事費の諸設定)",
                          "この機能はまだ組み込まれていません。(CEstyFile::TankaDlgShow 労務費および機械運転経費)",
                          "この機能はまだ組み込まれていません。(繰り返し計算の結果一覧 (11028))", "CHanManager",
                          "PrintHani", "m_nKind"})
    EXPECT_FALSE(IsUserFacing(bad)) << bad;
  for (const char* good : {"比較表 Type1", "CADデータ形式の保存", "TAVIR共通地形データ（XML形式）の読み込み", "Word出力",
                           "繰り返し計算によるC・φの逆算", "ESネット工法 標準積算資料(簡易方式)の設定",
                           "HALUパネル工法 標準積算資料(簡易方式)の設定", "Pelmora からケース読込み"})
    EXPECT_TRUE(IsUserFacing(good)) << good;
}

class MenuMessages : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    GiveTheCaseASection();
  }
  void GiveTheCaseASection() {
    cut_section::Section section;
    ActiveCase()->Copy(section.c.get());
    ActiveCase()->SetArea(-5, 85, 25, -22);
  }
};

// The commands of the menu whose subsystem is not in yet, with the name each
// gives: the menu item's text, or the caption of the dialog it would open.
// "補強材の規格" and "特殊部品の規格" open the catalogue editors on the
// application's catalogues, nothing preselected.
TEST_F(MenuMessages, CatalogueCommandsOpenTheEditors) {
  int kinds = -1;
  CString part;
  desktop_->ScriptDialog(CStage2_KikakuDlg::IDD, [&](DialogDriver& d) {
    kinds = d.Dialog().Item<CComboBox>(CStage2_KikakuDlg::IDC_KIND)->GetCount();
    EXPECT_EQ(d.Selection(CStage2_KikakuDlg::IDC_KIND), 0);
    d.Cancel();
  });
  desktop_->ScriptDialog(CStage2_PartsDlg::IDD, [&](DialogDriver& d) {
    part = d.Text(CStage2_PartsDlg::IDC_PART);
    d.Cancel();
  });
  ui_->ClearShown();
  Command(ID_EDIT_KIKAKU);
  Command(ID_EDIT_PARTS);
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_NE(g_pKikaku, nullptr);
  EXPECT_EQ(kinds, g_pKikaku->GetSize());
  EXPECT_EQ(part, app_->GetParts().GetPartsPeculiarZai(0)->m_strName);
}

// The comparison tables open on the application's cases and their record.
TEST_F(MenuMessages, ComparisonCommandsOpenTheirDialogs) {
  CString firstItem;
  desktop_->ScriptDialog(CCaseCompare2Dlg::IDD, [&](DialogDriver& d) {
    firstItem = d.Dialog().Item<CComboBox>(CCaseCompare2Dlg::IDC_CASE1)->GetLBText(1);
    d.Cancel();
  });
  ui_->ClearShown();
  Command(CMainFrame::ID_COMPARE_TYPE2);
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_FALSE(desktop_->Dialogs().empty());
  EXPECT_EQ(desktop_->Dialogs().back().templateId, static_cast<UINT>(CCaseCompare2Dlg::IDD));
  EXPECT_EQ(firstItem, Format("%2d %s", 1, app_->GetCaseArray().GetCase(0)->GetName().c_str()));
  desktop_->ScriptDialog(CCaseCompareDlg::IDD, [&](DialogDriver& d) { d.OK(); });
  Command(CMainFrame::ID_COMPARE_TYPE1);
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_EQ(desktop_->Dialogs().back().templateId, static_cast<UINT>(CCaseCompareDlg::IDD));
}

// The sprayed-facing editors open from the menu on the application's
// databases, each on its first table, and the three unit-price editors on
// the unit-price table.
TEST_F(MenuMessages, SprayedFacingEditorsOpen) {
  struct Row {
    UINT id, dialog;
  };
  for (const Row& r : {Row{ID_HAN_FUKI, 1197}, Row{ID_HAN_CJM, 1428}, Row{ID_HAN_BASK, 1441}, Row{ID_TANKA, 4089},
                    Row{ID_TANKA_SONMOU, 4167}, Row{ID_TANKA_ZAIRYOU, 4168}}) {
    ui_->ClearShown();
    const size_t before = desktop_->Dialogs().size();
    Command(r.id);
    EXPECT_TRUE(ui_->Shown().empty()) << r.dialog;
    ASSERT_EQ(desktop_->Dialogs().size(), before + 1) << r.dialog;
    EXPECT_EQ(desktop_->Dialogs().back().templateId, r.dialog);
  }
}

// Every command of the menu, run on a case with a section: whatever notice of
// a part not built it leads to names that part for the person.
TEST_F(MenuMessages, NoCommandOfTheMenuTellsANameFromTheCode) {
  int notices = 0;
  for (UINT id : MenuCommandIds(frame_->GetMenu())) {
    if (id == CMainFrame::ID_APP_EXIT || (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)) continue;
    SCOPED_TRACE(FindMenuItem(frame_->GetMenu(), id)->Label().str());
    GiveTheCaseASection();
    ui_->ClearShown();
    Command(id);
    for (const MessageBoxCall& box : ui_->Shown()) {
      if (!IsNotBuiltNotice(box.text)) continue;
      ++notices;
      EXPECT_TRUE(IsUserFacing(box.text));
    }
  }
  // Every part the menu reaches may be built by now: no notice is asked
  // for, but each one shown must name its part for the person.
  (void)notices;
}

// The Word command now that the stage-1 report is in: it asks for the
// selection first, and a selection cancelled asks nothing more and writes
// nothing.
TEST_F(MenuMessages, TheWordCommandAsksForTheSelectionFirst) {
  ASSERT_TRUE(CStagePrintWord::IsAnyStageWriterBuilt());
  int asked = 0;
  desktop_->ScriptDialog(0, [&](DialogDriver& d) {
    ++asked;
    d.Cancel();
  });
  desktop_->ScriptFile(scratch_.File("report.docx").c_str());
  Command(CTaluskView::ID_WORD);
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(desktop_->Dialogs().empty());
  EXPECT_EQ(desktop_->Dialogs()[0].templateId, 11474);
  EXPECT_TRUE(desktop_->FileChoices().empty());
  EXPECT_FALSE(std::filesystem::exists(scratch_.File("report.docx")));
}

// Desktop services that can neither open an address nor start a program,
// as on a machine without a browser; what was asked is still recorded.
class RefusingDesktop : public HeadlessDesktop {
 public:
  bool OpenDocument(const CString& pathOrUrl) override {
    HeadlessDesktop::OpenDocument(pathOrUrl);
    return false;
  }
  bool StartDetached(const CString& program, const std::vector<CString>& args) override {
    HeadlessDesktop::StartDetached(program, args);
    return false;
  }
};

bool IsWindowsProgram(const CString& program) {
  const std::string p = program.str();
  if (p.size() < 4) return false;
  std::string ext = p.substr(p.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".exe";
}

TEST_F(MenuMessages, HelpCommandsOpenTheirPagesAndStartTheUpdaterQuietlyWhenTheyCan) {
  Command(CMainFrame::ID_HELP_SUPPORT);
  Command(CMainFrame::ID_HELP_CIVIL_INFO);
  Command(CMainFrame::ID_UPDATE_CHECK);
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_EQ(desktop_->Opened().size(), 2u);
  for (const CString& url : desktop_->Opened()) EXPECT_EQ(url.Find("https://"), 0) << url.str();
  ASSERT_EQ(desktop_->StartedPrograms().size(), 1u);
  const HeadlessDesktop::Started& updater = desktop_->StartedPrograms()[0];
  EXPECT_FALSE(IsWindowsProgram(updater.program)) << updater.program.str();
  EXPECT_EQ(updater.args, (std::vector<CString>{"TALUSK", "FromUser"}));
}

TEST_F(MenuMessages, HelpCommandsSayWhenTheBrowserTheViewerOrTheUpdaterCannotStart) {
  RefusingDesktop refusing;
  plat::SetDesktop(&refusing);
  // The manual is there; the desktop has nothing to open it with.
  testutil::ScratchDir system("_system");
  app_->SetSystemFolder(CString(system.Path().string()) + "/");
  plat::WriteFileBytes(app_->GetSystemFolder() + "manual.pdf", "%PDF-1.4\n");
  struct Row {
    UINT id;
    const char* says;
  };
  const Row rows[] = {
      {CMainFrame::ID_HELP_SUPPORT, "ブラウザを起動できませんでした。"},
      {CMainFrame::ID_HELP_CIVIL_INFO, "ブラウザを起動できませんでした。"},
      {ID_MANUAL, "マニュアルを開けませんでした。"},
      {CMainFrame::ID_UPDATE_CHECK, "アップデート確認プログラムを起動できませんでした。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ui_->ClearShown();
    Command(r.id);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    const CString& text = ui_->Shown()[0].text;
    EXPECT_EQ(text.Find(r.says), 0) << text.str();
    // The page's address or the manual's path is in the message, for the person to open by hand.
    if (r.id != CMainFrame::ID_UPDATE_CHECK) {
      ASSERT_FALSE(refusing.Opened().empty());
      EXPECT_GE(text.Find(refusing.Opened().back()), 0) << text.str();
    }
  }
  EXPECT_EQ(refusing.Opened().size(), 3u);
  ASSERT_EQ(refusing.StartedPrograms().size(), 1u);
  EXPECT_FALSE(IsWindowsProgram(refusing.StartedPrograms()[0].program));
  plat::SetDesktop(&*desktop_);
}

}  // namespace

// The "CAD" buttons' message opens the CAD export dialog on the active case,
// at the view's stage, with a copy of the view's slice-information flags.
TEST_F(MenuMessages, CadExportMessageOpensTheDialogWithTheViewsFlags) {
  View()->m_ShowInfo = SHOWINFO{};
  View()->m_ShowInfo.Show = View()->m_ShowInfo.Area = 1;
  bool opened = false;
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
    opened = true;
    EXPECT_EQ(d.Dialog().GetWindowText(), "CADへ書出し");
    const auto& dlg = static_cast<CDv5ExportDlg&>(d.Dialog());
    EXPECT_EQ(dlg.GetShowInfo().Area, 1);
    EXPECT_EQ(dlg.GetShowInfo().Gamma, 0);
    EXPECT_EQ(dlg.GetStage(), Manager()->GetStage());
    d.Cancel();
  });
  frame_->SendMessage(UM_CAD_EXPORT, 0, 0);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(ui_->Shown().empty());
}

// The Pelmora import puts the terrain input dialog back on its first page.
class OnePelmoraFile : public PelmoraIn {
 public:
  void Init() override {}
  int OpenSelect(int) override { return 1; }
  int OpenCadFile(char*, int, int, int, int, int, int, int, int) override { return 0; }
  void GetCasePac(PelmoraCasePac* p) override {
    *p = PelmoraCasePac{};
    p->si = 1;
    p->areaRight = p->areaTop = 10;
  }
  int GetShapeCount(int) override { return 0; }
  void GetShapeName(int, int, char* name) override { name[0] = '\0'; }
  int GetCoordinats(int, int, double*, double*, int*) override { return 0; }
  int GetSlideCoordinats(int, int, double*, double*, int*, int*) override { return 0; }
  void GetTisoProperty(PelmoraTisoProperty* p, int) override { *p = PelmoraTisoProperty{}; }
  void Exit() override {}
};

TEST_F(MenuMessages, PelmoraImportPutsTheTerrainInputBackOnItsFirstPage) {
  CInputShapesDlg* input = frame_->InputShapesDlg();
  ASSERT_NE(input, nullptr);
  input->Item<CTabCtrl>(CInputShapesDlg::IDC_TAB)->SetCurSel(3);
  OnePelmoraFile lib;
  SetPelmoraIn(&lib);
  ui_->ScriptAnswers({IDOK});
  Command(ID_READ_PELMORA_CASE);
  SetPelmoraIn(nullptr);
  EXPECT_EQ(input->Item<CTabCtrl>(CInputShapesDlg::IDC_TAB)->GetCurSel(), 1);
}
