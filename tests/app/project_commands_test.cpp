// The file commands: the save question and its answers, New, Open, Save and
// Save As of new and converted projects, the recent files in the settings
// file, the dropped file and the command line.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/application/app_command_ids.h"
#include "app/document/talusk_doc.h"
#include "app/project/project_header.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/file_proposal.h"
#include "platform/core/main_messages.h"
#include "platform/core/settings.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/app_fixture.h"
#include "tests/app/project_bytes.h"

namespace {
using apptest::AppTest;

class ProjectCommandsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
  }
  // The recent-file values as the settings file holds them.
  std::vector<std::string> RecentInFile() const {
    CIniSettings ini(dir_.File("settings.ini").c_str());
    ini.Load();
    std::vector<std::string> out;
    for (int i = 0; i < 10; ++i) {
      const CString v = ini.GetProfileString("Recent File List", RecentFileValueName(i));
      if (!v.IsEmpty()) out.push_back(v.c_str());
    }
    return out;
  }
  // A file of version 1208: the current layout under an older number.
  std::string OlderFile(const std::string& name) {
    return Write(name, projbytes::WithNewCases(
                           projbytes::Head(1208) + projbytes::ConfigBlock(projbytes::Config()) + oldblocks::I(0), 1209));
  }
};

TEST_F(ProjectCommandsTest, SaveOfANewProjectAsksForAName) {
  desktop_->ScriptFile(dir_.File("first.tl13").c_str());
  EXPECT_TRUE(app_->OnSaveProject());
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  const FileChoice& choice = desktop_->FileChoices()[0];
  EXPECT_FALSE(choice.open);
  // The untitled name, proposed in a folder of the user's, not the working folder.
  EXPECT_EQ(std::filesystem::path(choice.initialPath.str()).filename().string(), kUntitledProject);
  EXPECT_TRUE(std::filesystem::path(choice.initialPath.str()).is_absolute());
  EXPECT_EQ(choice.defaultExt, CString("tl13"));
  EXPECT_EQ(choice.filter, CString("KORVENTA Version13 ファイル (*.tl13)|*.tl13|全てのファイル (*.*)|*.*||"));
  EXPECT_TRUE(plat::FileExists(dir_.File("first.tl13").c_str()));
  // Now Save writes in place without a dialog.
  app_->SetProjectModified(1);
  EXPECT_TRUE(app_->OnSaveProject());
  EXPECT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_EQ(g_bProjectModified, 0);
}

// After a restart no project is open, and 開く starts in the folder of the
// project last opened or saved (the head of the recent files), not in the
// home folder; after 新規 as well.
TEST_F(ProjectCommandsTest, OpenAfterARestartStartsInTheFolderOfTheLastProject) {
  plat::ForgetChosenFolders();
  std::filesystem::create_directories(dir_.File("site"));
  desktop_->ScriptFile(dir_.File("site/slope.tl13").c_str());
  ASSERT_TRUE(app_->OnSaveProjectAs());
  // The program again, on the same settings file; the folders chosen in the
  // last run are gone with it.
  app_->ExitInstance();
  started_ = false;
  app_ = std::make_unique<CTaluskApp>();
  app_->SetSettingsPath(dir_.File("settings.ini"));
  app_->SetUserDataFolder(dir_.File("data"));
  g_strProjectPath = kUntitledProject;
  plat::ForgetChosenFolders();
  Start();
  for (bool afterNew : {false, true}) {
    SCOPED_TRACE(afterNew);
    if (afterNew) app_->OnNewProject();
    desktop_->ScriptFile("");
    app_->OnOpenProject();
    ASSERT_FALSE(desktop_->FileChoices().empty());
    const FileChoice& open = desktop_->FileChoices().back();
    EXPECT_TRUE(open.open);
    EXPECT_EQ(std::filesystem::path(open.initialPath.str()).parent_path(), std::filesystem::path(dir_.File("site")));
  }
  plat::ForgetChosenFolders();
}

