// Drives a dialog the way a person would, without a display: type into a
// control by its id, leave it, click, choose, press Enter, OK or Cancel, and
// read back what the controls show. Each action goes through the control's
// User* operation, the same path the desktop widgets take.
#pragma once

#include "platform/core/dialog.h"

class DialogDriver {
 public:
  explicit DialogDriver(CDialog& dlg) : dlg_(dlg) {}
  CDialog& Dialog() { return dlg_; }

  // Focus moves to the control, the text is typed: an edit, a numeric edit
  // or an editable combo. False when the control refused the text (or is
  // missing, disabled or hidden).
  bool Type(int id, const CString& text);
  // The focus leaves the control for the next one (the person presses Tab).
  void Leave(int id);
  // Typing and leaving, as a person fills a field.
  bool Fill(int id, const CString& text) {
    const bool ok = Type(id, text);
    Leave(id);
    return ok;
  }
  bool Focus(int id);
  bool Click(int id);
  bool Select(int id, int index);  // combo, list or tab
  bool DoubleClick(int id, int index);
  bool Spin(int id, int delta);
  // The person works a scroll bar (a code SB_*, the thumb position for the thumb codes).
  bool Scroll(int id, UINT code, int thumb = 0);
  // The mouse wheel turns with the pointer at a point of the dialog's client area.
  void Wheel(short delta, CPoint at);
  // The person drags the dialog's frame to this size (a dialog that may be sized).
  CSize Resize(int width, int height) { return dlg_.UserResize(width, height); }
  // Enter with the focus where it is.
  void Enter();
  // A key (VK_ code) pressed in a control that has the focus; true when the dialog used it.
  bool Key(int id, UINT vk);
  void OK() { Click(IDOK_ID); }
  void Cancel();
  // The Escape key: the Cancel command without a control.
  void Escape();

  CString Text(int id) const;
  double Value(int id) const;   // a numeric edit's value
  int Check(int id) const;
  int Selection(int id) const;  // combo, list or tab
  bool Enabled(int id) const;
  bool Visible(int id) const;
  bool Ended() const { return dlg_.HasEnded(); }
  int Result() const { return dlg_.Result(); }

 private:
  static constexpr int IDOK_ID = 1;
  CControl* Usable(int id) const;
  CDialog& dlg_;
};
