/*
 * Fills the three child pages of a GT frame from one CDataGtf record, which the pages share but do
 * not own, and stores them back. SetData hands over the record and UpdateCtrlData moves the
 * values. SetEnableControl opens or greys fields by the modes a page holds, so it belongs after a
 * load. On OK, reference buttons write their dialog's values to the record as well as to the page.
 * The in-between check is switched on page 1358 but also governs page 1360, which reads the switch
 * from the record.
 */
#include "facing/dialogs/han_jouken_gtf_pages.h"

#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_ref_fixed_dlgs.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "facing/products/data_gtf.h"
#include "platform/core/enter_rules.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using GtfKeijouT = CHanJoukenGtfKeijouDlg;
using GtfNaka1T = CHanJoukenGtfNakanuke1Dlg;
using GtfNaka2T = CHanJoukenGtfNakanuke2Dlg;

constexpr NumSettings kGtfNum = {.decimals = 4, .lo = 0.0, .hi = 9999.0};
constexpr COLORREF kGtfGrey = RGB(128, 128, 128);

// Makes one half of the overhang box, shifted right by x. Each unit label gets its edit's id plus
// 1000, so the edit 5549 has the label 6549, and the EnableHari methods count on that offset.
// WS_GROUP on the first radio button and again on the first edit bounds the radio group, so that
// DDX_Radio counts just these two buttons.
std::vector<ControlItem> GtfOverhangControls(int group, const char* caption, int link, int fixed, int ratio, int len,
                                             int x) {
  return {
      {CtlKind::GroupBox, group, caption, x, 100, 180, 50},
      {CtlKind::RadioButton, link, "スパン長に連動", x + 6, 112, 70, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, fixed, "固定値", x + 6, 130, 70, 10},
      {CtlKind::NumEdit, ratio, "", x + 80, 110, 36, 12, WS_TABSTOP | WS_GROUP, kGtfNum},
      {CtlKind::Label, ratio + 1000, "× 縦間隔", x + 120, 112, 50, 9},
      {CtlKind::NumEdit, len, "", x + 80, 128, 36, 12, WS_TABSTOP, kGtfNum},
      {CtlKind::Label, len + 1000, "(m)", x + 120, 130, 30, 9},
  };
}

std::vector<ControlItem> GtfKeijouControls() {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, 5532, "GTフレーム枠断面", 7, 4, 386, 70},
      {CtlKind::Label, 5127, "枠幅", 14, 18, 40, 9},
      {CtlKind::Label, 5539, "b     =", 60, 18, 30, 9},
      {CtlKind::NumEdit, GtfKeijouT::IDC_B, "", 92, 16, 40, 12, WS_TABSTOP, kGtfNum},
      {CtlKind::Label, 5540, "(m)", 136, 18, 20, 9},
      {CtlKind::Label, 5541, "枠高", 14, 34, 40, 9},
      {CtlKind::Label, 5542, "h     =", 60, 34, 30, 9},
      {CtlKind::NumEdit, GtfKeijouT::IDC_H, "", 92, 32, 40, 12, WS_TABSTOP, kGtfNum},
      {CtlKind::Label, 5162, "(m)", 136, 34, 20, 9},
      {CtlKind::Label, 5124, "枠断面積", 14, 50, 40, 9},
      {CtlKind::Label, 5543, "A     =", 60, 50, 30, 9},
      {CtlKind::NumEdit, GtfKeijouT::IDC_A, "", 92, 48, 40, 12, WS_TABSTOP, kGtfNum},
      {CtlKind::Label, 5022, "(m{^2})", 136, 50, 20, 9},
      {CtlKind::PushButton, GtfKeijouT::IDC_REF, "参考値", 180, 46, 50, 14, WS_TABSTOP},
      {CtlKind::Static, 5609, "※のり枠の延長をしない配置のり面のみ有効", 7, 80, 386, 9},
      {CtlKind::GroupBox, 5608, "縦枠の張出し長", 7, 90, 386, 66},
  };
  for (const auto& part : {GtfOverhangControls(5553, "上側", GtfKeijouT::IDC_UP_LINK, GtfKeijouT::IDC_UP_FIXED,
                                               GtfKeijouT::IDC_UP_RATIO, GtfKeijouT::IDC_UP_LEN, 14),
                           GtfOverhangControls(5557, "下側", GtfKeijouT::IDC_DN_LINK, GtfKeijouT::IDC_DN_FIXED,
                                               GtfKeijouT::IDC_DN_RATIO, GtfKeijouT::IDC_DN_LEN, 204)})
    c.insert(c.end(), part.begin(), part.end());
  return c;
}
const DialogTemplate kGtfKeijouTemplate = {GtfKeijouT::IDD, "", 400, 250, GtfKeijouControls(), DS_CHILD};
const plat::DialogTemplateRegistrar kGtfKeijouRegistered(kGtfKeijouTemplate);

