/*
 * Edits the SERAC arrangement conditions kept in the case's CStg2Engine, which is written only in
 * OnOK. OnInitDialog loads the engine into the controls and members; after that, a change of
 * choice is pulled into the members with UpdateData(TRUE), and whatever hangs on it is derived
 * again: enabled fields, trial count, fitting rows, window width. The trial count is worked out on
 * a throwaway engine filled from the controls. The free panel size belongs to the facing
 * conditions instead and is reached through Panel(). SetDataPtr has to run before the dialog
 * opens, since loading happens once.
 */
#include "stage/arrangement/haiti_serac_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/numeric_text.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_niji.h"
#include "facing/check/han_manager.h"
#include "facing/products/data_svl.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/arrangement/trial_count.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"

namespace haiti_serac_layout {
using D = CStage2_HaitiSeracDlg;
constexpr NumSettings kAngleNum = {.decimals = 2, .lo = 0, .hi = 360};
// The lower limit is 1 where the angles have 0, since a step of zero would never get from the
// start angle to the end angle.
constexpr NumSettings kAnglePitchNum = {.decimals = 2, .lo = 1, .hi = 360};
// Serves rules 0 to 3, both for the shown row count and for TateKotei on OK; rule 4 takes the
// panel's own vertical spacing.
constexpr double kDefaultTate = 1.2;  // the panel height (m)

// Starts without rows; OnInitDialog sets one for each member row that fits. The check column is
// sheet column 1 and holds the text "1" or "0".
const GridDesign kTeigenGrid = {
    .rows = 0,
    .columns = {{"摩擦抵抗τp\nの低減係数", 9.0, GRID_TYPE_CHECK, 0}},
    .headerRows = 1,
    .rowHeaderWidth = 6.0,
    .texts = {{0, 0, "補強材No."}},
};

// The five rule radio buttons must stay together and in this order: m_nRule is the position in the
// group, not derived from the control ids, so 固定 is 2 and 任意 is 4. WS_GROUP on the 1.80m check box
// ends the group.
const DialogTemplate kHaitiSeracTemplate = {
    D::IDD, "補強材の配置条件", 430, 258,
    {
        {CtlKind::GroupBox, -1, "配置条件", 7, 2, 164, 80},
        {CtlKind::Static, -1, "施工段数    n =", 13, 14, 56, 9},
        {CtlKind::Static, D::IDC_ROWS, "", 71, 14, 20, 9},
        {CtlKind::Static, -1, "(段)", 93, 14, 16, 9},
        {CtlKind::CheckBox, D::IDC_TEIGEN, "τpの低減を行う", 13, 26, 90, 10, WS_TABSTOP},
        {CtlKind::Static, -1, "打設角度   α =", 13, 42, 52, 9},
        {CtlKind::NumEdit, D::IDC_ANGLE_FROM, "", 65, 40, 26, 12, WS_TABSTOP, kAngleNum},
        {CtlKind::Static, -1, "～", 93, 42, 8, 9},
        {CtlKind::NumEdit, D::IDC_ANGLE_TO, "", 102, 40, 26, 12, WS_TABSTOP, kAngleNum},
        {CtlKind::NumEdit, D::IDC_ANGLE_PITCH, "", 130, 40, 24, 12, WS_TABSTOP, kAnglePitchNum},
        {CtlKind::Static, -1, "（°）", 155, 42, 14, 9},
        {CtlKind::CheckBox, D::IDC_ANGLE_NORMAL, "α = のり面に直角", 13, 56, 80, 10, WS_TABSTOP},
        {CtlKind::Static, -1, "(水平から10°より小さくなる場合は10°とする)", 13, 68, 156, 9},
        {CtlKind::PushButton, D::IDC_KAISETU_ANGLE, "解説", 128, 54, 36, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "水平間隔", 7, 86, 164, 114},
        {CtlKind::RadioButton, D::IDC_RULE0, "1.80mでOUTの場合、上段から0.90mにする", 13, 98, 156, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_RULE1, "1.80mでOUTの場合、下段から0.90mにする", 13, 112, 156, 10},
        {CtlKind::RadioButton, D::IDC_RULE2, "固定", 13, 126, 30, 10},
        {CtlKind::RadioButton, D::IDC_RULE3, "1.80mでOUTの場合、0.90mを検討する", 13, 140, 156, 10},
        {CtlKind::RadioButton, D::IDC_RULE4, "任意 ( 縦間隔 y.yy × 水平間隔 x.xx )", 13, 154, 156, 10},
        {CtlKind::CheckBox, D::IDC_FIXED_180, "1.80m", 47, 126, 36, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::CheckBox, D::IDC_FIXED_090, "0.90m", 87, 126, 36, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_PANEL, "パネル設定", 13, 170, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_KAISETU_PANEL, "解説", 67, 170, 36, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "総検討数 =", 7, 208, 44, 9},
        {CtlKind::Static, D::IDC_COUNT, "", 53, 208, 60, 9},
        {CtlKind::Picture, D::IDC_PICTURE, "", 178, 7, 136, 193},
        {CtlKind::GroupBox, D::IDC_TEIGEN_GROUP, "τpの低減を行う補強材の選択", 320, 2, 104, 226},
        {CtlKind::PushButton, D::IDC_ALL_ON, "全ON", 326, 14, 40, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ALL_OFF, "全OFF", 370, 14, 40, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 326, 32, 92, 166, WS_TABSTOP, {}, &kTeigenGrid},
        {CtlKind::Static, -1, "τpを低減する場合はτp×0.8", 326, 204, 96, 9},
        {CtlKind::Static, -1, "として計算します。", 326, 214, 96, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 318, 236, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 374, 236, 50, 14, WS_TABSTOP},
    }};
// Must stay below the template: objects at namespace scope in one source file are initialised in
// the order they are defined, and this one takes the finished template.
const plat::DialogTemplateRegistrar kHaitiSeracRegistered(kHaitiSeracTemplate);
}  // namespace haiti_serac_layout

