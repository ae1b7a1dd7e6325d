/*
 * Lets the user pick a strength code with one click. The constructor binds each code's button to
 * OnCode, which stores the code and closes the dialog with IDOK, so there is no separate OK step.
 * SetCase and SetStrengthType must come before the dialog runs, because OnInitDialog uses them for
 * the pair texts and the initial focus.
 */
#include "input/strength/suberi_kyoudo_dlg.h"

#include "core/case/case.h"
#include "input/strength/strength_texts.h"
#include "platform/core/ui.h"

namespace {
using D = CSuberiKyoudoDlg;
const DialogTemplate kTemplate = {
    D::IDD, "すべり面強度 Cφ指定方法", 214, 142,
    {
        {CtlKind::PushButton, D::IDC_BACK, "逆算", 8, 8, 90, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_BACK_C0, "逆算 C = 0", 106, 8, 90, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_STRATUM, "地層値", 8, 28, 90, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_STRATUM_C0, "地層値 C = 0", 106, 28, 90, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_PAIR1, "指定値１", 8, 48, 90, 16, WS_TABSTOP},
        {CtlKind::Static, D::IDC_C1, "", 106, 52, 50, 9},
        {CtlKind::Static, D::IDC_FAI1, "", 158, 52, 50, 9},
        {CtlKind::PushButton, D::IDC_PAIR2, "指定値２", 8, 68, 90, 16, WS_TABSTOP},
        {CtlKind::Static, D::IDC_C2, "", 106, 72, 50, 9},
        {CtlKind::Static, D::IDC_FAI2, "", 158, 72, 50, 9},
        {CtlKind::Static, -1, "[設定]-[指定強度の設定]ﾒﾆｭｰで指定値を変更できます。", 8, 90, 200, 9},
        {CtlKind::CheckBox, D::IDC_ALL, "すべての区間に適用する", 8, 106, 120, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_PAIR_SET, "指定値設定", 8, 122, 60, 14, WS_HIDDEN},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 156, 122, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// Indexed by strength code. The control ids do not follow the code order: code 1 is 1108 and code
// 2 is 1106, so a code cannot be computed from an id.
const int kButtons[inp::kStrengthCodes] = {D::IDC_BACK, D::IDC_BACK_C0, D::IDC_STRATUM, D::IDC_STRATUM_C0,
                                           D::IDC_PAIR1, D::IDC_PAIR2};
}  // namespace

CSuberiKyoudoDlg::CSuberiKyoudoDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_pCase.EndsDialog(*this);
  // The code is captured by value, as the loop variable is gone when the button is clicked.
  for (int code = 0; code < inp::kStrengthCodes; ++code) On(BN_CLICKED, kButtons[code], [this, code] { OnCode(code); });
  // The flag follows each click, because OnCode closes the dialog without reading the check box.
  On(BN_CLICKED, IDC_ALL, [this] { m_bAll = IsDlgButtonChecked(IDC_ALL) ? 1 : 0; });
  On(BN_CLICKED, IDC_PAIR_SET, [] {});
}

BOOL CSuberiKyoudoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Shows the flag the object already holds, so the choice carries over if the same object is run
  // again.
  CheckDlgButton(IDC_ALL, m_bAll);
  if (m_pCase) {
    const Ccf* cf1 = m_pCase->GetFixCF(0);
    const Ccf* cf2 = m_pCase->GetFixCF(1);
    SetDlgItemText(IDC_C1, "Ｃ = " + inp::CohesionText(cf1->C));
    SetDlgItemText(IDC_C2, "Ｃ = " + inp::CohesionText(cf2->C));
    SetDlgItemText(IDC_FAI1, "φ = " + inp::FrictionText(cf1->Fai));
    SetDlgItemText(IDC_FAI2, "φ = " + inp::FrictionText(cf2->Fai));
  }
  // The button of the present code has the focus.
  if (m_nCode >= 0 && m_nCode < inp::kStrengthCodes) GetDlgItem(kButtons[m_nCode])->SetFocus();
  return TRUE;
}

void CSuberiKyoudoDlg::OnCode(int code) {
  m_nCode = code;
  EndDialog(IDOK);
}