GridColumn GtfValueColumn() {
  return {.width = 9, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 9999.0, .hAlign = GRID_ALIGN_RIGHT};
}
// Text entries are column, row and text, with row -1000 for the header. Rows 1 to 3 must stay in
// the order soil, frame, vegetation base, because UpdateCtrlData and OnGridButton find the field
// by row number minus one. Column 2 holds the buttons that OnGridButton answers to.
const GridDesign kGtfGammaGrid = {
    .rows = 3,
    .columns = {GtfValueColumn(), {.width = 5, .type = GRID_TYPE_BUTTON}},
    .headerRows = 1,
    .rowHeaderWidth = 16,
    .texts = {{1, -1000, "単体重量\n(kN/m3)"}, {2, -1000, ""}, {0, 1, "γ1 (すべり土塊)"}, {0, 2, "γ2 (枠)"},
              {0, 3, "γ3 (植生基材)"}, {2, 1, "参考"}, {2, 2, "参考"}, {2, 3, "参考"}},
};

const DialogTemplate kGtfNaka1Template = {
    GtfNaka1T::IDD, "", 370, 250,
    {
        {CtlKind::CheckBox, GtfNaka1T::IDC_NAKANUKE, "ＧＴフレーム(中抜け)の検討を行う", 7, 5, 160, 10, WS_TABSTOP},
        {CtlKind::PushButton, GtfNaka1T::IDC_EXPLAIN, "解説", 172, 3, 40, 14, WS_TABSTOP},
        {CtlKind::GroupBox, 5530, "単位体積重量", 7, 20, 200, 68},
        {CtlKind::Grid, GtfNaka1T::IDC_GRID, "", 12, 30, 190, 54, WS_TABSTOP, {}, &kGtfGammaGrid},
        {CtlKind::GroupBox, 5417, "すべり形状", 7, 90, 200, 82},
        {CtlKind::Static, 5522, "表層すべりの長さ", 12, 102, 80, 9},
        {CtlKind::Static, 5523, "L = 横枠間隔 (ly)", 96, 102, 100, 9},
        {CtlKind::Static, 5524, "表層すべりの幅", 12, 116, 80, 9},
        {CtlKind::Static, 5525, "Lx = 縦枠間隔 (lx) － 枠幅 (b)", 96, 116, 108, 9},
        {CtlKind::Static, 5526, "表層すべりの深さ", 12, 132, 80, 9},
        {CtlKind::Label, 5527, "D =", 96, 132, 16, 9},
        {CtlKind::NumEdit, GtfNaka1T::IDC_D, "", 114, 130, 36, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5528, "(m)", 152, 132, 20, 9},
        {CtlKind::GroupBox, 5295, "のり面", 7, 174, 200, 48},
        {CtlKind::RadioButton, GtfNaka1T::IDC_RATIO, "勾配比", 14, 186, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, GtfNaka1T::IDC_ANGLE, "角度", 14, 204, 40, 10},
        {CtlKind::Label, 5112, "1：N = 1：", 58, 186, 40, 9},
        {CtlKind::NumEdit, GtfNaka1T::IDC_N, "", 100, 184, 36, 12, WS_TABSTOP | WS_GROUP, kGtfNum},
        {CtlKind::Label, 5111, "θ =", 58, 204, 40, 9},
        {CtlKind::NumEdit, GtfNaka1T::IDC_THETA, "", 100, 202, 36, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5299, "(°)", 138, 204, 12, 9},
        {CtlKind::PushButton, GtfNaka1T::IDC_NORIMEN, "のり面", 158, 192, 42, 14, WS_TABSTOP},
        {CtlKind::Label, 5529, "植生基材の吹付厚   d =", 7, 230, 90, 9},
        {CtlKind::NumEdit, GtfNaka1T::IDC_SPRAY, "", 100, 228, 36, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5535, "(mm)", 138, 230, 20, 9},
        {CtlKind::Picture, GtfNaka1T::IDC_FIGURE, "", 212, 20, 151, 202},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kGtfNaka1Registered(kGtfNaka1Template);

GridColumn GtfFactorColumn() {
  return {.width = 7, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99.9999, .hAlign = GRID_ALIGN_RIGHT};
}
// Row -1000 is the upper header row and -999 the lower. A span gives column, row, width and
// height: {1, -1000, 2, 1} puts one heading over columns 1 and 2, while {5, -1000, 1, 2} lets
// column 5 fill both header rows.
const GridDesign kGtfFactorGrid = {
    .rows = 1,
    .columns = {GtfFactorColumn(), GtfFactorColumn(), GtfFactorColumn(), GtfFactorColumn(), GtfFactorColumn(),
                GtfFactorColumn(), GtfFactorColumn()},
    .headerRows = 2,
    .rowNumbers = false,
    .texts = {{1, -1000, "材料係数"}, {1, -999, "ＧＴフォーム\nγmg"}, {2, -999, "改良土\nγms"}, {3, -1000, "部材係数"},
              {3, -999, "ＧＴフォーム\nγbg"}, {4, -999, "改良土\nγbs"}, {5, -1000, "構造解析\n係数 γa"},
              {6, -1000, "荷重係数\nγf"}, {7, -1000, "構造物\n係数 γi"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 1}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2}},
};

const DialogTemplate kGtfNaka2Template = {
    GtfNaka2T::IDD, "", 370, 250,
    {
        {CtlKind::GroupBox, 5534, "ジオグリッド(GTフォーム)", 7, 4, 356, 64},
        {CtlKind::Label, 5537, "種別", 14, 18, 60, 9},
        {CtlKind::Edit, GtfNaka2T::IDC_KIND, "", 80, 16, 100, 12, WS_TABSTOP},
        {CtlKind::Label, 5538, "部材幅", 14, 34, 60, 9},
        {CtlKind::NumEdit, GtfNaka2T::IDC_WIDTH, "", 80, 32, 40, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5559, "(m)", 124, 34, 30, 9},
        {CtlKind::Label, 5562, "製品基準強度", 14, 50, 60, 9},
        {CtlKind::NumEdit, GtfNaka2T::IDC_STRENGTH, "", 80, 48, 40, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5563, "(kN/m)", 124, 50, 30, 9},
        {CtlKind::PushButton, GtfNaka2T::IDC_REF_GRID, "参考値", 306, 46, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, 5544, "改良土 (短繊維混合補強砂)", 7, 72, 356, 32},
        {CtlKind::Label, 5564, "粘着力", 14, 86, 60, 9},
        {CtlKind::NumEdit, GtfNaka2T::IDC_COHESION, "", 80, 84, 40, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::Label, 5566, "(kN/m{^2})", 124, 86, 40, 9},
        {CtlKind::PushButton, GtfNaka2T::IDC_REF_SOIL, "参考値", 306, 82, 50, 14, WS_TABSTOP},
        {CtlKind::Static, 5565, "増加させる安全率", 14, 114, 70, 9},
        {CtlKind::Label, 5568, "⊿Fs =", 86, 114, 26, 9},
        {CtlKind::NumEdit, GtfNaka2T::IDC_DFS, "", 114, 112, 40, 12, WS_TABSTOP, kGtfNum},
        {CtlKind::PushButton, GtfNaka2T::IDC_REF_DFS, "参考値", 306, 110, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, 5409, "部分安全係数", 7, 130, 356, 100},
        {CtlKind::Grid, GtfNaka2T::IDC_GRID, "", 12, 142, 346, 64, WS_TABSTOP, {}, &kGtfFactorGrid},
        {CtlKind::PushButton, GtfNaka2T::IDC_REF_GAMMA, "参考値", 306, 210, 50, 14, WS_TABSTOP},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kGtfNaka2Registered(kGtfNaka2Template);

// Index i belongs to grid column i + 1 and to m_dFactor[i] of the reference dialog, so GammaMg is
// column 1 and GammaI column 7. Reordering the entries would silently store factors under the
// wrong field.
double CDataGtf::*const kGtfFactors[7] = {&CDataGtf::GammaMg, &CDataGtf::GammaMs, &CDataGtf::GammaBg, &CDataGtf::GammaBs,
                                          &CDataGtf::GammaA,  &CDataGtf::GammaF,  &CDataGtf::GammaI};
}  // namespace

// ---- 1374 ----

CHanJoukenGtfKeijouDlg::CHanJoukenGtfKeijouDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // The radio state is fetched first, since EnableHariUp decides by m_nUp and not by the button.
  // The record learns of the new mode at the next UpdateCtrlData(TRUE).
  for (int id : {IDC_UP_LINK, IDC_UP_FIXED}) On(BN_CLICKED, id, [this] {
      UpdateData(TRUE);
      EnableHariUp(TRUE);
    });
  for (int id : {IDC_DN_LINK, IDC_DN_FIXED}) On(BN_CLICKED, id, [this] {
      UpdateData(TRUE);
      EnableHariDown(TRUE);
    });
  // UpdateData(TRUE) has to run before the assignments: it brings typed but unsaved entries into
  // the members, which UpdateData(FALSE) would otherwise replace on screen with older values.
  // Cancel, or a page with no record, changes nothing.
  On(BN_CLICKED, IDC_REF, [this] {
    CHanRefGtfDanmenDlg dlg(this);
    if (dlg.DoModal() != IDOK || !m_pGtf) return;
    UpdateData(TRUE);
    m_pGtf->FrameB = m_dB = dlg.m_dB;
    m_pGtf->FrameH = m_dH = dlg.m_dH;
    m_pGtf->FrameA = m_dA = dlg.m_dA;
    UpdateData(FALSE);
  });
}

void CHanJoukenGtfKeijouDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_B, m_dB);
  DDX_Text(pDX, IDC_H, m_dH);
  DDX_Text(pDX, IDC_A, m_dA);
  // DDX_Radio numbers the buttons from the first of the group: 0 is linked to the span, 1 is a
  // fixed length and -1 means neither is chosen.
  DDX_Radio(pDX, IDC_UP_LINK, m_nUp);
  DDX_Text(pDX, IDC_UP_RATIO, m_dUpRatio);
  DDX_Text(pDX, IDC_UP_LEN, m_dUpLen);
  DDX_Radio(pDX, IDC_DN_LINK, m_nDown);
  DDX_Text(pDX, IDC_DN_RATIO, m_dDnRatio);
  DDX_Text(pDX, IDC_DN_LEN, m_dDnLen);
}

