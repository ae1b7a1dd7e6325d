/*
 * Routes Enter either to a click of the focused button or to NextDlgCtrl; the two rules differ
 * only in which buttons they let it press.
 */
#include "platform/core/enter_rules.h"

#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/ui.h"

namespace cond {

namespace {
bool IsPushButtonForEnter(CWnd* w) {
  auto* b = dynamic_cast<CButton*>(w);
  return b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton ||
               b->Kind() == CtlKind::OwnerButton);
}
}  // namespace

void EnterMovesOn(CDialog& dlg, CWnd* focus) {
  if (IsPushButtonForEnter(focus)) {
    static_cast<CButton*>(focus)->UserClick();
    return;
  }
  dlg.NextDlgCtrl();
}

void EnterPressesOnlyOk(CDialog& dlg, CWnd* focus) {
  // Without the null test, a null focus would equal a null result of GetDlgItem and be clicked.
  if (focus && focus == dlg.GetDlgItem(IDOK)) {
    static_cast<CButton*>(focus)->UserClick();
    return;
  }
  dlg.NextDlgCtrl();
}
}  // namespace cond
