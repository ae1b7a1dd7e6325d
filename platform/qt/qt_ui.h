// The user-interface services and desktop services on Qt Widgets, and the
// backend object a program makes at start to have windows.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/core/desktop.h"
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "platform/qt/file_dialog_view.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/window_focus.h"
#include "platform/qt/work_input.h"

class QApplication;
class QTranslator;
class QWidget;
class CQtImageDC;
class CControl;
class CFrameWnd;

namespace plat::qt {

// The main window as the libraries see it: messages sent to it go to the
// handler the shell installs (and are recorded until then).
class QtMainWindow : public CWnd {
 public:
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  void SetHandler(std::function<LRESULT(UINT, WPARAM, LPARAM)> h) { handler_ = std::move(h); }
  // The shell's frame, whose own queue takes what is posted to the main
  // window (a post during a long work waits for its end there); null: a
  // post goes to the handler from the event loop.
  void SetFrame(CFrameWnd* frame) { frameWnd_ = frame; }
  CFrameWnd* Frame() const { return frameWnd_; }
  // The shell's frame window, whose place on the screen (its frame
  // included) is the main window's rectangle; null: the rectangle it was
  // given, as any window.
  void SetWidget(QWidget* frame);
  void GetWindowRect(CRect* rc) const override;

 private:
  std::function<LRESULT(UINT, WPARAM, LPARAM)> handler_;
  QPointer<QWidget> frame_;
  CFrameWnd* frameWnd_ = nullptr;
};

// The width a message box needs for its whole title in the title bar.
int MessageBoxTitleWidth(const QString& title);

class QtUi : public UiServices {
 public:
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  CWnd* MainWindow() override { return &main_; }
  QtMainWindow& Main() { return main_; }
  void PumpMessages() override;
  // Pumps when kPollSeconds have passed since the last poll that pumped.
  void PollMessages() override;
  static constexpr double kPollSeconds = 0.2;
  void PostQuitMessage(int exitCode) override;
  bool IsQuitPending() const override { return quit_; }
  std::unique_ptr<ProgressWindow> CreateProgressWindow(std::function<void()> onCancel) override;
  void LongWorkBegins() override;
  void DropHeldInput() override;
  // What holds the person's input to the work's own windows (the backend's).
  void SetWorkInput(WorkInput* input) { workInput_ = input; }
  // The system clipboard holds Unicode text: CP932 is decoded going out and encoded coming in.
  void SetClipboardBytes(const std::string& cp932) override;
  std::string ClipboardBytes() const override;

 private:
  QtMainWindow main_;
  WorkInput* workInput_ = nullptr;
  int waitDepth_ = 0;
  bool quit_ = false;
  bool polled_ = false;
  double lastPoll_ = 0;
};

class QtDesktop : public DesktopServices {
 public:
  void RunModal(CDialog& dlg) override;
  void ShowModeless(CDialog& dlg) override;
  void DestroyModeless(CDialog& dlg) override;
  bool ChooseFile(FileChoice& choice) override;
  bool ChooseColor(COLORREF& color) override;
  bool ChoosePrintSetup(PrintSetup& setup) override;
  bool OpenDocument(const CString& pathOrUrl) override;
  bool StartDetached(const CString& program, const std::vector<CString>& args) override;
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill) override;
};

// A window's drawing surface: the program draws into a back buffer through
// a device context (so the rubber bands' raster operations work) and the
// widget shows the buffer. The views of the shell draw on one.
QWidget* MakeCanvas(QWidget* parent, int width, int height);
// The device context of a canvas's back buffer (null for another widget).
CQtImageDC* CanvasDC(QWidget* canvas);

// The window the backend built for a dialog (null when it has none).
QWidget* DialogWidget(CDialog& dlg);
// The dialog a window of the backend shows (null for any other window).
CDialog* WindowDialog(QWidget* window);
// The widget that shows the control of the id (null when the dialog has no window).
QWidget* ControlWidget(CDialog& dlg, int id);
// The widget that shows a control (controls without an id too).
QWidget* ControlWidget(CControl& ctl);
// The pixels of a dialog's window: it is built (and shown) when it has none.
QImage GrabDialog(CDialog& dlg);

// Makes the Qt application when there is none and installs the Qt services
// for its lifetime; the previous services come back afterwards.
class Backend {
 public:
  Backend(int& argc, char** argv);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  QtUi& Ui() { return ui_; }
  QtDesktop& Desktop() { return desktop_; }
  QtPrintServices& Printing() { return printing_; }
  // The hold on the person's input during a long work (for services of a
  // test's own to use).
  WorkInput& Input() { return workInput_; }

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QTranslator> translator_;
  WindowFocus focus_;
  FileDialogViews fileDialogs_;
  WorkInput workInput_;
  QtUi ui_;
  QtDesktop desktop_;
  QtPrintServices printing_;
  UiServices* previousUi_;
  DesktopServices* previousDesktop_;
  PrintServices* previousPrinting_;
  plat::DialogBaseUnits previousUnits_;
};
}  // namespace plat::qt
