// Builds the template of a selection page: the heading, then its check
// boxes one per row down the page, group boxes drawn round the rows they
// hold, controls beside a row, the note at the foot and the "全ON"/"全OFF"
// buttons at the top right. All in dialog units of a 250 x 275 child page.
#pragma once

#include <vector>

#include "platform/core/dialog_template.h"

namespace prn_layout {
class PageLayout {
 public:
  PageLayout(UINT id, const char* heading);
  PageLayout& Check(int id, const char* caption, UINT style = WS_TABSTOP);
  PageLayout& Group(int id, const char* caption);
  PageLayout& End();
  // A control on the row last laid out, from x (dialog units).
  PageLayout& Beside(CtlKind kind, int id, const char* caption, int x, int cx, UINT style = WS_TABSTOP);
  // A row of controls of their own: each at its x with its width.
  PageLayout& Row(std::vector<ControlItem> items);
  PageLayout& Note(const char* note, UINT style = 0);
  PageLayout& AllButtons();
  DialogTemplate Build() const { return t_; }

 private:
  static constexpr int kRow = 10;
  DialogTemplate t_;
  int y_ = 20;
  int x_ = 8;
  int lastY_ = 20;
  std::vector<size_t> open_;
  bool closed_ = false;  // the last step closed a group
};
}  // namespace prn_layout
