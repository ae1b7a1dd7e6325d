// A window as the engine sees it: something with a client area that can be
// captured and to which messages can be sent or posted. The headless window
// records what it receives; the desktop backend forwards to a real window.
#pragma once

#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/types.h"

// Window messages the engine sends.
enum : UINT { WM_COMMAND = 0x0111, WM_QUIT = 0x0012, WM_CLOSE = 0x0010, WM_USER = 0x0400 };

struct WindowMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool posted;  // true when posted, false when sent
};

class CWnd {
 public:
  virtual ~CWnd() = default;
  virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void GetClientRect(CRect* rc) const { *rc = client_; }
  void SetClientSize(int width, int height) { client_ = CRect(0, 0, width, height); }
  // The window's rectangle on the screen (headless: where it was put).
  virtual void GetWindowRect(CRect* rc) const { *rc = window_; }
  void SetWindowRect(const CRect& rc) { window_ = rc; }
  // The pixels of the client area; a headless window gives a blank image of its size.
  virtual CBitmap CaptureClient() const;
  virtual void Invalidate(BOOL /*erase*/ = TRUE) { ++invalidations_; }
  int Invalidations() const { return invalidations_; }
  // What the window received, in order (the headless record).
  const std::vector<WindowMessage>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 protected:
  std::vector<WindowMessage> messages_;

 private:
  CRect client_{0, 0, 640, 480};
  CRect window_{0, 0, 640, 480};
  int invalidations_ = 0;
};
