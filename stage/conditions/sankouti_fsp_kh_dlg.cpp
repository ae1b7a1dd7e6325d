/*
 * Offers reference values for the planned safety factor Fsp and the design horizontal seismic
 * coefficient Kh, each from a selectable source. In both dialogs SetSyutten supplies the permitted
 * sources before DoModal, and ShowSource makes the chosen source's grid visible. The Fsp dialog
 * reads its result from the active row on OK. The Kh dialog multiplies a zone factor by a standard
 * value and recomputes at every change; the background colour of a cell marks which standard value
 * is selected.
 */
#include "stage/conditions/sankouti_fsp_kh_dlg.h"

#include "core/geometry/unit_filter.h"
#include "platform/core/ui.h"
#include "platform/core/format.h"
#include "platform/core/held_switch.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"

namespace {
// ---- Fsp ----
using F = CSankoutiFspDlg;
GridColumn Text(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridColumn Value(double width) {
  return {.heading = "計画安全率", .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Texts are given as column, row, string, with column 0 as the row header and row 0 as the
// heading. The numbers stand in column 2 behind "Fsp≧" in column 1. The header of row 2 spans rows
// 2 and 3, the two temporary cases. OnOK reads these cells, so changing a number here changes the
// result.
const GridDesign kFsp0 = {
    .rows = 3,
    .columns = {Text("", 4), Value(5), Text("備考", 24)},
    .rowNumbers = false,
    .rowHeaderWidth = 9,
    .texts = {{1, 0, "計画安全率"}, {0, 1, "永久（長期）"}, {0, 2, "仮設（短期）"}, {1, 1, "Fsp≧"}, {2, 1, "1.20"},
              {3, 1, "永久斜面\n存置期間が２年以上の仮設のり面など"}, {1, 2, "Fsp≧"}, {2, 2, "1.05"},
              {3, 2, "掘削開始から最下段の補強材設置前までの施工時"}, {1, 3, "Fsp≧"}, {2, 3, "1.10"},
              {3, 3, "最下段の補強材設置後から埋戻し前までの存置期間"}},
    .spans = {{0, 2, 1, 2}, {1, 0, 2, 1}},
};
// The numbers are in column 1 here, because the conditions fill the row header and there is no
// "Fsp≧" column.
const GridDesign kFsp1 = {
    .rows = 4,
    .columns = {Value(8)},
    .rowNumbers = false,
    .rowHeaderWidth = 34,
    .texts = {{0, 1, "重要な道路、河川、人家等に重大な影響を与える箇所"}, {0, 2, "上記以外　主要地方道、一般県道"},
              {0, 3, "上記以外　市町村道"}, {0, 4, "応急工事"}, {1, 1, "1.20"}, {1, 2, "1.15"}, {1, 3, "1.12"},
              {1, 4, "1.05"}},
};
const GridDesign kFsp2 = {
    .rows = 3,
    .columns = {Value(8)},
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{0, 1, "本設"}, {0, 2, "仮設"}, {0, 3, "地震時"}, {1, 1, "1.20"}, {1, 2, "1.05"}, {1, 3, "1.10"}},
};
const GridDesign kFsp3 = {
    .rows = 2,
    .columns = {Text("", 5), Value(7)},
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{0, 1, "常時"}, {0, 2, "地震時"}, {1, 1, "Fs≧"}, {2, 1, "1.20"}, {1, 2, "Fs≧"}, {2, 2, "1.00"},
              {1, 0, "計画安全率"}},
    .spans = {{1, 0, 2, 1}},
};

// The four pictures share one position and the four grids another; ShowSource shows one of each.
// The picture ids must stay consecutive, since they are computed as IDC_PICTURE0 plus the source
// number.
const DialogTemplate kFspTemplate = {
    F::IDD, "参考値： 計画安全率", 218, 294,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, F::IDC_SOURCE, "", 30, 7, 181, 80, WS_TABSTOP},
        {CtlKind::Static, F::IDC_CITATION, "", 7, 24, 204, 20},
        {CtlKind::Picture, 11574, "", 7, 48, 204, 120},
        {CtlKind::Picture, 11575, "", 7, 48, 204, 120, WS_HIDDEN},
        {CtlKind::Picture, 11576, "", 7, 48, 204, 120, WS_HIDDEN},
        {CtlKind::Picture, 11577, "", 7, 48, 204, 120, WS_HIDDEN},
        {CtlKind::Grid, 8987, "", 7, 174, 204, 90, WS_TABSTOP, {}, &kFsp0},
        {CtlKind::Grid, 8988, "", 7, 174, 204, 90, WS_TABSTOP | WS_HIDDEN, {}, &kFsp1},
        {CtlKind::Grid, 8989, "", 7, 174, 204, 90, WS_TABSTOP | WS_HIDDEN, {}, &kFsp2},
        {CtlKind::Grid, 8990, "", 7, 174, 204, 90, WS_TABSTOP | WS_HIDDEN, {}, &kFsp3},
        {CtlKind::DefPushButton, IDOK, "OK", 103, 272, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 161, 272, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kFspRegistered(kFspTemplate);

// ---- Kh ----
using K = CSankoutiKhDlg;
GridColumn Class(const char* heading) {
  return {.heading = heading, .width = 7, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
// The two row-header columns are addressed as -1000 and -999. The first spans both levels and gets
// its text in OnInitDialog. The numbers are for display: the calculation takes them from the table
// in Kh0, so both places have to be changed together.
const GridDesign kKh0 = {
    .rows = 2,
    .columns = {Class("Ⅰ種"), Class("Ⅱ種"), Class("Ⅲ種")},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{-999, 1, "レベル1\n地震動"}, {-999, 2, "レベル2\n地震動"}, {1, 1, "0.08"}, {2, 1, "0.10"}, {3, 1, "0.12"},
              {1, 2, "0.16"}, {2, 2, "0.20"}, {3, 2, "0.24"}},
    .spans = {{-1000, 1, 1, 2}, {-1000, 0, 2, 1}},
};
// Same layout of classes and levels as the other grid, so a selected cell can be carried over when
// the source changes. Its numbers also repeat the table in Kh0.
const GridDesign kKh1 = {
    .rows = 2,
    .columns = {Class("Ⅰ種"), Class("Ⅱ種"), Class("Ⅲ種")},
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{1, 1, "0.12"}, {2, 1, "0.15"}, {3, 1, "0.18"}, {1, 2, "0.16"}, {2, 2, "0.20"}, {3, 2, "0.24"}},
};
constexpr NumSettings kKhNum = {.decimals = 2};

const DialogTemplate kKhTemplate = {
    K::IDD, "参考値： 設計水平震度", 415, 339,
    {
        {CtlKind::Picture, K::IDC_MAP, "", 7, 7, 190, 300},
        {CtlKind::Static, -1, "出典", 205, 9, 20, 9},
        {CtlKind::ComboList, K::IDC_SOURCE, "", 228, 7, 180, 80, WS_TABSTOP},
        {CtlKind::Static, K::IDC_CITATION, "", 205, 24, 203, 20},
        {CtlKind::GroupBox, -1, "地域別補正係数 (Cz)", 205, 48, 203, 52},
        {CtlKind::RadioButton, K::IDC_CZ_A, "A ( Cz = 1.0 )", 214, 60, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_CZ_B, "B ( Cz = 0.85 )", 214, 72, 100, 10},
        {CtlKind::RadioButton, K::IDC_CZ_C, "C ( Cz = 0.7 )", 214, 84, 100, 10},
        {CtlKind::GroupBox, -1, "設計水平震度の標準値 (Kh0)", 205, 106, 203, 158},
        {CtlKind::Grid, K::IDC_GRID0, "", 212, 118, 189, 78, WS_TABSTOP | WS_GROUP, {}, &kKh0},
        {CtlKind::Grid, K::IDC_GRID1, "", 212, 118, 189, 78, WS_TABSTOP | WS_HIDDEN, {}, &kKh1},
        {CtlKind::GroupBox, -1, "地盤の特性値 TG の種別範囲", 212, 202, 189, 56},
        {CtlKind::Static, -1, "・Ⅰ種 ( TG ＜ 0.2 )", 220, 214, 170, 9},
        {CtlKind::Static, -1, "・Ⅱ種 ( 0.2 ≦ TG ＜ 0.6 )", 220, 226, 170, 9},
        {CtlKind::Static, -1, "・Ⅲ種 ( 0.6 ≦ TG )", 220, 238, 170, 9},
        {CtlKind::Static, -1, "設計水平震度 (Kh)", 205, 272, 90, 9},
        {CtlKind::Static, -1, "Kh  =  Cz・Kh0  =", 212, 288, 70, 9},
        {CtlKind::Static, K::IDC_PRODUCT, "", 284, 288, 56, 9},
        {CtlKind::Static, -1, "=", 342, 288, 8, 9},
        {CtlKind::NumEdit, K::IDC_KH, "", 352, 286, 50, 12, ES_READONLY, kKhNum},
        {CtlKind::DefPushButton, IDOK, "代入", 300, 317, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 358, 317, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kKhRegistered(kKhTemplate);
}  // namespace

// ---- Fsp ----

CSankoutiFspDlg::CSankoutiFspDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &F::ShowSource);
}

// The source number is the common index of names, citations, pictures and grids, so their order
// has to agree. A number outside the range gives an empty text.
CString CSankoutiFspDlg::SourceName(int source) {
  static const char* const kNames[kSources] = {"切土補強土工法設計・施工要領", "災害復旧技術講習テキスト",
                                               "道路土工 切土工・斜面安定工指針", "ノンフレーム工法"};
  return source >= 0 && source < kSources ? kNames[source] : "";
}

CString CSankoutiFspDlg::Citation(int source) {
  static const char* const kCitations[kSources] = {
      "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.31",
      "公共土木施設「災害復旧技術講習テキスト」\n(社)全国防災協会　平成17年6月 P.310",
      "道路土工 切土工・斜面安定工指針\n(社)日本道路協会　平成21年6月 P.297",
      "ノンフレーム工法設計・施工マニュアル\nノンフレーム工法研究会  平成30年4月 P.25"};
  return source >= 0 && source < kSources ? kCitations[source] : "";
}

// The list ends at the first -1 or after four entries. With ids {2, 0, -1, -1} and current 0, the
// combo starts at index 1. A current source missing from the list starts at index 0, and
// ShowSource then makes the first listed source the current one.
void CSankoutiFspDlg::SetSyutten(int current, const int ids[4]) {
  m_nCurrent = current;
  m_nComboIndex = 0;
  for (int i = 0; i < kSources; ++i) m_ids[i] = ids[i];
  for (int i = 0; i < kSources && m_ids[i] != -1; ++i)
    if (m_ids[i] == current) m_nComboIndex = i;
}

void CSankoutiFspDlg::DoDataExchange(CDataExchange* pDX) {
  for (int s = 0; s < kSources; ++s) DDX_Control(pDX, GridId(s), m_grids[s]);
}

BOOL CSankoutiFspDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (int i = 0; i < kSources && m_ids[i] != -1; ++i) combo->AddString(SourceName(m_ids[i]));
  combo->SetCurSel(m_nComboIndex);
  // The remark in row 1 has two lines and needs the extra height.
  m_grids[0].SetRowHeight(1, 24);
  ShowSource();
  // Stays NO_VALUE unless OK reads a cell, so a cancelled dialog gives no number.
  m_dFsp = NO_VALUE;
  for (int s = 0; s < kSources; ++s) {
    // Each grid starts on its first value, so OK without a click returns that one, for example
    // 1.20 for source 0.
    m_grids[s].SetActiveCell(ValueCol(s), 1);
    // Where another column stands before the values, moves to a different column are cancelled.
    // The active cell can then change only its row.
    if (ValueCol(s) == 2)
      m_grids[s].Events().leaveCell = [](long col, long, long newCol, long, BOOL* cancel) {
        if (newCol != col) *cancel = TRUE;
      };
  }
  return TRUE;
}

void CSankoutiFspDlg::ShowSource() {
  // An empty combo gives -1, and m_nCurrent then stays as it was set.
  const int index = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  if (index >= 0 && index < kSources && m_ids[index] >= 0 && m_ids[index] < kSources) m_nCurrent = m_ids[index];
  SetDlgItemText(IDC_CITATION, Citation(m_nCurrent));
  for (int s = 0; s < kSources; ++s) {
    GetDlgItem(IDC_PICTURE0 + s)->ShowWindow(s == m_nCurrent ? SW_SHOW : SW_HIDE);
    GetDlgItem(GridId(s))->ShowWindow(s == m_nCurrent ? SW_SHOW : SW_HIDE);
  }
}

void CSankoutiFspDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id >= IDC_PICTURE0 && id < IDC_PICTURE0 + kSources) cond::DrawPicture(dis->pDC, dis->rcItem, id);
  else CDialog::OnDrawItem(id, dis);
}