CStage2_HaitiSeracDlg::CStage2_HaitiSeracDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_bEscapeCloses = false;  // ended by its buttons only
  using D = CStage2_HaitiSeracDlg;
  for (int id : {IDC_RULE0, IDC_RULE1, IDC_RULE2, IDC_RULE3, IDC_RULE4}) On(BN_CLICKED, id, &D::OnRule);
  // The tick has to reach m_bAngleNormal before ApplyAngleRule reads it.
  On(BN_CLICKED, IDC_ANGLE_NORMAL, [this] {
    UpdateData(TRUE);
    ApplyAngleRule();
    UpdateCount();
  });
  On(BN_CLICKED, IDC_FIXED_180, [this] { UpdateCount(); });
  On(BN_CLICKED, IDC_FIXED_090, [this] { UpdateCount(); });
  On(BN_CLICKED, IDC_TEIGEN, [this] {
    UpdateData(TRUE);
    ApplyWidth();
  });
  On(BN_CLICKED, IDC_ALL_ON, [this] { SetAll(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { SetAll(0); });
  On(BN_CLICKED, IDC_PANEL, &D::OnPanel);
  On(BN_CLICKED, IDC_KAISETU_ANGLE, [this] { cond::ShowKaisetuAngle(m_pCase ? m_pCase->GetKohoType() : 3); });
  On(BN_CLICKED, IDC_KAISETU_PANEL, [] { ShowFixedKaisetu(11422); });
  // The count follows when an angle field is left, not at each keystroke, so a half-typed number
  // is not counted.
  for (int id : {IDC_ANGLE_FROM, IDC_ANGLE_TO, IDC_ANGLE_PITCH}) On(EN_KILLFOCUS, id, [this] { UpdateCount(); });
}

// The pointers are borrowed and must outlive the dialog. A null case leaves the engine null too,
// and the dialog then opens without stored values.
void CStage2_HaitiSeracDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

CSpreadSheet60& CStage2_HaitiSeracDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

const CDataSvl* CStage2_HaitiSeracDlg::Panel() const {
  return m_pCase ? &m_pCase->GetHanManager()->m_Jouken.m_Niji.m_Svl : nullptr;
}

// Points at the panel data inside the case itself, so a change made through it takes effect at
// once and is not held back until OK. Null only when there is no case.
CDataSvl* CStage2_HaitiSeracDlg::Panel() {
  return m_pCase ? &m_pCase->GetHanManager()->m_Jouken.m_Niji.m_Svl : nullptr;
}

// The three angle fields are not exchanged here; they are read and written through the arrange
// helpers, so UpdateData does not touch them.
void CStage2_HaitiSeracDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_RULE0, m_nRule);
  DDX_Check(pDX, IDC_ANGLE_NORMAL, m_bAngleNormal);
  DDX_Check(pDX, IDC_FIXED_180, m_bFixed180);
  DDX_Check(pDX, IDC_FIXED_090, m_bFixed090);
  DDX_Check(pDX, IDC_TEIGEN, m_bTeigen);
}

