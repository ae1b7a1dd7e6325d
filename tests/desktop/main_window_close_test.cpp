// The program's main window closed on the desktop with one of its modeless
// windows open (the stage-4 manual check, stage 1's 円弧範囲, 地形座標の入力):
// by its close box (Alt+F4 is the same request) or ファイル → アプリケーションの
// 終了. The modeless window closes first, the event loop the program runs in
// ends and the master data is written; while the window's own work runs the
// closing is refused with a word, and the program ends when closed after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/desktop/desktop_shell.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"
#include "core/section/geology.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/dialog.h"
#include "platform/core/long_work.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/enko_keijou_dlg.h"
#include "tests/support/example_project.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {
int g_argc = 1;
char g_name[] = "desktop_tests";
char* g_argv[] = {g_name, nullptr};

struct Modeless {
  const char* name;
  // Opens the window; the window, or null when it did not open.
  std::function<CDialog*(CMainFrame&, CStageManage&)> open;
};

const Modeless kWindows[] = {
    {"Manual",
     [](CMainFrame& f, CStageManage& m) -> CDialog* {
       f.SendMessage(WM_COMMAND, shell::StageCommandMenuId(4, 8), 0);
       auto* s4 = dynamic_cast<CStage4*>(m.GetStageObject(4));
       return s4 ? s4->GetManualDlg() : nullptr;
     }},
    {"ArcRange",
     [](CMainFrame& f, CStageManage& m) -> CDialog* {
       f.SendMessage(WM_COMMAND, shell::StageCommandMenuId(1, 3), 0);
       auto* s1 = dynamic_cast<CStage1*>(m.GetStageObject(1));
       return s1 ? s1->GetEnkoKeijouDlg() : nullptr;
     }},
    {"TerrainInput",
     [](CMainFrame& f, CStageManage&) -> CDialog* {
       f.SendMessage(WM_COMMAND, shell::ID_INPUT_TERRAIN, 0);
       return f.InputShapesDlg();
     }},
};

void PrintTo(const Modeless& m, std::ostream* os) { *os << m.name; }

enum class Way { CloseBox, ExitCommand };

// The program on the example project with the Qt main window, whose loop
// ends with the main window as the program's does.
class MainWindowClose : public ::testing::TestWithParam<std::tuple<Modeless, Way>> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(exampletest::ProjectPath())) GTEST_SKIP() << "no example project";
    app_ = std::make_unique<CTaluskApp>();
    app_->SetSettingsPath(scratch_.File("settings.ini"));
    app_->SetUserDataFolder(scratch_.File("user") + "/");
    hooks_ = std::make_unique<QtWindowHooks>(backend_);
    hooks_->EndLoopWithWindow();
    app_->SetWindowHooks(hooks_.get());
    std::string path = exampletest::ProjectPath();
    char prog[] = "talusk";
    char* argv[] = {prog, path.data(), nullptr};
    g_bFirstDDE = true;
    ASSERT_TRUE(app_->InitInstance(2, argv));
    frame_ = hooks_->GetMainFrame();
    ASSERT_NE(frame_, nullptr);
    window_ = hooks_->Window();
    ASSERT_NE(window_, nullptr);
    // The project given up when the save is asked.
    ui_->SetAnswerer([](const MessageBoxCall& call) {
      return (call.type & MB_TYPEMASK) == MB_YESNOCANCEL || (call.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    });
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void TearDown() override {
    if (app_) app_->SetWindowHooks(nullptr);
  }
  CStageManage& Manager() { return *frame_->GetActiveChildView()->GetStageManage(); }
  // The person's closing of the main window.
  void Close(Way way) {
    if (way == Way::CloseBox) {
      window_->windowHandle()->close();
      return;
    }
    for (QAction* menu : window_->menuBar()->actions())
      if (menu->menu())
        for (QAction* a : menu->menu()->actions())
          if (a->text() == QString::fromUtf8("アプリケーションの終了(&X)")) a->trigger();
  }
  // Runs the program's loop with the closing asked from it; the loop's
  // exit code (7: it was still running after 10 seconds).
  int RunAndClose(const std::function<void()>& closing) {
    QObject scope;
    QTimer::singleShot(0, &scope, closing);
    QTimer::singleShot(10000, &scope, [] { QCoreApplication::exit(7); });
    return QApplication::exec();
  }
  bool AnyWindowShown() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return true;
    return false;
  }
  std::string MasterFile() const { return scratch_.File("user") + "/" + CGeologyArray::kFileName; }

  plat::qt::Backend backend_{g_argc, g_argv};
  plat::ScopedHeadlessUi ui_;
  testutil::ScratchDir scratch_;
  std::unique_ptr<CTaluskApp> app_;
  std::unique_ptr<QtWindowHooks> hooks_;
  CMainFrame* frame_ = nullptr;
  QMainWindow* window_ = nullptr;
};

const char* const kOpenWindowsText = "開いているウィンドウを閉じてから終了してください。";

bool WasTold(const HeadlessUi& ui, const CString& text) {
  for (const MessageBoxCall& c : ui.Shown())
    if (c.text == text) return true;
  return false;
}
}  // namespace

TEST_P(MainWindowClose, TheProgramEndsWithItsMainWindow) {
  const Modeless& modeless = std::get<0>(GetParam());
  const Way way = std::get<1>(GetParam());
  CDialog* dlg = modeless.open(*frame_, Manager());
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());
  std::filesystem::remove(MasterFile());
  EXPECT_EQ(RunAndClose([&] { Close(way); }), 0);
  EXPECT_TRUE(frame_->IsDestroyed());
  EXPECT_FALSE(AnyWindowShown());
  EXPECT_FALSE(WasTold(*ui_, kOpenWindowsText));
  // What the shell does once its loop has ended.
  app_->ExitInstance();
  EXPECT_TRUE(std::filesystem::exists(MasterFile()));
}

TEST_P(MainWindowClose, UnderTheWindowsOwnWorkTheClosingIsRefusedWithAWord) {
  const Modeless& modeless = std::get<0>(GetParam());
  const Way way = std::get<1>(GetParam());
  CDialog* dlg = modeless.open(*frame_, Manager());
  ASSERT_NE(dlg, nullptr);
  bool refused = false;
  CString refusal;
  const int rc = RunAndClose([&] {
    {
      // The window's own work: its close request is dispatched by the work's pump.
      const plat::LongWork work("計算中", "中止", dlg, IDCANCEL);
      refusal = plat::LongWorkRefusalText(true);
      QMetaObject::invokeMethod(window_, [&] { Close(way); }, Qt::QueuedConnection);
      const plat::LongWorkEvents events;
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    refused = !frame_->IsDestroyed() && window_->isVisible() && WasTold(*ui_, refusal);
    // Closed again once the work has ended, the program ends.
    Close(way);
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(frame_->IsDestroyed());
  EXPECT_FALSE(AnyWindowShown());
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<Modeless, Way>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Way::CloseBox ? "_CloseBoxOrAltF4" : "_ExitCommand");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MainWindowClose,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(Way::CloseBox, Way::ExitCommand)),
                         RowName);

}  // namespace TALUSK_UNITY_ID
