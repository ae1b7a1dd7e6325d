// The member adjustment table of the non-frame method (dialog 11260
// "補強材の調整"): the decided arrangement's rows with the required force of
// each member and the pull-out resistances of the stable and the moving
// layer; a typed total length re-places the member and everything is
// recomputed at once. The arrangement is edited in place; the copy taken at
// opening goes back on Cancel.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CHokyoPattern;
class CKikaku;

class CStage2_SyousaiNnfDlg : public CDialog {
 public:
  enum { IDD = 11260 };
  enum {
    IDC_MODE_LABEL = 11428,
    IDC_MODE_SWITCH = 11427,
    IDC_FS_BEFORE = 11216,
    IDC_FS_AFTER = 11213,
    IDC_COST = 11214,
    IDC_COST_DETAIL = 11359,
    IDC_SUMMARY = 11499,
    IDC_GRID = 11468,
    IDC_COPY = 6056,
    IDC_LINE = 11473,
  };
  enum { COL_USE = 1, COL_MATERIAL, COL_SIZE, COL_D, COL_X, COL_Y, COL_ANGLE, COL_L, COL_EXTRA, COL_LB, COL_BASE,
         COL_MOVE, COL_THETA, COL_PRI, COL_PB1, COL_PB2, COL_TB, COL_PM1, COL_PM2, COL_TM, COL_COUNT = COL_TM };

  explicit CStage2_SyousaiNnfDlg(CWnd* parent = nullptr);
  ~CStage2_SyousaiNnfDlg() override;
  void SetDataPtr(CCase* c, int slip, int stage, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  int GetDispMode() const { return m_nDispMode; }
  double GetFsAfter(int i) const { return m_dFsAfter[i]; }
  CString ClipText();

 private:
  CHokyoPattern* Pattern() const;
  int LoadCase() const;
  void RecalcSummary();
  void ShowFs();
  void FillAll();
  void FillRow(int i);
  void FillSummaryLine();
  void OnLengthChange(long col, long row);
  void OnModeSwitch();

  CCase* m_pCase = nullptr;
  int m_nSlip = 0;
  int m_nStage = 2;
  CKikaku* m_pKikaku = nullptr;
  double m_dFsAfter[2];
  CHokyoPattern* m_pSaved = nullptr;  // owned until Cancel hands it back
  int m_nDispMode = 0;
  bool m_bUpdating = false;
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
};
