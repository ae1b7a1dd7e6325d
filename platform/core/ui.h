// The user-interface services the engine calls: message boxes, the wait
// cursor, the main window that receives the engine's messages, and the
// message pump of long loops. The headless implementation serves tests and
// batch runs: message boxes are answered by a script and recorded.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/window.h"

// Message-box buttons, icons and answers.
enum : UINT {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0,
  MB_DEFMASK = 0xF00
};
enum { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageBoxCall {
  CString text;
  CString caption;
  UINT type = MB_OK;
  int answer = 0;
};

// The small window of a long calculation, caption "計算中": a progress bar,
// the remaining-time text, the percentage text and a cancel button. The
// calculation keeps the counts and makes the texts (the progress dialog of
// the stability library); the window only shows them, and reports the
// cancel button through the handler given when it was made, from inside the
// message pump.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  // Creates the window, not yet visible. A non-empty rectangle is the normal
  // size and place it takes (the place of the previous one).
  virtual void Create(const CRect& normal) = 0;
  virtual void GetWindowRect(CRect* rc) const = 0;
  virtual void MoveWindow(const CRect& rc) = 0;
  virtual void ShowWindow(bool show) = 0;
  // The bar runs from 0 to upper (at most 65535, a 16-bit range).
  virtual void SetBarRange(int upper) = 0;
  virtual void SetBarPos(int pos) = 0;
  virtual void SetTexts(const CString& timeText, const CString& percentText) = 0;
  // Another caption and cancel-button text than the calculation's ("計算中",
  // "キャンセル"): a print's window reads "印刷中" with "中止".
  virtual void SetLabels(const CString& caption, const CString& cancelText) = 0;
  virtual void Destroy() = 0;
};

// What a headless progress window was told, for tests.
struct ProgressRecord {
  bool created = false;
  bool shown = false;
  bool destroyed = false;
  CRect normal;
  CRect rect;
  int barUpper = 0;
  int barPos = 0;
  CString timeText;
  CString percentText;
  int textUpdates = 0;
  CString caption;     // empty: the calculation's
  CString cancelText;  // empty: the calculation's
  // Times the person pressed the window's close box (× or Alt+F4): the
  // window stays and its work runs on; its cancel button stops it.
  int closeRequests = 0;
  std::function<void()> onCancel;
};

namespace plat {
// The application's title: the caption of message boxes shown without one,
// unless the services in force were given their own. The application sets it
// at start (empty until then).
void SetApplicationTitle(const CString& title);
CString ApplicationTitle();
}  // namespace plat

class UiServices {
 public:
  virtual ~UiServices() = default;
  // Shows a modal message box and returns the button chosen (IDOK, IDYES, ...).
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  // The application's main window (never null).
  virtual CWnd* MainWindow() = 0;
  // Dispatches the events that are waiting and returns at once when none are.
  // A quit request met here is kept pending for the main loop, never dropped.
  virtual void PumpMessages() = 0;
  // The poll of a long calculation, asked between its steps: dispatches the
  // waiting events as PumpMessages does, where the services may do it only a
  // few times a second (the desktop's, so that a view the calculation marks
  // for repainting at every step is repainted a few times a second). The
  // headless services pump at every poll.
  virtual void PollMessages() { PumpMessages(); }
  virtual void PostQuitMessage(int exitCode) = 0;
  virtual bool IsQuitPending() const = 0;
  // A new progress window; onCancel runs when its cancel button is pressed.
  virtual std::unique_ptr<ProgressWindow> CreateProgressWindow(std::function<void()> onCancel) = 0;
  // The outermost long work begins (plat::LongWork); as it ends (still
  // under way), the person's input that waited through it (no stop window
  // showing) is dropped, never run after it, and what the desktop's window
  // system queued during it is read and refused as in the work's pumps.
  virtual void LongWorkBegins() {}
  virtual void DropHeldInput() {}
  // Caption of message boxes shown without one: the title given to these
  // services, else the application's title.
  virtual CString AppTitle() const { return ownTitle_ ? appTitle_ : plat::ApplicationTitle(); }
  void SetAppTitle(const CString& title) {
    appTitle_ = title;
    ownTitle_ = true;
  }
  // The clipboard's text as other programs exchange it: CP932 bytes. The
  // headless services keep it here; the desktop's go to the system clipboard.
  virtual void SetClipboardBytes(const std::string& cp932) { clipboard_ = cp932; }
  virtual std::string ClipboardBytes() const { return clipboard_; }

 private:
  std::string clipboard_;
  CString appTitle_;
  bool ownTitle_ = false;
};

class HeadlessUi : public UiServices {
 public:
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  void BeginWaitCursor() override { ++waitDepth_; ++waitCount_; }
  void EndWaitCursor() override {
    if (waitDepth_ > 0) --waitDepth_;
  }
  CWnd* MainWindow() override { return main_ ? main_ : &mainWnd_; }
  // The window the libraries' messages go to (a shell's main frame under
  // test); null goes back to the recording window.
  void SetMainWindow(CWnd* wnd) { main_ = wnd; }
  void PumpMessages() override;
  void PostQuitMessage(int exitCode) override {
    quitPending_ = true;
    exitCode_ = exitCode;
  }
  bool IsQuitPending() const override { return quitPending_; }
  int ExitCode() const { return exitCode_; }
  // A window that records what it is told (ProgressWindows).
  std::unique_ptr<ProgressWindow> CreateProgressWindow(std::function<void()> onCancel) override;

