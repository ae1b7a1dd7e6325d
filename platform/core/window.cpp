/*
 * Keeps a window's state and its records of messages and rectangles without a display. Setters
 * store the new state before they call Notify, so a peer reading the window back sees the new
 * value. Sent and posted messages share one list in call order.
 */
#include "platform/core/window.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  messages_.push_back({message, wParam, lParam, false});
  return 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  messages_.push_back({message, wParam, lParam, true});
  return TRUE;
}

CBitmap CWnd::CaptureClient() const {
  CRect rc;
  GetClientRect(&rc);
  return CBitmap(rc.Width(), rc.Height());
}

void CWnd::SetWindowText(const CString& text) {
  // Equal text sends no notification, which stops a loop when a peer sets the same text back from
  // Changed.
  if (text_ == text) return;
  text_ = text;
  Notify(WindowPeer::Change::Text);
}

BOOL CWnd::EnableWindow(BOOL enable) {
  const bool wasDisabled = !enabled_;
  if (enabled_ != (enable != FALSE)) {
    enabled_ = enable != FALSE;
    Notify(WindowPeer::Change::Enable);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int cmd) {
  const bool wasVisible = visible_;
  // SW_MINIMIZE counts as shown too.
  const bool show = cmd != SW_HIDE;
  if (visible_ != show) {
    visible_ = show;
    Notify(WindowPeer::Change::Show);
  }
  return wasVisible ? TRUE : FALSE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  window_ = CRect(x, y, x + width, y + height);  // in the parent's client area when there is one
  client_ = CRect(0, 0, width, height);
  Notify(WindowPeer::Change::Place);
  if (repaint) ++invalidations_;
}

namespace {
// The origin is in screen coordinates: GetWindowRect goes through the parent's ClientToScreen,
// which comes back here for the parent. A child at (10, 20) in a parent at (100, 50) gives (110,
// 70).
CPoint Origin(const CWnd& w) {
  CRect rc;
  w.GetWindowRect(&rc);
  return rc.TopLeft();
}
}  // namespace

void CWnd::ScreenToClient(CPoint* pt) const { const CPoint o = Origin(*this); pt->Offset(-o.x, -o.y); }
void CWnd::ClientToScreen(CPoint* pt) const { const CPoint o = Origin(*this); pt->Offset(o.x, o.y); }
void CWnd::ScreenToClient(CRect* rc) const { const CPoint o = Origin(*this); rc->OffsetRect(-o.x, -o.y); }
void CWnd::ClientToScreen(CRect* rc) const { const CPoint o = Origin(*this); rc->OffsetRect(o.x, o.y); }

void CWnd::InvalidateRect(const CRect* rc, BOOL erase) {
  CRect r;
  if (rc) r = *rc; else GetClientRect(&r);
  invalidRects_.push_back(r);
  ++invalidations_;
  Notify(WindowPeer::Change::Redraw);
}

// Only records: the peer is not told and the invalidation count stays.
void CWnd::ValidateRect(const CRect* rc) {
  CRect r;
  if (rc) r = *rc; else GetClientRect(&r);
  validRects_.push_back(r);
}
