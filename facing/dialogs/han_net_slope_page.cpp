#include "facing/dialogs/han_net_slope_page.h"

#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"

CHanNetSlopePage::CHanNetSlopePage(UINT templateId, const Ids& ids, CWnd* parent)
    : CHanFramePage(templateId, parent), m_ids(ids) {
  for (int id : {IDC_RATIO, IDC_ANGLE}) On(BN_CLICKED, id, &CHanNetSlopePage::OnRadioKoubai);
  for (int id : {IDC_N, IDC_THETA}) On(EN_CHANGE, id, &CHanNetSlopePage::OnChangeKoubai);
  On(BN_CLICKED, IDC_NORIMEN, &CHanNetSlopePage::OnNorimen);
  On(BN_CLICKED, IDC_TISO, &CHanNetSlopePage::OnTiso);
  On(BN_CLICKED, IDC_GYAKU, &CHanNetSlopePage::OnGyakusan);
  On(BN_CLICKED, IDC_KOUBAI_SET, &CHanNetSlopePage::OnKoubaiSet);
}

std::vector<ControlItem> CHanNetSlopePage::SlopeControls() {
  return {
      {CtlKind::GroupBox, IDC_SLOPE_GROUP, "のり面", 7, 4, 190, 48},
      {CtlKind::RadioButton, IDC_RATIO, "勾配比", 14, 16, 40, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, IDC_ANGLE, "角度", 14, 32, 40, 10},
      {CtlKind::Label, IDC_N_LABEL, "1：N = 1：", 58, 16, 40, 9},
      {CtlKind::NumEdit, IDC_N, "", 100, 14, 36, 12, WS_TABSTOP | WS_GROUP, Num(2, 0.1, 4.0)},
      {CtlKind::PushButton, IDC_NORIMEN, "のり面", 148, 20, 42, 14, WS_TABSTOP},
      {CtlKind::Label, IDC_THETA_LABEL, "θ = ", 58, 32, 40, 9},
      {CtlKind::NumEdit, IDC_THETA, "", 100, 30, 36, 12, WS_TABSTOP, Num(1, 1.0, 85.0)},
      {CtlKind::Label, IDC_THETA_UNIT, "(°)", 138, 32, 12, 9},
  };
}

BOOL CHanNetSlopePage::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CHanNetSlopePage::ExchangeSlope(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_RATIO, m_nKoubai);
  DDX_Text(pDX, IDC_N, m_dN);
  DDX_Text(pDX, IDC_THETA, m_dTheta);
}

void CHanNetSlopePage::EnableKoubai() {
  EnableIds({IDC_N_LABEL, IDC_N}, m_bEnable && m_nKoubai == 0);
  EnableIds({IDC_THETA_LABEL, IDC_THETA_UNIT, IDC_THETA}, m_bEnable && m_nKoubai == 1);
}

void CHanNetSlopePage::ShowGyaku() { ShowIds({IDC_GYAKU}, m_pTikei && m_pTikei->m_bGyaku == 1); }

void CHanNetSlopePage::OnRadioKoubai() {
  UpdateCtrlData(TRUE);
  CalcKoubai();
  UpdateCtrlData(FALSE);
  EnableKoubai();
}

void CHanNetSlopePage::OnChangeKoubai() {
  if (!m_bShown && IsWindowVisible()) m_bShown = true;
  if (!m_bShown || m_bConverting) return;
  m_bConverting = true;
  UpdateCtrlData(TRUE);
  CalcKoubai();
  UpdateCtrlData(FALSE);
  m_bConverting = false;
}

void CHanNetSlopePage::OnNorimen() {
  CHanRefKoubaiDlg dlg(this);
  dlg.SetData(m_pTikei);
  if (dlg.DoModal() != IDOK) return;
  UpdateCtrlData(TRUE);
  SetKoubai(dlg.m_dN, dlg.m_dTheta);
  UpdateCtrlData(FALSE);
}

void CHanNetSlopePage::OnTiso() {
  CHanRefTisoDlg dlg(this);
  dlg.SetData(m_pTikei);
  if (dlg.DoModal() != IDOK) return;
  UpdateCtrlData(TRUE);
  SetSoil(dlg.m_dGammaT, dlg.m_dC, dlg.m_dFai);
  UpdateCtrlData(FALSE);
}

void CHanNetSlopePage::OnGyakusan() {
  if (!m_pTikei || m_pTikei->m_bGyaku != 1) return;
  const CString question = CString("粘着力Cと内部摩擦角φに　") + Format("C = %.2f (kN/m2)", m_pTikei->m_dGyakuC) + ", " +
                           Format("φ = %.2f (°)", m_pTikei->m_dGyakuFai) + "　を代入します。よろしいですか？";
  if (plat::Ui().MessageBox(question, "C,φの代入", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  Item<CZ_Edit>(IDC_C)->SetValue(m_pTikei->m_dGyakuC);
  Item<CZ_Edit>(m_ids.phi)->SetValue(m_pTikei->m_dGyakuFai);
}

void CHanNetSlopePage::OnKoubaiSet() {
  const double theta = Item<CZ_Edit>(IDC_THETA)->GetValue();
  if (theta == NO_VALUE) return;
  const double top = RoundDown(theta, 1.0);
  const CString question = Format("勾配%sの最小角度に 1 (°)、最大角度に　", m_ids.angleName) + Format("θ = %.0f (°)", top) +
                           "　を代入します。よろしいですか？";
  if (plat::Ui().MessageBox(question, "勾配の代入", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  Item<CZ_Edit>(m_ids.start)->SetValue(1.0);
  Item<CZ_Edit>(m_ids.end)->SetValue(top);
}
