/*
 * Keeps a scroll bar's range, page and position, holding the position between min_ and
 * GetScrollLimit whenever it is set here. Setters notify the peer; a user's action only sends
 * WM_VSCROLL to the parent and leaves pos_ alone.
 */
#include "platform/core/scroll_bar.h"

#include <algorithm>

int CScrollBar::GetScrollLimit() const {
  // For 0..100 with page 10 the limit is 100 - 9 = 91; with page 0 it is 100. The outer max keeps
  // the bounds valid for std::clamp.
  return std::max(min_, max_ - std::max(static_cast<int>(page_) - 1, 0));
}

int CScrollBar::Clamped(int pos) const { return std::clamp(pos, min_, GetScrollLimit()); }

BOOL CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL /*redraw*/) {
  if (!info) return FALSE;
  if (info->fMask & SIF_RANGE) {
    min_ = info->nMin;
    max_ = std::max(info->nMin, info->nMax);
  }
  // Comes after the range, since the cap uses it: 0..100 allows a page of 101.
  if (info->fMask & SIF_PAGE) page_ = std::min<UINT>(info->nPage, static_cast<UINT>(max_ - min_ + 1));
  if (info->fMask & SIF_POS) pos_ = info->nPos;
  // Done whatever the mask, as a new range or page can leave the old position outside.
  pos_ = Clamped(pos_);
  Notify(WindowPeer::Change::Value);
  return TRUE;
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
  if (!info) return FALSE;
  info->fMask = mask;
  if (mask & SIF_RANGE) {
    info->nMin = min_;
    info->nMax = max_;
  }
  if (mask & SIF_PAGE) info->nPage = page_;
  if (mask & SIF_POS) info->nPos = pos_;
  if (mask & SIF_TRACKPOS) info->nTrackPos = pos_;
  return TRUE;
}

int CScrollBar::SetScrollPos(int pos, BOOL /*redraw*/) {
  const int old = pos_;
  pos_ = Clamped(pos);
  Notify(WindowPeer::Change::Value);
  return old;
}

bool CScrollBar::UserScroll(UINT code, int thumb) {
  if (!IsWindowEnabled() || !IsWindowVisible() || !GetParent()) return false;
  GetParent()->SendMessage(WM_VSCROLL, MAKEWPARAM(code, static_cast<UINT>(thumb)), reinterpret_cast<LPARAM>(this));
  return true;
}

void CScrollBar::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CScrollBar*>(&other)) {
    min_ = o->min_;
    max_ = o->max_;
    pos_ = o->pos_;
    page_ = o->page_;
  }
}
