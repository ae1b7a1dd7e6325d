// The strength of a tension crack (dialog 271 "亀裂の強度"): the stratum's
// value with C = 0 or one of the case's two specified pairs (codes 3, 4, 5).
// A pair that is not fully set cannot be chosen.
#pragma once

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;

class CKiretuKyoudoDlg : public CDialog {
 public:
  enum { IDD = 271 };
  enum { IDC_STRATUM_C0 = 1002, IDC_PAIR1 = 1003, IDC_PAIR2 = 1004, IDC_PAIR1_TEXT = 1005, IDC_PAIR2_TEXT = 1006 };
  explicit CKiretuKyoudoDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) { m_pCase.EndsDialog(*this); }
  void SetCase(CCase* pCase) { m_pCase = pCase; }
  // After OK: 3, 4 or 5.
  int GetStrengthType() const { return m_nCode; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CKeptCase m_pCase;
  int m_nRadio = 0;
  int m_nCode = 3;
};
