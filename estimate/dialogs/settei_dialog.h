// Settings dialog 4149 "概算工事費の諸設定": how a table total may be rounded
// when its miscellaneous costs are added.
#pragma once

#include "platform/core/dialog.h"

class CSettei;

class CSetteiDlg : public CDialog {
 public:
  enum { IDD = 4149 };
  enum { IDC_MARUME_1000 = 2189, IDC_MARUME_100 = 2190, IDC_MARUME_10 = 2191, IDC_MARUME_NONE = 2192 };
  explicit CSetteiDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  // The settings to edit (borrowed); OK stores the choice into them.
  void SetSetteiPointer(CSettei* settei) { m_pSettei = settei; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CSettei* m_pSettei = nullptr;
  int m_nMarume = -1;
};
