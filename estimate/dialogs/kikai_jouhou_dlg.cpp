/*
 * Shows reference data on drilling machines, taken from one of several source documents, as a
 * picture or a grid. The caller passes the documents and the starting view through SetSyuttenList
 * before the dialog opens; OnInitDialog then writes the headings, fills the combo and picks the
 * starting entry. From there on the combo and the two radio buttons lead to UpdateView, which
 * turns the combo position into a document number and that number into the one control to show.
 * The document number also indexes the name and citation tables, so these tables and the view
 * switch must stay in step.
 */
#include "estimate/dialogs/kikai_jouhou_dlg.h"

#include "estimate/dialogs/estimate_pictures.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using KJ = CKikaiJouhouDlg;

// Locked columns. The calls here pass an empty heading, because the headings come from SetHeadings
// or from header cells among the grid's own texts.
GridColumn KikaiTextCol(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}

// Document 0: the machines of the design and construction guide.
const GridDesign kKikaiGrid0 = {
    .rows = 9,
    .columns = {KikaiTextCol("", 34), KikaiTextCol("", 22), KikaiTextCol("", 10)},
    .rowNumbers = false,
    .rowHeaderWidth = 14,
    .texts = {{1, 1, "人力で扱う小型のさく岩機。軟岩・硬岩の短い削孔"}, {2, 1, "ロープ足場・単管足場上"}, {3, 1, "標準 42～46\n自穿孔 42～52"},
              {1, 2, "自走式の空気式さく岩機。礫質土・岩盤"}, {2, 2, "平坦な作業床"}, {3, 2, "42～65"},
              {1, 3, "架台に据えるドリル。土砂から岩盤まで"}, {2, 3, "単管足場・土足場上"}, {3, 3, "42～65"},
              {1, 4, "クレーンで吊るドリル。法面の高所"}, {2, 4, "クレーンの届く範囲"}, {3, 4, "42～65"},
              {1, 5, "回転と打撃を切り替えるドリル。硬岩まで"}, {2, 5, "平坦な作業床"}, {3, 5, "65"},
              {1, 6, "削孔から挿入まで一台で行う機械"}, {2, 6, "平坦な作業床"}, {3, 6, "42～52"},
              {1, 7, "孔壁の崩れやすい地山。二重管削孔"}, {2, 7, "単管足場・土足場上"}, {3, 7, "標準 90"},
              {1, 8, "孔壁の崩れやすい地山。自走式"}, {2, 8, "平坦な作業床"}, {3, 8, "標準 90"},
              {1, 9, "土砂・軟岩の削孔"}, {2, 9, "単管足場・土足場上"}, {3, 9, "標準 90"}},
};

