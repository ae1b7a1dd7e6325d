// The workbench of the repeated slip-surface search of stages 1 and 3
// (dialog 11028): the list of results that pass the display conditions,
// sorted by a header click, the selected result shown in the view, the
// normal (or temporary) and earthquake values, the registration of slip
// surfaces A, B and C (stage 3: its slip, or the two SERAC slips) into the
// case, and the run of the search with its outputs.
#pragma once

#include <array>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"
#include "stage/dialogs/color_buttons.h"
#include "stage/dialogs/resize_ctrl.h"
#include "stage/search/reg_marks.h"

class CCalcProgressDlg;
class CCase;
class CRepEngine;
class CRepPoint;
class ViewInf;

class CStage1_EnkoKekkaDlg : public CDialog {
 public:
  enum { IDD = 11028 };
  enum {
    IDC_CONTOUR = 11008,
    IDC_CONTOUR_TEXT = 11220,
    IDC_CONDITIONS = 11036,
    IDC_CONDITION_TEXT = 11221,
    IDC_RUN = 11039,
    IDC_MODE_LABEL = 11428,
    IDC_MODE_SWITCH = 11427,
    IDC_FSP_CAPTION = 11175,
    IDC_FSP = 11225,
    IDC_COUNTS = 11223,
    IDC_INTERRUPTED = 11224,
    IDC_GRID = 11088,
    IDC_DETAIL = 11140,
    IDC_FACING = 11142,
    IDC_PRINT = 11056,
    IDC_WORD = 11182,
    IDC_COPY = 6056,
    IDC_HIDDEN = 6057,
    IDC_REGISTER = 11057,
    IDC_CLOSE = 11117,
    IDC_MOVIE = 11422,
    IDC_SHOW_ALL = 11796,
    IDC_POINT = 11077,
    IDC_COPY_CONDITIONS = 11219,
  };
  // Told when the list cannot hold all its rows; it shows the first ones.
  static constexpr const char* kListShortText = "メモリが不足したため、一覧に一部の結果しか表示できませんでした。";
  // Grid columns.
  enum { COL_A = 1, COL_B = 2, COL_C = 3, COL_REG = 4, COL_NORMAL = 5, COL_QUAKE = 6, COL_X = 7, COL_Y = 8,
         COL_R = 9, COL_DEPTH = 10, COL_S = 11, COL_T = 12, COL_SR = 13, COL_FS = 14, COL_FS_AFTER = 15,
         COL_PR = 16, COL_TAU = 17, COL_TD = 18, COL_FACING = 19, COL_COUNT = 19 };
  static constexpr COLORREF kExtreme = RGB(200, 230, 64);

  explicit CStage1_EnkoKekkaDlg(CWnd* parent = nullptr);
  // A list that opened and is dropped without its window's end (created
  // for a picture, say) puts the drawing state back here.
  ~CStage1_EnkoKekkaDlg() override;
  // The case, the active view's record and the stage (1 or 3; any other
  // stage leaves the engine unset).
  void SetDataPtr(CCase* c, ViewInf* view, int stage);
  // Runs the dialog, then takes its drawing out of the view.
  INT_PTR DoModal() override;
  // A list created without its modal loop puts the drawing state it set
  // back when its window goes, as the loop's end does.
  void PostNcDestroy() override { OnDestroyDlg(); }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Escape and Enter end the dialog as the close button does.
  void OnOK() override { OnClose(); }
  void OnCancel() override { OnClose(); }
  // Refuses the commands met while the search runs or the list is being
  // filled (their progress windows dispatch the window messages meanwhile):
  // a run, a filter, a switch or a close would change the list under them.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

  // The registration table of the opening (or of the last run).
  int GetTableSlot(int slot) const { return m_reg[slot]; }
  int GetDispMode() const { return m_nDispMode; }
  bool IsCombined() const { return m_bCombined; }
  // The sort key of a column (-1 none) for the case's method.
  int SortKeyOfColumn(int column) const;
  // The column that shows the sort key (0 none).
  int ColumnOfSortKey(int key) const;

