/*
 * Runs two child pages on the load that acts on the facing: one chooses how To follows from Td,
 * the other takes the factors for a high-strength net. Both copy between the conditions and their
 * own members in UpdateCtrlData, and do nothing there without conditions. The formulas on the
 * pages are only labels and figures; no load is calculated here. On the first page
 * SetEnableControl should come after a load, since the angle fields follow the loaded check box.
 */
#include "facing/dialogs/han_jouken_sayou_dlgs.h"

#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_ref_fixed_dlgs.h"
#include "platform/core/ui.h"

namespace {
using SayouDlgT = CHanJoukenSayouDlg;
using PwnSayouDlgT = CHanJoukenPwnSayouDlg;

// Both oblique angles share this range, 0 to 45 degrees in steps of a tenth.
constexpr NumSettings kSayouAngleNum = {.decimals = 1, .lo = 0.0, .hi = 45.0};

// The correction group and its fields are created with WS_HIDDEN, so enabling them alone does not
// make them visible. WS_GROUP on the explain button ends the radio group after IDC_TO_TD.
const DialogTemplate kSayouTemplate = {
    SayouDlgT::IDD, "", 400, 250,
    {
        {CtlKind::GroupBox, SayouDlgT::IDC_TO_GROUP, "のり面工に作用する補強材引張り力 To (kN/本)", 7, 5, 386, 120},
        {CtlKind::RadioButton, SayouDlgT::IDC_TO_MYU, "To ＝ μ・Td", 16, 20, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, SayouDlgT::IDC_TO_TD, "To ＝ Td", 16, 36, 80, 10},
        {CtlKind::PushButton, SayouDlgT::IDC_EXPLAIN, "解説", 16, 54, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::Picture, SayouDlgT::IDC_FIGURE, "", 120, 16, 266, 88},
        {CtlKind::Static, SayouDlgT::IDC_NOTE, "※配置別自動計算では、設計引張り力 Td の最大値を使用します。", 16, 110, 360, 9},
        {CtlKind::GroupBox, SayouDlgT::IDC_HOSEI_GROUP, "設計引張り力の補正", 7, 130, 386, 110, WS_HIDDEN},
        {CtlKind::CheckBox, SayouDlgT::IDC_HOSEI, "設計引張り力を補正（低減）する", 16, 144, 150, 10, WS_HIDDEN | WS_TABSTOP},
        {CtlKind::Label, SayouDlgT::IDC_ANGLE_LABEL, "のり面工の直交方向に対する斜交角度", 16, 160, 160, 9, WS_HIDDEN},
        {CtlKind::Label, 5040, "横断方向　ζ ＝", 24, 176, 60, 9, WS_HIDDEN},
        {CtlKind::NumEdit, SayouDlgT::IDC_ZETA, "", 86, 174, 30, 12, WS_HIDDEN | WS_TABSTOP, kSayouAngleNum},
        {CtlKind::Label, 5044, "(°)", 120, 176, 20, 9, WS_HIDDEN},
        {CtlKind::Label, 5042, "水平方向　ψ ＝", 24, 194, 60, 9, WS_HIDDEN},
        {CtlKind::NumEdit, SayouDlgT::IDC_PSI, "", 86, 192, 30, 12, WS_HIDDEN | WS_TABSTOP, kSayouAngleNum},
        {CtlKind::Label, 5046, "(°)", 120, 194, 20, 9, WS_HIDDEN},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kSayouRegistered(kSayouTemplate);

constexpr NumSettings kPwnVNum = {.decimals = 0, .lo = 0.0, .hi = 999.0};
// One decimal, so a factor such as 0.85 cannot be entered exactly.
constexpr NumSettings kPwnGammaNum = {.decimals = 1, .lo = 0.0, .hi = 9.9};

// The TRd formula is put together from separate labels: numerators at y 50, the fraction bars at
// 58 and denominators at 66, so they have to be moved together. As an example of the first line, V
// = 50 and γvd = 0.8 give Vd = 40, and To is the larger of that and TRd.
const DialogTemplate kPwnSayouTemplate = {
    PwnSayouDlgT::IDD, "", 400, 250,
    {
        {CtlKind::Picture, PwnSayouDlgT::IDC_FIGURE, "", 7, 5, 150, 120},
        {CtlKind::GroupBox, 5026, "高強度ネットに作用する設計荷重 To (kN)", 162, 5, 231, 120},
        {CtlKind::Label, 5179, "To = MAX( Vd , TRd )", 170, 20, 150, 9},
        {CtlKind::Label, 5456, "Vd    = V ・ γvd", 170, 36, 150, 9},
        {CtlKind::Label, 5491, "1", 222, 50, 10, 9},
        {CtlKind::Label, 5493, "Pr ・ B/n", 270, 50, 60, 9},
        {CtlKind::Label, 5490, "TRd  = ―― ・ ―――――――――――――", 170, 58, 220, 9},
        {CtlKind::Label, 5492, "γRd", 218, 66, 20, 9},
        {CtlKind::Label, 5494, "cos(α+δ)+sin(α+δ)・tanφ", 250, 66, 120, 9},
        {CtlKind::Label, 5458, "Vd    ： 実効締付け力 (kN)", 170, 88, 220, 9},
        {CtlKind::Label, 5459, "TRd  ： ネットとスパイクプレートから地山に伝達される荷重 (kN)", 170, 100, 220, 18},
        {CtlKind::GroupBox, 5455, "荷重条件", 7, 130, 386, 70},
        {CtlKind::Label, 5450, "締付け力            V       =", 16, 146, 100, 9},
        {CtlKind::NumEdit, PwnSayouDlgT::IDC_V, "", 118, 144, 36, 12, WS_TABSTOP, kPwnVNum},
        {CtlKind::Label, 5451, "(kN)", 158, 146, 20, 9},
        {CtlKind::PushButton, PwnSayouDlgT::IDC_REF_V, "参考値", 184, 143, 50, 14, WS_TABSTOP},
        {CtlKind::Label, 5452, "Vの低減係数      γvd    =", 16, 164, 100, 9},
        {CtlKind::NumEdit, PwnSayouDlgT::IDC_GAMMA_VD, "", 118, 162, 36, 12, WS_TABSTOP, kPwnGammaNum},
        {CtlKind::Label, 5453, "TRdの低減係数   γRd   =", 16, 182, 100, 9},
        {CtlKind::NumEdit, PwnSayouDlgT::IDC_GAMMA_RD, "", 118, 180, 36, 12, WS_TABSTOP, kPwnGammaNum},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kPwnSayouRegistered(kPwnSayouTemplate);
}  // namespace

// ---- 1027 ----

CHanJoukenSayouDlg::CHanJoukenSayouDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuTdDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_HOSEI, &SayouDlgT::OnCheckHosei);
}

void CHanJoukenSayouDlg::DoDataExchange(CDataExchange* pDX) {
  // The index within the group: 0 for To ＝ μ・Td, 1 for To ＝ Td.
  DDX_Radio(pDX, IDC_TO_MYU, m_nToTd);
  // The check box and both angles are exchanged even while hidden, so their stored values pass
  // through the controls on each save.
  DDX_Check(pDX, IDC_HOSEI, m_bHosei);
  DDX_Text(pDX, IDC_ZETA, m_dZeta);
  DDX_Text(pDX, IDC_PSI, m_dPsi);
}

void CHanJoukenSayouDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  if (save) {
    UpdateData(TRUE);
    // Stores the radio index directly, so the order of the two buttons in the template fixes the
    // meaning of m_bToTd.
    m_pJouken->m_bToTd = m_nToTd;
    m_pJouken->m_bHosei = m_bHosei;
    m_pJouken->m_dZeta = m_dZeta;
    m_pJouken->m_dPsi = m_dPsi;
  } else {
    m_nToTd = m_pJouken->m_bToTd;
    m_bHosei = m_pJouken->m_bHosei;
    m_dZeta = m_pJouken->m_dZeta;
    m_dPsi = m_pJouken->m_dPsi;
    // Shows the loaded members but does not touch the enabling of the angles, which EnableAngles
    // does.
    UpdateData(FALSE);
  }
}

void CHanJoukenSayouDlg::SetEnableControl(BOOL enable) {
  m_bEnable = enable != FALSE;
  EnableIds({IDC_TO_GROUP, IDC_TO_MYU, IDC_TO_TD, IDC_NOTE, IDC_EXPLAIN, IDC_HOSEI_GROUP, IDC_HOSEI}, m_bEnable);
  // The GTF plate takes To = μ・Td only; a stored choice stays as it is.
  ShowIds({IDC_TO_TD}, !(m_pJouken && m_pJouken->IsNijiGtf()));
  // Runs after m_bEnable is set, because the angles need both the page switch and the correction
  // check box.
  EnableAngles();
}

void CHanJoukenSayouDlg::EnableAngles() {
  EnableIds({IDC_ANGLE_LABEL, 5040, IDC_ZETA, 5044, 5042, IDC_PSI, 5046}, m_bEnable && m_bHosei != 0);
}

void CHanJoukenSayouDlg::OnCheckHosei() {
  // Without this read EnableAngles would still see the state from before the click.
  UpdateData(TRUE);
  EnableAngles();
}

void CHanJoukenSayouDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE) DrawFigure(dis, 1092, "作用力の考え方");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1314 ----

