/*
 * Moves material strengths and partial safety factors between the controls and the frame
 * conditions returned by Frm(). UpdateCtrlData carries both directions, with kFactorCells linking
 * grid cells to the members of CDataAnzen for reading and writing alike. The reference buttons
 * open modal dialogs and, on OK, update the conditions and the affected controls together, so no
 * separate save is needed for those values. Whether the stirrup inputs can be used depends on
 * IsKentouStirrup as well as on the page's own enable state.
 */
#include "facing/dialogs/han_jouken_waku_seinou_dlg.h"

#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanJoukenWakuSeinouDlgT = CHanJoukenWakuSeinouDlg;

// The four decimals match the precision WriteFactors uses when it fills the cells.
GridColumn FactorColumn(double width) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
// Columns count from 1 and column 0 is the row header. Rows -1000 and -999 are the two header
// rows. A span gives column, row, number of columns and number of rows: {1, -1000, 2, 1} stretches
// the material heading over columns 1 and 2. The heading at (1, -999) and the caption at (3, 2)
// are left out because they name the frame material, and OnShown writes them.
const GridDesign kFactorGrid = {
    .rows = 4,
    .columns = {FactorColumn(6), FactorColumn(6), {.width = 26, .type = GRID_TYPE_STATIC, .locked = true},
                FactorColumn(6), FactorColumn(6), FactorColumn(6), FactorColumn(6)},
    .headerRows = 2,
    .rowHeaderWidth = 7,
    .texts = {{1, -1000, "材料係数"}, {2, -999, "鋼材\nγs"}, {3, -1000, "部材係数 γb"},
              {5, -1000, "構造解析\n係数\nγa"}, {6, -1000, "荷重\n係数\nγf"}, {7, -1000, "構造物\n係数\nγi"},
              {0, 1, "終局限界\n状態"}, {3, 1, "曲げ・軸耐力 (Mud用)"}, {3, 3, "せん断補強筋が負担するせん断耐力 (Vsd用)"},
              {3, 4, "斜め圧縮破壊耐力 (Vwcd用)"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 2}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2}, {0, 1, 1, 4}},
};
constexpr NumSettings kFckNum = {.decimals = 0, .lo = 1.0, .hi = 50.0};
// Shared by both yield strengths in N/mm2 and by Young's modulus in kN/mm2. In that unit a steel
// modulus of 200 fits the three-digit range; in N/mm2 it would not.
constexpr NumSettings kSteelNum = {.decimals = 0, .lo = 1.0, .hi = 999.0};

