// One of the two line sets of a repeated slip-surface search (dialog 11496):
// the pass lines "通過線", which a slip surface must cross, or the no-pass
// lines "不通過線", which it must not. Lines are added, deleted and edited
// point by point (typed, pasted or picked in the view); the set in the engine
// follows every edit and Cancel restores it. The owner lends its three
// neighbour points, from which it draws the rubber bands to the cursor. It
// ends by sending UM_CLOSE_TUUKASEN_DLG to its owner (wParam 1 OK, 2 Cancel,
// lParam the no-pass flag).
#pragma once

#include "core/geometry/dpoint.h"
#include "core/stability/arc_not_line.h"
#include "platform/core/dialog.h"
#include "stage/search/search_common.h"

class CCase;
class CRepEngine;
class CSpreadSheet60;

class CStage1_TuukaSenDlg : public search::CSearchSubDlg {
 public:
  enum { IDD = 11496 };
  enum {
    IDC_COLOR = 11995, IDC_ALL = 12079, IDC_NO_PASS_NOTE = 12080, IDC_LINE_LABEL = 12056, IDC_LINE = 12050,
    IDC_ADD = 11258, IDC_DELETE = 11259, IDC_GRID = 12055,
  };
  static constexpr long kRows = 200;
  explicit CStage1_TuukaSenDlg(CWnd* parent = nullptr);
  ~CStage1_TuukaSenDlg() override;

  // noPass 0 edits the engine's pass lines, 1 its no-pass lines; the three
  // points are the owner's holders of the current row's neighbours.
  void SetData(CCase* pCase, CRepEngine* engine, CWnd* owner, CDPoint* previous, CDPoint* middle, CDPoint* next,
               int mouse, int noPass);
  // A point picked in the view goes into the active row of the shown line.
  void SetMousePoint(CDPoint point);
  CArcNotLine* GetLineSet() const { return m_pSet; }
  int GetShownLine() const { return m_nShown; }
  const CDPoint& GetCurrentPoint() const { return m_Current; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  void SetCurrent(long row);
  void ShowLine(int k);
  void StoreGrid();
  void FillNumbers(int count);
  void LockGrid(bool lock);
  void OnLineChange();
  void OnAdd();
  void OnDelete();
  void OnColorClick(long col, long row);
  void AfterGridCommand();
  void Close(WPARAM result);

  CCase* m_pCase = nullptr;
  CRepEngine* m_pEngine = nullptr;
  CDPoint* m_pPrevious = nullptr;
  CDPoint* m_pMiddle = nullptr;
  CDPoint* m_pNext = nullptr;
  CArcNotLine* m_pSet = nullptr;
  CArcNotLine m_Backup;
  CDPoint m_Current;
  int m_nShown = -1;
  int m_bAll = 0;
  int m_bMouse = 1;
  int m_bNoPass = 0;
};
