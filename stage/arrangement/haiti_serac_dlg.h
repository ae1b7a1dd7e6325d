// The arrangement conditions of the SERAC method (dialog 11413 "補強材の配置
// 条件"): the member rows that fit the panels (shown), the driving angle, the
// horizontal-spacing rule of the 1.80 m and 0.90 m panels (or a free panel
// size from the facing conditions), and the member rows whose skin friction
// τp is reduced. The right-hand part with the rows shows only while the
// reduction is on. Written only by OK.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/types.h"

class CCase;
class CDataSvl;
class CKikaku;
class CSpreadSheet60;
class CStg2Engine;

class CStage2_HaitiSeracDlg : public CDialog {
 public:
  enum { IDD = 11413 };
  enum {
    IDC_PICTURE = 11779, IDC_ROWS = 11855, IDC_TEIGEN = 11926, IDC_ANGLE_FROM = 11580, IDC_ANGLE_TO = 11581,
    IDC_ANGLE_PITCH = 11582, IDC_ANGLE_NORMAL = 11135, IDC_KAISETU_ANGLE = 11837, IDC_RULE0 = 11852,
    IDC_RULE1 = 11856, IDC_RULE2 = 11853, IDC_RULE3 = 11854, IDC_RULE4 = 11857, IDC_FIXED_180 = 11800,
    IDC_FIXED_090 = 11801, IDC_PANEL = 11838, IDC_KAISETU_PANEL = 11805, IDC_COUNT = 11363, IDC_TEIGEN_GROUP = 11928,
    IDC_ALL_ON = 11930, IDC_ALL_OFF = 11931, IDC_GRID = 11929,
  };

  explicit CStage2_HaitiSeracDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void UpdateCount();
  // The member rows at the rule's vertical spacing into 11855.
  void UpdateRows();

 private:
  CSpreadSheet60& Grid() const;
  const CDataSvl* Panel() const;
  CDataSvl* Panel();
  void ApplyAngleRule();
  void ApplyRuleEnabling();
  void ApplyWidth();
  void ShowPanelCaption();
  void OnRule();
  void OnPanel();
  void SetAll(int value);

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  int m_nRule = -1;
  int m_bAngleNormal = 0;
  int m_bFixed180 = 0;
  int m_bFixed090 = 0;
  int m_bTeigen = 0;
  CRect m_rcFull;
};
