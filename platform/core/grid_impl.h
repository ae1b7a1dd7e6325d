// The grid's storage, shared by its two source files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/grid.h"

// A format: the fields set at one level (cell, row, column, sheet).
struct CSpreadSheet60::Format {
  enum : unsigned {
    kType = 1u << 0, kHAlign = 1u << 1, kVAlign = 1u << 2, kDecimals = 1u << 3, kMin = 1u << 4, kMax = 1u << 5,
    kMaxLen = 1u << 6, kCombo = 1u << 7, kFore = 1u << 8, kBack = 1u << 9, kLock = 1u << 10,
    kButtonText = 1u << 11, kButtonColor = 1u << 12, kButtonTextColor = 1u << 13, kSep = 1u << 14,
  };
  unsigned set = 0;
  long type = GRID_TYPE_EDIT;
  long hAlign = GRID_ALIGN_DEFAULT;
  long vAlign = GRID_ALIGN_CENTER;
  short decimals = 2;
  double min = -99999999.0, max = 99999999.0;
  BOOL sep = FALSE;  // number cells: thousands separators shown
  long maxLen = 0;
  CString combo;
  COLORREF fore = RGB(0, 0, 0), back = RGB(255, 255, 255);
  BOOL lock = FALSE;
  CString buttonText;
  COLORREF buttonColor = RGB(212, 208, 200), buttonTextColor = RGB(0, 0, 0);
};

// A cell: its text, a combo cell's chosen item, and its own format when it has one.
struct CSpreadSheet60::Cell {
  CString text;
  short comboSel = -1;
  std::unique_ptr<Format> fmt;
  Cell() = default;
  Cell(const Cell& o) : text(o.text), comboSel(o.comboSel), fmt(o.fmt ? std::make_unique<Format>(*o.fmt) : nullptr) {}
  Cell(Cell&&) noexcept = default;
  Cell& operator=(const Cell& o) {
    if (this != &o) *this = Cell(o);
    return *this;
  }
  Cell& operator=(Cell&&) noexcept = default;
};

// A row (with its cells) or a column: its format, size (0: the default) and hidden flag.
struct CSpreadSheet60::Line {
  Format fmt;
  double size = 0.0;
  bool hidden = false;
  std::vector<Cell> cells;  // rows only
};

// The format field of a cell: the cell's own, its row's, its column's, the sheet's.
template <class Get>
auto CSpreadSheet60::Resolve(long col, long row, unsigned bit, Get get) const {
  if (const Cell* c = CellAt(col, row); c && c->fmt && (c->fmt->set & bit)) return get(*c->fmt);
  if (const Line* r = RowLine(row); r && (r->fmt.set & bit)) return get(r->fmt);
  if (const Line* c = ColLine(col); c && (c->fmt.set & bit)) return get(c->fmt);
  return get(*sheet_);
}

namespace grid_detail {
// A number in the C locale: optional sign, digits with at most one point.
bool ParseCNumber(std::string_view text, double* out);
// A number typed or written with thousands separators: every "," before the
// decimal point is dropped ("1,234" and "1,,234" both give "1234"); a comma
// after the point is left for the number check to refuse.
std::string DropThousands(std::string_view text);
// A number text with its whole part grouped by threes ("-1234567.5" gives
// "-1,234,567.5"); other text comes back unchanged.
std::string GroupThousands(std::string_view text);
std::vector<std::string> SplitTabs(std::string_view text);
// Lines of clipboard text ("\r\n" or "\n"); a last empty line is dropped.
std::vector<std::string> SplitLines(std::string_view text);
}  // namespace grid_detail
