// The application object on a headless desktop: settings and the user's
// data folder in a scratch folder, the class-wide settings and the document
// version put back after each test.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/project/system_config.h"
#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace apptest {

// The committed example project.
inline std::string ExampleProject() { return std::string(TALUSK_TEST_DATA) + "/../../examples/cut_slope.tl13"; }

// Keeps the class-wide settings and the document version of the process.
class KeepStatics {
 public:
  KeepStatics() : version_(_talGetDocVer()) { config_.Capture(); }
  ~KeepStatics() {
    config_.SetStaticMember(false);
    _talSetDocVer(version_);
  }
  KeepStatics(const KeepStatics&) = delete;
  KeepStatics& operator=(const KeepStatics&) = delete;

 private:
  CSystemConfig config_;
  int version_;
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_bFirstDDE = true;
    g_bProjectModified = 0;
    g_strProjectPath = kUntitledProject;
    g_szDropFile.Empty();
    app_ = std::make_unique<CTaluskApp>();
    app_->SetSettingsPath(dir_.File("settings.ini"));
    app_->SetUserDataFolder(dir_.File("data"));
  }
  void TearDown() override {
    if (started_) app_->ExitInstance();
    app_.reset();
  }
  // Start-up without windows.
  void Start() {
    ASSERT_TRUE(app_->InitInstance());
    started_ = true;
    ui_->ClearShown();
  }
  // Start-up on the example project, read as the program reads a file.
  void StartOnExample() {
    Start();
    ASSERT_TRUE(app_->ReadProjectFile(ExampleProject().c_str()));
  }
  // The project's bytes as the writer makes them.
  std::string ProjectBytes() {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    app_->StoreProject(ar);
    return f.GetBytes();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.File(name);
    plat::WriteFileBytes(path.c_str(), bytes);
    return path;
  }
  std::string Texts() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.c_str()) + "|";
    return all;
  }

  KeepStatics keep_;
  testutil::ScratchDir dir_;
  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  std::unique_ptr<CTaluskApp> app_;
  bool started_ = false;
};

}  // namespace apptest