 private:
  // ---- The list ----
  void InitKekkaDisp();
  void SetSheetHeader();
  // Fills the rows; a progress window, when given, is moved and polled as
  // they are written.
  void SetSheetData(CCalcProgressDlg* progress = nullptr);
  void EnableKekkaButtons();
  // markOnly: nothing but the picked result changed (the user moved to
  // another row), so the view draws the new circle over the rest as it was.
  void SelectRepPoint(int row, bool markOnly = false);
  void HideColumns();
  // What a row's colours are judged by: the planned safety factor and the
  // extremes of the list (no value: none).
  struct RowMarks {
    double fsp = NO_VALUE;
    double minFs = NO_VALUE;
    double maxPr = NO_VALUE;
    double minAfter = NO_VALUE;
    double maxForce = NO_VALUE;
  };
  void WriteRow(int i, const RowMarks& x);
  // The planned safety factor of the display mode.
  double PlannedFs() const;
  void ShowPlannedFs();
  bool HasQuakeDisplay() const;
  int PairFirst() const { return m_nStage == 3 ? 4 : 0; }
  int ListSize() const;
  CRepPoint* PointAt(int row) const;  // row from 1
  // The marks of the marked rows and of row extra (from 1; 0 none), in
  // the order of their rows, which go into rows.
  RegMarks ReadMarks(std::vector<long>* rows, long extra = 0) const;
  // Gives the points of those rows their slots, the grid the cells that
  // changed, and keeps the rows that stay marked.
  void WriteMarks(const std::vector<long>& rows, const RegMarks& m);
  // The marked rows of the whole list, from the points' slots.
  void MarkRows();
  // Whether the memory the steps after a fill need is still free.
  static bool RoomLeft();
  // The identifier of the point in the active row (-1 none), and its row
  // made active again after the list changed.
  int RememberSelection();
  void RestoreSelection(int serial, long column);

  // ---- Events ----
  void OnSheetClick(long col, long row);
  void OnModeSwitch();
  void OnRegister();
  void OnClose();
  void SetSuberiToroku();
  void RegisterStage3Slip(CRepPoint* p, int slot);
  // The list goes (the modal loop's end, the window's, or the object's,
  // whichever comes first; once): the circles' switch as the opening found
  // it, the view without the list's slip and load display.
  void OnDestroyDlg();
  LRESULT OnSizing(WPARAM, LPARAM);
  LRESULT OnMinMax(WPARAM, LPARAM);
  void SetupResize();

  // ---- The run and the outputs ----
  void OnKeisanStart();
  bool CheckKeisanJouken();
  // The question before results are cleared; false when the run stops.
  bool ClearBeforeRun();
  void OnContour();
  void OnConditions();
  void OnDetail();
  void OnFacing();
  void OnPrint(UINT command);
  void OnCopyList();
  void OnCopyConditions();
  void OnShowAll();
  void OnPointHelp();
  void RemakeTypicalPoints();
  void AfterListChange(int serial);

  CCase* m_pCase = nullptr;
  ViewInf* m_pView = nullptr;
  int m_nStage = 0;
  CRepEngine* m_pRep = nullptr;
  int m_reg[6] = {-1, -1, -1, -1, -1, -1};
  int m_nDispMode = 0;
  bool m_bCombined = false;
  int m_bMovie = 0;
  int m_bShowAll = 0;
  CSpreadSheet60 m_grid;
  // The rows (from 1, ascending) that hold a registration or show a ticked
  // cell, with the cells shown: a tick and the register button read and
  // write these and the clicked row, not the whole list. Each fill makes
  // them from the points' slots, for the rows the grid holds and the rest.
  struct MarkedRow {
    long row;
    std::array<bool, 6> cells;
  };
  std::vector<MarkedRow> m_marked;
  CColorTextButton m_point;
  CResizeManage m_resize;
  bool m_bResizeReady = false;
  // The circles' switch (CRepMesh::SetDrawEnko) as the opening found it,
  // while the list has it on (-1: not set, or put back).
  int m_nDrawEnkoFound = -1;
  // The runs and fills under way: while one is, the grid's clicks and moves
  // and the dialog's commands are refused, so none of them is entered again.
  int m_nBusy = 0;
  struct Busy {
    int& count;
    explicit Busy(int& n) : count(n) { ++count; }
    ~Busy() { --count; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };
};
