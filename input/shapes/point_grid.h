// What the point grids of the terrain input pages share: reading and writing
// a cell through the grid's pointer, the coordinate texts, the interpolation
// of the numeric-keypad multiply key, the right-click menu "InputBaseMenu"
// (6037) with its five row commands, and the message for a refused cell.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/grid.h"

class CCase;
class CDialog;
class CShape;
struct MenuItem;

namespace inp {
// The commands of the grid's context menu.
enum : UINT { ID_POINT_INSERT = 33001, ID_POINT_DELETE = 33002, ID_POINT_CUT = 33003, ID_POINT_COPY = 33004,
              ID_POINT_PASTE = 33005 };

CString CellText(CSpreadSheet60& g, long col, long row);
void SetCell(CSpreadSheet60& g, long col, long row, const CString& text);
// The cell as a number; NO_VALUE when empty.
double CellValue(CSpreadSheet60& g, long col, long row);
// A coordinate with the decimals; empty for NO_VALUE.
CString CoordText(double v, int decimals);

// The value the active cell (column 1 X or 2 Y, row p of n points) takes
// from its two neighbours on the line through them: rows 3 and 2 for the
// first row, the two above for the last, else the rows either side. False
// when a neighbour lacks a coordinate, the row lacks the other one, or the
// neighbours give no line (the same Y for X, the same X for Y).
bool InterpolateActiveCell(CSpreadSheet60& g, long n, double* value);
// That value written into the active cell (four decimals) and straight into
// the shape's point; false when there is none.
bool InterpolateIntoShape(CSpreadSheet60& g, CShape* shape);

// The selected rows: low word the first, high word the last (the active row without a block).
int SelectedRows(CSpreadSheet60& g);
// The active cell leaves for newRow: refused two or more rows below the last
// point, else the case's point index follows and the view redraws.
void LeaveToRow(CShape* shape, long newRow, BOOL* cancel);
// A block of rows selected: the case's current kind and point range, redrawn.
void SelectRowBlock(CCase* c, int kind, long row, long row2);
// The keys a point grid acts on: Insert, Delete and the keypad's multiply
// are taken (the answer says which); Enter in column 2 moves to the next row.
enum class GridKey { None, Insert, Delete, Interpolate };
GridKey TakeGridKey(CSpreadSheet60& g, short* key);

// Popup 0 of menu 6037 "InputBaseMenu".
std::vector<MenuItem> InputBaseMenu();
// WM_CONTEXTMENU of a page with a point grid: only while the grid is
// enabled, the menu at the mouse (from the keyboard at the page's top-left +
// (5, 5)); the chosen command goes to the page as WM_COMMAND.
void ShowInputBaseMenu(CDialog& page, CSpreadSheet60& grid, LPARAM at);
// Binds the menu and its five commands on the page: insert, delete, cut
// (the grid's copy, then delete), copy, paste.
void BindInputBaseMenu(CDialog& page, CSpreadSheet60& grid, std::function<void()> insert, std::function<void()> remove,
                       std::function<void()> paste);

// WM_SHOWWINDOW and WM_SIZE of a page with a point grid, bound when the page
// is made: shown, the page's controls are updated from its members and the
// grid that focus() names gets the focus; sized to the client height cy, the
// stretched grid keeps its place and width and takes the height it had at
// binding + cy - the page's height then (nothing when that grid had no
// rectangle).
void BindGridPageLayout(CDialog& page, CSpreadSheet60& stretched, std::function<CWnd*()> focus);
}  // namespace inp
