// The result list of the stage-2 arrangement calculation (dialog 11060
// "補強材配置計算結果（配置別一覧表）"): the run of the design loop of the
// case's construction method, the candidates it kept with their safety
// factors, facing sizes, drilled lengths, costs and days, filtered and sorted
// by the engine's flags, one candidate marked and finally decided as the
// case's arrangement.
#pragma once

#include "core/stages/hokyo_res_array.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CHokyoPattern;
class CKikaku;
class CPartsPeculiar;
class CStg2Engine;
class ViewInf;

class CStage2_KekkaDlg : public CDialog {
 public:
  enum { IDD = 11060 };
  enum {
    IDC_RUN = 11176,
    IDC_MOVIE = 11422,
    IDC_FSP = 11375,
    IDC_FS_GRID = 11568,
    IDC_MODE_LABEL = 11428,
    IDC_MODE_SWITCH = 11427,
    IDC_HIDE_FS = 11390,
    IDC_HIDE_HAN = 11391,
    IDC_ESTY_GROUP = 11382,
    IDC_GAISAN = 11358,
    IDC_GAISAN_JOUKEN = 11359,
    IDC_KIJUN_LABEL = 11381,
    IDC_KIJUN = 11380,
    IDC_DAYS = 11932,
    IDC_KOYOMI = 11360,
    IDC_ESTY_NOTE = 11429,
    IDC_NOTES = 11936,
    IDC_NOTE_NNF = 11940,
    IDC_NOTE_NORMAL_PR = 11941,
    IDC_NOTE_QUAKE_PR = 11942,
    IDC_NOTE_LB1 = 11945,
    IDC_NOTE_LB2 = 11946,
    IDC_NOTE_LB4 = 11947,
    IDC_NOTE_LB3 = 11948,
    IDC_KAISETU = 11515,
    IDC_GRID = 11088,
    IDC_MEMBERS = 11179,
    IDC_FACING = 11183,
    IDC_COST = 11181,
    IDC_COST_ERR = 11389,
    IDC_DAYS_DETAIL = 11933,
    IDC_DAYS_ERR = 11392,
    IDC_PRINT = 11180,
    IDC_WORD = 11182,
    IDC_COPY = 6056,
    IDC_DECIDE = 11226,
    IDC_CLOSE = 11121,
  };
  // Columns of the candidate list.
  enum {
    COL_MARK = 1, COL_KIND, COL_SIZE, COL_SV, COL_SH, COL_ROWS, COL_ANGLE, COL_COND, COL_L, COL_FS_A, COL_FS_B,
    COL_FS_C, COL_FACING, COL_SIGMA_LB, COL_COST, COL_COST_FACING, COL_COST_TOTAL, COL_DAYS, COL_DAYS_FACING,
    COL_DAYS_TOTAL, COL_REMARK, COL_COUNT = COL_REMARK
  };

  explicit CStage2_KekkaDlg(CWnd* parent = nullptr);
  ~CStage2_KekkaDlg() override;
  void SetDataPtr(ViewInf* view, CCase* c, CKikaku* kikaku, CPartsPeculiar* parts);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The dialog has no OK button: Enter moves on, Escape closes as "閉じる".
  void OnOK() override {}
  void OnCancel() override { OnClose(); }
  void OnEnterKey(CWnd* focus) override;

  // The display the list set for the window (its chosen candidate, the
  // model of its loads and of its order) put back, as closing it puts it:
  // also for a list that failed and never closed.
  void PutDisplayBack();

  int GetDispModel() const { return m_nDispModel; }
  int GetSelectedNumber() const { return m_nSelNumber; }
  // The shown list (borrowed candidates).
  const CHokyoResArray& List() const { return m_list; }

 private:
  // ---- The tables (kekka_dlg.cpp) ----
  void FillFsTable();
  void SetSheetHeader();
  void ApplyColumnLayout();
  void FillList();
  void WriteRow(int index, CHokyoPattern* p, double fsp, bool& facingMet);
  void EnableRowButtons();
  void EnableErrorButtons(long row);
  void InitialSelection();
  void SelectRow(long row);
  int FsModel() const;
  void RefreshList();
  bool HasQuakeDisplay() const;
  CHokyoPattern* AtRow(long row) const;

  // ---- Events (kekka_dlg.cpp) ----
  void OnGridClick(long col, long row);
  void OnGridLeaveCell(long col, long row, long newCol, long newRow, BOOL* cancel);
  void OnHeadingClick(long col);
  void OnMarkClick(long row);
  void OnFilter(int* flag, int id);
  void OnModeSwitch();
  void OnClose();
  void ResetDisplayModel();
  void SetupResize();

  // ---- Estimate controls and commands (kekka_run.cpp) ----
  void FillKijunCombo();
  int KijunAt(int index) const;
  void EnableEstyControls();
  void OnGaisanCheck();
  void OnDaysCheck();
  void OnKijunChange();
  void OnGaisanJouken();
  void OnKoyomi();
  void OnRun();
  // After a run: the count of candidates made when the filters hide them all.
  void TellHiddenCandidates();
  bool CheckBeforeClear();
  bool RunCommon();
  bool RunNonFrame();
  void OnMembers();
  void OnFacing();
  void OnRowViewer(int which);
  void OnKaisetu();
  void OnPrint(UINT command);
  void OnCopy();
  CString GridClipText();
  void OnDecide();
  CHokyoPattern* ActiveCandidate();

  ViewInf* m_pView = nullptr;
  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CPartsPeculiar* m_pParts = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  int m_nDispModel = 0;
  CHokyoResArray m_list;  // borrowed candidates
  int m_nSelNumber = -1;
  int m_kijunList[11] = {};
  int m_bGaisan = 0;
  int m_bDays = 0;
  int m_bMovie = 0;
  int m_nKijunIndex = -1;
  int m_bGaisanStart = 0;
  int m_bDaysStart = 0;
  int m_nKijunStart = 0;
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_fsGrid;
  CResizeManage m_resize;
};