// The grid entry keeps the address of kFactorGrid, so that design has to remain a static object
// defined ahead of this template.
const DialogTemplate kSeinouTemplate = {
    HanJoukenWakuSeinouDlgT::IDD, "", 380, 240,
    {
        {CtlKind::GroupBox, HanJoukenWakuSeinouDlgT::IDC_MATERIAL_GROUP, "", 7, 5, 366, 28},
        {CtlKind::Label, 5249, "設計基準強度（圧縮強度の特性値）", 14, 17, 130, 9},
        {CtlKind::Label, 5252, "f'{_ck} ＝", 150, 17, 30, 9},
        {CtlKind::NumEdit, HanJoukenWakuSeinouDlgT::IDC_FCK, "", 182, 15, 30, 12, WS_TABSTOP, kFckNum},
        {CtlKind::Label, 5262, "(N/mm{^2})", 216, 17, 40, 9},
        {CtlKind::PushButton, HanJoukenWakuSeinouDlgT::IDC_REF_CONC, "参考値", 316, 14, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, HanJoukenWakuSeinouDlgT::IDC_BAR_GROUP, "主鉄筋", 7, 36, 180, 66},
        {CtlKind::Label, 5270, "主鉄筋の材質", 14, 48, 60, 9},
        {CtlKind::Edit, HanJoukenWakuSeinouDlgT::IDC_BAR_GRADE, "", 80, 46, 50, 12, WS_TABSTOP},
        {CtlKind::Label, 5254, "引張降伏強度の特性値", 14, 62, 80, 9},
        {CtlKind::Label, 5256, "f{_yk}  ＝", 96, 62, 25, 9},
        {CtlKind::NumEdit, HanJoukenWakuSeinouDlgT::IDC_FYK, "", 122, 60, 22, 12, WS_TABSTOP, kSteelNum},
        {CtlKind::Label, 5263, "(N/mm{^2})", 146, 62, 40, 9},
        {CtlKind::Label, 5255, "ヤング係数", 14, 76, 80, 9},
        {CtlKind::Label, 5259, "Es  ＝", 96, 76, 25, 9},
        {CtlKind::NumEdit, HanJoukenWakuSeinouDlgT::IDC_ES, "", 122, 74, 22, 12, WS_TABSTOP, kSteelNum},
        {CtlKind::Label, 5264, "(kN/mm{^2})", 146, 76, 40, 9},
        {CtlKind::PushButton, HanJoukenWakuSeinouDlgT::IDC_REF_BAR, "参考値", 130, 87, 50, 13, WS_TABSTOP},
        {CtlKind::GroupBox, HanJoukenWakuSeinouDlgT::IDC_STIRRUP_GROUP, "スターラップ", 193, 36, 180, 66},
        {CtlKind::Label, 5272, "スターラップの材質", 200, 48, 70, 9},
        {CtlKind::Edit, HanJoukenWakuSeinouDlgT::IDC_STIRRUP_GRADE, "", 272, 46, 50, 12, WS_TABSTOP},
        {CtlKind::Label, 5266, "引張降伏強度の特性値", 200, 62, 80, 9},
        {CtlKind::Label, 5267, "f{_wyk} ＝", 282, 62, 25, 9},
        {CtlKind::NumEdit, HanJoukenWakuSeinouDlgT::IDC_FWYK, "", 308, 60, 22, 12, WS_TABSTOP, kSteelNum},
        {CtlKind::Label, 5269, "(N/mm{^2})", 332, 62, 40, 9},
        {CtlKind::PushButton, HanJoukenWakuSeinouDlgT::IDC_REF_STIRRUP, "参考値", 316, 87, 50, 13, WS_TABSTOP},
        {CtlKind::Label, 5278, "安全係数", 7, 108, 60, 9},
        {CtlKind::Grid, HanJoukenWakuSeinouDlgT::IDC_GRID, "", 7, 120, 366, 96, WS_TABSTOP, {}, &kFactorGrid},
        {CtlKind::PushButton, HanJoukenWakuSeinouDlgT::IDC_REF_ANZEN, "参考値", 323, 220, 50, 14, WS_TABSTOP},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kSeinouRegistered(kSeinouTemplate);

// The pointer to member lets one table serve both directions: a.*field reads the factor and the
// same expression on the conditions assigns it.
struct FactorCell {
  long col, row;
  double CDataAnzen::*field;
};
// Column 3 holds captions and has no entry. Only column 4, the member factors, uses all four rows;
// the other factors sit in row 1. A new factor needs its entry here, or it is neither shown nor
// saved.
const FactorCell kFactorCells[] = {
    {1, 1, &CDataAnzen::m_dGammaC},     {2, 1, &CDataAnzen::m_dGammaS},    {4, 1, &CDataAnzen::m_dGammaBMud},
    {4, 2, &CDataAnzen::m_dGammaBVcd},  {4, 3, &CDataAnzen::m_dGammaBVsd}, {4, 4, &CDataAnzen::m_dGammaBVwcd},
    {5, 1, &CDataAnzen::m_dGammaA},     {6, 1, &CDataAnzen::m_dGammaF},    {7, 1, &CDataAnzen::m_dGammaI},
};
}  // namespace

CHanJoukenWakuSeinouDlg::CHanJoukenWakuSeinouDlg(CWnd* parent) : CHanFrameDbPage(IDD, parent) {
  On(BN_CLICKED, IDC_REF_CONC, &HanJoukenWakuSeinouDlgT::OnRefConc);
  // The bar dialog serves main bars and stirrups alike; the flag selects which fields receive the
  // result.
  On(BN_CLICKED, IDC_REF_BAR, [this] { OnRefBar(false); });
  On(BN_CLICKED, IDC_REF_STIRRUP, [this] { OnRefBar(true); });
  On(BN_CLICKED, IDC_REF_ANZEN, &HanJoukenWakuSeinouDlgT::OnRefAnzen);
}

void CHanJoukenWakuSeinouDlg::OnEnterKey(CWnd* focus) {
  // Enter inside the grid keeps the base class handling instead of moving the focus to another
  // control. The address comparison works because DDX_Control binds m_grid to IDC_GRID.
  if (focus == &m_grid) {
    CDialog::OnEnterKey(focus);
    return;
  }
  cond::EnterMovesOn(*this, focus);
}

// Binds only the grid. UpdateData therefore transfers no values on this page, and UpdateCtrlData
// moves each field itself.
void CHanJoukenWakuSeinouDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanJoukenWakuSeinouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

// Uses Frm() without a null check, so callers must have checked it, as UpdateCtrlData and
// OnRefAnzen do.
void CHanJoukenWakuSeinouDlg::WriteFactors() {
  const CDataAnzen& a = Frm()->m_Anzen;
  for (const FactorCell& c : kFactorCells) sheet::SetText(m_grid, c.col, c.row, a.*c.field, 4);
}

void CHanJoukenWakuSeinouDlg::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frm();
  // Without frame conditions there is nothing to load or save, and the controls stay as they are.
  if (!f) return;
  CDataTokusei& t = f->m_Tokusei;
  auto* fck = Item<CZ_Edit>(IDC_FCK);
  auto* fyk = Item<CZ_Edit>(IDC_FYK);
  auto* es = Item<CZ_Edit>(IDC_ES);
  auto* fwyk = Item<CZ_Edit>(IDC_FWYK);
  if (save) {
    UpdateData(TRUE);
    t.m_dFck = fck->GetValue();
    t.m_strTekkin = GetDlgItemText(IDC_BAR_GRADE);
    t.m_dFyk = fyk->GetValue();
    t.m_dEs = es->GetValue();
    t.m_strStirrup = GetDlgItemText(IDC_STIRRUP_GRADE);
    t.m_dFwyk = fwyk->GetValue();
    // Locked cells are read back too, so the stirrup factors keep their values while they cannot
    // be edited.
    for (const FactorCell& c : kFactorCells) f->m_Anzen.*c.field = sheet::GetText(m_grid, c.col, c.row);
  } else {
    fck->SetValue(t.m_dFck);
    SetDlgItemText(IDC_BAR_GRADE, t.m_strTekkin);
    fyk->SetValue(t.m_dFyk);
    es->SetValue(t.m_dEs);
    SetDlgItemText(IDC_STIRRUP_GRADE, t.m_strStirrup);
    fwyk->SetValue(t.m_dFwyk);
    WriteFactors();
    // The frame material may differ from the last load, so the captions that name it are rewritten
    // with the values.
    OnShown();
  }
}

void CHanJoukenWakuSeinouDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  m_grid.EnableWindow(on);
  const COLORREF text = on ? RGB(0, 0, 0) : RGB(128, 128, 128);
  // Covers columns 1 to 7 and rows 1 to 4, so the captions in column 3 turn grey together with the
  // numbers.
  sheet::SetForeColorBlock(m_grid, 1, 1, 7, 4, text);
  // The stirrup controls are missing from this list because they need a second condition, applied
  // at the end.
  EnableIds({5249, 5252, 5262, 5270, 5254, 5256, 5263, 5255, 5259, 5264, 5278, IDC_MATERIAL_GROUP, IDC_BAR_GROUP,
             IDC_FCK, IDC_BAR_GRADE, IDC_FYK, IDC_ES, IDC_REF_CONC, IDC_REF_BAR, IDC_REF_ANZEN},
            on);
  const CHanJoukenFrm* f = Frm();
  // Missing frame conditions count as no stirrup check.
  const bool stirrups = f && f->IsKentouStirrup();
  // Rows 3 and 4 of column 4 are the member factors for Vsd and Vwcd, used only with stirrups.
  // With the page enabled but no stirrup check, these two cells are locked and grey and the
  // stirrup group is disabled, while everything else stays editable.
  for (long r : {3L, 4L}) {
    sheet::SetLock(m_grid, 4, r, !stirrups);
    sheet::SetBackColor(m_grid, 4, r, stirrups ? RGB(255, 255, 255) : kStirrupOff);
  }
  EnableIds({IDC_STIRRUP_GROUP, 5272, 5266, 5267, 5269, IDC_STIRRUP_GRADE, IDC_FWYK, IDC_REF_STIRRUP}, on && stirrups);
}

