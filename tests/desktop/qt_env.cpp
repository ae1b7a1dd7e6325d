/*
 * Gives the desktop tests one Qt application for the whole run, built before the first test and
 * torn down after the last. The helpers beside it measure drawn pictures, prepare the output
 * folder, run commands and walk the dialog templates.
 */
#include "tests/desktop/qt_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/dialog.h"
#include "platform/qt/guarded_application.h"
#include "tests/support/run_command.h"

namespace {
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A platform already chosen in the environment wins; the default has to be in place before the
    // application is built, when Qt reads it.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    // The program's application: what an event throws is told there.
    app_ = std::make_unique<plat::qt::GuardedApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};
// Registered during static initialisation, ahead of RUN_ALL_TESTS; gtest takes ownership and
// deletes it.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace

namespace desktop_test {
int InkPixels(const QImage& img) {
  const QRgb back = img.pixel(1, 1);
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2)
      if (img.pixel(x, y) != back) ++n;
  return n;
}

std::string OutputDir() {
  const std::filesystem::path dir = TALUSK_DESKTOP_OUT;
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string RunCommand(const std::string& cmd) { return testutil::RunCommand(cmd); }
}  // namespace desktop_test

int desktop_test::ForEachTemplateDialog(const std::function<void(const DialogTemplate&, CDialog&)>& fn) {
  int dialogs = 0;
  for (const DialogTemplate* t : plat::DialogTemplates()) {
    CDialog dlg(t->id);
    if (!dlg.Create(t->id)) {
      ADD_FAILURE() << "template " << t->id << " does not create";
      // Left out of the count, and the remaining templates still get their turn.
      continue;
    }
    fn(*t, dlg);
    dlg.DestroyWindow();
    ++dialogs;
  }
  return dialogs;
}
