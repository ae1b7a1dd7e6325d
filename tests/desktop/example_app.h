// The application started as the desktop tests use it: settings and user
// data in a scratch folder, the bundled example project read in.
#pragma once

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_result_array.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/print_items.h"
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

// The print settings of a stage's report with every item ticked, as the
// example's printed reports are made: the common items on, and the facing
// chapters of stages 2 and 3 on the range the print dialog proposes (the
// first, its facing worked out). False when the case has no facing range.
inline bool TickEveryReportItem(CStageManage& manager, CCase& c, int stage) {
  CStageManage::ResetPrintSettings();
  printitems::TickEvery(manager, stage);
  CStageManage::SetCommonPrnFlag(1, 1);
  if (stage != 2 && stage != 3) return true;
  CHokyoPattern* p = c.GetHkPattern(2);
  if (!p || !p->IsHan()) return false;
  p->CalcHanOne(&c, stage, 0, 0);
  p->GetHanResultArray(0)->m_nSelect = 0;
  return true;
}

}  // namespace desktop_test
