// The frame-weight load assistant (dialog 6066 "のり枠重量の入力補助"): the
// dimensions of a slope frame and its infill give the load the frame puts on
// the slope, for one distributed load. The dialog edits the load's frame
// input while it is open (Cancel puts it back) and hands back q, the load per
// horizontal metre, which the loads page writes into the load's intensities.
#pragma once

#include "core/section/frame_load_input.h"
#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;
class CSpKaju;

class CWakuKajuDlg : public CDialog {
 public:
  enum { IDD = 6066 };
  enum {
    IDC_REF_SECTION = 6112, IDC_REF_GAMMA_C = 6110, IDC_REF_GAMMA_E = 6111, IDC_PRINT = 6116, IDC_WORD = 6135,
    IDC_X1 = 6113, IDC_X2 = 6114, IDC_L = 6115, IDC_B = 6117, IDC_H = 6118, IDC_HE = 6120, IDC_INFILL = 6121,
    IDC_LX = 6122, IDC_LY = 6123, IDC_GAMMA_C = 6124, IDC_GAMMA_E = 6132, IDC_W = 6128, IDC_Q = 6129,
    IDC_NAME = 6134, IDC_HE_CAPTION = 6119, IDC_GAMMA_E_CAPTION = 6133, IDC_HE_UNIT = 6125,
    IDC_INFILL_GROUP = 6136, IDC_GAMMA_C_UNIT = 6126, IDC_GAMMA_E_UNIT = 6127, IDC_W_UNIT = 6130,
    IDC_Q_UNIT = 6131,
  };
  // The report kind of the frame loads (UM_PRINT, UM_WORD).
  static constexpr int kPrnKind = 6;

  explicit CWakuKajuDlg(CWnd* parent = nullptr);
  // The case and the load, both borrowed: the slope length L under the
  // load's range is measured on the planned ground, and the load's frame
  // input is kept for Cancel.
  void SetData(CCase* pCase, CSpKaju* load);
  double GetSlopeLength() const { return m_dL; }
  // After OK: the load per horizontal metre (kN/m2), NO_VALUE when incomplete.
  double GetQ() const { return m_dQ; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ReadControls();
  void Recompute();
  void EnableInfill();
  void OnRefSection();
  void OnRefGamma(int kind);
  void OnPrint();
  void OnWord();

  CKeptCase m_pCase;
  CSpKaju* m_pLoad = nullptr;
  sWakuInpKaju m_backup;
  double m_dL = 0;
  double m_dQ = NO_VALUE;
};

// Opens the assistant for a load of the loads page. A load whose range X1-X2
// is not entered yet is refused with the message; the answer is IDOK with q
// set (NO_VALUE when the input gives none) or IDCANCEL.
int WakuKajuDlgShow(CCase* pCase, CSpKaju* load, double* q, CWnd* parent = nullptr);
