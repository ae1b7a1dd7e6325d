/*
 * Scrolls a page by moving its whole window inside a frame. Attach must run first: it keeps plain
 * pointers, creates the page as a child of the frame and takes its height. The message handlers
 * then turn each request into a target for ScrollTo, which sets the bar and has PlacePage move the
 * page. The dialog, its controls and the page must stay alive while messages arrive.
 */
#include "facing/dialogs/han_page_scroller.h"

#include <algorithm>

namespace {
constexpr int kScrollerPageStep = 10;
}  // namespace

void CHanPageScroller::Attach(CDialog& dlg, int frameId, int barId, CDialog& page, UINT pageTemplate) {
  dlg_ = &dlg;
  frame_ = dlg.GetDlgItem(frameId);
  bar_ = dlg.Item<CScrollBar>(barId);
  page_ = &page;
  if (!frame_ || !bar_) return;
  page.Create(pageTemplate, frame_);
  CRect rc;
  page.GetWindowRect(&rc);
  height_ = rc.Height();
  pos_ = 0;
  SetBar();
  PlacePage();
}

int CHanPageScroller::Position() const { return bar_ ? bar_->GetScrollPos() : 0; }

void CHanPageScroller::SetBar() {
  CRect client;
  frame_->GetClientRect(&client);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  // The highest position is H minus the page size: with H = 500 in a frame 200 high, nMax is 499,
  // nPage 200 and the last position 300.
  si.nMax = height_ - 1;
  si.nPage = static_cast<UINT>(std::max(0, std::min(client.Height(), height_)));
  si.nPos = std::min(pos_, height_ - static_cast<int>(si.nPage));
  bar_->SetScrollInfo(&si);
}

void CHanPageScroller::PlacePage() {
  CRect client;
  frame_->GetClientRect(&client);
  // The bar's own position is used, not pos_, so the page follows a limit the bar applies.
  client.OffsetRect(0, -bar_->GetScrollPos());
  page_->MoveWindow(client.left, client.top, client.Width(), height_);
  page_->ShowWindow(SW_SHOW);
}

void CHanPageScroller::ScrollTo(int pos) {
  pos_ = std::clamp(pos, 0, std::max(0, height_ - 1));
  bar_->SetScrollPos(pos_);
  PlacePage();
}

LRESULT CHanPageScroller::OnVScroll(WPARAM wParam, LPARAM lParam) {
  if (!bar_ || reinterpret_cast<CScrollBar*>(lParam) != bar_) return 0;
  const int pos = bar_->GetScrollPos();
  switch (LOWORD(wParam)) {
    case SB_LINEUP: ScrollTo(pos - 1); break;
    case SB_LINEDOWN: ScrollTo(pos + 1); break;
    case SB_PAGEUP: ScrollTo(pos - kScrollerPageStep); break;
    case SB_PAGEDOWN: ScrollTo(pos + kScrollerPageStep); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(static_cast<int>(HIWORD(wParam))); break;
    default: break;
  }
  return 0;
}

LRESULT CHanPageScroller::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  if (!frame_ || !bar_) return 0;
  CRect rc;
  // Wheel messages carry screen coordinates, hence the window rectangle and not the client one.
  frame_->GetWindowRect(&rc);
  if (!rc.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
  const short delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta > 0) ScrollTo(bar_->GetScrollPos() - kScrollerPageStep);
  else if (delta < 0) ScrollTo(bar_->GetScrollPos() + kScrollerPageStep);
  return 1;
}
