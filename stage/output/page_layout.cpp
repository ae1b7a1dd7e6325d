/*
 * Turns a chain of calls into a list of dialog controls, keeping a cursor that runs down the page
 * so that callers need work out no y positions. Check, Group and Row place controls at the cursor
 * and move it down; Beside reuses the height of the last row and leaves the cursor alone. A Group
 * needs its own End, which sizes the frame from where the cursor has got to.
 */
#include "stage/output/page_layout.h"

#include <algorithm>

namespace prn_layout {
namespace {
constexpr int kWidth = 250, kHeight = 275, kRight = 242;
constexpr int kHeading = 11038, kNote = 1055, kAllOn = 11569, kAllOff = 11570;
}  // namespace

PageLayout::PageLayout(UINT id, const char* heading) {
  t_.id = id;
  t_.cx = kWidth;
  t_.cy = kHeight;
  t_.style = DS_CHILD;
  t_.controls.push_back({CtlKind::Label, kHeading, heading, 8, 5, 140, 10});
}

PageLayout& PageLayout::Check(int id, const char* caption, UINT style) {
  closed_ = false;
  t_.controls.push_back({CtlKind::CheckBox, id, caption, x_, y_, kRight - x_ - 4, 9, style});
  lastY_ = y_;
  y_ += kRow;
  return *this;
}

PageLayout& PageLayout::Group(int id, const char* caption) {
  closed_ = false;
  // The frame is remembered by index, not by address, because later push_backs may move the array.
  // Its height stays 0 until End.
  open_.push_back(t_.controls.size());
  t_.controls.push_back({CtlKind::GroupBox, id, caption, x_ - 4, y_, kRight - (x_ - 4), 0});
  y_ += kRow;
  x_ += 8;
  return *this;
}

PageLayout& PageLayout::End() {
  // A frame closing right after an inner one keeps close to it.
  if (closed_) y_ -= 3;
  closed_ = true;
  ControlItem& g = t_.controls[open_.back()];
  open_.pop_back();
  // With a frame at y 20 and one check box at 30, y_ is 40 here: the height becomes 23 and the
  // next row starts at 45.
  g.cy = y_ - g.y + 3;
  y_ += 5;
  x_ -= 8;
  return *this;
}

PageLayout& PageLayout::Beside(CtlKind kind, int id, const char* caption, int x, int cx, UINT style) {
  const bool combo = kind == CtlKind::ComboList;
  t_.controls.push_back({kind, id, caption, x, combo ? lastY_ - 2 : lastY_, cx, combo ? 80 : 9, style});
  return *this;
}

PageLayout& PageLayout::Row(std::vector<ControlItem> items) {
  closed_ = false;
  for (ControlItem& c : items) {
    const bool combo = c.kind == CtlKind::ComboList;
    // Whatever y and height the caller put in the item are overwritten; x, width and style are
    // kept.
    c.y = combo ? y_ - 1 : y_ + 1;
    c.cy = combo ? 80 : 9;
    t_.controls.push_back(c);
  }
  lastY_ = y_;
  y_ += kRow + 3;
  return *this;
}

PageLayout& PageLayout::Note(const char* note, UINT style) {
  // At the foot, below the last row where the rows come down to it.
  const int y = std::max(kHeight - 14, y_);
  t_.controls.push_back({CtlKind::Label, kNote, note, 8, y, kRight - 8, 10, style});
  return *this;
}

PageLayout& PageLayout::AllButtons() {
  t_.controls.push_back({CtlKind::PushButton, kAllOn, "全ON", kRight - 82, 3, 40, 13, WS_TABSTOP});
  t_.controls.push_back({CtlKind::PushButton, kAllOff, "全OFF", kRight - 40, 3, 40, 13, WS_TABSTOP});
  return *this;
}
}  // namespace prn_layout
