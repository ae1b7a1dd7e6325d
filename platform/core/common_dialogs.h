// The common dialogs of the framework over the desktop services: file open
// and save with filters and the overwrite question, colour choice and
// printer set-up.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog.h"

// File dialog flags.
enum : DWORD { OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_FILEMUSTEXIST = 0x1000,
               OFN_PATHMUSTEXIST = 0x800 };

class CFileDialog {
 public:
  // filter: "名前 (*.ext)|*.ext|...||", as the framework writes it.
  CFileDialog(BOOL openFileDialog, const CString& defExt = CString(), const CString& fileName = CString(),
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = CString(),
              CWnd* parent = nullptr);
  // IDOK with a path, IDCANCEL. A save dialog with OFN_OVERWRITEPROMPT asks
  // before it gives an existing file; No lets the person choose again.
  INT_PTR DoModal();
  CString GetPathName() const { return choice_.path; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  FileChoice& Choice() { return choice_; }
  DWORD m_ofnFlags;

 private:
  FileChoice choice_;
};

// The pairs of a filter text: ("名前 (*.ext)", "*.ext"), ...
std::vector<std::pair<CString, CString>> ParseFileFilter(const CString& filter);
// The question before an existing file is overwritten.
CString OverwriteQuestion(const CString& path);
// The file an open dialog proposes for initialPath: with no extension and no
// such file, the file with the default extension when it exists.
CString OpenProposal(const CString& initialPath, const CString& defaultExt);

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr) : color_(initial) {}
  INT_PTR DoModal();
  COLORREF GetColor() const { return color_; }

 private:
  COLORREF color_;
};

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = 0, CWnd* parent = nullptr) {}
  INT_PTR DoModal();
  const PrintSetup& Setup() const { return setup_; }
  PrintSetup& Setup() { return setup_; }
  CString GetDeviceName() const { return setup_.printer; }

 private:
  PrintSetup setup_;
};
