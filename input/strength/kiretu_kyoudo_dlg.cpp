/*
 * Carries a crack's strength code through a group of three radio buttons. OnInitDialog turns the
 * active crack's code into a radio index, DoDataExchange moves that index to and from the buttons,
 * and OnOK turns it back into a code. The crack itself is not written here; the caller takes the
 * code from GetStrengthType after OK.
 */
#include "input/strength/kiretu_kyoudo_dlg.h"

#include "core/case/case.h"
#include "core/section/crack.h"
#include "input/shapes/base_dlg.h"
#include "input/strength/strength_texts.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using D = CKiretuKyoudoDlg;
const DialogTemplate kTemplate = {
    D::IDD, "亀裂の強度", 200, 82,
    {
        {CtlKind::RadioButton, D::IDC_STRATUM_C0, "地層値　C＝0.0", 12, 10, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_PAIR1, "指定値　1", 12, 26, 60, 10},
        {CtlKind::RadioButton, D::IDC_PAIR2, "指定値　2", 12, 42, 60, 10},
        {CtlKind::Static, D::IDC_PAIR1_TEXT, "", 76, 27, 116, 9},
        {CtlKind::Static, D::IDC_PAIR2_TEXT, "", 76, 43, 116, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 86, 62, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 142, 62, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

const int kCodes[3] = {3, 4, 5};
}  // namespace

BOOL CKiretuKyoudoDlg::OnInitDialog() {
  m_nRadio = 0;
  auto* crack = m_pCase ? dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(SHAPE_CRACK)) : nullptr;
  // A crack with code 5 selects index 2; without a crack, or with a code not in the table, index 0
  // stays.
  for (int i = 0; crack && i < 3; ++i)
    if (crack->m_strengthType == kCodes[i]) m_nRadio = i;
  const int radios[2] = {IDC_PAIR1, IDC_PAIR2};
  const int texts[2] = {IDC_PAIR1_TEXT, IDC_PAIR2_TEXT};
  for (int i = 0; i < 2; ++i) {
    const Ccf* cf = m_pCase ? m_pCase->GetFixCF(i) : nullptr;
    if (cf && inp::IsPairSet(*cf)) {
      SetDlgItemText(texts[i], Format("Ｃ=%s φ=%s", inp::CohesionText(cf->C), inp::FrictionText(cf->Fai)));
    } else {
      SetDlgItemText(texts[i], "");
      GetDlgItem(radios[i])->EnableWindow(FALSE);
    }
  }
  // The base call comes last because its data exchange shows m_nRadio, which must be settled by
  // then.
  return CDialog::OnInitDialog();
}

void CKiretuKyoudoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_STRATUM_C0, m_nRadio); }

void CKiretuKyoudoDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // No selection comes back as -1, which would index outside kCodes; it counts as code 3.
  if (m_nRadio < 0 || m_nRadio > 2) m_nRadio = 0;
  m_nCode = kCodes[m_nRadio];
  inp::SetModified();
  EndDialog(IDOK);
}
