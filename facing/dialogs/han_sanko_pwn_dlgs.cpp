/*
 * Three look-up dialogs for the power-net result share one base that holds up to three slip
 * results and shows one of them at a time. SetData hands over the result pointers before the
 * dialog opens. The base's OnInitDialog then picks the slip and calls the virtual Fill, and a
 * change in the combo box calls Fill again. The Pmax and Tpa dialogs just display values, while
 * the To dialog can also write the chosen mode and typed value back to slip 0 and recalculate it.
 * Grid columns and the value lists in the Fill methods are matched by position, so they must be
 * changed together.
 */
#include "facing/dialogs/han_sanko_pwn_dlgs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_result_pwn_dlgs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using SankoPmaxT = CHanSankoPmaxDlg;
using SankoToT = CHanSankoToDlg;
using SankoTpaT = CHanSankoTpaDlg;

constexpr int kSankoDecimals = 4;

// Every column made here is locked static text, aligned right; the default width is 8, and the
// paired half columns of model B pass 6.
GridColumn SankoColumn(const char* heading, double width = 8) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}

const GridDesign kPmaxGridA = {
    .rows = 0,
    .columns = {SankoColumn("崩壊角度\nβ(°)"), SankoColumn("断面積高さ\nt'(m)"), SankoColumn("すべり面長\nS(m)"),
                SankoColumn("断面積\na(m2)"), SankoColumn("底面積\nA(m2)"), SankoColumn("重量\nW(kN)"),
                SankoColumn("押抜き力\nPA(kN)")},
    .headerRows = 1,
    .rowHeaderWidth = 3,
    .texts = {{-1000, -1000, "No"}},
    .operationMode = GRID_OP_READ,
};
// The grid has two header rows, -1000 on top and -999 below. Columns 4 to 11 form four pairs: for
// example {4, -1000, 2, 1} stretches the heading of column 4 over column 5, and the -999 texts
// name the halves S1 and S2. That is why the second column of each pair has an empty heading. The
// other columns and the row header span both header rows instead.
const GridDesign kPmaxGridB = {
    .rows = 0,
    .columns = {SankoColumn("崩壊角度\nβ(°)"), SankoColumn("台形上辺\ne1(m)"), SankoColumn("三角形底辺\ne2(m)"),
                SankoColumn("すべり面長", 6), SankoColumn("", 6), SankoColumn("断面積", 6), SankoColumn("", 6),
                SankoColumn("底面積", 6), SankoColumn("", 6), SankoColumn("重量", 6), SankoColumn("", 6),
                SankoColumn("滑動力\nX(kN)"), SankoColumn("押抜き力\nPB(kN)")},
    .headerRows = 2,
    .rowHeaderWidth = 3,
    .texts = {{-1000, -1000, "No"}, {4, -999, "S1(m)"}, {5, -999, "S2(m)"}, {6, -999, "a1(m2)"},
              {7, -999, "a2(m2)"}, {8, -999, "A1(m2)"}, {9, -999, "A2(m2)"}, {10, -999, "W1(kN)"},
              {11, -999, "W2(kN)"}},
    .spans = {{-1000, -1000, 1, 2}, {1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 1, 2}, {4, -1000, 2, 1},
              {6, -1000, 2, 1}, {8, -1000, 2, 1}, {10, -1000, 2, 1}, {12, -1000, 1, 2}, {13, -1000, 1, 2}},
    .operationMode = GRID_OP_READ,
};
const GridDesign kToGrid = {
    .rows = 0,
    .columns = {SankoColumn("δi\n(°)"), SankoColumn("αi+δi\n(°)"), SankoColumn("φi\n(°)"), SankoColumn("cos(αi+δi)"),
                SankoColumn("sin(αi+δi)\n×tanφi"), SankoColumn("TRd\n(kN)"), SankoColumn("Tsa\n(kN)")},
    .rowHeaderWidth = 5,
    .texts = {{-1000, -1000, "補強材\nNo."}},
    .operationMode = GRID_OP_READ,
};
// A single row that sits under kToGrid as its summary line. It repeats the seven columns and the
// row header width so that the adopted values line up below the member columns. Fill writes
// columns 6 and 7 and leaves the others blank.
const GridDesign kToAdoptGrid = {
    .rows = 1,
    .columns = {SankoColumn(""), SankoColumn(""), SankoColumn(""), SankoColumn(""), SankoColumn(""), SankoColumn(""),
                SankoColumn("")},
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{-1000, 1, "採用値"}},
    .operationMode = GRID_OP_READ,
};
const GridDesign kTpaGrid = {
    .rows = 0,
    .columns = {SankoColumn("T2pa\n(kN)"), SankoColumn("Tsa\n(kN)"), SankoColumn("Tpa\n(kN)")},
    .rowHeaderWidth = 5,
    .texts = {{-1000, -1000, "補強材\nNo."}},
    .operationMode = GRID_OP_READ,
};
// The summary line under kTpaGrid, built with the same three columns so that they line up; Fill
// writes column 3 alone.
const GridDesign kTpaAdoptGrid = {
    .rows = 1,
    .columns = {SankoColumn(""), SankoColumn(""), SankoColumn("")},
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{-1000, 1, "採用値"}},
    .operationMode = GRID_OP_READ,
};

