/*
 * Runs three child pages that edit one shared power-net row. Each gets the row through SetData,
 * loads it with UpdateCtrlData(FALSE) and stores it with UpdateCtrlData(TRUE); with no row set
 * both do nothing. On the first two pages a click on a mode radio saves and reloads the whole page
 * at once, so the row changes before the caller asks for a save. SetEnableControl reads the loaded
 * radio state, so it belongs after the load.
 */
#include "facing/dialogs/han_jouken_pwn_pages.h"

#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/products/data_pwn.h"
#include "platform/core/ui.h"

namespace {
using PwnNakanukeT = CHanJoukenPwnNakanukeDlg;
using PwnHaniT = CHanJoukenPwnHaniDlg;
using PwnNetT = CHanJoukenPwnNetDlg;
using PwnSlopeT = CHanNetSlopePage;

// Forwards to the slope page's own helper, so the number fields here are set up the same way as
// the shared slope and soil fields.
constexpr NumSettings PwnNum(int decimals, double lo, double hi) { return CHanNetSlopePage::Num(decimals, lo, hi); }

// Joins three lists into one template: the shared slope controls, the shared soil controls under
// this page's ids, and the δ group with the figure. It runs during static initialisation, when
// kPwnNakanukeTemplate is built.
std::vector<ControlItem> PwnNakanukeControls() {
  std::vector<ControlItem> c = CHanNetSlopePage::SlopeControls();
  // The arguments go by position, mixing label ids and edit ids, so a swapped pair would still
  // compile and attach a field to the wrong control.
  const std::vector<ControlItem> soil = CHanNetSlopePage::SoilControls(
      {5437, PwnNakanukeT::IDC_START, 5439, PwnNakanukeT::IDC_END, 5441, 5442, PwnNakanukeT::IDC_PITCH, 5444, 5409,
       PwnNakanukeT::IDC_GAMMA, 5446, PwnNakanukeT::IDC_PHI, PwnNakanukeT::IDC_TEIGEN, "勾配  β = ", "ﾋﾟｯﾁ =",
       "単位体積重量      γ =", 0u});
  c.insert(c.end(), soil.begin(), soil.end());
  // WS_GROUP on the first radio opens the group and on the δ edit closes it. DDX_Radio counts the
  // buttons in between, so the average is 0 and the specified angle is 1.
  const std::vector<ControlItem> more = {
      {CtlKind::GroupBox, PwnNakanukeT::IDC_DELTA_GROUP, "補強材の打設角度 δ", 202, 4, 191, 48},
      {CtlKind::RadioButton, PwnNakanukeT::IDC_DELTA_AVG, "各補強材の平均", 208, 16, 80, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, PwnNakanukeT::IDC_DELTA_SET, "指定", 208, 32, 30, 10},
      {CtlKind::Label, 5418, "δ =", 244, 32, 16, 9},
      {CtlKind::NumEdit, PwnNakanukeT::IDC_DELTA, "", 262, 30, 36, 12, WS_TABSTOP | WS_GROUP, PwnNum(1, 1.0, 85.0)},
      {CtlKind::Label, 5419, "(°)", 300, 32, 12, 9},
      {CtlKind::Picture, PwnNakanukeT::IDC_FIGURE, "", 202, 58, 191, 148},
  };
  c.insert(c.end(), more.begin(), more.end());
  return c;
}
const DialogTemplate kPwnNakanukeTemplate = {PwnNakanukeT::IDD, "", 400, 250, PwnNakanukeControls(), DS_CHILD};
const plat::DialogTemplateRegistrar kPwnNakanukeRegistered(kPwnNakanukeTemplate);

// The marume edit and the t edit carry WS_GROUP, and the first of them ends the radio group after
// IDC_T_SET. The depth choice is therefore 0 and the specified thickness 1, the values that TMode
// holds.
const DialogTemplate kPwnHaniTemplate = {
    PwnHaniT::IDD, "", 400, 250,
    {
        {CtlKind::Picture, PwnHaniT::IDC_FIGURE1, "", 7, 4, 190, 130},
        {CtlKind::Label, 5412, "台形状拘束領域の角度  δ{_1}  =", 14, 142, 110, 9},
        {CtlKind::NumEdit, PwnHaniT::IDC_DELTA1, "", 126, 140, 30, 12, WS_TABSTOP, PwnNum(0, 1, 90)},
        {CtlKind::Label, 5414, "(°)", 158, 142, 12, 9},
        {CtlKind::GroupBox, PwnHaniT::IDC_T_GROUP, "すべり層厚 t", 7, 158, 190, 64},
        {CtlKind::RadioButton, PwnHaniT::IDC_T_DEPTH, "円弧すべり深度", 14, 172, 70, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, PwnHaniT::IDC_T_SET, "指定", 14, 190, 70, 10, WS_TABSTOP},
        {CtlKind::Label, 5244, "丸め", 90, 172, 20, 9},
        {CtlKind::NumEdit, PwnHaniT::IDC_MARUME, "", 112, 170, 30, 12, WS_TABSTOP | WS_GROUP, PwnNum(1, 0.1, 1.0)},
        {CtlKind::Label, 5415, "(m)", 144, 172, 14, 9},
        {CtlKind::Label, 5404, "t =", 90, 190, 20, 9},
        {CtlKind::NumEdit, PwnHaniT::IDC_T, "", 112, 188, 30, 12, WS_TABSTOP | WS_GROUP, PwnNum(1, 0.1, 9.9)},
        {CtlKind::Label, 5420, "(m)", 144, 190, 14, 9},
        {CtlKind::PushButton, PwnHaniT::IDC_EXPLAIN, "解説", 146, 204, 44, 14, WS_TABSTOP},
        {CtlKind::Picture, PwnHaniT::IDC_FIGURE2, "", 202, 4, 191, 218},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kPwnHaniRegistered(kPwnHaniTemplate);

// All net values sit in plain number fields with no dependent choices, so the page needs no radio
// or check box handling.
const DialogTemplate kPwnNetTemplate = {
    PwnNetT::IDD, "", 400, 250,
    {
        {CtlKind::GroupBox, 5304, "高強度ネット", 7, 4, 240, 126},
        {CtlKind::Label, 5218, "製品名称", 14, 18, 60, 9},
        {CtlKind::Edit, PwnNetT::IDC_NAME, "", 100, 16, 100, 12, WS_TABSTOP},
        {CtlKind::Label, 5428, "ネットのせん断押し抜き抵抗       DR =", 14, 34, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_DR, "", 166, 32, 36, 12, WS_TABSTOP, PwnNum(0, 0, 999)},
        {CtlKind::Label, 5429, "(kN)", 206, 34, 30, 9},
        {CtlKind::Label, 5430, "押し抜き抵抗に対する補正値     γR =", 14, 50, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_GAMMA_R, "", 166, 48, 36, 12, WS_TABSTOP, PwnNum(1, 0.1, 9.9)},
        {CtlKind::Label, 5431, "支圧力に対する安全余裕          γe =", 14, 66, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_GAMMA_E, "", 166, 64, 36, 12, WS_TABSTOP, PwnNum(1, 0.1, 9.9)},
        {CtlKind::Label, 5432, "ネット下部の押し抜き抵抗          PR =", 14, 82, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_PR, "", 166, 80, 36, 12, WS_TABSTOP, PwnNum(0, 0, 999)},
        {CtlKind::Label, 5433, "(kN)", 206, 82, 30, 9},
        {CtlKind::Label, 5434, "ネットの平行引張抵抗               ZR =", 14, 98, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_ZR, "", 166, 96, 36, 12, WS_TABSTOP, PwnNum(0, 0, 999)},
        {CtlKind::Label, 5435, "(kN)", 206, 98, 30, 9},
        {CtlKind::Label, 5436, "引張抵抗に対する低減係数      γzd =", 14, 114, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_GAMMA_ZD, "", 166, 112, 36, 12, WS_TABSTOP, PwnNum(1, 0.1, 9.9)},
        {CtlKind::GroupBox, 5305, "巻き込み長", 7, 134, 240, 48},
        {CtlKind::Label, 5137, "のり面端部への巻き込み長　（のり肩）", 14, 148, 150, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_KATA, "", 166, 146, 36, 12, WS_TABSTOP, PwnNum(0, 0, 999)},
        {CtlKind::Label, 5140, "(cm)", 206, 148, 30, 9},
        {CtlKind::Label, 5141, "（のり尻）", 110, 164, 54, 9},
        {CtlKind::NumEdit, PwnNetT::IDC_JIRI, "", 166, 162, 36, 12, WS_TABSTOP, PwnNum(0, 0, 999)},
        {CtlKind::Label, 5143, "(cm)", 206, 164, 30, 9},
        {CtlKind::Picture, PwnNetT::IDC_FIGURE, "", 252, 4, 141, 178},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kPwnNetRegistered(kPwnNetTemplate);
}  // namespace

// ---- 1308 ----

CHanJoukenPwnNakanukeDlg::CHanJoukenPwnNakanukeDlg(CWnd* parent)
    : CHanNetRowPage(IDD, {IDC_START, IDC_END, IDC_GAMMA, IDC_PHI, "β", IDC_PITCH, IDC_TEIGEN}, parent) {
  // Saving first and loading again passes the click through the row, so page and row agree before
  // EnableDelta looks at m_nDelta.
  for (int id : {IDC_DELTA_AVG, IDC_DELTA_SET}) On(BN_CLICKED, id, [this] {
      UpdateCtrlData(TRUE);
      UpdateCtrlData(FALSE);
      EnableDelta();
    });
}

void CHanJoukenPwnNakanukeDlg::DoDataExchange(CDataExchange* pDX) {
  // The base class exchanges the slope and soil fields; only the δ choice and its angle are added
  // here.
  ExchangeSlope(pDX);
  ExchangeSoil(pDX);
  DDX_Radio(pDX, IDC_DELTA_AVG, m_nDelta);
  DDX_Text(pDX, IDC_DELTA, m_dDelta);
}

void CHanJoukenPwnNakanukeDlg::UpdateCtrlData(BOOL save) {
  if (!m_pRow) return;
  CDataPwn& r = *m_pRow;
  // Pairs each page member with its field in the row, so one table serves both directions: true
  // copies page to row, false copies row to page. A new number field needs an entry here as well
  // as its line in the data exchange.
  const PageField fields[] = {{&m_dN, &r.KoubaiN},   {&m_dTheta, &r.KoubaiTheta}, {&m_dStart, &r.BetaStart},
                              {&m_dEnd, &r.BetaEnd}, {&m_dPitch, &r.BetaPitch},   {&m_dGamma, &r.SoilGamma},
                              {&m_dC, &r.SoilC},     {&m_dPhi, &r.SoilPhi},       {&m_dTeigen, &r.Teigen},
                              {&m_dDelta, &r.DeltaSitei}};
  if (save) {
    // The controls must be read before the pairs are copied, or the row would receive the values
    // of the previous exchange.
    UpdateData(TRUE);
    r.KoubaiType = m_nKoubai;
    r.DeltaMode = m_nDelta;
    ExchangeFields(fields, true);
  } else {
    m_nKoubai = r.KoubaiType;
    m_nDelta = r.DeltaMode;
    ExchangeFields(fields, false);
    // Comes last, because it displays the members just loaded.
    UpdateData(FALSE);
  }
}

void CHanJoukenPwnNakanukeDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  EnableIds({IDC_SLOPE_GROUP, IDC_RATIO, IDC_ANGLE, IDC_NORIMEN, IDC_SOIL_GROUP, 5437, IDC_START, 5439, IDC_END, 5441,
             IDC_KOUBAI_SET, 5442, IDC_PITCH, 5444, IDC_TISO, IDC_GYAKU, 5409, IDC_GAMMA, 5446, 5119, IDC_C, 5301, 5120,
             IDC_PHI, 5118, 5122, IDC_TEIGEN, IDC_DELTA_GROUP, IDC_DELTA_AVG, IDC_DELTA_SET},
            m_bEnable);
  // These calls refine the blanket enabling above and must follow it: fields that depend on a
  // choice are settled here.
  EnableKoubai();
  EnableDelta();
  ShowGyaku();
}

// The angle is editable only for the specified mode: m_nDelta 1 on an enabled page turns it on,
// while 0 or the unset -1 leaves it grey.
void CHanJoukenPwnNakanukeDlg::EnableDelta() { EnableIds({5418, 5419, IDC_DELTA}, m_bEnable && m_nDelta == 1); }

void CHanJoukenPwnNakanukeDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // The figure is owner-drawn, so it is painted here; other ids go to the default handling.
  if (id == IDC_FIGURE) DrawFigure(dis, 1333, "中抜き");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1310 ----

CHanJoukenPwnHaniDlg::CHanJoukenPwnHaniDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // The reload matters here as well, since UpdateCtrlData can override the chosen mode when the
  // search is not repeated.
  for (int id : {IDC_T_DEPTH, IDC_T_SET}) On(BN_CLICKED, id, [this] {
      UpdateCtrlData(TRUE);
      UpdateCtrlData(FALSE);
      EnableT();
    });
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuEnkoSindoDlg dlg(this);
    dlg.DoModal();
  });
}

