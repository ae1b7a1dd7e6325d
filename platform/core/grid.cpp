// The grid's cells, formats and layout. What a person does to it is in
// grid_user.cpp.
#include <algorithm>
#include <cmath>

#include "platform/core/dialog_template.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/grid_impl.h"

// Keeps the grid's contents in two sets of lines, rows that hold the cells and columns that hold
// only a width, a hidden flag and a format, each split into heading and data lines. The lookups
// turn a (column, row) address into a line or a cell, and nearly everything else goes through
// them. Property writes follow the cell pointer and the block mode, so the pointer has to be set
// first; reads resolve a format from cell, row, column and sheet. Writers end in Changed, which
// raises the revision and tells the display unless painting is off. ViewCell and the pixel methods
// turn the stored state into what is drawn.
CSpreadSheet60::CSpreadSheet60() : CControl(CtlKind::Grid), sheet_(std::make_unique<Format>()) {
  sheet_->set = ~0u;
  hrows_.resize(1);
  hcols_.resize(1);
}

CSpreadSheet60::~CSpreadSheet60() = default;

long CSpreadSheet60::GetMaxCols() const { return static_cast<long>(cols_.size()); }
long CSpreadSheet60::GetMaxRows() const { return static_cast<long>(rows_.size()); }
long CSpreadSheet60::GetColHeaderRows() const { return static_cast<long>(hrows_.size()); }

// ---- Storage ----

bool CSpreadSheet60::CellIndex(long col, long row, size_t* ci, size_t* ri) const {
  const long hc = static_cast<long>(hcols_.size()), hr = static_cast<long>(hrows_.size());
  long c, r;
  if (col >= 1) c = hc + col - 1;
  else if (col == 0) c = 0;
  else c = col - GRID_HEADER;
  if (row >= 1) r = hr + row - 1;
  else if (row == 0) r = 0;
  else r = row - GRID_HEADER;
  // Rejects heading addresses that are not in the grid, and -1 with them: -1 - (-1000) is 999, far
  // past the few heading lines. "All" therefore never resolves to a cell, and callers have to
  // expand it first.
  if (col < 1 && c >= hc) return false;
  if (row < 1 && r >= hr) return false;
  if (col >= 1 && col > GetMaxCols()) return false;
  if (row >= 1 && row > GetMaxRows()) return false;
  if (c < 0 || r < 0) return false;
  *ci = static_cast<size_t>(c);
  *ri = static_cast<size_t>(r);
  return true;
}

// Reuses the const lookup; the cast only takes back the const added for this call.
CSpreadSheet60::Line* CSpreadSheet60::RowLine(long row) {
  return const_cast<Line*>(static_cast<const CSpreadSheet60*>(this)->RowLine(row));
}

// Row 0 and row -1000 are the same line, the first heading row. Any other address outside the
// table, -1 included, gives null. The pointer goes into the vector, so it must not be kept across
// a change of the row count.
const CSpreadSheet60::Line* CSpreadSheet60::RowLine(long row) const {
  if (row >= 1) return row <= GetMaxRows() ? &rows_[static_cast<size_t>(row - 1)] : nullptr;
  const long r = row == 0 ? 0 : row - GRID_HEADER;
  return r >= 0 && r < GetColHeaderRows() ? &hrows_[static_cast<size_t>(r)] : nullptr;
}

CSpreadSheet60::Line* CSpreadSheet60::ColLine(long col) {
  return const_cast<Line*>(static_cast<const CSpreadSheet60*>(this)->ColLine(col));
}

// Same addressing as RowLine. A cell is never reached through its column's line: the cells hang on
// the rows, and this line carries what holds for the column as a whole.
const CSpreadSheet60::Line* CSpreadSheet60::ColLine(long col) const {
  if (col >= 1) return col <= GetMaxCols() ? &cols_[static_cast<size_t>(col - 1)] : nullptr;
  const long c = col == 0 ? 0 : col - GRID_HEADER;
  return c >= 0 && c < static_cast<long>(hcols_.size()) ? &hcols_[static_cast<size_t>(c)] : nullptr;
}

CSpreadSheet60::Cell* CSpreadSheet60::CellAt(long col, long row) {
  return const_cast<Cell*>(static_cast<const CSpreadSheet60*>(this)->CellAt(col, row));
}

// Null for an address outside the table, which lets callers loop over a block and skip what is
// missing. The position is not compared with the length of the row's own cell list, so whatever
// changes the column counts has to resize the cells of data and heading rows alike.
const CSpreadSheet60::Cell* CSpreadSheet60::CellAt(long col, long row) const {
  const Line* r = RowLine(row);
  size_t ci, ri;
  if (!r || !CellIndex(col, row, &ci, &ri)) return nullptr;
  return &r->cells[ci];
}