constexpr NumSettings kSankoToNum = {.decimals = 3, .lo = 0.0, .hi = 99999.999};

// The combo box and the hidden text below take the same spot in all three templates. OnInitDialog
// leaves the combo visible or swaps it for the text, so the two must keep the same ids and
// position.
ControlItem SankoSlipCombo(int x, int y) {
  return {CtlKind::ComboList, CHanSankoPwnDlg::IDC_SLIP, "", x, y, 60, 80, WS_TABSTOP};
}
ControlItem SankoSlipText(int x, int y) {
  return {CtlKind::Static, CHanSankoPwnDlg::IDC_SLIP_TEXT, "", x, y + 2, 60, 10, WS_HIDDEN};
}

const DialogTemplate kSankoPmaxTemplate = {
    SankoPmaxT::IDD, "Pmax参照", 420, 300,
    {
        SankoSlipCombo(7, 5),
        SankoSlipText(7, 5),
        {CtlKind::Picture, SankoPmaxT::IDC_PICTURE, "", 300, 5, 113, 60},
        {CtlKind::Static, -1, "モデルA  β≧", 7, 24, 50, 10},
        {CtlKind::Label, SankoPmaxT::IDC_BETA_A, "", 58, 24, 40, 10},
        {CtlKind::PushButton, SankoPmaxT::IDC_FIG_A, "参考図", 240, 22, 50, 14, WS_TABSTOP},
        {CtlKind::Grid, SankoPmaxT::IDC_GRID_A, "", 7, 40, 283, 90, WS_TABSTOP, {}, &kPmaxGridA},
        {CtlKind::Static, -1, "モデルB  β＜", 7, 136, 50, 10},
        {CtlKind::Label, SankoPmaxT::IDC_BETA_B, "", 58, 136, 40, 10},
        {CtlKind::PushButton, SankoPmaxT::IDC_FIG_B, "参考図", 240, 134, 50, 14, WS_TABSTOP},
        {CtlKind::Grid, SankoPmaxT::IDC_GRID_B, "", 7, 152, 406, 100, WS_TABSTOP, {}, &kPmaxGridB},
        {CtlKind::Static, -1, "最大ネット押抜き力  Pmax = MAX( PA, PB) =", 7, 260, 170, 10},
        {CtlKind::Label, SankoPmaxT::IDC_PMAX, "", 178, 260, 50, 10},
        {CtlKind::Static, -1, "(kN)", 230, 260, 20, 10},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 363, 279, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSankoPmaxRegistered(kSankoPmaxTemplate);

// The radio button IDC_DESIGN and the hidden text IDC_DESIGN_TEXT overlap on purpose: the text
// replaces the button when the dialog is for viewing. WS_GROUP on IDC_DESIGN opens the radio group
// and WS_GROUP on the number field closes it, which gives DDX_Radio the index 0 for the design
// load and 1 for the free value.
const DialogTemplate kSankoToTemplate = {
    SankoToT::IDD, "T0、Tsa参照", 370, 260,
    {
        SankoSlipCombo(7, 5),
        SankoSlipText(7, 5),
        {CtlKind::Grid, SankoToT::IDC_GRID, "", 7, 22, 356, 120, WS_TABSTOP, {}, &kToGrid},
        {CtlKind::Grid, SankoToT::IDC_GRID_ADOPT, "", 7, 144, 356, 22, 0, {}, &kToAdoptGrid},
        {CtlKind::Static, -1, "Vd =", 7, 172, 20, 10},
        {CtlKind::Label, SankoToT::IDC_VD, "", 30, 172, 50, 10},
        {CtlKind::Static, -1, "(kN)", 82, 172, 20, 10},
        {CtlKind::Static, -1, "To = MAX( Vd, TRd) =", 110, 172, 80, 10},
        {CtlKind::Label, SankoToT::IDC_TO, "", 192, 172, 50, 10},
        {CtlKind::Static, -1, "(kN/本)", 244, 172, 30, 10},
        {CtlKind::GroupBox, -1, "設計荷重", 7, 186, 356, 48},
        {CtlKind::RadioButton, SankoToT::IDC_DESIGN, "補強材の設計荷重", 15, 199, 90, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, SankoToT::IDC_ANY, "任意", 15, 216, 40, 10},
        {CtlKind::Static, SankoToT::IDC_DESIGN_TEXT, "補強材の設計荷重", 15, 199, 90, 10, WS_HIDDEN},
        {CtlKind::Static, SankoToT::IDC_TO_LABEL, "To =", 60, 217, 20, 10},
        {CtlKind::NumEdit, SankoToT::IDC_TO_ANY, "", 82, 215, 60, 12, WS_TABSTOP | WS_GROUP, kSankoToNum},
        {CtlKind::Static, SankoToT::IDC_TO_UNIT, "(kN/本)", 146, 217, 30, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 255, 240, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 313, 240, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSankoToRegistered(kSankoToTemplate);

const DialogTemplate kSankoTpaTemplate = {
    SankoTpaT::IDD, "Tpa参照", 230, 200,
    {
        SankoSlipCombo(7, 5),
        SankoSlipText(7, 5),
        {CtlKind::Grid, SankoTpaT::IDC_GRID, "", 7, 22, 216, 120, WS_TABSTOP, {}, &kTpaGrid},
        {CtlKind::Grid, SankoTpaT::IDC_GRID_ADOPT, "", 7, 144, 216, 22, 0, {}, &kTpaAdoptGrid},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 173, 179, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSankoTpaRegistered(kSankoTpaTemplate);

// The member rows of the array as grid rows; a missing row stays empty.
void SankoMemberRows(CSpreadSheet60& g, const CHanResultArray* a,
                     const std::function<void(long, const CHanHokyo&)>& fill) {
  // A null array counts as zero members, so the grid ends up empty. Going through 0 rows first
  // drops what the previously shown slip left in the rows; without it a null member could show old
  // values.
  const long n = a ? a->m_aHokyo.GetSize() : 0;
  g.SetMaxRows(0);
  g.SetMaxRows(n);
  for (long i = 0; i < n; ++i)
    if (const CHanHokyo* h = a->m_aHokyo.GetAt(static_cast<int>(i))) fill(i + 1, *h);
}

// Gives three decimals, so 12.5 becomes "12.500", and an empty string for NO_VALUE so that the
// marker number is not displayed.
CString SankoNumber(double v) { return v == NO_VALUE ? CString() : Format("%.3lf", v); }

// The row of the largest force not below 0 (the first of equals): the grid
// white, that row yellow, and scrolled near the top. 0 when none.
long SankoMarkLargest(CSpreadSheet60& g, const std::vector<double>& forces, long cols) {
  // best is a 1-based grid row, with 0 meaning that nothing has been found yet. The strict > keeps
  // the first of equal forces: for 3.0, NO_VALUE, 7.5, 7.5 the result is row 3. Testing best == 0
  // lets a force of exactly 0 win when it comes first.
  long best = 0;
  double bestForce = 0.0;
  for (size_t i = 0; i < forces.size(); ++i) {
    const double f = forces[i];
    if (f == NO_VALUE || f < 0.0) continue;
    if (best == 0 || f > bestForce) {
      best = static_cast<long>(i) + 1;
      bestForce = f;
    }
  }
  // With no usable force the colours and the scroll position are left alone.
  if (best == 0) return 0;
  const long rows = static_cast<long>(forces.size());
  sheet::SetBackColorBlock(g, 1, 1, cols, rows, RGB(255, 255, 255));
  sheet::SetBackColorBlock(g, 1, best, cols, best, RGB(255, 255, 0));
  // Keeps up to four rows visible above the marked one: row 10 puts row 6 at the top, while row 3
  // would give -1 and is held at 1.
  g.SetTopRow(std::max(1L, best - 4));
  return best;
}

// Converts degrees to radians before calling fn, so 30 with std::sin gives 0.5. NO_VALUE is passed
// through, since a sine of the marker would look like a real result.
double SankoDegrees(double deg, double (*fn)(double)) {
  return deg == NO_VALUE ? NO_VALUE : fn(deg * std::numbers::pi / 180.0);
}
}  // namespace

// ---- the slip choice the three share ----

CHanSankoPwnDlg::CHanSankoPwnDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {
  On(CBN_SELCHANGE, IDC_SLIP, &CHanSankoPwnDlg::OnSlipChange);
}

// Stores the pointers without copying the results, so the arrays must outlive the dialog. Call it
// before the dialog opens, because OnInitDialog reads all of these members. The shown slip goes
// back to the first one.
void CHanSankoPwnDlg::SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b,
                              CHanResultArray* c) {
  m_nCaller = caller;
  m_bRepeat = repeat;
  m_nRepeatStyle = repeatStyle;
  m_slips = {a, b, c};
  m_nSlip = 0;
}

BOOL CHanSankoPwnDlg::OnInitDialog() {
  // This has to come first: the derived classes bind their grids and labels in DoDataExchange, and
  // the Fill at the end writes to them.
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SLIP);
  const bool arcs = m_nRepeatStyle == 0;
  const char* chosen = arcs ? "選択円弧" : "選択直線";
  auto showText = [&](const char* text) {
    combo->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_SLIP_TEXT)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_SLIP_TEXT, text);
  };
  // Caller 0 with a repeated search is the one case that keeps the combo box. In the other cases a
  // fixed text takes its place and m_nSlip stays 0, so the first array is shown.
  if (m_nCaller == 0 && !m_bRepeat) {
    showText("指定すべり");
  } else if (m_nCaller == 0) {
    for (int s = 0; s < 3; ++s)
      if (pwnres::IsValidSlip(Slip(s))) combo->AddString(pwnres::SlipText(s, m_nRepeatStyle));
    // Moves m_nSlip to the first valid slip so that it agrees with entry 0 of the combo, which
    // lists valid slips alone. If slips 0 and 1 are both invalid it ends at 2. The test for
    // m_nSlip == 1 keeps a valid slip 0 from being skipped when slip 1 is invalid.
    if (!pwnres::IsValidSlip(Slip(0))) m_nSlip = 1;
    if (!pwnres::IsValidSlip(Slip(1)) && m_nSlip == 1) m_nSlip = 2;
  } else if (m_nCaller == 1) {
    showText(m_bRepeat ? chosen : "指定すべり");
  } else {
    showText(chosen);
  }
  combo->SetCurSel(0);
  // Setting the selection from code sends no CBN_SELCHANGE, so the first fill has to be called
  // here.
  Fill();
  return TRUE;
}

void CHanSankoPwnDlg::OnSlipChange() {
  auto* combo = Item<CComboBox>(IDC_SLIP);
  const int sel = combo->GetCurSel();
  // The position in the list is not the slip number, because invalid slips are left out: with slip
  // 1 missing, entry 1 is slip 2. The number is therefore recovered from the entry's text. No
  // selection or an unknown text gives a negative number and leaves the display as it is.
  const int slip = sel >= 0 ? pwnres::SlipOfText(combo->GetLBText(sel)) : -1;
  if (slip < 0) return;
  m_nSlip = slip;
  Fill();
}

void CHanSankoPwnDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// ---- 1327: Pmax ----

CHanSankoPmaxDlg::CHanSankoPmaxDlg(CWnd* parent) : CHanSankoPwnDlg(IDD, parent) {
  On(BN_CLICKED, IDC_FIG_A, [this] { OnFigure(0); });
  On(BN_CLICKED, IDC_FIG_B, [this] { OnFigure(1); });
}

void CHanSankoPmaxDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_BETA_A, m_betaA);
  DDX_Control(pDX, IDC_BETA_B, m_betaB);
  DDX_Control(pDX, IDC_PMAX, m_pmax);
  DDX_Control(pDX, IDC_GRID_A, m_gridA);
  DDX_Control(pDX, IDC_GRID_B, m_gridB);
}

