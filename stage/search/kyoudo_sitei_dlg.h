// The strength of a straight-line trial set (dialog 13013 "すべり面強度 Cφ指定方法"):
// four buttons, each closing the dialog with its strength kind: the
// strata's values (or the specified-strength list when the case's
// repeated-search strength setting is 6), the same with C = 0, the case's
// specified values 1 and 2.
#pragma once

#include "platform/core/dialog.h"

class CCase;

class CStage1_KyoudoSiteiDlg : public CDialog {
 public:
  enum { IDD = 13013 };
  enum {
    IDC_STRATA = 1106, IDC_FIX1 = 1107, IDC_STRATA_C0 = 1109, IDC_FIX2 = 1110,
    IDC_FIX1_C = 1122, IDC_FIX2_C = 1123, IDC_FIX1_FAI = 1124, IDC_FIX2_FAI = 1125,
  };
  explicit CStage1_KyoudoSiteiDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  // The chosen kind after IDOK: 2 strata, 3 strata C = 0, 4 and 5 the
  // specified values, 6 the list, 7 the list with C = 0.
  int GetKyoudo() const { return m_nKyoudo; }
  BOOL OnInitDialog() override;
  // Enter presses no button: the choice is a click.
  void OnEnterKey(CWnd* focus) override;

 private:
  bool UsesList() const;
  void Choose(int button);
  CCase* m_pCase = nullptr;
  int m_nKyoudo = 2;
};
