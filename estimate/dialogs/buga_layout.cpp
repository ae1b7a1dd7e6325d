/*
 * Places dialog controls by moving a cursor down a form, so that a page lists its contents and
 * mostly needs no coordinates. Layout appends the items, measures texts with TextWidth and grids
 * with GridSize, and moves the cursor past them. The grid builders make the designs that
 * Layout::Grid measures and points to. Once the items are complete, FitPage grows the page's
 * template around them.
 */
#include "estimate/dialogs/buga_layout.h"

#include <algorithm>

namespace bugaed {

// Reads the text as UTF-8 and keeps the widest line. In ﾛｰﾌﾟ足場 four half-width characters give 20
// and two full-width ones 18, so the result with the margin is 44; an empty text gives 6.
int TextWidth(const CString& text) {
  const std::string& s = text.str();
  int w = 0, line = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\n') {
      w = std::max(w, line);
      line = 0;
      ++i;
      continue;
    }
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    unsigned cp = c;
    // Decoding is needed for three-byte characters alone, as the half-width forms U+FF61 to U+FF9F
    // lie there; a two-byte character such as α counts as full width.
    if (n == 3 && i + 2 < s.size())
      cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3F);
    const bool half = n == 1 || (cp >= 0xFF61 && cp <= 0xFF9F);
    line += half ? 5 : 9;
    i += n;
  }
  return std::max(w, line) + 6;
}

// Adds up pixels, then converts 6 by 12 pixels to 4 by 8 dialog units: a column of width 7 takes
// 54 pixels or 36 units, a row 18 pixels or 12 units.
CSize GridSize(const GridDesign& d, int headerLines) {
  auto px = [](double chars) { return chars * 7.0 + 5.0; };
  double w = 0;
  for (long i = 0; i < d.rowHeaderCols; ++i) w += px(d.rowHeaderWidth);
  for (const GridColumn& c : d.columns) w += px(c.width);
  const double h = d.headerRows * (4 + 14 * headerLines) + d.rows * 18;
  // Room for the borders and the scroll bars.
  return CSize(static_cast<int>(w * 4 / 6) + 24, static_cast<int>(h * 8 / 12) + 14);
}

GridColumn NumCol(const char* heading, double width, short decimals, double lo, double hi) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi};
}

GridDesign ValueGrid(std::vector<const char*> columns, std::vector<const char*> rows, short decimals, double lo,
                     double hi, double colWidth, double rowHeaderWidth) {
  GridDesign d{.rows = static_cast<long>(rows.size()), .rowNumbers = false, .rowHeaderWidth = rowHeaderWidth};
  for (const char* c : columns) d.columns.push_back(NumCol(c, colWidth, decimals, lo, hi));
  for (size_t r = 0; r < rows.size(); ++r) d.texts.push_back({0, static_cast<long>(r) + 1, rows[r]});
  return d;
}

GridDesign SoilGrid(std::vector<const char*> rows, short decimals, double lo, double hi, double rowHeaderWidth) {
  return ValueGrid({"", "", "", "", ""}, std::move(rows), decimals, lo, hi, 7, rowHeaderWidth);
}

void AddBeside(std::vector<ControlItem>& items, const char* heading, const char* text, int x) {
  // Gathered apart, because growing items inside the loop would invalidate its iterators.
  std::vector<ControlItem> added;
  for (const ControlItem& c : items)
    if (c.text == heading) added.push_back({CtlKind::Static, -1, text, x, c.y, TextWidth(text), 9});
  items.insert(items.end(), added.begin(), added.end());
}

CSize Extent(const std::vector<ControlItem>& items) {
  CSize e(0, 0);
  for (const ControlItem& c : items) {
    e.cx = std::max<long>(e.cx, c.x + c.cx);
    e.cy = std::max<long>(e.cy, c.y + c.cy);
  }
  return e;
}

