// What a person does to the grid: clicks, moves, typing, choosing, blocks,
// keys and the clipboard, with the events the dialogs bind.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/clipboard.h"
#include "platform/core/cp932.h"
#include "platform/core/fixed_text.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/grid_impl.h"

namespace grid_detail {
// The characters are checked by hand because strtod alone would also take "1e5", "0x10", "inf" or
// a number with text after it. Outer spaces are dropped, inner ones refused; "5." and ".5" pass,
// "." and "-" do not.
bool ParseCNumber(std::string_view text, double* out) {
  const size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  if (a == std::string_view::npos) return false;
  const std::string s(text.substr(a, b - a + 1));
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits = true;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  if (!digits) return false;
  *out = std::strtod(s.c_str(), nullptr);
  // A run of digits too long for a double comes back from strtod as infinity and is refused here,
  // although out has been written by then.
  return std::isfinite(*out);
}

std::string DropThousands(std::string_view text) {
  // With "1,234.5,6" the point is at 5, so only the first comma goes and "1234.5,6" is left for
  // ParseCNumber to refuse.
  const size_t point = text.find('.');
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ',' || (point != std::string_view::npos && i > point)) out += text[i];
  return out;
}

std::string GroupThousands(std::string_view text) {
  double v;
  if (!ParseCNumber(text, &v)) return std::string(text);
  const size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  const std::string_view s = text.substr(a, b - a + 1);
  const size_t first = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  size_t end = s.find('.');
  if (end == std::string_view::npos) end = s.size();
  std::string out(s.substr(0, first));
  for (size_t i = first; i < end; ++i) {
    // A comma goes in where the digits left before the point are a multiple of three: for
    // "1234567.5" end is 7, so commas come before i = 1 and i = 4. The i > first test keeps one
    // from leading "123".
    if (i > first && (end - i) % 3 == 0) out += ',';
    out += s[i];
  }
  out += s.substr(end);
  return out;
}

// Empty text gives no fields at all, but an empty field between or after tabs is kept: "a\t\tb"
// gives three fields and "a\t" gives two. Combo lists and pasted lines both rely on this.
std::vector<std::string> SplitTabs(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find('\t', start);
    out.emplace_back(text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The loop ends when start reaches the end of the text, which is why a closing line break adds
  // no line, while an empty line in the middle stays: "a\r\n\r\nb\n" gives "a", "" and "b".
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    const size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}
}  // namespace grid_detail

namespace {
bool Usable(const CWnd& w) { return w.IsWindowEnabled() && w.IsWindowVisible(); }
// The first count characters of a UTF-8 text.
std::string LeftChars(std::string_view s, long count) {
  // NextCodePoint moves i past one whole character, so the cut falls between characters and not
  // inside the bytes of one. A text shorter than count comes back whole.
  size_t i = 0;
  for (long n = 0; n < count && i < s.size(); ++n) NextCodePoint(s, i);
  return std::string(s.substr(0, i));
}
long CountChars(std::string_view s) {
  long n = 0;
  for (size_t i = 0; i < s.size(); ++n) NextCodePoint(s, i);
  return n;
}
}  // namespace

// Events name a header row or column as 0, whatever value GRID_HEADER has inside the grid.
long CSpreadSheet60::ReportRow(long row) const { return row == GRID_HEADER ? 0 : row; }
long CSpreadSheet60::ReportCol(long col) const { return col == GRID_HEADER ? 0 : col; }

// The inner max keeps the upper bound at 1 or more, since std::clamp needs low <= high; a grid
// without columns gives 1.
long CSpreadSheet60::ClampCol(long c) const { return std::clamp(c, 1L, std::max(1L, GetMaxCols())); }
long CSpreadSheet60::ClampRow(long r) const { return std::clamp(r, 1L, std::max(1L, GetMaxRows())); }

// The one test for whether a person may alter a cell's content, used before editing, choosing,
// cutting and pasting. Headers, the read and single-select modes, locked cells and static cells
// all fail it.
bool CSpreadSheet60::EditableCell(long col, long row) const {
  if (col < 1 || row < 1 || !CellAt(col, row)) return false;
  if (opMode_ == GRID_OP_READ || opMode_ == GRID_OP_SINGLE) return false;
  const CellView v = ViewCell(col, row);
  return !v.locked && v.type != GRID_TYPE_STATIC;
}

