// Enter in the pages and dialogs that keep no default button: on a push
// button it presses the button; anywhere else (edits, check boxes, radio
// buttons) it moves the focus to the next control, as Tab does.
#pragma once

class CDialog;
class CWnd;

namespace inp {
void EnterPressesButtonOrMovesOn(CDialog& dlg, CWnd* focus);
}
