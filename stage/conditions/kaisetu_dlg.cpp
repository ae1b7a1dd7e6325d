/*
 * Registers the templates of the formula, slip-mode and slip-surface commentaries during static
 * initialisation, then fills and paints the dialogs once they open. The formula commentary reads
 * its method type a single time in OnInitDialog, so SetKohoType must come before the dialog is
 * shown. The slip commentaries have no code of their own here: they share one paint handler,
 * driven by the control and bitmap ids their constructors pass down.
 */
#include "stage/conditions/kaisetu_dlg.h"

#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"

namespace {
using A = CKaisetuAnteiSikiDlg;
const DialogTemplate kAntei = {
    A::IDD, "解説：　安定計算式", 442, 371,
    {
        {CtlKind::Picture, A::IDC_PICTURE, "", 7, 7, 428, 270},
        {CtlKind::GroupBox, A::IDC_GROUP, "", 7, 282, 428, 58},
        {CtlKind::Static, A::IDC_SOURCE, "（出典）", 14, 294, 414, 10},
        {CtlKind::Static, A::IDC_TEXT, "（解説）", 14, 308, 414, 28},
        {CtlKind::DefPushButton, A::IDC_CLOSE, "閉じる", 385, 348, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kAnteiRegistered(kAntei);

const DialogTemplate kLineMode = {
    CKaisetuLineModeDlg::IDD, "解説： 直線すべりモード", 330, 250,
    {
        {CtlKind::Picture, CKaisetuLineModeDlg::IDC_PICTURE, "", 7, 7, 316, 212},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 273, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kLineModeRegistered(kLineMode);

const DialogTemplate kLine = {
    CKaisetuLineDlg::IDD, "解説： 直線すべり", 330, 250,
    {
        {CtlKind::Picture, CKaisetuLineDlg::IDC_PICTURE, "", 7, 7, 316, 212},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 273, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kLineRegistered(kLine);
}  // namespace

CKaisetuAnteiSikiDlg::CKaisetuAnteiSikiDlg(CWnd* parent) : CDialog(IDD, parent) {
  // This button has its own id instead of IDOK or IDCANCEL, so it needs a handler to end the
  // dialog.
  On(BN_CLICKED, IDC_CLOSE, [this] { EndDialog(IDOK); });
}

BOOL CKaisetuAnteiSikiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The type starts at -1, so without SetKohoType the test fails and the template's "（出典）" and
  // "（解説）" remain on screen. Types 0 and 14 both pass, 15 does not.
  if (m_nKohoType >= 0 && m_nKohoType <= 14) {
    m_strSource = "切土補強土工法設計・施工要領　　東・中・西日本高速道路(株)　平成19年1月　P.30";
    m_strText = CString("基本的に地下水がある場合、適用しないか、または適切な排水処理を行うことを前提としているため、") +
                "土中の間隙水圧を考慮しないものとする。";
    SetDlgItemText(IDC_SOURCE, m_strSource);
    SetDlgItemText(IDC_TEXT, m_strText);
  }
  return TRUE;
}

void CKaisetuAnteiSikiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // The last argument is a bitmap id. It has the same value as IDC_PICTURE but is independent of
  // it, so renumbering the control must not change it.
  if (id == IDC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, 11140);
  else CDialog::OnDrawItem(id, dis);
}

void CKaisetuPictureDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == m_nPictureId) cond::DrawPicture(dis->pDC, dis->rcItem, m_nBitmapId);
  else CDialog::OnDrawItem(id, dis);
}
