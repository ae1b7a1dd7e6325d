// The application started as the desktop tests use it: settings and user
// data in a scratch folder, the bundled example project read in.
#pragma once

#include "app/application/talusk_app.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/support/example_project.h"
#include "tests/support/test_util.h"

namespace desktop_test {

// False when the start or the reading fails.
inline bool StartOnExample(CTaluskApp& app, const testutil::ScratchDir& scratch) {
  app.SetSettingsPath(scratch.File("settings.ini"));
  app.SetUserDataFolder(scratch.File("user") + "/");
  return app.InitInstance(0, nullptr) && app.ReadProjectFile(exampletest::ProjectPath().c_str());
}

// The Qt backend, the headless message boxes and the application with the
// example project read.
struct ExampleApp {
  static inline int argc = 1;
  static inline char name[] = "desktop_tests";
  static inline char* argv[] = {name, nullptr};
  plat::qt::Backend backend{argc, argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  bool Open() { return StartOnExample(app, scratch); }
};

// The Qt desktop whose file question is answered with a path: where the
// Word commands write their document.
struct AnsweringDesktop : plat::qt::QtDesktop {
  CString path;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
};

}  // namespace desktop_test
