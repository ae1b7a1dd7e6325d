/*
 * Offers four buttons for the strength of a slip surface and closes with the kind that was
 * clicked. SetCasePtr should come before the dialog opens, since OnInitDialog shows the case's two
 * specified values and relabels the upper buttons when the case uses the list. Choose asks
 * UsesList again, so label and result follow the same condition.
 */
#include "stage/search/kyoudo_sitei_dlg.h"

#include "platform/core/ui.h"

#include "core/case/case.h"
#include "input/strength/strength_texts.h"

namespace kyoudo_sitei_layout {
using D = CStage1_KyoudoSiteiDlg;
const DialogTemplate kKyoudoSiteiTemplate = {
    D::IDD,
    "すべり面強度 Cφ指定方法",
    236,
    118,
    {
        {CtlKind::PushButton, D::IDC_STRATA, "地層値", 8, 8, 104, 18, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_STRATA_C0, "地層値 C = 0", 124, 8, 104, 18, WS_TABSTOP},
        {CtlKind::GroupBox, 0, "指定値１", 8, 32, 104, 56},
        {CtlKind::PushButton, D::IDC_FIX1, "指定値１", 14, 44, 92, 16, WS_TABSTOP},
        {CtlKind::Edit, D::IDC_FIX1_C, "", 14, 62, 92, 11, ES_READONLY},
        {CtlKind::Edit, D::IDC_FIX1_FAI, "", 14, 74, 92, 11, ES_READONLY},
        {CtlKind::GroupBox, 0, "指定値２", 124, 32, 104, 56},
        {CtlKind::PushButton, D::IDC_FIX2, "指定値２", 130, 44, 92, 16, WS_TABSTOP},
        {CtlKind::Edit, D::IDC_FIX2_C, "", 130, 62, 92, 11, ES_READONLY},
        {CtlKind::Edit, D::IDC_FIX2_FAI, "", 130, 74, 92, 11, ES_READONLY},
        {CtlKind::Static, 0, "[設定]-[指定強度の設定]ﾒﾆｭｰで指定値を変更できます。", 8, 96, 222, 10},
    },
};
const plat::DialogTemplateRegistrar kKyoudoSiteiRegistered(kKyoudoSiteiTemplate);
}  // namespace kyoudo_sitei_layout

CStage1_KyoudoSiteiDlg::CStage1_KyoudoSiteiDlg(CWnd* parent) : CDialog(IDD, parent) {
  // All four buttons share one handler; the id is captured by value because the loop variable does
  // not live on.
  for (int id : {IDC_STRATA, IDC_STRATA_C0, IDC_FIX1, IDC_FIX2}) On(BN_CLICKED, id, [this, id] { Choose(id); });
}

// Without a case the answer is false, and the strata kinds apply.
bool CStage1_KyoudoSiteiDlg::UsesList() const { return m_pCase && m_pCase->GetRepKyoudo() == 6; }

BOOL CStage1_KyoudoSiteiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without a case the four value fields stay empty, but the buttons still work.
  if (m_pCase) {
    const Ccf* fix1 = m_pCase->GetFixCF(0);
    const Ccf* fix2 = m_pCase->GetFixCF(1);
    SetDlgItemText(IDC_FIX1_C, "Ｃ = " + inp::CohesionText(fix1->C));
    SetDlgItemText(IDC_FIX2_C, "Ｃ = " + inp::CohesionText(fix2->C));
    SetDlgItemText(IDC_FIX1_FAI, "φ = " + inp::FrictionText(fix1->Fai));
    SetDlgItemText(IDC_FIX2_FAI, "φ = " + inp::FrictionText(fix2->Fai));
  }
  if (UsesList()) {
    SetDlgItemText(IDC_STRATA, "指定ﾘｽﾄ");
    SetDlgItemText(IDC_STRATA_C0, "指定ﾘｽﾄ C = 0");
  }
  return TRUE;
}

void CStage1_KyoudoSiteiDlg::Choose(int button) {
  // With a strength setting of 6 the upper buttons give 6 and 7, otherwise 2 and 3; the specified
  // values are 4 and 5 either way.
  const bool list = UsesList();
  switch (button) {
    case IDC_STRATA: m_nKyoudo = list ? 6 : 2; break;
    case IDC_STRATA_C0: m_nKyoudo = list ? 7 : 3; break;
    case IDC_FIX1: m_nKyoudo = 4; break;
    // Stands for IDC_FIX2, the one id left of the four bound in the constructor. Another button
    // would need its own case, or it would end up as 5.
    default: m_nKyoudo = 5; break;
  }
  EndDialog(IDOK);
}

void CStage1_KyoudoSiteiDlg::OnEnterKey(CWnd* focus) {
  // Enter clicks the button that has the focus; with the focus elsewhere, or nowhere, the cast
  // gives null and nothing happens.
  if (auto* b = dynamic_cast<CButton*>(focus)) b->UserClick();
}
