// The vertical scroll bar control and the scrolling messages a dialog gets:
// WM_VSCROLL from a scroll bar the person works (wParam: the scroll code in
// the low word, the thumb position in the high word; lParam: the CScrollBar),
// and WM_MOUSEWHEEL when the wheel turns (wParam: the key flags in the low
// word, the signed delta in the high word; lParam: the screen point).
#pragma once

#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/popup_menu.h"  // MAKELPARAM, GET_X_LPARAM, GET_Y_LPARAM

enum : UINT { WM_VSCROLL = 0x0115, WM_MOUSEWHEEL = 0x020A };
enum : UINT {
  SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
  SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8,
};
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_TRACKPOS = 0x10, SIF_ALL = 0x17 };
constexpr int WHEEL_DELTA = 120;
inline short GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<short>(HIWORD(w)); }

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0, nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

class CScrollBar : public CControl {
 public:
  CScrollBar() : CControl(CtlKind::ScrollBar) {}
  // The parts fMask names; the position is kept within nMin .. nMax - nPage + 1.
  BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
  // Returns the old position; the new one is kept in the range as above.
  int SetScrollPos(int pos, BOOL redraw = TRUE);
  int GetScrollPos() const { return pos_; }
  // The highest position the thumb reaches.
  int GetScrollLimit() const;
  // The person works the bar: the dialog gets WM_VSCROLL with the code and,
  // for the thumb codes, the thumb position. False when the bar is not usable.
  bool UserScroll(UINT code, int thumb = 0);
  void TakeValueFrom(const CControl& other) override;

 private:
  int Clamped(int pos) const;
  int min_ = 0, max_ = 100, pos_ = 0;
  UINT page_ = 0;
};
