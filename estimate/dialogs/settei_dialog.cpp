#include "estimate/dialogs/settei_dialog.h"

#include "estimate/model/settei.h"
#include "platform/core/ui.h"

namespace {
using StD = CSetteiDlg;
const DialogTemplate kSetteiTemplate = {
    StD::IDD, "概算工事費の諸設定", 250, 122,
    {
        {CtlKind::GroupBox, -1, "諸雑費による丸め", 7, 5, 236, 66},
        {CtlKind::RadioButton, StD::IDC_MARUME_1000, "最大1000の桁まで丸める。", 16, 17, 150, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, StD::IDC_MARUME_100, "最大100の桁まで丸める。", 16, 30, 150, 10},
        {CtlKind::RadioButton, StD::IDC_MARUME_10, "最大10の桁まで丸める。", 16, 43, 150, 10},
        {CtlKind::RadioButton, StD::IDC_MARUME_NONE, "そのまま計上する。", 16, 56, 150, 10},
        {CtlKind::Static, -1,
         "諸雑費を計上するときに、指定した諸雑費率の範囲内で丸めを行いたいときに、どの桁まで丸めるかを指定します。", 7, 76,
         236, 20},
        {CtlKind::DefPushButton, IDOK, "OK", 135, 101, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 193, 101, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSetteiRegistered(kSetteiTemplate);
}  // namespace

BOOL CSetteiDlg::OnInitDialog() {
  m_nMarume = m_pSettei ? m_pSettei->ZatuhiMarume : -1;
  return CDialog::OnInitDialog();
}

void CSetteiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_MARUME_1000, m_nMarume); }

void CSetteiDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A stored mode outside 0-3 checks no button: OK then keeps it.
  if (m_pSettei && m_nMarume >= 0) m_pSettei->ZatuhiMarume = m_nMarume;
  EndDialog(IDOK);
}

int SetteiDlgShow(CSettei* settei) {
  CSetteiDlg dlg;
  dlg.SetSetteiPointer(settei);
  return static_cast<int>(dlg.DoModal());
}
