#include "platform/core/enter_rules.h"

#include "platform/core/dialog.h"
#include "platform/core/ui.h"

namespace plat {

namespace {
bool IsPushButtonWindow(CWnd* w) {
  auto* b = dynamic_cast<CButton*>(w);
  return b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton ||
               b->Kind() == CtlKind::OwnerButton);
}
}  // namespace

void EnterMovesOn(CDialog& dlg, CWnd* focus) {
  if (IsPushButtonWindow(focus)) {
    static_cast<CButton*>(focus)->UserClick();
    return;
  }
  dlg.NextDlgCtrl();
}

void EnterPressesOnlyOk(CDialog& dlg, CWnd* focus) {
  if (focus && focus == dlg.GetDlgItem(IDOK)) {
    static_cast<CButton*>(focus)->UserClick();
    return;
  }
  dlg.NextDlgCtrl();
}

void EnterAlwaysMovesOn(CDialog& dlg, CWnd*) { dlg.NextDlgCtrl(); }
}  // namespace plat
