/*
 * Builds and runs one page class in two forms, for the trapezoid frame and the RT frame, told
 * apart by m_bRt. The flag selects the template, the number of factor rows and the part of the
 * facing data that Frame returns. Material values pass straight between edits and record, and the
 * safety factors go through a table that ties grid cells to record fields. The reference dialogs
 * write to the record at once and then refresh the controls, so their results do not wait for a
 * save.
 */
#include "facing/dialogs/han_jouken_frm_seinou_dlgs.h"

#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using FrmSeinouT = CHanJoukenFrmSeinouPage;

GridColumn SeinouFactorColumn(double width) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
// Builds the factor grid with four rows for the RT frame and two for the trapezoid frame; the
// merged cell in column 0 grows with them. The heading of column 1 in row -999 and the text in
// column 3, row 2 are left out because they contain the material name, which OnShown writes.
GridDesign SeinouFactorGrid(bool rt) {
  GridDesign g = {
      .rows = rt ? 4 : 2,
      .columns = {SeinouFactorColumn(6), SeinouFactorColumn(6), {.width = 26, .type = GRID_TYPE_STATIC, .locked = true},
                  SeinouFactorColumn(6), SeinouFactorColumn(6), SeinouFactorColumn(6), SeinouFactorColumn(6)},
      .headerRows = 2,
      .rowHeaderWidth = 7,
      .texts = {{1, -1000, "材料係数"}, {2, -999, "鋼材\nγs"}, {3, -1000, "部材係数 γb"},
                {5, -1000, "構造解析\n係数\nγa"}, {6, -1000, "荷重\n係数\nγf"}, {7, -1000, "構造物\n係数\nγi"},
                {0, 1, "終局限界\n状態"}, {3, 1, "曲げ・軸耐力 (Mud用)"}},
      .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 2}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2},
                {0, 1, 1, rt ? 4 : 2}},
  };
  if (rt) {
    g.texts.push_back({3, 3, "せん断補強筋が負担するせん断耐力 (Vsd用)"});
    g.texts.push_back({3, 4, "斜め圧縮破壊耐力 (Vwcd用)"});
  }
  return g;
}
const GridDesign kDaikFactorGrid = SeinouFactorGrid(false);
const GridDesign kRtfFactorGrid = SeinouFactorGrid(true);
constexpr NumSettings kSeinouFckNum = {.decimals = 4, .lo = 0.0, .hi = 999.0};
constexpr NumSettings kSeinouSteelNum = {.decimals = 4, .lo = 0.0, .hi = 9999.0};

