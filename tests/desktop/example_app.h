// The application started as the desktop tests use it: settings and user
// data in a scratch folder, the bundled example project read in.
#pragma once

#include "app/application/talusk_app.h"
#include "tests/support/example_project.h"
#include "tests/support/test_util.h"

namespace desktop_test {

// False when the start or the reading fails.
inline bool StartOnExample(CTaluskApp& app, const testutil::ScratchDir& scratch) {
  app.SetSettingsPath(scratch.File("settings.ini"));
  app.SetUserDataFolder(scratch.File("user") + "/");
  return app.InitInstance(0, nullptr) && app.ReadProjectFile(exampletest::ProjectPath().c_str());
}

}  // namespace desktop_test