BOOL CHanSankoPmaxDlg::OnInitDialog() { return CHanSankoPwnDlg::OnInitDialog(); }

void CHanSankoPmaxDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // The picture is drawn by the dialog itself; other owner-drawn controls go to the base class.
  if (id == IDC_PICTURE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "崩壊モデル");
  else CDialog::OnDrawItem(id, dis);
}

void CHanSankoPmaxDlg::Fill() {
  CHanResultArray* a = Shown();
  // The values come from the first result of the array, and just when it is a CHanResultNiji that
  // carries a m_pResPwn. The pointer form of dynamic_cast gives null for another type, which the
  // next test catches.
  auto* r = a && a->GetSize() > 0 ? dynamic_cast<CHanResultNiji*>(a->GetAt(0)) : nullptr;
  if (!r || !r->m_pResPwn) return;
  CHanResPwn& pwn = *r->m_pResPwn;
  // One angle divides the two models, A at or above it and B below it, so both labels receive
  // Beta0.
  m_betaA.SetCaption(SankoNumber(pwn.Beta0));
  m_betaB.SetCaption(SankoNumber(pwn.Beta0));
  m_pmax.SetCaption(SankoNumber(pwn.GetPMax()));
  // Builds the collapse rows from the member spacings and the array's governing values. It has to
  // run before the row counts and rows are read below.
  pwn.CreateAryNakanuke(&r->m_Res.Niji, r->m_dTateKankaku, r->m_dSuiheiKankaku, a->m_dTRdMax, a->m_dTsaMin,
                        a->m_dTpaMin, a->m_dDeltaAve, a->m_dDep);

  const GridPaintHeld paintHeldA(m_gridA);
  const long nA = pwn.GetResSizeA();
  m_gridA.SetMaxRows(0);
  m_gridA.SetMaxRows(nA);
  std::vector<double> forcesA;
  for (long i = 0; i < nA; ++i) {
    const CDataPwnNakanuke* e = pwn.GetAtResA(static_cast<int>(i));
    // An entry is added even for a missing row, before the continue, so that index i of forcesA
    // still belongs to grid row i + 1. Otherwise SankoMarkLargest would colour the wrong row.
    forcesA.push_back(e ? e->PA : NO_VALUE);
    if (!e) continue;
    // The order is that of the columns in kPmaxGridA, with PA last.
    const double values[7] = {e->Beta, e->Hw, e->La, e->Aa, e->Sa, e->Wa, e->PA};
    for (long c = 0; c < 7; ++c) sheet::SetText(m_gridA, c + 1, i + 1, values[c], kSankoDecimals);
  }
  SankoMarkLargest(m_gridA, forcesA, 7);
  m_gridA.SetReDraw(TRUE);

  const GridPaintHeld paintHeldB(m_gridB);
  const long nB = pwn.GetResSizeB();
  m_gridB.SetMaxRows(0);
  m_gridB.SetMaxRows(nB);
  std::vector<double> forcesB;
  for (long i = 0; i < nB; ++i) {
    const CDataPwnNakanuke* e = pwn.GetAtResB(static_cast<int>(i));
    forcesB.push_back(e ? e->PB : NO_VALUE);
    if (!e) continue;
    // The order follows kPmaxGridB: the paired values go side by side under the split headings,
    // then Pab under the sliding force and PB under the push-out force. The row is marked by PB,
    // not by Pab.
    const double values[13] = {e->Beta, e->Lt, e->Lr, e->La, e->Lb, e->Aa, e->Ab,
                               e->Sa,   e->Sb, e->Wa, e->Wb, e->Pab, e->PB};
    for (long c = 0; c < 13; ++c) sheet::SetText(m_gridB, c + 1, i + 1, values[c], kSankoDecimals);
  }
  SankoMarkLargest(m_gridB, forcesB, 13);
  m_gridB.SetReDraw(TRUE);
}