// Changes captions only, never values, so it can be called repeatedly without losing entries.
void CHanJoukenWakuSeinouDlg::OnShown() {
  const CHanJoukenFrm* f = Frm();
  if (!f) return;
  SetDlgItemText(IDC_MATERIAL_GROUP, f->GetWakuzaiName(false));
  sheet::SetText(m_grid, 1, -999, f->GetWakuzaiName(true) + "\nγc");
  sheet::SetText(m_grid, 3, 2, f->GetWakuzaiName(false) + "が負担するせん断力 (Vcd用)");
}

void CHanJoukenWakuSeinouDlg::OnRefConc() {
  CHanRefConcDlg dlg(this);
  dlg.SetTableMode(FALSE);
  if (dlg.DoModal() != IDOK || !Frm()) return;
  // Stored in the conditions as well as the control, so both agree without a save. Cancel leaves
  // both untouched.
  Frm()->m_Tokusei.m_dFck = dlg.GetValue();
  Item<CZ_Edit>(IDC_FCK)->SetValue(dlg.GetValue());
}

void CHanJoukenWakuSeinouDlg::OnRefBar(bool stirrup) {
  CHanRefTekkinDlg dlg(this);
  if (dlg.DoModal() != IDOK || !Frm()) return;
  CDataTokusei& t = Frm()->m_Tokusei;
  // Stirrups take grade and yield strength only. The page has a single Young's modulus, which
  // belongs to the main bars and is replaced only in the other branch.
  if (stirrup) {
    t.m_strStirrup = dlg.GetGrade();
    t.m_dFwyk = dlg.GetValue();
    SetDlgItemText(IDC_STIRRUP_GRADE, t.m_strStirrup);
    Item<CZ_Edit>(IDC_FWYK)->SetValue(t.m_dFwyk);
  } else {
    t.m_strTekkin = dlg.GetGrade();
    t.m_dFyk = dlg.GetValue();
    t.m_dEs = dlg.GetYoung();
    SetDlgItemText(IDC_BAR_GRADE, t.m_strTekkin);
    Item<CZ_Edit>(IDC_FYK)->SetValue(t.m_dFyk);
    Item<CZ_Edit>(IDC_ES)->SetValue(t.m_dEs);
  }
}

void CHanJoukenWakuSeinouDlg::OnRefAnzen() {
  CHanAnzenDlg dlg(this);
  dlg.SetData(m_pDB, TRUE);
  if (dlg.DoModal() != IDOK || !Frm()) return;
  // Replaces the whole set of factors, including grid entries not yet saved. Only the grid is
  // rewritten afterwards, so unsaved entries in the strength fields remain.
  Frm()->m_Anzen = dlg.m_Anzen;
  WriteFactors();
}
