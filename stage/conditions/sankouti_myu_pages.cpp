/*
 * Shows guide values of μ from several manuals and returns the one that the user has picked.
 * SetData must come before the dialog opens, because OnInitDialog fills the combo from the stored
 * source list. Each choice runs through the virtual ApplySource, which sets m_nSyutten and the
 * citation; the general page extends it to swap tables and pictures. GetMyu on that page reads the
 * active cell of the table on show, so the cell guard and the joined cells decide which number
 * comes back. The two smaller pages differ in texts and picture and give a fixed 0.7.
 */
#include "stage/conditions/sankouti_myu_pages.h"

#include "platform/core/ui.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"

namespace {
using MeyasuPage = CSankoutiMyuMeyasuDlg;

// Makes a read-only column: the tables are for picking a cell, not for typing.
GridColumn MyuColumn(const char* heading, double width, long align = GRID_ALIGN_CENTER) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}

// NEXCO: the facing in the row heading, μ as lower, "～", upper (rows 1 and 4
// one value over the three columns), the remark.
const GridDesign kMyuNexco = {
    .rows = 4,
    .columns = {MyuColumn("μ", 5), MyuColumn("", 3), MyuColumn("", 5), MyuColumn("備考", 20, GRID_ALIGN_LEFT)},
    .rowNumbers = false,
    .rowHeaderWidth = 16,
    .texts = {{0, 0, "のり面工"}, {0, 1, "植生工のり面"}, {0, 2, "コンクリート吹付工"}, {0, 3, "のり枠工"}, {0, 4, "擁壁類"},
              {1, 1, "0"}, {1, 2, "0.2"}, {2, 2, "～"}, {3, 2, "0.6"}, {1, 3, "0.7"}, {2, 3, "～"}, {3, 3, "1.0"},
              {1, 4, "1.0"}, {2, 4, "1.0"}, {3, 4, "1.0"}, {4, 4, "連続した板タイプのり面工"}},
    .spans = {{1, 0, 3, 1}, {1, 1, 3, 1}, {1, 4, 3, 1}},
};

// LL: two heading rows over the two types, the bar length in the row heading.
const GridDesign kMyuLL = {
    .rows = 4,
    .columns = {MyuColumn("概略設計値 μ", 8), MyuColumn("", 8)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 18,
    .texts = {{0, 0, "補強材長"}, {1, -999, "L 型"}, {2, -999, "H 型"},
              {0, 1, "2.0m以上 ～ 2.5m以下"}, {0, 2, "2.5m超 ～ 3.5m以下"}, {0, 3, "3.5m超 ～ 4.5m以下"},
              {0, 4, "4.5m超 ～ 5.0m以下"}, {1, 1, "0.9"}, {2, 1, "0.9"}, {1, 2, "0.8"}, {2, 2, "0.9"}, {1, 3, "0.7"},
              {2, 3, "0.8"}, {1, 4, "0.6"}, {2, 4, "0.8"}},
    .spans = {{1, 0, 2, 1}, {0, 0, 1, 2}},
};

// Unit net: the condition and the soil class as two row-heading columns.
const GridDesign kMyuUnit = {
    .rows = 4,
    .columns = {MyuColumn("μ", 6)},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 30,
    .texts = {{0, 1, "均質土質内、あるいは明確な定着地盤がない場合で 概ね(T1pa≧T2pa) となる場合"},
              {0, 2, "明確な定着地盤があり (T1pa＜T2pa) となる場合"}, {-999, 2, "砂"}, {-999, 3, "砂質土"},
              {-999, 4, "粘性土"}, {1, 1, "0.4"}, {1, 2, "0.55"}, {1, 3, "0.7"}, {1, 4, "0.8"}},
    .spans = {{-1000, 2, 1, 3}},
};

// The parts of the different sources lie over one another from y = 48 and start hidden.
// ApplySource shows one set, so a control added for a source must also be entered in its parts
// table or it stays invisible.
const DialogTemplate kMyuMeyasuPage = {
    MeyasuPage::IDD, "低減係数μの目安", 300, 232,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, MeyasuPage::IDC_SOURCE, "", 30, 7, 263, 80, WS_TABSTOP},
        {CtlKind::Static, MeyasuPage::IDC_CITATION, "", 7, 24, 286, 20},
        {CtlKind::Grid, MeyasuPage::IDC_GRID_NEXCO, "", 7, 48, 286, 66, WS_TABSTOP | WS_HIDDEN, {}, &kMyuNexco},
        {CtlKind::Static, MeyasuPage::IDC_NOTE_NEXCO, "※μ = 1.0 の場合、T1paは算出されません。", 7, 118, 286, 9, WS_HIDDEN},
        {CtlKind::Grid, MeyasuPage::IDC_GRID_LL, "", 7, 48, 200, 78, WS_TABSTOP | WS_HIDDEN, {}, &kMyuLL},
        {CtlKind::Static, MeyasuPage::IDC_NOTE_LL,
         "※正確なμ算出には、東・中・西日本高速道路(株)の\n   のり面工係数faと低減係数μの関係図を適用する。", 7, 130, 286, 20,
         WS_HIDDEN},
        {CtlKind::Picture, MeyasuPage::IDC_PICTURE_NET, "", 7, 48, 286, 120, WS_HIDDEN},
        {CtlKind::Static, MeyasuPage::IDC_TEXT_NET, "当工法ののり面工低減係数μは上図を参考とします。", 7, 172, 286, 9, WS_HIDDEN},
        {CtlKind::Static, MeyasuPage::IDC_NOTE_NET, "※標準値   μ = 0.7", 7, 184, 286, 9, WS_HIDDEN},
        {CtlKind::Grid, MeyasuPage::IDC_GRID_UNIT, "", 7, 48, 286, 78, WS_TABSTOP | WS_HIDDEN, {}, &kMyuUnit},
        {CtlKind::Static, MeyasuPage::IDC_NOTE_UNIT, "注) 移動土塊の粒度分布が判明している場合には、下図を参考にμの値を設定する。", 7, 130,
         286, 9, WS_HIDDEN},
        {CtlKind::Static, MeyasuPage::IDC_CAPTION_UNIT, "参考図 ： μ'と細粒分含有率の関係", 7, 142, 286, 9, WS_HIDDEN},
        {CtlKind::Picture, MeyasuPage::IDC_PICTURE_UNIT, "", 7, 153, 140, 60, WS_HIDDEN},
        {CtlKind::Static, MeyasuPage::IDC_FORMULA_UNIT,
         "μ' = 0.006×細粒分含有率(%) + 0.5 (ただし、細粒分含有率≧50% ならμ' = 0.8)", 7, 216, 286, 9, WS_HIDDEN},
        {CtlKind::Static, MeyasuPage::IDC_NOTE_METHOD, "", 7, 150, 286, 60, WS_HIDDEN},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kMyuMeyasuPageRegistered(kMyuMeyasuPage);

// Uses the source and citation ids of the base class, which fills both controls; a page lacking
// either would break CSankoutiMyuPageDlg::OnInitDialog.
const DialogTemplate kMyuGtfPage = {
    CSankoutiMyuGtfDlg::IDD, "ＧＴＦ受圧板工法", 300, 232,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, CSankoutiMyuPageDlg::IDC_SOURCE, "", 30, 7, 263, 80, WS_TABSTOP},
        {CtlKind::Static, CSankoutiMyuPageDlg::IDC_CITATION, "", 7, 24, 286, 20},
        {CtlKind::Static, -1, "ＧＴＦ受圧板の低減係数は「切土補強土工法設計・施工要領」に準拠する。", 7, 50, 286, 9},
        {CtlKind::Static, -1, "通常の設計では低減係数μ＝0.7", 7, 64, 140, 9},
        {CtlKind::Static, -1, "として設定する。", 147, 64, 140, 9},
        {CtlKind::Static, -1, "ただし、長尺(L＞4.0m)となる場合には、計算を実施して確認する。", 7, 78, 286, 9},
        {CtlKind::Picture, CSankoutiMyuGtfDlg::IDC_PICTURE, "", 7, 94, 286, 130},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kMyuGtfPageRegistered(kMyuGtfPage);

// The base class looks up the same two ids here, so this page needs no combo code of its own.
const DialogTemplate kMyuEsnPage = {
    CSankoutiMyuEsnDlg::IDD, "ESネット工法", 300, 232,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, CSankoutiMyuPageDlg::IDC_SOURCE, "", 30, 7, 263, 80, WS_TABSTOP},
        {CtlKind::Static, CSankoutiMyuPageDlg::IDC_CITATION, "", 7, 24, 286, 20},
        {CtlKind::Static, -1, "ESネット工法の試験により、μ は 0.8 以上であることが確認されている。", 7, 50, 286, 9},
        {CtlKind::Static, -1, "のり面工低減係数はμ＝0.7", 7, 64, 140, 9},
        {CtlKind::Static, -1, "とする。", 147, 64, 140, 9},
        {CtlKind::Picture, CSankoutiMyuEsnDlg::IDC_PICTURE, "", 7, 80, 286, 140},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kMyuEsnPageRegistered(kMyuEsnPage);

// The numbers are the picture ids passed to ChangePic further down; a new picture needs its title
// here under the same number.
const plat::PictureTitleEntry kMyuPictures[] = {
    {11327, "クモの巣ネット工法のμ"}, {11392, "μ'と細粒分含有率の関係"}, {11456, "ＧＴＦ受圧板の低減係数"},
    {11471, "ESネット工法の低減係数"},
};
const plat::PictureTitles kMyuPicturesRegistered(kMyuPictures);

// The source numbers are those in the list given to SetData. The page flag matters for source 4
// alone, where the page reference is written differently. Source 5 is not known here: the page
// that offers it answers before calling this.
CString MyuCitationOf(int source, bool pageMeyasu) {
  switch (source) {
    case 0: return "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.50";
    case 1: return "LL補強土工法 設計・施工マニュアル\nLL補強土工法研究会";
    case 2: return "クモの巣ネット工法 設計・施工マニュアル\nエコ・パワーネット工法会　2019年4月 P.35";
    case 3: return "ユニットネット工法設計要領(案)\nユニットネット工法研究会　平成28年5月 P.28";
    case 4:
      return pageMeyasu ? "ＧＴＦ受圧板工法 設計・施工・積算資料\nイビデングリーンテック(株) 平成28年6月 P.1"
                        : "ＧＴＦ受圧板工法 設計・施工・積算資料\nイビデングリーンテック(株) 平成28年6月 P.(1)";
    default: return "";
  }
}

// The number shown at a grid's cell: the text of the joined block's first
// cell when the cell lies in one.
double ShownNumber(CSpreadSheet60& g, long col, long row) {
  // A cell outside a joined block is read as it stands. In row 1 of the first table columns 1 to 3
  // are joined, so an active cell (2, 1) leads to the anchor (1, 1) and its 0.
  long anchorCol = col, anchorRow = row, ncols = 1, nrows = 1;
  if (g.GetCellSpan(col, row, &anchorCol, &anchorRow, &ncols, &nrows)) {
    col = anchorCol;
    row = anchorRow;
  }
  return sheet::GetText(g, col, row);
}
}  // namespace

// ---- What the pages share ----

CSankoutiMyuPageDlg::CSankoutiMyuPageDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  // OnSourceChange calls the virtual ApplySource, so the derived page's version runs when the user
  // changes the combo.
  On(CBN_SELCHANGE, IDC_SOURCE, [this] { OnSourceChange(); });
}

// The caller's array must hold all kListSize entries, since they are copied even after a -1. With
// the sources 0, 1, 4, -1, -1, -1 and 4 as the current one, the combo index becomes 2.
void CSankoutiMyuPageDlg::SetData(int kohoType, int current, const int sources[kListSize]) {
  m_nKohoType = kohoType;
  m_nCurrent = current;
  m_nComboIndex = 0;
  for (int i = 0; i < kListSize; ++i) m_sources[i] = sources[i];
  for (int i = 0; i < kListSize && m_sources[i] != -1; ++i)
    if (m_sources[i] == current) {
      m_nComboIndex = i;
      break;
    }
}

// The names stand in the order of the source numbers, matching the cases of MyuCitationOf. The
// range test keeps -1 and unknown sources from indexing outside the array.
CString CSankoutiMyuPageDlg::SourceName(int source) const {
  static const char* const kNames[] = {"切土補強土工法設計・施工要領", "LL補強土工法 設計・施工マニュアル",
                                       "クモの巣ネット工法 設計・施工マニュアル", "ユニットネット工法設計要領(案)",
                                       "ＧＴＦ受圧板工法 設計・施工・積算資料"};
  return source >= 0 && source < 5 ? kNames[source] : "";
}

BOOL CSankoutiMyuPageDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  // Entries are added in list order, so a combo index is also an index into m_sources; sorting the
  // combo would break that link.
  for (int i = 0; i < kListSize && m_sources[i] != -1; ++i) combo->AddString(SourceName(m_sources[i]));
  if (combo->GetCount() > 0) combo->SetCurSel(m_nComboIndex < combo->GetCount() ? m_nComboIndex : 0);
  // SetCurSel sends no CBN_SELCHANGE under Windows, so the first source has to be applied by hand.
  ApplySource();
  return TRUE;
}

void CSankoutiMyuPageDlg::OnSourceChange() {
  // GetCurSel gives -1 when nothing is selected, which ApplySource turns into source -1.
  m_nComboIndex = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  ApplySource();
}

// Sets the source that GetSyutten reports and its citation together. An index outside the list, or
// an empty list, yields -1 and with it an empty citation.
void CSankoutiMyuPageDlg::ApplySource() {
  m_nSyutten = m_nComboIndex >= 0 && m_nComboIndex < kListSize ? m_sources[m_nComboIndex] : -1;
  m_strCitation = Citation(m_nSyutten);
  SetDlgItemText(IDC_CITATION, m_strCitation);
}

// ---- The general guide ----

CSankoutiMyuMeyasuDlg::CSankoutiMyuMeyasuDlg(CWnd* parent) : CSankoutiMyuPageDlg(IDD, parent) {}

CString CSankoutiMyuMeyasuDlg::Citation(int source) const { return MyuCitationOf(source, true); }

void CSankoutiMyuMeyasuDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID_NEXCO, m_gridNexco);
  DDX_Control(pDX, IDC_GRID_LL, m_gridLL);
  DDX_Control(pDX, IDC_GRID_UNIT, m_gridUnit);
}

// Steers the active cell to places that hold a number. The remark column and the "～" cells of rows
// 2 and 3 are refused; in the joined rows 1 and 4 a move ends in column 2, the middle of the
// block. Thus (1, 4) becomes (2, 4), while (3, 2) stays and stands for 0.6.
bool CSankoutiMyuMeyasuDlg::NexcoTarget(long& col, long& row) {
  if (col == 4) return false;
  if (col == 2 && (row == 2 || row == 3)) return false;
  if ((row == 1 || row == 4) && col != 2) col = 2;
  return col >= 1;
}

// The base call fills the combo and already runs this class's ApplySource. What follows picks the
// starting cells, which decide what GetMyu returns if the user changes nothing.
BOOL CSankoutiMyuMeyasuDlg::OnInitDialog() {
  CSankoutiMyuPageDlg::OnInitDialog();
  m_gridLL.SetActiveCell(1, 1);
  // The method's note is not in ApplySource's table, so its visibility is settled once here and
  // does not change with the source.
  GetDlgItem(IDC_NOTE_METHOD)->ShowWindow(SW_HIDE);
  const char* note = nullptr;
  switch (m_nKohoType) {
    case 3:
      note = "※SERAC工法では、μ = 1.0 を推奨。\n   補強材とSERAC板は十分な強度を保持して結合しており、又SERAC板\n"
             "   自体も鉄筋コンクリート２次製品で十分な強度を保有していることから抜出しは\n"
             "   起こり得ないとして T1pa の検討を無視して良いものとする。\n"
             "　　　　　　　　　　　　「SERAC工法設計・施工指針・同解説　平成22年度版 P.27」";
      break;
    case 7: note = "※プレストネット工法では、μ = 1.0 を推奨。"; break;
    case 14: note = "※HALUパネル工法では、μ = 1.0 を推奨。"; break;
    default: break;
  }
  if (note) {
    SetDlgItemText(IDC_NOTE_METHOD, note);
    GetDlgItem(IDC_NOTE_METHOD)->ShowWindow(SW_SHOW);
    // The methods with a note recommend 1.0, so their table opens on row 4, whose joined cells
    // show 1.0.
    m_gridNexco.SetActiveCell(2, 4);
  } else if (m_nKohoType == 8) {
    // Row 3 of this table holds 0.7, the same start value that the other methods get from (1, 3)
    // in the first table.
    m_gridUnit.SetActiveCell(1, 3);
  } else {
    m_gridNexco.SetActiveCell(1, 3);
  }
  // The guard goes on after the starting cell is set; both cells used above are ones that
  // NexcoTarget accepts unchanged.
  sheet::GuardActiveCell(m_gridNexco, &NexcoTarget);
  return TRUE;
}

