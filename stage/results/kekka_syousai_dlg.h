// The details of one arrangement candidate, member row by member row: the
// resistances of each row (dialog 11062, every method but the non-frame
// one), the required tensile force and the anchorage of the non-frame method
// (dialog 11257), and the chart of the allowable member forces (dialog
// 11319). They read the candidate and the case and change no design data.
#pragma once

#include "core/case/draw_figure_object.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/color_buttons.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CHokyoPattern;

// What the two member-detail dialogs share: the case and candidate they are
// given, the safety-factor and member grids, Enter moving on, and their start
// (the resize range from 550 x 300 to the initial width plus extraWidth by
// 1000, the grid growing, the tooltips).
class CKekkaDetailBase : public CDialog {
 public:
  enum { IDC_MODE_LABEL = 11428, IDC_MODE_SWITCH = 11427, IDC_FS_GRID = 11472, IDC_GRID = 11468, IDC_COPY = 6056,
         IDC_CLOSE = 11121 };
  CKekkaDetailBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) { m_resize.Bind(this); }
  void SetCase(CCase* c) { m_pCase = c; }
  void SetPattern(CHokyoPattern* p) { m_pPattern = p; }
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnEnterKey(CWnd* focus) override;

 protected:
  // False (the dialog ended) without a case or a candidate.
  bool StartDetail(int extraWidth);

  CCase* m_pCase = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_fsGrid;
  CResizeManage m_resize;
};

class CStage2_KekkaSyousaiDlg : public CKekkaDetailBase {
 public:
  enum { IDD = 11062 };
  enum { IDC_TPA_GRAPH = 11689, IDC_SLIP = 11470, IDC_POINT = 11077, IDC_NOTE = 11840 };
  enum { COL_SH = 1, COL_L, COL_LB, COL_L1, COL_L2, COL_BETA, COL_T1PA, COL_T2PA, COL_TSA, COL_TD, COL_TM, COL_SH_FORCE,
         COL_SS, COL_TAU, COL_COUNT = COL_TAU };

  explicit CStage2_KekkaSyousaiDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnCancel() override { OnClose(); }

  int GetDispModel() const { return m_nDispModel; }
  int GetSlipOfEntry(int i) const { return i >= 0 && i < 3 ? m_slips[i] : -1; }
  // The clipboard text of the member table.
  CString ClipText();

 private:
  void FillFsTable();
  void FillMembers();
  int SelectedSlip();
  void OnModeSwitch();
  void OnTpaGraph();
  void OnClose();

  int m_nDispModel = 0;
  int m_slips[3] = {0, 1, 2};
  CColorTextButton m_point;
};

class CStage2_KekkaSyousai2Dlg : public CKekkaDetailBase {
 public:
  enum { IDD = 11257 };
  enum { IDC_SUMMARY = 11615, IDC_INFO = 11617 };
  enum { COL_L = 1, COL_LB, COL_THETA, COL_THETA_RAW, COL_PRI, COL_LCA, COL_LPA, COL_ANCHOR, COL_CHECK, COL_JUDGE,
         COL_BASE, COL_PB1, COL_PB2, COL_TB, COL_MOVE, COL_PM1, COL_PM2, COL_TM, COL_TAU, COL_COUNT = COL_TAU };

  explicit CStage2_KekkaSyousai2Dlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnCancel() override { OnClose(); }

  int GetDispModel() const { return m_nDispModel; }
  CString ClipText();

 private:
  void FillSummary();
  void FillMembers();
  void OnModeSwitch();
  void OnClose();

  int m_nDispModel = 0;
};

class CStage2_KyoyouRyokuDlg : public CDialog {
 public:
  enum { IDD = 11319, IDC_FRAME = 11688, IDC_CLOSE = 11121 };
  explicit CStage2_KyoyouRyokuDlg(CWnd* parent = nullptr);
  void SetCase(CCase* c) { m_pCase = c; }
  void SetPattern(CHokyoPattern* p) { m_pPattern = p; }
  void SetSlide(int slip) { m_nSlip = slip; }
  void SetModel(int model) { m_nModel = model; }

  BOOL OnInitDialog() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  const CDrawFigureObject& Figure() const { return m_figure; }

 private:
  bool HasSlip() const;

  CCase* m_pCase = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  int m_nSlip = 0;
  int m_nModel = 0;
  CDrawFigureObject m_figure;
};
