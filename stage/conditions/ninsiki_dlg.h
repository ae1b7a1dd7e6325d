// The result of the stratum recognition of stage 0 (dialog 11494): how many
// strata were found and which way the slope rises, and, while strata lack
// their soil constants, whether to set them now (OK).
#pragma once

#include "platform/core/dialog.h"

class CStage0_NinsikiDlg : public CDialog {
 public:
  enum { IDD = 11494 };
  enum { IDC_RESULT = 11991, IDC_QUESTION = 11992, IDC_PICTURE = 11688 };

  explicit CStage0_NinsikiDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetResult(int strata, BOOL rightRising, int strataWithoutProperties) {
    m_nStrata = strata;
    m_bRightUpper = rightRising;
    m_nNoProp = strataWithoutProperties;
  }
  BOOL OnInitDialog() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  int m_nStrata = 0;
  BOOL m_bRightUpper = TRUE;
  int m_nNoProp = 0;
  CString m_strResult, m_strQuestion;
};