BOOL CStage2_HaitiSeracDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Kept before ApplyWidth first narrows the window; each later width is worked out from this
  // rectangle.
  GetWindowRect(&m_rcFull);
  SetDlgItemText(IDC_ROWS, "");
  if (m_pEngine) {
    CStg2Engine& e = *m_pEngine;
    arrange::SetEditValue(*this, IDC_ANGLE_FROM, e.KakudoFrom);
    arrange::SetEditValue(*this, IDC_ANGLE_TO, e.KakudoTo);
    arrange::SetEditValue(*this, IDC_ANGLE_PITCH, e.KakudoPitch);
    m_bAngleNormal = e.KakudoChokkaku;
    m_nRule = e.Incident.SeracRule;
    m_bFixed180 = e.Incident.PatternSerac[0].GetFlag();
    m_bFixed090 = e.Incident.PatternSerac[1].GetFlag();
    ShowPanelCaption();
    const int n = e.GetEnableDasetuCountSVL(m_pCase);
    // A negative count means no number can be given, so the text stays blank and the grid gets no
    // rows.
    if (n >= 0) SetDlgItemText(IDC_ROWS, Format("%d", n));
    CSpreadSheet60& g = Grid();
    g.SetMaxRows(n > 0 ? n : 0);
    m_bTeigen = e.Incident.TaupTeigen;
    for (int i = 0; i < n; ++i) {
      // The stored list may be shorter than the rows that fit now. With 5 stored flags and 7 rows,
      // rows 6 and 7 start unticked.
      const int flag = i < e.Incident.TeigenDan.GetSize() ? static_cast<int>(e.Incident.TeigenDan.GetAt(i)) : 0;
      sheet::SetText(g, 1, i + 1, flag ? "1" : "0");
    }
  }
  // Has to come before UpdateCount, which begins by reading the controls back and would otherwise
  // replace the loaded members with the controls' initial state.
  UpdateData(FALSE);
  ApplyAngleRule();
  ApplyRuleEnabling();
  UpdateCount();
  ApplyWidth();
  ChangePic(this, IDC_PICTURE, 11423, 0, true);
  return TRUE;
}

void CStage2_HaitiSeracDlg::ShowPanelCaption() {
  const CDataSvl* panel = Panel();
  SetDlgItemText(IDC_RULE4, "任意 ( " + (panel ? panel->GetKankakuStr() : CString("間隔 未定義")) + " )");
}

void CStage2_HaitiSeracDlg::ApplyAngleRule() {
  arrange::EnableIds(*this, {IDC_ANGLE_FROM, IDC_ANGLE_TO, IDC_ANGLE_PITCH}, m_bAngleNormal == 0);
}

