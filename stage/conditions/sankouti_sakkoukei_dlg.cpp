/*
 * Runs two dialogs that offer reference values: a drilling diameter picked from a table, and the
 * reduction factor λ for the tensile force. In the first, ApplySource shows one of two tables or,
 * for the method kHalu, a fixed text with its picture. The target functions keep the active cell
 * on diameters and move it to the middle of joined cells, and Diameter relies on those positions
 * when it turns the cell into a number. OnOK leaves the result in a member before it closes the
 * dialog.
 */
#include "stage/conditions/sankouti_sakkoukei_dlg.h"

#include "platform/core/ui.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"

namespace {
using DrillDlg = CSankoutiSakkoukeiDlg;

// Both drill tables and the small one-cell grid are read-only; the user only moves the active
// cell.
GridColumn DrillColumn(const char* heading, double width, long align = GRID_ALIGN_CENTER) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}

// The NEXCO table: the machines as row headings, the type and the diameter
// as lower value, "～", upper value (a single value in column 2).
const GridDesign kNexcoDrill = {
    .rows = 14,
    .columns = {DrillColumn("種類", 7), DrillColumn("削孔径", 5), DrillColumn("", 2), DrillColumn("(mm)", 5)},
    .rowNumbers = false,
    .rowHeaderWidth = 15,
    .texts = {{1, 1, "標準"},   {2, 1, "42"},  {3, 1, "～"}, {4, 1, "46"},  {1, 2, "自穿孔"}, {2, 2, "42"},
              {3, 2, "～"},     {4, 2, "52"},  {1, 3, "標準"}, {2, 3, "65"},  {1, 4, "自穿孔"}, {2, 4, "42"},
              {3, 4, "～"},     {4, 4, "52"},  {1, 5, "標準"}, {2, 5, "65"},  {1, 6, "自穿孔"}, {2, 6, "42"},
              {3, 6, "～"},     {4, 6, "52"},  {1, 7, "標準"}, {2, 7, "65"},  {1, 8, "自穿孔"}, {2, 8, "42"},
              {3, 8, "～"},     {4, 8, "52"},  {1, 9, "標準"}, {2, 9, "65"},  {1, 10, "標準"}, {2, 10, "65"},
              {1, 11, "自穿孔"}, {2, 11, "42"}, {3, 11, "～"}, {4, 11, "52"}, {1, 12, "標準"}, {2, 12, "90"},
              {1, 13, "標準"},  {2, 13, "90"}, {1, 14, "標準"}, {2, 14, "90"}},
    .spans = {{0, 1, 1, 2}, {0, 3, 1, 2}, {0, 5, 1, 2}, {0, 7, 1, 2}, {0, 10, 1, 2}, {2, 0, 3, 1},
              {2, 3, 3, 1}, {2, 5, 3, 1}, {2, 7, 3, 1}, {2, 9, 3, 1}, {2, 10, 3, 1}, {2, 12, 3, 1},
              {2, 13, 3, 1}, {2, 14, 3, 1}},
};

