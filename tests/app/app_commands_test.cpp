// The application's commands: the version dialog, the manuals, the
// commands of subsystems not in the program yet, the documents' commands
// and the settings window placement value.
#include <gtest/gtest.h>

#include "app/about_dlg.h"
#include "app/application/app_command_ids.h"
#include "app/application/app_window_hooks.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/app_fixture.h"
#include "tests/support/test_util.h"

namespace {
using apptest::AppTest;

TEST_F(AppTest, VersionDialogShowsTheVersion) {
  Start();
  CString version;
  desktop_->ScriptDialog(CAboutDlg::IDD, [&](DialogDriver& d) { version = d.Text(CAboutDlg::IDC_VERSION); });
  EXPECT_TRUE(app_->OnCommand(ID_APP_ABOUT));
  EXPECT_EQ(version, CString("Version 13.03"));
}

// The manuals open from the system folder with the desktop's opener; one
// that is not there is told in a message naming the file, and nothing is
// handed to the opener (which would start a viewer on nothing).
TEST_F(AppTest, ManualsOpenFromTheSystemFolder) {
  Start();
  testutil::ScratchDir system("_system");
  const CString folder = CString(system.Path().string()) + "/";
  app_->SetSystemFolder(folder);
  plat::WriteFileBytes(folder + "manual.pdf", "%PDF-1.4\n");
  ui_->ClearShown();
  EXPECT_TRUE(app_->OnCommand(ID_MANUAL));
  ASSERT_EQ(desktop_->Opened().size(), 1u);
  EXPECT_EQ(desktop_->Opened()[0], folder + "manual.pdf");
  EXPECT_TRUE(ui_->Shown().empty());

  EXPECT_TRUE(app_->OnCommand(ID_MANUAL_ESTY));
  EXPECT_EQ(desktop_->Opened().size(), 1u);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "マニュアルのファイルが見つかりません。\n" + folder + "manualEsty.pdf");
}

TEST_F(AppTest, CommandsOfMissingSubsystemsSaySoAndOthersAreNotTheApplications) {
  Start();
  // The Pelmora file reader is the missing part of its import and says so; a
  // cancelled CAD file choice says nothing.
  ui_->ClearShown();
  EXPECT_TRUE(app_->OnCommand(ID_READ_PELMORA_CASE));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "このプログラムは Pelmora のファイルを読み込めません。");
  ui_->ClearShown();
  desktop_->ScriptFile("");
  EXPECT_TRUE(app_->OnCommand(ID_CAD_TERRAIN_READ));
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_FALSE(app_->OnCommand(32782));  // a stage command: the view's
  // The document's own commands (strengths, grid) open their dialogs; the
  // window tests drive them. Anything else is not the document's.
  EXPECT_FALSE(app_->GetDocument(2)->OnCmdMsg(ID_APP_ABOUT));
}

// What the window layer is asked at start-up, in order.
class RecordingHooks : public AppWindowHooks {
 public:
  bool CreateMainFrame(CTaluskApp&) override {
    steps.push_back("frame");
    return frameOk;
  }
  void CreateDocumentWindow(CTaluskDoc&) override { steps.push_back("doc"); }
  void ActivateDocument(CTaluskDoc& doc) override {
    steps.push_back("activate");
    activated = &doc;
  }
  void ShowMainWindow(int show) override {
    steps.push_back("show");
    showCommand = show;
  }
  void PruneMenu(bool) override { steps.push_back("menu"); }
  std::vector<std::string> steps;
  bool frameOk = true;
  CTaluskDoc* activated = nullptr;
  int showCommand = -1;
};

TEST_F(AppTest, StartUpAsksTheWindowLayerInOrder) {
  app_->WriteProfileInt("Talusk_Info", "ShowComand", 3);
  RecordingHooks hooks;
  app_->SetWindowHooks(&hooks);
  Start();
  std::vector<std::string> expected = {"frame"};
  for (int i = 0; i < 10; ++i) expected.push_back("doc");
  for (const char* s : {"activate", "show", "menu"}) expected.push_back(s);
  EXPECT_EQ(hooks.steps, expected);
  EXPECT_EQ(hooks.activated, app_->GetDocument(0));
  EXPECT_EQ(hooks.showCommand, 3);
  // Each document's stage controller follows its case.
  CTaluskDoc* doc = app_->GetDocument(4);
  doc->GetStageManage()->SetStage(2);
  EXPECT_EQ(doc->GetCase()->GetCurStage(), 2);
}

TEST_F(AppTest, StartUpStopsWhenTheMainFrameCannotBeMade) {
  RecordingHooks hooks;
  hooks.frameOk = false;
  app_->SetWindowHooks(&hooks);
  EXPECT_FALSE(app_->InitInstance());
  started_ = true;
  EXPECT_EQ(app_->GetDocumentCount(), 0);
}

}  // namespace

namespace {
// An open request that is not "open" opens nothing but uses up the run's one request.
TEST_F(AppTest, OnlyTheFirstOpenRequestOfTheRunCounts) {
  Start();
  const CString example = apptest::ExampleProject().c_str();
  EXPECT_TRUE(app_->OnDDECommand("[print(\"" + example + "\")]"));
  EXPECT_TRUE(app_->OnDDECommand("[open(\"" + example + "\")]"));
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetName(), CString("No.1"));
  EXPECT_TRUE(ui_->Shown().empty());
}
}  // namespace