void CSankoutiFspDlg::OnOK() {
  // With a source outside the range the dialog still closes with IDOK, but the value remains
  // NO_VALUE.
  if (m_nCurrent >= 0 && m_nCurrent < kSources) {
    CSpreadSheet60& g = m_grids[m_nCurrent];
    // For source 0 with row 3 active this reads the cell "1.10".
    m_dFsp = sheet::GetText(g, ValueCol(m_nCurrent), g.GetActiveRow());
  }
  EndDialog(IDOK);
}

// ---- Kh ----

CSankoutiKhDlg::CSankoutiKhDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int id : {IDC_CZ_A, IDC_CZ_B, IDC_CZ_C}) On(BN_CLICKED, id, &K::OnCz);
  On(CBN_SELCHANGE, IDC_SOURCE, &K::OnSourceChange);
}

// Class runs from 1 to 3 and level from 1 to 2, as the grid's columns and rows do. Kh0(1, 3, 1)
// reads kTable[1][0][2], which is 0.18. Arguments outside these ranges give 0, which makes Kh 0 as
// well.
double CSankoutiKhDlg::Kh0(int source, int cls, int level) {
  static const double kTable[2][2][3] = {{{0.08, 0.10, 0.12}, {0.16, 0.20, 0.24}},
                                         {{0.12, 0.15, 0.18}, {0.16, 0.20, 0.24}}};
  if (source < 0 || source > 1 || cls < 1 || cls > 3 || level < 1 || level > 2) return 0;
  return kTable[source][level - 1][cls - 1];
}