// The 1.80m and 0.90m ticks mean something only under 固定 (2), and the panel button only under 任意
// (4). Disabled ticks keep their state and are still saved by OK.
void CStage2_HaitiSeracDlg::ApplyRuleEnabling() {
  arrange::EnableIds(*this, {IDC_FIXED_180, IDC_FIXED_090}, m_nRule == 2);
  arrange::EnableIds(*this, {IDC_PANEL}, m_nRule == 4);
}

// Shows or cuts off the right-hand part with the row grid, then sets OK and Cancel against the new
// right edge. The group and picture never move, so they serve as fixed marks for either width.
void CStage2_HaitiSeracDlg::ApplyWidth() {
  const CRect group = GetDlgClientRect(this, IDC_TEIGEN_GROUP);
  const CRect picture = GetDlgClientRect(this, IDC_PICTURE);
  // Starting from the full rectangle rather than the current one keeps repeated toggling from
  // shrinking the window further each time.
  CRect window = m_rcFull;
  int right = group.right;
  if (!m_bTeigen) {
    window.right -= group.Width() + 12;
    right = picture.right;
  }
  MoveWindow(window);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  CWnd* ok = GetDlgItem(IDOK);
  const CRect rcCancel = GetDlgClientRect(this, IDCANCEL);
  const CRect rcOk = GetDlgClientRect(this, IDOK);
  cancel->MoveWindow(right - rcCancel.Width(), rcCancel.top, rcCancel.Width(), rcCancel.Height());
  // Cancel ends at the right edge and OK ends 7 before it. With an edge at 314 and both buttons 50
  // wide, Cancel spans 264 to 314 and OK 207 to 257.
  const int okRight = right - rcCancel.Width() - 7;
  ok->MoveWindow(okRight - rcOk.Width(), rcOk.top, rcOk.Width(), rcOk.Height());
}

void CStage2_HaitiSeracDlg::OnRule() {
  UpdateData(TRUE);
  ApplyRuleEnabling();
  UpdateCount();
  UpdateRows();
}

void CStage2_HaitiSeracDlg::UpdateRows() {
  if (!m_pEngine) return;
  UpdateData(TRUE);
  double v = haiti_serac_layout::kDefaultTate;
  // Only the free rule depends on the panel size; the other rules keep the fixed spacing set
  // above.
  if (m_nRule == 4) v = Panel() ? Panel()->GetTateKankaku() : NO_VALUE;
  // An undefined panel has no spacing to fit rows with.
  const int n = v == NO_VALUE ? -1 : m_pEngine->GetEnableDasetuCountSVL(m_pCase, v);
  if (n >= 0) SetDlgItemText(IDC_ROWS, Format("%d", n));
}

// Caption and row count are refreshed after the panel dialog returns, because both are derived
// from the panel's spacing.
void CStage2_HaitiSeracDlg::OnPanel() {
  if (!m_pCase) return;
  m_pCase->HanJoukenSvlDlgShow();
  ShowPanelCaption();
  UpdateRows();
}

void CStage2_HaitiSeracDlg::SetAll(int value) {
  CSpreadSheet60& g = Grid();
  for (long r = 1; r <= g.GetMaxRows(); ++r) sheet::SetText(g, 1, r, value ? "1" : "0");
}

// Fills a temporary engine from the controls so that the count shows the entries as they stand,
// before OK has stored any of them.
void CStage2_HaitiSeracDlg::UpdateCount() {
  UpdateData(TRUE);
  CStg2Engine scratch;
  // From 1 to 1 at pitch 1 is a single step, so the row range itself adds no variation.
  scratch.DanFrom = scratch.DanTo = scratch.DanPitch = 1;
  scratch.KakudoFrom = arrange::EditValue(*this, IDC_ANGLE_FROM);
  scratch.KakudoTo = arrange::EditValue(*this, IDC_ANGLE_TO);
  scratch.KakudoPitch = arrange::EditValue(*this, IDC_ANGLE_PITCH);
  scratch.KakudoChokkaku = m_bAngleNormal;
  scratch.KankakuNini = 0;
  for (double& v : scratch.KankakuList) v = NO_VALUE;
  // Lengths are not edited in this dialog, so they come from the stored engine.
  if (m_pEngine) arrange::TakeLengths(scratch, *m_pEngine);
  scratch.Incident.SeracRule = m_nRule;
  scratch.Incident.PatternSerac[0].SetFlag(m_bFixed180);
  scratch.Incident.PatternSerac[1].SetFlag(m_bFixed090);
  SetDlgItemText(IDC_COUNT, IntStr(arrange::CountTrials(scratch, m_pEngine, m_pKikaku, 3)));
}

