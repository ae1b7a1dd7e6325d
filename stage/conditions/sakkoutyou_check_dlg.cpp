/*
 * Asks whether to go on with a drilling length over 7 m. IsNeeded decides beforehand whether the
 * question applies, and the answer is the result of DoModal. The case given to SetDataPtr serves
 * the guide button and the choice of button layout.
 */
#include "stage/conditions/sakkoutyou_check_dlg.h"

#include "platform/core/ui.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"

namespace {
using LengthWarningDlg = CSakkoutyouCheckDlg;
const DialogTemplate kLengthWarning = {
    LengthWarningDlg::IDD, "削孔長について", 250, 150,
    {
        {CtlKind::Static, -1, "削孔長（挿入長LB）が 7m を超えています!", 14, 10, 222, 9},
        {CtlKind::Static, -1, "", 7, 24, 236, 1, SS_SUNKEN},
        {CtlKind::Static, -1, "長尺タイプを検討する場合は、以下の項目について注意が必要です。", 14, 32, 230, 9},
        {CtlKind::Static, -1, "・掘削方式（二重管の検討）", 24, 46, 210, 9},
        {CtlKind::Static, -1, "・注入方式（グラウトの逸失、周面摩擦力の低下）", 24, 58, 210, 9},
        {CtlKind::Static, -1, "・削孔径（カップラーとのクリアランス）", 24, 70, 210, 9},
        {CtlKind::Static, -1, "・他工法も検討(グラウンドアンカーなど）", 24, 82, 210, 9},
        {CtlKind::Static, -1, "", 7, 98, 236, 1, SS_SUNKEN},
        {CtlKind::Static, -1, "このまま、作業を続けますか?", 14, 106, 200, 9},
        {CtlKind::DefPushButton, IDOK, "はい", 75, 128, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, LengthWarningDlg::IDC_GUIDE, "削孔長の目安", 131, 128, 56, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "いいえ", 193, 128, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kLengthWarningRegistered(kLengthWarning);
}  // namespace

CSakkoutyouCheckDlg::CSakkoutyouCheckDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_GUIDE, [this] {
    if (m_pCase) m_pCase->KikaiJouhouDlgMeasuShow();
  });
}

// A null case or pattern counts as no warning. Methods 3, 4 and 14 are exempt whatever the length,
// while method 6 warns once the pattern reports a length over 7 m.
bool CSakkoutyouCheckDlg::IsNeeded(CCase* pCase, const CHokyoPattern* pattern) {
  if (!pCase || !pattern) return false;
  const int type = pCase->GetKohoType();
  return type != 3 && type != 4 && type != 14 && pattern->IsLength7MeterOver();
}

BOOL CSakkoutyouCheckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const int type = m_pCase ? m_pCase->GetKohoType() : -1;
  // Methods 6 and 7 have no guide button; "はい" takes over its place and size, so no gap is left
  // beside "いいえ".
  if (type == 6 || type == 7) {
    CWnd* guide = GetDlgItem(IDC_GUIDE);
    CRect rc;
    guide->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, but MoveWindow on a child expects those of the
    // dialog's client area.
    ScreenToClient(&rc);
    guide->ShowWindow(SW_HIDE);
    GetDlgItem(IDOK)->MoveWindow(rc);
  }
  return TRUE;
}