// Index 0 to 2 stands for zones A to C, so 1 gives 0.85. No selection, held as -1, gives 0.
double CSankoutiKhDlg::Cz(int index) {
  static const double kCz[3] = {1.0, 0.85, 0.7};
  return index >= 0 && index < 3 ? kCz[index] : 0;
}

CString CSankoutiKhDlg::SourceName(int source) {
  return source == 0 ? "道路土工－盛土工指針" : source == 1 ? "道路土工－擁壁工指針" : "";
}

CString CSankoutiKhDlg::Citation(int source) {
  return source == 0   ? "道路土工－盛土工指針\n(社)日本道路協会　平成22年4月 P.125"
         : source == 1 ? "道路土工－擁壁工指針\n(社)日本道路協会　平成24年7月 P.95"
                       : "";
}

// The ground index packs class and level into one number from 0 to 5, three classes for each
// level. The combo index follows the same rule as in the Fsp dialog: an unlisted source falls back
// to the first entry.
void CSankoutiKhDlg::SetSyutten(int czIndex, int jibanIndex, int current, const int ids[2]) {
  m_nCzIndex = czIndex;
  m_nJibanIndex = jibanIndex;
  m_nCurrent = current;
  m_ids[0] = ids[0];
  m_ids[1] = ids[1];
  m_nComboIndex = 0;
  for (int i = 0; i < 2 && m_ids[i] != -1; ++i)
    if (m_ids[i] == current) m_nComboIndex = i;
}

void CSankoutiKhDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID0, m_grid0);
  DDX_Control(pDX, IDC_GRID1, m_grid1);
}

BOOL CSankoutiKhDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid0, -1000, 1, CString("地\n震\n動\nの\n規\n模"));
  sheet::SetText(m_grid1, 0, 1, CString("レベル1\n地震動"));
  sheet::SetText(m_grid1, 0, 2, CString("レベル2\n地震動"));
  for (CSpreadSheet60* g : {&m_grid0, &m_grid1})
    for (long r = 1; r <= 2; ++r) g->SetRowHeight(r, 24);
  // Uses the same unit number, 21, as the rounding in Compute, and replaces the decimals given in
  // the template.
  Item<CZ_Edit>(IDC_KH)->SetDecimals(CUnitFilter::ValidDigit(21));
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (int i = 0; i < 2 && m_ids[i] != -1; ++i) combo->AddString(SourceName(m_ids[i]));
  combo->SetCurSel(m_nComboIndex);
  // The source has to be settled first, because RestoreSelection looks up Kh0 by m_nCurrent.
  // Compute then needs both factors. Clicks are connected last, when the selection is complete.
  ShowSource();
  RestoreSelection();
  Compute();
  m_grid0.Events().click = [this](long c, long r) { OnCellClick(0, c, r); };
  m_grid1.Events().click = [this](long c, long r) { OnCellClick(1, c, r); };
  return TRUE;
}

void CSankoutiKhDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_MAP) cond::DrawPicture(dis->pDC, dis->rcItem, 11346);
  else CDialog::OnDrawItem(id, dis);
}

void CSankoutiKhDlg::ShowSource() {
  const int index = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  if (index >= 0 && index < 2 && (m_ids[index] == 0 || m_ids[index] == 1)) m_nCurrent = m_ids[index];
  SetDlgItemText(IDC_CITATION, Citation(m_nCurrent));
  GetDlgItem(IDC_GRID0)->ShowWindow(m_nCurrent == 0 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_GRID1)->ShowWindow(m_nCurrent == 1 ? SW_SHOW : SW_HIDE);
}