// Documents 1 and the old edition: limit drilling lengths per soil class.
GridColumn KikaiLenCol(const char* heading) {
  return {.heading = heading, .width = 6, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
// Each entry is column, row, text. Rows -1000 and -999 are the two header rows and column -1000 is
// the row header, so {5, -999, ...} is the lower heading of column 5, beneath the soil heading
// that starts in the row above.
std::vector<GridText> KikaiRangeTexts(bool old) {
  std::vector<GridText> t = {
      {-1000, -1000, ""}, {1, -1000, "削孔方法"}, {3, -1000, "作業足場"}, {4, -1000, "削孔径\n(mm)"},
      {5, -1000, "土質別限界削孔長 (m)"}, {10, -1000, "摘要"}, {5, -999, "砂質土\n粘性土"}, {6, -999, "礫質土"},
      {7, -999, "玉石\n混じり土"}, {8, -999, "軟岩"}, {9, -999, "硬岩"}};
  // Lengths are held as text, not numbers, so that a cell can show "-", as the self-drilling rows
  // do for hard rock.
  struct Row {
    const char* a;
    const char* b;
    const char* scaffold;
    const char* dia;
    const char* len[5];
    const char* note;
  };
  // The order matters: rows 1 to 6 belong to the self-standing hole wall and rows 7 to 12 to the
  // other case. The row headings, the spans in KikaiRangeGrid and the rows hidden in SetHeadings
  // all refer to these positions.
  static const Row kRows[12] = {
      {"ハンド・レッグハンマ", "", "ロープ足場", "42～46", {"3.0", "3.0", "2.0", "3.0", "3.0"}, "異形棒鋼"},
      {"ハンド・レッグハンマ", "", "単管足場", "42～46", {"3.0", "3.0", "2.0", "3.0", "3.0"}, "異形棒鋼"},
      {"クローラドリル", "", "土足場", "65", {"4.0", "4.0", "3.0", "4.0", "4.0"}, "異形棒鋼"},
      {"バックホウ式ドリル", "", "ロープ足場", "65", {"5.0", "5.0", "4.0", "5.0", "5.0"}, "異形棒鋼"},
      {"クレーン式ドリル", "", "ロープ足場", "65", {"5.0", "5.0", "4.0", "5.0", "5.0"}, "異形棒鋼"},
      {"ボーリングマシン", "軽量型", "単管足場", "65", {"7.0", "7.0", "5.0", "7.0", "7.0"}, "異形棒鋼"},
      {"ハンド・レッグハンマ", "", "ロープ足場", "42～50", {"3.0", "3.0", "2.0", "3.0", "-"}, "自穿孔"},
      {"ハンド・レッグハンマ", "", "単管足場", "42～50", {"3.0", "3.0", "2.0", "3.0", "-"}, "自穿孔"},
      {"クローラドリル", "", "土足場", "42～50", {"4.0", "4.0", "3.0", "4.0", "-"}, "自穿孔"},
      {"バックホウ式ドリル", "", "ロープ足場", "42～50", {"5.0", "5.0", "4.0", "5.0", "-"}, "自穿孔"},
      {"ボーリングマシン", "軽量型", "単管足場", "90", {"7.0", "7.0", "7.0", "7.0", "7.0"}, "二重管"},
      {"ロータリーパーカッション", "ボーリングマシン", "単管足場", "90", {"7.0", "7.0", "7.0", "7.0", "7.0"}, "二重管"},
  };
  for (int r = 0; r < 12; ++r) {
    const Row& row = kRows[r];
    const long rr = r + 1;
    t.push_back({1, rr, row.a});
    t.push_back({2, rr, row.b});
    t.push_back({3, rr, row.scaffold});
    t.push_back({4, rr, old && r == 5 ? "65" : row.dia});
    // The five lengths fill columns 5 to 9: len[2] of the first row, "2.0", lands in column 7
    // under the cobble-mixed soil.
    for (int k = 0; k < 5; ++k) t.push_back({5 + k, rr, row.len[k]});
    t.push_back({10, rr, row.note});
  }
  // These two headings sit at the first row of their block; a span of six rows stretches each over
  // the block, 1 to 6 and 7 to 12.
  t.push_back({-1000, 1, "孔壁が\n自立する\n場合"});
  t.push_back({-1000, 7, "孔壁が\n自立しない\n場合"});
  return t;
}
// A span is column, row, columns covered, rows covered. {5, -1000, 5, 1} lays the soil heading
// over columns 5 to 9, and {3, -1000, 1, 2} joins both header rows of column 3. Adding a machine
// row means changing the row count and the spans together with the table.
GridDesign KikaiRangeGrid(bool old) {
  return {
      .rows = 12,
      .columns = {KikaiTextCol("", 14), KikaiTextCol("", 9), KikaiTextCol("", 8), KikaiLenCol(""), KikaiLenCol(""),
                  KikaiLenCol(""), KikaiLenCol(""), KikaiLenCol(""), KikaiLenCol(""), KikaiTextCol("", 8)},
      .headerRows = 2,
      .rowNumbers = false,
      .rowHeaderWidth = 8,
      .texts = KikaiRangeTexts(old),
      .spans = {{1, -1000, 2, 1}, {5, -1000, 5, 1}, {3, -1000, 1, 2}, {4, -1000, 1, 2}, {10, -1000, 1, 2},
                {1, -999, 2, 1}, {-1000, 1, 1, 6}, {-1000, 7, 1, 6}},
  };
}
const GridDesign kKikaiGrid1 = KikaiRangeGrid(false);
const GridDesign kKikaiGridOld = KikaiRangeGrid(true);

// Document 2: the drilling ways of the non-frame method.
const GridDesign kKikaiGrid2 = {
    .rows = 3,
    .columns = {KikaiTextCol("", 40), KikaiTextCol("", 14)},
    .rowNumbers = false,
    .rowHeaderWidth = 14,
    .texts = {{1, 1, "レッグハンマ（自穿孔ロックボルト）"}, {2, 1, "50"},
              {1, 2, "レッグハンマ・クローラドリル"}, {2, 2, "50・65"},
              {1, 3, "ロータリーパーカッション式ボーリングマシン"}, {2, 3, "90"}},
};

// Document 5: the machines of the SERAC method.
const GridDesign kKikaiGrid5 = {
    .rows = 2,
    .columns = {KikaiTextCol("", 34), KikaiTextCol("", 22), KikaiTextCol("", 10)},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 12,
    .texts = {{1, 1, "孔壁の崩れやすい地山。二重管削孔"}, {2, 1, "単管足場・土足場上"}, {3, 1, "90～135"},
              {1, 2, "孔壁の崩れやすい地山。自走式"}, {2, 2, "平坦な作業床"}, {3, 2, "90～135"}},
    .spans = {{-1000, 1, 1, 2}},
};

// The pictures and grids share one place at 7, 46 and start hidden; UpdateView reveals the one
// that is needed. Grids 2 and 5 are only 120 high and end at 166, which leaves room for the notes
// at 172. The template keeps pointers to the grid designs, so those must be objects that live as
// long as it does.
const DialogTemplate kKikaiTemplate = {
    KJ::IDD, "削孔機械の情報", 411, 374,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, KJ::IDC_SOURCE, "", 30, 7, 220, 120, WS_TABSTOP},
        {CtlKind::RadioButton, KJ::IDC_VIEW_FLOW, "選定フロー", 262, 8, 55, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, KJ::IDC_VIEW_RANGE, "適用範囲", 322, 8, 55, 10},
        {CtlKind::Static, KJ::IDC_CITATION, "", 30, 24, 370, 18},
        {CtlKind::Picture, KJ::IDC_PIC_0, "", 7, 46, 397, 300, WS_HIDDEN},
        {CtlKind::Picture, KJ::IDC_PIC_1, "", 7, 46, 397, 300, WS_HIDDEN},
        {CtlKind::Picture, KJ::IDC_PIC_OLD, "", 7, 46, 397, 300, WS_HIDDEN},
        {CtlKind::Picture, KJ::IDC_PIC_3, "", 7, 46, 397, 300, WS_HIDDEN},
        {CtlKind::Picture, KJ::IDC_PIC_4, "", 7, 46, 397, 300, WS_HIDDEN},
        {CtlKind::Grid, KJ::IDC_GRID_0, "", 7, 46, 397, 300, WS_HIDDEN, {}, &kKikaiGrid0},
        {CtlKind::Grid, KJ::IDC_GRID_1, "", 7, 46, 397, 300, WS_HIDDEN, {}, &kKikaiGrid1},
        {CtlKind::Grid, KJ::IDC_GRID_OLD, "", 7, 46, 397, 300, WS_HIDDEN, {}, &kKikaiGridOld},
        {CtlKind::Grid, KJ::IDC_GRID_2, "", 7, 46, 397, 120, WS_HIDDEN, {}, &kKikaiGrid2},
        {CtlKind::Grid, KJ::IDC_GRID_5, "", 7, 46, 397, 120, WS_HIDDEN, {}, &kKikaiGrid5},
        {CtlKind::Static, KJ::IDC_NOTE_1, "※ 孔壁崩壊性地山：", 7, 172, 80, 9, WS_HIDDEN},
        {CtlKind::Static, KJ::IDC_NOTE_2, "崩壊性、礫混じり土などの孔壁の自立が確保し難い地山を指し、削孔後に孔壁が崩壊する", 87, 172, 317, 9, WS_HIDDEN},
        {CtlKind::Static, KJ::IDC_NOTE_3, "などして、その後の補強材の挿入が困難となる。", 87, 183, 317, 9, WS_HIDDEN},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 354, 353, 50, 14, WS_TABSTOP | WS_GROUP},
    }};