TEST_F(ProjectCommandsTest, SaveOfAConvertedProjectIsSaveAsWithoutTheOldExtension) {
  const std::string old = OlderFile("site.tl12");
  ASSERT_TRUE(app_->ReadProjectFile(old.c_str()));
  EXPECT_EQ(_talGetDocVer(), 1208);
  // Cancelled: nothing written, the proposed name keeps its cut.
  desktop_->ScriptFile("");
  EXPECT_FALSE(app_->OnSaveProject());
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_EQ(desktop_->FileChoices()[0].initialPath, CString(dir_.File("site").c_str()));
  EXPECT_EQ(app_->GetProjectPath(), CString(dir_.File("site").c_str()));
  // A Save As that fails leaves the project converted: Save still asks.
  ui_->ScriptAnswers({IDOK});
  desktop_->ScriptFile(dir_.File("no-folder/site.tl13").c_str());
  EXPECT_FALSE(app_->OnSaveProject());
  EXPECT_EQ(_talGetDocVer(), 1208);
  EXPECT_EQ(desktop_->FileChoices().size(), 2u);
  // Saved as: version 1209, and Save writes in place afterwards.
  const std::string now = dir_.File("site.tl13");
  desktop_->ScriptFile(now.c_str());
  EXPECT_TRUE(app_->OnSaveProject());
  EXPECT_EQ(_talGetDocVer(), 1209);
  EXPECT_EQ(plat::ReadFileBytes(now.c_str()).substr(0, 4), testutil::Hex("B9 04 00 00"));
  EXPECT_TRUE(app_->OnSaveProject());
  EXPECT_EQ(desktop_->FileChoices().size(), 3u);
}

// Saying Yes to the question and then cancelling or failing the save must
// not let New, Open or closing drop the unsaved project.
TEST_F(ProjectCommandsTest, SaveQuestionAnswersCancelWhenTheSaveDidNotHappen) {
  app_->GetCaseArray().GetCase(0)->SetName("未保存");
  app_->SetProjectModified(1);
  ui_->ScriptAnswers({IDYES});
  desktop_->ScriptFile("");  // the Save As dialog cancelled
  EXPECT_EQ(app_->SaveModified(), IDCANCEL);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("ﾌｧｲﾙ '無題.tl13'の内容は変更されています。\n保存しますか？"));
  EXPECT_EQ(ui_->Shown()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));

  ui_->ScriptAnswers({IDYES});
  desktop_->ScriptFile("");
  app_->OnNewProject();
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), CString("未保存"));
  EXPECT_EQ(g_bProjectModified, 1);

  // Yes with a save that fails.
  ui_->ScriptAnswers({IDYES, IDOK});
  desktop_->ScriptFile(dir_.File("missing-folder/x.tl13").c_str());
  EXPECT_EQ(app_->SaveModified(), IDCANCEL);
  EXPECT_EQ(g_bProjectModified, 1);

  // No discards; an unmodified project asks nothing.
  ui_->ScriptAnswers({IDNO});
  app_->OnNewProject();
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), CString("No.1"));
  EXPECT_EQ(g_bProjectModified, 0);
  ui_->ClearShown();
  EXPECT_EQ(app_->SaveModified(), IDNO);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(ProjectCommandsTest, NewKeepsTheSettingsAndEmptiesTheStrengths) {
  const std::string path =
      Write("with.tl13", projbytes::WithNewCases(projbytes::Head(1209) + projbytes::ConfigBlock(projbytes::Changed()) +
                                                     projbytes::Kyoudo(),
                                                 1209));
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
  app_->OnNewProject();
  EXPECT_EQ(app_->GetKyoudoArray().GetSize(), 0);
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("報告書"));
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
  EXPECT_EQ(app_->GetProjectPath(), CString(kUntitledProject));
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  // The documents are bound to the new cases, and new cases have their basic shapes.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(app_->GetDocument(i)->GetCase(), app_->GetCaseArray().GetCase(i));
    EXPECT_EQ(app_->GetDocument(i)->GetStageManage()->GetCasePtr(), app_->GetCaseArray().GetCase(i));
  }
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetSpArray(SHAPE_PLANNED_GROUND)->GetSize(), 1);
}

TEST_F(ProjectCommandsTest, OpenKeepsTheModifiedFlagUntilAFileWasRead) {
  app_->SetProjectModified(1);
  ui_->ScriptAnswers({IDNO});
  desktop_->ScriptFile("");
  app_->OnOpenProject();
  EXPECT_EQ(g_bProjectModified, 1);
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_TRUE(desktop_->FileChoices()[0].open);
  EXPECT_NE(desktop_->FileChoices()[0].filter.Find(
                "KORVENTA Ver1～10 ファイル (*.tlw, *.tl3～*.tl10)|*.tlw;*.tl3;*.tl4;*.tl5;*.tl6;*.tl7;*.tl8;*.tl9;*.tl10;|"),
            -1);
  // A refused file keeps it too.
  ui_->ScriptAnswers({IDNO});
  desktop_->ScriptFile(Write("bad.tl13", "garbage").c_str());
  app_->OnOpenProject();
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  // Cancel at the question opens no dialog.
  ui_->ScriptAnswers({IDCANCEL});
  app_->OnOpenProject();
  EXPECT_EQ(desktop_->FileChoices().size(), 2u);
  // A good file clears it and tells the main window.
  ui_->ScriptAnswers({IDNO});
  desktop_->ScriptFile(apptest::ExampleProject().c_str());
  app_->OnOpenProject();
  EXPECT_EQ(g_bProjectModified, 0);
  EXPECT_EQ(g_strProjectPath, CString(apptest::ExampleProject().c_str()));
  EXPECT_EQ(app_->GetDocument(0)->GetTitle(), CString("切土のり面 標準断面"));
  EXPECT_EQ(app_->GetCaseArray().GetActiveCasePtr()->GetCurShapeKind(), 1);
}

