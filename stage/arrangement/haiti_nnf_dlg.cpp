/*
 * Runs the arrangement dialog in which the angle stays perpendicular and the spacings are a fixed
 * series of six trials, so the user mainly sets the soil data behind the coefficient α. m_pWork is
 * a private copy of the engine that follows the controls: Recompute collects into it, asks it for
 * α, shows α and has the chart redrawn. Opening the dialog already touches the case's engine,
 * through DataOptimizationNonFrame and Load; the typed conditions reach it only in OnOK.
 */
#include "stage/arrangement/haiti_nnf_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/core/grid.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"

namespace haiti_nnf_layout {
using D = CStage2_HaitiNnfDlg;
constexpr NumSettings kAngleNum = {.decimals = 0, .lo = 0, .hi = 90, .integer = true};
constexpr NumSettings kDiameterNum = {.decimals = 0, .lo = 0, .hi = 999, .integer = true};
constexpr NumSettings kIdoatuNum = {.decimals = 2, .lo = 0.01, .hi = 99.99};
constexpr NumSettings kAlphaNum = {.decimals = 2, .lo = 0, .hi = 99.99};
constexpr NumSettings kNNum = {.decimals = 0, .lo = 1, .hi = 99, .integer = true};

// Each text entry gives the column first, then the row. The six rows pair with NnfDansuu[0] to
// [5], which Load writes into the third column, left blank here.
const GridDesign kTrialGrid = {
    .rows = 6,
    .columns = {{"縦間隔", 6.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
                {"水平間隔", 7.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
                {"施工段数", 8.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true}},
    .rowHeaderCols = 0,
    .texts = {{1, 1, "2.0 m"}, {2, 1, "1.73 m"}, {1, 2, "1.9 m"}, {2, 2, "1.65 m"}, {1, 3, "1.8 m"}, {2, 3, "1.56 m"},
              {1, 4, "1.7 m"}, {2, 4, "1.47 m"}, {1, 5, "1.6 m"}, {2, 5, "1.39 m"}, {1, 6, "1.5 m"}, {2, 6, "1.30 m"}},
};

// Some controls share a place, and Load decides which are seen: IDC_ANGLE lies with
// IDC_ANGLE_TEXT, and IDC_ALPHA, IDC_ALPHA_SHOWN and IDC_ALPHA_NONE have one spot. The hidden
// IDC_ANGLE and IDC_ALPHA still hold the values that CollectConditions reads.
const DialogTemplate kHaitiNnfTemplate = {
    D::IDD, "補強材の配置条件", 420, 322,
    {
        {CtlKind::GroupBox, -1, "配置条件", 7, 4, 186, 192},
        {CtlKind::Static, -1, "施工段数 ： 配置範囲内に縦間隔ピッチで配置します。", 13, 16, 176, 9},
        {CtlKind::PushButton, D::IDC_KAISETU_HAITI, "解説", 149, 26, 38, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "打設角度 ：", 13, 44, 40, 9},
        {CtlKind::Static, D::IDC_ANGLE_TEXT, "", 55, 44, 20, 9},
        {CtlKind::NumEdit, D::IDC_ANGLE, "", 55, 42, 20, 12, WS_HIDDEN, kAngleNum},
        {CtlKind::Static, -1, "（°）", 77, 44, 16, 9},
        {CtlKind::Static, D::IDC_ANGLE_NOTE, "すべり面に対して直角に打設します。", 13, 56, 176, 9},
        {CtlKind::CheckBox, D::IDC_CHOKKAKU, "すべり面に直角に打設する", 13, 56, 120, 10, WS_HIDDEN},
        {CtlKind::Static, D::IDC_TRIAL_NOTE, "打設間隔 ： 以下の順番でトライアルし、計算OKの時点で終了します。", 13, 70, 176, 18},
        {CtlKind::CheckBox, D::IDC_ALL_TRIAL, "計算 OK でもすべての間隔をトライアルする", 13, 90, 176, 10, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 13, 104, 130, 88, 0, {}, &kTrialGrid},
        {CtlKind::GroupBox, -1, "補強効果係数", 7, 200, 186, 96},
        {CtlKind::Static, -1, "移動層の土質", 13, 212, 50, 9},
        {CtlKind::RadioButton, D::IDC_SAND, "砂質土、礫質土", 65, 211, 64, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_CLAY, "粘性土", 131, 211, 40, 10},
        {CtlKind::Static, D::IDC_FAI_TITLE, "内部摩擦角\n(粘性土のみ)", 13, 224, 50, 18},
        {CtlKind::RadioButton, D::IDC_FAI5, "5°", 65, 225, 28, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_FAI10, "10°", 95, 225, 28, 10},
        {CtlKind::RadioButton, D::IDC_FAI15, "15°", 125, 225, 28, 10},
        {CtlKind::CheckBox, D::IDC_KEISU_SITEI, "係数を指定する", 13, 244, 80, 10, WS_HIDDEN},
        {CtlKind::Static, -1, "削孔径 ：", 13, 246, 50, 9},
        {CtlKind::NumEdit, D::IDC_DIAMETER, "", 65, 244, 30, 12, WS_TABSTOP | WS_GROUP, kDiameterNum},
        {CtlKind::Static, -1, "(mm)", 97, 246, 20, 9},
        {CtlKind::Static, -1, "移動層厚 L =", 13, 262, 50, 9},
        {CtlKind::NumEdit, D::IDC_IDOATU, "", 65, 260, 30, 12, WS_TABSTOP, kIdoatuNum},
        {CtlKind::Static, -1, "(m)", 97, 262, 16, 9},
        {CtlKind::PushButton, D::IDC_KAISETU_LAYER, "解説", 149, 259, 38, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "移動層のN値 =", 13, 278, 50, 9},
        {CtlKind::NumEdit, D::IDC_N, "", 65, 276, 30, 12, WS_TABSTOP, kNNum},
        {CtlKind::Static, -1, "補強効果係数 α =", 200, 8, 68, 9},
        {CtlKind::NumEdit, D::IDC_ALPHA_SHOWN, "", 270, 6, 30, 12, 0, kAlphaNum},
        {CtlKind::Static, D::IDC_ALPHA_NONE, "- ", 270, 8, 30, 9},
        {CtlKind::NumEdit, D::IDC_ALPHA, "", 270, 6, 30, 12, WS_HIDDEN, kAlphaNum},
        {CtlKind::Picture, D::IDC_CHART, "", 200, 24, 212, 180},
        {CtlKind::Static, -1, "※ 現在表記のαのグラフは、縦間隔 2.0m時のものです。", 200, 208, 212, 9},
        {CtlKind::Static, -1, "縦間隔が異なると、移動層厚 L も変動するため、縦間隔\n1.9 m以下のα値については、印刷出力で確認してください。",
         206, 218, 206, 18},
        {CtlKind::Static, -1, "※ なお、L>4.0m のときは計算不可とします。", 200, 238, 212, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 306, 302, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 362, 302, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHaitiNnfRegistered(kHaitiNnfTemplate);

// The chart's N and α ranges by the moving layer: sand, or clay at 5°, 10°, 15°.
struct ChartRange {
  double n0, n1, a0, a1, pn, pa;
};
// Index 0 is sand, and 1 to 3 are clay by NnfFaiIndex + 1. All four begin at N = 5, which
// DrawChart relies on when it moves a smaller N to the edge.
constexpr ChartRange kChartRanges[4] = {
    {5, 30, 0, 18, 5, 2}, {5, 15, 0, 30, 2, 5}, {5, 15, 0, 16, 2, 2}, {5, 15, 0, 12, 2, 2}};
}  // namespace haiti_nnf_layout

// α is recomputed on N, the soil and the friction angle. The thickness has no handler of its own:
// a new value enters α at the next of these events or on OK.
CStage2_HaitiNnfDlg::CStage2_HaitiNnfDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(EN_KILLFOCUS, IDC_N, [this] { Recompute(); });
  On(BN_CLICKED, IDC_SAND, [this] {
    EnableFai(false);
    Recompute();
  });
  On(BN_CLICKED, IDC_CLAY, [this] {
    EnableFai(true);
    Recompute();
  });
  for (int id : {IDC_FAI5, IDC_FAI10, IDC_FAI15}) On(BN_CLICKED, id, [this] { Recompute(); });
  On(BN_CLICKED, IDC_KAISETU_LAYER, [] { ShowFixedKaisetu(11401); });
  On(BN_CLICKED, IDC_KAISETU_HAITI, [this] { cond::ShowKaisetuHaiti(m_pCase ? m_pCase->GetKohoType() : 6); });
}

// Defined here because m_pWork is a unique_ptr, whose destruction needs the complete CStg2Engine
// included above.
CStage2_HaitiNnfDlg::~CStage2_HaitiNnfDlg() = default;

void CStage2_HaitiNnfDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

CSpreadSheet60& CStage2_HaitiNnfDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage2_HaitiNnfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pWork = std::make_unique<CStg2Engine>();
  if (m_pEngine) {
    // Runs before the copy, so that m_pWork and Load start from the same values.
    m_pEngine->DataOptimizationNonFrame(m_pCase, m_pKikaku);
    m_pWork->Copy(m_pEngine);
    if (!m_pWork->GetCasePtr()) m_pWork->SetCasePtr(m_pEngine->GetCasePtr() ? m_pEngine->GetCasePtr() : m_pCase);
    Load();
  }
  // Reads the controls back so that m_pWork matches what is shown; SetupChart then takes the soil
  // from it.
  CollectConditions(m_pWork.get());
  SetupChart();
  return TRUE;
}

void CStage2_HaitiNnfDlg::Load() {
  CStg2Engine& e = *m_pEngine;
  arrange::SetEditValue(*this, IDC_ANGLE, e.NnfKakudo);
  arrange::EnableIds(*this, {IDC_ANGLE}, e.NnfChokkaku == 0);
  CSpreadSheet60& g = Grid();
  for (int k = 0; k < 6; ++k)
    sheet::SetText(g, 3, k + 1, e.NnfDansuu[k] > 0 ? Format("%d段", e.NnfDansuu[k]) : CString("-       "));
  CheckRadioButton(IDC_SAND, IDC_CLAY, e.NnfSoilType == 1 ? IDC_CLAY : IDC_SAND);
  // Clamped because the index is added to a control id: 3 would point past IDC_FAI15.
  const int fai = std::clamp(e.NnfFaiIndex, 0, 2);
  CheckRadioButton(IDC_FAI5, IDC_FAI15, IDC_FAI5 + fai);
  EnableFai(e.NnfSoilType == 1);
  arrange::SetEditValue(*this, IDC_DIAMETER, e.GetSakukouVal());
  arrange::SetEditValue(*this, IDC_IDOATU, e.NnfIdoatu[0]);
  arrange::SetEditInt(*this, IDC_N, e.NnfNValue);
  arrange::ShowIds(*this, {IDC_ANGLE_TEXT, IDC_ALPHA_NONE, IDC_ALPHA, IDC_ALPHA_SHOWN}, false);
  CheckDlgButton(IDC_ALL_TRIAL, e.NnfTryAll ? 1 : 0);
  // A layer thicker than the limit has no α: both fields get NO_VALUE and the dash is shown in
  // their place.
  if (e.NnfIdoatu[0] > kIdoatuLimit) {
    arrange::ShowIds(*this, {IDC_ALPHA_NONE}, true);
    arrange::SetEditValue(*this, IDC_ALPHA, NO_VALUE);
    arrange::SetEditValue(*this, IDC_ALPHA_SHOWN, NO_VALUE);
  } else {
    arrange::ShowIds(*this, {IDC_ALPHA_SHOWN}, true);
    arrange::SetEditValue(*this, IDC_ALPHA, e.NnfAlpha[0]);
    arrange::SetEditValue(*this, IDC_ALPHA_SHOWN, e.NnfAlpha[0]);
  }
  arrange::ShowIds(*this, {IDC_CHOKKAKU}, false);
  // The angle is for display only: its text is copied from the edit, filled at the top of this
  // method, and the edit is then hidden.
  SetDlgItemText(IDC_ANGLE_TEXT, GetDlgItemText(IDC_ANGLE));
  arrange::ShowIds(*this, {IDC_ANGLE}, false);
  arrange::ShowIds(*this, {IDC_ANGLE_TEXT}, true);
  // Written to the case's engine on opening, not on OK; the check box is hidden and cleared to
  // agree with it.
  e.NnfSiteiKeisu = 0;
  arrange::ShowIds(*this, {IDC_KEISU_SITEI}, false);
  CheckDlgButton(IDC_KEISU_SITEI, 0);
}

void CStage2_HaitiNnfDlg::EnableFai(bool clay) {
  arrange::EnableIds(*this, {IDC_FAI5, IDC_FAI10, IDC_FAI15, IDC_FAI_TITLE}, clay);
}

// Serves both engines, m_pWork and the case's. NnfChokkaku and NnfSiteiKeisu are fixed, as their
// check boxes are hidden. The thickness isn't collected here: UpdateAlpha and DrawChart read it
// from its field, and OnOK stores it itself.
void CStage2_HaitiNnfDlg::CollectConditions(CStg2Engine* engine) {
  if (!engine) return;
  engine->NnfChokkaku = 1;
  engine->NnfSiteiKeisu = 0;
  engine->NnfKakudo = arrange::EditValue(*this, IDC_ANGLE);
  engine->NnfTryAll = IsDlgButtonChecked(IDC_ALL_TRIAL) ? 1 : 0;
  engine->NnfSoilType = IsDlgButtonChecked(IDC_CLAY) ? 1 : 0;
  const int fai = GetCheckedRadioButton(IDC_FAI5, IDC_FAI15);
  engine->NnfFaiIndex = fai == IDC_FAI10 ? 1 : fai == IDC_FAI15 ? 2 : 0;
  engine->NnfKokaAlpha = arrange::EditValue(*this, IDC_ALPHA);
  engine->NnfNValue = arrange::EditInt(*this, IDC_N);
}

// The conditions go into m_pWork first, because that engine is then asked for α. There is an α
// only for N above 0 and a thickness that is entered and below kIdoatuLimit; otherwise both fields
// get NO_VALUE and the dash replaces the shown one.
void CStage2_HaitiNnfDlg::UpdateAlpha() {
  CollectConditions(m_pWork.get());
  const double L = arrange::EditValue(*this, IDC_IDOATU);
  const double N = m_pWork ? m_pWork->NnfNValue : -1;
  double alpha = NO_VALUE;
  if (N > 0 && L != NO_VALUE && L < kIdoatuLimit && m_pWork) alpha = RoundDown(m_pWork->GetHokyoKokaAlpha(N, L), 0.5);
  arrange::SetEditValue(*this, IDC_ALPHA, alpha);
  arrange::SetEditValue(*this, IDC_ALPHA_SHOWN, alpha);
  arrange::ShowIds(*this, {IDC_ALPHA_NONE}, alpha == NO_VALUE);
  arrange::ShowIds(*this, {IDC_ALPHA_SHOWN}, alpha != NO_VALUE);
}

void CStage2_HaitiNnfDlg::SetupChart() {
  const int soil = m_pWork && m_pWork->NnfSoilType == 1 ? std::clamp(m_pWork->NnfFaiIndex, 0, 2) + 1 : 0;
  const haiti_nnf_layout::ChartRange& r = haiti_nnf_layout::kChartRanges[soil];
  GridInfo range;
  range.SetRangeX(r.n0, r.n1);
  range.SetRangeY(r.a0, r.a1);
  range.SetPitch(r.pn, r.pa);
  // The 0.5 turns the cut of the cast into rounding: sand gives (30 - 5) / 5 + 0.5 = 5.5, so 5
  // cells, and 18 / 2 + 0.5 = 9.5, so 9.
  range.SetMeshCount(static_cast<long>((r.n1 - r.n0) / r.pn + 0.5), static_cast<long>((r.a1 - r.a0) / r.pa + 0.5));
  m_chart.Init();
  m_chart.m_rect = GetDlgClientRect(this, IDC_CHART);
  m_chart.m_rect.OffsetRect(-m_chart.m_rect.left, -m_chart.m_rect.top);
  m_chart.SetRange(range);
  m_chart.SetGraphArea(11, 93, 8, 86, false);
}

// UpdateAlpha comes first, since it refreshes m_pWork, from which SetupChart takes the soil. The
// invalidated control is then painted through OnDrawItem.
void CStage2_HaitiNnfDlg::Recompute() {
  UpdateAlpha();
  SetupChart();
  if (CWnd* chart = GetDlgItem(IDC_CHART)) chart->InvalidateRect(nullptr);
}

void CStage2_HaitiNnfDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_CHART || !dis || !dis->pDC) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  DrawChart(dis->pDC, dis->rcItem);
}

void CStage2_HaitiNnfDlg::DrawChart(CDC* dc, const CRect& rc) {
  m_chart.m_rect = rc;
  m_chart.SetObjectDC(dc, GetDlgItem(IDC_CHART));
  m_chart.DrawBackScene(RGB(255, 255, 255));
  m_chart.DrawGridLines(false, false);
  CFont titleFont;
  titleFont.CreatePointFont(90, "ＭＳ 明朝", dc);
  CFont* oldFont = dc->SelectObject(&titleFont);
  m_chart.DrawTextA(m_chart.dpX(45), m_chart.dpY(94), "移動層の N値", false);
  m_chart.DrawTextA(m_chart.dpX(2.5), m_chart.dpY(30), "補強効果係数α", true);
  // A font must not be selected in the DC when its object is destroyed, so the old one goes back
  // before the early return below.
  dc->SelectObject(oldFont);
  const double L = arrange::EditValue(*this, IDC_IDOATU);
  if (L == NO_VALUE || L > kIdoatuLimit || !m_pWork) return;
  const double alpha = arrange::EditValue(*this, IDC_ALPHA);
  const GridInfo& r = m_chart.m_range;
  if (alpha != NO_VALUE) {
    CPen dash(PS_DASH, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&dash);
    double N = m_pWork->NnfNValue;
    // For N under 5 the guide lines move to the left edge of the chart, while α stays that of the
    // typed N: N = 3 is drawn at 5 with the α of 3.
    if (N >= 0 && N < 5) N = 5;
    m_chart.DrawLines(N, r.StartY(), N, alpha);
    m_chart.DrawLines(r.StartX(), alpha, N, alpha);
    dc->SelectObject(oldPen);
  }
  CPen curve(PS_SOLID, 1, RGB(255, 128, 128));
  CPen* oldPen = dc->SelectObject(&curve);
  CFont labelFont;
  labelFont.CreatePointFont(70, "ＭＳ 明朝", dc);
  oldFont = dc->SelectObject(&labelFont);
  const int textHeight = dc->GetTextExtent("0").cy;
  long lastLabel = -1000000;
  for (int l = 1; l <= 3; ++l) {
    double a1, b1, a2, b2;
    m_pWork->GetHokyoKokaFunction(a1, b1, a2, b2, l);
    double n = r.StartX();
    double prev = CStg2Engine::GetHokyoKokaAlpha(a1, b1, a2, b2, n);
    // Steps by 0.1 and hands next on as prev, so no point of a curve is computed twice. The 1e-9
    // absorbs the error that repeated adding builds up. The last step starts at EndX, so the curve
    // ends 0.1 beyond it.
    for (; n + 0.1 <= r.EndX() + 0.1 + 1e-9; n += 0.1) {
      const double next = CStg2Engine::GetHokyoKokaAlpha(a1, b1, a2, b2, n + 0.1);
      m_chart.DrawLines(n, prev, n + 0.1, next);
      prev = next;
    }
    // The label stands level with the curve's end, or with the top of the axis when the curve
    // leaves the chart there.
    long y = m_chart.wpY(std::min(prev, r.EndY())) - textHeight / 2;
    // Here y grows downward, so a label that would touch the one before is pushed below it. With a
    // text height of 12 and the last label at 40, a wanted 45 becomes 53.
    if (y < lastLabel + textHeight + 1) y = lastLabel + textHeight + 1;
    lastLabel = y;
    m_chart.DrawTextA(m_chart.wpX(r.EndX()) + m_chart.szX(1.5), y, Format("L=%dm", l), false);
  }
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
}

void CStage2_HaitiNnfDlg::OnOK() {
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) {
    // α goes with the thickness it is stored beside: a thickness typed
    // after the last recompute gets its own α, not the previous one's.
    UpdateAlpha();
    // Has to follow UpdateAlpha: NnfKokaAlpha is read from the IDC_ALPHA field, which UpdateAlpha
    // has just set.
    CollectConditions(m_pEngine);
    m_pEngine->NnfIdoatu[0] = arrange::EditValue(*this, IDC_IDOATU);
  }
  if (!kept.Confirm("補強材の配置条件")) return;
  stage::SendModified();
  // Cleared only once Confirm has agreed; a refusal returns above with the dialog still open.
  if (m_pEngine) m_pEngine->NnfChanged = 0;
  EndDialog(IDOK);
}

void CStage2_HaitiNnfDlg::OnEnterKey(CWnd* focus) { arrange::EnterMovesUnlessOk(*this, focus); }