// The trapezoid form has more inputs: Ec, the bar grade and fyk. Code that touches those ids must
// test m_bRt first, because the RT template does not contain them.
std::vector<ControlItem> SeinouControls(bool rt) {
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, FrmSeinouT::IDC_MATERIAL_GROUP, "", 7, 5, 356, 44},
      {CtlKind::Label, 5249, rt ? "設計基準強度（圧縮強度の特性値）" : "設計基準強度(圧縮強度の特性値)", 14, 17, 130, 9},
      {CtlKind::Label, 5252, "f'{_ck} ＝", 150, 17, 30, 9},
      {CtlKind::NumEdit, FrmSeinouT::IDC_FCK, "", 182, 15, 40, 12, WS_TABSTOP, kSeinouFckNum},
      {CtlKind::Label, 5262, "(N/mm{^2})", 226, 17, 40, 9},
      {CtlKind::PushButton, FrmSeinouT::IDC_REF_CONC, "参考値", 306, 14, 50, 14, WS_TABSTOP},
      {CtlKind::GroupBox, FrmSeinouT::IDC_BAR_GROUP, "主鉄筋", 7, 52, 356, 62},
      {CtlKind::Label, 5255, "ヤング係数", 14, 94, 80, 9},
      {CtlKind::Label, 5259, "Es  ＝", 150, 94, 30, 9},
      {CtlKind::NumEdit, FrmSeinouT::IDC_ES, "", 182, 92, 40, 12, WS_TABSTOP, kSeinouSteelNum},
      {CtlKind::Label, 5264, "(kN/mm{^2})", 226, 94, 40, 9},
      {CtlKind::PushButton, FrmSeinouT::IDC_REF_BAR, "参考値", 306, 92, 50, 14, WS_TABSTOP},
      {CtlKind::Label, 5278, "安全係数", 7, 120, 60, 9},
      {CtlKind::Grid, FrmSeinouT::IDC_GRID, "", 7, 132, 356, rt ? 100 : 70, WS_TABSTOP, {}, rt ? &kRtfFactorGrid : &kDaikFactorGrid},
      {CtlKind::PushButton, FrmSeinouT::IDC_REF_ANZEN, "参考値", 313, rt ? 236 : 206, 50, 14, WS_TABSTOP},
  };
  if (!rt) {
    const std::vector<ControlItem> trapezoid = {
        {CtlKind::Label, 5261, "ヤング係数", 14, 33, 80, 9},
        {CtlKind::Label, 5266, "Ec  ＝", 150, 33, 30, 9},
        {CtlKind::NumEdit, FrmSeinouT::IDC_EC, "", 182, 31, 40, 12, WS_TABSTOP, kSeinouSteelNum},
        {CtlKind::Label, 5268, "(kN/mm{^2})", 226, 33, 40, 9},
        {CtlKind::Label, 5270, "主鉄筋の材質", 14, 64, 60, 9},
        {CtlKind::Edit, FrmSeinouT::IDC_BAR_GRADE, "", 182, 62, 50, 12, WS_TABSTOP},
        {CtlKind::Label, 5254, "引張降伏強度の特性値", 14, 79, 80, 9},
        {CtlKind::Label, 5256, "f{_yk}  ＝", 150, 79, 30, 9},
        {CtlKind::NumEdit, FrmSeinouT::IDC_FYK, "", 182, 77, 40, 12, WS_TABSTOP, kSeinouSteelNum},
        {CtlKind::Label, 5263, "(N/mm{^2})", 226, 79, 40, 9},
    };
    // The first six entries are the concrete block up to its reference button, so the extra
    // controls land between it and the bar group. Template order is also tab order: fck, its
    // button, Ec, grade, fyk, then Es. Adding a control to the first block means changing the 6.
    c.insert(c.begin() + 6, trapezoid.begin(), trapezoid.end());
  }
  return c;
}
const DialogTemplate kDaikSeinouTemplate = {CHanJoukenDaikSeinouDlg::IDD, "", 371, 250, SeinouControls(false), DS_CHILD};
const DialogTemplate kRtfSeinouTemplate = {CHanJoukenRtfSeinouDlg::IDD, "", 370, 268, SeinouControls(true), DS_CHILD};
const plat::DialogTemplateRegistrar kDaikSeinouRegistered(kDaikSeinouTemplate);
const plat::DialogTemplateRegistrar kRtfSeinouRegistered(kRtfSeinouTemplate);

struct SeinouFactorCell {
  long col, row;
  double CDataAnzen::*field;
};
// One entry per editable factor, used for both loading and saving. Rows 3 and 4 exist only in the
// RT grid, so users of the table compare the row with the page's row count: all nine entries apply
// there, seven on the trapezoid page.
const SeinouFactorCell kSeinouFactorCells[] = {
    {1, 1, &CDataAnzen::m_dGammaC},    {2, 1, &CDataAnzen::m_dGammaS},    {4, 1, &CDataAnzen::m_dGammaBMud},
    {4, 2, &CDataAnzen::m_dGammaBVcd}, {4, 3, &CDataAnzen::m_dGammaBVsd}, {4, 4, &CDataAnzen::m_dGammaBVwcd},
    {5, 1, &CDataAnzen::m_dGammaA},    {6, 1, &CDataAnzen::m_dGammaF},    {7, 1, &CDataAnzen::m_dGammaI},
};
}  // namespace

