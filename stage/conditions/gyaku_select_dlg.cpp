/*
 * Asks for one of three values with a button for each: a click stores the item number and closes
 * with IDOK, so no separate OK is needed. The answer stays -1 until a button is pressed.
 */
#include "stage/conditions/gyaku_select_dlg.h"

#include "platform/core/ui.h"

namespace {
using GyakuSelD = CGyakuSelectDlg;
const DialogTemplate kGyakuTemplate = {
    GyakuSelD::IDD, "逆算値の選択", 105, 121,
    {
        {CtlKind::GroupBox, -1, "逆算する値は何ですか？", 7, 7, 91, 107},
        {CtlKind::PushButton, GyakuSelD::IDC_FS, "安全率 Fs", 15, 21, 75, 22, WS_TABSTOP},
        {CtlKind::PushButton, GyakuSelD::IDC_C, "粘着力 C", 15, 50, 75, 22, WS_TABSTOP},
        {CtlKind::PushButton, GyakuSelD::IDC_FAI, "内部摩擦角\nφ、tanφ", 15, 79, 75, 26, WS_TABSTOP | ES_MULTILINE},
    }};
const plat::DialogTemplateRegistrar kGyakuRegistered(kGyakuTemplate);
}  // namespace

CGyakuSelectDlg::CGyakuSelectDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int item = 0; item < 3; ++item) On(BN_CLICKED, ButtonOf(item), [this, item] {
      m_nAnswer = item;
      EndDialog(IDOK);
    });
}

// Any item other than 0 and 1 maps to the φ button, which is why OnInitDialog checks the range
// before calling this.
int CGyakuSelectDlg::ButtonOf(int item) { return item == 0 ? IDC_FS : item == 1 ? IDC_C : IDC_FAI; }

BOOL CGyakuSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nEdit >= 0 && m_nEdit <= 2) GetDlgItem(ButtonOf(m_nEdit))->EnableWindow(FALSE);
  if (m_nFocus >= 0 && m_nFocus <= 2) GetDlgItem(ButtonOf(m_nFocus))->SetFocus();
  return TRUE;
}
