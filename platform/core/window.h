// A window as the engine sees it: something with a client area that can be
// captured and to which messages can be sent or posted. The headless window
// records what it receives; the desktop backend forwards to a real window.
//
// Dialogs and their controls are windows too (platform/core/dialog.h): a
// window keeps its own state (text, place, enabled, shown, focus) so that the
// program and the tests work on it without a display, and tells the peer the
// desktop backend attached to it whenever that state changes.
#pragma once

#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Window messages the engine sends.
enum : UINT { WM_COMMAND = 0x0111, WM_QUIT = 0x0012, WM_CLOSE = 0x0010, WM_USER = 0x0400 };
// ShowWindow commands.
enum { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5, SW_MINIMIZE = 6, SW_RESTORE = 9 };

struct WindowMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool posted;  // true when posted, false when sent
};

class CWnd;

// What the desktop backend attaches to a window to show it: told of every
// change of the window's state, so the widget follows the model.
class WindowPeer {
 public:
  enum class Change { Text, Enable, Show, Place, Value, Items, Focus, Redraw };
  virtual ~WindowPeer() = default;
  virtual void Changed(CWnd& wnd, Change what) = 0;
};

class CWnd {
 public:
  virtual ~CWnd() = default;
  virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void GetClientRect(CRect* rc) const { *rc = client_; }
  void SetClientSize(int width, int height) { client_ = CRect(0, 0, width, height); }
  // The window's rectangle on the screen (headless: where it was put).
  virtual void GetWindowRect(CRect* rc) const {
    *rc = window_;
    if (parent_) parent_->ClientToScreen(rc);
  }
  void SetWindowRect(const CRect& rc) { window_ = rc; }
  // The pixels of the client area; a headless window gives a blank image of its size.
  virtual CBitmap CaptureClient() const;
  virtual void Invalidate(BOOL /*erase*/ = TRUE) {
    ++invalidations_;
    Notify(WindowPeer::Change::Redraw);
  }
  int Invalidations() const { return invalidations_; }
  // What the window received, in order (the headless record).
  const std::vector<WindowMessage>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

  // ---- State of a dialog or control window ----
  void SetWindowText(const CString& text);
  CString GetWindowText() const { return text_; }
  void GetWindowText(CString& text) const { text = text_; }
  // Returns whether the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const { return enabled_; }
  // Returns whether the window was visible before.
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const { return visible_; }
  int GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(int id) { id_ = id; }
  CWnd* GetParent() const { return parent_; }
  void SetParent(CWnd* parent) { parent_ = parent; }
  // Moves the window: a control in its parent's client coordinates, a
  // top-level window on the screen. The client area is the whole window
  // (frames are the backend's business).
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const CRect& rc, BOOL repaint = TRUE) { MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), repaint); }
  void ScreenToClient(CRect* rc) const;
  void ScreenToClient(CPoint* pt) const;
  void ClientToScreen(CRect* rc) const;
  void ClientToScreen(CPoint* pt) const;
  // Marks part of the client area for repainting, or as painted. The record
  // keeps the rectangles (null: the whole client area) for the tests.
  virtual void InvalidateRect(const CRect* rc, BOOL erase = TRUE);
  virtual void ValidateRect(const CRect* rc);
  const std::vector<CRect>& InvalidatedRects() const { return invalidRects_; }
  const std::vector<CRect>& ValidatedRects() const { return validRects_; }
  void ClearPaintRecord() {
    invalidRects_.clear();
    validRects_.clear();
  }
  void UpdateWindow() { Notify(WindowPeer::Change::Redraw); }
  // The tooltip the window shows when the mouse rests on it.
  void SetToolTipText(const CString& text) { tooltip_ = text; }
  const CString& GetToolTipText() const { return tooltip_; }

  // Gives the window the keyboard focus; returns the window that had it.
  // A control asks its dialog, which tells the old one it lost it.
  CWnd* SetFocus() { return parent_ ? parent_->FocusChild(this) : nullptr; }
  // The focus moves to child (a dialog's part); the old focus window or null.
  virtual CWnd* FocusChild(CWnd* child) { return nullptr; }
  // The focus arrives at or leaves this window (controls send their notifications).
  virtual void OnSetFocus() {}
  virtual void OnKillFocus() {}

  // The peer the desktop backend attached (null when headless).
  void SetPeer(WindowPeer* peer) { peer_ = peer; }
  WindowPeer* GetPeer() const { return peer_; }

 protected:
  void Notify(WindowPeer::Change what) {
    if (peer_) peer_->Changed(*this, what);
  }
  std::vector<WindowMessage> messages_;

 private:
  CRect client_{0, 0, 640, 480};
  CRect window_{0, 0, 640, 480};
  int invalidations_ = 0;
  CString text_;
  CString tooltip_;
  bool enabled_ = true;
  bool visible_ = true;
  int id_ = 0;
  CWnd* parent_ = nullptr;
  WindowPeer* peer_ = nullptr;
  std::vector<CRect> invalidRects_;
  std::vector<CRect> validRects_;
};
