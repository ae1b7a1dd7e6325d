// The length conditions of the non-frame method (dialog 11258 "補強材の長さ
// 条件", modeless): the least total length Lmin, the least anchorage length
// L2min and the rounding unit; the extra length is fixed at 0.17 m. OK and
// Cancel send UM_CLOSE_LEN_DLG (wParam 1, 2) to the main window; the stage
// takes the window down.
#pragma once

#include "platform/core/dialog.h"

class CCase;
class CKikaku;
class CStg2Engine;

class CStage2_LenNnfDlg : public CDialog {
 public:
  enum { IDD = 11258 };
  enum {
    IDC_LMIN = 11038, IDC_L2MIN = 11039, IDC_NOTE = 11424, IDC_YOCHO = 11553, IDC_MARUME = 11022,
    IDC_FIGURE1 = 11780, IDC_FIGURE2 = 11781,
  };
  // The fixed extra length of the method (m).
  static constexpr double kYocho = 0.17;

  explicit CStage2_LenNnfDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
};
