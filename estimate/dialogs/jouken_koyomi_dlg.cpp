/*
 * Edits how calendar days relate to working days, either as two day counts or as a rate typed in
 * directly. The radio choice in m_nMode decides which edits are enabled and which input OnOK
 * insists on. Only that choice passes through DoDataExchange; the numbers are read from and
 * written to the edits directly. Each change of a day count recomputes the read-only rate, and the
 * conditions are written only after OnOK has passed its checks.
 */
#include "estimate/dialogs/jouken_koyomi_dlg.h"

#include "estimate/model/jouken_gaisan.h"
#include "platform/core/enter_rules.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"

namespace {
using K = CJoukenKoyomiDlg;
// Used for both the derived and the entered rate, so the two show the same three decimals.
constexpr NumSettings kKoyomiRate = {.decimals = 3, .lo = 0, .hi = 99.999};
constexpr NumSettings kKoyomiDays = {.decimals = 0, .lo = 1, .hi = 99, .integer = true};
const DialogTemplate kKoyomiTemplate = {
    K::IDD, "暦日設定", 219, 103,
    {
        {CtlKind::GroupBox, -1, "暦日換算率", 7, 7, 205, 68},
        {CtlKind::RadioButton, K::IDC_MODE_DAYS, "暦日/稼働日", 15, 22, 58, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_MODE_SITEI, "指定する", 15, 52, 58, 10},
        {CtlKind::NumEdit, K::IDC_RATE_DERIVED, "", 75, 20, 36, 12, WS_TABSTOP | ES_READONLY, kKoyomiRate},
        {CtlKind::Static, -1, "=", 115, 22, 8, 9},
        {CtlKind::Static, -1, "稼働日  =", 125, 14, 36, 9},
        {CtlKind::NumEdit, K::IDC_KADOU, "", 161, 12, 22, 12, WS_TABSTOP, kKoyomiDays},
        {CtlKind::Static, -1, "(日)", 186, 14, 18, 9},
        {CtlKind::Static, -1, "暦日     =", 125, 30, 36, 9},
        {CtlKind::NumEdit, K::IDC_KOYOMI, "", 161, 28, 22, 12, WS_TABSTOP, kKoyomiDays},
        {CtlKind::Static, -1, "(日)", 186, 30, 18, 9},
        {CtlKind::NumEdit, K::IDC_RATE_SITEI, "", 75, 50, 36, 12, WS_TABSTOP, kKoyomiRate},
        {CtlKind::DefPushButton, IDOK, "OK", 104, 82, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 162, 82, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kKoyomiRegistered(kKoyomiTemplate);

// An int count of the conditions as the edit shows it (-1 empty).
double CountToValue(int days) { return days < 0 ? NO_VALUE : days; }
// Inverse of CountToValue. NO_VALUE has to be caught before the cast, and it becomes -1, the code
// for an empty count. Other values round half away from zero: 19.6 becomes 20.1 and is cut to 20.
int ValueToCount(double v) { return v == NO_VALUE ? -1 : static_cast<int>(v + (v < 0 ? -0.5 : 0.5)); }
}  // namespace

CJoukenKoyomiDlg::CJoukenKoyomiDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_MODE_DAYS, &K::OnMode);
  On(BN_CLICKED, IDC_MODE_SITEI, &K::OnMode);
  On(EN_CHANGE, IDC_KADOU, &K::OnDaysChange);
  On(EN_CHANGE, IDC_KOYOMI, &K::OnDaysChange);
}

void CJoukenKoyomiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_MODE_DAYS, m_nMode); }

BOOL CJoukenKoyomiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pJouken) {
    // The stored flag doubles as the radio index: 0 derives the rate from the days, 1 takes the
    // entered one.
    m_nMode = m_pJouken->KoyomiSitei;
    Item<CZ_Edit>(IDC_KADOU)->SetValue(CountToValue(m_pJouken->KadouDays));
    Item<CZ_Edit>(IDC_KOYOMI)->SetValue(CountToValue(m_pJouken->KoyomiDays));
    Item<CZ_Edit>(IDC_RATE_SITEI)->SetValue(m_pJouken->KoyomiRate);
  }
  UpdateData(FALSE);
  // Both calls depend on the steps above: the enabling reads m_nMode, and the derived rate is
  // computed from what the day edits now hold.
  ApplyEnabling();
  ShowDerivedRate();
  return TRUE;
}

void CJoukenKoyomiDlg::OnMode() {
  // Brings the clicked radio into m_nMode first, because ApplyEnabling looks at the member and not
  // at the buttons.
  UpdateData(TRUE);
  ApplyEnabling();
}

// Disabling an edit keeps its content, so switching the mode back and forth loses no input.
void CJoukenKoyomiDlg::ApplyEnabling() {
  const bool derive = m_nMode == 0;
  GetDlgItem(IDC_KADOU)->EnableWindow(derive);
  GetDlgItem(IDC_KOYOMI)->EnableWindow(derive);
  GetDlgItem(IDC_RATE_SITEI)->EnableWindow(!derive);
}

void CJoukenKoyomiDlg::OnDaysChange() { ShowDerivedRate(); }

void CJoukenKoyomiDlg::ShowDerivedRate() {
  const double work = Item<CZ_Edit>(IDC_KADOU)->GetValue();
  const double cal = Item<CZ_Edit>(IDC_KOYOMI)->GetValue();
  double rate = NO_VALUE;
  // Calendar days over working days: 30 over 20 gives 1.5. If either edit is empty or the working
  // days are 0, the rate stays NO_VALUE and nothing is divided.
  if (work != NO_VALUE && cal != NO_VALUE && work != 0) rate = f8_45(cal / work, 0.001);
  Item<CZ_Edit>(IDC_RATE_DERIVED)->SetValue(rate);
}

void CJoukenKoyomiDlg::OnOK() {
  UpdateData(TRUE);
  const int work = ValueToCount(Item<CZ_Edit>(IDC_KADOU)->GetValue());
  const int cal = ValueToCount(Item<CZ_Edit>(IDC_KOYOMI)->GetValue());
  const double rate = Item<CZ_Edit>(IDC_RATE_SITEI)->GetValue();
  // Only the input of the chosen mode is required; the other may be empty.
  const char* missing = nullptr;
  if (m_nMode == 1) {
    if (rate == NO_VALUE) missing = "暦日換算率の指定値が入力されていません。";
  } else if (work < 0) {
    missing = "稼動日が入力されていません。";
  } else if (cal < 0) {
    missing = "暦日が入力されていません。";
  }
  if (missing) {
    AfxMessageBox(missing, MB_OK);
    // Returning before the base class is reached keeps the dialog open with the conditions
    // untouched.
    return;
  }
  if (m_pJouken) {
    m_pJouken->KoyomiSitei = m_nMode == 1 ? 1 : 0;
    // All inputs are stored whatever the mode, with -1 for an empty count and NO_VALUE for an
    // empty rate. KoyomiRate receives the entered rate, not the derived one.
    m_pJouken->KadouDays = work;
    m_pJouken->KoyomiDays = cal;
    m_pJouken->KoyomiRate = rate;
  }
  CDialog::OnOK();
}

void CJoukenKoyomiDlg::OnEnterKey(CWnd* focus) { cond::EnterPressesOnlyOk(*this, focus); }