// Decides what a typed or pasted text becomes in this cell without writing it, so that UserEndEdit
// and ClipboardPaste share one set of rules. On true only stored is set, on false only error; the
// caller does the writing and raises the events.
bool CSpreadSheet60::Accept(long col, long row, const CString& typed, CString* stored, short* error) const {
  const CellView v = ViewCell(col, row);
  switch (v.type) {
    case GRID_TYPE_NUMBER: {
      CString t = typed;
      t.Trim();
      // An empty text clears a number cell and skips the range check, so it is taken even where
      // zero would be out of range.
      if (t.IsEmpty()) {
        *stored = CString();
        return true;
      }
      // Commas are dropped only where the cell shows separators; in other number cells "1,234" is
      // refused as not a number.
      if (Resolve(col, row, Format::kSep, [](const Format& f) { return f.sep; }))
        t = CString(grid_detail::DropThousands(t.str()));
      double value;
      if (!grid_detail::ParseCNumber(t.str(), &value)) {
        *error = GRID_ERR_NOT_NUMBER;
        return false;
      }
      const double lo = Resolve(col, row, Format::kMin, [](const Format& f) { return f.min; });
      const double hi = Resolve(col, row, Format::kMax, [](const Format& f) { return f.max; });
      // Both limits are allowed values. The number is compared as typed, before it is brought to
      // the cell's decimals: with a maximum of 10, "10.4" is refused even in a cell of no
      // decimals.
      if (value < lo || value > hi) {
        *error = GRID_ERR_RANGE;
        return false;
      }
      const short d = Resolve(col, row, Format::kDecimals, [](const Format& f) { return f.decimals; });
      // "-0" is stored as the zero it is ("0.0000", never "-0.0000").
      *stored = FixedText(value, d);
      return true;
    }
    case GRID_TYPE_CHECK:
      if (typed == "1" || typed == "0") {
        *stored = typed;
        return true;
      }
      *error = GRID_ERR_NOT_NUMBER;
      return false;
    case GRID_TYPE_COMBO: {
      const auto items = grid_detail::SplitTabs(Resolve(col, row, Format::kCombo, [](const Format& f) { return f.combo; }).str());
      // The text must equal an item exactly. A cell with an empty list refuses everything, and
      // empty text passes only when the list has an empty item.
      if (std::find(items.begin(), items.end(), typed.str()) == items.end()) {
        *error = GRID_ERR_NOT_NUMBER;
        return false;
      }
      *stored = typed;
      return true;
    }
    case GRID_TYPE_BUTTON:
    case GRID_TYPE_STATIC: *error = GRID_ERR_LOCKED; return false;
    default: {
      // Text goes to files as CP932: what it cannot hold shows as "？". The
      // cell takes at most its maximum length in characters.
      CString t = KeepCp932(typed);
      const long maxLen = Resolve(col, row, Format::kMaxLen, [](const Format& f) { return f.maxLen; });
      // The conversion to CP932 comes first, so the limit counts the characters that will be
      // stored. A maximum of 0 means no limit, and a longer text is cut, not refused.
      if (maxLen > 0 && CountChars(t.str()) > maxLen) t = CString(LeftChars(t.str(), maxLen));
      *stored = t;
      return true;
    }
  }
}

// ---- Active cell and selection ----

void CSpreadSheet60::SetActiveCell(long col, long row) {
  // This is the program's own move: it raises no leave events and cannot be cancelled. A position
  // outside the table is ignored and the selection stays as it was.
  if (col < 1 || row < 1 || col > GetMaxCols() || row > GetMaxRows()) return;
  activeCol_ = col;
  activeRow_ = row;
  hasBlock_ = false;
  Moved();
}

void CSpreadSheet60::GetSelection(long, long* col, long* row, long* col2, long* row2) const {
  // Without a block the active cell counts as a block of one, so copy, cut and paste need no
  // separate case for it.
  if (hasBlock_) {
    *col = selCol_, *row = selRow_, *col2 = selCol2_, *row2 = selRow2_;
  } else {
    *col = *col2 = activeCol_;
    *row = *row2 = activeRow_;
  }
}

void CSpreadSheet60::SetSelection(long col, long row, long col2, long row2) {
  hasBlock_ = true;
  // The corners are kept as given, in any order and possibly GRID_ALL, so code that loops over
  // them passes them through NormalizeBlock first.
  selCol_ = col, selRow_ = row, selCol2_ = col2, selRow2_ = row2;
  Moved();
}

void CSpreadSheet60::ClearSelection() {
  hasBlock_ = false;
  Moved();
}

