// The notice "注意：のり面工低減係数の変更について": with the wire type of the
// prest net the facing reduction factor μ is to be 0.8.
#pragma once

#include "platform/core/dialog.h"

class CHanTeigenNoticeDlg : public CDialog {
 public:
  enum { IDD = 1467, IDC_VALUE = 5019 };
  explicit CHanTeigenNoticeDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
};
