/*
 * Offers a reference skin friction from one of four manuals and keeps it in m_dValue, with
 * m_bFactor set when that value is a factor on c. A change of source, kind or N leads to
 * UpdateResult, which asks the stratum behind m_pTauP or, under "指定", reads the active table row.
 * SetSyutten and SetTauPPtr have to run before the dialog opens, because OnInitDialog reads what
 * they store. Ground kinds, table rows and m_table indexes are tied by number, so kTable, kKinds
 * and the switches below must change together.
 */
#include "stage/conditions/sankouti_taup_dlg.h"

#include "core/section/soil_props.h"
#include "platform/core/ui.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"

namespace {
using D = CSankoutiTauPDlg;

// Columns -1000 and -999 are the two row-header columns, for group and kind. A span reads column,
// row, columns wide, rows high: rock covers rows 1-4, gravel 5-9, sand 10-14, and clay in row 15
// takes both header columns.
const GridDesign kTable = {
    .rows = D::kRows,
    .columns = {{.heading = "極限周面摩擦抵抗(N/mm2)", .width = 22, .type = GRID_TYPE_STATIC, .locked = true,
                 .hAlign = GRID_ALIGN_RIGHT}},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{-1000, 1, "岩盤"}, {-999, 1, "硬岩"}, {-999, 2, "軟岩"}, {-999, 3, "風化岩"}, {-999, 4, "土丹"},
              {-1000, 5, "砂礫"}, {-999, 5, "N値 10"}, {-999, 6, "N値 20"}, {-999, 7, "N値 30"},
              {-999, 8, "N値 40"}, {-999, 9, "N値 50"}, {-1000, 10, "砂"}, {-999, 10, "N値 10"},
              {-999, 11, "N値 20"}, {-999, 12, "N値 30"}, {-999, 13, "N値 40"}, {-999, 14, "N値 50"},
              {-1000, 15, "粘性土"}},
    .spans = {{-1000, 1, 1, 4}, {-1000, 5, 1, 5}, {-1000, 10, 1, 5}, {-1000, 15, 2, 1}, {-1000, 0, 2, 1}},
};
constexpr NumSettings kN = {.decimals = 0, .lo = 0, .hi = 999, .integer = true};
constexpr NumSettings kTauP = {.decimals = 3};

const DialogTemplate kTemplate = {
    D::IDD, "参考値： 極限周面摩擦抵抗", 300, 262,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, D::IDC_SOURCE, "", 30, 7, 200, 80, WS_TABSTOP},
        {CtlKind::Static, D::IDC_CITATION, "", 7, 24, 286, 20},
        {CtlKind::Grid, D::IDC_GRID, "", 7, 48, 176, 206, WS_TABSTOP, {}, &kTable},
        {CtlKind::GroupBox, -1, "地盤の種類", 198, 48, 95, 96},
        {CtlKind::ComboList, D::IDC_KIND, "", 204, 60, 84, 120, WS_TABSTOP},
        {CtlKind::Static, -1, "N値 =", 204, 80, 22, 9},
        {CtlKind::NumEdit, D::IDC_N, "", 228, 78, 40, 12, WS_TABSTOP, kN},
        {CtlKind::Static, -1, "τp =", 204, 98, 22, 9},
        {CtlKind::NumEdit, D::IDC_TAUP, "", 228, 96, 50, 12, ES_READONLY, kTauP},
        {CtlKind::Static, -1, "※砂礫・砂の場合、入力したN値により比例配分にて算出", 204, 114, 86, 26},
        {CtlKind::DefPushButton, IDOK, "代入", 184, 239, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 243, 239, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The index is the number kept in m_tiban. Kinds 1-4 are also their own table rows, gravel (5)
// starts at row 5, sand (6) at row 10, and clay (7) is row 15.
const char* const kKinds[8] = {"指定", "硬岩", "軟岩", "風化岩", "土丹", "砂礫", "砂", "粘性土"};
// The upper bounds of the ground-anchor standard (source 2), rows 1-14.
constexpr double kUpper2[14] = {2.5, 1.5, 1.0, 1.2, 0.2, 0.25, 0.35, 0.45, 0.7, 0.14, 0.22, 0.27, 0.35, 0.4};
constexpr COLORREF kOff = RGB(208, 208, 208);
constexpr COLORREF kOn = RGB(255, 255, 255);

// Picks the row whose N heading is the first at or above n, counted from the group's first row: N
// 25 in sand gives 10 + 2 = row 12, headed 30. Above 40 it is the fifth row however large n is,
// and a blank N falls to the first.
int RowOfN(double n, int first) {
  if (n == NO_VALUE || n <= 10) return first;
  if (n <= 20) return first + 1;
  if (n <= 30) return first + 2;
  if (n <= 40) return first + 3;
  return first + 4;
}
}  // namespace

