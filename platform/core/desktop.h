// The desktop services behind dialogs: running a dialog modally or
// modeless, the common dialogs (file, colour, print set-up), opening a file
// or address with the desktop's default program and starting a program
// detached. The headless implementation serves the tests: each modal dialog
// runs a script that drives it (platform/core/dialog_driver.h), common
// dialogs take scripted answers, and everything is recorded. The desktop
// backend (platform/qt) shows real windows.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <memory>

#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;
class CDialog;
class DialogDriver;

// A picture in memory with the device context that draws it (a memory DC
// with a bitmap selected): the figures of reports, movie frames.
class ImageSurface {
 public:
  virtual ~ImageSurface() = default;
  virtual CDC& DC() = 0;
  // The pixels drawn so far.
  virtual CBitmap Bitmap() = 0;
};

// A file choice as the file dialog asks it and gets it back.
struct FileChoice {
  bool open = true;
  CString title;
  CString filter;       // "名前 (*.ext)|*.ext|...||"
  CString defaultExt;   // without the dot
  CString initialPath;
  CString path;         // the answer
};

// Printer set-up: the printer, the paper and its orientation.
struct PrintSetup {
  CString printer;
  CString paper = "A4";
  bool landscape = false;
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Runs a dialog whose controls exist and whose OnInitDialog has run, until it ends.
  virtual void RunModal(CDialog& dlg) = 0;
  // Shows a modeless dialog that was just created, and takes it down.
  virtual void ShowModeless(CDialog& dlg) = 0;
  virtual void DestroyModeless(CDialog& dlg) = 0;
  // False when the person cancels.
  virtual bool ChooseFile(FileChoice& choice) = 0;
  virtual bool ChooseColor(COLORREF& color) = 0;
  virtual bool ChoosePrintSetup(PrintSetup& setup) = 0;
  // Opens a file or an address with the desktop's default program.
  virtual bool OpenDocument(const CString& pathOrUrl) = 0;
  // Starts a program and does not wait for it.
  virtual bool StartDetached(const CString& program, const std::vector<CString>& args) = 0;
  // A picture of width x height pixels filled with the colour. The headless
  // one records what is drawn and its pixels stay the fill.
  virtual std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill);
};

class HeadlessDesktop : public DesktopServices {
 public:
  using Script = std::function<void(DialogDriver&)>;
  // The next modal dialog of that template id runs the script (0: any
  // template); scripts of one id run in the order given. A dialog without a
  // script ends with IDCANCEL; one its script leaves open ends so as well.
  void ScriptDialog(UINT templateId, Script script);
  // Answers of the common dialogs, in order: a path ("" cancels), a colour
  // (nullopt-like: a negative value cancels), a set-up (cancel when none left).
  void ScriptFile(const CString& path) { files_.push_back(path); }
  void ScriptColor(long long color) { colors_.push_back(color); }
  void ScriptPrintSetup(const PrintSetup& s) { setups_.push_back(s); }

  struct Record {
    UINT templateId;
    CString caption;
    int result;
    bool scripted;
  };
  // The modal dialogs run so far, in the order they ended.
  const std::vector<Record>& Dialogs() const { return dialogs_; }
  const std::vector<FileChoice>& FileChoices() const { return fileChoices_; }
  const std::vector<CString>& Opened() const { return opened_; }
  struct Started {
    CString program;
    std::vector<CString> args;
  };
  const std::vector<Started>& StartedPrograms() const { return started_; }
  const std::vector<CDialog*>& OpenModeless() const { return modeless_; }

  void RunModal(CDialog& dlg) override;
  void ShowModeless(CDialog& dlg) override;
  void DestroyModeless(CDialog& dlg) override;
  bool ChooseFile(FileChoice& choice) override;
  bool ChooseColor(COLORREF& color) override;
  bool ChoosePrintSetup(PrintSetup& setup) override;
  // Opening is recorded; with SetOpenFails(true) the desktop has no program
  // to open it with and answers false.
  bool OpenDocument(const CString& pathOrUrl) override {
    opened_.push_back(pathOrUrl);
    return !openFails_;
  }
  void SetOpenFails(bool fails) { openFails_ = fails; }
  bool StartDetached(const CString& program, const std::vector<CString>& args) override {
    started_.push_back({program, args});
    return true;
  }

 private:
  std::deque<std::pair<UINT, Script>> scripts_;
  std::deque<CString> files_;
  std::deque<long long> colors_;
  std::deque<PrintSetup> setups_;
  std::vector<Record> dialogs_;
  std::vector<FileChoice> fileChoices_;
  std::vector<CString> opened_;
  bool openFails_ = false;
  std::vector<Started> started_;
  std::vector<CDialog*> modeless_;
};

namespace plat {
DesktopServices& Desktop();
// Installs services; null restores the process-wide headless instance.
void SetDesktop(DesktopServices* d);

class ScopedHeadlessDesktop {
 public:
  ScopedHeadlessDesktop() : previous_(&Desktop()) { SetDesktop(&d_); }
  ~ScopedHeadlessDesktop() { SetDesktop(previous_); }
  ScopedHeadlessDesktop(const ScopedHeadlessDesktop&) = delete;
  ScopedHeadlessDesktop& operator=(const ScopedHeadlessDesktop&) = delete;
  HeadlessDesktop& operator*() { return d_; }
  HeadlessDesktop* operator->() { return &d_; }

 private:
  HeadlessDesktop d_;
  DesktopServices* previous_;
};

// Opens a file or an address with the desktop's default program.
bool OpenWithDefaultProgram(const CString& pathOrUrl);
// Starts a program without waiting for it.
bool StartDetached(const CString& program, const std::vector<CString>& args = {});
// A picture in memory to draw into (the desktop's drawing when it has one).
std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill = RGB(255, 255, 255));
}  // namespace plat
