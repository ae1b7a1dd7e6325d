/*
 * Runs the small modal dialog that asks for a shape's name. The texts given beforehand go into the
 * window at its start, and the exchange with the edit refuses a name that is too long.
 */
#include "input/shapes/shape_name_dlg.h"

#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
const DialogTemplate kTemplate = {
    CShapeNameDlg::IDD,
    "図形の追加",
    180,
    62,
    {
        {CtlKind::Static, CShapeNameDlg::IDC_PROMPT, "", 8, 8, 160, 10},
        {CtlKind::Edit, CShapeNameDlg::IDC_NAME, "", 8, 20, 164, 13, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 66, 40, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 122, 40, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
constexpr int kMaxName = 20;
}  // namespace

BOOL CShapeNameDlg::OnInitDialog() {
  SetWindowText(m_caption);
  SetDlgItemText(IDC_PROMPT, m_prompt);
  return CDialog::OnInitDialog();
}

void CShapeNameDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_NAME, m_name);
  // Tested only when the edit is read back, not when it is filled. Ten full-width characters make
  // 20 bytes and pass; eleven make 22 and are refused.
  if (pDX->m_bSaveAndValidate && SjisLength(m_name) > kMaxName) {
    // The edit's limit counts Shift-JIS bytes.
    AfxMessageBox(Format("%d バイト以内で入力してください。", kMaxName), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}