// Writes a format field where the pointer says: the block's cells, a whole
// column (row -1), a whole row (column -1), the sheet (both -1) or one cell.
// A column or row write takes back the same field of its cells.
template <class Set>
void CSpreadSheet60::ApplyFormat(unsigned bit, Set set) {
  // A cell gets a format of its own only when something is first written to it. The bit marks
  // which field counts; the other fields of the new format stay unmarked and still come from the
  // row, column or sheet.
  auto cellSet = [&](Cell& c) {
    if (!c.fmt) c.fmt = std::make_unique<Format>();
    set(*c.fmt);
    c.fmt->set |= bit;
  };
  // Clearing the bit is enough to give the field back to the wider format; the old value may stay
  // behind unread.
  auto clearBit = [&](Cell& c) {
    if (c.fmt) c.fmt->set &= ~bit;
  };
  // Block mode is tested first, so with it on a -1 in the pointer is expanded by NormalizeBlock
  // and written cell by cell, not stored in the column, row or sheet format.
  if (block_) {
    long c1 = col_, r1 = row_, c2 = col2_, r2 = row2_;
    NormalizeBlock(&c1, &r1, &c2, &r2);
    for (long r = r1; r <= r2; ++r)
      for (long c = c1; c <= c2; ++c)
        if (Cell* cell = CellAt(c, r)) cellSet(*cell);
  } else if (col_ == GRID_ALL && row_ == GRID_ALL) {
    set(*sheet_);
    // The sheet comes last in the lookup, so the field's bit has to go from each data column, data
    // row and their cells, or the new value would stay hidden behind them. Heading lines are not
    // in this list and keep their formats. The sheet needs no bit set, as the constructor marked
    // all its fields.
    for (std::vector<Line>* lines : {&cols_, &rows_})
      for (Line& l : *lines) {
        l.fmt.set &= ~bit;
        for (Cell& c : l.cells) clearBit(c);
      }
  } else if (row_ == GRID_ALL) {
    if (Line* l = ColLine(col_)) {
      set(l->fmt);
      l->fmt.set |= bit;
      // Takes the field back from the column's cells in the data rows only. A row format with the
      // same field is left alone and still outranks the column's. The row number comes from the
      // line's place in the vector, plus 1.
      for (Line& r : rows_)
        if (Cell* c = CellAt(col_, static_cast<long>(&r - rows_.data()) + 1)) clearBit(*c);
    }
  } else if (col_ == GRID_ALL) {
    if (Line* l = RowLine(row_)) {
      set(l->fmt);
      l->fmt.set |= bit;
      // The row's heading cells lie in the same list, so they lose the field too.
      for (Cell& c : l->cells) clearBit(c);
    }
  } else if (Cell* c = CellAt(col_, row_)) {
    cellSet(*c);
  }
  Changed();
}

// For changes of content. The revision also grows while painting is off, so a later repaint can
// still see that something changed.
void CSpreadSheet60::Changed() {
  ++revision_;
  Moved();
}

void CSpreadSheet60::Moved() {
  if (redraw_) Notify(WindowPeer::Change::Value);
}

// ---- Size ----

void CSpreadSheet60::SetMaxCols(long n) {
  n = std::max(0L, n);
  cols_.resize(static_cast<size_t>(n));
  const size_t width = hcols_.size() + cols_.size();
  for (auto* lines : {&rows_, &hrows_})
    for (Line& l : *lines) l.cells.resize(width);
  activeCol_ = std::min(std::max(activeCol_, 1L), std::max(n, 1L));
  Changed();
}

void CSpreadSheet60::SetMaxRows(long n) {
  n = std::max(0L, n);
  const size_t old = rows_.size();
  if (static_cast<size_t>(n) > old) {
    // A table whose memory runs out while its new rows are made keeps the
    // rows it had, each whole.
    const size_t width = hcols_.size() + cols_.size();
    try {
      // Making the lines and filling them with cells can both fail, so both stand inside the try;
      // a row without its full set of cells would break CellAt's indexing.
      rows_.resize(static_cast<size_t>(n));
      for (size_t i = old; i < rows_.size(); ++i) rows_[i].cells.resize(width);
    } catch (...) {
      rows_.resize(old);
      throw;
    }
  } else {
    rows_.resize(static_cast<size_t>(n));
  }
  // Goes by the first row of a joined block: one that starts within the table stays even if it
  // reached into the dropped rows. Blocks in the headings have negative rows and are kept.
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(), [n](const Span& s) { return s.row > n; }), spans_.end());
  activeRow_ = std::min(std::max(activeRow_, 1L), std::max(n, 1L));
  topRow_ = std::min(std::max(topRow_, 1L), std::max(n, 1L));
  // Rows in view that went leave the last page full, not the new last row
  // alone over empty space.
  if (rows_.size() < old) topRow_ = std::min(topRow_, LastTopRow());
  // A selection with a corner past the new end is dropped as a whole, not cut down. A corner of -1
  // is never greater than the row count, so a selection of all rows survives.
  if (hasBlock_ && (selRow_ > n || selRow2_ > n)) hasBlock_ = false;
  Changed();
}