bool CSpreadSheet60::UserMoveTo(long col, long row) {
  if (!Usable(*this) || col < 1 || row < 1 || col > GetMaxCols() || row > GetMaxRows()) return false;
  // Moving the active cell tells the dialog (a result list shows its row):
  // during a long work it is the person's request, and refused.
  if (RefusedDuringLongWork()) return false;
  // Going to the cell that is already active raises no leave events; it only drops a selected
  // block.
  if (col == activeCol_ && row == activeRow_) {
    if (hasBlock_) ClearSelection();
    return true;
  }
  const long fromCol = activeCol_, fromRow = activeRow_;
  BOOL cancel = FALSE;
  // The leave handlers run while the old cell is still active, the cell's before the row's, and
  // either can cancel. Nothing has been changed by then, so a refused move needs no undoing.
  if (events_.leaveCell) events_.leaveCell(fromCol, fromRow, col, row, &cancel);
  if (cancel) return false;
  if (row != fromRow && events_.leaveRow) {
    events_.leaveRow(fromRow, row, &cancel);
    if (cancel) return false;
  }
  activeCol_ = col;
  activeRow_ = row;
  hasBlock_ = false;
  // These modes select whole rows: a move to row 5 selects all columns of row 5. This must follow
  // the reset of hasBlock_, which would otherwise undo it.
  if (opMode_ == GRID_OP_SINGLE || opMode_ == GRID_OP_ROW) SetSelection(GRID_ALL, row, GRID_ALL, row);
  // Keep the active row in view.
  if (row < topRow_) topRow_ = row;
  else if (const long vis = GetVisibleRows(); vis > 0 && row >= topRow_ + vis) topRow_ = row - vis + 1;
  Moved();
  return true;
}

bool CSpreadSheet60::UserClick(long col, long row) {
  if (!Usable(*this) || RefusedDuringLongWork()) return false;
  // A header click only raises the event, with the header given as 0; the active cell and the
  // selection stay.
  if (col < 1 || row < 1) {
    if (!CellAt(col, row)) return false;
    if (events_.click) events_.click(ReportCol(col), ReportRow(row));
    return true;
  }
  if (!CellAt(col, row)) return false;
  const bool moved = UserMoveTo(col, row);
  // The click event comes after the move, so its handler finds the new active cell, and it is
  // raised even when a leave handler refused the move. In that case the check and button handling
  // below is skipped.
  if (events_.click) events_.click(col, row);
  if (!moved) return false;
  const CellView v = ViewCell(col, row);
  // The click itself has happened, so the result is true even though a locked cell or these modes
  // let nothing toggle.
  if (v.locked || opMode_ == GRID_OP_READ || opMode_ == GRID_OP_SINGLE) return true;
  if (v.type == GRID_TYPE_CHECK) {
    // Any text other than "1", an empty one included, counts as unchecked and becomes "1". The new
    // state goes to buttonClicked; the change event is not raised.
    const CString now = v.text == "1" ? "0" : "1";
    CellAt(col, row)->text = now;
    Changed();
    if (events_.buttonClicked) events_.buttonClicked(col, row, static_cast<short>(now == "1" ? 1 : 0));
  } else if (v.type == GRID_TYPE_BUTTON) {
    if (events_.buttonClicked) events_.buttonClicked(col, row, 0);
  }
  return true;
}

bool CSpreadSheet60::UserDoubleClick(long col, long row) {
  // The whole single click runs first, so a check cell toggles once and the click event comes
  // before dblClick.
  if (!UserClick(col, row)) return false;
  if (events_.dblClick) events_.dblClick(ReportCol(col), ReportRow(row));
  return true;
}

bool CSpreadSheet60::UserBeginEdit() {
  if (!Usable(*this) || editing_ || !EditableCell(activeCol_, activeRow_) || RefusedDuringLongWork()) return false;
  const long type = ViewCell(activeCol_, activeRow_).type;
  // These types are changed through UserClick and UserSelectCombo, so no text edit opens on them.
  if (type == GRID_TYPE_CHECK || type == GRID_TYPE_BUTTON || type == GRID_TYPE_COMBO) return false;
  editing_ = true;
  if (events_.editMode) events_.editMode(activeCol_, activeRow_, 1, FALSE);
  return true;
}