// The rock-bolt table: method, machine, scaffold, diameter (lower, "～",
// upper; a single value in column 4 over columns 4-6), remarks.
const GridDesign kRockDrill = {
    .rows = 15,
    .columns = {DrillColumn("削孔方式", 9), DrillColumn("削孔機械", 18), DrillColumn("作業足場", 7), DrillColumn("", 5),
                DrillColumn("", 2), DrillColumn("", 4), DrillColumn("備考", 10)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts = {{1, 1, "孔壁が自立する場合"}, {1, 8, "孔壁が自立しない場合"},
              {2, 1, "ハンドハンマ 20kg級\nレッグハンマ 30kg級"}, {3, 1, "ﾛｰﾌﾟ足場"}, {4, 1, "42"}, {5, 1, "～"}, {6, 1, "46"},
              {7, 1, "鋼材は標準\nタイプを使用"}, {3, 2, "単管足場"}, {4, 2, "42"}, {5, 2, "～"}, {6, 2, "46"},
              {2, 3, "クローラドリル\n(空気式非搭乗式)"}, {3, 3, "－"}, {4, 3, "65"},
              {2, 4, "バックホウ式ドリル"}, {3, 4, "－"}, {4, 4, "65"},
              {2, 5, "クレーン式ドリル"}, {3, 5, "－"}, {4, 5, "65"},
              {2, 6, "ボーリングマシン\n(軽量型)\n(ダウンザホールハンマ併用)"}, {3, 6, "単管足場"}, {4, 6, "65"},
              {2, 7, "ボーリングマシン\n(ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式)\n(単管)"}, {3, 7, "単管足場"}, {4, 7, "90"},
              {2, 8, "ハンドハンマ 20kg級\nレッグハンマ 30kg級"}, {3, 8, "ﾛｰﾌﾟ足場"}, {4, 8, "42"}, {5, 8, "～"}, {6, 8, "50"},
              {7, 8, "鋼材は自穿孔\nタイプを使用"}, {3, 9, "単管足場"}, {4, 9, "42"}, {5, 9, "～"}, {6, 9, "50"},
              {2, 10, "クローラドリル\n(空気式非搭乗式)"}, {3, 10, "－"}, {4, 10, "42"}, {5, 10, "～"}, {6, 10, "52"},
              {2, 11, "バックホウ式ドリル"}, {3, 11, "－"}, {4, 11, "42"}, {5, 11, "～"}, {6, 11, "50"},
              {2, 12, "クレーン式ドリル"}, {3, 12, "－"}, {4, 12, "42"}, {5, 12, "～"}, {6, 12, "50"},
              {2, 13, "ボーリングマシン\n(軽量型)\n(ﾀﾞｳﾝｻﾞﾎｰﾙﾊﾝﾏ\n＋ｹｰｼﾝｸﾞﾊﾟｲﾌﾟ併用)"}, {3, 13, "単管足場"},
              {4, 13, "65・90"}, {5, 13, "・"}, {6, 13, "90"}, {7, 13, "鋼材は標準\nタイプを使用"}, {4, 14, "(全長径90)"},
              {2, 15, "ボーリングマシン\n(ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式)\n(二重管)"}, {3, 15, "単管足場"}, {4, 15, "90"}},
    .spans = {{1, 1, 1, 7}, {1, 8, 1, 8}, {2, 1, 1, 2}, {7, 1, 1, 7}, {2, 8, 1, 2}, {7, 8, 1, 5}, {2, 13, 1, 2},
              {3, 13, 1, 2}, {7, 13, 1, 3}, {4, 3, 3, 1}, {4, 4, 3, 1}, {4, 5, 3, 1}, {4, 6, 3, 1}, {4, 7, 3, 1},
              {4, 14, 3, 1}, {4, 15, 3, 1}, {1, 0, 1, 2}, {2, 0, 1, 2}, {3, 0, 1, 2}, {4, 0, 3, 2}, {7, 0, 1, 2}},
};

// This cell only displays the 90. Diameter returns its own literal for this method, so the two
// must be changed together.
const GridDesign kHaluDrill = {
    .rows = 1,
    .columns = {DrillColumn("", 4)},
    .headerRows = 0,
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts = {{1, 1, "90"}},
};

// The two tables and the texts of the special method share one area. The first table starts
// visible and the rest hidden; ApplySource then corrects this for the method and source.
const DialogTemplate kSakkoukei = {
    DrillDlg::IDD, "参考値：　削孔径", 300, 250,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, DrillDlg::IDC_SOURCE, "", 30, 7, 263, 80, WS_TABSTOP},
        {CtlKind::Static, DrillDlg::IDC_CITATION, "", 7, 24, 286, 20},
        {CtlKind::Grid, DrillDlg::IDC_GRID_NEXCO, "", 7, 48, 200, 176, WS_TABSTOP, {}, &kNexcoDrill},
        {CtlKind::Grid, DrillDlg::IDC_GRID_ROCK, "", 7, 48, 286, 176, WS_TABSTOP | WS_HIDDEN, {}, &kRockDrill},
        {CtlKind::Static, DrillDlg::IDC_HALU_TEXT1, "", 7, 50, 286, 9, WS_HIDDEN},
        {CtlKind::Static, DrillDlg::IDC_HALU_TEXT2, "", 7, 62, 110, 9, WS_HIDDEN},
        {CtlKind::Grid, DrillDlg::IDC_HALU_GRID, "", 118, 60, 22, 12, WS_HIDDEN, {}, &kHaluDrill},
        {CtlKind::Static, DrillDlg::IDC_HALU_TEXT3, "", 142, 62, 150, 9, WS_HIDDEN},
        {CtlKind::Static, DrillDlg::IDC_HALU_TEXT4, "", 7, 74, 286, 9, WS_HIDDEN},
        {CtlKind::Picture, DrillDlg::IDC_HALU_PICTURE, "", 7, 88, 286, 130, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "代入", 185, 230, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 243, 230, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSakkoukeiRegistered(kSakkoukei);

using TensileRefDlg = CSankoutiTensileDlg;
// The single data row holds 0.7 in column 1, and CSankoutiTensileDlg::OnOK reads its result from
// there. Column 2 is a remark that cannot become active.
const GridDesign kLambdaGrid = {
    .rows = 1,
    .columns = {{.heading = "λ", .width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
                {.heading = "備考", .width = 50, .type = GRID_TYPE_STATIC, .locked = true}},
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "低減する"}, {1, 1, "0.7"},
              {2, 1, "切土補強土工法設計・施工要領  東・中・西日本高速道路(株)　平成19年1月 P.41"}},
};
const DialogTemplate kTensileReference = {
    TensileRefDlg::IDD, "参考値：　補強材の引張り力の低減係数", 400, 70,
    {
        {CtlKind::Grid, TensileRefDlg::IDC_GRID, "", 7, 7, 386, 36, WS_TABSTOP, {}, &kLambdaGrid},
        {CtlKind::DefPushButton, IDOK, "代入", 285, 50, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 343, 50, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTensileReferenceRegistered(kTensileReference);

// The number is the picture id that ApplySource passes to ChangePic.
const plat::PictureTitleEntry kDrillPictures[] = {{13025, "HALUパネル越しの削孔"}};
const plat::PictureTitles kDrillPicturesRegistered(kDrillPictures);

// Row lists in the target functions count from 1, the first row below the headings.
bool DrillRowIn(long row, std::initializer_list<long> rows) {
  for (long r : rows)
    if (r == row) return true;
  return false;
}
}  // namespace

CSankoutiSakkoukeiDlg::CSankoutiSakkoukeiDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, [this] {
    // The index must be stored before ApplySource, which reads the member and not the combo.
    m_nComboIndex = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
    ApplySource();
  });
}

// Columns 0 and 1 hold machine and type, so they are refused, as is the "～" of the rows with a
// range. In rows with a single diameter, columns 2 to 4 are joined and the move ends in column 3:
// (4, 5) becomes (3, 5).
bool CSankoutiSakkoukeiDlg::NexcoTarget(long& col, long& row) {
  if (col < 2) return false;
  if (col == 3 && DrillRowIn(row, {1, 2, 4, 6, 8, 11})) return false;
  if ((col == 2 || col >= 4) && (DrillRowIn(row, {3, 5, 7, 9, 10}) || row >= 12)) col = 3;
  return true;
}

// The diameters lie in columns 4 to 6. Row 13 is refused altogether: its first cell names two
// sizes, 65 and 90, and row 14 below gives the one to take. Rows with a single value are joined
// and end in column 5.
bool CSankoutiSakkoukeiDlg::RockTarget(long& col, long& row) {
  if (col < 4 || col > 6) return false;
  if (row == 13) return false;
  if (col == 5 && (DrillRowIn(row, {1, 2}) || (row >= 8 && row <= 13))) return false;
  if ((col == 4 || col == 6) && ((row >= 3 && row <= 7) || row == 14 || row == 15)) col = 5;
  return true;
}

void CSankoutiSakkoukeiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID_NEXCO, m_gridNexco);
  DDX_Control(pDX, IDC_GRID_ROCK, m_gridRock);
}