// Takes one to three heading rows; other numbers are brought to the nearest. New heading rows get
// cells for all columns at once, since later writes index straight into them.
void CSpreadSheet60::SetColHeaderRows(long n) {
  n = std::clamp(n, 1L, 3L);
  hrows_.resize(static_cast<size_t>(n));
  for (Line& l : hrows_) l.cells.resize(hcols_.size() + cols_.size());
  Changed();
}

void CSpreadSheet60::SetRowHeaderCols(long n) {
  // At least one heading column is kept for storage; 0 hides it.
  rowHeaderCols_ = std::clamp(n, 0L, 2L);
  // Going from one heading column to two puts a new cell at position 1 of each row and moves data
  // column 1 from position 1 to 2; going back erases position 1. Without this shift the data would
  // slide into the heading columns.
  const size_t want = static_cast<size_t>(std::max(1L, rowHeaderCols_));
  if (want != hcols_.size()) {
    const long diff = static_cast<long>(want) - static_cast<long>(hcols_.size());
    for (auto* lines : {&rows_, &hrows_})
      for (Line& l : *lines) {
        // A line made before any column holds no cells yet: give it the heading cells first.
        if (l.cells.size() < hcols_.size()) l.cells.resize(hcols_.size());
        if (diff > 0) l.cells.insert(l.cells.begin() + static_cast<long>(hcols_.size()), static_cast<size_t>(diff), Cell{});
        else l.cells.erase(l.cells.begin() + static_cast<long>(want), l.cells.begin() + static_cast<long>(hcols_.size()));
      }
    // Resized only after the loop, because the insert and erase positions are counted from the old
    // number of heading columns.
    hcols_.resize(want);
  }
  Changed();
}

// The count is first cut to the rows from the insertion point to the end: in a table of 10 rows,
// inserting 5 at row 8 inserts 3, and the old rows 8 to 10 drop off. Formats, heights and hidden
// flags travel with their lines.
void CSpreadSheet60::InsertRows(long row, long n) {
  if (row < 1 || row > GetMaxRows() || n <= 0) return;
  const long max = GetMaxRows();
  n = std::min(n, max - row + 1);
  std::vector<Line> fresh(static_cast<size_t>(n));
  for (Line& l : fresh) l.cells.resize(hcols_.size() + cols_.size());
  rows_.insert(rows_.begin() + (row - 1), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  rows_.resize(static_cast<size_t>(max));
  // Joined blocks move with their first row and go when that row has left the table. One that
  // starts above the insertion point keeps its place and size.
  for (Span& s : spans_)
    if (s.row >= row) s.row += n;
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(), [max](const Span& s) { return s.row > max; }), spans_.end());
  Changed();
}

// Rows below move up and the same number of blank ones is added at the end, with their cells made
// here because a new line holds none.
void CSpreadSheet60::DeleteRows(long row, long n) {
  if (row < 1 || row > GetMaxRows() || n <= 0) return;
  const long max = GetMaxRows();
  n = std::min(n, max - row + 1);
  rows_.erase(rows_.begin() + (row - 1), rows_.begin() + (row - 1 + n));
  const size_t old = rows_.size();
  rows_.resize(static_cast<size_t>(max));
  for (size_t i = old; i < rows_.size(); ++i) rows_[i].cells.resize(hcols_.size() + cols_.size());
  // Blocks that start in the deleted rows have to go before the others move up; afterwards the two
  // could not be told apart. Deleting 2 rows at row 3 removes a block at row 4 and moves one from
  // row 6 to row 4.
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(), [row, n](const Span& s) { return s.row >= row && s.row < row + n; }),
               spans_.end());
  for (Span& s : spans_)
    if (s.row >= row + n) s.row -= n;
  Changed();
}

// ---- Texts ----

namespace {
bool IsAll(long v) { return v == GRID_ALL; }
}  // namespace

// A -1 in either corner widens that direction to the data rows or columns, never the headings:
// rows (-1, 4) in a table of 10 become 1 to 10. The corners are then put in ascending order, which
// the loops of the callers rely on.
void CSpreadSheet60::NormalizeBlock(long* c1, long* r1, long* c2, long* r2) const {
  if (IsAll(*c1) || IsAll(*c2)) *c1 = 1, *c2 = GetMaxCols();
  if (IsAll(*r1) || IsAll(*r2)) *r1 = 1, *r2 = GetMaxRows();
  if (*c1 > *c2) std::swap(*c1, *c2);
  if (*r1 > *r2) std::swap(*r1, *r2);
}

