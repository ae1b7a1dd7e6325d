// The layouts of the labour-table editors' pages and hosts, written as lines
// of a form: a heading, a numeric field with its texts and unit, a grid under
// its title, group boxes around what they hold. Places are dialog units;
// texts get the width their characters need.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/dialog_template.h"
#include "platform/core/grid.h"

namespace bugaed {

// The width a text needs in dialog units (a full-width character 8, a
// half-width one 5, plus a margin).
int TextWidth(const CString& text);
// A grid's size in dialog units for its design, with headerLines lines in
// each heading row.
CSize GridSize(const GridDesign& d, int headerLines = 1);

// A number column of a grid (decimals, range) and a fixed text column.
GridColumn NumCol(const char* heading, double width, short decimals, double lo, double hi);

// A grid of number cells: the column headings (empty for the soil classes,
// which the page writes), the row headings, one number format for every cell.
GridDesign ValueGrid(std::vector<const char*> columns, std::vector<const char*> rows, short decimals, double lo,
                     double hi, double colWidth = 7, double rowHeaderWidth = 9);
// The five soil-class columns (headings written when the page opens).
GridDesign SoilGrid(std::vector<const char*> rows, short decimals, double lo, double hi, double rowHeaderWidth = 9);

// Rows with a unit column beside their titles: (title, unit) per row; empty
// column headings are the soil classes the page writes.
GridDesign UnitGrid(std::vector<const char*> columns, std::vector<std::pair<const char*, const char*>> rows, short decimals,
                    double lo, double hi, double titleWidth, double colWidth = 8);

class Layout {
 public:
  Layout(int x, int y) : x_(x), y_(y), left_(x) {}
  // A static text on its own line.
  Layout& Text(const char* text, int id = -1);
  // A numeric edit: the caption before it, the unit after it (a label
  // control with its own id when unitId is given).
  Layout& Field(int id, const char* caption, const char* unit, NumSettings num, int unitId = -1, UINT style = WS_TABSTOP);
  // A grid under the cursor; its size from its design.
  Layout& Grid(int id, const GridDesign* design, int headerLines = 2, UINT style = WS_TABSTOP);
  Layout& Gap(int dy) {
    y_ += dy;
    return *this;
  }
  // A new column at x, from y.
  Layout& Column(int x, int y) {
    x_ = left_ = x;
    y_ = y;
    return *this;
  }
  // A group box from the recorded top to the cursor, cx wide or as wide as
  // its controls need.
  Layout& BeginGroup(const char* title, int cx);
  Layout& EndGroup();
  // A new column right of everything placed so far (a gap of 6), from y.
  Layout& NextColumn(int y) { return Column(Right() + 6, y); }
  // The right edge of the controls placed so far.
  int Right() const;
  // The caption column width of the following fields (0: as their texts need).
  Layout& CaptionWidth(int w) {
    captionWidth_ = w;
    return *this;
  }
  int X() const { return x_; }
  int Y() const { return y_; }
  std::vector<ControlItem> Items() const { return items_; }
  void Add(const ControlItem& c) { items_.push_back(c); }

 private:
  int x_, y_, left_;
  int captionWidth_ = 0;
  struct Open {
    size_t index;
    int y;
    int x;
  };
  std::vector<Open> groups_;
  std::vector<ControlItem> items_;
};

// A text at x on the line of every control whose text is `heading` (a unit
// beside the headings of grids).
void AddBeside(std::vector<ControlItem>& items, const char* heading, const char* text, int x);
// The right and bottom edges of the controls (dialog units).
CSize Extent(const std::vector<ControlItem>& items);

// A page's template grown to hold its controls.
DialogTemplate FitPage(DialogTemplate t);
// The largest size of the pages (the page rectangle their host gives them).
CSize PagesSize(std::initializer_list<const DialogTemplate*> pages);

// NumSettings of an int field lo..hi and of a real field.
NumSettings IntField(double lo, double hi);
NumSettings RealField(int decimals, double lo, double hi);

}  // namespace bugaed