CHanJoukenFrmSeinouPage::CHanJoukenFrmSeinouPage(UINT templateId, bool rt, CWnd* parent)
    : CHanFrameDbPage(templateId, parent), m_bRt(rt) {
  On(BN_CLICKED, IDC_REF_CONC, &FrmSeinouT::OnRefConc);
  On(BN_CLICKED, IDC_REF_BAR, &FrmSeinouT::OnRefBar);
  On(BN_CLICKED, IDC_REF_ANZEN, &FrmSeinouT::OnRefAnzen);
}

// Picks the record from the flag given at construction, not from the facing kind currently set.
// The result is null until facing data is attached, and the casts give both branches the same
// pointer type.
CHanJoukenFrm* CHanJoukenFrmSeinouPage::Frame() const {
  if (!m_pJouken) return nullptr;
  return m_bRt ? static_cast<CHanJoukenFrm*>(&m_pJouken->m_Rtf) : static_cast<CHanJoukenFrm*>(&m_pJouken->m_Daik);
}

// With the focus in the grid nothing is done here, so the key does not move the focus off the
// page's grid.
void CHanJoukenFrmSeinouPage::OnEnterKey(CWnd* focus) {
  if (focus == &m_grid) return;
  cond::EnterMovesOn(*this, focus);
}

void CHanJoukenFrmSeinouPage::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// Uses Frame() without a null test, so callers must have checked it; both callers in this class
// do.
void CHanJoukenFrmSeinouPage::WriteFactors() {
  const CDataAnzen& a = Frame()->m_Anzen;
  const long rows = m_bRt ? 4 : 2;
  for (const SeinouFactorCell& c : kSeinouFactorCells)
    if (c.row <= rows) sheet::SetText(m_grid, c.col, c.row, a.*c.field, 4);
}

// The edits are read and written directly, because DoDataExchange binds nothing but the grid. On
// the RT page Ec, the bar grade and fyk in the record stay untouched in both directions, as there
// are no controls for them.
void CHanJoukenFrmSeinouPage::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frame();
  if (!f) return;
  CDataTokusei& t = f->m_Tokusei;
  const long rows = m_bRt ? 4 : 2;
  if (save) {
    UpdateData(TRUE);
    t.m_dFck = Item<CZ_Edit>(IDC_FCK)->GetValue();
    t.m_dEs = Item<CZ_Edit>(IDC_ES)->GetValue();
    if (!m_bRt) {
      t.m_dEc = Item<CZ_Edit>(IDC_EC)->GetValue();
      t.m_strTekkin = GetDlgItemText(IDC_BAR_GRADE);
      t.m_dFyk = Item<CZ_Edit>(IDC_FYK)->GetValue();
    }
    // Locked cells are saved too, so the stirrup factors keep their values while the stirrup check
    // is off.
    for (const SeinouFactorCell& c : kSeinouFactorCells)
      if (c.row <= rows) f->m_Anzen.*c.field = sheet::GetText(m_grid, c.col, c.row);
  } else {
    Item<CZ_Edit>(IDC_FCK)->SetValue(t.m_dFck);
    Item<CZ_Edit>(IDC_ES)->SetValue(t.m_dEs);
    if (!m_bRt) {
      Item<CZ_Edit>(IDC_EC)->SetValue(t.m_dEc);
      SetDlgItemText(IDC_BAR_GRADE, t.m_strTekkin);
      Item<CZ_Edit>(IDC_FYK)->SetValue(t.m_dFyk);
    }
    WriteFactors();
  }
}