// An address outside the table reads as empty. Row numbers are made up here and never stored, and
// they appear only with exactly one row-heading column.
CString CSpreadSheet60::CellText(long col, long row) const {
  const Cell* c = CellAt(col, row);
  if (!c) return CString();
  // The row headings show the row numbers unless the design gave texts.
  if (c->text.IsEmpty() && rowNumbers_ && row >= 1 && (col == 0 || col == GRID_HEADER) && rowHeaderCols_ == 1)
    return ::Format("%ld", row);
  return c->text;
}

CString CSpreadSheet60::GetText() const { return CellText(col_, row_); }

void CSpreadSheet60::WriteCellText(long col, long row, const CString& text) {
  Cell* c = CellAt(col, row);
  if (!c) return;
  // The cell's own type decides how the text is stored, so the type, decimals and item list should
  // be set before the text. The lock and the number range are not consulted: this is the program's
  // way in, not the person's.
  const long type = Resolve(col, row, Format::kType, [](const Format& f) { return f.type; });
  if (type == GRID_TYPE_NUMBER) {
    // A number is shown with the cell's decimals; other text stays as written.
    CString t = text;
    t.Trim();
    // Separators are removed only where the cell shows them. With two decimals "12,300" is then
    // stored as "12300.00", while without the separator setting the text goes to the parser with
    // its comma.
    if (Resolve(col, row, Format::kSep, [](const Format& f) { return f.sep; }))
      t = CString(grid_detail::DropThousands(t.str()));
    double v;
    if (!t.IsEmpty() && grid_detail::ParseCNumber(t.str(), &v)) {
      const short d = Resolve(col, row, Format::kDecimals, [](const Format& f) { return f.decimals; });
      // The stored text itself is rounded to the decimals: 2.346 with two becomes "2.35". A
      // negative precision would count as not given in a printf format and print six decimals,
      // hence the floor of 0.
      c->text = ::Format("%.*f", std::max<int>(0, d), v);
      return;
    }
    c->text = t;
    return;
  }
  if (type == GRID_TYPE_COMBO) {
    // Keeps the chosen index in step with the text: writing "B" to a cell with the items A, B, C
    // gives 1. A text that is not in the list is still stored, with index -1.
    const auto items = grid_detail::SplitTabs(Resolve(col, row, Format::kCombo, [](const Format& f) { return f.combo; }).str());
    const auto it = std::find(items.begin(), items.end(), text.str());
    c->comboSel = it == items.end() ? -1 : static_cast<short>(it - items.begin());
  }
  c->text = text;
}

void CSpreadSheet60::SetText(const CString& text) {
  if (block_ || IsAll(col_) || IsAll(row_)) {
    // Outside block mode both corners are the pointer itself, so a -1 becomes the full range and
    // the other direction stays a single row or column. The display is told once, after the last
    // cell.
    long c1 = col_, r1 = row_, c2 = block_ ? col2_ : col_, r2 = block_ ? row2_ : row_;
    NormalizeBlock(&c1, &r1, &c2, &r2);
    for (long r = r1; r <= r2; ++r)
      for (long c = c1; c <= c2; ++c) WriteCellText(c, r, text);
  } else {
    WriteCellText(col_, row_, text);
  }
  Changed();
}

// Each line ends in CR LF, the last one too, so a single cell holding 5 gives "5" and a line end.
// Hidden rows and columns are included, and numbers come without their separators.
std::string CSpreadSheet60::BlockText(long c1, long r1, long c2, long r2) const {
  NormalizeBlock(&c1, &r1, &c2, &r2);
  std::string out;
  for (long r = r1; r <= r2; ++r) {
    for (long c = c1; c <= c2; ++c) {
      if (c > c1) out += '\t';
      out += CellText(c, r).str();
    }
    out += "\r\n";
  }
  return out;
}

CString CSpreadSheet60::GetClip() const { return CString(BlockText(col_, row_, block_ ? col2_ : col_, block_ ? row2_ : row_)); }

void CSpreadSheet60::SetClip(const CString& text) {
  const auto lines = grid_detail::SplitLines(text.str());
  // In block mode writing starts at the block's upper left corner and stops at its edges;
  // otherwise it starts at the pointer and runs to the edge of the table. Surplus lines and cells
  // are dropped, and a text smaller than the block leaves the remaining cells as they were.
  long c0 = col_, r0 = row_, c2 = col2_, r2 = row2_;
  if (block_) NormalizeBlock(&c0, &r0, &c2, &r2);
  for (size_t i = 0; i < lines.size(); ++i) {
    const long r = r0 + static_cast<long>(i);
    if (r > GetMaxRows() || (block_ && r > r2)) break;
    const auto cells = grid_detail::SplitTabs(lines[i]);
    for (size_t j = 0; j < cells.size(); ++j) {
      const long c = c0 + static_cast<long>(j);
      if (c > GetMaxCols() || (block_ && c > c2)) break;
      WriteCellText(c, r, CString(cells[j]));
    }
  }
  Changed();
}