// With save TRUE the values go from the controls through the members to the record, with FALSE the
// other way, so UpdateData runs first in one branch and last in the other. Ratio and fixed length
// are both stored whichever mode is chosen, so a change of mode loses neither.
void CHanJoukenGtfKeijouDlg::UpdateCtrlData(BOOL save) {
  if (!m_pGtf) return;
  CDataGtf& g = *m_pGtf;
  if (save) {
    UpdateData(TRUE);
    g.FrameB = m_dB;
    g.FrameH = m_dH;
    g.FrameA = m_dA;
    g.HariUpMode = m_nUp;
    g.HariUpRatio = m_dUpRatio;
    g.HariUpFixed = m_dUpLen;
    g.HariDownMode = m_nDown;
    g.HariDownRatio = m_dDnRatio;
    g.HariDownFixed = m_dDnLen;
  } else {
    m_dB = g.FrameB;
    m_dH = g.FrameH;
    m_dA = g.FrameA;
    m_nUp = g.HariUpMode;
    m_dUpRatio = g.HariUpRatio;
    m_dUpLen = g.HariUpFixed;
    m_nDown = g.HariDownMode;
    m_dDnRatio = g.HariDownRatio;
    m_dDnLen = g.HariDownFixed;
    UpdateData(FALSE);
  }
}