// Completes what the templates leave open, namely the machine names, row heights and hidden rows,
// then sets starting cells, guards and the source list. m_nKohoType has to be set before the
// dialog opens, as it decides which sources are offered.
BOOL CSankoutiSakkoukeiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const struct {
    long row;
    const char* name;
  } machines[] = {{1, "ﾚｯｸﾞﾄﾞﾘﾙ"},     {3, "ｸﾛｰﾗﾄﾞﾘﾙ"},          {5, "定置式ﾄﾞﾘﾙ"},
                  {7, "ｸﾚｰﾝ式ﾄﾞﾘﾙ"},   {9, "ﾃﾞｭｱﾙﾓｰﾄﾞﾄﾞﾘﾙ"},     {10, "ｵｰﾄﾎﾞﾙﾄｾｯﾀｰ"},
                  {12, "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ\n定置式"}, {13, "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ\nｸﾛｰﾗ式"},
                  {14, "ﾛｰﾀﾘｰ式\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ"}};
  sheet::SetText(m_gridNexco, 0, 0, CString("削孔機械"));
  // Several names head two joined rows, one for each type, which is why the numbers skip 2, 4, 6,
  // 8 and 11.
  for (const auto& m : machines) sheet::SetText(m_gridNexco, 0, m.row, CString(m.name));
  // These three names take up to three lines, hence the taller rows.
  for (long r : {12L, 13L, 14L}) m_gridNexco.SetRowHeight(r, 30);
  sheet::SetText(m_gridRock, 4, 0, CString("削孔径\n(mm)"));
  for (long r : {1L, 6L, 7L, 8L, 13L, 14L, 15L}) m_gridRock.SetRowHeight(r, 24);
  // Both starting cells hold 42, the lower value of the first row, so OK without a move returns
  // 42.
  m_gridNexco.SetActiveCell(2, 1);
  m_gridRock.SetActiveCell(4, 1);
  // Hidden rows keep their numbers. RockTarget and Diameter therefore go on counting rows 3 and
  // 10, and removing them instead would shift the rows tested there.
  sheet::SetRowHidden(m_gridRock, 10, true);
  sheet::SetRowHidden(m_gridRock, 3, true);
  sheet::GuardActiveCell(m_gridNexco, &NexcoTarget);
  sheet::GuardActiveCell(m_gridRock, &RockTarget);
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  // The special method offers one source only, so index 1 exists for the other methods alone.
  if (m_nKohoType == kHalu) {
    combo->AddString("HALUパネル工法 設計・施工・積算マニュアル");
  } else {
    combo->AddString("切土補強土工法設計・施工要領");
    combo->AddString("ロックボルト工積算資料(参考)");
  }
  m_nComboIndex = 0;
  combo->SetCurSel(0);
  // Setting the selection from code raises no CBN_SELCHANGE under Windows, so the citation and the
  // visible table are brought up here.
  ApplySource();
  return TRUE;
}

