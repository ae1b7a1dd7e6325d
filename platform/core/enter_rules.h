// The Enter rules the dialogs share besides CMyDialog's (my_dialog.h).
#pragma once

class CDialog;
class CWnd;

namespace plat {
// Enter in a dialog whose Enter moves on: a push button (OK and Cancel
// included) is pressed, any other control passes the focus to the next one.
void EnterMovesOn(CDialog& dlg, CWnd* focus);
// Enter that presses only the OK button: anywhere else, the Cancel button
// included, the focus moves on.
void EnterPressesOnlyOk(CDialog& dlg, CWnd* focus);
// Enter on a page that never closes its dialog: the focus moves on from
// every control, buttons included.
void EnterAlwaysMovesOn(CDialog& dlg, CWnd* focus);
}  // namespace plat
