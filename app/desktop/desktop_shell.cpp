#include "app/desktop/desktop_shell.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QSplashScreen>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/exchange/link_command_line.h"
#include "app/window/main_frame.h"
#include "app/window/shell_file_type.h"
#include "app/window/splash_wnd.h"
#include "platform/core/file.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_ui.h"

QtWindowHooks::~QtWindowHooks() {
  backend_.Ui().Main().SetHandler(nullptr);
  backend_.Ui().Main().SetWidget(nullptr);
  delete window_;
}

void QtWindowHooks::InstallMainWindow(CMainFrame& frame) {
  CWindowHooks::InstallMainWindow(frame);  // when the services in force are headless (tests)
  backend_.Ui().Main().SetHandler([&frame](UINT m, WPARAM w, LPARAM l) { return frame.SendMessage(m, w, l); });
}

void QtWindowHooks::ShowFrame(CMainFrame& frame, int showCommand) {
  if (!window_) {
    std::function<void()> closed;
    if (endLoop_) closed = [] { QCoreApplication::exit(0); };
    window_ = plat::qt::MakeFrameWindow(frame, std::move(closed));
    window_->resize(1280, 820);
    backend_.Ui().Main().SetWidget(window_);
  }
  if (showCommand == 3) window_->showMaximized();
  else window_->show();
}

std::vector<char*> WithoutLinkSwitch(int argc, char** argv, bool* found) {
  std::vector<char*> args;
  *found = false;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i] && (std::strcmp(argv[i], "-pws") == 0 || std::strcmp(argv[i], "/pws") == 0)) {
      *found = true;
      break;  // the switch's arguments follow it
    }
    args.push_back(argv[i]);
  }
  return args;
}

int RunDesktopProgram(int argc, char** argv) {
  plat::qt::Backend backend(argc, argv);
  bool link = false;
  std::vector<char*> args = WithoutLinkSwitch(argc, argv, &link);
  // The start-up picture while the main frame is made.
  std::unique_ptr<QSplashScreen> splash;
  CSplashWnd::SetPresenter([&splash](const CSplashWnd& wnd, bool show) {
    if (!show) {
      splash.reset();
      return;
    }
    const CBitmap& b = wnd.Picture();
    const QImage image(b.Rgb().data(), b.Width(), b.Height(), b.Width() * 3, QImage::Format_RGB888);
    splash = std::make_unique<QSplashScreen>(QPixmap::fromImage(image));
    splash->show();
    QApplication::processEvents();
  });
  CTaluskApp app;
  QtWindowHooks hooks(backend);
  hooks.EndLoopWithWindow();
  app.SetWindowHooks(&hooks);
  // The link with the design-support system starts once the window exists;
  // its arguments are never opened as a project.
  const xchg::LinkStart linkStart = xchg::FindLinkStart(argc, argv);
  if (link && linkStart.start) app.ExpectLinkMode();
  // The desktop opens project files (*.tl13) with this program.
  shell::RegisterProjectFileType(shell::UserDataHome(), plat::ExecutableFolder() + "talusk");
  if (!app.InitInstance(static_cast<int>(args.size()), args.data())) return 1;
  if (link && linkStart.start)
    app.ReadLinkRequest(linkStart.mode.c_str(), linkStart.subMode.c_str(), linkStart.folder.c_str(),
                        linkStart.request.empty() ? nullptr : linkStart.request.c_str());
  // The frame closes the window when the person closes it and the project
  // is saved or given up (the program's other windows closed before it), and
  // the loop ends with it.
  const int rc = QApplication::exec();
  app.ExitInstance();
  app.SetWindowHooks(nullptr);
  CSplashWnd::SetPresenter(nullptr);
  return rc;
}
