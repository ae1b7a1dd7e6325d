/*
 * Reads and writes grid cells through the grid's own current-cell pointer. The single-cell helpers
 * move that pointer with Point first and leave it there, so a caller cannot count on its earlier
 * column and row. The block helpers set two corners and switch block mode on for a single property
 * call.
 */
#include "stage/dialogs/sheet_helpers.h"

#include <algorithm>
#include <cstdlib>

#include "core/geometry/unit_filter.h"
#include "platform/core/format.h"

namespace sheet {
namespace {
void Point(CSpreadSheet60& g, long col, long row) {
  // Block mode has to be off, or the property call that follows would apply to a whole block.
  g.SetBlockMode(FALSE);
  g.SetCol(col);
  g.SetRow(row);
}
}  // namespace

double GetText(CSpreadSheet60& g, long col, long row, double def) {
  Point(g, col, row);
  const double v = CUnitFilter::StrToDbl(g.GetText());
  return v == NO_VALUE ? def : v;
}

CString GetTextStr(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetText();
}

int GetTextInt(CSpreadSheet60& g, long col, long row) {
  CString t = GetTextStr(g, col, row);
  // strtol stops at the first character that is not part of a number, so "1,234" would read as 1
  // with its comma. Text that does not begin with a number gives 0, not kNoInt.
  t.Remove(',');
  t.Trim();
  if (t.IsEmpty()) return kNoInt;
  return static_cast<int>(std::strtol(t.c_str(), nullptr, 10));
}

int GetValueCombo(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetTypeComboBoxCurSel();
}

void SetText(CSpreadSheet60& g, long col, long row, double value, int decimals) {
  Point(g, col, row);
  // The number of decimals is passed through the asterisk: 2.5 with two decimals is written as
  // "2.50".
  g.SetText(value == NO_VALUE ? CString() : Format("%.*lf", decimals, value));
}

void SetText(CSpreadSheet60& g, long col, long row, const CString& text) {
  Point(g, col, row);
  g.SetText(text);
}

void SetText(CSpreadSheet60& g, long col, long row, int value) {
  Point(g, col, row);
  g.SetText(value == kNoInt ? CString() : Format("%d", value));
}

void SetValueCombo(CSpreadSheet60& g, long col, long row, int index) {
  Point(g, col, row);
  g.SetTypeComboBoxCurSel(static_cast<short>(index));
}

COLORREF GetBackColor(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetBackColor();
}

void SetBackColor(CSpreadSheet60& g, long col, long row, COLORREF c) {
  Point(g, col, row);
  g.SetBackColor(c);
}

void SetForeColor(CSpreadSheet60& g, long col, long row, COLORREF c) {
  Point(g, col, row);
  g.SetForeColor(c);
}

void SetBackColorBlock(CSpreadSheet60& g, long col, long row, long col2, long row2, COLORREF c) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCol2(col2);
  g.SetRow2(row2);
  g.SetBlockMode(TRUE);
  g.SetBackColor(c);
  // Left on, block mode would make later property calls that do not go through Point hit this
  // block again.
  g.SetBlockMode(FALSE);
}

void SetLock(CSpreadSheet60& g, long col, long row, bool lock) {
  Point(g, col, row);
  g.SetLock(lock ? TRUE : FALSE);
}

void SetLock(CSpreadSheet60& g, long col, long row, long col2, long row2, bool lock) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCol2(col2);
  g.SetRow2(row2);
  g.SetBlockMode(TRUE);
  g.SetLock(lock ? TRUE : FALSE);
  g.SetBlockMode(FALSE);
}

bool GetLock(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetLock() != FALSE;
}

void SetDecimal(CSpreadSheet60& g, long col, int decimals) {
  // Row -1 addresses the whole column, so one call sets the decimals for its rows together.
  Point(g, col, -1);
  g.SetTypeNumberDecPlaces(static_cast<short>(decimals));
}

void GetRange(CSpreadSheet60& g, long* col, long* row, long* col2, long* row2) {
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  g.GetSelection(0, &c1, &r1, &c2, &r2);
  // An end of -1 stands for all columns or rows and must stay the end: 5 to 2 becomes 2 to 5, but
  // 1 to -1 is left alone.
  if (c1 > c2 && c2 != -1) std::swap(c1, c2);
  if (r1 > r2 && r2 != -1) std::swap(r1, r2);
  *col = c1;
  *row = r1;
  *col2 = c2;
  *row2 = r2;
}
}  // namespace sheet
