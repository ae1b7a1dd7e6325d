// The reference values of the member specification taken by clicking a cell
// of a published table: the drilling diameter (dialog 11503) from one of two
// tables, or the fixed 90 mm of the HALU panel method, and the reduction
// coefficient λ of the bar's tensile force (11129).
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CSankoutiSakkoukeiDlg : public CDialog {
 public:
  enum { IDD = 11503 };
  enum {
    IDC_SOURCE = 12005, IDC_CITATION = 11304, IDC_GRID_NEXCO = 11462, IDC_GRID_ROCK = 2226, IDC_HALU_PICTURE = 12081,
    IDC_HALU_TEXT1 = 12082, IDC_HALU_TEXT2 = 12083, IDC_HALU_TEXT3 = 12084, IDC_HALU_TEXT4 = 12085, IDC_HALU_GRID = 5282,
  };
  static constexpr int kHalu = 14;

  explicit CSankoutiSakkoukeiDlg(CWnd* parent = nullptr);
  // The first argument has no effect; the second is the case's method.
  void SetKohoType(int, int kohoType) { m_nKohoType = kohoType; }
  int GetSakkoukei() const { return m_nSakkoukei; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Where a move of the active cell of a table ends: the target itself, a
  // redirected cell, or false when the move is refused.
  static bool NexcoTarget(long& col, long& row);
  static bool RockTarget(long& col, long& row);

 private:
  void ApplySource();
  int Diameter();
  int m_nKohoType = 0;
  int m_nComboIndex = 0;
  int m_nSakkoukei = 0;
  CString m_strCitation;
  CSpreadSheet60 m_gridNexco, m_gridRock;
};

class CSankoutiTensileDlg : public CDialog {
 public:
  enum { IDD = 11129, IDC_GRID = 11467 };
  explicit CSankoutiTensileDlg(CWnd* parent = nullptr);
  double GetLambda() const { return m_dLambda; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  double m_dLambda = NO_VALUE;
  CSpreadSheet60 m_grid;
};