void CHanJoukenGtfKeijouDlg::SetEnableControl(BOOL enable) {
  EnableIds({5127, 5539, 5540, 5541, 5542, 5162, 5124, 5543, 5022, IDC_REF, IDC_UP_LINK, IDC_UP_FIXED, IDC_DN_LINK,
             IDC_DN_FIXED, IDC_B, IDC_H, IDC_A},
            enable != FALSE);
  EnableHariUp(enable);
  EnableHariDown(enable);
}

// Mode 0 opens the ratio, 1 the length, and the unset value -1 neither. Adding 1000 reaches the
// unit label beside each edit.
void CHanJoukenGtfKeijouDlg::EnableHariUp(BOOL b) {
  EnableIds({IDC_UP_RATIO, IDC_UP_RATIO + 1000}, b && m_nUp == 0);
  EnableIds({IDC_UP_LEN, IDC_UP_LEN + 1000}, b && m_nUp == 1);
}

void CHanJoukenGtfKeijouDlg::EnableHariDown(BOOL b) {
  EnableIds({IDC_DN_RATIO, IDC_DN_RATIO + 1000}, b && m_nDown == 0);
  EnableIds({IDC_DN_LEN, IDC_DN_LEN + 1000}, b && m_nDown == 1);
}

// ---- 1358 ----

