// The member adjustment table (dialog 11099 "補強材の調整") of the decided
// arrangement of every method but the non-frame one, in stages 2 and 3 and
// as the detail view of the repeated-search result list: each row's use,
// drilling diameter, head, spacing, angle, total and extra length edited by
// hand with its forces recomputed at once; rows inserted and deleted, the
// spec or head part of a range changed, the lengths optimised. The decided
// arrangement is edited in place; the copy taken at opening goes back on
// Cancel.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CHokyoPattern;
class CKikaku;
class CPartsPeculiar;

class CStage2_SyousaiDlg : public CDialog {
 public:
  enum { IDD = 11099 };
  enum {
    IDC_MODE_LABEL = 11428,
    IDC_MODE_SWITCH = 11427,
    IDC_SURFACE_LABEL = 11357,
    IDC_SURFACE = 11356,
    IDC_FS_BEFORE = 11216,
    IDC_FS_AFTER = 11213,
    IDC_COST_LABEL = 11381,
    IDC_COST = 11214,
    IDC_COST_UNIT = 11860,
    IDC_COST_DETAIL = 11359,
    IDC_DAYS_LABEL = 11382,
    IDC_DAYS = 11215,
    IDC_DAYS_UNIT = 11861,
    IDC_DAYS_DETAIL = 11360,
    IDC_TPA_GRAPH = 11689,
    IDC_SPEC = 11261,
    IDC_PARTS = 11262,
    IDC_INSERT = 11260,
    IDC_DELETE = 11259,
    IDC_NOTE = 11424,
    IDC_GRID = 11468,
    IDC_OPTIMIZE = 11364,
    IDC_COPY = 6056,
    IDC_SUPPLEMENT = 11425,
    IDC_LINE = 11473,
  };
  enum { COL_USE = 1, COL_MATERIAL, COL_SIZE, COL_PART, COL_D, COL_X, COL_Y, COL_SH, COL_ANGLE, COL_L, COL_EXTRA,
         COL_FACING, COL_LB, COL_L1, COL_L2, COL_BETA, COL_T1PA, COL_T2PA, COL_TSA, COL_TD, COL_TM, COL_SH_FORCE,
         COL_SS, COL_COUNT = COL_SS };
  // The slip index of the detail view of the repeated-search results.
  static constexpr int kDetailSlip = 6;

  explicit CStage2_SyousaiDlg(CWnd* parent = nullptr);
  ~CStage2_SyousaiDlg() override;
  void SetDataPtr(CCase* c, int slip, int stage, CKikaku* kikaku, CPartsPeculiar* parts);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  int GetSlip() const { return m_nSlip; }
  int GetDispMode() const { return m_nDispMode; }
  double GetFsAfter(int i) const { return m_dFsAfter[i]; }
  CString ClipText();
  // The surface (0, 1, 2) of the combo's text, -1 for another text.
  int GetSurfaceFromCombo();

 private:
  CHokyoPattern* Pattern() const;
  bool IsDetailView() const { return m_nSlip == kDetailSlip; }
  int TableSlip() const;
  int TableLoadCase() const;
  void FillSurfaceCombo();
  void RecalcResults();
  void UpdateSummary();
  void FillTable();
  void FillRow(int i);
  void OnCellChange(long col, long row);
  void OnCheck(long col, long row, short state);
  void OnKey(short* key, short shift);
  void OnSurfaceChange();
  void OnModeSwitch();
  void OnDelete();
  void OnInsert();
  void OnSpecChange();
  void RefitParts(int from, int to);
  void OnPartsChange();
  void OnOptimize();
  void OnTpaGraph();

  CCase* m_pCase = nullptr;
  int m_nSlip = 0;
  int m_nStage = 2;
  CKikaku* m_pKikaku = nullptr;
  CPartsPeculiar* m_pParts = nullptr;
  double m_dFsBefore[3];
  double m_dFsAfter[3];
  CHokyoPattern* m_pSaved = nullptr;  // owned until Cancel hands it back
  int m_nSck = 0;
  double m_dFsa[3];
  double m_dMyu;
  double m_dRamda;
  int m_nDispMode = 0;
  int m_bInitialised = 0;
  bool m_bBusy = false;
  bool m_bSeracAlias = false;
  int m_surfaceOfEntry[3] = {-1, -1, -1};
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
};

namespace results {
// The safety factor after reinforcement as the adjustment tables show it:
// rule 13, exponent form beyond 100000, empty for no value; the sign kept.
CString AfterFsText(double v);
}  // namespace results
