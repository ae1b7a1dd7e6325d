/*
 * Lets the user choose whether points are placed by height or by slope length from the reinforcing
 * members, and with which rounding step. The owner fills m_Set before the dialog opens and
 * OnInitDialog spreads it over the controls. The radio buttons switch the two edits through
 * ApplyEnabling, and OnOK gathers the controls back into m_Set. An OK that stops at a missing
 * value leaves m_Set as it was.
 */
#include "stage/search/hokyozai_dainyu_dlg.h"

#include "core/geometry/unit_filter.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/search/search_common.h"

namespace hokyozai_dainyu_layout {
using D = CStage1_HokyozaiDainyuDlg;
const DialogTemplate kHokyozaiDainyuTemplate = {
    D::IDD,
    "補強材位置で代入",
    170,
    104,
    {
        {CtlKind::RadioButton, D::IDC_BY_HEIGHT, "補強材との比高", 8, 10, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_BY_LENGTH, "補強材からの斜長", 8, 30, 80, 10},
        {CtlKind::Static, 0, "H =", 92, 10, 16, 10, WS_GROUP},
        {CtlKind::NumEdit, D::IDC_H, "", 110, 8, 40, 13, WS_TABSTOP, search::MetreEdit(3, 999.999)},
        {CtlKind::Static, 0, "m", 152, 10, 10, 10},
        {CtlKind::Static, 0, "L =", 92, 30, 16, 10},
        {CtlKind::NumEdit, D::IDC_L, "", 110, 28, 40, 13, WS_TABSTOP, search::MetreEdit(3, 999.999)},
        {CtlKind::Static, 0, "m", 152, 30, 10, 10},
        {CtlKind::Static, 0, "切下げ丸め", 8, 54, 50, 10},
        {CtlKind::ComboList, D::IDC_STEP, "", 60, 52, 50, 100, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 46, 82, 56, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 106, 82, 56, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kHokyozaiDainyuRegistered(kHokyozaiDainyuTemplate);
// Same order as kStepTexts but without its first entry, so kSteps[i] belongs to kStepTexts[i + 1].
// A new step needs an entry in both arrays and a higher loop bound in StepIndex.
const double kSteps[7] = {1.0, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
const char* const kStepTexts[8] = {"なし", "1.0", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
}  // namespace hokyozai_dainyu_layout

CStage1_HokyozaiDainyuDlg::CStage1_HokyozaiDainyuDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_Set.m_offsetKind = 0;
  m_Set.m_heightH = NO_VALUE;
  m_Set.m_slantL = NO_VALUE;
  m_Set.m_roundStep = 0.1;
  On(BN_CLICKED, IDC_BY_HEIGHT, [this] { ApplyEnabling(); });
  On(BN_CLICKED, IDC_BY_LENGTH, [this] { ApplyEnabling(); });
}

// Compares exactly, without tolerance: 0.1 is found at i = 3 and gives 4, the position of "0.1";
// 0.25 matches nothing and gives 0.
int CStage1_HokyozaiDainyuDlg::StepIndex(double step) {
  for (int i = 0; i < 7; ++i)
    if (hokyozai_dainyu_layout::kSteps[i] == step) return i + 1;
  return 0;
}

BOOL CStage1_HokyozaiDainyuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_STEP);
  for (const char* t : hokyozai_dainyu_layout::kStepTexts) combo->AddString(t);
  combo->SetCurSel(StepIndex(m_Set.m_roundStep));
  Item<CZ_Edit>(IDC_H)->SetValue(m_Set.m_heightH);
  Item<CZ_Edit>(IDC_L)->SetValue(m_Set.m_slantL);
  if (m_Set.m_offsetKind == 0 || m_Set.m_offsetKind == 1)
    CheckRadioButton(IDC_BY_HEIGHT, IDC_BY_LENGTH, m_Set.m_offsetKind == 0 ? IDC_BY_HEIGHT : IDC_BY_LENGTH);
  // The edits must match the initial radio state, before any click has run the handlers.
  ApplyEnabling();
  return TRUE;
}

void CStage1_HokyozaiDainyuDlg::ApplyEnabling() {
  GetDlgItem(IDC_H)->EnableWindow(IsDlgButtonChecked(IDC_BY_HEIGHT) ? TRUE : FALSE);
  GetDlgItem(IDC_L)->EnableWindow(IsDlgButtonChecked(IDC_BY_LENGTH) ? TRUE : FALSE);
}

void CStage1_HokyozaiDainyuDlg::OnOK() {
  const int sel = Item<CComboBox>(IDC_STEP)->GetCurSel();
  // Filled as a copy, so that the early returns below leave m_Set untouched.
  CMultiPointSet s = m_Set;
  // Position 0 and no selection (-1) both mean no rounding, stored as 0.0.
  s.m_roundStep = sel <= 0 ? 0.0 : CUnitFilter::StrToDbl(hokyozai_dainyu_layout::kStepTexts[sel]);
  if (s.m_roundStep == NO_VALUE) s.m_roundStep = 0.0;
  // With neither button checked the kind is -1; neither value is then demanded and the dialog
  // still closes with OK.
  s.m_offsetKind = IsDlgButtonChecked(IDC_BY_HEIGHT) ? 0 : IsDlgButtonChecked(IDC_BY_LENGTH) ? 1 : -1;
  s.m_heightH = Item<CZ_Edit>(IDC_H)->GetValue();
  s.m_slantL = Item<CZ_Edit>(IDC_L)->GetValue();
  // Only the value of the chosen kind is required; the other is stored even when it is NO_VALUE.
  if (s.m_offsetKind == 0 && s.m_heightH == NO_VALUE) {
    plat::Ui().MessageBox("比高を入力してください。", GetWindowText(), MB_OK | MB_ICONWARNING);
    GetDlgItem(IDC_H)->SetFocus();
    return;
  }
  if (s.m_offsetKind == 1 && s.m_slantL == NO_VALUE) {
    plat::Ui().MessageBox("斜長を入力してください。", GetWindowText(), MB_OK | MB_ICONWARNING);
    GetDlgItem(IDC_L)->SetFocus();
    return;
  }
  m_Set = s;
  EndDialog(IDOK);
}

void CStage1_HokyozaiDainyuDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }
