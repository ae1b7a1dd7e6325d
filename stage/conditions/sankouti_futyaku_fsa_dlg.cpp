/*
 * Shows the reference tables for the allowable bond stress and the skin friction safety factor,
 * and hands the picked values back to the caller. Both dialogs work alike: SetSyutten stores the
 * current source and the allowed ones before the dialog runs, OnInitDialog fills the combo from
 * that list, and ApplySource updates the citation and table when the selection changes. OnOK then
 * turns the active grid row or the checked radio button into the values the getters return. A
 * source number is the common key to names, citations and values, so these must keep one order.
 */
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"

#include "platform/core/ui.h"
#include "platform/core/sheet_helpers.h"

namespace {
// ---- τc ----
using FutyakuDlg = CSankoutiFutyakuDlg;
GridColumn BondColumn(double width) {
  return {.heading = "", .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Three rows are just the starting size; ApplySource resizes the grid to the source's table, which
// has one to four rows.
const GridDesign kBondGrid = {
    .rows = 3,
    .columns = {BondColumn(9), BondColumn(11), BondColumn(11)},
    .rowNumbers = true,
    .rowHeaderWidth = 3,
};
const DialogTemplate kFutyaku = {
    FutyakuDlg::IDD, "参考値：　許容付着応力度", 240, 170,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, FutyakuDlg::IDC_SOURCE, "", 30, 7, 203, 80, WS_TABSTOP},
        {CtlKind::Static, FutyakuDlg::IDC_CITATION, "", 7, 24, 226, 20},
        {CtlKind::Static, -1, "(N/mm2)", 190, 48, 43, 9, SS_RIGHT},
        {CtlKind::Grid, FutyakuDlg::IDC_GRID, "", 7, 58, 226, 84, WS_TABSTOP, {}, &kBondGrid},
        {CtlKind::DefPushButton, IDOK, "代入", 125, 149, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 183, 149, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kFutyakuRegistered(kFutyaku);

struct BondRow {
  double sck, permanent, temporary;
};
// Source 2 gives no temporary stress, so its third field is NO_VALUE. An unknown number, such as
// the list terminator -1, yields the static empty table, so the returned reference stays valid and
// callers see zero rows.
const std::vector<BondRow>& BondTable(int source) {
  static const std::vector<BondRow> kTables[FutyakuDlg::kSources] = {
      {{24, 1.6, 2.4}, {27, 1.7, 2.6}, {30, 1.8, 2.7}},
      {{18, 1.4, 2.1}, {24, 1.6, 2.4}, {30, 1.8, 2.7}, {40, 2.0, 3.0}},
      {{18, 1.4, NO_VALUE}, {24, 1.6, NO_VALUE}, {30, 1.8, NO_VALUE}, {40, 2.0, NO_VALUE}},
      {{24, 1.3, 2.0}, {27, 1.4, 2.2}, {30, 1.5, 2.3}},
      {{24, 1.6, 2.4}},
  };
  static const std::vector<BondRow> kNone;
  return source >= 0 && source < FutyakuDlg::kSources ? kTables[source] : kNone;
}

// ---- Fsa ----
using FsaRefDlg = CSankoutiFsaDlg;
GridColumn FsaColumn(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
// Cell texts are given as column, row, text, where column 0 holds the row headings: {1, 2, "2.00"}
// puts 2.00 beside 永久. They are for display; OnOK holds the factors again as numbers, so a changed
// factor has to be edited in both places.
const GridDesign kNexcoGrid = {
    .rows = 2,
    .columns = {FsaColumn("安全率", 10)},
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "仮設"}, {0, 2, "永久"}, {1, 1, "1.50"}, {1, 2, "2.00"}},
};
// The span merges column 0 over rows 2 and 3, so 永久アンカー heads both the 常時 and the 地震時 row. The
// last row gives a range, 1.5 to 2.0, and the two radio buttons offer its ends.
const GridDesign kAnchorGrid = {
    .rows = 3,
    .columns = {FsaColumn("", 8), FsaColumn("安全率", 12)},
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{0, 1, "仮設アンカー"}, {0, 2, "永久アンカー"}, {1, 2, "（常時）"}, {1, 3, "（地震時）"}, {2, 1, "1.5"},
              {2, 2, "2.5"}, {2, 3, "1.5 ～ 2.0"}},
    .spans = {{0, 2, 1, 2}},
};
// Of the ranges shown here, 地震時 is handed back as 1.25 with either radio button; the buttons
// choose between 1.5 and 1.25 for 仮設.
const GridDesign kJiyamaGrid = {
    .rows = 4,
    .columns = {FsaColumn("安全率", 12)},
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "常時"}, {0, 2, "一時"}, {0, 3, "地震時"}, {0, 4, "施工時"}, {1, 1, "2.0"}, {1, 2, "1.5"},
              {1, 3, "1.25 ～ 2.0"}, {1, 4, "1.25、1.5"}},
};
// The three grids share one top left corner, (7, 50), and ApplySource shows the one that suits the
// source. WS_GROUP on the first button of a pair and on 代入 keeps the two radio pairs apart;
// without it, checking a button in one pair could clear the other.
const DialogTemplate kFsa = {
    FsaRefDlg::IDD, "参考値：　周面摩擦抵抗の安全率", 260, 200,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, FsaRefDlg::IDC_SOURCE, "", 30, 7, 223, 80, WS_TABSTOP},
        {CtlKind::Static, FsaRefDlg::IDC_CITATION, "", 7, 24, 246, 20},
        {CtlKind::Grid, FsaRefDlg::IDC_GRID_NEXCO, "", 7, 50, 120, 40, 0, {}, &kNexcoGrid},
        {CtlKind::Static, FsaRefDlg::IDC_NOTE, "※本工法では、永久 2.00、仮設 1.50 とする。設計の対象となる\n  力のレベルが小さく、永続的な緊張力が作用しないため、\n  アンカーより低い値としている。", 7, 96, 246, 30},
        {CtlKind::Grid, FsaRefDlg::IDC_GRID_ANCHOR, "", 7, 50, 150, 52, 0, {}, &kAnchorGrid},
        {CtlKind::RadioButton, FsaRefDlg::IDC_ANCHOR_A, "常時=2.5,  地震時=1.5,  仮設=1.5", 14, 110, 200, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, FsaRefDlg::IDC_ANCHOR_B, "常時=2.5,  地震時=2.0,  仮設=1.5", 14, 122, 200, 10},
        {CtlKind::Grid, FsaRefDlg::IDC_GRID_JIYAMA, "", 7, 50, 120, 64, 0, {}, &kJiyamaGrid},
        {CtlKind::RadioButton, FsaRefDlg::IDC_JIYAMA_A, "常時=2.0,  地震時=1.25,  仮設=1.5", 14, 122, 200, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, FsaRefDlg::IDC_JIYAMA_B, "常時=2.0,  地震時=1.25,  仮設=1.25", 14, 134, 200, 10},
        {CtlKind::DefPushButton, IDOK, "代入", 145, 179, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 203, 179, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kFsaRegistered(kFsa);

// The combo index of the current source in a list that ends at -1 (0 when absent).
int SourceListIndex(int current, const int* ids, int size) {
  // The -1 test ends a short list, the size test a full one that has no terminator. For {0, 2, 4,
  // -1, -1} and current 4 the result is 2.
  for (int i = 0; i < size && ids[i] != -1; ++i)
    if (ids[i] == current) return i;
  return 0;
}

// Fills the combo with the names of the listed sources.
void FillSourceCombo(CComboBox* combo, const int* ids, int size, CString (*name)(int), int index) {
  // Entries are added in list order from the start, so a combo index is also the index into ids.
  // ComboSource depends on this; a sorted combo would break it.
  for (int i = 0; i < size && ids[i] != -1; ++i) combo->AddString(name(ids[i]));
  // An index outside the entries selects the first one; an empty list is left without a selection.
  if (combo->GetCount() > 0) combo->SetCurSel(index >= 0 && index < combo->GetCount() ? index : 0);
}

// The source at the combo's entry, else the one held.
int ComboSource(const CComboBox* combo, const int* ids, int size, int held) {
  // GetCurSel gives -1 when nothing is selected, for instance with an empty list, and the held
  // source then stays.
  const int index = combo->GetCurSel();
  return index >= 0 && index < size && ids[index] != -1 ? ids[index] : held;
}
}  // namespace

// ---- τc ----

CSankoutiFutyakuDlg::CSankoutiFutyakuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &FutyakuDlg::ApplySource);
}

CString CSankoutiFutyakuDlg::SourceName(int source) {
  static const char* const kNames[kSources] = {"切土補強土工法設計・施工要領", "道路土工 切土工・斜面安定工指針",
                                               "コンクリート標準示方書", "LL補強土工法設計・施工マニュアル",
                                               "ノンフレーム工法設計・施工マニュアル"};
  return source >= 0 && source < kSources ? kNames[source] : "";
}

CString CSankoutiFutyakuDlg::Citation(int source) {
  static const char* const kCitations[kSources] = {
      "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.31",
      "道路土工 切土工・斜面安定工指針\n(社)日本道路協会　平成21年6月 P.300",
      "コンクリート標準示方書 [構造性能照査編]\n(社)地盤工学会 2002年制定 P.243",
      "LL補強土工法設計・施工マニュアル\nLL補強土工法研究会",
      "ノンフレーム工法設計・施工マニュアル\nノンフレーム工法研究会 平成30年4月 P.25"};
  return source >= 0 && source < kSources ? kCitations[source] : "";
}

int CSankoutiFutyakuDlg::TableRows(int source) { return static_cast<int>(BondTable(source).size()); }

// Rows count from 1 because grid row 0 holds the headings, so a grid row can be passed straight
// in. Source 0, row 2 gives 27, 1.7 and 2.6. On false, out is left untouched, so a caller has to
// test the result or keep the row in range.
bool CSankoutiFutyakuDlg::TableRow(int source, int row, double out[3]) {
  const std::vector<BondRow>& t = BondTable(source);
  if (row < 1 || row > static_cast<int>(t.size())) return false;
  const BondRow& r = t[static_cast<size_t>(row - 1)];
  out[0] = r.sck;
  out[1] = r.permanent;
  out[2] = r.temporary;
  return true;
}

double CSankoutiFutyakuDlg::GetFutyaku(int situation) const {
  return situation >= 0 && situation < 3 ? m_dFutyaku[situation] : NO_VALUE;
}

// Has to run before the dialog opens, since OnInitDialog reads the copied list and the index. A
// current source missing from the list gives index 0, and ApplySource then replaces it: current 3
// with {0, 1, -1, -1, -1} becomes source 0.
void CSankoutiFutyakuDlg::SetSyutten(int current, const int ids[kListSize]) {
  m_nCurrent = current;
  for (int i = 0; i < kListSize; ++i) m_ids[i] = ids[i];
  m_nComboIndex = SourceListIndex(current, m_ids, kListSize);
}

void CSankoutiFutyakuDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CSankoutiFutyakuDlg::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which binds m_grid; the heading
  // texts below need the bound grid.
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, 0, CString("設計基準\n強度"));
  sheet::SetText(m_grid, 2, 0, CString("許容付着応力\n(常時)"));
  sheet::SetText(m_grid, 3, 0, CString("許容付着応力\n(仮設)"));
  m_grid.SetRowHeight(0, 24);
  FillSourceCombo(Item<CComboBox>(IDC_SOURCE), m_ids, kListSize, &SourceName, m_nComboIndex);
  // Selecting an entry in code sends no CBN_SELCHANGE, so the first table has to be filled by a
  // direct call.
  ApplySource();
  // Clears the results of an earlier run, so that a cancelled dialog leaves NO_VALUE and not old
  // values.
  m_dSck = NO_VALUE;
  for (double& v : m_dFutyaku) v = NO_VALUE;
  // Row 1 is preselected, so 代入 without a click takes the first row of the table.
  m_grid.SetActiveCell(1, 1);
  return TRUE;
}

// m_nCurrent follows the combo at once, not just on 代入, so after a cancel GetSyutten returns the
// source last viewed.
void CSankoutiFutyakuDlg::ApplySource() {
  m_nCurrent = ComboSource(Item<CComboBox>(IDC_SOURCE), m_ids, kListSize, m_nCurrent);
  SetDlgItemText(IDC_CITATION, Citation(m_nCurrent));
  const int rows = TableRows(m_nCurrent);
  m_grid.SetMaxRows(rows);
  for (int r = 1; r <= rows; ++r) {
    double v[3];
    // The result can go untested here: r stays within 1 to TableRows, so v is filled.
    TableRow(m_nCurrent, r, v);
    m_grid.SetRowHeight(r, 12.27);
    sheet::SetText(m_grid, 1, r, v[0], 0);
    sheet::SetText(m_grid, 2, r, v[1], 1);
    if (v[2] == NO_VALUE) sheet::SetText(m_grid, 3, r, CString("－"));
    else sheet::SetText(m_grid, 3, r, v[2], 1);
  }
}

void CSankoutiFutyakuDlg::OnOK() {
  double v[3];
  // An active row outside the table leaves the NO_VALUE set by OnInitDialog, yet the dialog still
  // ends with IDOK, so callers have to allow for it. Source 3, row 1 gives σck 24, permanent 1.3
  // and temporary 2.0.
  if (TableRow(m_nCurrent, static_cast<int>(m_grid.GetActiveRow()), v)) {
    m_dSck = v[0];
    m_dFutyaku[0] = v[1];
    m_dFutyaku[1] = NO_VALUE;
    m_dFutyaku[2] = v[2];
  }
  EndDialog(IDOK);
}

// ---- Fsa ----

CSankoutiFsaDlg::CSankoutiFsaDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &FsaRefDlg::ApplySource);
}

CString CSankoutiFsaDlg::SourceName(int source) {
  static const char* const kNames[kSources] = {"切土補強土工法設計・施工要領", "道路土工 切土工・斜面安定工指針",
                                               "グラウンドアンカー設計・施工基準，同解説",
                                               "地山補強土工法設計・施工マニュアル"};
  return source >= 0 && source < kSources ? kNames[source] : "";
}

CString CSankoutiFsaDlg::Citation(int source) {
  static const char* const kCitations[kSources] = {
      "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.33",
      "道路土工 切土工・斜面安定工指針\n(社)日本道路協会　平成21年6月 P.298",
      "グラウンドアンカー設計・施工基準，同解説\n(社)地盤工学会　平成24年5月 P.77",
      "地山補強土工法設計・施工マニュアル\n(社)地盤工学会　平成23年8月 P.95"};
  return source >= 0 && source < kSources ? kCitations[source] : "";
}

void CSankoutiFsaDlg::SetSyutten(int current, const int ids[kListSize]) {
  m_nCurrent = current;
  for (int i = 0; i < kListSize; ++i) m_ids[i] = ids[i];
  m_nComboIndex = SourceListIndex(current, m_ids, kListSize);
}

BOOL CSankoutiFsaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillSourceCombo(Item<CComboBox>(IDC_SOURCE), m_ids, kListSize, &SourceName, m_nComboIndex);
  // Both pairs get a default before a source is shown, so either pair has a checked button when it
  // appears. CheckRadioButton works on an id range, so the ids of a pair must stay consecutive.
  CheckRadioButton(IDC_ANCHOR_A, IDC_ANCHOR_B, IDC_ANCHOR_A);
  CheckRadioButton(IDC_JIYAMA_A, IDC_JIYAMA_B, IDC_JIYAMA_A);
  ApplySource();
  for (double& v : m_dFsa) v = NO_VALUE;
  return TRUE;
}

void CSankoutiFsaDlg::ApplySource() {
  m_nCurrent = ComboSource(Item<CComboBox>(IDC_SOURCE), m_ids, kListSize, m_nCurrent);
  SetDlgItemText(IDC_CITATION, Citation(m_nCurrent));
  // Sources 0 and 1 share one grid, but the note is shown for source 0 alone.
  const bool nexco = m_nCurrent == 0 || m_nCurrent == 1;
  const struct {
    int id;
    bool shown;
  } parts[] = {
      {IDC_GRID_NEXCO, nexco},          {IDC_NOTE, m_nCurrent == 0},         {IDC_GRID_ANCHOR, m_nCurrent == 2},
      {IDC_ANCHOR_A, m_nCurrent == 2},  {IDC_ANCHOR_B, m_nCurrent == 2},     {IDC_GRID_JIYAMA, m_nCurrent == 3},
      {IDC_JIYAMA_A, m_nCurrent == 3},  {IDC_JIYAMA_B, m_nCurrent == 3},
  };
  // Hiding a radio button does not change its check, so a choice survives switching to another
  // source and back.
  for (const auto& p : parts) GetDlgItem(p.id)->ShowWindow(p.shown ? SW_SHOW : SW_HIDE);
}

void CSankoutiFsaDlg::OnOK() {
  switch (m_nCurrent) {
    case 0:
    case 1:
      m_dFsa[0] = 2.0;
      m_dFsa[1] = NO_VALUE;
      m_dFsa[2] = 1.5;
      break;
    case 2:
      m_dFsa[0] = 2.5;
      m_dFsa[1] = IsDlgButtonChecked(IDC_ANCHOR_B) ? 2.0 : 1.5;
      m_dFsa[2] = 1.5;
      break;
    case 3:
      m_dFsa[0] = 2.0;
      m_dFsa[1] = 1.25;
      m_dFsa[2] = IsDlgButtonChecked(IDC_JIYAMA_B) ? 1.25 : 1.5;
      break;
    default: break;
  }
  EndDialog(IDOK);
}