// Type 0 comes from the button of model A and type 1 from that of model B.
void CHanSankoPmaxDlg::OnFigure(int type) {
  CHanRefZuDlg dlg(this);
  dlg.SetType(type);
  dlg.DoModal();
}

// ---- 1323: To and Tsa ----

CHanSankoToDlg::CHanSankoToDlg(CWnd* parent) : CHanSankoPwnDlg(IDD, parent) {
  On(BN_CLICKED, IDC_DESIGN, &SankoToT::OnRadio);
  On(BN_CLICKED, IDC_ANY, &SankoToT::OnRadio);
}

// The base SetData is not virtual, so this one hides it. It must be called through CHanSankoToDlg;
// a call through the base type would leave m_nStage at its old value and load and store the mode
// for the wrong stage.
void CHanSankoToDlg::SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b,
                             CHanResultArray* c) {
  CHanSankoPwnDlg::SetData(caller, repeat, repeatStyle, a, b, c);
  m_nStage = (caller == 0 || caller == 1) ? 2 : 3;
}

void CHanSankoToDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_TO, m_to);
  DDX_Control(pDX, IDC_VD, m_vd);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_GRID_ADOPT, m_gridAdopt);
  DDX_Radio(pDX, IDC_DESIGN, m_nSelect);
  DDX_Text(pDX, IDC_TO_ANY, m_dTo);
}

