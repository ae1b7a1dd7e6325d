// A page scrolled up and down inside a static frame with a vertical scroll
// bar beside it: the page keeps its own height H, the bar runs over 0 .. H - 1
// with a page of the frame's height (or H when the content is shorter), and
// the page lies in the frame moved up by the bar's position. The bar's line
// steps move by 1, its page steps and each turn of the wheel over the frame
// by 10.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/scroll_bar.h"

class CHanPageScroller {
 public:
  // Creates the page in the frame of the dialog, takes its height and shows
  // it from the top.
  void Attach(CDialog& dlg, int frameId, int barId, CDialog& page, UINT pageTemplate);
  // The dialog's WM_VSCROLL and WM_MOUSEWHEEL; the wheel scrolls only over the frame.
  LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  int ContentHeight() const { return height_; }
  int Position() const;

 private:
  void SetBar();
  void PlacePage();
  void ScrollTo(int pos);
  CDialog* dlg_ = nullptr;
  CWnd* frame_ = nullptr;
  CScrollBar* bar_ = nullptr;
  CDialog* page_ = nullptr;
  int height_ = 0;
  int pos_ = 0;
};