// Works on the corners passed in, not on the pointer, and empties locked cells as well. The combo
// index is reset with the text so that the two agree.
void CSpreadSheet60::ClearData(long col, long row, long col2, long row2) {
  NormalizeBlock(&col, &row, &col2, &row2);
  for (long r = row; r <= row2; ++r)
    for (long c = col; c <= col2; ++c)
      if (Cell* cell = CellAt(c, r)) {
        cell->text = CString();
        cell->comboSel = -1;
      }
  Changed();
}

// ---- Formats at the pointer ----

#define GRID_FORMAT_PROPERTY(Type, Get, Set, bit, field)                                                     \
  Type CSpreadSheet60::Get() const {                                                                         \
    return Resolve(col_, row_, Format::bit, [](const Format& f) { return static_cast<Type>(f.field); });    \
  }                                                                                                          \
  void CSpreadSheet60::Set(Type v) {                                                                         \
    ApplyFormat(Format::bit, [v](Format& f) { f.field = v; });                                               \
  }

// Each line makes a getter and a setter for one format field. The getter resolves the field at the
// pointer's first corner even in block mode, while the setter writes to everything the pointer
// covers. The bit and the field have to belong together, or a write would mark a different field
// as set.
GRID_FORMAT_PROPERTY(COLORREF, GetForeColor, SetForeColor, kFore, fore)
GRID_FORMAT_PROPERTY(COLORREF, GetBackColor, SetBackColor, kBack, back)
GRID_FORMAT_PROPERTY(BOOL, GetLock, SetLock, kLock, lock)
GRID_FORMAT_PROPERTY(long, GetCellType, SetCellType, kType, type)
GRID_FORMAT_PROPERTY(long, GetTypeHAlign, SetTypeHAlign, kHAlign, hAlign)
GRID_FORMAT_PROPERTY(long, GetTypeVAlign, SetTypeVAlign, kVAlign, vAlign)
GRID_FORMAT_PROPERTY(short, GetTypeNumberDecPlaces, SetTypeNumberDecPlaces, kDecimals, decimals)
GRID_FORMAT_PROPERTY(double, GetTypeNumberMin, SetTypeNumberMin, kMin, min)
GRID_FORMAT_PROPERTY(double, GetTypeNumberMax, SetTypeNumberMax, kMax, max)
GRID_FORMAT_PROPERTY(BOOL, GetTypeNumberShowSep, SetTypeNumberShowSep, kSep, sep)
GRID_FORMAT_PROPERTY(long, GetTypeMaxEditLen, SetTypeMaxEditLen, kMaxLen, maxLen)
GRID_FORMAT_PROPERTY(COLORREF, GetTypeButtonTextColor, SetTypeButtonTextColor, kButtonTextColor, buttonTextColor)
GRID_FORMAT_PROPERTY(COLORREF, GetTypeButtonColor, SetTypeButtonColor, kButtonColor, buttonColor)
#undef GRID_FORMAT_PROPERTY

CString CSpreadSheet60::GetTypeComboBoxList() const {
  return Resolve(col_, row_, Format::kCombo, [](const Format& f) { return f.combo; });
}

// Cells keep their text and chosen index when the list changes; neither is looked up again until
// the cell is written.
void CSpreadSheet60::SetTypeComboBoxList(const CString& items) {
  ApplyFormat(Format::kCombo, [&items](Format& f) { f.combo = items; });
}

CString CSpreadSheet60::GetTypeButtonText() const {
  return Resolve(col_, row_, Format::kButtonText, [](const Format& f) { return f.buttonText; });
}

void CSpreadSheet60::SetTypeButtonText(const CString& text) {
  ApplyFormat(Format::kButtonText, [&text](Format& f) { f.buttonText = text; });
}

short CSpreadSheet60::GetTypeComboBoxCurSel() const {
  const Cell* c = CellAt(col_, row_);
  return c ? c->comboSel : -1;
}

// Works on the one cell at the pointer's first corner, whatever the block mode. An index outside
// the list, such as -1, clears both choice and text; a pointer at no cell, such as row -1, changes
// nothing.
void CSpreadSheet60::SetTypeComboBoxCurSel(short index) {
  Cell* c = CellAt(col_, row_);
  if (!c) return;
  const auto items = grid_detail::SplitTabs(GetTypeComboBoxList().str());
  if (index >= 0 && index < static_cast<short>(items.size())) {
    c->comboSel = index;
    c->text = CString(items[static_cast<size_t>(index)]);
  } else {
    c->comboSel = -1;
    c->text = CString();
  }
  Changed();
}