GridDesign UnitGrid(std::vector<const char*> columns, std::vector<std::pair<const char*, const char*>> rows, short decimals,
                    double lo, double hi, double titleWidth, double colWidth) {
  std::vector<const char*> titles;
  for (auto& r : rows) titles.push_back(r.first);
  GridDesign d = ValueGrid(std::move(columns), titles, decimals, lo, hi, colWidth, titleWidth);
  d.rowHeaderCols = 2;
  // ValueGrid's headings at column 0 give way to two heading columns, addressed as -1000 for the
  // title and -999 for the unit.
  d.texts.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    d.texts.push_back({-1000, static_cast<long>(i) + 1, rows[i].first});
    d.texts.push_back({-999, static_cast<long>(i) + 1, rows[i].second});
  }
  return d;
}

DialogTemplate FitPage(DialogTemplate t) {
  const CSize e = Extent(t.controls);
  t.cx = std::max<int>(t.cx, e.cx + 4);
  t.cy = std::max<int>(t.cy, e.cy + 4);
  return t;
}

// Width and height are taken separately: pages of 200 by 100 and 150 by 180 give 200 by 180.
CSize PagesSize(std::initializer_list<const DialogTemplate*> pages) {
  CSize s(0, 0);
  for (const DialogTemplate* p : pages) {
    s.cx = std::max<long>(s.cx, p->cx);
    s.cy = std::max<long>(s.cy, p->cy);
  }
  return s;
}

NumSettings IntField(double lo, double hi) { return {.decimals = 0, .lo = lo, .hi = hi, .integer = true}; }
NumSettings RealField(int decimals, double lo, double hi) { return {.decimals = decimals, .lo = lo, .hi = hi}; }

Layout& Layout::Text(const char* text, int id) {
  items_.push_back({CtlKind::Static, id, text, x_, y_, TextWidth(text), 9});
  y_ += 12;
  return *this;
}

Layout& Layout::Field(int id, const char* caption, const char* unit, NumSettings num, int unitId, UINT style) {
  int x = x_ + 8;
  // A caption wider than the caption column pushes its own edit to the right. Without a caption
  // the column is still left free, so the edit lines up with those of captioned fields.
  if (caption && *caption) {
    const int w = captionWidth_ ? std::max(captionWidth_, TextWidth(caption)) : TextWidth(caption);
    items_.push_back({CtlKind::Static, -1, caption, x, y_ + 2, w, 9});
    x += w + 2;
  } else if (captionWidth_) {
    x += captionWidth_ + 2;
  }
  items_.push_back({CtlKind::NumEdit, id, "", x, y_, 44, 12, style, num});
  x += 46;
  if (unit && *unit) items_.push_back({CtlKind::Label, unitId, unit, x, y_ + 2, TextWidth(unit), 9});
  y_ += 15;
  return *this;
}

Layout& Layout::Grid(int id, const GridDesign* design, int headerLines, UINT style) {
  const CSize s = GridSize(*design, headerLines);
  // The item keeps the pointer, so the design must outlive every template built from it.
  items_.push_back({CtlKind::Grid, id, "", x_ + 8, y_, s.cx, s.cy, style, {}, design});
  y_ += s.cy + 4;
  return *this;
}

namespace {
// The right edge of items from index `from` on.
int RightEdge(const std::vector<ControlItem>& items, size_t from) {
  int right = 0;
  for (size_t i = from; i < items.size(); ++i) right = std::max(right, items[i].x + items[i].cx);
  return right;
}
}  // namespace

int Layout::Right() const { return RightEdge(items_, 0); }

Layout& Layout::BeginGroup(const char* title, int cx) {
  // The box goes in before its contents with a provisional height. Its index is recorded, not its
  // address, since later items may reallocate the vector.
  items_.push_back({CtlKind::GroupBox, -1, title, x_, y_, cx, 10});
  groups_.push_back({items_.size() - 1, y_, x_});
  x_ += 6;
  y_ += 12;
  return *this;
}

Layout& Layout::EndGroup() {
  if (groups_.empty()) return *this;
  const Open g = groups_.back();
  groups_.pop_back();
  items_[g.index].cy = y_ - g.y + 2;
  // Only items after the box are measured, including those placed through Add. The given width is
  // a minimum: contents reaching past it widen the box to 6 beyond their right edge.
  items_[g.index].cx = std::max(items_[g.index].cx, RightEdge(items_, g.index + 1) - g.x + 6);
  x_ = g.x;
  y_ += 6;
  return *this;
}

}  // namespace bugaed
