/*
 * Supplies the slope and soil parts of a page: their control lists, their data exchange and the
 * handlers behind them. Ids that vary between pages come from SoilLayout when the template is
 * built and from m_ids at run time, so both must name the same controls. Handlers that change
 * members first save the controls with UpdateCtrlData(TRUE), then change the members, then load
 * them back. OnGyakusan and OnKoubaiSet write to the edit fields instead, and the members follow
 * at the next exchange.
 */
#include "facing/dialogs/han_net_slope_page.h"

#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"

CHanNetSlopePage::CHanNetSlopePage(UINT templateId, const Ids& ids, CWnd* parent)
    : CHanFramePage(templateId, parent), m_ids(ids) {
  for (int id : {IDC_RATIO, IDC_ANGLE}) On(BN_CLICKED, id, &CHanNetSlopePage::OnRadioKoubai);
  // EN_CHANGE also arrives when the program itself fills the field, which is why OnChangeKoubai
  // has its guards.
  for (int id : {IDC_N, IDC_THETA}) On(EN_CHANGE, id, &CHanNetSlopePage::OnChangeKoubai);
  On(BN_CLICKED, IDC_NORIMEN, &CHanNetSlopePage::OnNorimen);
  On(BN_CLICKED, IDC_TISO, &CHanNetSlopePage::OnTiso);
  On(BN_CLICKED, IDC_GYAKU, &CHanNetSlopePage::OnGyakusan);
  On(BN_CLICKED, IDC_KOUBAI_SET, &CHanNetSlopePage::OnKoubaiSet);
}

// WS_GROUP on IDC_N closes the radio pair, so DDX_Radio yields 0 for the ratio and 1 for the
// angle.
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

