// The length optimisation of the decided arrangement (dialog 11122
// "補強材長さ最適化") and its conditions (dialog 140 "最適化の条件設定"):
// the members are shortened step by step under the case's conditions, every
// variant is listed with its safety factors, cost and drilled lengths,
// previewed in the view, and the checked one becomes the decided
// arrangement.
#pragma once

#include <memory>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/my_dialog.h"
#include "platform/core/progress_ctrl.h"
#include "stage/dialogs/resize_ctrl.h"

class CCalcDriver;
class CCase;
class CHokyoPattern;
class CHokyoResArray;
class COptimizeLength;

class CStage2_OptimizeDlg : public CDialog {
 public:
  enum { IDD = 11122 };
  enum {
    IDC_CONDITIONS = 11367,
    IDC_METHOD = 11373,
    IDC_PITCH = 11374,
    IDC_UNIT = 1040,
    IDC_MIN_TOTAL = 11376,
    IDC_DIRECTION = 11377,
    IDC_RUN = 11368,
    IDC_FSP = 11375,
    IDC_PROGRESS = 11385,
    IDC_GRID = 11088,
    IDC_DETAIL = 11365,
    IDC_COST = 11181,
    IDC_COST_ERR = 11389,
    IDC_COPY = 6056,
  };
  enum { COL_CHECK = 1, COL_FS_A = 2, COL_FS_B, COL_FS_C, COL_COST, COL_SIGMA_LB, COL_FIRST_LB };

  explicit CStage2_OptimizeDlg(CWnd* parent = nullptr);
  ~CStage2_OptimizeDlg() override;
  void SetCasePtr(CCase* c) { m_pCase = c; }
  void SetStageNum(int stage) { m_nStage = stage; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

  CString ClipText();
  // The condition check of a run; false after the message.
  bool CheckConditions();

 private:
  // The progress bar of the dialog as the run drives it.
  class Progress : public CProgressCtrl {
   public:
    explicit Progress(CStage2_OptimizeDlg& dlg) : dlg_(dlg) {}
    void SetRange32(int lower, int upper) override;
    int SetPos(int pos) override;

   private:
    CStage2_OptimizeDlg& dlg_;
  };

  void ShowConditions();
  void SetupColumns();
  void FillList();
  void ComputeFs(CHokyoPattern* p);
  CHokyoPattern* Candidate(long row) const;
  void EnableCostButtons(CHokyoPattern* p, long row);
  void OnRun();
  void OnConditions();
  void OnDetail();
  void OnCostViewer(bool errors);
  void OnGridClick(long col, long row);
  void ReleaseDrivers();
  // 中止 (or the dialog closed) during a run: it ends after its current
  // candidate.
  void StopRun();

  CCase* m_pCase = nullptr;
  int m_nStage = 2;
  int m_surface[3] = {-1, -1, -1};
  CHokyoResArray* m_pList = nullptr;  // the case's candidates (borrowed)
  CHokyoPattern* m_pDecided = nullptr;
  std::unique_ptr<CCalcDriver> m_drivers[3];
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
  Progress m_progress{*this};
  // A run is under way, from its start until the candidates are shown, also
  // after 中止 (the button reads 計算開始 again before the run has ended).
  bool m_bRunning = false;
};

class COptimizeJoukenDlg : public CMyDialog {
 public:
  enum { IDD = 140 };
  enum {
    IDC_SAME = 1036,
    IDC_SLANTED = 1037,
    IDC_UNIT = 11372,
    IDC_UP = 1038,
    IDC_DOWN = 1039,
    IDC_RANGE = 1006,
    IDC_FROM = 11373,
    IDC_TO = 11374,
    IDC_PITCH = 11371,
    IDC_MIN_L2 = 11377,
    IDC_MIN_TOTAL = 11376,
  };
  explicit COptimizeJoukenDlg(CWnd* parent = nullptr) : CMyDialog(IDD, parent) {}
  void SetOptimizeLength(COptimizeLength* o) { m_pOpt = o; }
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void ApplyDirection();
  COptimizeLength* m_pOpt = nullptr;
};