CSankoutiTauPDlg::CSankoutiTauPDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &D::OnSourceChange);
  On(CBN_SELCHANGE, IDC_KIND, &D::OnKindChange);
  On(EN_CHANGE, IDC_N, &D::OnNChange);
}

CString CSankoutiTauPDlg::SourceName(int source) {
  static const char* const kNames[kSourceCount] = {"切土補強土工法設計・施工要領", "道路土工 切土工・斜面安定工指針",
                                                   "グラウンドアンカー設計・施工基準，同解説",
                                                   "地山補強土工法設計・施工マニュアル"};
  return source >= 0 && source < kSourceCount ? kNames[source] : "";
}

CString CSankoutiTauPDlg::Citation(int source) {
  static const char* const kCitations[kSourceCount] = {
      "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.33",
      "道路土工 切土工・斜面安定工指針\n(社)日本道路協会　平成21年6月 P.299",
      "グラウンドアンカー設計・施工基準、同解説\n(社)地盤工学会 平成24年5月 P.78",
      "地山補強土工法設計・施工マニュアル\n(社)地盤工学会 平成23年8月 P.93"};
  return source >= 0 && source < kSourceCount ? kCitations[source] : "";
}

CString CSankoutiTauPDlg::CellText(int source, long row) {
  if (source < 0 || source >= kSourceCount || row < 1 || row > kRows) return "";
  const CTisoTauP table;
  const double v = table.m_table[source][row - 1];
  // Has to come before the switch: kUpper2 has no entry for row 15, where the table holds a factor
  // on c instead of a stress.
  if (row == kRows) return Format("%.1lf×C", v);
  switch (source) {
    case 2: return Format("%.2lf～%.2lf", v, kUpper2[row - 1]);
    // 1 N/mm2 is 1000 kN/m2, so a stored 0.48 reads 480. Source 2 needs no scaling, as MN/m2
    // equals N/mm2.
    case 3: return Format("%.0lf", v * 1000);
    default: return Format("%.2lf", v);
  }
}

// The ids up to the first -1 become the combo's entries. If current is not among them the index
// stays 0, and ApplySource then switches m_nCurrent to the first id offered.
void CSankoutiTauPDlg::SetSyutten(int current, const int ids[4]) {
  m_nCurrent = current;
  for (int i = 0; i < kSourceCount; ++i) m_ids[i] = ids[i];
  m_nComboIndex = 0;
  for (int i = 0; i < kSourceCount && m_ids[i] != -1; ++i)
    if (m_ids[i] == current) m_nComboIndex = i;
}

void CSankoutiTauPDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CSankoutiTauPDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (int i = 0; i < kSourceCount && m_ids[i] != -1; ++i) combo->AddString(SourceName(m_ids[i]));
  combo->SetCurSel(m_nComboIndex < 0 ? 0 : m_nComboIndex);
  auto* kind = Item<CComboBox>(IDC_KIND);
  for (const char* k : kKinds) kind->AddString(k);
  ApplySource();
  // UpdateResult leaves m_dValue untouched while no kind is selected, so a result from an earlier
  // run would otherwise survive here.
  m_dValue = NO_VALUE;
  m_grid.SetActiveCell(1, 1);
  if (m_pTauP) {
    Item<CZ_Edit>(IDC_N)->SetValue(m_pTauP->m_nValue);
    kind->SetCurSel(m_pTauP->m_tiban);
  }
  UpdateResult();
  MoveActiveRow();
  m_grid.Events().click = [this](long, long row) { OnGridClick(row); };
  return TRUE;
}

void CSankoutiTauPDlg::ApplySource() {
  const int index = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  if (index >= 0 && index < kSourceCount && m_ids[index] != -1) m_nCurrent = m_ids[index];
  m_strCitation = Citation(m_nCurrent);
  SetDlgItemText(IDC_CITATION, m_strCitation);
  sheet::SetText(m_grid, 1, 0,
                 CString(m_nCurrent == 2 ? "極限周面摩擦抵抗(MN/m2)"
                                         : m_nCurrent == 3 ? "極限周面摩擦抵抗(kN/m2)" : "極限周面摩擦抵抗(N/mm2)"));
  for (long r = 1; r <= kRows; ++r) sheet::SetText(m_grid, 1, r, CellText(m_nCurrent, r));
  UpdateResult();
}

