// The drilling-machine information (dialog 4147 "削孔機械の情報"): for one
// source document of the case's method, the machines it lists as a selection
// flow or as the range of application. It edits nothing; the document shown
// when it closes is handed back.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CKikaiJouhouDlg : public CDialog {
 public:
  enum { IDD = 4147 };
  enum {
    IDC_SOURCE = 2188, IDC_VIEW_FLOW = 2311, IDC_VIEW_RANGE = 2312, IDC_CITATION = 2308,
    IDC_PIC_0 = 2310, IDC_PIC_1 = 2313, IDC_PIC_OLD = 2316, IDC_PIC_3 = 2314, IDC_PIC_4 = 2315,
    IDC_GRID_0 = 2224, IDC_GRID_1 = 2226, IDC_GRID_OLD = 2228, IDC_GRID_2 = 2225, IDC_GRID_5 = 2227,
    IDC_NOTE_1 = 2399, IDC_NOTE_2 = 2400, IDC_NOTE_3 = 2401
  };
  // The document number of the old edition of the rock-bolt data.
  static constexpr int kOldEdition = -1;

  explicit CKikaiJouhouDlg(CWnd* parent = nullptr);
  // The current document, the seven-entry list (entries after the last -1)
  // and the first view (0 selection flow, 1 range of application).
  void SetSyuttenList(int current, const int* list, int view);
  // The document shown when the dialog closed; -1 for the old edition.
  int GetSyutten() const { return m_nShown; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The combo and citation texts of a document (the old edition: -1).
  static CString SourceName(int document);
  static CString Citation(int document);

 private:
  void SetHeadings();
  void UpdateView();
  int m_nCurrent = 0;
  int m_list[7] = {-1, -1, -1, -1, -1, -1, -1};
  int m_nPos = 0;
  int m_nFirstView = 0;
  int m_nOldPos = -1;
  int m_nView = -1;
  int m_nSource = 0;
  int m_nShown = 0;
};
