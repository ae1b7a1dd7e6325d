// The restriction conditions of the slip-surface results of each excavation
// step (dialog 11102 "規制条件"): the ranges of Fs, T and depth (average
// layer thickness for straight lines) that a result must meet to count for
// the step's minimum, whether slips whose head lies at or below the
// excavation level are left out, and the exclusions. The dialog only moves
// values between the key, the stage-4 engine and its controls; the opener
// writes the key back (WriteRepKey) and re-evaluates the stored results.
#pragma once

#include "platform/core/dialog.h"

class CRepKey;
class CStg4Engine;

class CStage4_KiseiJoukenDlg : public CDialog {
 public:
  enum { IDD = 11102 };
  enum {
    IDC_FS_ON = 11003, IDC_PR_ON = 11035, IDC_T_ON = 11051, IDC_DEPTH_ON = 11052,
    IDC_FS_REL = 12014, IDC_PR_REL = 12016, IDC_T_REL = 12017, IDC_DEPTH_REL = 11283,
    IDC_FS_LO = 11155, IDC_FS_HI = 11158, IDC_PR_LO = 11157, IDC_PR_HI = 11160,
    IDC_T_LO = 11009, IDC_T_HI = 11012, IDC_DEPTH_LO = 11011, IDC_DEPTH_HI = 11013,
    IDC_FS_REL1 = 11213, IDC_FS_NAME = 11219, IDC_FS_REL2 = 11218,
    IDC_PR_REL1 = 11214, IDC_PR_NAME = 11225, IDC_PR_REL2 = 11222,
    IDC_T_REL1 = 11215, IDC_T_NAME = 11226, IDC_T_REL2 = 11223,
    IDC_DEPTH_REL1 = 11216, IDC_DEPTH_NAME = 11227, IDC_DEPTH_REL2 = 11224,
    IDC_TOP_GROUP = 12066, IDC_TOP_KEEP = 11309, IDC_TOP_EXCLUDE = 11310,
    IDC_EXCL_OVERHANG = 11393, IDC_EXCL_ABNORMAL = 11859,
  };
  // Rows of limits: Fs, Pr, T, depth.
  enum { ROW_FS = 0, ROW_PR = 1, ROW_T = 2, ROW_DEPTH = 3, ROWS = 4 };

  explicit CStage4_KiseiJoukenDlg(CWnd* parent = nullptr);
  // Keeps the engine and reads its result key for stage 4.
  void SetEngine(CStg4Engine* engine);
  // 0 simple, 1 basic; not given by the automatic and manual dialogs.
  void SetMode(int mode) { m_nMode = mode; }
  void ReadRepKey(const CRepKey* key, int stage);
  // The depth row goes to the average-thickness fields for a straight-line
  // search, else to the depth fields; the other block stays as it was.
  void WriteRepKey(CRepKey* key) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void EnableRow(int row);
  void ShowRelation(int row);
  void OnRowCheck(int row);

  CStg4Engine* m_pEngine = nullptr;
  int m_nStage = 4;
  int m_nLine = 0;
  int m_nMode = -1;
  int m_bOn[ROWS] = {0, 0, 0, 0};
  int m_nRel[ROWS] = {-1, -1, -1, -1};
  double m_dBound[ROWS][2] = {{NO_VALUE, NO_VALUE}, {NO_VALUE, NO_VALUE}, {NO_VALUE, NO_VALUE}, {NO_VALUE, NO_VALUE}};
  int m_nTopLevel = -1;
  int m_bExclOverhang = 0;
  int m_bExclAbnormal = 0;
};
