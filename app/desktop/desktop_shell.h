// The program on the desktop: the Qt backend, the application object with
// the window layer's hooks, the main window shown, the event loop.
#pragma once

#include <vector>

#include "app/window/window_hooks.h"

class QMainWindow;

namespace plat::qt {
class Backend;
}

// The window hooks that show the frame in a Qt main window and make the
// frame the main window the libraries send their messages to.
class QtWindowHooks : public CWindowHooks {
 public:
  explicit QtWindowHooks(plat::qt::Backend& backend) : backend_(backend) {}
  ~QtWindowHooks() override;
  QMainWindow* Window() const { return window_; }
  // The event loop the program runs in (QApplication::exec) ends when the
  // main window closes, whatever other windows are still on the screen.
  void EndLoopWithWindow() { endLoop_ = true; }

 protected:
  void InstallMainWindow(CMainFrame& frame) override;
  void ShowFrame(CMainFrame& frame, int showCommand) override;

 private:
  plat::qt::Backend& backend_;
  QMainWindow* window_ = nullptr;
  bool endLoop_ = false;
};

// The command line without a link-mode switch ("-pws") and its arguments:
// the link with the outside design-support system is not in the program,
// so the switch is refused and its arguments are never taken for a project.
// found tells whether there was one.
std::vector<char*> WithoutLinkSwitch(int argc, char** argv, bool* found);

// Runs the program with windows; the exit code.
int RunDesktopProgram(int argc, char** argv);