// Objects at namespace scope in one source file are initialised from top to bottom, so this must
// stay below the grids and the template it registers.
const plat::DialogTemplateRegistrar kKikaiRegistered(kKikaiTemplate);

// Indexed by document number, in the same order as the citations below. The old edition has its
// own constants because its number lies past the end of both tables.
const char* const kKikaiSourceNames[7] = {
    "切土補強土工法設計・施工要領", "ロックボルト工積算資料(参考)", "ノンフレーム工法設計・施工マニュアル",
    "プレストネット工法 技術・施工・積算マニュアル", "ユニットネット工法設計要領(案)",
    "SERAC工法 設計・施工指針・同解説", "HALUパネル工法 設計・施工・積算マニュアル"};
const char* const kKikaiCitations[7] = {
    "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.70～72",
    "ロックボルト工積算資料(参考)\n(社)全国特定法面保護協会　平成27年度 P.2～3",
    "ノンフレーム工法設計・施工マニュアル\nノンフレーム工法研究会　平成30年4月",
    "プレストネット工法 技術・施工・積算マニュアル\nプレストネット工法協会",
    "ユニットネット工法設計要領(案)\nユニットネット工法研究会　平成28年5月 P.31",
    "SERAC工法 設計・施工指針・同解説\nSERAC工法協会　令和元年度版 P.65",
    "HALUパネル工法【設計・施工・積算マニュアル】(案)\n（株）エスイー　2021年5月 P.31"};
