/*
 * Builds two child page designs, each in two variants picked by a flag, and moves their values
 * between controls, page members and a data row. The templates are registered during static
 * initialisation under the ids the page constructors pass on. SetData only stores the row,
 * UpdateCtrlData(FALSE) loads it into the controls and UpdateCtrlData(TRUE) writes it back; both
 * do nothing while no row is set. Loading does not refresh the fields that depend on a check box,
 * so SetEnableControl belongs after it. The pages keep plain pointers, so the row must outlive
 * their use of it.
 */
#include "facing/dialogs/han_jouken_net_pages.h"

#include "facing/products/data_kmn_hdn.h"
#include "platform/core/ui.h"

namespace {
using NetNakanukeT = CHanJoukenNetNakanukeDlg;
using NetAmiT = CHanJoukenNetAmiDlg;
using SlopeT = CHanNetSlopePage;

constexpr NumSettings NetNum(int decimals, double lo, double hi) { return CHanNetSlopePage::Num(decimals, lo, hi); }

// The second list is taken by value, so a braced list or a function result can be passed directly.
// Items go to the end, which keeps the controls in the order of the calls.
void AppendNet(std::vector<ControlItem>& to, std::vector<ControlItem> more) { to.insert(to.end(), more.begin(), more.end()); }

// With hd set, the vegetation labels read γ3 and t instead of γ2 and D1. Ids, ranges and positions
// stay the same, which is why one exchange routine and one enable list can serve both pages.
std::vector<ControlItem> NetNakanukeControls(bool hd) {
  std::vector<ControlItem> c = CHanNetSlopePage::SlopeControls();
  // Ids and texts are matched by position, so their order must follow what SoilControls expects.
  // The last value is an extra window style, WS_HIDDEN for the HD net and none for the other.
  AppendNet(c, CHanNetSlopePage::SoilControls({5113, NetNakanukeT::IDC_START, 5114, NetNakanukeT::IDC_END, 5115, 5116,
                                               NetNakanukeT::IDC_PITCH, 5117, 5019, NetNakanukeT::IDC_GAMMA, 5300,
                                               NetNakanukeT::IDC_PHI, NetNakanukeT::IDC_TEIGEN, "勾配  α = ", "ﾋﾟｯﾁ = ",
                                               "単位体積重量     γ{_1} =", hd ? WS_HIDDEN : 0u}));
  // Neither number range includes 0: the weight of the vegetation is left out by clearing the
  // check box, not by entering a zero.
  AppendNet(c, {
      {CtlKind::GroupBox, NetNakanukeT::IDC_VEG_GROUP, "植生工", 202, 4, 191, 64},
      {CtlKind::CheckBox, NetNakanukeT::IDC_SHOKUSEI, "植生工の重量を考慮する", 208, 16, 120, 10, WS_TABSTOP},
      {CtlKind::Label, 5020, hd ? "単位体積重量     γ{_3} =" : "単位体積重量     γ{_2} =", 214, 32, 84, 9},
      {CtlKind::NumEdit, NetNakanukeT::IDC_VEG_GAMMA, "", 300, 30, 36, 12, WS_TABSTOP, NetNum(1, 0.1, 99.9)},
      {CtlKind::Label, 5303, "(kN/m{^3})", 340, 32, 40, 9},
      {CtlKind::Label, 5021, hd ? "植生工の厚さ        t  =" : "植生工の厚さ       D{_1} =", 214, 48, 84, 9},
      {CtlKind::NumEdit, NetNakanukeT::IDC_VEG_ATUSA, "", 300, 46, 36, 12, WS_TABSTOP, NetNum(0, 1, 99)},
      {CtlKind::Label, 5121, "(cm)", 340, 48, 20, 9},
      {CtlKind::Picture, NetNakanukeT::IDC_FIGURE, "", 202, 74, 191, 132},
  });
  return c;
}

// Objects of one source file are constructed in the order they are declared, so the templates must
// stand above the registrars that take them.
const DialogTemplate kKmnNakanukeTemplate = {CHanJoukenKmnNakanukeDlg::IDD, "", 400, 250, NetNakanukeControls(false), DS_CHILD};
const DialogTemplate kHdnNakanukeTemplate = {CHanJoukenHdnNakanukeDlg::IDD, "", 400, 250, NetNakanukeControls(true), DS_CHILD};
const plat::DialogTemplateRegistrar kKmnNakanukeRegistered(kKmnNakanukeTemplate);
const plat::DialogTemplateRegistrar kHdnNakanukeRegistered(kHdnNakanukeTemplate);

// The flag swaps captions only. The two wrap-in lengths accept 0, while the ranges of the other
// numbers start above it. 2・α1 is the doubled angle, from 1.0 to 90.0 degrees, and goes to the row
// as typed, without halving.
std::vector<ControlItem> NetAmiControls(bool hd) {
  return {
      {CtlKind::GroupBox, 5304, hd ? "HDネット" : "高強度ネット", 7, 4, 240, 166},
      {CtlKind::Label, 5218, "製品名称", 14, 18, 60, 9},
      {CtlKind::Edit, NetAmiT::IDC_NAME, "", 100, 16, 100, 12, WS_TABSTOP},
      {CtlKind::Label, 5021, hd ? "芯線の径                             d{_1} =" : "素線の径                             d{_1} =", 14, 34, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_WIRE_D, "", 166, 32, 36, 12, WS_TABSTOP, NetNum(1, 0.1, 9.9)},
      {CtlKind::Label, 5121, "(mm)", 206, 34, 30, 9},
      {CtlKind::Label, 5124, "1網目縦方向の長さ                 a =", 14, 50, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_MESH_A, "", 166, 48, 36, 12, WS_TABSTOP, NetNum(0, 1, 999)},
      {CtlKind::Label, 5126, "(mm)", 206, 50, 30, 9},
      {CtlKind::Label, 5127, "1網目横方向の長さ                 b =", 14, 66, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_MESH_B, "", 166, 64, 36, 12, WS_TABSTOP, NetNum(0, 1, 999)},
      {CtlKind::Label, 5129, "(mm)", 206, 66, 30, 9},
      {CtlKind::Label, 5023, "Y方向鋭角の角度             2・α{_1} =", 14, 82, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_TWO_ALPHA, "", 166, 80, 36, 12, WS_TABSTOP, NetNum(1, 1.0, 90.0)},
      {CtlKind::Label, 5131, "(°)", 206, 82, 30, 9},
      {CtlKind::Label, 5024, "引張強度                         σ{_su} =", 14, 98, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_SIGMA, "", 166, 96, 36, 12, WS_TABSTOP, NetNum(0, 1, 9999)},
      {CtlKind::Label, 5306, "(N/mm{^2})", 206, 98, 36, 9},
      {CtlKind::Label, 5133, "安全率                                F =", 14, 114, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_SAFETY, "", 166, 112, 36, 12, WS_TABSTOP, NetNum(1, 0.1, 9.9)},
      {CtlKind::Label, 5135, "曲げ加工による強度損失係数    k =", 14, 130, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_LOSS, "", 166, 128, 36, 12, WS_TABSTOP, NetNum(3, 0.001, 9.999)},
      {CtlKind::CheckBox, NetAmiT::IDC_WEIGHT, hd ? "HDネットの重量を考慮する" : "高強度ネットの重量を考慮する", 14, 144, 150, 10, WS_TABSTOP},
      {CtlKind::Label, 5026, hd ? "1m{^2}当たりの重量     γ{_2} =" : "1m{^2}当たりの重量     ω =", 22, 156, 110, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_OMEGA, "", 134, 154, 30, 12, WS_TABSTOP, NetNum(1, 0.1, 99.9)},
      {CtlKind::Label, 5016, "×10{^-3} (kN/m{^2})", 166, 156, 76, 9},
      {CtlKind::GroupBox, 5305, "巻き込み長", 7, 174, 240, 48},
      {CtlKind::Label, 5137, "のり面端部への巻き込み長　（のり肩）", 14, 188, 150, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_KATA, "", 166, 186, 36, 12, WS_TABSTOP, NetNum(0, 0, 999)},
      {CtlKind::Label, 5140, "(cm)", 206, 188, 30, 9},
      {CtlKind::Label, 5141, "（のり尻）", 110, 204, 54, 9},
      {CtlKind::NumEdit, NetAmiT::IDC_JIRI, "", 166, 202, 36, 12, WS_TABSTOP, NetNum(0, 0, 999)},
      {CtlKind::Label, 5143, "(cm)", 206, 204, 30, 9},
      {CtlKind::Picture, NetAmiT::IDC_FIGURE1, "", 252, 4, 141, 106},
      {CtlKind::Picture, NetAmiT::IDC_FIGURE2, "", 252, 116, 141, 106},
  };
}
const DialogTemplate kKmnNetTemplate = {CHanJoukenKmnNetDlg::IDD, "", 400, 250, NetAmiControls(false), DS_CHILD};
const DialogTemplate kHdnNetTemplate = {CHanJoukenHdnNetDlg::IDD, "", 400, 250, NetAmiControls(true), DS_CHILD};
const plat::DialogTemplateRegistrar kKmnNetRegistered(kKmnNetTemplate);
const plat::DialogTemplateRegistrar kHdnNetRegistered(kHdnNetTemplate);
}  // namespace

