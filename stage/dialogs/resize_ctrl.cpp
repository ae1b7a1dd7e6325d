/*
 * Moves and stretches registered controls while a dialog is being sized. Init records the starting
 * rectangle and the track limits, AddCtrl records where each control starts, and Bind routes the
 * dialog's sizing messages here. Each resize is worked out from those starting values and not from
 * the last position, so repeated sizing adds up no drift. The manager deletes its CResizeCtrl
 * entries but not the windows they point to.
 */
#include "stage/dialogs/resize_ctrl.h"

#include <algorithm>

#include "platform/core/dialog.h"

void CResizeCtrl::Set(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool partialRedraw) {
  parent_ = parent;
  control_ = control;
  moveX_ = moveX;
  moveY_ = moveY;
  growX_ = growX;
  growY_ = growY;
  partial_ = partialRedraw;
  if (control_) {
    control_->GetWindowRect(&rect_);
    // MoveWindow takes a child's position in its parent's client coordinates, so the screen
    // rectangle is converted once here.
    if (parent_) parent_->ScreenToClient(&rect_);
  }
}

void CResizeCtrl::Resize(int dx, int dy) {
  if (!control_) return;
  // Starting from the recorded rectangle, a growing control 100 wide becomes 130 for dx 30 and 110
  // for a following dx 10.
  int x = rect_.left, y = rect_.top, w = rect_.Width(), h = rect_.Height();
  if (moveX_) x += dx;
  if (moveY_) y += dy;
  if (growX_) w += dx;
  if (growY_) h += dy;
  CRect old;
  if (partial_) {
    control_->GetWindowRect(&old);
    if (parent_) parent_->ScreenToClient(&old);
  }
  control_->MoveWindow(x, y, w, h, TRUE);
  if (partial_) {
    CRect now;
    control_->GetWindowRect(&now);
    if (parent_) parent_->ScreenToClient(&now);
    // Only the strip the control uncovered is repainted.
    if (parent_ && (now.Width() < old.Width() || now.Height() < old.Height())) {
      parent_->InvalidateRect(&old, TRUE);
      parent_->ValidateRect(&now);
    }
  } else {
    control_->InvalidateRect(nullptr, TRUE);
  }
}

CResizeManage::~CResizeManage() {
  for (CResizeCtrl* c : controls_) delete c;
}

void CResizeManage::Init(int left, int top, int right, int bottom, int minCx, int minCy, int maxCx, int maxCy) {
  base_ = CRect(left, top, right, bottom);
  // A window never has to grow past the size it opened at.
  min_ = {std::min(minCx, base_.Width()), std::min(minCy, base_.Height())};
  max_ = {maxCx, maxCy};
  ready_ = true;
}

void CResizeManage::AddCtrl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growX, bool growY,
                            bool partialRedraw) {
  auto* c = new CResizeCtrl;
  c->Set(parent, control, moveX, moveY, growX, growY, partialRedraw);
  controls_.push_back(c);
}

void CResizeManage::Resize(const CRect* windowRect) {
  if (!windowRect) return;
  // The difference in size alone counts, not where the window stands. WM_SIZING gives the whole
  // window with its frame, so the rectangle given to Init has to include the frame too.
  const int dx = windowRect->Width() - base_.Width();
  const int dy = windowRect->Height() - base_.Height();
  for (CResizeCtrl* c : controls_) c->Resize(dx, dy);
}

void CResizeManage::OnSizing(LPARAM lParam) {
  if (lParam) Resize(reinterpret_cast<const CRect*>(lParam));
}

void CResizeManage::OnMinMax(LPARAM lParam) const {
  if (!lParam) return;
  auto* mmi = reinterpret_cast<MINMAXINFO*>(lParam);
  mmi->ptMinTrackSize = CPoint(min_.cx, min_.cy);
  mmi->ptMaxTrackSize = CPoint(max_.cx, max_.cy);
}

void CResizeManage::Bind(CDialog* dlg) {
  // The handlers capture this, so the manager must exist as long as the dialog can receive
  // messages. WM_GETMINMAXINFO can arrive while the window is still being created, hence the
  // ready_ test.
  dlg->OnMessage(WM_SIZING, [this](WPARAM, LPARAM lParam) -> LRESULT {
    if (ready_) OnSizing(lParam);
    return TRUE;
  });
  dlg->OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM lParam) -> LRESULT {
    if (ready_) OnMinMax(lParam);
    return 0;
  });
}
