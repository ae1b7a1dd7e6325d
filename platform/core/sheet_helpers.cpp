#include "platform/core/sheet_helpers.h"

#include <algorithm>

#include <clocale>
#include <cstdlib>

#include "platform/core/format.h"

namespace sheet {
namespace {
// The number the text begins with, in the C locale; 0 when it begins with none.
double LeadingNumber(const CString& t) {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(t.c_str(), nullptr, c);
}

void Point(CSpreadSheet60& g, long col, long row) {
  g.SetBlockMode(FALSE);
  g.SetCol(col);
  g.SetRow(row);
}
// The block's corners with block mode on: what is written next applies to all of it.
void Block(CSpreadSheet60& g, long col, long row, long col2, long row2) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCol2(col2);
  g.SetRow2(row2);
  g.SetBlockMode(TRUE);
}
}  // namespace

double GetText(CSpreadSheet60& g, long col, long row, double def) {
  Point(g, col, row);
  const CString t = g.GetText();
  if (t.IsEmpty()) return def;
  return LeadingNumber(t);
}

CString GetTextStr(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetText();
}

int GetTextInt(CSpreadSheet60& g, long col, long row) {
  return GetTextInt(g, col, row, kNoInt);
}

int GetTextInt(CSpreadSheet60& g, long col, long row, int def) {
  CString t = GetTextStr(g, col, row);
  t.Remove(',');
  if (t.IsEmpty()) return def;
  return static_cast<int>(std::strtol(t.c_str(), nullptr, 10));
}

int GetValueCombo(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetTypeComboBoxCurSel();
}

void SetText(CSpreadSheet60& g, long col, long row, double value, int decimals) {
  Point(g, col, row);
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

void SetText(CSpreadSheet60& g, long col, long row, int value, int none) {
  Point(g, col, row);
  g.SetText(value == none ? CString() : Format("%d", value));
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
  Block(g, col, row, col2, row2);
  g.SetBackColor(c);
  g.SetBlockMode(FALSE);
}

void SetForeColorBlock(CSpreadSheet60& g, long col, long row, long col2, long row2, COLORREF c) {
  Block(g, col, row, col2, row2);
  g.SetForeColor(c);
  g.SetBlockMode(FALSE);
}

COLORREF GetForeColor(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetForeColor();
}

void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, double value, int decimals) {
  SetForeColor(g, col, row, c);
  SetText(g, col, row, value, decimals);
}

void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, const CString& text) {
  SetForeColor(g, col, row, c);
  g.SetText(text);
}

void SetTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, int value) {
  SetForeColor(g, col, row, c);
  g.SetText(Format("%d", value));
}

CString GetButtonTextStr(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetTypeButtonText();
}

void SetButtonTextAndColor(CSpreadSheet60& g, long col, long row, COLORREF c, const CString& text) {
  Point(g, col, row);
  g.SetTypeButtonTextColor(c);
  g.SetTypeButtonText(text);
}

void SetButtonColor(CSpreadSheet60& g, long col, long row, COLORREF c) {
  Point(g, col, row);
  g.SetTypeButtonColor(c);
}

void SetLocation(CSpreadSheet60& g, long col, long row) { Point(g, col, row); }

void SetTextAlign(CSpreadSheet60& g, long col, long row, double value, int decimals, long align) {
  Point(g, col, row);
  g.SetTypeHAlign(align);
  SetText(g, col, row, value, decimals);
}

void SetTextAlign(CSpreadSheet60& g, long col, long row, const CString& text, long align) {
  Point(g, col, row);
  g.SetTypeHAlign(align);
  g.SetText(text);
}

void SetTextAlign(CSpreadSheet60& g, long col, long row, int value, long align) {
  Point(g, col, row);
  g.SetTypeHAlign(align);
  SetText(g, col, row, value);
}

void SetColHidden(CSpreadSheet60& g, long col, bool hide) {
  g.SetBlockMode(FALSE);
  g.SetCol(col);
  g.SetColHidden(hide ? TRUE : FALSE);
}

void SetRowHidden(CSpreadSheet60& g, long row, bool hide) {
  g.SetBlockMode(FALSE);
  g.SetRow(row);
  g.SetRowHidden(hide ? TRUE : FALSE);
}

void MoveActiveCell(CSpreadSheet60& g, bool across) {
  long c = g.GetActiveCol(), r = g.GetActiveRow();
  const long cols = g.GetMaxCols(), rows = g.GetMaxRows();
  if (across) {
    if (++c > cols) {
      c = 1;
      ++r;
    }
    if (r > rows) r = 1;
  } else {
    if (++r > rows) {
      r = 1;
      ++c;
    }
    if (c > cols) c = 1;
  }
  g.SetActiveCell(c, r);
}

long SearchValidRow(CSpreadSheet60& g, long cols) {
  for (long row = g.GetMaxRows(); row >= 1; --row)
    for (long col = 1; col <= cols; ++col)
      if (GetText(g, col, row, NO_VALUE) != NO_VALUE) return row;
  return 1;
}

void SetHyphen(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  g.SetCellType(GRID_TYPE_EDIT);
  g.SetTypeHAlign(GRID_ALIGN_CENTER);
  g.SetTypeVAlign(GRID_ALIGN_CENTER);
  SetTextAndColor(g, col, row, RGB(0, 0, 0), CString("－"));
}

void SetTypeNum(CSpreadSheet60& g, long col, long row, int decimals, double lo, double hi) {
  Point(g, col, row);
  g.SetCellType(GRID_TYPE_NUMBER);
  g.SetTypeHAlign(GRID_ALIGN_RIGHT);
  g.SetTypeVAlign(GRID_ALIGN_CENTER);
  g.SetTypeNumberDecPlaces(static_cast<short>(decimals));
  g.SetTypeNumberMin(lo);
  g.SetTypeNumberMax(hi);
}

void SetLock(CSpreadSheet60& g, long col, long row, bool lock) {
  Point(g, col, row);
  g.SetLock(lock ? TRUE : FALSE);
}

void SetLock(CSpreadSheet60& g, long col, long row, long col2, long row2, bool lock) {
  Block(g, col, row, col2, row2);
  g.SetLock(lock ? TRUE : FALSE);
  g.SetBlockMode(FALSE);
}

bool GetLock(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetLock() != FALSE;
}

void SetDecimal(CSpreadSheet60& g, long col, int decimals) {
  Point(g, col, -1);
  g.SetTypeNumberDecPlaces(static_cast<short>(decimals));
}

void GetRange(CSpreadSheet60& g, long* col, long* row, long* col2, long* row2) {
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  g.GetSelection(0, &c1, &r1, &c2, &r2);
  if (c1 > c2 && c2 != -1) std::swap(c1, c2);
  if (r1 > r2 && r2 != -1) std::swap(r1, r2);
  *col = c1;
  *row = r1;
  *col2 = c2;
  *row2 = r2;
}
}  // namespace sheet
