// The rounding settings "数値の丸め設定" (dialog 238): whether intermediate
// calculations are rounded, the rounding mode in general and for the safety
// factor Fs and the restraining force Pr, and the decimals of Fs, Pr, C, φ,
// Kh and the mouse input of the repeated-arc mesh (the program-wide rules of
// CUnitFilter). A change that touches computed values is confirmed first;
// the two result flags tell the caller to clear the results and to round
// the stored data again.
#pragma once

#include "platform/core/dialog.h"

class CCaseArray;

class CSetUnitDlg : public CDialog {
 public:
  enum { IDD = 238 };
  enum {
    IDC_ROUND = 1218,
    IDC_MODE_UP = 1088, IDC_MODE_DOWN = 1089, IDC_MODE_HALF = 1090,
    IDC_FS_MODE_UP = 1091, IDC_FS_MODE_DOWN = 1092, IDC_FS_MODE_HALF = 1093,
    IDC_PR_MODE_UP = 1097, IDC_PR_MODE_DOWN = 1098, IDC_PR_MODE_HALF = 1099,
    IDC_FS_2 = 1194, IDC_FS_3 = 1195, IDC_FS_4 = 1196,
    IDC_PR_0 = 1200, IDC_PR_1 = 1201, IDC_PR_2 = 1202,
    IDC_C_1 = 1203, IDC_C_2 = 1204, IDC_C_3 = 1205,
    IDC_FAI_0 = 1206, IDC_FAI_1 = 1211, IDC_FAI_2 = 1212, IDC_FAI_3 = 1213, IDC_FAI_4 = 1214,
    IDC_KH_2 = 1208, IDC_KH_3 = 1209,
    IDC_MESH_0 = 1207, IDC_MESH_1 = 1215, IDC_MESH_2 = 1216, IDC_MESH_3 = 1217,
    IDC_PR_GROUP = 1171, IDC_C_GROUP = 1302, IDC_MODE_GROUP = 1324, IDC_FSPR_MODE_GROUP = 1325,
    IDC_FS_MODE_LABEL = 1326, IDC_PR_MODE_LABEL = 1327,
  };

  explicit CSetUnitDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnRdoUnit0();
  void OnCkRound();
  // 1 when any of the Fs, Pr, φ, C or Kh decimals changed.
  int CheckDataRound() const;
  // 1 when the data are rounded again, or the rounding switch or a mode changed.
  int CheckCalcClear() const;

  // Set by OnOK: round the stored data again, clear every result.
  int m_nDataRound = 0;
  int m_nCalcClear = 0;

 private:
  // A value and what it was when the dialog opened.
  struct Setting {
    int value = -1;
    int start = -1;
    bool Changed() const { return value != start; }
  };
  Setting m_round, m_mode, m_modeFs, m_modePr, m_fs, m_pr, m_c, m_fai, m_kh, m_mesh;
};

// The rounding command of the main window: runs the dialog and, after OK,
// clears the results and rounds the data of every case that is not empty as
// the dialog's flags say, then redraws the view.
void SetRoundingRules(CCaseArray& cases);