bool CSpreadSheet60::UserEndEdit(const CString& text) {
  if (!editing_) return false;
  // An edit begun before a long work and closed under it keeps the cell.
  if (RefusedDuringLongWork()) {
    UserCancelEdit();
    Changed();
    return false;
  }
  const long c = activeCol_, r = activeRow_;
  CString stored;
  short error = 0;
  // Cleared before any event, so a handler that calls UserCancelEdit finds no open edit and the
  // closing editMode event is not raised twice.
  editing_ = false;
  if (!Accept(c, r, text, &stored, &error)) {
    if (events_.editError) events_.editError(c, r, error);
    if (events_.editMode) events_.editMode(c, r, 0, FALSE);
    Changed();
    return false;
  }
  Cell* cell = CellAt(c, r);
  // The stored form is compared, not the typed one: "1.5" typed over "1.50" in a cell of two
  // decimals is stored as "1.50" and raises no change event. The text is written before the
  // events, so handlers read the new value.
  const bool changed = cell->text != stored;
  cell->text = stored;
  Changed();
  if (events_.editMode) events_.editMode(c, r, 0, changed ? TRUE : FALSE);
  if (changed && events_.change) events_.change(c, r);
  return true;
}

void CSpreadSheet60::UserCancelEdit() {
  if (!editing_) return;
  editing_ = false;
  if (events_.editMode) events_.editMode(activeCol_, activeRow_, 0, FALSE);
}

// Runs the full path of move, begin and end, so typing can fail on a cancelled move, an uneditable
// cell or a refused text.
bool CSpreadSheet60::UserType(long col, long row, const CString& text) {
  if (!UserMoveTo(col, row)) return false;
  if (!UserBeginEdit()) return false;
  return UserEndEdit(text);
}

bool CSpreadSheet60::UserSelectCombo(long col, long row, short index) {
  if (!UserMoveTo(col, row) || !EditableCell(col, row)) return false;
  const CellView v = ViewCell(col, row);
  if (v.type != GRID_TYPE_COMBO) return false;
  const auto items = grid_detail::SplitTabs(Resolve(col, row, Format::kCombo, [](const Format& f) { return f.combo; }).str());
  if (index < 0 || index >= static_cast<short>(items.size())) return false;
  Cell* cell = CellAt(col, row);
  // A change means another item number, not another text. Choosing the same item again still
  // raises comboSelChange, but not change.
  const bool changed = cell->comboSel != index;
  cell->comboSel = index;
  cell->text = CString(items[static_cast<size_t>(index)]);
  Changed();
  if (events_.comboSelChange) events_.comboSelChange(col, row);
  if (changed && events_.change) events_.change(col, row);
  return true;
}

bool CSpreadSheet60::UserSelectBlock(long col, long row, long col2, long row2) {
  if (!Usable(*this)) return false;
  // GRID_ALL is no cell to move to, so a whole row 3 makes (1, 3) the active cell. The block is
  // set after the move because UserMoveTo clears or replaces the selection.
  const long anchorCol = col == GRID_ALL ? 1 : col, anchorRow = row == GRID_ALL ? 1 : row;
  if (!UserMoveTo(anchorCol, anchorRow)) return false;
  SetSelection(col, row, col2, row2);
  if (events_.blockSelected) events_.blockSelected(col, row, col2, row2);
  return true;
}

bool CSpreadSheet60::UserDragDropBlock(long col, long row, long col2, long row2, long newCol, long newRow, bool copy) {
  if (!Usable(*this) || !dragDrop_ || RefusedDuringLongWork()) return false;
  NormalizeBlock(&col, &row, &col2, &row2);
  // The target keeps the size of the source: (2, 2) to (3, 4) dropped on (5, 6) ends at (6, 8).
  // Both blocks must lie wholly inside the table, or nothing is done.
  const long newCol2 = newCol + (col2 - col), newRow2 = newRow + (row2 - row);
  if (col < 1 || row < 1 || newCol < 1 || newRow < 1 || col2 > GetMaxCols() || row2 > GetMaxRows() ||
      newCol2 > GetMaxCols() || newRow2 > GetMaxRows())
    return false;
  BOOL overwrite = FALSE;
  for (long r = newRow; r <= newRow2; ++r)
    for (long c = newCol; c <= newCol2; ++c) {
      // Target cells that are also part of the source do not count as overwritten, so shifting a
      // block by one row reports only text outside the block.
      const bool inSource = c >= col && c <= col2 && r >= row && r <= row2;
      if (!inSource && !CellText(c, r).IsEmpty()) overwrite = TRUE;
    }
  BOOL dataOnly = FALSE, cancel = FALSE;
  if (events_.dragDropBlock)
    events_.dragDropBlock(col, row, col2, row2, newCol, newRow, newCol2, newRow2, overwrite,
                          copy ? GRID_DROP_COPY : GRID_DROP_MOVE, &dataOnly, &cancel);
  // A drop cancelled by the handler still counts as carried out, so the result is true with the
  // cells untouched.
  if (cancel) return true;
  // The text is taken before anything is cleared or written, so source and target may overlap.
  const CString texts(BlockText(col, row, col2, row2));
  if (!copy) ClearData(col, row, col2, row2);
  // SetClip has no position argument, so col_, row_ and block_ are lent to it for the target and
  // put back, leaving the program's own current cell as it was.
  const long c0 = col_, r0 = row_;
  const BOOL b0 = block_;
  col_ = newCol, row_ = newRow, block_ = FALSE;
  SetClip(texts);
  col_ = c0, row_ = r0, block_ = b0;
  SetSelection(newCol, newRow, newCol2, newRow2);
  return true;
}

