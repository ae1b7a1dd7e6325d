// Windows the program paints itself: a view of the document, the flow-chart
// panes. The window draws through a device context in OnDraw and receives
// the mouse as the framework's handlers; the desktop backend calls them from
// its widget, the tests call them directly. A rubber band is drawn on the
// window's own device context (GetDC) between two paints.
#pragma once

#include <memory>

#include "platform/core/cmd_target.h"
#include "platform/core/recording_dc.h"
#include "platform/core/window.h"

// Keys and buttons held with a mouse message.
enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };

// The cursors a painted window asks for.
enum class CursorKind { Arrow, Hand, Cross, Drag, Zoom, Input };

// What a backend's widget offers a painted window: a device context on the
// pixels shown now, for drawing between two paints.
class PaintSurface {
 public:
  virtual ~PaintSurface() = default;
  virtual CDC* WindowDC() = 0;
  // The drawing on the window DC is shown.
  virtual void ReleaseWindowDC(CDC* dc) = 0;
};

class CPaintWnd : public CWnd, public CCmdTarget {
 public:
  CPaintWnd() = default;
  CPaintWnd(const CPaintWnd&) = delete;
  CPaintWnd& operator=(const CPaintWnd&) = delete;

  // Before each OnDraw: the context's origin and mapping for this window.
  virtual void OnPrepareDC(CDC* /*dc*/) {}
  virtual void OnDraw(CDC* dc) = 0;
  // Paints the whole window on dc (what the backend does on a repaint).
  void Paint(CDC* dc) {
    OnPrepareDC(dc);
    OnDraw(dc);
  }

  virtual void OnLButtonDown(UINT /*flags*/, CPoint /*pt*/) {}
  virtual void OnLButtonUp(UINT /*flags*/, CPoint /*pt*/) {}
  virtual void OnLButtonDblClk(UINT /*flags*/, CPoint /*pt*/) {}
  virtual void OnMouseMove(UINT /*flags*/, CPoint /*pt*/) {}
  // delta: signed wheel distance, 120 a notch.
  virtual BOOL OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*pt*/) { return FALSE; }
  // pt in screen coordinates; (-1, -1) when asked from the keyboard.
  virtual void OnContextMenu(CPoint /*pt*/) {}
  virtual CursorKind GetCursorKind() { return CursorKind::Arrow; }
  // The person's mouse on the window, as the backend's widget delivers it:
  // the handlers above, unless a long work lets the events through, which
  // refuses the buttons, the wheel and the context menu (the move, a hover,
  // goes through). A refused wheel counts as used.
  void UserLButtonDown(UINT flags, CPoint pt);
  void UserLButtonUp(UINT flags, CPoint pt);
  void UserLButtonDblClk(UINT flags, CPoint pt);
  BOOL UserMouseWheel(UINT flags, short delta, CPoint pt);
  void UserContextMenu(CPoint pt);
  // The client area changed size.
  virtual void OnSize(int /*cx*/, int /*cy*/) {}
  void Resize(int cx, int cy) {
    SetClientSize(cx, cy);
    OnSize(cx, cy);
  }

  // A device context on the window as it is shown; headless it records.
  CDC* GetDC();
  void ReleaseDC(CDC* dc);
  // The headless window context (what GetDC drew without a backend).
  CRecordingDC& HeadlessDC() { return headlessDC_; }

  void SetCapture() { capture_ = true; }
  void ReleaseCapture() { capture_ = false; }
  bool HasCapture() const { return capture_; }
  // The window wants the keyboard (zoom picking): recorded, shown by the backend.
  void TakeFocus() {
    ++focusRequests_;
    Notify(WindowPeer::Change::Focus);
  }
  int FocusRequests() const { return focusRequests_; }

 private:
  CRecordingDC headlessDC_;
  bool capture_ = false;
  int focusRequests_ = 0;
};

// A painted window that scrolls over a total size larger than its client
// area; the context's origin follows the scroll position.
class CScrollView : public CPaintWnd {
 public:
  void OnPrepareDC(CDC* dc) override;
  // The size scrolled over (MM_TEXT pixels); no larger than the client: no scrolling.
  void SetScrollSizes(CSize total);
  CSize GetTotalSize() const { return total_; }
  CPoint GetScrollPosition() const { return scroll_; }
  // Scrolls to pt, kept inside 0 .. total - client.
  void ScrollToPosition(CPoint pt);
  void ShowVerticalBar(bool on) { vbar_ = on; }
  bool IsVerticalBarShown() const { return vbar_; }

 private:
  CSize total_{0, 0};
  CPoint scroll_{0, 0};
  bool vbar_ = false;
};