// ---- in-between pages ----

CHanJoukenNetNakanukeDlg::CHanJoukenNetNakanukeDlg(UINT templateId, CWnd* parent)
    : CHanNetRowPage(templateId, {IDC_START, IDC_END, IDC_GAMMA, IDC_PHI, "α", IDC_PITCH, IDC_TEIGEN}, parent) {
  // UpdateData(TRUE) has to come first, because EnableVegetation reads the member and not the
  // check box; without it the fields would follow the state before the click.
  On(BN_CLICKED, IDC_SHOKUSEI, [this] {
    UpdateData(TRUE);
    EnableVegetation();
  });
}

// The row is kept as a CDataNet pointer, so the shared code never sees the concrete class. Nothing
// is loaded here; the controls change at the next UpdateCtrlData(FALSE).
void CHanJoukenKmnNakanukeDlg::SetData(CDataKmn* row, CHanTikei* tikei) {
  m_pRow = row;
  m_pTikei = tikei;
}

void CHanJoukenHdnNakanukeDlg::SetData(CDataHdn* row, CHanTikei* tikei) {
  m_pRow = row;
  m_pTikei = tikei;
}

void CHanJoukenNetNakanukeDlg::DoDataExchange(CDataExchange* pDX) {
  ExchangeSlope(pDX);
  ExchangeSoil(pDX);
  DDX_Check(pDX, IDC_SHOKUSEI, m_bShokusei);
  DDX_Text(pDX, IDC_VEG_GAMMA, m_dVegGamma);
  DDX_Text(pDX, IDC_VEG_ATUSA, m_dVegAtusa);
}