BOOL CSpreadSheet60::GetColHidden() const { return IsColHidden(col_); }
BOOL CSpreadSheet60::GetRowHidden() const { return IsRowHidden(row_); }

bool CSpreadSheet60::IsColHidden(long col) const {
  const Line* l = ColLine(col);
  return l && l->hidden;
}

bool CSpreadSheet60::IsRowHidden(long row) const {
  const Line* l = RowLine(row);
  return l && l->hidden;
}

void CSpreadSheet60::SetColHidden(BOOL hide) {
  if (Line* l = ColLine(col_)) l->hidden = hide != FALSE;
  Changed();
}

void CSpreadSheet60::SetRowHidden(BOOL hide) {
  if (IsAll(row_)) {
    // Row -1 reaches the data rows only; the heading rows keep their flags.
    for (Line& l : rows_) l.hidden = hide != FALSE;
  } else if (Line* l = RowLine(row_)) {
    l->hidden = hide != FALSE;
  }
  Changed();
}

CSpreadSheet60::CellView CSpreadSheet60::ViewCell(long col, long row) const {
  CellView v;
  v.text = CellText(col, row);
  auto get = [&](unsigned bit, auto field) { return Resolve(col, row, bit, field); };
  const bool heading = col < 1 || row < 1;
  // Heading cells count as static text whatever their column's type, so a heading over a number
  // column is neither grouped nor aligned right. The type has to be known before the two steps
  // below, which depend on it.
  v.type = heading ? GRID_TYPE_STATIC : get(Format::kType, [](const Format& f) { return f.type; });
  v.hAlign = get(Format::kHAlign, [](const Format& f) { return f.hAlign; });
  if (v.hAlign == GRID_ALIGN_DEFAULT)
    v.hAlign = heading ? GRID_ALIGN_CENTER : v.type == GRID_TYPE_NUMBER ? GRID_ALIGN_RIGHT : GRID_ALIGN_LEFT;
  // Only the copy for display is grouped: the cell keeps "12300" while the view shows "12,300".
  if (v.type == GRID_TYPE_NUMBER && get(Format::kSep, [](const Format& f) { return f.sep; }))
    v.text = CString(grid_detail::GroupThousands(v.text.str()));
  v.vAlign = get(Format::kVAlign, [](const Format& f) { return f.vAlign; });
  v.fore = get(Format::kFore, [](const Format& f) { return f.fore; });
  v.back = get(Format::kBack, [](const Format& f) { return f.back; });
  if (heading) {
    // Headings take the grid's heading colours unless a colour was set on them.
    const Cell* c = CellAt(col, row);
    // Only a colour set on the heading cell itself counts. One that comes from its row, its column
    // or the sheet is passed over, so colouring a whole column leaves its heading in the heading
    // colours.
    const bool ownBack = c && c->fmt && (c->fmt->set & Format::kBack);
    const bool ownFore = c && c->fmt && (c->fmt->set & Format::kFore);
    if (!ownBack) v.back = shadow_;
    if (!ownFore) v.fore = shadowText_;
  }
  v.locked = get(Format::kLock, [](const Format& f) { return f.lock; });
  v.buttonText = get(Format::kButtonText, [](const Format& f) { return f.buttonText; });
  v.buttonColor = get(Format::kButtonColor, [](const Format& f) { return f.buttonColor; });
  v.buttonTextColor = get(Format::kButtonTextColor, [](const Format& f) { return f.buttonTextColor; });
  return v;
}

// ---- Layout ----

double CSpreadSheet60::GetColWidth(long col) const {
  const Line* l = ColLine(col);
  return l ? l->size : 0.0;
}

// Column -1 sets the data columns and leaves the row headings alone. A width of 0 brings back the
// default.
void CSpreadSheet60::SetColWidth(long col, double chars) {
  if (IsAll(col)) {
    for (Line& l : cols_) l.size = chars;
  } else if (Line* l = ColLine(col)) {
    l->size = chars;
  }
  Changed();
}

double CSpreadSheet60::GetRowHeight(long row) const {
  const Line* l = RowLine(row);
  return l ? l->size : 0.0;
}

void CSpreadSheet60::SetRowHeight(long row, double points) {
  if (IsAll(row)) {
    for (Line& l : rows_) l.size = points;
  } else if (Line* l = RowLine(row)) {
    l->size = points;
  }
  Changed();
}

int CSpreadSheet60::ColWidthPixels(long col) const {
  const Line* l = ColLine(col);
  // One heading column stays in storage even when none is to be shown, so its width has to be
  // forced to 0 here.
  if (!l || l->hidden || (col < 1 && rowHeaderCols_ == 0)) return 0;
  // Defaults are 4 characters for a row heading and 8 for a data column. With a base unit of 6
  // pixels, 8 characters give 8 * 7 + 5 = 61 pixels.
  const double chars = l->size > 0 ? l->size : (col < 1 ? 4.0 : 8.0);
  // A character is 7 pixels with the 6-pixel dialog font and grows with the
  // shown face's, so a column keeps its text as the dialog around it does.
  return static_cast<int>(std::lround(chars * 7.0 * plat::GetDialogBaseUnits().cx / 6.0 + 5.0));
}

