/*
 * Supplies what the tab pages of the conditions dialog share: the Enter rule, the diameter header
 * with its warning, and the builders for a page's template. Pages work on borrowed conditions and
 * call these helpers from their own initialisation and click handlers. Diameter is the common
 * source for the header's fit check, so a case without one uniform diameter raises no warning.
 */
#include "estimate/dialogs/jouken_page.h"

#include "estimate/dialogs/kikai_jouhou_dlg.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

// Copies the entries, so the caller's array need not outlive the call, but it must hold seven. A
// null list resets them all to -1.
void CJoukenPageDlg::SetSyutten(int current, const int* list) {
  m_nSyutten = current;
  for (int i = 0; i < 7; ++i) m_syuttenList[i] = list ? list[i] : -1;
}

void CJoukenPageDlg::SaveJouken() {
  // Forwards to the virtual overload. A page that overrides that one hides this name, so call this
  // through the base class.
  if (m_pJouken) SaveJouken(*m_pJouken);
}

void CJoukenPageDlg::OnEnterKey(CWnd* focus) {
  if (m_bEnterMovesOn) {
    NextDlgCtrl();
    return;
  }
  // The dialog's own Enter: a push button is pressed, else the host's OK.
  if (auto* b = dynamic_cast<CButton*>(focus);
      b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton)) {
    b->UserClick();
    return;
  }
  // Acts as if the host's OK had been clicked; with a parent that is no dialog, Enter does
  // nothing.
  if (auto* host = dynamic_cast<CDialog*>(GetParent())) host->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CJoukenPageDlg::Show(int id, bool show) {
  // An id the page lacks is ignored.
  if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CJoukenPageDlg::Enable(int id, bool enable) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

double CJoukenPageDlg::Diameter() const {
  if (!m_pJouken || !m_pJouken->SakkoukeiKotei) return NO_VALUE;
  return m_pJouken->Sakkoukei;
}

// Meant for initialisation: the uniform branch does not show the text and unit again but relies on
// the template having them visible. The message occupies the same place as the text, so only one
// may be seen.
void CJoukenPageDlg::ApplyDiameterHeader() {
  const bool uniform = m_pJouken && m_pJouken->SakkoukeiKotei;
  if (auto* w = Item<CZ_Label>(IDC_DIA_WARNING)) w->SetForeColor(RGB(255, 0, 0));
  if (uniform) {
    Show(IDC_DIA_MESSAGE, false);
    const double d = m_pJouken->Sakkoukei;
    SetDlgItemText(IDC_DIA_TEXT, d == NO_VALUE ? CString() : Format("%.1lf", d));
  } else {
    Show(IDC_DIA_TEXT, false);
    Show(IDC_DIA_UNIT, false);
    Show(IDC_DIA_WARNING, false);
    Show(IDC_DIA_MESSAGE, true);
  }
}

void CJoukenPageDlg::ShowDiameterWarning(bool fits) {
  const double d = Diameter();
  // Callers may compare NO_VALUE and get "does not fit"; testing for it here keeps the warning
  // hidden in that case.
  Show(IDC_DIA_WARNING, d != NO_VALUE && !fits);
}

void CJoukenPageDlg::ShowKikaiJouhou() {
  CKikaiJouhouDlg dlg;
  dlg.SetSyuttenList(m_nSyutten, m_syuttenList, 0);
  dlg.DoModal();
}

bool DiameterIn(double dia, double lo, double hi) { return dia >= lo && dia <= hi; }
// A negative b means there is no second value. The comparison is exact, so 65.1 does not match 65.
bool DiameterIs(double dia, double a, double b) { return dia == a || (b >= 0 && dia == b); }

std::vector<ControlItem> DiameterHeaderControls(const char* warning) {
  using P = CJoukenPageDlg;
  return {
      {CtlKind::Static, -1, "削孔径", 7, 6, 30, 9},
      {CtlKind::Static, P::IDC_DIA_TEXT, "", 38, 6, 30, 9, SS_RIGHT},
      {CtlKind::Static, P::IDC_DIA_UNIT, "(mm)", 70, 6, 20, 9},
      {CtlKind::Label, P::IDC_DIA_MESSAGE, "各補強材で削孔径が異なるので概算工事費は算出できません。", 38, 6, 250, 9, WS_HIDDEN},
      {CtlKind::Label, P::IDC_DIA_WARNING, warning, 95, 6, 195, 9, WS_HIDDEN},
  };
}

DialogTemplate PageTemplate(UINT id, std::vector<ControlItem> controls) {
  return {id, "", 295, 240, std::move(controls), DS_CHILD};
}
