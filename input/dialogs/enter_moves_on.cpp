/*
 * Turns Enter into a click on the focused push button or a step to the next control.
 */
#include "input/dialogs/enter_moves_on.h"

#include "platform/core/dialog.h"

namespace inp {
void EnterPressesButtonOrMovesOn(CDialog& dlg, CWnd* focus) {
  // A null focus also fails this cast and so moves on.
  if (auto* b = dynamic_cast<CButton*>(focus)) {
    const CtlKind k = b->Kind();
    if (k == CtlKind::PushButton || k == CtlKind::DefPushButton || k == CtlKind::OwnerButton) {
      b->UserClick();
      return;
    }
  }
  dlg.NextDlgCtrl();
}
}  // namespace inp
