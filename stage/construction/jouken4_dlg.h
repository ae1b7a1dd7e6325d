// The conditions of the stability check during construction (dialog 11069
// "施工時の照査　設定"): the planned safety factor Fsp, which situation's
// member strengths apply, the corrosion allowance, pore pressure and the
// quantities of a member's tensile resistance. Everything lives in the
// case's stage-4 engine and is written only by OK; the engine checks the
// values when a calculation starts.
#pragma once

#include "platform/core/my_dialog.h"

class CCase;
class CStg2Engine;
class CStg4Engine;

class CStage4_JoukenDlg : public CMyDialog {
 public:
  enum { IDD = 11069 };
  enum {
    IDC_FSP = 11239, IDC_REF_FSP = 11004, IDC_NORMAL = 11249, IDC_TEMPORARY = 11356, IDC_NO_CORROSION = 12038,
    IDC_SUIATU = 11068, IDC_SCK = 11395, IDC_SCK_UNIT = 11038, IDC_REF_TAUC = 11003, IDC_TAUC_NORMAL = 11046,
    IDC_TAUC_NORMAL_UNIT = 11039, IDC_TAUC_TEMPORARY = 11047, IDC_TAUC_TEMPORARY_UNIT = 11040,
    IDC_FSA_NORMAL = 11233, IDC_FSA_TEMPORARY = 11350, IDC_REF_FSA = 11020, IDC_MYU_TITLE = 11620,
    IDC_MYU_EQ = 11621, IDC_MYU = 11234, IDC_REF_MYU = 11021, IDC_RAMDA = 11235, IDC_REF_RAMDA = 11022,
    IDC_NO_T1PA = 11538, IDC_T1PA_NOTE = 11624, IDC_COPY = 11219,
  };

  explicit CStage4_JoukenDlg(CWnd* parent = nullptr);
  // The case and, from it, its stage-2 and stage-4 engines.
  void SetCasePtr(CCase* pCase);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // 常時 τc and Fsa for the permanent situation, 仮設 for the temporary one.
  void EnableSituation(int situation);
  // μ is typed only while T1pa is considered.
  void EnableMyu();
  // The corrosion check applies to the temporary situation only; a
  // disabled check keeps its tick.
  void EnableCorrosion();
  void OnSituation();
  void OnNoT1pa();
  void OnCopy();
  void OnRefFsp();
  void OnRefTauc();
  void OnRefFsa();
  void OnRefMyu();
  void OnRefRamda();
  void SetNumber(int id, double value);
  // Before OK writes the conditions: true when the stored stage-4 results
  // do not rest on what changed, or the question to clear them was
  // answered Yes (they are then cleared).
  bool CheckConditionChange();

  CCase* m_pCase = nullptr;
  CStg2Engine* m_pStg2 = nullptr;
  CStg4Engine* m_pStg4 = nullptr;
  int m_bSuiatu = 0;
  int m_nSituation = -1;
  int m_nNoT1pa = 0;
  int m_bNoCorrosion = 0;
};