// Enter acts on the focused control only for OK, the panel button and the four check boxes.
// Elsewhere, Cancel included, it moves on to the next control, as it does with no focus at all.
void CStage2_HaitiSeracDlg::OnEnterKey(CWnd* focus) {
  const int id = focus ? focus->GetDlgCtrlID() : 0;
  if (id == IDOK || id == IDC_PANEL || id == IDC_TEIGEN || id == IDC_FIXED_180 || id == IDC_FIXED_090 ||
      id == IDC_ANGLE_NORMAL) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

void CStage2_HaitiSeracDlg::OnOK() {
  UpdateData(TRUE);
  // Built before the first write below, while case and engine still hold the old conditions;
  // Confirm is asked once the new ones are in place.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  CDataSvl* const shownPanel = Panel();
  // Remembered separately because Custom lies in the facing data and is overwritten below, before
  // the user has confirmed.
  const int custom = shownPanel ? shownPanel->Custom : 0;
  if (m_pEngine) {
    CStg2Engine& e = *m_pEngine;
    e.KakudoFrom = arrange::EditValue(*this, IDC_ANGLE_FROM);
    e.KakudoTo = arrange::EditValue(*this, IDC_ANGLE_TO);
    e.KakudoPitch = arrange::EditValue(*this, IDC_ANGLE_PITCH);
    e.KakudoChokkaku = m_bAngleNormal;
    // m_nRule is -1 when no radio button is selected; that is stored as rule 0.
    e.Incident.SeracRule = m_nRule < 0 ? 0 : m_nRule;
    e.Incident.PatternSerac[0].SetFlag(m_bFixed180);
    e.Incident.PatternSerac[1].SetFlag(m_bFixed090);
    CDataSvl* panel = Panel();
    const double tate = panel ? panel->GetTateKankaku() : NO_VALUE;
    // Custom marks the free panel size as in use, so it must follow the rule in both directions.
    if (panel) panel->Custom = e.Incident.SeracRule == 4 ? 1 : 0;
    e.TateKotei = e.Incident.SeracRule == 4 ? tate : haiti_serac_layout::kDefaultTate;
    e.Incident.SeracNini.x = panel ? panel->GetSuiheiKankaku() : NO_VALUE;
    e.Incident.SeracNini.y = tate;
    // Counted only after the new angles, rule and vertical spacing are in the engine, so the flag
    // list gets the length that belongs to them.
    const int n = e.GetEnableDasetuCountSVL(m_pCase);
    e.Incident.TaupTeigen = m_bTeigen;
    e.Incident.TeigenDan.RemoveAll();
    CSpreadSheet60& g = Grid();
    // The grid keeps the rows it had on opening, while n may have changed with the rule. Rows past
    // the grid are stored as 0: with 5 grid rows and n = 7, the last two are. Grid rows beyond n
    // are dropped.
    for (int i = 1; i <= n; ++i) e.Incident.TeigenDan.Add(i <= g.GetMaxRows() ? sheet::GetTextInt(g, 1, i, 0) : 0);
  }
  if (!kept.Confirm("補強材の配置条件")) {
    // The panel keeps the size rule it had too.
    if (shownPanel) shownPanel->Custom = custom;
    return;
  }
  stage::SendModified();
  EndDialog(IDOK);
}