CHanJoukenGtfNakanuke1Dlg::CHanJoukenGtfNakanuke1Dlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // EnableNakanuke tests m_bNakanuke, so the tick is fetched before it runs. Page 1360 goes by
  // NakanukeOn in the record and does not see the click until this page is saved.
  On(BN_CLICKED, IDC_NAKANUKE, [this] {
    UpdateData(TRUE);
    EnableNakanuke(TRUE);
  });
  for (int id : {IDC_RATIO, IDC_ANGLE}) On(BN_CLICKED, id, &GtfNaka1T::OnRadioKoubai);
  // EN_CHANGE is also sent when the program sets an edit's text, so OnChangeKoubai has to tell its
  // own writes from typing.
  for (int id : {IDC_N, IDC_THETA}) On(EN_CHANGE, id, &GtfNaka1T::OnChangeKoubai);
  On(BN_CLICKED, IDC_NORIMEN, &GtfNaka1T::OnNorimen);
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuNakanukeDlg dlg(this);
    dlg.DoModal();
  });
}

BOOL CHanJoukenGtfNakanuke1Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.Events().buttonClicked = [this](long col, long row, short) { OnGridButton(col, row); };
  return TRUE;
}

void CHanJoukenGtfNakanuke1Dlg::OnEnterKey(CWnd* focus) {
  // The grid keeps Enter for its own cell moves.
  if (focus == &m_grid) return;
  cond::EnterMovesOn(*this, focus);
}

void CHanJoukenGtfNakanuke1Dlg::DoDataExchange(CDataExchange* pDX) {
  // This just binds the grid to its control; the cell values travel through sheet::GetText and
  // sheet::SetText in UpdateCtrlData.
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Check(pDX, IDC_NAKANUKE, m_bNakanuke);
  DDX_Text(pDX, IDC_D, m_dD);
  DDX_Radio(pDX, IDC_RATIO, m_nKoubai);
  DDX_Text(pDX, IDC_N, m_dN);
  DDX_Text(pDX, IDC_THETA, m_dTheta);
  DDX_Text(pDX, IDC_SPRAY, m_dSpray);
}

void CHanJoukenGtfNakanuke1Dlg::UpdateCtrlData(BOOL save) {
  if (!m_pGtf) return;
  CDataGtf& g = *m_pGtf;
  double CDataGtf::*const weights[3] = {&CDataGtf::SoilGamma, &CDataGtf::FrameGamma, &CDataGtf::BaseGamma};
  if (save) {
    UpdateData(TRUE);
    g.NakanukeOn = m_bNakanuke;
    // Cells are read by row, so r = 2 takes cell (1, 3) into BaseGamma.
    for (int r = 0; r < 3; ++r) g.*weights[r] = sheet::GetText(m_grid, 1, r + 1);
    g.SuberiD = m_dD;
    g.KoubaiType = m_nKoubai;
    g.KoubaiN = m_dN;
    g.KoubaiTheta = m_dTheta;
    g.SprayD = m_dSpray;
  } else {
    m_bNakanuke = g.NakanukeOn;
    for (int r = 0; r < 3; ++r) sheet::SetText(m_grid, 1, r + 1, g.*weights[r], 4);
    m_dD = g.SuberiD;
    m_nKoubai = g.KoubaiType;
    m_dN = g.KoubaiN;
    m_dTheta = g.KoubaiTheta;
    m_dSpray = g.SprayD;
    UpdateData(FALSE);
  }
}

void CHanJoukenGtfNakanuke1Dlg::SetEnableControl(BOOL enable) {
  GetDlgItem(IDC_NAKANUKE)->EnableWindow(enable);
  EnableNakanuke(enable);
}