// The trapezoid page is finished after its own extra controls, since the stirrup cells below exist
// only in the RT grid.
void CHanJoukenFrmSeinouPage::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  m_grid.EnableWindow(on);
  const COLORREF text = on ? RGB(0, 0, 0) : RGB(128, 128, 128);
  sheet::SetForeColorBlock(m_grid, 1, 1, 7, m_bRt ? 4 : 2, text);
  EnableIds({5249, 5252, 5262, 5255, 5259, 5264, 5278, IDC_MATERIAL_GROUP, IDC_BAR_GROUP, IDC_FCK, IDC_ES,
             IDC_REF_CONC, IDC_REF_BAR, IDC_REF_ANZEN},
            on);
  if (!m_bRt) {
    EnableIds({5261, 5266, 5268, 5270, 5254, 5256, 5263, IDC_EC, IDC_BAR_GRADE, IDC_FYK}, on);
    return;
  }
  const CHanJoukenFrm* f = Frame();
  // The two factors in column 4, rows 3 and 4, take input only when the frame's stirrup check is
  // on; otherwise they are locked and shown in another background colour. The state is read at the
  // time of the call, so this method has to run again after that setting changes.
  const bool stirrups = f && f->IsKentouStirrup();
  for (long r : {3L, 4L}) {
    sheet::SetLock(m_grid, 4, r, !stirrups);
    sheet::SetBackColor(m_grid, 4, r, stirrups ? RGB(255, 255, 255) : kStirrupOff);
    sheet::SetForeColor(m_grid, 4, r, text);
  }
}

// Fills in the texts that contain the material name: the group caption, the heading of column 1
// and the Vcd line in row 2. It needs the record for the name and leaves the texts as they are
// without one.
void CHanJoukenFrmSeinouPage::OnShown() {
  const CHanJoukenFrm* f = Frame();
  if (!f) return;
  SetDlgItemText(IDC_MATERIAL_GROUP, f->GetWakuzaiName(false));
  sheet::SetText(m_grid, 1, -999, f->GetWakuzaiName(true) + "\nγc");
  sheet::SetText(m_grid, 3, 2, f->GetWakuzaiName(false) + "が負担するせん断力 (Vcd用)");
}

// Stores the picked strength in the record and shows it in the edit, so both agree without a save.
// The trapezoid page also takes Young's modulus from the same choice, since only it has an Ec
// field. Cancelling, or having no record, leaves everything unchanged.
void CHanJoukenFrmSeinouPage::OnRefConc() {
  CHanRefConcDlg dlg(this);
  dlg.SetTableMode(m_bRt ? FALSE : TRUE);
  if (dlg.DoModal() != IDOK || !Frame()) return;
  CDataTokusei& t = Frame()->m_Tokusei;
  t.m_dFck = dlg.GetValue();
  Item<CZ_Edit>(IDC_FCK)->SetValue(t.m_dFck);
  if (!m_bRt) {
    t.m_dEc = dlg.GetYoung();
    Item<CZ_Edit>(IDC_EC)->SetValue(t.m_dEc);
  }
}

// Es is taken on both pages, the grade and its strength only on the trapezoid page. Other edits
// are neither read nor overwritten, so unsaved entries elsewhere on the page survive.
void CHanJoukenFrmSeinouPage::OnRefBar() {
  CHanRefTekkinDlg dlg(this);
  if (dlg.DoModal() != IDOK || !Frame()) return;
  CDataTokusei& t = Frame()->m_Tokusei;
  t.m_dEs = dlg.GetYoung();
  Item<CZ_Edit>(IDC_ES)->SetValue(t.m_dEs);
  if (!m_bRt) {
    t.m_strTekkin = dlg.GetGrade();
    t.m_dFyk = dlg.GetValue();
    SetDlgItemText(IDC_BAR_GRADE, t.m_strTekkin);
    Item<CZ_Edit>(IDC_FYK)->SetValue(t.m_dFyk);
  }
}

void CHanJoukenFrmSeinouPage::OnRefAnzen() {
  CHanAnzenDlg dlg(this);
  dlg.SetData(m_pDB, TRUE);
  if (dlg.DoModal() != IDOK || !Frame()) return;
  // The whole factor set is replaced, including the two stirrup factors that the trapezoid grid
  // does not show. WriteFactors then redraws the cells, which discards factor entries typed but
  // not yet saved.
  Frame()->m_Anzen = dlg.m_Anzen;
  WriteFactors();
}
