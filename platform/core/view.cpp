/*
 * Routes drawing and mouse input for a painted window and keeps its scroll position in range.
 * Drawing goes to the peer when it is a PaintSurface, else to the window's own recording context.
 * Scrolling shifts the drawing through OnPrepareDC, which Paint runs before OnDraw.
 */
#include "platform/core/view.h"

#include <algorithm>

#include "platform/core/long_work.h"

CDC* CPaintWnd::GetDC() {
  if (auto* surface = dynamic_cast<PaintSurface*>(GetPeer())) return surface->WindowDC();
  return &headlessDC_;
}

void CPaintWnd::ReleaseDC(CDC* dc) {
  if (auto* surface = dynamic_cast<PaintSurface*>(GetPeer())) surface->ReleaseWindowDC(dc);
}

void CPaintWnd::UserLButtonDown(UINT flags, CPoint pt) {
  if (!plat::RefuseInputDuringLongWork(this, 0)) OnLButtonDown(flags, pt);
}

void CPaintWnd::UserLButtonUp(UINT flags, CPoint pt) {
  if (!plat::RefuseInputDuringLongWork(this, 0)) OnLButtonUp(flags, pt);
}

void CPaintWnd::UserLButtonDblClk(UINT flags, CPoint pt) {
  if (!plat::RefuseInputDuringLongWork(this, 0)) OnLButtonDblClk(flags, pt);
}

BOOL CPaintWnd::UserMouseWheel(UINT flags, short delta, CPoint pt) {
  if (plat::RefuseInputDuringLongWork(this, 0)) return TRUE;
  return OnMouseWheel(flags, delta, pt);
}

void CPaintWnd::UserContextMenu(CPoint pt) {
  if (!plat::RefuseInputDuringLongWork(this, 0)) OnContextMenu(pt);
}

void CScrollView::OnPrepareDC(CDC* dc) {
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(-scroll_.x, -scroll_.y);
}

void CScrollView::SetScrollSizes(CSize total) {
  total_ = total;
  // Clamps the old position again, since a smaller total can leave it past the new end.
  ScrollToPosition(scroll_);
  Notify(WindowPeer::Change::Place);
}

void CScrollView::ScrollToPosition(CPoint pt) {
  CRect rc;
  GetClientRect(&rc);
  // The floor of 0 keeps std::clamp's bounds in order: total 500 in a client 640 wide gives 0,
  // total 1000 gives 360.
  const int maxX = std::max(0, static_cast<int>(total_.cx) - rc.Width());
  const int maxY = std::max(0, static_cast<int>(total_.cy) - rc.Height());
  scroll_ = CPoint(std::clamp(static_cast<int>(pt.x), 0, maxX), std::clamp(static_cast<int>(pt.y), 0, maxY));
  Notify(WindowPeer::Change::Value);
}