bool CSpreadSheet60::UserKeyDown(short key, short shift, bool* toDialog) {
  if (toDialog) *toDialog = false;
  if (!Usable(*this) || RefusedDuringLongWork()) return false;
  // The handler gets the key by address and may replace it, or set it to 0 to swallow it. All that
  // follows, toDialog included, goes by the key it leaves.
  if (events_.keyDown) events_.keyDown(&key, shift);
  if (toDialog) *toDialog = key == VK_RETURN || key == VK_ESCAPE;
  const bool control = (shift & 2) != 0;
  auto step = [this](long dc, long dr) {
    long c = activeCol_ + dc, r = activeRow_ + dr;
    while (c >= 1 && c <= GetMaxCols() && IsColHidden(c)) c += dc;
    while (r >= 1 && r <= GetMaxRows() && IsRowHidden(r)) r += dr;
    return UserMoveTo(c, r);
  };
  switch (key) {
    case 0: return true;
    case VK_LEFT: return step(-1, 0);
    case VK_RIGHT: return step(1, 0);
    // Tab does not wrap to another row: past the last column UserMoveTo refuses and the key
    // returns false.
    case VK_TAB: return (shift & 1) ? step(-1, 0) : step(1, 0);
    case VK_UP: return step(0, -1);
    case VK_DOWN: return step(0, 1);
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return PageOrEndKey(key, control);
    case 'C':
      if (control) ClipboardCopy();
      return true;
    case 'X':
      if (control) ClipboardCut();
      return true;
    case 'V':
      if (control) ClipboardPaste();
      return true;
    default: return true;
  }
}

// The largest top row that still fills the view, found by adding row heights from the bottom up.
// With 100 pixels and ten rows of 30, rows 10, 9 and 8 fit and row 7 does not, so the answer is 8.
// A last row taller than the view is its own top.
long CSpreadSheet60::LastTopRow() const {
  int h = DataHeight();
  long top = GetMaxRows();
  for (long r = GetMaxRows(); r >= 1; --r) {
    const int rh = RowHeightPixels(r);
    if (rh > h) break;
    h -= rh;
    top = r;
  }
  return std::max(1L, top);
}

bool CSpreadSheet60::PageOrEndKey(short key, bool control) {
  // The first shown row or column from v on in the direction d (v itself when none).
  auto shownRow = [this](long r, long d) {
    for (long v = r; v >= 1 && v <= GetMaxRows(); v += d)
      if (!IsRowHidden(v)) return v;
    return r;
  };
  auto shownCol = [this](long c, long d) {
    for (long v = c; v >= 1 && v <= GetMaxCols(); v += d)
      if (!IsColHidden(v)) return v;
    return c;
  };
  long col = activeCol_, row = activeRow_;
  if (key == VK_HOME) {
    col = shownCol(1, 1);
    if (control) row = shownRow(1, 1);
  } else if (key == VK_END) {
    col = shownCol(GetMaxCols(), -1);
    if (control) row = shownRow(GetMaxRows(), -1);
  } else {
    const long page = std::max(1L, GetVisibleRows());
    // The target is first kept inside the table, then searched back towards the starting row if
    // hidden: from row 5 with a page of 10 in 12 rows it is 12, or 11 when 12 is hidden.
    row = key == VK_NEXT ? shownRow(std::min(GetMaxRows(), row + page), -1) : shownRow(std::max(1L, row - page), 1);
  }
  // Both are saved now because UserMoveTo changes the active row and may scroll.
  const long fromRow = activeRow_, fromTop = topRow_;
  if (!UserMoveTo(col, row)) return false;
  // A page key takes the rows in view along by as many rows as the active
  // cell moved; UserMoveTo has kept the active row in view.
  if (key == VK_PRIOR || key == VK_NEXT) {
    // From top row 1 and active row 3, a move to row 13 gives top row 11, so the active cell keeps
    // its place in the view. LastTopRow can hold the top back, so the next lines check again that
    // the row is in view.
    topRow_ = std::clamp(fromTop + (row - fromRow), 1L, LastTopRow());
    if (row < topRow_) topRow_ = row;
    else if (const long vis = std::max(1L, GetVisibleRows()); row >= topRow_ + vis) topRow_ = row - vis + 1;
    Moved();
  }
  return true;
}

