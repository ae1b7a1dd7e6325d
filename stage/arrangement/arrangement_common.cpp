#include "stage/arrangement/arrangement_common.h"

#include <algorithm>

#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"

namespace arrange {

double EditValue(const CDialog& dlg, int id) {
  const CZ_Edit* e = dlg.Item<CZ_Edit>(id);
  return e ? e->GetValue() : NO_VALUE;
}

void SetEditValue(const CDialog& dlg, int id, double value) {
  if (CZ_Edit* e = dlg.Item<CZ_Edit>(id)) e->SetValue(value);
}

int EditInt(const CDialog& dlg, int id) {
  const double v = EditValue(dlg, id);
  if (v == NO_VALUE || v < 0) return -1;
  return static_cast<int>(v + 0.5);
}

void SetEditInt(const CDialog& dlg, int id, int value) { SetEditValue(dlg, id, value < 0 ? NO_VALUE : value); }

void EnableIds(const CDialog& dlg, std::initializer_list<int> ids, bool enable) {
  for (int id : ids)
    if (CWnd* w = dlg.GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

void ShowIds(const CDialog& dlg, std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (CWnd* w = dlg.GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnterMovesFrom(CDialog& dlg, CWnd* focus, std::initializer_list<int> ids) {
  const auto* ctl = dynamic_cast<const CControl*>(focus);
  const bool moves = ctl && (ctl->Kind() == CtlKind::NumEdit ||
                             std::find(ids.begin(), ids.end(), focus->GetDlgCtrlID()) != ids.end());
  if (moves) {
    dlg.NextDlgCtrl();
    return;
  }
  dlg.CDialog::OnEnterKey(focus);
}

void EnterMovesUnlessOk(CDialog& dlg, CWnd* focus) {
  if (focus && focus->GetDlgCtrlID() == IDOK) {
    dlg.CDialog::OnEnterKey(focus);
    return;
  }
  dlg.NextDlgCtrl();
}

}  // namespace arrange