// Opens the inputs when the caller allows it and the box is ticked. The check box itself is not
// touched here, since the user needs it to switch the check on again. The colour block covers
// columns 1 to 2 and rows 1 to 3, so the cell text greys along with the rest.
void CHanJoukenGtfNakanuke1Dlg::EnableNakanuke(BOOL b) {
  const bool on = b && m_bNakanuke != 0;
  EnableKoubai(on);
  m_grid.EnableWindow(on);
  sheet::SetForeColorBlock(m_grid, 1, 1, 2, 3, on ? RGB(0, 0, 0) : kGtfGrey);
  EnableIds({5530, 5417, 5522, 5523, 5524, 5525, 5526, 5527, 5528, IDC_D, 5295, IDC_RATIO, IDC_ANGLE, IDC_NORIMEN,
             5529, 5535, IDC_SPRAY},
            on);
}

// The chosen type decides which slope field takes input: 0 is the ratio, 1 the angle, and -1 locks
// both.
void CHanJoukenGtfNakanuke1Dlg::EnableKoubai(BOOL b) {
  EnableIds({5112, IDC_N}, b && m_nKoubai == 0);
  EnableIds({5111, 5299, IDC_THETA}, b && m_nKoubai == 1);
}

// CalcKoubai works on the record, so the page is saved before it and loaded after it. The save
// also carries the new KoubaiType, so the calculation sees the button just clicked.
void CHanJoukenGtfNakanuke1Dlg::OnRadioKoubai() {
  UpdateCtrlData(TRUE);
  m_pGtf->CalcKoubai();
  UpdateCtrlData(FALSE);
  EnableKoubai(TRUE);
}

// Recalculates the slope at each change of either edit. A pass saves the whole page, not just the
// slope, and then loads it again.
void CHanJoukenGtfNakanuke1Dlg::OnChangeKoubai() {
  // A change on a visible page counts as shown even if OnShown has not been called. Earlier
  // changes come from filling the page, and a save at that point would store half-filled controls
  // in the record.
  if (!m_bShown && IsWindowVisible()) m_bShown = true;
  if (!m_bShown || m_bConverting || !m_pGtf) return;
  // The reload sets the edits and so can raise EN_CHANGE again inside this call; the flag makes
  // the nested calls return at once instead of recursing.
  m_bConverting = true;
  UpdateCtrlData(TRUE);
  m_pGtf->CalcKoubai();
  UpdateCtrlData(FALSE);
  m_bConverting = false;
}

void CHanJoukenGtfNakanuke1Dlg::OnNorimen() {
  CHanRefKoubaiDlg dlg(this);
  dlg.SetData(m_pTikei);
  if (dlg.DoModal() != IDOK || !m_pGtf) return;
  UpdateCtrlData(TRUE);
  m_pGtf->KoubaiN = dlg.m_dN;
  m_pGtf->KoubaiTheta = dlg.m_dTheta;
  UpdateCtrlData(FALSE);
}

// Row 1 opens the soil dialog, row 2 the general one with type 0, and row 3 the same with type 1.
// Clicks before the page is shown, on other cells or without a record are ignored, and Cancel
// leaves the old weight.
void CHanJoukenGtfNakanuke1Dlg::OnGridButton(long col, long row) {
  if (!m_bShown || col != 2 || row < 1 || row > 3 || !m_pGtf) return;
  double value = NO_VALUE;
  if (row == 1) {
    CHanRefTisoGammaDlg dlg(this);
    dlg.SetData(m_pTikei);
    if (dlg.DoModal() != IDOK) return;
    value = dlg.m_nSelect == 1 ? dlg.m_dGammaSat : dlg.m_dGammaT;
  } else {
    CHanRefGammaDlg dlg(this);
    dlg.SetType(row == 2 ? 0 : 1);
    if (dlg.DoModal() != IDOK) return;
    value = dlg.m_dGamma;
  }
  double CDataGtf::*const weights[3] = {&CDataGtf::SoilGamma, &CDataGtf::FrameGamma, &CDataGtf::BaseGamma};
  // Record and cell are written together, so no UpdateData is needed and unsaved edits stay as
  // typed. Row 3 goes to weights[2], which is BaseGamma.
  m_pGtf->*weights[row - 1] = value;
  sheet::SetText(m_grid, 1, row, value, 4);
}

void CHanJoukenGtfNakanuke1Dlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE) DrawFigure(dis, 1397, "GTFプレートの形状");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1360 ----

