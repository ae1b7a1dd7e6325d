/*
 * Computes fa = L² / (√A × S) and the matching μ over a range of lengths or of spacings, lists
 * both in a grid and hands the series to the stage object for the chart. Edits go straight into
 * the case's slope-reduction record, but the calculation reads the controls, so OnEdit,
 * ApplyModeRule and OnReference have to keep the two in step. KeisanFaMu checks the inputs, sizes
 * its arrays by PointCount and replaces the stage's CCalcFaMu with a new one. OnDrawItem later
 * paints the frame from that object, not from the page's own vectors.
 */
#include "stage/conditions/sankouti_myu_fa_dlg.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/case/slope_reduction.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"

namespace {
using MyuFaPage = CSankoutiMyuFaDlg;
// The three input kinds carry one, two and three decimals, so a thousandth is fine enough for each
// of them. Thousandths relies on this; a fourth decimal here would be cut off in the point count.
constexpr NumSettings kLengthEdit = {.decimals = 1, .lo = 0.1, .hi = 99.9};
constexpr NumSettings kSpacingEdit = {.decimals = 2, .lo = 0.01, .hi = 99.99};
constexpr NumSettings kAreaEdit = {.decimals = 3, .lo = 0.001, .hi = 99.999};
// The most points a calculation lists: 0.01 m to 99.99 m by 0.01 m.
constexpr long kMostPoints = 9999;

// Starts without rows because KeisanFaMu sets the number at each calculation. The row heading,
// column 0, takes the running length or spacing, so fa is column 1 and μ column 2.
const GridDesign kFaGrid = {
    .rows = 0,
    .columns = {{.heading = "fa", .width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
                {.heading = "μ", .width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT}},
    .rowNumbers = false,
    .rowHeaderWidth = 4,
};

// WS_GROUP on the first radio button opens the group and the one on the first length field closes
// it, which confines the arrow keys to the two modes. CheckRadioButton takes an id range, so the
// ids of the two modes must stay adjacent.
const DialogTemplate kFaPage = {
    MyuFaPage::IDD, "のり面工係数 fa と低減係数", 420, 250,
    {
        {CtlKind::RadioButton, MyuFaPage::IDC_MODE_LENGTH, "打設間隔を固定し、長さからμの値を算出する", 7, 5, 260, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, MyuFaPage::IDC_MODE_SPACING, "補強材長さを固定し、平均打設間隔からμの値を算出する", 7, 17,
         260, 10},
        {CtlKind::Picture, MyuFaPage::IDC_FRAME, "", 7, 31, 236, 164},
        {CtlKind::Label, 11424, "fa = L{^2} / (B・S)　　μ = T0 / Tmax", 7, 200, 236, 10},
        {CtlKind::Label, 11419, "B = A{^1/2}　B : のり面工有効幅", 7, 212, 236, 10},
        {CtlKind::Label, -1, "S = (SV×SH){^1/2}　SV : 縦間隔 (m) , SH : 水平間隔 (m)", 7, 224, 236, 10},
        {CtlKind::Static, -1, "補強材長さ", 250, 33, 60, 9},
        {CtlKind::Static, -1, "L =", 258, 46, 14, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_L_FROM, "", 274, 44, 36, 12, WS_TABSTOP | WS_GROUP, kLengthEdit},
        {CtlKind::Static, -1, "～", 312, 46, 10, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_L_TO, "", 324, 44, 36, 12, WS_TABSTOP, kLengthEdit},
        {CtlKind::Static, -1, "(m)", 362, 46, 14, 9},
        {CtlKind::Static, -1, "計算ピッチ", 274, 61, 40, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_L_PITCH, "", 324, 59, 36, 12, WS_TABSTOP, kLengthEdit},
        {CtlKind::Static, -1, "補強材平均打設間隔", 250, 77, 90, 9},
        {CtlKind::Static, -1, "S =", 258, 90, 14, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_S_FROM, "", 274, 88, 36, 12, WS_TABSTOP, kSpacingEdit},
        {CtlKind::Static, -1, " ～", 312, 90, 10, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_S_TO, "", 324, 88, 36, 12, WS_TABSTOP, kSpacingEdit},
        {CtlKind::Static, -1, "(m)", 362, 90, 14, 9},
        {CtlKind::Static, -1, "計算ピッチ", 274, 105, 40, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_S_PITCH, "", 324, 103, 36, 12, WS_TABSTOP, kSpacingEdit},
        {CtlKind::Static, -1, "補強材1本あたりの受圧面積", 250, 121, 110, 9},
        {CtlKind::Static, -1, "A =", 258, 134, 14, 9},
        {CtlKind::NumEdit, MyuFaPage::IDC_AREA, "", 274, 132, 36, 12, WS_TABSTOP, kAreaEdit},
        {CtlKind::Label, -1, "(m{^2})", 312, 134, 20, 10},
        {CtlKind::PushButton, MyuFaPage::IDC_REFERENCE, "参考値", 340, 131, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, MyuFaPage::IDC_CALC, "指定条件で計算", 250, 152, 64, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "μの", 250, 174, 14, 9},
        {CtlKind::Static, MyuFaPage::IDC_MAX, "最大値", 264, 174, 52, 9},
        {CtlKind::Static, -1, "μの", 250, 186, 14, 9},
        {CtlKind::Static, MyuFaPage::IDC_MIN, "最小値", 264, 186, 52, 9},
        {CtlKind::Static, -1, "計算結果一覧", 318, 152, 70, 9},
        {CtlKind::Grid, MyuFaPage::IDC_GRID, "", 318, 163, 98, 82, WS_TABSTOP, {}, &kFaGrid},
    },
    DS_CHILD};
// Has to stay below kFaPage: objects at namespace scope in one source file are built from top to
// bottom, and this one takes the finished template.
const plat::DialogTemplateRegistrar kFaPageRegistered(kFaPage);

// A value in thousandths, as a whole number: the inputs carry at most three
// decimals, so the part below a millionth is the binary form's noise
// (4.35 x 1000 is 4349.99...) and does not take a thousandth away.
long long Thousandths(double v) { return static_cast<long long>(std::floor(v * 1000.0 + 1e-6)); }
}  // namespace

CSankoutiMyuFaDlg::CSankoutiMyuFaDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_MODE_LENGTH, [this] { ApplyModeRule(); });
  On(BN_CLICKED, IDC_MODE_SPACING, [this] { ApplyModeRule(); });
  // The seven inputs share one handler. The id is captured by value because the loop variable is
  // gone by the time an edit arrives.
  for (int id : {IDC_L_FROM, IDC_L_TO, IDC_L_PITCH, IDC_S_FROM, IDC_S_TO, IDC_S_PITCH, IDC_AREA})
    On(EN_CHANGE, id, [this, id] { OnEdit(id); });
  On(BN_CLICKED, IDC_REFERENCE, &MyuFaPage::OnReference);
  On(BN_CLICKED, IDC_CALC, &MyuFaPage::KeisanFaMu);
}

void CSankoutiMyuFaDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

void CSankoutiMyuFaDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// The radio button must follow the record before ApplyModeRule runs, since that call writes the
// checked mode back. A stored mode other than 1 shows as the length mode; if it was not 0 either,
// it is rewritten to 0 and reported as a change.
BOOL CSankoutiMyuFaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckRadioButton(IDC_MODE_LENGTH, IDC_MODE_SPACING, IDC_MODE_LENGTH);
  if (CSlopeReduction* r = m_pCase ? m_pCase->GetSlopeReduction() : nullptr) {
    if (r->m_mode == 1) CheckRadioButton(IDC_MODE_LENGTH, IDC_MODE_SPACING, IDC_MODE_SPACING);
    // The record's numbers are copied into this table before the first SetValue, so a change
    // notice raised while one field is filled cannot alter what the later fields receive.
    const struct {
      int id;
      double value;
    } values[] = {{IDC_L_FROM, r->m_lenFrom},   {IDC_L_TO, r->m_lenTo},     {IDC_L_PITCH, r->m_lenPitch},
                  {IDC_S_FROM, r->m_spanFrom},  {IDC_S_TO, r->m_spanTo},    {IDC_S_PITCH, r->m_spanPitch},
                  {IDC_AREA, r->m_area}};
    for (const auto& v : values) Item<CZ_Edit>(v.id)->SetValue(v.value);
  }
  ApplyModeRule();
  return TRUE;
}

// Enables the end and the pitch of the running quantity only. Both start fields stay open in
// either mode, because the start field of the other quantity holds its fixed value: in length mode
// S is read from IDC_S_FROM.
void CSankoutiMyuFaDlg::ApplyModeRule() {
  const bool byLength = IsDlgButtonChecked(IDC_MODE_LENGTH) == BST_CHECKED;
  GetDlgItem(IDC_L_TO)->EnableWindow(byLength);
  GetDlgItem(IDC_L_PITCH)->EnableWindow(byLength);
  GetDlgItem(IDC_S_TO)->EnableWindow(!byLength);
  GetDlgItem(IDC_S_PITCH)->EnableWindow(!byLength);
  const int mode = byLength ? 0 : 1;
  // The record is touched only when the mode differs, so opening the page on an unchanged mode
  // does not mark the case as modified.
  if (CSlopeReduction* r = m_pCase ? m_pCase->GetSlopeReduction() : nullptr; r && r->m_mode != mode) {
    r->m_mode = mode;
    stage::SendModified();
  }
}