TEST_F(ProjectCommandsTest, RecentFilesAreInTheSettingsFileAfterOpenAndSave) {
  const std::string a = dir_.File("a.tl13"), b = dir_.File("b.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(a.c_str()));
  ASSERT_TRUE(app_->WriteProjectFile(b.c_str()));
  ASSERT_TRUE(app_->ReadProjectFile(a.c_str()));
  EXPECT_EQ(RecentInFile(), (std::vector<std::string>{a, b}));
  // Eleven files keep the newest ten.
  for (int i = 0; i < 11; ++i) app_->AddToRecentFileList(dir_.File("f" + std::to_string(i) + ".tl13").c_str());
  const auto list = RecentInFile();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front(), dir_.File("f10.tl13"));
  EXPECT_EQ(list.back(), dir_.File("f1.tl13"));
}

TEST_F(ProjectCommandsTest, RecentFileCommandOpensOrWarnsOnceAndDropsTheEntry) {
  const std::string a = dir_.File("a.tl13"), gone = dir_.File("gone.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(gone.c_str()));
  ASSERT_TRUE(app_->WriteProjectFile(a.c_str()));  // entry 0: a, entry 1: gone
  std::filesystem::remove(gone);
  ui_->ClearShown();
  EXPECT_TRUE(app_->OnCommand(ID_FILE_MRU_FIRST + 1));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString(("このファイルを開くことができません。\n\n" + gone).c_str()));
  EXPECT_EQ(ui_->Shown()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
  EXPECT_EQ(RecentInFile(), (std::vector<std::string>{a}));
  // The entry is gone: the same command now does nothing.
  ui_->ClearShown();
  app_->OnCommand(ID_FILE_MRU_FIRST + 1);
  EXPECT_TRUE(ui_->Shown().empty());
  // Entry 0 opens a.
  app_->GetCaseArray().GetCase(0)->SetName("x");
  app_->OnCommand(ID_FILE_MRU_FIRST);
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), CString("No.1"));
  EXPECT_EQ(g_strProjectPath, CString(a.c_str()));
}

TEST_F(ProjectCommandsTest, DroppedFileTakesThePathOnlyWhenRead) {
  g_szDropFile = Write("dropped.tl13", "not a project").c_str();
  app_->OpenDroppedFile(0);
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  g_szDropFile = apptest::ExampleProject().c_str();
  app_->OpenDroppedFile(1);  // other kinds read nothing
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  app_->OpenDroppedFile(0);
  EXPECT_EQ(g_strProjectPath, CString(apptest::ExampleProject().c_str()));
}

TEST(CommandLineTest, FileIsMadeAbsoluteAtOnce) {
  char prog[] = "talusk", rel[] = "examples/x.tl13", opt[] = "--flag";
  char* argv[] = {prog, opt, rel};
  const CString file = CTaluskApp::ParseCommandLineFile(3, argv);
  EXPECT_EQ(file, CString((std::filesystem::current_path() / "examples/x.tl13").string().c_str()));
  char* none[] = {prog};
  EXPECT_TRUE(CTaluskApp::ParseCommandLineFile(1, none).IsEmpty());
}

TEST_F(AppTest, CommandLineProjectIsOpenedOnceAtStart) {
  std::string path = apptest::ExampleProject();
  char prog[] = "talusk";
  char* argv[] = {prog, path.data()};
  ASSERT_TRUE(app_->InitInstance(2, argv));
  started_ = true;
  EXPECT_EQ(g_strProjectPath, CString(std::filesystem::path(path).lexically_normal().string().c_str()));
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), CString("切土のり面 標準断面"));
  // A second open request of the run is answered and opens nothing.
  EXPECT_TRUE(app_->OnDDECommand("[open(\"" + CString(dir_.File("other.tl13").c_str()) + "\")]"));
  EXPECT_TRUE(ui_->Shown().empty());
}

}  // namespace
