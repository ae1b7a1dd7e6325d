// The spreadsheet helpers of the table dialogs: a cell read as a number, an
// int or a combo index, and written from a number with its decimals, a text
// or an int, its colours and lock, over the grid's cell pointer. Columns and
// rows count from 1; -1 stands for every row or column.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

namespace sheet {
// The empty int of GetTextInt and SetText.
constexpr int kNoInt = -32768;

// The cell's text as a number: def when the text is empty, else its leading
// number in the C locale ("1,234" gives 1, a text without one 0).
double GetText(CSpreadSheet60& g, long col, long row, double def = NO_VALUE);
CString GetTextStr(CSpreadSheet60& g, long col, long row);
// The text without commas as a whole number; kNoInt for an empty cell.
int GetTextInt(CSpreadSheet60& g, long col, long row);
int GetTextInt(CSpreadSheet60& g, long col, long row, int def);
// The chosen item of a combo cell (-1 none).
int GetValueCombo(CSpreadSheet60& g, long col, long row);

// The value with that many decimals ("" for NO_VALUE).
void SetText(CSpreadSheet60& g, long col, long row, double value, int decimals);
void SetText(CSpreadSheet60& g, long col, long row, const CString& text);
// kNoInt shows empty.
void SetText(CSpreadSheet60& g, long col, long row, int value);
// Empty when the value equals none.
void SetText(CSpreadSheet60& g, long col, long row, int value, int none);
void SetValueCombo(CSpreadSheet60& g, long col, long row, int index);

COLORREF GetBackColor(CSpreadSheet60& g, long col, long row);
COLORREF GetForeColor(CSpreadSheet60& g, long col, long row);
void SetForeColorBlock(CSpreadSheet60& g, long col, long row, long col2, long row2, COLORREF c);
// The text colour, then the text as SetText writes it; the int form writes
// kNoInt as a number.
void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, double value, int decimals);
void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, const CString& text);
void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, int value);
// Button cells.
CString GetButtonTextStr(CSpreadSheet60& g, long col, long row);
void SetButtonTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, const CString& text);
void SetButtonColor(CSpreadSheet60& g, long col, long row, COLORREF c);
// Moves the cell pointer (not the input focus).
void SetLocation(CSpreadSheet60& g, long col, long row);
// The horizontal alignment (GRID_ALIGN_*), then the text as SetText writes it.
void SetTextAlign(CSpreadSheet60& g, long col, long row, double value, int decimals, long align);
void SetTextAlign(CSpreadSheet60& g, long col, long row, const CString& text, long align);
void SetTextAlign(CSpreadSheet60& g, long col, long row, int value, long align);
void SetColHidden(CSpreadSheet60& g, long col, bool hide);
void SetRowHidden(CSpreadSheet60& g, long row, bool hide);
// The input focus one cell on: across (wrapping to the next row) or down
// (wrapping to the next column), from the last cell back to the first.
void MoveActiveCell(CSpreadSheet60& g, bool across);
// The last row with text in columns 1 to cols; 1 when none has.
long SearchValidRow(CSpreadSheet60& g, long cols);
// A centred text cell showing "－" in black.
void SetHyphen(CSpreadSheet60& g, long col, long row);
// A right-aligned number cell with its decimals and range.
void SetTypeNum(CSpreadSheet60& g, long col, long row, int decimals, double lo, double hi);
void SetBackColor(CSpreadSheet60& g, long col, long row, COLORREF c);
void SetForeColor(CSpreadSheet60& g, long col, long row, COLORREF c);
void SetBackColorBlock(CSpreadSheet60& g, long col, long row, long col2, long row2, COLORREF c);
void SetLock(CSpreadSheet60& g, long col, long row, bool lock);
void SetLock(CSpreadSheet60& g, long col, long row, long col2, long row2, bool lock);
bool GetLock(CSpreadSheet60& g, long col, long row);
void SetDecimal(CSpreadSheet60& g, long col, int decimals);
// The selected block, ordered (the active cell when none is selected).
void GetRange(CSpreadSheet60& g, long* col, long* row, long* col2, long* row2);
}  // namespace sheet