// The method comes before the combo: for kHalu neither table is shown. For the others index 1
// means the second table, and any other index falls back to the first. Exactly one table is then
// visible, which Diameter uses to tell them apart.
void CSankoutiSakkoukeiDlg::ApplySource() {
  const bool halu = m_nKohoType == kHalu;
  if (halu) m_strCitation = "HALUパネル工法【設計・施工・積算マニュアル】(案)\n（株）エスイー　2021年5月 P.31";
  else if (m_nComboIndex == 1) m_strCitation = "ロックボルト工積算資料(参考)\n(社)全国特定法面保護協会　平成27年度 P.2～3";
  else m_strCitation = "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.70～72";
  SetDlgItemText(IDC_CITATION, m_strCitation);
  m_gridNexco.ShowWindow(!halu && m_nComboIndex != 1 ? SW_SHOW : SW_HIDE);
  m_gridRock.ShowWindow(!halu && m_nComboIndex == 1 ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_HALU_TEXT1, IDC_HALU_TEXT2, IDC_HALU_TEXT3, IDC_HALU_TEXT4, IDC_HALU_GRID, IDC_HALU_PICTURE})
    GetDlgItem(id)->ShowWindow(halu ? SW_SHOW : SW_HIDE);
  if (halu) {
    SetDlgItemText(IDC_HALU_TEXT1, "　削孔は注入材防止治具を撤去後HALUパネル越しに行う。孔壁崩壊を防止");
    // The sentence is split around the one-cell grid: this part ends in φ, the grid shows 90, and
    // the next text goes on with mm.
    SetDlgItemText(IDC_HALU_TEXT2, "でき、芯材の挿入が容易な φ");
    SetDlgItemText(IDC_HALU_TEXT3, "mm の二重管ロータリーパーカッション");
    SetDlgItemText(IDC_HALU_TEXT4, "方式を標準とする。");
    ChangePic(this, IDC_HALU_PICTURE, 13025, 0, true);
  }
}

