// The strength choice of a slip-surface segment (dialog 219 "すべり面強度
// Cφ指定方法"): one button per strength code, each ending the dialog with its
// code; the check "すべての区間に適用する" asks for every segment. The case's
// two specified pairs are shown beside their buttons.
#pragma once

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;

class CSuberiKyoudoDlg : public CDialog {
 public:
  enum { IDD = 219 };
  enum {
    IDC_BACK = 1105, IDC_BACK_C0 = 1108, IDC_STRATUM = 1106, IDC_STRATUM_C0 = 1109, IDC_PAIR1 = 1107, IDC_PAIR2 = 1110,
    IDC_ALL = 1126, IDC_C1 = 1122, IDC_C2 = 1123, IDC_FAI1 = 1124, IDC_FAI2 = 1125, IDC_PAIR_SET = 1112,
  };
  explicit CSuberiKyoudoDlg(CWnd* parent = nullptr);
  void SetCase(CCase* pCase) { m_pCase = pCase; }
  void SetStrengthType(int code) { m_nCode = code; }
  int GetStrengthType() const { return m_nCode; }
  int GetApplyAll() const { return m_bAll; }

  BOOL OnInitDialog() override;

 private:
  void OnCode(int code);
  CKeptCase m_pCase;
  int m_nCode = 0;
  int m_bAll = 0;
};