bool CSpreadSheet60::UserPaste() {
  if (!Usable(*this) || RefusedDuringLongWork()) return false;
  // The result tells that a paste was tried, not that cells were taken; refused cells are reported
  // through editError.
  ClipboardPaste();
  return true;
}

// ---- Clipboard ----

void CSpreadSheet60::ClipboardCopy() {
  long c1, r1, c2, r2;
  GetSelection(0, &c1, &r1, &c2, &r2);
  plat::PutClipboardText(CString(BlockText(c1, r1, c2, r2)));
}

void CSpreadSheet60::ClipboardCut() {
  // Copying comes first, while the cells still have their text. The whole block is copied, but
  // only editable cells are emptied.
  ClipboardCopy();
  long c1, r1, c2, r2;
  GetSelection(0, &c1, &r1, &c2, &r2);
  NormalizeBlock(&c1, &r1, &c2, &r2);
  std::vector<std::pair<long, long>> changed;
  for (long r = r1; r <= r2; ++r)
    for (long c = c1; c <= c2; ++c) {
      Cell* cell = CellAt(c, r);
      if (!cell || !EditableCell(c, r) || cell->text.IsEmpty()) continue;
      const long type = ViewCell(c, r).type;
      if (type == GRID_TYPE_BUTTON || type == GRID_TYPE_CHECK) continue;
      cell->text = CString();
      // With no item chosen, picking the former item again counts as a change in UserSelectCombo.
      cell->comboSel = -1;
      changed.emplace_back(c, r);
    }
  Changed();
  // The events wait until the whole block is emptied, so a handler that reads neighbouring cells
  // does not see a half-done cut.
  if (events_.change)
    for (auto [c, r] : changed) events_.change(c, r);
}

void CSpreadSheet60::ClipboardPaste() {
  const auto lines = grid_detail::SplitLines(plat::ClipboardText().str());
  long c0, r0, c2, r2;
  GetSelection(0, &c0, &r0, &c2, &r2);
  // Only the first corner is used: two lines of two fields pasted on (3, 2) to (5, 6) fill (3, 2)
  // to (4, 3), and a larger text runs past the block up to the table's edge.
  NormalizeBlock(&c0, &r0, &c2, &r2);
  std::vector<std::pair<long, long>> changed;
  std::vector<std::pair<std::pair<long, long>, short>> refused;
  for (size_t i = 0; i < lines.size(); ++i) {
    const long r = r0 + static_cast<long>(i);
    if (r > GetMaxRows()) break;  // the table does not grow
    // An empty line has no fields and leaves its row alone, while an empty field between tabs is
    // offered to its cell as empty text.
    const auto cells = grid_detail::SplitTabs(lines[i]);
    for (size_t j = 0; j < cells.size(); ++j) {
      const long c = c0 + static_cast<long>(j);
      if (c > GetMaxCols()) break;
      if (!EditableCell(c, r)) {
        // A refused cell is noted and passed over; the fields after it still go to their own
        // columns.
        refused.push_back({{c, r}, GRID_ERR_LOCKED});
        continue;
      }
      CString stored;
      short error = 0;
      if (!Accept(c, r, CString(cells[j]), &stored, &error)) {
        refused.push_back({{c, r}, error});
        continue;
      }
      Cell* cell = CellAt(c, r);
      // An equal text is neither written nor reported, so pasting a block onto itself raises no
      // change events.
      if (cell->text == stored) continue;
      WriteCellText(c, r, stored);
      changed.emplace_back(c, r);
    }
  }
  Changed();
  // All refusals are told before the changes, and both only after the last cell is written.
  if (events_.editError)
    for (auto& [cell, error] : refused) events_.editError(cell.first, cell.second, error);
  if (events_.change)
    for (auto [c, r] : changed) events_.change(c, r);
}
