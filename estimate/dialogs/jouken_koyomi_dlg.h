// The calendar-day rate of the estimate conditions (dialog 4245 "暦日設定"):
// derived from working days and the calendar days they span, or entered.
#pragma once

#include "platform/core/dialog.h"

class CJoukenGaisan;

class CJoukenKoyomiDlg : public CDialog {
 public:
  enum { IDD = 4245 };
  enum {
    IDC_MODE_DAYS = 2357, IDC_MODE_SITEI = 2358, IDC_RATE_DERIVED = 2360, IDC_RATE_SITEI = 2361,
    IDC_KADOU = 2363, IDC_KOYOMI = 2364
  };
  explicit CJoukenKoyomiDlg(CWnd* parent = nullptr);
  void SetJoukenPointer(CJoukenGaisan* jouken) { m_pJouken = jouken; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void OnMode();
  void OnDaysChange();
  void ApplyEnabling();
  void ShowDerivedRate();
  CJoukenGaisan* m_pJouken = nullptr;
  int m_nMode = -1;
};