void CSankoutiTauPDlg::ColorRows() {
  sheet::SetBackColorBlock(m_grid, 1, 1, 1, kRows, kOff);
  const int kind = Item<CComboBox>(IDC_KIND)->GetCurSel();
  long first = 0, last = -1;
  switch (kind) {
    case 0: first = 1, last = kRows; break;
    case 1: case 2: case 3: case 4: first = last = kind; break;
    case 5: first = 5, last = 9; break;
    case 6: first = 10, last = 14; break;
    case 7: first = last = 15; break;
    default: break;
  }
  if (first >= 1) sheet::SetBackColorBlock(m_grid, 1, first, 1, last, kOn);
}

void CSankoutiTauPDlg::UpdateResult() {
  ColorRows();
  m_bFactor = FALSE;
  const int kind = Item<CComboBox>(IDC_KIND)->GetCurSel();
  if (kind >= 1 && kind <= 7) {
    if (m_pTauP) {
      // GetTauP is given neither kind nor N, so both are put into the stratum before the call.
      m_pTauP->m_nValue = Item<CZ_Edit>(IDC_N)->GetValue();
      m_pTauP->m_tiban = kind;
      m_dValue = m_pTauP->GetTauP(m_nCurrent);
    } else {
      m_dValue = NO_VALUE;
    }
    if (kind == 7) m_bFactor = TRUE;
  } else if (kind == 0) {
    const long row = m_grid.GetActiveRow();
    const CTisoTauP table;
    // The stored number counts, not the cell's text: under source 2 this is the lower bound of the
    // range shown.
    m_dValue = row >= 1 && row <= kRows && m_nCurrent >= 0 && m_nCurrent < kSourceCount
                   ? table.m_table[m_nCurrent][row - 1]
                   : NO_VALUE;
    if (row == kRows) m_bFactor = TRUE;
  }
  Item<CZ_Edit>(IDC_TAUP)->SetValue(m_dValue);
}

void CSankoutiTauPDlg::MoveActiveRow() {
  const double n = Item<CZ_Edit>(IDC_N)->GetValue();
  long row = 0;
  switch (Item<CComboBox>(IDC_KIND)->GetCurSel()) {
    case 1: case 2: case 3: case 4: row = Item<CComboBox>(IDC_KIND)->GetCurSel(); break;
    case 5: row = RowOfN(n, 5); break;
    case 6: row = RowOfN(n, 10); break;
    case 7: row = 15; break;
    default: return;
  }
  m_grid.SetActiveCell(1, row);
}

void CSankoutiTauPDlg::OnSourceChange() { ApplySource(); }

void CSankoutiTauPDlg::OnKindChange() {
  UpdateResult();
  MoveActiveRow();
}

void CSankoutiTauPDlg::OnNChange() {
  UpdateResult();
  MoveActiveRow();
}

// Under "指定" the click chooses the row. With another kind the row follows from kind and N, so the
// active cell is sent back to it.
void CSankoutiTauPDlg::OnGridClick(long row) {
  if (row < 1) return;
  if (Item<CComboBox>(IDC_KIND)->GetCurSel() == 0) UpdateResult();
  else MoveActiveRow();
}

double CSankoutiTauPDlg::GetTauP(double c) const {
  if (m_dValue == NO_VALUE) return NO_VALUE;
  // c is tested before the product because NO_VALUE is an ordinary number that would multiply into
  // a false result. A factor of 0.8 with c = 0.05 N/mm2 gives 0.04.
  if (m_bFactor) return c == NO_VALUE ? NO_VALUE : m_dValue * c;
  return m_dValue;
}

int CSankoutiTauPDlg::GetSyutten() const {
  const auto* combo = Item<CComboBox>(IDC_SOURCE);
  const int index = combo ? combo->GetCurSel() : m_nComboIndex;
  return index >= 0 && index < kSourceCount && m_ids[index] != -1 ? m_ids[index] : m_nCurrent;
}

void CSankoutiTauPDlg::OnEnterKey(CWnd* focus) {
  if (focus == GetDlgItem(IDOK)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

void CSankoutiTauPDlg::OnOK() {
  // Enter in a field can trigger the default button, so without the focus on OK this moves to the
  // next control and the dialog stays open.
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  const int kind = Item<CComboBox>(IDC_KIND)->GetCurSel();
  // Kind 0 is stored here as well, which UpdateResult does not do; with nothing selected the
  // stratum keeps its kind and N.
  if (m_pTauP && kind >= 0) {
    m_pTauP->m_nValue = Item<CZ_Edit>(IDC_N)->GetValue();
    m_pTauP->m_tiban = kind;
  }
  // The active row is read once more, so under "指定" a row reached without a click counts too.
  UpdateResult();
  EndDialog(IDOK);
}
