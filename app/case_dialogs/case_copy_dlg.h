// The case copy dialog (277): one case onto another slot of the project,
// from the project itself or from the cases of another project file.
#pragma once

#include <memory>

#include "platform/core/dialog.h"

class CCaseArray;
class CEstyFile;
class CHanFile;
class CTaluskApp;

class CCaseCopyDlg : public CDialog {
 public:
  enum { IDD = 277, IDC_DST_LIST = 1010, IDC_FILE_LABEL = 1011, IDC_COPY = 1012, IDC_SRC_LIST = 1013,
         IDC_SRC_DRAW = 1014, IDC_DST_DRAW = 1015, IDC_READ_FILE = 1009 };
  explicit CCaseCopyDlg(CWnd* parent = nullptr);
  ~CCaseCopyDlg() override;
  void SetCaseArray(CCaseArray* cases) { m_pSrc = m_pDst = cases; }
  // The master files the cases of another project file are read with.
  void SetMasterFiles(CEstyFile* esty, CHanFile* han) {
    m_pEsty = esty;
    m_pHan = han;
  }
  int GetLastDestination() const { return m_nLastDst; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  // The source and destination drawings.
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void FillLists();
  void OnCopy();
  void OnReadFile();

  CCaseArray* m_pSrc = nullptr;
  CCaseArray* m_pDst = nullptr;
  std::unique_ptr<CCaseArray> m_fileCases;
  CString m_strFileLabel;
  int m_nDst = 0;
  int m_nSrc = 0;
  int m_nLastDst = -1;
  bool m_bFromFile = false;
  CEstyFile* m_pEsty = nullptr;
  CHanFile* m_pHan = nullptr;
};

// Opens the case copy dialog on the application's cases (the main window's command).
void ShowCaseCopyDlg(CTaluskApp& app);