const char* const kOldName = "ロックボルト工積算資料(参考) 平成17年度【旧版】";
const char* const kOldCitation = "ロックボルト工積算資料(参考)\n(社)全国特定法面保護協会　平成17年度 P.2～3";

struct KikaiViewEntry {
  int picture0, picture1;  // the control shown in view 0 and view 1 (0: none)
};
// What a document shows (the old edition at index 7).
KikaiViewEntry KikaiViewOf(int document) {
  // Documents 2 to 5 name the same control for both views, so the view chosen earlier makes no
  // difference to them. Document 6 and an unused entry of -1 reach the default and show neither
  // picture nor grid.
  switch (document) {
    case 0: return {KJ::IDC_PIC_0, KJ::IDC_GRID_0};
    case 1: return {KJ::IDC_PIC_1, KJ::IDC_GRID_1};
    case KJ::kOldEdition: return {KJ::IDC_PIC_OLD, KJ::IDC_GRID_OLD};
    case 2: return {KJ::IDC_GRID_2, KJ::IDC_GRID_2};
    case 3: return {KJ::IDC_PIC_3, KJ::IDC_PIC_3};
    case 4: return {KJ::IDC_PIC_4, KJ::IDC_PIC_4};
    case 5: return {KJ::IDC_GRID_5, KJ::IDC_GRID_5};
    default: return {0, 0};
  }
}

// Gives the bitmap resource of a picture control. The 0 for other controls tells OnDrawItem to
// leave the drawing to the base class.
int KikaiBitmapOf(int id) {
  switch (id) {
    case KJ::IDC_PIC_0: return 4229;
    case KJ::IDC_PIC_1: return 4228;
    case KJ::IDC_PIC_OLD: return 4298;
    case KJ::IDC_PIC_3: return 4230;
    case KJ::IDC_PIC_4: return 4231;
    default: return 0;
  }
}
}  // namespace


CKikaiJouhouDlg::CKikaiJouhouDlg(CWnd* parent) : CDialog(IDD, parent) {
  // The members must be read from the controls first: UpdateView works from m_nSource and m_nView
  // and ends by writing them back, so without this step the user's choice would be undone.
  auto update = [this] {
    UpdateData(TRUE);
    UpdateView();
  };
  On(CBN_SELCHANGE, IDC_SOURCE, update);
  On(BN_CLICKED, IDC_VIEW_FLOW, update);
  On(BN_CLICKED, IDC_VIEW_RANGE, update);
}

