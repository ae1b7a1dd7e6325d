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

// The cell's text as a number; def when the text is empty or no number.
double GetText(CSpreadSheet60& g, long col, long row, double def = NO_VALUE);
CString GetTextStr(CSpreadSheet60& g, long col, long row);
// The text without commas as a whole number; kNoInt for an empty cell.
int GetTextInt(CSpreadSheet60& g, long col, long row);
// The chosen item of a combo cell (-1 none).
int GetValueCombo(CSpreadSheet60& g, long col, long row);

// The value with that many decimals ("" for NO_VALUE).
void SetText(CSpreadSheet60& g, long col, long row, double value, int decimals);
void SetText(CSpreadSheet60& g, long col, long row, const CString& text);
// kNoInt shows empty.
void SetText(CSpreadSheet60& g, long col, long row, int value);
void SetValueCombo(CSpreadSheet60& g, long col, long row, int index);

COLORREF GetBackColor(CSpreadSheet60& g, long col, long row);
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