CHanJoukenGtfNakanuke2Dlg::CHanJoukenGtfNakanuke2Dlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  // Name, width and strength come from one choice and are replaced together in record and page.
  // The fetch before them keeps an unsaved cohesion or safety-factor entry from being reset by the
  // final UpdateData(FALSE).
  On(BN_CLICKED, IDC_REF_GRID, [this] {
    CHanRefGeogridDlg dlg(this);
    if (dlg.DoModal() != IDOK || !m_pGtf) return;
    UpdateData(TRUE);
    m_pGtf->GridName = m_strKind = dlg.m_strType;
    m_pGtf->Bgt = m_dWidth = dlg.m_dBgt;
    m_pGtf->Tgt = m_dStrength = dlg.m_dTgt;
    UpdateData(FALSE);
  });
  On(BN_CLICKED, IDC_REF_SOIL, [this] {
    CHanRefKairyoDlg dlg(this);
    if (dlg.DoModal() != IDOK || !m_pGtf) return;
    UpdateData(TRUE);
    m_pGtf->Cgt = m_dC = dlg.m_dC;
    UpdateData(FALSE);
  });
  On(BN_CLICKED, IDC_REF_DFS, [this] {
    CHanRefDeltaFsDlg dlg(this);
    if (dlg.DoModal() != IDOK || !m_pGtf) return;
    UpdateData(TRUE);
    m_pGtf->DeltaFs = m_dDFs = dlg.m_dDeltaFs;
    UpdateData(FALSE);
  });
  // UpdateData does not fill grid cells, so WriteFactors refreshes them from the record, and the
  // edits on the page are not touched.
  On(BN_CLICKED, IDC_REF_GAMMA, [this] {
    CHanRefBubunAnzenDlg dlg(this);
    if (dlg.DoModal() != IDOK || !m_pGtf) return;
    for (int i = 0; i < 7; ++i) m_pGtf->*kGtfFactors[i] = dlg.m_dFactor[i];
    WriteFactors();
  });
}

void CHanJoukenGtfNakanuke2Dlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Text(pDX, IDC_KIND, m_strKind);
  DDX_Text(pDX, IDC_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_STRENGTH, m_dStrength);
  DDX_Text(pDX, IDC_COHESION, m_dC);
  DDX_Text(pDX, IDC_DFS, m_dDFs);
}

// Copies the seven factors from the record, not from members, into row 1. m_pGtf must be set; both
// callers test it first.
void CHanJoukenGtfNakanuke2Dlg::WriteFactors() {
  for (int i = 0; i < 7; ++i) sheet::SetText(m_grid, i + 1, 1, m_pGtf->*kGtfFactors[i], 4);
}

void CHanJoukenGtfNakanuke2Dlg::UpdateCtrlData(BOOL save) {
  if (!m_pGtf) return;
  CDataGtf& g = *m_pGtf;
  if (save) {
    UpdateData(TRUE);
    g.GridName = m_strKind;
    g.Bgt = m_dWidth;
    g.Tgt = m_dStrength;
    g.Cgt = m_dC;
    g.DeltaFs = m_dDFs;
    for (int i = 0; i < 7; ++i) g.*kGtfFactors[i] = sheet::GetText(m_grid, i + 1, 1);
  } else {
    m_strKind = g.GridName;
    m_dWidth = g.Bgt;
    m_dStrength = g.Tgt;
    m_dC = g.Cgt;
    m_dDFs = g.DeltaFs;
    WriteFactors();
    UpdateData(FALSE);
  }
}

void CHanJoukenGtfNakanuke2Dlg::SetEnableControl(BOOL enable) { EnableNakanuke(enable); }

// Needs the caller's consent, a record, and NakanukeOn equal to 1. The switch comes from the
// record because its check box sits on page 1358, so call this again once that page has been saved
// to pick up a change. With no record the listed controls and the grid are off.
void CHanJoukenGtfNakanuke2Dlg::EnableNakanuke(BOOL b) {
  const bool on = b && m_pGtf && m_pGtf->NakanukeOn == 1;
  EnableIds({5534, 5537, IDC_KIND, 5538, IDC_WIDTH, 5559, 5562, IDC_STRENGTH, 5563, IDC_REF_GRID, 5544, 5564,
             IDC_COHESION, 5566, IDC_REF_SOIL, 5565, 5568, IDC_DFS, IDC_REF_DFS, 5409, IDC_REF_GAMMA},
            on);
  m_grid.EnableWindow(on);
  sheet::SetForeColorBlock(m_grid, 1, 1, 7, 1, on ? RGB(0, 0, 0) : kGtfGrey);
}