// A missing m_pTikei counts as not repeated, which keeps the depth choice disabled.
bool CHanJoukenPwnHaniDlg::Repeats() const { return m_pTikei && m_pTikei->m_bRepeat == 1; }

void CHanJoukenPwnHaniDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_DELTA1, m_dDelta1);
  DDX_Radio(pDX, IDC_T_DEPTH, m_nT);
  DDX_Text(pDX, IDC_MARUME, m_dMarume);
  DDX_Text(pDX, IDC_T, m_dT);
}

void CHanJoukenPwnHaniDlg::UpdateCtrlData(BOOL save) {
  if (!m_pRow) return;
  // Without the repeated search there is no slip-circle depth: t is specified.
  const bool noRepeat = m_pTikei && m_pTikei->m_bRepeat == 0;
  if (save) {
    UpdateData(TRUE);
    m_pRow->Delta1 = m_dDelta1;
    // Writes the forced mode into the row too. With m_bRepeat 0, a stored TMode of 0 loads as 1
    // and is saved as 1, so the old choice does not come back if the repeat is switched on later.
    m_pRow->TMode = noRepeat ? 1 : m_nT;
    m_pRow->TMarume = m_dMarume;
    m_pRow->TSitei = m_dT;
  } else {
    m_dDelta1 = m_pRow->Delta1;
    // Set before UpdateData(FALSE), so the radio shows the forced mode and EnableT opens the t
    // field for it.
    m_nT = noRepeat ? 1 : m_pRow->TMode;
    m_dMarume = m_pRow->TMarume;
    m_dT = m_pRow->TSitei;
    UpdateData(FALSE);
  }
}

void CHanJoukenPwnHaniDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  EnableIds({5412, IDC_DELTA1, 5414, IDC_T_GROUP, IDC_T_SET, IDC_EXPLAIN}, m_bEnable);
  // Rounding belongs to the slip-circle depth, so its field is enabled and disabled together with
  // that radio. IDC_T_SET stays above, as it is available either way.
  EnableIds({IDC_T_DEPTH, 5244, 5415, IDC_MARUME}, m_bEnable && Repeats());
  EnableT();
}

// Depends on m_nT alone and not on the repeat flag, because UpdateCtrlData has already turned a
// missing repeat into 1.
void CHanJoukenPwnHaniDlg::EnableT() { EnableIds({5404, 5420, IDC_T}, m_bEnable && m_nT == 1); }

void CHanJoukenPwnHaniDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE1) DrawFigure(dis, 1337, "適用範囲");
  else if (id == IDC_FIGURE2) DrawFigure(dis, 1354, "適用範囲の寸法");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1312 ----

BOOL CHanJoukenPwnNetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Limits what the user can type to 20. Text set by the program is not cut by this limit.
  Item<CEdit>(IDC_NAME)->SetLimitText(20);
  return TRUE;
}

void CHanJoukenPwnNetDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_NAME, m_strName);
  DDX_Text(pDX, IDC_DR, m_dDR);
  DDX_Text(pDX, IDC_GAMMA_R, m_dGammaR);
  DDX_Text(pDX, IDC_GAMMA_E, m_dGammaE);
  DDX_Text(pDX, IDC_PR, m_dPR);
  DDX_Text(pDX, IDC_ZR, m_dZR);
  DDX_Text(pDX, IDC_GAMMA_ZD, m_dGammaZd);
  DDX_Text(pDX, IDC_KATA, m_dKata);
  DDX_Text(pDX, IDC_JIRI, m_dJiri);
}