BOOL CHanSankoToDlg::OnInitDialog() {
  CHanSankoPwnDlg::OnInitDialog();
  CHanResultArray* a = Slip(0);
  // The mode and typed value belong to slip 0, whichever slip is being shown. The base class has
  // already exchanged data once with the defaults, so the values loaded here need the
  // UpdateData(FALSE) at the end to reach the controls.
  m_nSelect = a && a->m_pJouken ? a->m_pJouken->GetSenTo(m_nStage) : 0;
  m_dTo = a ? a->m_dToAny : NO_VALUE;
  // Callers 0 and 2 get a view without a choice: OK and the input controls disappear, the cancel
  // button is renamed to close, and the plain text takes the place of the radio button. Mode 0
  // also keeps the free value disabled.
  if (m_nCaller == 0 || m_nCaller == 2) {
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
    for (int id : {IDC_DESIGN, IDC_ANY, IDC_TO_LABEL, IDC_TO_UNIT, IDC_TO_ANY}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_DESIGN_TEXT)->ShowWindow(SW_SHOW);
    m_nSelect = 0;
  }
  GetDlgItem(IDC_TO_ANY)->EnableWindow(m_nSelect == 1);
  UpdateData(FALSE);
  return TRUE;
}

void CHanSankoToDlg::Fill() {
  CHanResultArray* a = Shown();
  SankoMemberRows(m_grid, a, [&](long row, const CHanHokyo& h) {
    // The column headed αi+δi is filled from m_dBeta, and its cosine and sine are worked out here
    // for display. With m_dBeta = 30 and m_dFaiCross = 30 the cosine is 0.8660 and the product is
    // 0.5 × 0.5774 = 0.2887. The product stays NO_VALUE if either factor is missing.
    const double cosine = SankoDegrees(h.m_dBeta, std::cos);
    const double sine = SankoDegrees(h.m_dBeta, std::sin);
    const double tanPhi = SankoDegrees(h.m_dFaiCross, std::tan);
    const double values[7] = {h.m_dSitaZai, h.m_dBeta, h.m_dFaiCross, cosine,
                              sine == NO_VALUE || tanPhi == NO_VALUE ? NO_VALUE : sine * tanPhi, h.m_dTRd, h.m_dTsa};
    for (long c = 0; c < 7; ++c) sheet::SetText(m_grid, c + 1, row, values[c], kSankoDecimals);
  });
  const CHanResPwn* pwn = pwnres::PwnOf(a);
  if (!pwn) return;
  // The adopted values are the largest TRd and the smallest Tsa, placed under their member
  // columns. The same largest TRd goes into GetTo for the To label.
  sheet::SetText(m_gridAdopt, 6, 1, a->m_dTRdMax, kSankoDecimals);
  sheet::SetText(m_gridAdopt, 7, 1, a->m_dTsaMin, kSankoDecimals);
  m_to.SetCaption(SankoNumber(pwn->GetTo(a->m_dTRdMax)));
  m_vd.SetCaption(SankoNumber(pwn->PwnRow.GetVd()));
}

