// What the search-range windows and their sub-windows share: the messages
// between an owner and its sub-windows, the colours of the grid that takes
// the next picked point, the keeping of windows that closed from inside one
// of their own handlers, and the point grids (cells read strictly as numbers,
// rows of points, the row menu "Spread Popup").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CShape;
struct MenuItem;

namespace search {
// Messages of an owner window and its sub-windows (private to each owner).
// A sub-window ends by sending its close message with wParam kClosedOk or
// kClosedCancel; the owner then shows itself again and drops the sub-window.
enum : UINT {
  UM_OPEN_KISEI_DLG = 1145,
  UM_CLOSE_KISEI_DLG = 1146,
  UM_OPEN_TUUKATEN_DLG = 1151,
  UM_CLOSE_TUUKATEN_DLG = 1152,
  UM_CLOSE_PITCH_DLG = 1154,
  UM_OPEN_TUUKASEN_DLG = 1155,
  UM_CLOSE_TUUKASEN_DLG = 1156,
  UM_CLOSE_HEADIKKATU_DLG = 1158,
  // The head list of the straight-line window (its owner has no pass-point list).
  UM_OPEN_HEADLIST_DLG = 1151,
  UM_CLOSE_HEADLIST_DLG = 1152,
};
enum : WPARAM { kClosedOk = 1, kClosedCancel = 2 };

// The cells that take the next picked point, and the others.
constexpr COLORREF kPickBack = RGB(255, 255, 192);
constexpr COLORREF kPlainBack = RGB(255, 255, 255);
// The corner text of a grid that takes picked points.
inline const char* const kMouseCorner = "ﾏｳｽ可";

// A window closed from inside one of its own handlers cannot be deleted
// there: it is hidden and kept until the next one closes or the keeper goes.
class ClosedWindows {
 public:
  void Keep(std::unique_ptr<CDialog> dlg);
  void Clear() { kept_.clear(); }

 private:
  std::vector<std::unique_ptr<CDialog>> kept_;
};

// The base of the sub-windows a search range window opens (centre polygon,
// pass-point list, pass lines): they end by telling their owner window with
// its close message (wParam kClosedOk or kClosedCancel), and Escape never
// closes them (only the Cancel button does).
class CSearchSubDlg : public CDialog {
 public:
  explicit CSearchSubDlg(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {
    m_bEscapeCloses = false;
  }

 protected:
  void TellOwner(UINT closeMessage, WPARAM result, LPARAM lParam = 0);
  // The row commands of a point list: the insert and delete buttons and the
  // row menu (insert, delete, cut, copy, paste). Each but copy ends with
  // afterEdit, whose flag tells that the rows changed (not after an insert).
  void BindPointListCommands(int insertId, int deleteId, std::function<CSpreadSheet60&()> grid,
                             std::function<void(bool)> afterEdit);
  CWnd* m_pOwner = nullptr;
};

// Coordinates beyond any section (m).
constexpr double kCoordLimit = 99999.9999;
// A grid of two number columns (X, Y) for point lists.
GridDesign PointGridDesign(long rows, const CString& xHeading, const CString& yHeading, short decimals);

// The cell as a number: NO_VALUE when it is empty or not a plain number.
double CellNumber(CSpreadSheet60& g, long col, long row);
// Writes the value with the decimals; an empty cell for NO_VALUE.
void PutNumber(CSpreadSheet60& g, long col, long row, double value, int decimals);
// A heading or any cell's text, through the cell pointer.
void PutText(CSpreadSheet60& g, long col, long row, const CString& text);
// The points of the rows that hold both X (column 1) and Y (column 2), in
// row order; rows with an empty or non-numeric cell are skipped.
void ReadPointRows(CSpreadSheet60& g, CShape* out);
// Every data cell emptied, then point i into row i + 1 while rows last.
void WritePointRows(CSpreadSheet60& g, CShape* points, int decimals);
void ClearAllCells(CSpreadSheet60& g);
// The last row that holds any text in columns 1-2 (0 when none).
long LastFilledRow(CSpreadSheet60& g);
// A point picked in the view into the list at the grid's active row (added
// after the list's end) and into that row, the next row made active (the
// last at most); returns the row made active.
long PutPickedPoint(CSpreadSheet60& g, CShape* list, double x, double y);
// The points of the equal-pitch dialog into the grid, highest first: after
// the last filled row (write mode 1) or in place of every row; with grow the
// grid grows to hold them all, else points past its last row are left out.
// False, and the grid as it was, when there are no points.
bool WritePitchPoints(CSpreadSheet60& g, CShape& points, int writeMode, bool grow);
// A point-list dialog while its equal-pitch dialog is open: hidden, with OK
// and Cancel disabled; shown again after.
void HideForPitchDialog(CDialog& dlg);
void ShowAfterPitchDialog(CDialog& dlg);
// The selected rows (the active row without a block), first <= last.
void SelectedRows(CSpreadSheet60& g, long* first, long* last);
// The background of the two cells of rows 1-2 in a column.
void PaintColumn(CSpreadSheet60& g, long col, COLORREF back);

// The row menu of the point grids ("Spread Popup").
enum : UINT { ID_ROW_INSERT = 33002, ID_ROW_DELETE = 33003, ID_ROW_CUT = 33004, ID_ROW_COPY = 33005, ID_ROW_PASTE = 33006 };
std::vector<MenuItem> SpreadPopupMenu();
// WM_CONTEXTMENU inside the grid's window shows the menu; the chosen command
// comes to the dialog as WM_COMMAND (bind them with On(BN_CLICKED, id)).
void BindSpreadPopup(CDialog& dlg, CSpreadSheet60& grid);
// Inserts as many empty rows as the selection spans, before its first row;
// deletes the selected rows.
void InsertSelectedRows(CSpreadSheet60& g);
void DeleteSelectedRows(CSpreadSheet60& g);
// Empties the selected block (the active cell without one); from column
// firstCol when the block starts before it.
void ClearSelectedBlock(CSpreadSheet60& g, long firstCol = 1);

// A numeric edit of metres from 0 up to hi with its decimals.
NumSettings MetreEdit(int decimals, double hi);
// Enter inside a grid is the grid's; anywhere else it presses a push button
// or moves the focus on.
void EnterOutsideGrids(CDialog& dlg, CWnd* focus);

// Sends the redraw command to the main window.
void Redraw();
}  // namespace search
