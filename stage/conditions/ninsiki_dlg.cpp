/*
 * Reports the outcome of the stratum recognition and, if some strata lack properties, offers to
 * set them now. SetResult has to come before DoModal, because OnInitDialog builds the texts from
 * its values.
 */
#include "stage/conditions/ninsiki_dlg.h"

#include "platform/core/ui.h"
#include "platform/core/format.h"
#include "stage/conditions/condition_support.h"

namespace {
using D = CStage0_NinsikiDlg;
const DialogTemplate kNinsiki = {
    // Plain texts (the question's line ends are kept), as wide as their
    // longest lines with two-digit counts of strata.
    D::IDD, "地層認識", 272, 112,
    {
        {CtlKind::Picture, D::IDC_PICTURE, "", 7, 7, 60, 50},
        {CtlKind::Static, D::IDC_RESULT, "", 74, 12, 191, 10},
        {CtlKind::Static, D::IDC_QUESTION, "", 74, 30, 191, 40},
        {CtlKind::DefPushButton, IDOK, "OK", 157, 90, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 215, 90, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kNinsiki);
}  // namespace

BOOL CStage0_NinsikiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strResult = m_bRightUpper ? Format("%d個の地層を 右上り斜面 として認識しました。", m_nStrata)
                              : Format("%d個の地層を 左上り斜面 として認識しました。", m_nStrata);
  // With nothing left to set, only the Cancel button remains, relabelled "OK". Closing the box
  // then returns IDCANCEL, so IDOK means that the user agreed to set the properties.
  if (m_nNoProp < 1) {
    GetDlgItem(IDC_QUESTION)->ShowWindow(SW_HIDE);
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "OK");
  } else {
    m_strQuestion = Format("まだ属性が設定されていない地層が %d個あります。\n\n今すぐ [土質定数設定] を行いますか？", m_nNoProp);
  }
  SetDlgItemText(IDC_RESULT, m_strResult);
  // The question is still empty here when no stratum lacks properties.
  SetDlgItemText(IDC_QUESTION, m_strQuestion);
  return TRUE;
}

void CStage0_NinsikiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, m_bRightUpper ? 11310 : 11309);
  else CDialog::OnDrawItem(id, dis);
}