// Values pass through the page members in both directions. A save fetches the controls first and
// then copies to the row; a load fills the members first and then shows them. Swapping either pair
// would copy outdated values.
void CHanJoukenNetNakanukeDlg::UpdateCtrlData(BOOL save) {
  if (!m_pRow) return;
  CDataNet& r = *m_pRow;
  // Each pair joins a page member to its row field, and the flag of ExchangeFields gives the
  // direction, true being towards the row. The list is built on every call because SetData may
  // have changed the row. The two integer choices do not fit these number pairs and are copied
  // separately.
  const PageField fields[] = {{&m_dN, &r.KoubaiN},         {&m_dTheta, &r.KoubaiTheta}, {&m_dStart, &r.AlphaStart},
                              {&m_dEnd, &r.AlphaEnd},      {&m_dPitch, &r.AlphaPitch},  {&m_dGamma, &r.SoilGamma},
                              {&m_dC, &r.SoilC},           {&m_dPhi, &r.SoilPhi},       {&m_dTeigen, &r.Teigen},
                              {&m_dVegGamma, &r.ShokuseiGamma}, {&m_dVegAtusa, &r.ShokuseiAtusa}};
  if (save) {
    UpdateData(TRUE);
    r.KoubaiType = m_nKoubai;
    r.Shokusei = m_bShokusei;
    ExchangeFields(fields, true);
  } else {
    m_nKoubai = r.KoubaiType;
    m_bShokusei = r.Shokusei;
    ExchangeFields(fields, false);
    UpdateData(FALSE);
  }
}

void CHanJoukenNetNakanukeDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  // The vegetation numbers and their labels are missing from this list on purpose: they also
  // depend on the check box, so EnableVegetation sets them. m_bEnable is stored beforehand because
  // that method reads it.
  EnableIds({IDC_SLOPE_GROUP, IDC_RATIO, IDC_ANGLE, IDC_NORIMEN, IDC_SOIL_GROUP, 5113, IDC_START, 5114, IDC_END, 5115,
             IDC_KOUBAI_SET, 5116, IDC_PITCH, 5117, IDC_TISO, IDC_GYAKU, 5019, IDC_GAMMA, 5300, 5119, IDC_C, 5301, 5120,
             IDC_PHI, 5118, IDC_TEIGEN_LABEL, IDC_TEIGEN, IDC_VEG_GROUP, IDC_SHOKUSEI},
            m_bEnable);
  EnableKoubai();
  EnableVegetation();
  ShowGyaku();
}

// Both conditions must hold. On an enabled page with the box cleared the fields are grey, and on a
// disabled page they stay grey even with the box ticked.
void CHanJoukenNetNakanukeDlg::EnableVegetation() {
  EnableIds({5020, 5303, 5021, 5121, IDC_VEG_GAMMA, IDC_VEG_ATUSA}, m_bEnable && m_bShokusei != 0);
}

void CHanJoukenNetNakanukeDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // One class draws for both nets, so the template id decides the picture: 1238 for page 1231 and
  // 1164 for page 1157.
  if (id == IDC_FIGURE) DrawFigure(dis, GetTemplateId() == CHanJoukenHdnNakanukeDlg::IDD ? 1238 : 1164, "中抜き");
  else CDialog::OnDrawItem(id, dis);
}

