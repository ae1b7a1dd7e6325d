// Tab 0 of the estimate conditions (page 4001 "積算基準"): the labour-rate
// file of the standard in use and the unit-price file, each loadable into the
// application's table at once, and the work items the standard prices.
#pragma once

#include "estimate/dialogs/jouken_page.h"

class CBuga;
class CTanka;

class CJoukenKijunDlg : public CJoukenPageDlg {
 public:
  enum { IDD = 4001 };
  enum {
    IDC_GROUP = 2092, IDC_BUGA_EDITION = 2004, IDC_BUGA_FILE = 2130, IDC_BUGA_LOAD = 1005,
    IDC_TANKA_EDITION = 2007, IDC_TANKA_FILE = 2131, IDC_TANKA_LOAD = 1008
  };
  // The work-item labels: left column L1-L6, right column R1-R6.
  static constexpr int kItemIds[12] = {2083, 2084, 2085, 2086, 2087, 2088, 2089, 2090, 2091, 2093, 2096, 2097};

  explicit CJoukenKijunDlg(CWnd* parent = nullptr);
  void SetJoukenPointer(CJoukenGaisan* jouken) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The labour table of a standard in the conditions' tables (null outside 0-10).
  static CBuga* BugaOf(const CJoukenGaisan& j, int kijun);

 private:
  void OnBugaFile();
  void OnTankaFile();
  CString m_strBugaEdition, m_strBugaFile, m_strTankaEdition, m_strTankaFile;
};