// Maps the control to its field in the slope-reduction record. A new input needs a case here as
// well as an entry in the constructor's list and in OnInitDialog's table.
void CSankoutiMyuFaDlg::OnEdit(int id) {
  CSlopeReduction* r = m_pCase ? m_pCase->GetSlopeReduction() : nullptr;
  if (!r) return;
  double* field = nullptr;
  switch (id) {
    case IDC_L_FROM: field = &r->m_lenFrom; break;
    case IDC_L_TO: field = &r->m_lenTo; break;
    case IDC_L_PITCH: field = &r->m_lenPitch; break;
    case IDC_S_FROM: field = &r->m_spanFrom; break;
    case IDC_S_TO: field = &r->m_spanTo; break;
    case IDC_S_PITCH: field = &r->m_spanPitch; break;
    case IDC_AREA: field = &r->m_area; break;
    default: return;
  }
  const double value = Item<CZ_Edit>(id)->GetValue();
  // An edit that leaves the number as it was, such as 2.5 becoming 2.50, is not reported as a
  // change.
  if (*field == value) return;
  *field = value;
  stage::SendModified();
}

void CSankoutiMyuFaDlg::OnReference() {
  if (!m_pCase) return;
  const double area = m_pCase->GetHanManager()->NijiRefZyuatuDlgShow(m_pCase->GetKohoType());
  // NO_VALUE means that no area was chosen; the field and the record then keep what they had.
  if (area == NO_VALUE) return;
  Item<CZ_Edit>(IDC_AREA)->SetValue(area);
  m_pCase->GetSlopeReduction()->m_area = area;
  stage::SendModified();
}

// From 1.0 to 2.0 by 0.3 the thousandths give 999 / 300 = 3, plus 2 makes 5 points: 1.0, 1.3, 1.6,
// 1.9 and 2.0. Callers order the ends first; a reversed range does not count downwards.
long CSankoutiMyuFaDlg::PointCount(double from, double to, double pitch) {
  if (from == to || !(pitch > 0)) return 1;
  // Taking 1 off the distance keeps an exact multiple from counting its end twice: 1.0 to 2.0 by
  // 0.5 gives 999 / 500 = 1, plus 2 makes 3. The 2 stands for the start and the end. A pitch under
  // a thousandth counts as one thousandth, which avoids a division by zero.
  const long long n = (Thousandths(to) - Thousandths(from) - 1) / std::max(1LL, Thousandths(pitch)) + 2;
  return static_cast<long>(std::clamp(n, 1LL, static_cast<long long>(kMostPoints)));
}