// The old edition is tested before the range check, which would otherwise turn it into an empty
// name. Other numbers outside 0 to 6, such as the -1 of an unused entry, give an empty string.
CString CKikaiJouhouDlg::SourceName(int document) {
  if (document == kOldEdition) return kOldName;
  return document >= 0 && document < 7 ? kKikaiSourceNames[document] : "";
}

CString CKikaiJouhouDlg::Citation(int document) {
  if (document == kOldEdition) return kOldCitation;
  return document >= 0 && document < 7 ? kKikaiCitations[document] : "";
}

// Call this before the dialog opens, since OnInitDialog uses what is stored here. A list that is
// not null must have seven readable entries, because the loop does not stop at -1; null counts as
// an empty list. With {0, 1, 5, -1, -1, -1, -1} and current 5 the starting position is 2; a
// document that is not found leaves it at 0.
void CKikaiJouhouDlg::SetSyuttenList(int current, const int* list, int view) {
  m_nCurrent = current;
  m_nFirstView = view;
  m_nPos = 0;
  for (int i = 0; i < 7; ++i) {
    m_list[i] = list ? list[i] : -1;
    if (m_list[i] == current) m_nPos = i;
  }
}

void CKikaiJouhouDlg::DoDataExchange(CDataExchange* pDX) {
  // DDX_Radio numbers the buttons from the one with WS_GROUP: 0 is the selection flow, 1 the range
  // of application. The next WS_GROUP, on the close button, ends the group.
  DDX_Radio(pDX, IDC_VIEW_FLOW, m_nView);
  DDX_CBIndex(pDX, IDC_SOURCE, m_nSource);
}

// Fills in the headings that the designs of grids 0, 2 and 5 leave out; the two range grids carry
// theirs in their texts. GRID_HEADER as the row addresses a column heading, as the column a row
// heading. The controls must already exist.
void CKikaiJouhouDlg::SetHeadings() {
  auto* g0 = Item<CSpreadSheet60>(IDC_GRID_0);
  const char* const heads0[3] = {"特徴、適用地盤", "作業範囲", "削孔径\n(mm)"};
  for (int c = 0; c < 3; ++c) sheet::SetText(*g0, c + 1, GRID_HEADER, CString(heads0[c]));
  const char* const rows0[9] = {"ﾚｯｸﾞﾄﾞﾘﾙ", "ｸﾛｰﾗﾄﾞﾘﾙ", "定置式ﾄﾞﾘﾙ", "ｸﾚｰﾝ式ﾄﾞﾘﾙ", "ﾃﾞｭｱﾙﾓｰﾄﾞﾄﾞﾘﾙ", "ｵｰﾄﾎﾞﾙﾄｾｯﾀｰ",
                                "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ\n定置式", "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ\nｸﾛｰﾗ式", "ﾛｰﾀﾘｰ式\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ"};
  for (int r = 0; r < 9; ++r) sheet::SetText(*g0, GRID_HEADER, r + 1, CString(rows0[r]));
  auto* g2 = Item<CSpreadSheet60>(IDC_GRID_2);
  sheet::SetText(*g2, 1, GRID_HEADER, CString("削孔機械"));
  sheet::SetText(*g2, 2, GRID_HEADER, CString("削孔径\n(mm)"));
  const char* const rows2[3] = {"自穿孔方式", "単管削孔方式", "二重管削孔方式"};
  for (int r = 0; r < 3; ++r) sheet::SetText(*g2, GRID_HEADER, r + 1, CString(rows2[r]));
  auto* g5 = Item<CSpreadSheet60>(IDC_GRID_5);
  const char* const heads5[3] = {"特長、適用地盤", "作業範囲", "削孔径\n(mm)"};
  for (int c = 0; c < 3; ++c) sheet::SetText(*g5, c + 1, GRID_HEADER, CString(heads5[c]));
  sheet::SetText(*g5, GRID_HEADER, 1, CString("ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ\nﾎﾞｰﾘﾝｸﾞﾏｼﾝ"));
  // Grid 5 has two row header columns: the machine name in the first spans both rows, and the
  // second tells the fixed from the crawler type.
  sheet::SetText(*g5, GRID_HEADER + 1, 1, CString("定置式"));
  sheet::SetText(*g5, GRID_HEADER + 1, 2, CString("ｸﾛｰﾗ式"));
  auto* g1 = Item<CSpreadSheet60>(IDC_GRID_1);
  // Drops the crawler drill of the first block (row 3) and the backhoe drill of the second (row
  // 10) from the newer edition's view; the old edition's grid keeps all twelve rows. Hiding leaves
  // the row numbers as they are, so the spans and headings still fit.
  sheet::SetRowHidden(*g1, 10, true);
  sheet::SetRowHidden(*g1, 3, true);
}

