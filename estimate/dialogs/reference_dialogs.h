// The two small dialogs the settings pages open: the reference table of
// addition rates and correction factors (dialog 4208) and the commentary on
// counting the relocations of the boring machine (dialog 4253).
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CSankoutiHoseiDlg : public CDialog {
 public:
  enum { IDD = 4208 };
  enum { IDC_GRID = 2047 };
  explicit CSankoutiHoseiDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double GetHosei() const { return m_dHosei; }
  // The factor of a cell (row 1-4, column 1-3 for Ⅰ-Ⅲ); NO_VALUE where the table has none.
  static double FactorAt(long row, long col);

 private:
  CSpreadSheet60 m_grid;
  double m_dHosei = 1.0;
};

class CKaisetuIsetuDlg : public CDialog {
 public:
  enum { IDD = 4253 };
  enum { IDC_PICTURE = 2390 };
  explicit CKaisetuIsetuDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
};

// Runs the reference table; after IDOK the chosen factor is in *factor.
int RunSankoutiHoseiDlg(double* factor);
void RunKaisetuIsetuDlg();