// Rejects missing and zero inputs before anything is changed, so a refused calculation leaves the
// last list, vectors and chart in place.
void CSankoutiMyuFaDlg::KeisanFaMu() {
  int m = -1;
  if (IsDlgButtonChecked(IDC_MODE_LENGTH) == BST_CHECKED) m = 0;
  else if (IsDlgButtonChecked(IDC_MODE_SPACING) == BST_CHECKED) m = 1;
  if (m < 0) return;
  auto value = [this](int id) { return Item<CZ_Edit>(id)->GetValue(); };
  const double lFrom = value(IDC_L_FROM), lTo = value(IDC_L_TO), lPitch = value(IDC_L_PITCH);
  const double sFrom = value(IDC_S_FROM), sTo = value(IDC_S_TO), sPitch = value(IDC_S_PITCH);
  const double area = value(IDC_AREA);
  double from = m == 0 ? lFrom : sFrom, to = m == 0 ? lTo : sTo;
  const double pitch = m == 0 ? lPitch : sPitch;
  // The fixed quantity comes from the start field of the group that is not running.
  const double fixed = m == 0 ? sFrom : lFrom;
  // Only the fields that this mode uses are tested. The end and pitch of the fixed quantity may be
  // empty, as they are disabled.
  for (double v : {from, to, pitch, area, fixed})
    if (v == NO_VALUE) {
      plat::Ui().MessageBox("入力されていない箇所があります。", "計算できません", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  if (area == 0 || fixed == 0) {
    plat::Ui().MessageBox("0 が入力されている箇所があります。", "計算できません", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A range typed backwards is accepted; PointCount and the loop need from to be the smaller end.
  if (from > to) std::swap(from, to);
  const long n = PointCount(from, to, pitch);

  m_grid.SetMaxRows(n);
  m_grid.ClearData(-1, -1, -1, -1);
  sheet::SetText(m_grid, 0, 0, CString(m == 0 ? "長さ L" : "間隔 S"));
  m_fa.assign(static_cast<size_t>(n), NO_VALUE);
  m_mu.assign(static_cast<size_t>(n), NO_VALUE);
  std::vector<double> x(static_cast<size_t>(n));
  double muMin = NO_VALUE, muMax = NO_VALUE;
  for (long i = 0; i < n; ++i) {
    double xi = from + static_cast<double>(i) * pitch;
    // The last step may pass the end and is pulled back to it: 1.0 + 4 × 0.3 = 2.2 becomes 2.0.
    if (xi > to) xi = to;
    x[static_cast<size_t>(i)] = xi;
    sheet::SetText(m_grid, 0, i + 1, Format(m == 0 ? "%.1f" : "%.2f", xi));
    const double length = m == 0 ? xi : fixed;
    const double spacing = m == 0 ? fixed : xi;
    // With L = 3.0, A = 2.25 and S = 1.5 this is 9 / (1.5 × 1.5) = 4.
    double fa = length * length / (std::sqrt(area) * spacing);
    // A spacing range that starts at 0 divides by zero at its first point; that point is kept as
    // NO_VALUE and the rest are still calculated.
    if (!std::isfinite(fa)) fa = NO_VALUE;
    sheet::SetText(m_grid, 1, i + 1, fa, 4);
    // fa is read back from its cell, so μ follows from the number the grid holds and not from the
    // raw quotient.
    fa = sheet::GetText(m_grid, 1, i + 1);
    const double mu = fa != NO_VALUE && fa != 0 ? CCalcFaMu::MuOfFa(fa) : NO_VALUE;
    sheet::SetText(m_grid, 2, i + 1, mu, 4);
    m_fa[static_cast<size_t>(i)] = fa;
    m_mu[static_cast<size_t>(i)] = mu;
    // Points without a usable fa or μ keep their row but stay out of the extremes.
    if (fa == NO_VALUE || fa == 0 || mu == NO_VALUE) continue;
    if (muMin == NO_VALUE || mu < muMin) muMin = mu;
    if (muMax == NO_VALUE || mu > muMax) muMax = mu;
  }
  m_nCount = n;
  m_nMode = m;
  m_dMuMin = muMin;
  m_dMuMax = muMax;
  if (muMax != NO_VALUE) {
    SetDlgItemText(IDC_MAX, Format("最大値 %8.4f", muMax));
    SetDlgItemText(IDC_MIN, Format("最小値 %8.4f", muMin));
  }

  auto faMu = std::make_unique<CCalcFaMu>();
  faMu->SetCalcType(m);
  faMu->SetCalcCount(n);
  faMu->SetMuMin(muMin);
  faMu->SetMuMax(muMax);
  faMu->SetArea(area);
  // The fixed quantity is passed as a range with equal ends and NO_VALUE as pitch; the running one
  // is passed with its ends in order.
  if (m == 0) {
    faMu->SetLRange(std::min(lFrom, lTo), std::max(lFrom, lTo), lPitch);
    faMu->SetSRange(sFrom, sFrom, NO_VALUE);
  } else {
    faMu->SetLRange(lFrom, lFrom, NO_VALUE);
    faMu->SetSRange(std::min(sFrom, sTo), std::max(sFrom, sTo), sPitch);
  }
  faMu->NewDataArrayMemory(n);
  for (long i = 0; i < n; ++i) {
    faMu->GetFaArray()[i] = m_fa[static_cast<size_t>(i)];
    faMu->GetMuArray()[i] = m_mu[static_cast<size_t>(i)];
    faMu->GetValueArray()[i] = x[static_cast<size_t>(i)];
  }
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetClientRect(&frame);
  faMu->SetDrawRect(frame);
  GetDlgItem(IDC_FRAME)->InvalidateRect(&frame);
  if (m_pStage) {
    // The stage holds a plain pointer, so the former result is deleted here before release() hands
    // over the new one. Without a stage the unique_ptr frees the result at the end of the method.
    delete m_pStage->GetFaMuPointer();
    m_pStage->SetFaMuPointer(faMu.release());
  }
}

// The frame is painted from the stage's result. If there is none yet, MakeFaMu is asked for one,
// and the rectangle is set again at each paint so that the chart fits the area being drawn.
void CSankoutiMyuFaDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_FRAME || !m_pStage) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  if (!m_pStage->GetFaMuPointer()) m_pStage->MakeFaMu();
  if (CCalcFaMu* faMu = m_pStage->GetFaMuPointer()) faMu->SetDrawRect(dis->rcItem);
  m_pStage->FaMuDraw(dis->pDC);
}