BOOL CKikaiJouhouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetHeadings();
  m_nView = m_nFirstView;
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  combo->ResetContent();
  // The list ends at the first -1. Combo positions then equal indexes into m_list, which both the
  // starting position and UpdateView rely on, so the entries must not be sorted or filtered here.
  for (int i = 0; i < 7 && m_list[i] != -1; ++i) combo->AddString(SourceName(m_list[i]));
  m_nOldPos = -1;
  // The old edition is added last, and only if the second list entry is above 0. With {0, 1, -1,
  // ...} it gets position 2; with a single document it is not offered and m_nOldPos stays -1.
  if (m_list[1] > 0) {
    m_nOldPos = combo->GetCount();
    combo->AddString(kOldName);
  }
  m_nSource = m_nPos;
  // The combo has to be filled by now, as an index can't be selected in an empty list.
  UpdateData(FALSE);
  UpdateView();
  return TRUE;
}

void CKikaiJouhouDlg::UpdateView() {
  // The old edition is recognised by its position, because m_list has no entry for it: in the
  // example of {0, 1, -1, ...} position 2 would read -1.
  const bool old = m_nOldPos >= 0 && m_nSource == m_nOldPos;
  int document = 0;
  if (old) document = kOldEdition;
  else if (m_nSource >= 0 && m_nSource < 7) document = m_list[m_nSource];
  m_nShown = document;
  SetDlgItemText(IDC_CITATION, Citation(document));
  // Just these documents have two different views. The hidden buttons keep their state, so going
  // from document 0 to 5 and back restores the view chosen before.
  const bool radios = document == 0 || document == 1 || document == kOldEdition;
  GetDlgItem(IDC_VIEW_FLOW)->ShowWindow(radios ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_VIEW_RANGE)->ShowWindow(radios ? SW_SHOW : SW_HIDE);
  const KikaiViewEntry v = KikaiViewOf(document);
  // A view value other than 1 counts as the first view. If the result is 0, the loop below hides
  // every picture and grid.
  const int shown = m_nView == 1 ? v.picture1 : v.picture0;
  for (int id : {IDC_PIC_0, IDC_PIC_1, IDC_PIC_OLD, IDC_PIC_3, IDC_PIC_4, IDC_GRID_0, IDC_GRID_1, IDC_GRID_OLD,
                 IDC_GRID_2, IDC_GRID_5})
    GetDlgItem(id)->ShowWindow(id == shown ? SW_SHOW : SW_HIDE);
  // The notes explain the term for collapsing ground and go with the grid of document 5.
  for (int id : {IDC_NOTE_1, IDC_NOTE_2, IDC_NOTE_3}) GetDlgItem(id)->ShowWindow(document == 5 ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  Invalidate();
}

void CKikaiJouhouDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // The picture controls draw nothing themselves; their bitmap is painted here into the rectangle
  // passed in.
  if (const int bitmap = KikaiBitmapOf(id)) DrawEstimatePicture(dis->pDC, dis->rcItem, bitmap);
  else CDialog::OnDrawItem(id, dis);
}