void CSankoutiKhDlg::RestoreSelection() {
  // An index outside 0 to 2 clears all three buttons.
  if (m_nCzIndex >= 0 && m_nCzIndex < 3) CheckRadioButton(IDC_CZ_A, IDC_CZ_C, IDC_CZ_A + m_nCzIndex);
  else CheckRadioButton(IDC_CZ_A, IDC_CZ_C, 0);
  m_dCz = Cz(m_nCzIndex);
  CSpreadSheet60& g = Shown();
  // The old mark has to go first, since ReadSelection takes the first coloured cell it meets.
  sheet::SetBackColorBlock(g, 1, 1, 3, 2, RGB(255, 255, 255));
  m_dKh0 = 0;
  if (m_nJibanIndex >= 0 && m_nJibanIndex < 6) {
    // Index 4 gives column 4 % 3 + 1 = 2 and row 4 / 3 + 1 = 2, that is class Ⅱ at level 2, with
    // 0.20 in both sources.
    const long col = m_nJibanIndex % 3 + 1, row = m_nJibanIndex / 3 + 1;
    sheet::SetBackColor(g, col, row, kChecked);
    m_dKh0 = Kh0(m_nCurrent, static_cast<int>(col), static_cast<int>(row));
  }
}

void CSankoutiKhDlg::Compute() {
  // The small addend lifts a product that binary arithmetic leaves just under a rounding boundary.
  // 0.85 × 0.10 should be 0.085, but may be held slightly lower and would then round to 0.08
  // instead of 0.09 at two decimals.
  m_dKh = CUnitFilter::RoundUnit(m_dCz * m_dKh0 + 1e-8, 21);
  SetDlgItemText(IDC_PRODUCT, Format("%.2f×%.2f", m_dCz, m_dKh0));
  Item<CZ_Edit>(IDC_KH)->SetValue(m_dKh);
}

// Brings both indices up to date from the controls. Clicks on cells change only the colour and
// m_dKh0, so m_nJibanIndex is out of date until this runs. If no cell is coloured, it keeps its
// previous value.
void CSankoutiKhDlg::ReadSelection() {
  const int checked = GetCheckedRadioButton(IDC_CZ_A, IDC_CZ_C);
  m_nCzIndex = checked ? checked - IDC_CZ_A : -1;
  CSpreadSheet60& g = Shown();
  for (long row = 1; row <= 2; ++row)
    for (long col = 1; col <= 3; ++col)
      if (sheet::GetBackColor(g, col, row) == kChecked) {
        // Reverses the split in RestoreSelection: column 2, row 2 gives 1 + 3 = 4.
        m_nJibanIndex = static_cast<int>((col - 1) + 3 * (row - 1));
        return;
      }
}

void CSankoutiKhDlg::OnCz() {
  const int checked = GetCheckedRadioButton(IDC_CZ_A, IDC_CZ_C);
  m_nCzIndex = checked ? checked - IDC_CZ_A : -1;
  m_dCz = Cz(m_nCzIndex);
  Compute();
}

void CSankoutiKhDlg::OnCellClick(int source, long col, long row) {
  // Ignores clicks on headers and any click that arrives while another is being handled.
  if (m_bInClick || col < 1 || col > 3 || row < 1 || row > 2) return;
  CSpreadSheet60& g = source == 1 ? m_grid1 : m_grid0;
  if (sheet::GetBackColor(g, col, row) == kChecked) return;
  // Given back however the click ends: a click that fails part way
  // (memory run out) leaves the grids taking the next one.
  const HeldSwitch<bool> inClick(m_bInClick, true);
  sheet::SetBackColorBlock(g, 1, 1, 3, 2, RGB(255, 255, 255));
  sheet::SetBackColor(g, col, row, kChecked);
  // Takes the source from the clicked grid, and the column and row directly as class and level.
  m_dKh0 = Kh0(source, static_cast<int>(col), static_cast<int>(row));
  Compute();
}

// The selection must be read before ShowSource switches grids, or the new grid's colours would be
// read instead. The same class and level are then marked in the new grid with its own value. Class
// Ⅰ at level 1 goes from 0.08 to 0.12 when source 0 changes to 1, so with Cz 0.85 the product goes
// from 0.068 to 0.102.
void CSankoutiKhDlg::OnSourceChange() {
  ReadSelection();
  ShowSource();
  RestoreSelection();
  Compute();
}

void CSankoutiKhDlg::OnOK() {
  // Kh is already current from the last Compute; only the indices still have to be fetched from
  // the controls.
  ReadSelection();
  EndDialog(IDOK);
}