// The base call must come first because it sets m_nSyutten, which picks the visible parts. Source
// 4 and an unknown source match no entry, so every part in the table is hidden.
void CSankoutiMyuMeyasuDlg::ApplySource() {
  CSankoutiMyuPageDlg::ApplySource();
  const int s = m_nSyutten;
  const struct {
    int id;
    bool shown;
  } parts[] = {
      {IDC_GRID_NEXCO, s == 0},   {IDC_NOTE_NEXCO, s == 0},   {IDC_GRID_LL, s == 1},         {IDC_NOTE_LL, s == 1},
      {IDC_PICTURE_NET, s == 2},  {IDC_TEXT_NET, s == 2},     {IDC_NOTE_NET, s == 2},        {IDC_GRID_UNIT, s == 3},
      {IDC_PICTURE_UNIT, s == 3}, {IDC_NOTE_UNIT, s == 3},    {IDC_CAPTION_UNIT, s == 3},    {IDC_FORMULA_UNIT, s == 3},
  };
  for (const auto& p : parts) GetDlgItem(p.id)->ShowWindow(p.shown ? SW_SHOW : SW_HIDE);
  if (s == 2) ChangePic(this, IDC_PICTURE_NET, 11327, 0, true);
  if (s == 3) {
    ChangePic(this, IDC_PICTURE_UNIT, 11392, 0, true);
    sheet::SetText(m_gridUnit, 0, 0, CString("適用条件"));
    // Column -999 addresses the second row-heading column, as in the texts of kMyuUnit.
    sheet::SetText(m_gridUnit, -999, 0, CString("土質分類"));
    CString condition = "明確な定着地盤がある場合で概ね";
    // The full-width spaces pad the first line and indent the second inside the tall joined
    // heading. This text replaces the shorter one that the template gave to row 2.
    for (int i = 0; i < 12; ++i) condition += "　";
    condition += "\n";
    for (int i = 0; i < 5; ++i) condition += "　";
    condition += "(T1pa＜T2pa) となる場合";
    sheet::SetText(m_gridUnit, 0, 2, condition);
  }
}

// Nothing is stored when a cell is picked; the value is read from the current source's grid at the
// time of the call. In the second table the active cell (1, 3) gives 0.7.
double CSankoutiMyuMeyasuDlg::GetMyu() {
  CSpreadSheet60* g = nullptr;
  switch (m_nSyutten) {
    case 0: g = &m_gridNexco; break;
    case 1: g = &m_gridLL; break;
    case 3: g = &m_gridUnit; break;
    // These two sources have no table here, so the value is fixed.
    case 2:
    case 4: return 0.7;
    default: return NO_VALUE;
  }
  const long col = g->GetActiveCol(), row = g->GetActiveRow();
  // A heading or a position outside the grid gives NO_VALUE, so callers must be ready for no
  // result.
  if (col < 1 || row < 1 || col > g->GetMaxCols() || row > g->GetMaxRows()) return NO_VALUE;
  return ShownNumber(*g, col, row);
}

// ---- GTF and ES net ----

CString CSankoutiMyuGtfDlg::Citation(int source) const { return MyuCitationOf(source, false); }

// The picture never depends on the source, so it is loaded once here and ApplySource is not
// overridden.
BOOL CSankoutiMyuGtfDlg::OnInitDialog() {
  CSankoutiMyuPageDlg::OnInitDialog();
  ChangePic(this, IDC_PICTURE, 11456, 0, true);
  return TRUE;
}

// Adds source 5, which the base list lacks, and leaves the other numbers to the base. Citation has
// to know the same number, or the combo entry would appear without its citation.
CString CSankoutiMyuEsnDlg::SourceName(int source) const {
  return source == 5 ? CString("ESネット工法 技術・施工マニュアル") : CSankoutiMyuPageDlg::SourceName(source);
}

CString CSankoutiMyuEsnDlg::Citation(int source) const {
  return source == 5 ? CString("ESネット工法 技術・施工マニュアル\n神鋼建材工業(株) 平成27年5月 P.29、P.48")
                     : MyuCitationOf(source, false);
}

BOOL CSankoutiMyuEsnDlg::OnInitDialog() {
  CSankoutiMyuPageDlg::OnInitDialog();
  ChangePic(this, IDC_PICTURE, 11471, 0, true);
  return TRUE;
}