// l.teigenStyle goes to both the reduction factor's caption and its field, so one setting governs
// the pair.
std::vector<ControlItem> CHanNetSlopePage::SoilControls(const SoilLayout& l) {
  return {
      {CtlKind::GroupBox, IDC_SOIL_GROUP, "崩壊土", 7, 56, 190, 150},
      {CtlKind::Label, l.startLabel, l.angleText, 14, 70, 40, 9},
      {CtlKind::NumEdit, l.start, "", 56, 68, 24, 12, WS_TABSTOP, Num(0, 1, 85)},
      {CtlKind::Label, l.tilde, "～", 82, 70, 10, 9},
      {CtlKind::NumEdit, l.end, "", 94, 68, 24, 12, WS_TABSTOP, Num(0, 1, 85)},
      {CtlKind::Label, l.endUnit, "(°)", 120, 70, 12, 9},
      {CtlKind::PushButton, IDC_KOUBAI_SET, "勾配代入", 140, 66, 50, 14, WS_TABSTOP},
      {CtlKind::Label, l.pitchLabel, l.pitchText, 14, 86, 40, 9},
      {CtlKind::NumEdit, l.pitch, "", 56, 84, 24, 12, WS_TABSTOP, Num(0, 1, 50)},
      {CtlKind::Label, l.pitchUnit, "(°)", 82, 86, 12, 9},
      {CtlKind::PushButton, IDC_TISO, "地層値", 98, 100, 44, 14, WS_TABSTOP},
      {CtlKind::PushButton, IDC_GYAKU, "逆算値", 146, 100, 44, 14, WS_TABSTOP},
      {CtlKind::Label, l.gammaLabel, l.gammaText, 14, 120, 84, 9},
      {CtlKind::NumEdit, l.gamma, "", 100, 118, 36, 12, WS_TABSTOP, Num(1, 0.1, 99.9)},
      {CtlKind::Label, l.gammaUnit, "(kN/m{^3})", 140, 120, 40, 9},
      {CtlKind::Label, 5119, "粘着力                C =", 14, 136, 84, 9},
      {CtlKind::NumEdit, IDC_C, "", 100, 134, 36, 12, WS_TABSTOP, Num(2, 0, 9999)},
      {CtlKind::Label, 5301, "(kN/m{^2})", 140, 136, 40, 9},
      {CtlKind::Label, 5120, "内部摩擦角         φ =", 14, 152, 84, 9},
      {CtlKind::NumEdit, l.phi, "", 100, 150, 36, 12, WS_TABSTOP, Num(2, 0.01, 99.99)},
      {CtlKind::Label, 5118, "(°)", 140, 152, 12, 9},
      {CtlKind::Label, 5122, "C、φの低減係数", 14, 168, 84, 9, l.teigenStyle},
      {CtlKind::NumEdit, l.teigen, "", 100, 166, 36, 12, WS_TABSTOP | l.teigenStyle, Num(1, 0.1, 9.9)},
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

void CHanNetSlopePage::ExchangeSoil(CDataExchange* pDX) {
  DDX_Text(pDX, m_ids.start, m_dStart);
  DDX_Text(pDX, m_ids.end, m_dEnd);
  DDX_Text(pDX, m_ids.pitch, m_dPitch);
  DDX_Text(pDX, m_ids.gamma, m_dGamma);
  DDX_Text(pDX, IDC_C, m_dC);
  DDX_Text(pDX, m_ids.phi, m_dPhi);
  DDX_Text(pDX, m_ids.teigen, m_dTeigen);
}

// Only the input of the chosen radio button is open; the other shows the converted value. With
// m_nKoubai at -1 both stay disabled.
void CHanNetSlopePage::EnableKoubai() {
  EnableIds({IDC_N_LABEL, IDC_N}, m_bEnable && m_nKoubai == 0);
  EnableIds({IDC_THETA_LABEL, IDC_THETA_UNIT, IDC_THETA}, m_bEnable && m_nKoubai == 1);
}

void CHanNetSlopePage::ShowGyaku() { ShowIds({IDC_GYAKU}, m_pTikei && m_pTikei->m_bGyaku == 1); }

// The save fetches the new radio choice before CalcKoubai runs, and EnableKoubai then works from
// the same m_nKoubai.
void CHanNetSlopePage::OnRadioKoubai() {
  UpdateCtrlData(TRUE);
  CalcKoubai();
  UpdateCtrlData(FALSE);
  EnableKoubai();
}

void CHanNetSlopePage::OnChangeKoubai() {
  // Changes that arrive before the page has been visible come from filling the fields and are
  // ignored. Once set here, the flag stays set when the page is hidden again.
  if (!m_bShown && IsWindowVisible()) m_bShown = true;
  if (!m_bShown || m_bConverting) return;
  // Loading the result back writes to the edit fields and raises EN_CHANGE again; without this
  // flag the handler would re-enter itself.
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
  // Saves pending edits first, because the load below rewrites the controls from the members and
  // would discard them.
  UpdateCtrlData(TRUE);
  SetKoubai(dlg.m_dN, dlg.m_dTheta);
  UpdateCtrlData(FALSE);
}

void CHanNetSlopePage::OnTiso() {
  CHanRefTisoDlg dlg(this);
  dlg.SetData(m_pTikei);
  if (dlg.DoModal() != IDOK) return;
  // Entries not covered by the chosen stratum, such as the angle range, survive the reload only
  // because they are saved here.
  UpdateCtrlData(TRUE);
  SetSoil(dlg.m_dGammaT, dlg.m_dC, dlg.m_dFai);
  UpdateCtrlData(FALSE);
}

void CHanNetSlopePage::OnGyakusan() {
  // Same condition as in ShowGyaku, tested again because the values are read through m_pTikei
  // below.
  if (!m_pTikei || m_pTikei->m_bGyaku != 1) return;
  const CString question = CString("粘着力Cと内部摩擦角φに　") + Format("C = %.2f (kN/m2)", m_pTikei->m_dGyakuC) + ", " +
                           Format("φ = %.2f (°)", m_pTikei->m_dGyakuFai) + "　を代入します。よろしいですか？";
  if (plat::Ui().MessageBox(question, "C,φの代入", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Sets the controls only; m_dC and m_dPhi keep their old values until the next exchange.
  Item<CZ_Edit>(IDC_C)->SetValue(m_pTikei->m_dGyakuC);
  Item<CZ_Edit>(m_ids.phi)->SetValue(m_pTikei->m_dGyakuFai);
}

void CHanNetSlopePage::OnKoubaiSet() {
  const double theta = Item<CZ_Edit>(IDC_THETA)->GetValue();
  // An empty angle field offers nothing to derive a range from.
  if (theta == NO_VALUE) return;
  // The range fields take whole degrees, and rounding down keeps the maximum from exceeding the
  // slope itself: 63.4 gives 63, so the range becomes 1 to 63.
  const double top = RoundDown(theta, 1.0);
  const CString question = Format("勾配%sの最小角度に 1 (°)、最大角度に　", m_ids.angleName) + Format("θ = %.0f (°)", top) +
                           "　を代入します。よろしいですか？";
  if (plat::Ui().MessageBox(question, "勾配の代入", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  Item<CZ_Edit>(m_ids.start)->SetValue(1.0);
  Item<CZ_Edit>(m_ids.end)->SetValue(top);
}