  // The progress windows made so far, oldest first.
  int ProgressCount() const { return static_cast<int>(progress_.size()); }
  const ProgressRecord& Progress(int i) const { return *progress_.at(static_cast<size_t>(i)); }
  // Presses the cancel button of the newest progress window still open;
  // false when there is none.
  bool PressProgressCancel();
  // The person presses the close box (× or Alt+F4) of the newest progress
  // window still open: counted in its record (closeRequests); the window
  // stays shown and its work runs on. False when there is none.
  bool PressProgressClose();
  // The user presses cancel during the n-th message pump from now (n >= 1),
  // before that pump dispatches the waiting events; 0 withdraws it.
  void ScriptProgressCancel(int n) { cancelAtPump_ = n > 0 ? pumps_ + n : 0; }

  // Answers for the next message boxes, in order. When the script runs out the
  // answerer (if set) decides, else the box's default button, the one Enter
  // presses: the first (IDOK, IDYES, IDABORT or IDRETRY) unless the type names
  // another with MB_DEFBUTTON2 or MB_DEFBUTTON3.
  void ScriptAnswers(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
  void SetAnswerer(std::function<int(const MessageBoxCall&)> answerer) { answerer_ = std::move(answerer); }
  const std::vector<MessageBoxCall>& Shown() const { return shown_; }
  void ClearShown() { shown_.clear(); }
  int ScriptedAnswersLeft() const { return static_cast<int>(answers_.size()); }

  // Events for the pump to dispatch: each PumpMessages runs the ones queued
  // before it was called (a user clicking cancel while a loop runs, say).
  // PostEvent is what the system or the program posts.
  void PostEvent(std::function<void()> event) { events_.push_back({std::move(event), false}); }
  // What the person does (a click, a key, × on a window), held as the
  // desktop holds the person's input: while a long work runs and none of its
  // stop windows shows, it waits in the queue; once one shows, the pump
  // dispatches it (where all but the work's stop is refused). What waited
  // when the outermost work ends is dropped. With no work under way it is
  // dispatched as PostEvent's events are.
  void PostInput(std::function<void()> event) { events_.push_back({std::move(event), true}); }
  // The person's events waiting in the queue.
  int HeldInputCount() const;
  void DropHeldInput() override;
  int PumpCount() const { return pumps_; }
  int WaitCursorDepth() const { return waitDepth_; }
  int WaitCursorCount() const { return waitCount_; }

 private:
  std::deque<int> answers_;
  std::function<int(const MessageBoxCall&)> answerer_;
  std::vector<MessageBoxCall> shown_;
  struct Event {
    std::function<void()> run;
    bool person = false;
  };
  std::deque<Event> events_;
  // The person's events a pump under way passed over (a work running with
  // no stop window shown); they go back to the queue's front as it ends.
  std::deque<Event> held_;
  std::vector<std::shared_ptr<ProgressRecord>> progress_;
  int cancelAtPump_ = 0;
  CWnd mainWnd_;
  CWnd* main_ = nullptr;
  int pumps_ = 0;
  int waitDepth_ = 0;
  int waitCount_ = 0;
  bool quitPending_ = false;
  int exitCode_ = 0;
};

namespace plat {
// The services in force (a process-wide headless instance unless one was set).
UiServices& Ui();
// Installs services; null restores the process-wide headless instance.
void SetUi(UiServices* ui);

// Installs a fresh headless UI for the lifetime of the object (tests).
class ScopedHeadlessUi {
 public:
  ScopedHeadlessUi() : previous_(&Ui()) { SetUi(&ui_); }
  ~ScopedHeadlessUi() { SetUi(previous_); }
  ScopedHeadlessUi(const ScopedHeadlessUi&) = delete;
  ScopedHeadlessUi& operator=(const ScopedHeadlessUi&) = delete;
  HeadlessUi& operator*() { return ui_; }
  HeadlessUi* operator->() { return &ui_; }

 private:
  HeadlessUi ui_;
  UiServices* previous_;
};

// What a command, an open or a save that could not get the memory it needed
// tells the user. The program goes on. An open or a save leaves the open
// project and the file on disk as they were; any other command ends where
// its memory ran out, with what it had changed up to there.
inline constexpr const char* kOutOfMemoryText = "メモリが不足したため、処理を中止しました。";
// Tells kOutOfMemoryText (stop icon) when no memory is left for it: the
// memory held in reserve for the message is handed back first, and taken
// again once the message is gone, as much of it as the message left free,
// so that the next failure is told too while the memory stays short.
// Throws nothing; with no reserve left and no memory, nothing is shown.
void TellOutOfMemory() noexcept;
// The same for a step that ran out of memory after the work itself was
// done (a save whose file is whole): text says what failed, with a warning
// icon, from the same reserve.
void TellOutOfMemory(const char* text) noexcept;
// Takes the reserve again, whole, if a message used it and there is room now
// (a command, an open and a save call it as they start).
void KeepMemoryReserve() noexcept;
// The bytes held in reserve (0 while it is out).
std::size_t MemoryReserveBytes() noexcept;
}  // namespace plat

// The framework's entry points, routed to the services in force.
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
CWnd* AfxGetMainWnd();

class CWaitCursor {
 public:
  CWaitCursor() { plat::Ui().BeginWaitCursor(); }
  ~CWaitCursor() { plat::Ui().EndWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore() {
    plat::Ui().EndWaitCursor();
    plat::Ui().BeginWaitCursor();
  }
};