int CSpreadSheet60::RowHeightPixels(long row) const {
  const Line* l = RowLine(row);
  if (!l || l->hidden) return 0;
  // Points become pixels at 96 dpi, so 15 points are 20 pixels. A height that was set wins over
  // the line count below.
  if (l->size > 0) return static_cast<int>(std::lround(l->size * 4.0 / 3.0));
  // Rows follow the lines of their texts: a heading of three lines is three lines high.
  int lines = 1;
  // Only heading rows are measured by their texts: one line gives 4 + 14 = 18 pixels, three give
  // 46. A data row stays at 18 even if a text in it has line breaks.
  if (row < 1) {
    for (const Cell& c : l->cells) lines = std::max(lines, 1 + static_cast<int>(std::count(c.text.str().begin(), c.text.str().end(), '\n')));
  }
  return 4 + 14 * lines;
}

// A running sum: three rows of 18 pixels give 0, 18, 36, 54, the last being the total height. A
// hidden row adds 0, so the row after it has the same top.
std::vector<int> CSpreadSheet60::RowOffsets() const {
  std::vector<int> off(rows_.size() + 1, 0);
  for (size_t i = 0; i < rows_.size(); ++i) off[i + 1] = off[i] + RowHeightPixels(static_cast<long>(i) + 1);
  return off;
}

// A block already joined at the same first cell is replaced. Overlap with blocks that start
// elsewhere is not checked; GetCellSpan then answers with the one added first.
void CSpreadSheet60::AddCellSpan(long col, long row, long ncols, long nrows) {
  if (ncols < 1 || nrows < 1 || !CellAt(col, row)) return;
  RemoveCellSpan(col, row);
  spans_.push_back({col, row, ncols, nrows});
  Changed();
}

// Compares the address as it was given when the block was added: one added at row 0 is not found
// under row -1000, though both name the same row.
void CSpreadSheet60::RemoveCellSpan(long col, long row) {
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(), [&](const Span& s) { return s.col == col && s.row == row; }),
               spans_.end());
  Changed();
}

bool CSpreadSheet60::GetCellSpan(long col, long row, long* anchorCol, long* anchorRow, long* ncols, long* nrows) const {
  auto index = [](long v) { return v == 0 ? GRID_HEADER : v; };  // row 0 is the first heading row
  const long c = index(col), r = index(row);
  for (const Span& s : spans_) {
    const long sc = index(s.col), sr = index(s.row);
    // Heading rows and columns count -1000, -999, ... so a span runs through them in order.
    if (c >= sc && c < sc + s.cols && r >= sr && r < sr + s.rows) {
      *anchorCol = s.col;
      *anchorRow = s.row;
      *ncols = s.cols;
      *nrows = s.rows;
      // A block of one cell by one fills the outputs but counts as a single cell. When no block
      // holds the cell the outputs are left untouched.
      return s.cols > 1 || s.rows > 1;
    }
  }
  return false;
}

void CSpreadSheet60::SetShadowColor(COLORREF c) {
  shadow_ = c;
  Changed();
}

void CSpreadSheet60::SetShadowDark(COLORREF c) {
  shadowDark_ = c;
  Changed();
}

void CSpreadSheet60::SetShadowText(COLORREF c) {
  shadowText_ = c;
  Changed();
}

void CSpreadSheet60::SetReDraw(BOOL on) {
  const bool was = redraw_;
  redraw_ = on;
  // Only the step from off to on asks for a repaint, so setting it on twice costs nothing.
  if (on && !was) Notify(WindowPeer::Change::Redraw);
}

void CSpreadSheet60::SetTopRow(long row) {
  // The upper bound is kept at 1 or more because std::clamp needs it not to lie below the lower
  // one; an empty table therefore has top row 1.
  topRow_ = std::clamp(row, 1L, std::max(1L, GetMaxRows()));
  Moved();
}

void CSpreadSheet60::SetLeftCol(long col) {
  leftCol_ = std::clamp(col, 1L, std::max(1L, GetMaxCols()));
  Moved();
}

// Hidden heading rows take nothing off. The result can be negative when the headings are taller
// than the client area.
int CSpreadSheet60::DataHeight() const {
  CRect rc;
  GetClientRect(&rc);
  int h = rc.Height();
  for (size_t i = 0; i < hrows_.size(); ++i) h -= RowHeightPixels(i == 0 ? 0 : GRID_HEADER + static_cast<long>(i));
  return h;
}

