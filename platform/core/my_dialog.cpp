/*
 * Passes Enter on by the kind of the focused control; a null focus, or one that is no CControl,
 * goes to CDialog's own handling.
 */
#include "platform/core/my_dialog.h"

bool CMyDialog::IsEditWindow(const CWnd* focus) {
  const auto* c = dynamic_cast<const CControl*>(focus);
  if (!c) return false;
  switch (c->Kind()) {
    case CtlKind::Edit:
    case CtlKind::NumEdit:
    case CtlKind::ComboEdit: return true;
    default: return false;
  }
}

void CMyDialog::OnEnterKey(CWnd* focus) {
  if (IsEditWindow(focus)) {
    NextDlgCtrl();
    return;
  }
  CDialog::OnEnterKey(focus);
}