// Returns the diameter in millimetres, or -1 when the active cell gives none. For the tables it
// must be called while the dialog is on screen, because it asks which grid is visible.
int CSankoutiSakkoukeiDlg::Diameter() {
  if (m_nKohoType == kHalu) return 90;
  const bool rock = m_gridRock.IsWindowVisible();
  CSpreadSheet60& g = rock ? m_gridRock : m_gridNexco;
  const long c = g.GetActiveCol(), r = g.GetActiveRow();
  if (c < 1 || r < 1) return -1;
  // Row 14 shows its diameter inside a bracketed text and not as a plain number, so 90 is given
  // directly.
  if (rock && c == 5 && r == 14) return 90;
  int value = sheet::GetTextInt(g, c, r);
  // In a joined row the active cell is the middle one, and the text sits one column to its left.
  // At (3, 5) of the first table nothing is found, so (2, 5) is read and gives 65.
  if (value == sheet::kNoInt && c > 1) value = sheet::GetTextInt(g, c - 1, r);
  return value == sheet::kNoInt ? -1 : value;
}

// The dialog closes only with a diameter; on -1 it stays open for another choice.
void CSankoutiSakkoukeiDlg::OnOK() {
  m_nSakkoukei = Diameter();
  if (m_nSakkoukei != -1) EndDialog(IDOK);
}

// ---- λ ----

CSankoutiTensileDlg::CSankoutiTensileDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSankoutiTensileDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// The value cell is made active before the handler is attached. That handler cancels any move into
// the remark column, so column 1 remains the place to pick from.
BOOL CSankoutiTensileDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.SetActiveCell(1, 1);
  m_grid.Events().leaveCell = [](long, long, long newCol, long, BOOL* cancel) {
    if (newCol == 2) *cancel = TRUE;
  };
  return TRUE;
}

// The value is always read from column 1 of the active row. With a heading row active λ becomes
// NO_VALUE, and the dialog closes with IDOK all the same, so the caller has to check the number.
void CSankoutiTensileDlg::OnOK() {
  const long row = m_grid.GetActiveRow();
  m_dLambda = row >= 1 ? sheet::GetText(m_grid, 1, row) : NO_VALUE;
  EndDialog(IDOK);
}