// ---- net pages ----

CHanJoukenNetAmiDlg::CHanJoukenNetAmiDlg(UINT templateId, CWnd* parent) : CHanFramePage(templateId, parent) {
  On(BN_CLICKED, IDC_WEIGHT, [this] {
    UpdateData(TRUE);
    EnableWeight();
  });
}

// m_pAmi points into the row itself and lives no longer than it does. Both pointers are set
// together, and a null row clears both, so the page never keeps the net of an earlier row.
void CHanJoukenKmnNetDlg::SetData(CDataKmn* row) {
  m_pRow = row;
  m_pAmi = row ? &row->m_Ami : nullptr;
}

void CHanJoukenHdnNetDlg::SetData(CDataHdn* row) {
  m_pRow = row;
  m_pAmi = row ? &row->m_Ami : nullptr;
}

BOOL CHanJoukenNetAmiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The edit control exists only once the base class has initialised the dialog, so the limit is
  // set after that call.
  Item<CEdit>(IDC_NAME)->SetLimitText(20);
  return TRUE;
}

void CHanJoukenNetAmiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_NAME, m_strName);
  DDX_Text(pDX, IDC_WIRE_D, m_dWireD);
  DDX_Text(pDX, IDC_MESH_A, m_dMeshA);
  DDX_Text(pDX, IDC_MESH_B, m_dMeshB);
  DDX_Text(pDX, IDC_TWO_ALPHA, m_dTwoAlpha);
  DDX_Text(pDX, IDC_SIGMA, m_dSigma);
  DDX_Text(pDX, IDC_SAFETY, m_dSafety);
  DDX_Text(pDX, IDC_LOSS, m_dLoss);
  DDX_Check(pDX, IDC_WEIGHT, m_bWeight);
  DDX_Text(pDX, IDC_OMEGA, m_dOmega);
  DDX_Text(pDX, IDC_KATA, m_dKata);
  DDX_Text(pDX, IDC_JIRI, m_dJiri);
}

void CHanJoukenNetAmiDlg::UpdateCtrlData(BOOL save) {
  // Both pointers are needed: the net's own values lie in m_pAmi, but the two wrap-in lengths
  // belong to the row.
  if (!m_pAmi || !m_pRow) return;
  CDataNetAmi& a = *m_pAmi;
  const PageField fields[] = {{&m_dWireD, &a.WireD},     {&m_dMeshA, &a.MeshA},   {&m_dMeshB, &a.MeshB},
                              {&m_dTwoAlpha, &a.TwoAlpha1}, {&m_dSigma, &a.SigmaSu}, {&m_dSafety, &a.SafetyF},
                              {&m_dLoss, &a.LossK},      {&m_dOmega, &a.Omega},   {&m_dKata, &m_pRow->MakikomiKata},
                              {&m_dJiri, &m_pRow->MakikomiJiri}};
  if (save) {
    UpdateData(TRUE);
    a.AmiName = m_strName;
    // Clearing the weight box stores the flag only. The unit weight is still saved with the other
    // numbers and is there again when the box is ticked.
    a.WeightOn = m_bWeight;
    ExchangeFields(fields, true);
  } else {
    m_strName = a.AmiName;
    m_bWeight = a.WeightOn;
    ExchangeFields(fields, false);
    UpdateData(FALSE);
  }
}

void CHanJoukenNetAmiDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  EnableIds({5304, 5218, IDC_NAME, 5021, IDC_WIRE_D, 5121, 5124, IDC_MESH_A, 5126, 5127, IDC_MESH_B, 5129, 5023,
             IDC_TWO_ALPHA, 5131, 5024, IDC_SIGMA, 5306, 5133, IDC_SAFETY, 5135, IDC_LOSS, IDC_WEIGHT, 5305, 5137,
             IDC_KATA, 5140, 5141, IDC_JIRI, 5143},
            m_bEnable);
  // Runs after m_bEnable is stored and handles the unit weight, which the list above leaves out
  // because it also hangs on its check box.
  EnableWeight();
}

void CHanJoukenNetAmiDlg::EnableWeight() { EnableIds({5026, 5016, IDC_OMEGA}, m_bEnable && m_bWeight != 0); }

void CHanJoukenNetAmiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  const bool hd = GetTemplateId() == CHanJoukenHdnNetDlg::IDD;
  if (id == IDC_FIGURE1) DrawFigure(dis, hd ? 1232 : 1162, "ネットの配置");
  else if (id == IDC_FIGURE2) DrawFigure(dis, hd ? 1237 : 1163, "ネットの断面");
  else CDialog::OnDrawItem(id, dis);
}