long CSpreadSheet60::GetVisibleRows() const {
  int h = DataHeight();
  long n = 0;
  // Counts whole rows only: 100 pixels hold five rows of 18, and the sixth no longer fits into the
  // 10 left over. Hidden rows are passed without being counted.
  for (long r = topRow_; r <= GetMaxRows(); ++r) {
    const int rh = RowHeightPixels(r);
    if (rh > h) break;
    h -= rh;
    if (rh > 0) ++n;
  }
  return n;
}

// ---- Design ----

void CSpreadSheet60::ApplyDesign(const GridDesign& d) {
  // Painting is held off so that the setters below do not each notify the display. The flag is put
  // back directly, not through SetReDraw, and the closing Changed then sends one notice if
  // painting was on.
  const BOOL redraw = redraw_;
  redraw_ = FALSE;
  SetRowHeaderCols(d.rowHeaderCols);
  SetColHeaderRows(d.headerRows);
  // Columns come before rows so that the new rows are made at their full width, and the headings
  // below need the cells of the first heading row to exist.
  SetMaxCols(static_cast<long>(d.columns.size()));
  SetMaxRows(d.rows);
  rowNumbers_ = d.rowNumbers;
  opMode_ = d.operationMode;
  dragDrop_ = d.allowDragDrop;
  for (Line& l : hcols_) l.size = d.rowHeaderWidth;
  for (size_t i = 0; i < d.columns.size(); ++i) {
    const GridColumn& g = d.columns[i];
    Line& l = cols_[i];
    l.size = g.width;
    Format& f = l.fmt;
    f.type = g.type;
    f.decimals = g.decimals;
    f.min = g.min;
    f.max = g.max;
    f.maxLen = g.maxLen;
    f.lock = g.locked;
    f.combo = g.comboItems;
    f.hAlign = g.hAlign;
    f.sep = g.thousands ? TRUE : FALSE;
    // Marks just the fields a template column carries; colours, vertical alignment and button
    // settings still come from the sheet.
    f.set |= Format::kType | Format::kDecimals | Format::kMin | Format::kMax | Format::kMaxLen | Format::kLock | Format::kCombo |
             Format::kHAlign | Format::kSep;
    hrows_[0].cells[hcols_.size() + i].text = g.heading;
  }
  // Comes after the column headings, so a text for the same cell replaces the heading. Texts are
  // stored as given, without the number formatting or combo lookup of WriteCellText; those outside
  // the table are skipped.
  for (const GridText& t : d.texts)
    if (Cell* c = CellAt(t.col, t.row)) c->text = t.text;
  for (const GridSpan& s : d.spans) spans_.push_back({s.col, s.row, s.cols, s.rows});
  // Entry 0 belongs to data row 1. Heights beyond the last row find no line and are ignored.
  for (size_t r = 0; r < d.rowHeights.size(); ++r)
    if (Line* l = RowLine(static_cast<long>(r) + 1)) l->size = d.rowHeights[r];
  redraw_ = redraw;
  Changed();
}

void CSpreadSheet60::TakeValueFrom(const CControl& other) {
  auto* o = dynamic_cast<const CSpreadSheet60*>(&other);
  if (!o) return;
  *sheet_ = *o->sheet_;
  // The column lists and the rows have to be copied together, since a cell's position in its row
  // depends on the number of heading and data columns.
  cols_ = o->cols_;
  hcols_ = o->hcols_;
  rows_ = o->rows_;
  hrows_ = o->hrows_;
  rowHeaderCols_ = o->rowHeaderCols_;
  spans_ = o->spans_;
  rowNumbers_ = o->rowNumbers_;
  opMode_ = o->opMode_;
  dragDrop_ = o->dragDrop_;
  activeCol_ = o->activeCol_;
  activeRow_ = o->activeRow_;
  shadow_ = o->shadow_;
  shadowDark_ = o->shadowDark_;
  shadowText_ = o->shadowText_;
  // Handlers bound to the template's control go with it unless this one has its own.
  auto take = [](auto& mine, const auto& theirs) {
    // An empty std::function tests as false, so a handler this grid already has is never replaced.
    if (!mine) mine = theirs;
  };
  take(events_.click, o->events_.click);
  take(events_.dblClick, o->events_.dblClick);
  take(events_.change, o->events_.change);
  take(events_.buttonClicked, o->events_.buttonClicked);
  take(events_.leaveCell, o->events_.leaveCell);
  take(events_.leaveRow, o->events_.leaveRow);
  take(events_.keyDown, o->events_.keyDown);
  take(events_.editMode, o->events_.editMode);
  take(events_.comboSelChange, o->events_.comboSelChange);
  take(events_.blockSelected, o->events_.blockSelected);
  take(events_.editError, o->events_.editError);
}
