/*
 * Shows a fixed notice that the user can only acknowledge, with the value to enter picked out in
 * red.
 */
#include "facing/dialogs/han_teigen_notice_dlg.h"

#include "platform/core/controls.h"
#include "platform/core/ui.h"

namespace {
// The sentence is split over several controls so that 0.8 has a label of its own to colour. The
// cancel button is hidden and disabled, leaving OK as the one visible button.
const DialogTemplate kTeigenNoticeTemplate = {
    CHanTeigenNoticeDlg::IDD, "注意：のり面工低減係数の変更について", 290, 80,
    {
        {CtlKind::Static, -1, "ワイヤー型を選択した場合はフローの[補強材の規格・条件]を開き、", 10, 10, 270, 9},
        {CtlKind::Static, -1, " [□T1paを考慮しない] のチェックを外してのり面工低減係数μを", 10, 22, 270, 9},
        {CtlKind::Label, CHanTeigenNoticeDlg::IDC_VALUE, " 0.8 ", 10, 34, 24, 9},
        {CtlKind::Static, -1, "に変更してください。", 36, 34, 200, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 120, 56, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "キャンセル", 230, 56, 50, 15, WS_HIDDEN | WS_DISABLED},
    }};
const plat::DialogTemplateRegistrar kTeigenNoticeRegistered(kTeigenNoticeTemplate);
}  // namespace

CHanTeigenNoticeDlg::CHanTeigenNoticeDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CHanTeigenNoticeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Comes after the base call, once the label's control exists.
  Item<CZ_Label>(IDC_VALUE)->SetForeColor(RGB(255, 0, 0));
  return TRUE;
}