void CHanJoukenPwnNetDlg::UpdateCtrlData(BOOL save) {
  if (!m_pRow) return;
  CDataPwnAmi& a = m_pRow->m_Ami;
  // The table reaches into two records: the net values live in m_Ami, the two wrap-in lengths in
  // the row itself.
  const PageField fields[] = {{&m_dDR, &a.DR}, {&m_dGammaR, &a.GammaR}, {&m_dGammaE, &a.GammaE}, {&m_dPR, &a.PR},
                              {&m_dZR, &a.ZR}, {&m_dGammaZd, &a.GammaZd}, {&m_dKata, &m_pRow->MakikomiKata},
                              {&m_dJiri, &m_pRow->MakikomiJiri}};
  if (save) {
    UpdateData(TRUE);
    // The name is text and cannot go through the number pairs, so it is copied by hand in both
    // directions.
    a.AmiName = m_strName;
    ExchangeFields(fields, true);
  } else {
    m_strName = a.AmiName;
    ExchangeFields(fields, false);
    UpdateData(FALSE);
  }
}

// Nothing on this page depends on another field, so the switch is passed straight on and not
// remembered.
void CHanJoukenPwnNetDlg::SetEnableControl(BOOL enable) {
  EnableIds({5304, 5218, IDC_NAME, 5428, IDC_DR, 5429, 5430, IDC_GAMMA_R, 5431, IDC_GAMMA_E, 5432, IDC_PR, 5433, 5434,
             IDC_ZR, 5435, 5436, IDC_GAMMA_ZD, 5305, 5137, IDC_KATA, 5140, 5141, IDC_JIRI, 5143},
            enable != FALSE);
}

void CHanJoukenPwnNetDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE) DrawFigure(dis, 1163, "ネットの断面");
  else CDialog::OnDrawItem(id, dis);
}