void CHanSankoToDlg::OnRadio() {
  // Brings the clicked button into m_nSelect, which the next line depends on.
  UpdateData(TRUE);
  GetDlgItem(IDC_TO_ANY)->EnableWindow(m_nSelect == 1);
}

void CHanSankoToDlg::OnOK() {
  UpdateData(TRUE);
  // An empty field is refused just when the free value is selected, and the dialog stays open. In
  // mode 0 it is accepted and stored as NO_VALUE.
  if (m_nSelect == 1 && m_dTo == NO_VALUE) {
    AfxMessageBox("To 値が入力されていません。", MB_OK);
    return;
  }
  if (CHanResultArray* a = Slip(0)) {
    // The mode goes into the conditions for this stage and the typed value into the array. Both
    // are stored before CalcOne so that the recalculation finds the new choice.
    if (a->m_pJouken) a->m_pJouken->SetSenTo(m_nSelect, m_nStage);
    a->m_dToAny = m_dTo;
    a->CalcOne(m_nStage, 0, 1);
  }
  EndDialog(IDOK);
}

// ---- 1325: Tpa ----

CHanSankoTpaDlg::CHanSankoTpaDlg(CWnd* parent) : CHanSankoPwnDlg(IDD, parent) {}

void CHanSankoTpaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_GRID_ADOPT, m_gridAdopt);
}

void CHanSankoTpaDlg::Fill() {
  CHanResultArray* a = Shown();
  SankoMemberRows(m_grid, a, [&](long row, const CHanHokyo& h) {
    sheet::SetText(m_grid, 1, row, h.m_dT2pa, kSankoDecimals);
    sheet::SetText(m_grid, 2, row, h.m_dTsa, kSankoDecimals);
    sheet::SetText(m_grid, 3, row, h.m_dTpa, kSankoDecimals);
  });
  // The smallest Tpa is the adopted one; the T2pa and Tsa cells of the summary line stay blank.
  if (pwnres::PwnOf(a)) sheet::SetText(m_gridAdopt, 3, 1, a->m_dTpaMin, kSankoDecimals);
}
