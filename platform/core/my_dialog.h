// The dialog base of the dialogs with many edit boxes: Enter in an edit box
// moves the focus to the next control as Tab does, instead of pressing the
// default button. Enter on a button, a list, a grid or any other control
// keeps the dialog's own rule (a button is pressed, else the default button).
#pragma once

#include "platform/core/dialog.h"

class CMyDialog : public CDialog {
 public:
  explicit CMyDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void OnEnterKey(CWnd* focus) override;
  // Whether Enter in this window moves the focus on: a text edit, a numeric
  // edit or the edit part of an editable combo.
  static bool IsEditWindow(const CWnd* focus);
};
