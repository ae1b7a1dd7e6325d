// The conditions of the stage-1 stability analysis (dialog 11015): model,
// earthquake and Kh, planned safety factors, formula and pore pressure, the
// method of examination and the shape and strength of repeated searches.
// OK writes the case, after the questions that clear later results.
#pragma once

#include <vector>

#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"

class CCase;
class CKyoudoArray;

class CStage1_JoukenDlg : public CDialog {
 public:
  enum { IDD = 11015 };
  enum {
    IDC_PERMANENT = 11742, IDC_TEMPORARY = 11741, IDC_QUAKE = 11073, IDC_REF_KH = 8578, IDC_KH_LABEL = 11079,
    IDC_KH_EQ = 11080, IDC_KH = 11063, IDC_FS_NORMAL_LABEL = 11743, IDC_FS_NORMAL_EQ = 11744, IDC_FS_NORMAL = 11064,
    IDC_FS_QUAKE_LABEL = 11081, IDC_FS_QUAKE_EQ = 11082, IDC_FS_QUAKE = 11065, IDC_FS_TEMP_LABEL = 11083,
    IDC_FS_TEMP_EQ = 11084, IDC_FS_TEMP = 11070, IDC_REF_FSP = 8577, IDC_SIKI0 = 11066, IDC_SIKI1 = 11067,
    IDC_SIKI2 = 11069, IDC_SIKI_HELP = 11076, IDC_SUIATU = 11068, IDC_CALC_COND = 11140, IDC_SITEI = 12058,
    IDC_REPEAT = 12061, IDC_SITEI_NOTE = 1256, IDC_SHAPE_GROUP = 12068, IDC_ARC = 12059, IDC_LINE = 12060,
    IDC_ARC_PICTURE = 12071, IDC_LINE_PICTURE = 12070, IDC_LINE_HELP = 11078, IDC_STRENGTH_GROUP = 11188,
    IDC_STRATA = 11244, IDC_SPECIFIED = 11245, IDC_LIST = 11253, IDC_C_LABEL = 11255, IDC_C = 11192,
    IDC_C_UNIT = 1238, IDC_FAI_LABEL = 11256, IDC_FAI = 11194, IDC_FAI_UNIT = 1239, IDC_POINT = 11077,
  };

  explicit CStage1_JoukenDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  void SetKyoudoArray(CKyoudoArray* kyoudo) { m_pKyoudo = kyoudo; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void EnableModel();
  void EnableQuake();
  void EnableStrength();
  void SetCaptions();
  void ShowCF();
  // The question of a new method or repeated shape: 0 when neither
  // changed, -1 on No, else the stage its results are cleared from once OK
  // has every answer (ApplyMethodChange then switches the method and clears).
  int AskMethodChange();
  void ApplyMethodChange(int fromStage);
  // The conditions the stored results were worked with, checked on OK: a
  // change that the slices' forces take (model, earthquake, Kh, formula,
  // pore pressure, slip strength) asks about the results from stage 1, a
  // new planned safety factor about those from stage 2 (the arrangement was
  // designed and judged against it); not asked when the method's change
  // clears them already (methodFrom, as AskMethodChange gave it). False on
  // No; on Yes the cases to clear and the stage are in toClear and
  // fromStage, nothing is cleared yet.
  bool AskConditionChange(int methodFrom, std::vector<CCase*>& toClear, int& fromStage);
  // Whether a planned safety factor the results are judged by differs from
  // the case's.
  bool FspChanged();

  void OnPermanent();
  void OnTemporary();
  void OnQuake();
  void OnMethod();
  void OnShape();
  void OnStrength();
  void OnList();
  void OnRefFsp();
  void OnRefKh();
  void OnKhChange();
  void OnSikiHelp();
  void OnLineHelp();
  void OnCalcCond();
  void OnPoint();

  CCase* m_pCase = nullptr;
  CKyoudoArray* m_pKyoudo = nullptr;
  int m_nModel = -1;
  int m_bQuake = -1;
  int m_bSuiatu = -1;
  int m_nSiki = -1;
  int m_nMethod = -1;
  int m_nShape = -1;
  int m_nStrength = -1;
  double m_dC = NO_VALUE;
  double m_dFai = NO_VALUE;
  double m_dLastKh = NO_VALUE;
  int m_nInitMethod = -1;
  int m_nInitShape = -1;
  int m_nInitNQK = -1;
  CColorTextButton m_btnPoint;
};
