/*
 * Moves points between number grids and shape lists, edits grid rows, and handles the closing and
 * hiding of sub-windows. Grid rows count from 1 and list indexes from 0, so point i belongs to row
 * i + 1 wherever points are written from the top. The row menu sends its choice to the dialog as a
 * command, which arrives at the same handlers as the insert and delete buttons. Those act on the
 * rows SelectedRows finds and then call the dialog's afterEdit.
 */
#include "stage/search/search_common.h"

#include <algorithm>

#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/popup_menu.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"

namespace search {

void ClosedWindows::Keep(std::unique_ptr<CDialog> dlg) {
  // Destroys the window kept before, whose handlers must have returned by now; a null dlg does
  // just this.
  kept_.clear();
  if (!dlg) return;
  dlg->ShowWindow(SW_HIDE);
  kept_.push_back(std::move(dlg));
}

void CSearchSubDlg::TellOwner(UINT closeMessage, WPARAM result, LPARAM lParam) {
  // SendMessage returns only after the owner has handled the close, so the owner must keep this
  // object alive until then, as ClosedWindows does.
  if (m_pOwner) m_pOwner->SendMessage(closeMessage, result, lParam);
}

// The grid is asked for at each command, not at binding. The handlers hold copies of both
// functions, so whatever those refer to must live as long as the dialog.
void CSearchSubDlg::BindPointListCommands(int insertId, int deleteId, std::function<CSpreadSheet60&()> grid,
                                          std::function<void(bool)> afterEdit) {
  auto insert = [grid, afterEdit] {
    InsertSelectedRows(grid());
    afterEdit(false);
  };
  auto remove = [grid, afterEdit] {
    DeleteSelectedRows(grid());
    afterEdit(true);
  };
  On(BN_CLICKED, insertId, insert);
  On(BN_CLICKED, ID_ROW_INSERT, insert);
  On(BN_CLICKED, deleteId, remove);
  On(BN_CLICKED, ID_ROW_DELETE, remove);
  On(BN_CLICKED, ID_ROW_CUT, [grid, afterEdit] {
    grid().ClipboardCut();
    afterEdit(true);
  });
  On(BN_CLICKED, ID_ROW_COPY, [grid] { grid().ClipboardCopy(); });
  On(BN_CLICKED, ID_ROW_PASTE, [grid, afterEdit] {
    grid().ClipboardPaste();
    afterEdit(true);
  });
}

GridDesign PointGridDesign(long rows, const CString& xHeading, const CString& yHeading, short decimals) {
  GridDesign d;
  d.rows = rows;
  d.columns = {
      {xHeading, 7.0, GRID_TYPE_NUMBER, decimals, -kCoordLimit, kCoordLimit},
      {yHeading, 7.0, GRID_TYPE_NUMBER, decimals, -kCoordLimit, kCoordLimit},
  };
  d.rowHeaderWidth = 3.5;
  return d;
}

double CellNumber(CSpreadSheet60& g, long col, long row) {
  CString t = sheet::GetTextStr(g, col, row);
  t.Trim();
  if (t.IsEmpty()) return NO_VALUE;
  return CUnitFilter::StrToDbl(t);
}

void PutNumber(CSpreadSheet60& g, long col, long row, double value, int decimals) {
  sheet::SetText(g, col, row, value, decimals);
}

void PutText(CSpreadSheet60& g, long col, long row, const CString& text) { sheet::SetText(g, col, row, text); }

void ReadPointRows(CSpreadSheet60& g, CShape* out) {
  out->DeleteAll();
  for (long row = 1; row <= g.GetMaxRows(); ++row) {
    const double x = CellNumber(g, 1, row);
    const double y = CellNumber(g, 2, row);
    // Skipped rows close up: with rows 1 and 3 filled and row 2 blank, the points get indexes 0
    // and 1, and WritePointRows would put them in rows 1 and 2.
    if (x == NO_VALUE || y == NO_VALUE) continue;
    out->Add(x, y);
  }
}

void ClearAllCells(CSpreadSheet60& g) {
  if (g.GetMaxRows() > 0 && g.GetMaxCols() > 0) g.ClearData(1, 1, g.GetMaxCols(), g.GetMaxRows());
}

void WritePointRows(CSpreadSheet60& g, CShape* points, int decimals) {
  ClearAllCells(g);
  if (!points) return;
  for (int i = 0; i < points->GetSize() && i < g.GetMaxRows(); ++i) {
    PutNumber(g, 1, i + 1, points->GetAt(i)->x, decimals);
    PutNumber(g, 2, i + 1, points->GetAt(i)->y, decimals);
  }
}

long LastFilledRow(CSpreadSheet60& g) {
  // Searches from the bottom, so blank rows in between do not end it: with rows 1 and 4 filled the
  // result is 4.
  for (long row = g.GetMaxRows(); row >= 1; --row)
    if (!g.CellText(1, row).IsEmpty() || !g.CellText(2, row).IsEmpty()) return row;
  return 0;
}

long PutPickedPoint(CSpreadSheet60& g, CShape* list, double x, double y) {
  // The active row as a list index, held at 0 when no row is active.
  long k = std::max<long>(g.GetActiveRow() - 1, 0);
  if (k < list->GetSize()) {
    list->GetAt(static_cast<int>(k))->x = x;
    list->GetAt(static_cast<int>(k))->y = y;
  } else {
    list->Add(x, y);
    // The point follows the list's end, not the active row: with 3 points and row 8 active it
    // becomes index 3, goes into row 4, and row 5 is next.
    k = list->GetSize() - 1;
  }
  // A point past the grid's last row still stays in the list.
  if (k + 1 <= g.GetMaxRows()) {
    PutNumber(g, 1, k + 1, x, 4);
    PutNumber(g, 2, k + 1, y, 4);
  }
  const long next = std::min<long>(k + 2, g.GetMaxRows());
  g.SetActiveCell(1, next);
  return next;
}

bool WritePitchPoints(CSpreadSheet60& g, CShape& points, int writeMode, bool grow) {
  if (points.GetSize() <= 0) return false;
  // Sorts the caller's own list, which keeps the new order.
  points.SortY(false);
  long start = 1;
  if (writeMode == 1)
    start = LastFilledRow(g) + 1;
  else
    ClearAllCells(g);
  // The last row needed counts the start row itself: 4 points from row 6 end at row 9.
  if (grow && start + points.GetSize() - 1 > g.GetMaxRows()) g.SetMaxRows(start + points.GetSize() - 1);
  for (int k = 0; k < points.GetSize() && start + k <= g.GetMaxRows(); ++k) {
    PutNumber(g, 1, start + k, points.GetAt(k)->x, 3);
    PutNumber(g, 2, start + k, points.GetAt(k)->y, 3);
  }
  return true;
}

// Must be paired with ShowAfterPitchDialog, or the dialog stays hidden with both buttons disabled.
void HideForPitchDialog(CDialog& dlg) {
  dlg.GetDlgItem(IDOK)->EnableWindow(FALSE);
  dlg.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
  dlg.ShowWindow(SW_HIDE);
}

void ShowAfterPitchDialog(CDialog& dlg) {
  dlg.GetDlgItem(IDOK)->EnableWindow(TRUE);
  dlg.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
  dlg.ShowWindow(SW_SHOW);
}

void SelectedRows(CSpreadSheet60& g, long* first, long* last) {
  long c1, r1, c2, r2;
  if (g.GetSelectionCount() > 0) {
    g.GetSelection(0, &c1, &r1, &c2, &r2);
    if (r1 > r2) std::swap(r1, r2);
    // A row number below 1 stands for the grid's edge: a block from -1 to -1 becomes row 1 to the
    // last row.
    if (r1 < 1) r1 = 1;
    if (r2 < 1 || r2 > g.GetMaxRows()) r2 = g.GetMaxRows();
  } else {
    r1 = r2 = g.GetActiveRow();
  }
  *first = r1;
  *last = r2;
}

void PaintColumn(CSpreadSheet60& g, long col, COLORREF back) { sheet::SetBackColorBlock(g, col, 1, col, 2, back); }

std::vector<MenuItem> SpreadPopupMenu() {
  return {
      {"挿入", ID_ROW_INSERT, {}},      {"削除", ID_ROW_DELETE, {}}, MenuItem::Separator(),
      {"切り取り", ID_ROW_CUT, {}}, {"コピー", ID_ROW_COPY, {}},   {"貼り付け", ID_ROW_PASTE, {}},
  };
}

// Both references are held by the handler, so the grid must live as long as the dialog handles
// messages.
void BindSpreadPopup(CDialog& dlg, CSpreadSheet60& grid) {
  dlg.OnMessage(WM_CONTEXTMENU, [&dlg, &grid](WPARAM, LPARAM at) {
    if (!grid.IsWindowEnabled() || !grid.IsWindowVisible()) return LRESULT{0};
    CPoint pt(GET_X_LPARAM(at), GET_Y_LPARAM(at));
    CRect rc;
    grid.GetWindowRect(&rc);
    // A menu opened from the keyboard comes with -1, -1 instead of a position; it is put just
    // inside the grid's corner.
    if (pt.x == -1 && pt.y == -1) {
      pt = CPoint(rc.left + 5, rc.top + 5);
    } else if (!rc.PtInRect(pt)) {
      return LRESULT{0};
    }
    // Track gives 0 when nothing is chosen. The high word of the command is 0, which equals
    // BN_CLICKED, so the On(BN_CLICKED, id) handlers receive it.
    if (const UINT id = plat::Popups().Track(SpreadPopupMenu(), pt)) dlg.SendMessage(WM_COMMAND, id, 0);
    return LRESULT{0};
  });
}

void InsertSelectedRows(CSpreadSheet60& g) {
  long first, last;
  SelectedRows(g, &first, &last);
  if (first < 1) return;
  g.InsertRows(first, last - first + 1);
}

void DeleteSelectedRows(CSpreadSheet60& g) {
  long first, last;
  SelectedRows(g, &first, &last);
  if (first < 1) return;
  g.DeleteRows(first, last - first + 1);
}

void ClearSelectedBlock(CSpreadSheet60& g, long firstCol) {
  long c1, r1, c2, r2;
  sheet::GetRange(g, &c1, &r1, &c2, &r2);
  // -1 marks a block of whole columns or rows, widened here to the grid's full extent.
  if (c1 == -1) c1 = 1, c2 = g.GetMaxCols();
  if (r1 == -1) r1 = 1, r2 = g.GetMaxRows();
  // With firstCol 2 a block over columns 1 to 3 clears 2 and 3, and one in column 1 alone clears
  // nothing.
  c1 = std::max(c1, firstCol);
  if (c1 > c2 || r1 < 1) return;
  g.ClearData(c1, r1, c2, r2);
}

NumSettings MetreEdit(int decimals, double hi) {
  NumSettings n;
  n.decimals = decimals;
  n.lo = 0.0;
  n.hi = hi;
  return n;
}

void EnterOutsideGrids(CDialog& dlg, CWnd* focus) {
  // Leaves the key to the grid, whose own handling would otherwise be doubled by a focus move.
  if (dynamic_cast<CSpreadSheet60*>(focus)) return;
  cond::EnterMovesOn(dlg, focus);
}

void Redraw() { stage::SendRedraw(); }

}  // namespace search
