// The Enter rules of the dialogs whose Enter moves the focus on instead of
// pressing the default button.
#pragma once

class CDialog;
class CWnd;

namespace cond {
// Enter in a dialog whose Enter moves on: a push button (OK and Cancel
// included) is pressed, any other control passes the focus to the next one.
void EnterMovesOn(CDialog& dlg, CWnd* focus);
// Enter that presses only the OK button: anywhere else, the Cancel button
// included, the focus moves on.
void EnterPressesOnlyOk(CDialog& dlg, CWnd* focus);
}  // namespace cond
