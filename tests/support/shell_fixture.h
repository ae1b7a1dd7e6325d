// The program's shell without a display: the application object started
// with the window layer's hooks in a scratch folder, under headless user
// interface, desktop and print services. The frame and the ten case windows
// are models the tests drive by command id.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/talusk_view.h"
#include "app/window/window_hooks.h"
#include "core/case/case.h"
#include "platform/core/desktop.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/example_project.h"
#include "tests/support/test_util.h"

namespace shelltest {

// Starts the application with the window layer's hooks, its settings and the
// user's master data in the scratch folder; frame is its main window.
inline void StartShell(const testutil::ScratchDir& scratch, CWindowHooks& hooks, std::unique_ptr<CTaluskApp>& app,
                       CMainFrame*& frame) {
  app = std::make_unique<CTaluskApp>();
  app->SetSettingsPath(scratch.File("settings.ini"));
  app->SetUserDataFolder(scratch.File("user") + "/");
  app->SetWindowHooks(&hooks);
  ASSERT_TRUE(app->InitInstance(0, nullptr));
  frame = hooks.GetMainFrame();
  ASSERT_NE(frame, nullptr);
}

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartShell(scratch_, hooks_, app_, frame_));
    ui_->ClearShown();
  }
  void TearDown() override {
    if (app_) app_->SetWindowHooks(nullptr);
  }

  CTaluskView* View() const { return frame_->GetActiveChildView(); }
  CStageManage* Manager() const { return View()->GetStageManage(); }
  CCase* ActiveCase() const { return frame_->GetActiveCase(); }
  // Sends a menu command to the main window, as a menu item does.
  void Command(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }
  // Opens the example project as a person does, with nothing to save first
  // (the flag is the program's, shared by the tests): it opens without a
  // message.
  void OpenExample() {
    ui_->ClearShown();
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
    ASSERT_TRUE(ui_->Shown().empty()) << ui_->Shown().front().text.GetString();
  }

  testutil::ScratchDir scratch_;
  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  plat::ScopedHeadlessPrint print_;
  CWindowHooks hooks_;
  std::unique_ptr<CTaluskApp> app_;
  CMainFrame* frame_ = nullptr;
};

}  // namespace shelltest