CHanJoukenPwnSayouDlg::CHanJoukenPwnSayouDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // The reference button is the only control here with a handler; the typed values are collected
  // on save.
  On(BN_CLICKED, IDC_REF_V, &PwnSayouDlgT::OnRefSimetuke);
}

void CHanJoukenPwnSayouDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_V, m_dV);
  DDX_Text(pDX, IDC_GAMMA_VD, m_dGammaVd);
  DDX_Text(pDX, IDC_GAMMA_RD, m_dGammaRd);
}

void CHanJoukenPwnSayouDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  // The three values live in the power-net row inside the net record, the same type of row that
  // the other power-net pages edit.
  CDataPwn& pwn = m_pJouken->m_Niji.m_Pwn;
  if (save) {
    UpdateData(TRUE);
    pwn.V = m_dV;
    pwn.GammaVd = m_dGammaVd;
    pwn.GammaRd = m_dGammaRd;
  } else {
    m_dV = pwn.V;
    m_dGammaVd = pwn.GammaVd;
    m_dGammaRd = pwn.GammaRd;
    UpdateData(FALSE);
  }
}

// The reference button is switched along with the fields, so no value can be picked on a disabled
// page. The figure is left out.
void CHanJoukenPwnSayouDlg::SetEnableControl(BOOL enable) {
  EnableIds({5026, 5179, 5456, 5490, 5491, 5492, 5493, 5494, 5458, 5459, 5455, 5450, IDC_V, 5451, IDC_REF_V, 5452,
             IDC_GAMMA_VD, 5453, IDC_GAMMA_RD},
            enable != FALSE);
}

void CHanJoukenPwnSayouDlg::OnRefSimetuke() {
  CHanRefSimetukeDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  // Keeps factors that are typed but not yet saved: they are read into the members before
  // UpdateData(FALSE) rewrites all three edits. It has to come before m_dV is set, or the old text
  // would replace the picked force.
  UpdateData(TRUE);
  m_dV = dlg.m_dV;
  UpdateData(FALSE);
}

void CHanJoukenPwnSayouDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE) DrawFigure(dis, 1334, "作用力の考え方");
  else CDialog::OnDrawItem(id, dis);
}
