/*
 * Lays out and runs two modal tables of soil constants, one with all the constants and one with
 * the skin friction alone. Both work on copies of the strata's constants held by the shared base
 * class: RowToGrid shows a copy in its row, RowFromGrid takes the row back, and the case is
 * written only in OnOK. Grid rows count from 1 and the copies from 0, so row r belongs to copy r -
 * 1. The full table can also reorder strata, and m_order remembers which case index each row came
 * from until OnOK applies the new order to the polygons and engines. OnOK compares old and new
 * constants before copying them, to decide which question about existing results to ask.
 */
#include "stage/conditions/tiso_table_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/unit_filter.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/rep_engine.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/ui.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "platform/core/sheet_helpers.h"
#include "stage/conditions/soil_limits.h"
#include "stage/controller/stage_messages.h"

namespace {
using T = CTisoTableDlg;
// Tab-separated entries of the ground-kind combo, shared by both tables. RowToGrid passes the
// stored m_tiban straight to the combo, so the order of the entries is tied to the stored values:
// append rather than insert or reorder.
const char* const kKindItems = "指定\t硬岩\t軟岩\t風化岩\t土丹\t砂礫\t砂\t粘性土";
// Background of cells that are locked by a check box in their row.
constexpr COLORREF kGrey = RGB(0xD0, 0xD0, 0xD0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Number columns keep the ranges of valid soil constants: a negative or
// absurd value is refused as it is typed, and the user told why. The
// friction angle takes its range with its decimals at initialisation.
const GridDesign kTable = {
    .rows = 1,
    .columns =
        {
            {.heading = "地層名", .width = 12, .type = GRID_TYPE_EDIT, .maxLen = 40},
            {.heading = "色コード", .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 0, .min = 0, .max = 16777215},
            {.heading = "表示色", .width = 5, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "土質名", .width = 12, .type = GRID_TYPE_EDIT, .maxLen = 40},
            {.heading = "湿潤重量\nγt\n(kN/m3)", .width = 7, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 99.99},
            {.heading = "飽和重量\nγsat\n(kN/m3)", .width = 7, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 99.99},
            {.heading = "内部\n摩擦角\nφ(°)", .width = 7, .type = GRID_TYPE_NUMBER},
            {.heading = "粘着力\nC、C0\n(kN/m2)", .width = 7, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 9999},
            {.heading = "強度増加係数", .width = 5, .type = GRID_TYPE_CHECK},
            {.heading = "", .width = 7, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 9999},
            {.heading = "基準標高\nH(m)", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = -9999, .max = 9999},
            {.heading = "極限周面摩擦抵抗", .width = 8, .type = GRID_TYPE_COMBO, .comboItems = kKindItems},
            {.heading = "", .width = 6, .type = GRID_TYPE_NUMBER, .decimals = 1, .min = 0, .max = 999},
            {.heading = "", .width = 8, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 99},
            {.heading = "τpのみ設定", .width = 6, .type = GRID_TYPE_CHECK},
        },
    .headerRows = 2,
    .texts = {{T::COL_USE_K, -999, "考慮"}, {T::COL_K, -999, "係数 k"}, {T::COL_KIND, -999, "地盤種類"},
              {T::COL_N, -999, "N値"}, {T::COL_TAUP, -999, "摩擦抵抗\nτp(N/mm2)"}},
    .spans = {{0, GRID_HEADER, 1, 2}, {T::COL_NAME, GRID_HEADER, 1, 2}, {T::COL_COLOR_CODE, GRID_HEADER, 1, 2},
              {T::COL_COLOR, GRID_HEADER, 1, 2}, {T::COL_SOIL, GRID_HEADER, 1, 2}, {T::COL_GAMMA_T, GRID_HEADER, 1, 2},
              {T::COL_GAMMA_SAT, GRID_HEADER, 1, 2}, {T::COL_PHI, GRID_HEADER, 1, 2}, {T::COL_C, GRID_HEADER, 1, 2},
              {T::COL_USE_K, GRID_HEADER, 2, 1}, {T::COL_H, GRID_HEADER, 1, 2}, {T::COL_KIND, GRID_HEADER, 3, 1},
              {T::COL_TAUP_ONLY, GRID_HEADER, 1, 2}},
};

// The grid entry points at kTable, so the design must stay alive as long as the template. Both are
// namespace constants of one file, which are set up from top to bottom.
const DialogTemplate kTemplate = {
    T::IDD, "土質定数の設定", 520, 250,
    {
        {CtlKind::Grid, T::IDC_GRID, "", 7, 7, 506, 170, WS_TABSTOP, {}, &kTable},
        {CtlKind::PushButton, T::IDC_UP, "▲上へ", 7, 182, 44, 14, WS_TABSTOP},
        {CtlKind::PushButton, T::IDC_DOWN, "▼下へ", 55, 182, 44, 14, WS_TABSTOP},
        {CtlKind::Label, 11041, "※表示色をクリックすると変更することができます。", 7, 202, 200, 9},
        {CtlKind::PushButton, T::IDC_REF_SOIL, "参考値", 150, 182, 44, 14, WS_TABSTOP},
        {CtlKind::Label, 11573, "参考値は複数選択可", 198, 185, 80, 9},
        {CtlKind::Label, 11042, "※C0は強度増加係数を考慮するとき", 7, 214, 130, 9},
        {CtlKind::Label, 11043, "の基準値", 137, 214, 40, 9},
        {CtlKind::PushButton, T::IDC_REF_TAUP, "参考値", 350, 182, 44, 14, WS_TABSTOP},
        {CtlKind::Label, 11044, "※地盤種類が砂礫、砂の場合", 300, 202, 110, 9},
        {CtlKind::Label, 11045, "N値の入力が必要", 410, 202, 70, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 405, 228, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 463, 228, 50, 15, WS_TABSTOP},
    }};
// Registers the template while the program's static objects are built. It has to stand below
// kTemplate, whose contents must be complete by then.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

using P = CTisoTauPDlg;
// The column list is positional and has to match the COL_ enum of CTisoTauPDlg: the fifth entry is
// COL_TAUP = 5. The last two headings are blank because the ground-kind heading spans three
// columns, and the second header row takes its captions from texts.
const GridDesign kTauP = {
    .rows = 1,
    .columns =
        {
            {.heading = "地層名", .width = 14, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "表示\n色", .width = 4, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "極限周面摩擦抵抗", .width = 9, .type = GRID_TYPE_COMBO, .comboItems = kKindItems},
            {.heading = "", .width = 7, .type = GRID_TYPE_NUMBER, .decimals = 1, .min = 0, .max = 999},
            {.heading = "", .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0, .max = 99},
        },
    .headerRows = 2,
    .texts = {{P::COL_KIND, -999, "地盤種類"}, {P::COL_N, -999, "N値"}, {P::COL_TAUP, -999, "摩擦抵抗\nτp(N/mm2)"}},
    .spans = {{0, GRID_HEADER, 1, 2}, {P::COL_NAME, GRID_HEADER, 1, 2}, {P::COL_COLOR, GRID_HEADER, 1, 2},
              {P::COL_KIND, GRID_HEADER, 3, 1}},
};
const DialogTemplate kTauPTemplate = {
    P::IDD, "極限周面摩擦抵抗の設定", 260, 200,
    {
        {CtlKind::Grid, P::IDC_GRID, "", 7, 7, 246, 140, WS_TABSTOP, {}, &kTauP},
        {CtlKind::Label, 11044, "※地盤種類が砂礫、砂の場合 N値の入力が必要", 7, 152, 180, 9},
        {CtlKind::PushButton, P::IDC_REF_TAUP, "参考値", 203, 150, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 145, 178, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 203, 178, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTauPRegistered(kTauPTemplate);

}  // namespace

// ---- The soil-constant table ----

CTisoTableDlg::CTisoTableDlg(CWnd* parent) : CTisoGridDlg(IDD, parent, IDC_GRID, COL_KIND, COL_N, COL_TAUP) {
  // The buttons are bound here, while the grid's handlers wait for OnInitDialog.
  On(BN_CLICKED, IDC_UP, &T::OnUp);
  On(BN_CLICKED, IDC_DOWN, &T::OnDown);
  On(BN_CLICKED, IDC_REF_SOIL, &T::OnRefSoil);
  On(BN_CLICKED, IDC_REF_TAUP, &T::OnRefTauP);
}

// The base goes first, as the row count below is the number of work copies. The grid's handlers
// are attached after the rows are filled, so this first fill cannot run them and recompute a
// stored τp.
BOOL CTisoTableDlg::OnInitDialog() {
  CTisoGridDlg::OnInitDialog();
  // The order starts as the identity: three strata give 0, 1, 2. Clearing it first keeps entries
  // of an earlier showing from piling up.
  m_order.RemoveAll();
  for (int i = 0; i < GetRowCount(); ++i) m_order.Add(static_cast<UINT>(i));
  cond::SetFaiColumn(m_grid, COL_PHI);
  // Replaces the four decimals that kTable gives the cohesion column with the number the unit
  // filter allows.
  sheet::SetDecimal(m_grid, COL_C, CUnitFilter::ValidDigit(3));
  WriteAllRows();
  GridEvents& e = m_grid.Events();
  e.buttonClicked = [this](long c, long r, short) { OnButtonClicked(c, r); };
  e.click = [this](long c, long r) { OnClick(c, r); };
  e.change = [this](long c, long r) { OnChange(c, r); };
  e.comboSelChange = [this](long c, long r) {
    if (c == COL_KIND) RecomputeTauP(r);
  };
  e.keyDown = [this](short* key, short) { OnKeyDown(key); };
  // The button states depend on the active cell, so they are set once here before the user has
  // moved in the grid.
  UpdateButtons();
  return TRUE;
}

// Takes one grid row back into its work copy. A row outside 1 to GetRowCount() is ignored, which
// also keeps GetWork from throwing on a bad index.
void CTisoTableDlg::RowFromGrid(long row) {
  if (row < 1 || row > GetRowCount()) return;
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  p->m_name = sheet::GetTextStr(m_grid, COL_NAME, row);
  // The colour is read from the painted cell and not from the code column. OnChange and OnClick
  // therefore have to keep the painted cell up to date.
  p->m_color = sheet::GetBackColor(m_grid, COL_COLOR, row);
  p->m_soilName = sheet::GetTextStr(m_grid, COL_SOIL, row);
  p->m_gammaT = sheet::GetText(m_grid, COL_GAMMA_T, row);
  p->m_gammaSat = sheet::GetText(m_grid, COL_GAMMA_SAT, row);
  p->m_phi = sheet::GetText(m_grid, COL_PHI, row);
  p->m_c = sheet::GetText(m_grid, COL_C, row);
  // Only a cell value of exactly 1 counts as checked; everything else is stored as 0.
  p->m_bUseCoef = sheet::GetTextInt(m_grid, COL_USE_K, row) == 1 ? 1 : 0;
  p->m_coefK = sheet::GetText(m_grid, COL_K, row);
  p->m_baseLevel = sheet::GetText(m_grid, COL_H, row);
  p->m_tauPTable.m_tiban = KindAt(row);
  p->m_tauPTable.m_nValue = sheet::GetText(m_grid, COL_N, row);
  p->m_tauP = sheet::GetText(m_grid, COL_TAUP, row);
  p->m_bNoPass = sheet::GetTextInt(m_grid, COL_TAUP_ONLY, row) == 1 ? 1 : 0;
  // The table has one column for both C and C0, so the two fields always leave here with the same
  // value.
  p->m_c0 = p->m_c;
}

// Shows one work copy in its grid row. The colour goes out twice, as a number and as a cell
// background, so that both columns agree.
void CTisoTableDlg::RowToGrid(long row) {
  if (row < 1 || row > GetRowCount()) return;
  const CTisoProp* p = GetWork(static_cast<int>(row - 1));
  sheet::SetText(m_grid, COL_NAME, row, p->m_name);
  sheet::SetText(m_grid, COL_COLOR_CODE, row, static_cast<int>(p->m_color));
  sheet::SetBackColor(m_grid, COL_COLOR, row, p->m_color);
  sheet::SetText(m_grid, COL_SOIL, row, p->m_soilName);
  sheet::SetText(m_grid, COL_GAMMA_T, row, p->m_gammaT, 4);
  sheet::SetText(m_grid, COL_GAMMA_SAT, row, p->m_gammaSat, 4);
  sheet::SetText(m_grid, COL_PHI, row, p->m_phi, 4);
  sheet::SetText(m_grid, COL_C, row, p->m_c, 4);
  sheet::SetText(m_grid, COL_USE_K, row, p->m_bUseCoef ? 1 : 0);
  sheet::SetText(m_grid, COL_K, row, p->m_coefK, 4);
  sheet::SetText(m_grid, COL_H, row, p->m_baseLevel, 4);
  sheet::SetValueCombo(m_grid, COL_KIND, row, p->m_tauPTable.m_tiban);
  sheet::SetText(m_grid, COL_N, row, p->m_tauPTable.m_nValue, 4);
  sheet::SetText(m_grid, COL_TAUP, row, p->m_tauP, 4);
  sheet::SetText(m_grid, COL_TAUP_ONLY, row, p->m_bNoPass ? 1 : 0);
  // Comes last because the locks are worked out from the check cells just written, not from the
  // work copy.
  ApplyLocks(row);
}

// Locks and greys the cells that the row's two check boxes put out of use. With the τp-only check
// on, columns 5 to 11 (γt to H) are closed. With it off, 5 to 9 are open and 10 and 11 (k and H)
// follow the coefficient check. Locked cells keep their values, and RowFromGrid still reads them.
void CTisoTableDlg::ApplyLocks(long row) {
  if (sheet::GetTextInt(m_grid, COL_TAUP_ONLY, row) == 1) {
    sheet::SetLock(m_grid, COL_GAMMA_T, row, COL_H, row, true);
    sheet::SetBackColorBlock(m_grid, COL_GAMMA_T, row, COL_H, row, kGrey);
  } else {
    // Opens the cells explicitly, since the τp-only check may have locked them a moment ago.
    sheet::SetLock(m_grid, COL_GAMMA_T, row, COL_USE_K, row, false);
    sheet::SetBackColorBlock(m_grid, COL_GAMMA_T, row, COL_USE_K, row, kWhite);
    const bool useK = sheet::GetTextInt(m_grid, COL_USE_K, row) == 1;
    sheet::SetLock(m_grid, COL_K, row, COL_H, row, !useK);
    sheet::SetBackColorBlock(m_grid, COL_K, row, COL_H, row, useK ? kWhite : kGrey);
  }
  // Runs in both cases, as the check boxes handled above do not cover the base's own columns.
  CTisoGridDlg::ApplyLocks(row);
}

// The soil reference is offered in columns 4 to 8, the very columns OnRefSoil fills, and the τp
// reference from column 12 on. Up is off in the first row and Down in the last, so a table of one
// row has both off.
void CTisoTableDlg::UpdateButtons() {
  const long col = m_grid.GetActiveCol();
  const long row = m_grid.GetActiveRow();
  GetDlgItem(IDC_REF_SOIL)->EnableWindow(col >= COL_SOIL && col <= COL_C);
  GetDlgItem(IDC_REF_TAUP)->EnableWindow(col >= COL_KIND);
  GetDlgItem(IDC_UP)->EnableWindow(row != 1);
  GetDlgItem(IDC_DOWN)->EnableWindow(row != GetRowCount());
}

// Swaps the active row with its neighbour, step -1 upwards and 1 downwards. The work copies and
// m_order must be swapped together, or OnOK would write constants into the wrong stratum. Moving
// row 3 of three up turns the order 0, 1, 2 into 0, 2, 1.
void CTisoTableDlg::Move(int step) {
  const long row = m_grid.GetActiveRow();
  const long other = row + step;
  if (row < 1 || row > GetRowCount() || other < 1 || other > GetRowCount()) return;
  // Typed values exist only in the grid until they are read. Without this step WriteAllRows below
  // would put the old ones back.
  ReadAllRows();
  std::swap(m_work[static_cast<size_t>(row - 1)], m_work[static_cast<size_t>(other - 1)]);
  const UINT a = m_order[static_cast<int>(row - 1)];
  m_order[static_cast<int>(row - 1)] = m_order[static_cast<int>(other - 1)];
  m_order[static_cast<int>(other - 1)] = a;
  WriteAllRows();
  m_grid.SetActiveCell(m_grid.GetActiveCol(), other);
  // The current row follows the moved stratum and the selection shrinks to that one row, so a
  // reference value chosen next goes to the stratum the user just moved.
  m_nCurRow = other;
  m_nExtent = 0;
  UpdateButtons();
}

// Puts one set of reference constants into every selected row. Cancelling the reference dialog
// leaves grid and copies untouched.
void CTisoTableDlg::OnRefSoil() {
  CSankoutiTisoDlg ref;
  ref.SetAssignMode(TRUE);
  if (ref.DoModal() != IDOK) return;
  // Saves what was typed in the grid before the whole table is written again from the copies.
  ReadAllRows();
  // m_nExtent is signed and counts from the current row. Current row 5 with extent -2 gives rows 3
  // to 5, with extent 2 rows 5 to 7, and with extent 0 row 5 alone.
  const long first = m_nExtent < 0 ? m_nCurRow + m_nExtent : m_nCurRow;
  const long last = m_nExtent < 0 ? m_nCurRow : m_nCurRow + m_nExtent;
  for (long r = first; r <= last; ++r) {
    if (r < 1 || r > GetRowCount()) continue;
    CTisoProp* p = GetWork(static_cast<int>(r - 1));
    p->m_soilName = ref.m_strName;
    p->m_gammaT = ref.m_dMoist;
    p->m_gammaSat = ref.m_dSaturate;
    p->m_phi = ref.m_dFai;
    p->m_c = ref.m_dC;
  }
  WriteAllRows();
}

// Handles the two check columns, whose state decides the locks of the row. Clicks on other button
// cells leave the row as it is.
void CTisoTableDlg::OnButtonClicked(long col, long row) {
  if (row < 1 || row > GetRowCount()) return;
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  if (col == COL_USE_K) p->m_bUseCoef = sheet::GetTextInt(m_grid, col, row) == 1 ? 1 : 0;
  else if (col == COL_TAUP_ONLY) p->m_bNoPass = sheet::GetTextInt(m_grid, col, row) == 1 ? 1 : 0;
  else return;
  ApplyLocks(row);
}

// Any click ends a selection of several rows, whichever column it hits, so the reset stands before
// the tests.
void CTisoTableDlg::OnClick(long col, long row) {
  m_nExtent = 0;
  // Row 0 and below are headers and have no stratum behind them.
  if (row <= 0 || col != COL_COLOR || row > GetRowCount()) return;
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  CColorDialog dlg(sheet::GetBackColor(m_grid, COL_COLOR, row));
  if (dlg.DoModal() != IDOK) return;
  p->m_color = dlg.GetColor();
  // The cell, the code column and the work copy all take the new colour at once. RowFromGrid would
  // otherwise read the old background back over the copy.
  sheet::SetBackColor(m_grid, COL_COLOR, row, p->m_color);
  sheet::SetText(m_grid, COL_COLOR_CODE, row, static_cast<int>(p->m_color));
}

// Keeps derived cells in step with typing: a colour code repaints the sample cell, and a new C or
// N value gives a new τp for the row.
void CTisoTableDlg::OnChange(long col, long row) {
  if (row <= 0) return;
  if (col == COL_COLOR_CODE) {
    const int code = sheet::GetTextInt(m_grid, col, row);
    // A cell without a number leaves the painted colour alone. The code is a plain COLORREF with
    // red in the lowest byte, so 255 paints pure red and 16777215 white.
    if (code != sheet::kNoInt) sheet::SetBackColor(m_grid, COL_COLOR, row, static_cast<COLORREF>(code));
  } else if (col == COL_C || col == COL_N) {
    RecomputeTauP(row);
  }
}

// Delete clears the selected cells, but only outside edit mode, where the key belongs to the text
// being typed.
void CTisoTableDlg::OnKeyDown(short* key) {
  if (*key != VK_DELETE || m_grid.GetEditMode()) return;
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(m_grid, &c1, &r1, &c2, &r2);
  // A bound of -1 means the selection covers whole rows or whole columns, so it is widened to the
  // real limits before the loops use it.
  if (c1 == -1) c1 = 1, c2 = m_grid.GetMaxCols();
  if (r1 == -1) r1 = 1, r2 = GetRowCount();
  for (long c = c1; c <= c2; ++c) {
    // The colour code, the two checks and the ground kind are left out: they hold a choice or a
    // code, not a constant that can be blank.
    if (c == COL_COLOR_CODE || c == COL_USE_K || c == COL_KIND || c == COL_TAUP_ONLY) continue;
    m_grid.ClearData(c, r1, c, r2);
  }
  // Clearing N takes away an input of τp, so each affected row is worked out again.
  if (c1 <= COL_N && COL_N <= c2)
    for (long r = r1; r <= r2; ++r) RecomputeTauP(r);
}

// Writes order and constants into the case. The steps depend on each other: polygons are
// reordered, then the engines' data for each stratum, and only then are the constants and flags
// written by row number.
void CTisoTableDlg::OnOK() {
  ReadAllRows();
  const int n = GetRowCount();
  // m_order leads from a row to the old case index, while the engines need the way from old index
  // to new row. An order of 2, 0, 1 gives the inverse 1, 2, 0: old stratum 2 is now at 0, old 0 at
  // 1 and old 1 at 2.
  CUIntArray inverse;
  inverse.SetSize(n);
  for (int r = 0; r < n; ++r) inverse[static_cast<int>(m_order[r])] = static_cast<UINT>(r);
  bool changed = false, tauChanged = false;
  if (CShapeArray* polys = m_pCase ? m_pCase->GetTisoPolyArray() : nullptr) {
    // The old pointers are kept aside because the array is overwritten in place; without them a
    // slot could be lost before it is moved. With the order 2, 0, 1, slot 0 receives old[2].
    std::vector<CShape*> old;
    for (int i = 0; i < polys->GetSize(); ++i) old.push_back(polys->GetAt(i));
    for (int r = 0; r < n && r < polys->GetSize(); ++r) polys->SetAt(r, old[m_order[r]]);
    for (CRepEngine* e : {m_pCase->GetStg1RepEng(), m_pCase->GetStg1RepGyakuEng(), m_pCase->GetStg3RepEng(),
                          m_pCase->GetStg4RepEng()})
      if (e) e->ResetFutuukasouFromReplaceTiso(&inverse);
    CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
    // Has to come before the SetSouGyaku calls below, which already use the new numbering.
    stg1->ResetSouGyakuFromReplaceTiso(&inverse);
    for (int r = 0; r < n; ++r) {
      // The array is already in its new order, so index r is the polygon of grid row r + 1 and
      // matches work copy r.
      CSpTisoPoly* poly = Polygon(r);
      if (!poly) continue;
      CTisoProp* p = GetWork(r);
      // A row keeps its stratum when it moves: only new values are a change.
      if (!SameSoilForStability(*poly->GetPropPtr(), *p)) changed = true;
      // Both comparisons need the polygon's old constants and must stay above the Copy, after
      // which the two sides would be equal.
      if (!SameSkinFriction(*poly->GetPropPtr(), *p)) tauChanged = true;
      poly->GetPropPtr()->Copy(p);
      // r is the new index of the stratum, valid for the engines since they were renumbered above.
      // An engine that does not exist is passed over.
      if (p->m_bNoPass) {
        if (CRepEngine* e = m_pCase->GetStg1RepEng()) e->SetFutuukaSou(r, 1);
        if (CRepEngine* e = m_pCase->GetStg1RepGyakuEng()) e->SetFutuukaSou(r, 1);
        stg1->SetSouGyaku(r, 0);
        if (CRepEngine* e = m_pCase->GetStg3RepEng()) e->SetFutuukaSou(r, 1);
        if (CRepEngine* e = m_pCase->GetStg4RepEng()) e->SetFutuukaSou(r, 1);
      }
    }
  }
  // Sent on every OK, even when no value differs, since a mere change of order is also stored.
  stage::SendModified();
  // The stability of every stage takes the constants; the members' pull-out
  // resistance, from the arrangement on, takes τp.
  if (changed) AskClearResultsAfterChange(*m_pCase, "土質定数");
  else if (tauChanged) AskAfterNewTauP();
  // The constants are already in the case at this point, so the dialog closes whatever the user
  // answered.
  EndDialog(IDOK);
}

// ---- The skin-friction table ----

CTisoTauPDlg::CTisoTauPDlg(CWnd* parent) : CTisoGridDlg(IDD, parent, IDC_GRID, COL_KIND, COL_N, COL_TAUP) {
  On(BN_CLICKED, IDC_REF_TAUP, &P::OnRefTauP);
}

// As in the full table, the handlers are attached after the fill. The cursor then starts on τp of
// the first row.
BOOL CTisoTauPDlg::OnInitDialog() {
  CTisoGridDlg::OnInitDialog();
  WriteAllRows();
  // The block runs from row 1 to the last row, which makes no sense for an empty table.
  if (GetRowCount() > 0) sheet::SetBackColorBlock(m_grid, COL_NAME, 1, COL_NAME, GetRowCount(), 0xC0FFE1);
  m_grid.SetActiveCell(COL_TAUP, 1);
  GridEvents& e = m_grid.Events();
  // Cohesion has no column here, so N and the ground kind are the only cells that can change τp.
  e.change = [this](long c, long r) {
    if (r > 0 && c == COL_N) RecomputeTauP(r);
  };
  e.comboSelChange = [this](long c, long r) {
    if (c == COL_KIND) RecomputeTauP(r);
  };
  e.keyDown = [this](short* key, short) { OnKeyDown(key); };
  return TRUE;
}

// Takes back only the three values this table can edit. The other constants in the copy stay as
// they were, which matters because OnOK copies the whole object.
void CTisoTauPDlg::RowFromGrid(long row) {
  if (row < 1 || row > GetRowCount()) return;
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  p->m_tauPTable.m_tiban = KindAt(row);
  p->m_tauPTable.m_nValue = sheet::GetText(m_grid, COL_N, row);
  p->m_tauP = sheet::GetText(m_grid, COL_TAUP, row);
}

void CTisoTauPDlg::RowToGrid(long row) {
  if (row < 1 || row > GetRowCount()) return;
  const CTisoProp* p = GetWork(static_cast<int>(row - 1));
  sheet::SetText(m_grid, COL_NAME, row, p->m_name);
  sheet::SetBackColor(m_grid, COL_COLOR, row, p->m_color);
  sheet::SetValueCombo(m_grid, COL_KIND, row, p->m_tauPTable.m_tiban);
  sheet::SetText(m_grid, COL_N, row, p->m_tauPTable.m_nValue, 4);
  sheet::SetText(m_grid, COL_TAUP, row, p->m_tauP, 4);
  ApplyLocks(row);
}

// Delete works only when the selection starts in the N or τp column; name, colour and ground kind
// cannot be cleared with it.
void CTisoTauPDlg::OnKeyDown(short* key) {
  if (*key != VK_DELETE || m_grid.GetEditMode()) return;
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(m_grid, &c1, &r1, &c2, &r2);
  if (c1 != COL_N && c1 != COL_TAUP) return;
  if (r1 == -1) r1 = 1, r2 = GetRowCount();
  m_grid.ClearData(c1, r1, c2 == -1 ? static_cast<long>(COL_TAUP) : c2, r2);
  // When N was among the cleared cells, τp of those rows is worked out again from what remains.
  if (c1 <= COL_N && COL_N <= c2)
    for (long r = r1; r <= r2; ++r) RecomputeTauP(r);
}

// Compares each copy with its stratum before overwriting it, as the comparison would find nothing
// afterwards. Rows without a polygon are passed over, and there is no reordering here, so row and
// case index agree.
void CTisoTauPDlg::OnOK() {
  ReadAllRows();
  // The ground kind and N value count only through the τp they give.
  bool tauChanged = false;
  for (int r = 0; r < GetRowCount(); ++r)
    if (CSpTisoPoly* poly = Polygon(r)) {
      if (!SameSkinFriction(*poly->GetPropPtr(), *GetWork(r))) tauChanged = true;
      poly->GetPropPtr()->Copy(GetWork(r));
    }
  stage::SendModified();
  if (tauChanged) AskAfterNewTauP();
  EndDialog(IDOK);
}
