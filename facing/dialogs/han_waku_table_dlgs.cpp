/*
 * Holds four dialogs that edit reference tables of the frame database: allowable stresses, safety
 * factors, box-out pipe diameters and reinforcing bars. Each works on its own copy m_DB, moves
 * values both ways with UpdateCtrlData, and copies the whole database back to the caller on OK, so
 * Cancel drops edits and resets. The first three can also be opened to pick an entry; then OK
 * leaves the caller's database alone and keeps the choice in a member. Where a grid shows one
 * source or kind at a time, its values must be stored before the index changes.
 */
#include "facing/dialogs/han_waku_table_dlgs.h"

#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/picture_standin.h"
#include "facing/dialogs/grid_headings.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
constexpr COLORREF kPickYellow = RGB(255, 255, 208);
constexpr long kTableRows = CHanDBWaku::kRows;

GridColumn TableNum(double width) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn TableText(double width, long maxLen) { return {.width = width, .type = GRID_TYPE_EDIT, .maxLen = maxLen}; }

const GridDesign kOuryokuGrid = {
    .rows = kTableRows,
    .columns = {TableNum(7), TableNum(7), TableNum(7), TableNum(7), TableNum(7), TableNum(7), TableText(24, 60)},
    .headerRows = 3,
    .spans = {{1, -1000, 5, 1}, {7, -1000, 1, 3}},
};
// Nine cells carry factors: row 1 of columns 1, 2, 5, 6 and 7, and the four rows of column 4.
// Column 3 is a locked label that names the resistance which the factor beside it belongs to. The
// cell list in CHanAnzenDlg::UpdateCtrlData depends on this layout.
const GridDesign kAnzenGrid = {
    .rows = 4,
    .columns = {TableNum(7), TableNum(7), {.width = 28, .type = GRID_TYPE_STATIC, .locked = true}, TableNum(7),
                TableNum(7), TableNum(7), TableNum(7)},
    .headerRows = 2,
    .rowHeaderWidth = 8,
    .texts = {{3, 1, "曲げ・軸耐力 (Mud用)"}, {3, 2, "モルタルが負担するせん断力 (Vcd用)"},
              {3, 3, "せん断補強筋が負担するせん断耐力 (Vsd用)"}, {3, 4, "斜め圧縮破壊耐力 (Vwcd用)"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 2, 2}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2},
              {0, 1, 1, 4}},
};
const GridDesign kHakonukiGrid = {
    .rows = kTableRows,
    .columns = {TableNum(8), TableNum(8), TableNum(8)},
};
const GridDesign kTekkinGrid = {
    .rows = CHanDBWaku::kTekkinRows,
    .columns = {TableText(8, 10), TableNum(8), TableNum(8), TableNum(9), TableNum(8)},
    .headerRows = 2,
};

// Places the buttons from the right and bottom edges, so the size passed must equal the
// template's. For 360 by 240, OK lies at 245, 218 and Cancel at 303, 218, which leaves 7 units to
// the right of Cancel. PickAppearance finds the reset button by the same id 5001.
std::vector<ControlItem> TableButtons(int width, int height, bool reset) {
  std::vector<ControlItem> b;
  if (reset) b.push_back({CtlKind::PushButton, 5001, "初期値に戻す", 7, height - 22, 60, 15, WS_TABSTOP});
  b.push_back({CtlKind::DefPushButton, IDOK, "OK", width - 115, height - 22, 50, 15, WS_TABSTOP});
  b.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", width - 57, height - 22, 50, 15, WS_TABSTOP});
  return b;
}
std::vector<ControlItem> Join(std::vector<ControlItem> a, const std::vector<ControlItem>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const DialogTemplate kOuryokuTemplate = {
    CHanOuryokuDlg::IDD, "参考値：　のり枠の許容応力度", 360, 240,
    Join({{CtlKind::Static, -1, "出典", 7, 9, 20, 9},
          {CtlKind::ComboList, CHanOuryokuDlg::IDC_SOURCE, "", 30, 7, 180, 80, WS_TABSTOP},
          {CtlKind::Static, CHanOuryokuDlg::IDC_CITATION, "", 7, 24, 346, 20},
          {CtlKind::Grid, CHanOuryokuDlg::IDC_GRID, "", 7, 48, 346, 150, WS_TABSTOP, {}, &kOuryokuGrid},
          {CtlKind::Label, 5011, "単位(N/mm{^2})", 290, 202, 63, 9}},
         TableButtons(360, 240, true))};
const plat::DialogTemplateRegistrar kOuryokuRegistered(kOuryokuTemplate);

const DialogTemplate kAnzenTemplate = {
    CHanAnzenDlg::IDD, "参考値： 安全係数", 400, 190,
    Join({{CtlKind::Static, -1, "出典", 7, 9, 20, 9},
          {CtlKind::ComboList, CHanAnzenDlg::IDC_SOURCE, "", 30, 7, 160, 80, WS_TABSTOP},
          {CtlKind::Static, -1, "コメント", 7, 26, 36, 9},
          {CtlKind::Edit, CHanAnzenDlg::IDC_COMMENT_EDIT, "", 46, 24, 347, 12, WS_TABSTOP},
          {CtlKind::Static, CHanAnzenDlg::IDC_COMMENT, "", 46, 26, 347, 9},
          {CtlKind::Grid, CHanAnzenDlg::IDC_GRID, "", 7, 42, 386, 118, WS_TABSTOP, {}, &kAnzenGrid}},
         TableButtons(400, 190, false))};
const plat::DialogTemplateRegistrar kAnzenRegistered(kAnzenTemplate);

const DialogTemplate kHakonukiTemplate = {
    CHanHakonukiDlg::IDD, "参考値：　箱抜き径", 300, 230,
    Join({{CtlKind::GroupBox, -1, "種類", 7, 7, 110, 50},
          {CtlKind::RadioButton, CHanHakonukiDlg::IDC_VU, "VU（薄肉管）", 14, 19, 95, 10, WS_TABSTOP | WS_GROUP},
          {CtlKind::RadioButton, CHanHakonukiDlg::IDC_VP, "VP（厚肉管）", 14, 31, 95, 10},
          {CtlKind::RadioButton, CHanHakonukiDlg::IDC_VOID, "ボイド管（小口径）", 14, 43, 95, 10},
          {CtlKind::Picture, CHanHakonukiDlg::IDC_PICTURE, "", 125, 7, 168, 50},
          {CtlKind::Grid, CHanHakonukiDlg::IDC_GRID, "", 7, 62, 200, 136, WS_TABSTOP | WS_GROUP, {}, &kHakonukiGrid},
          {CtlKind::Static, CHanHakonukiDlg::IDC_NOTE, "※RTフレームでは、箱抜き管に制限があります。", 7, 202, 200, 9,
           WS_HIDDEN},
          {CtlKind::PushButton, CHanHakonukiDlg::IDC_EXPLAIN, "解説", 212, 182, 40, 14, WS_TABSTOP | WS_HIDDEN}},
         TableButtons(300, 230, true))};
const plat::DialogTemplateRegistrar kHakonukiRegistered(kHakonukiTemplate);

const DialogTemplate kTekkinTableTemplate = {
    CHanTekkinDlg::IDD, "異形鉄筋の規格", 260, 250,
    Join({{CtlKind::Static, -1, "のり枠工用 （主鉄筋、スターラップ）", 7, 7, 200, 9},
          {CtlKind::Grid, CHanTekkinDlg::IDC_GRID, "", 7, 20, 246, 200, WS_TABSTOP, {}, &kTekkinGrid}},
         TableButtons(260, 250, true))};
const plat::DialogTemplateRegistrar kTekkinTableRegistered(kTekkinTableTemplate);

// Returns the grid's 1-based row, or 0 when no table row is active; callers subtract 1 for the
// index and must test for 0 first.
long ActiveTableRow(CSpreadSheet60& g) {
  const long row = g.GetActiveRow();
  return row >= 1 && row <= g.GetMaxRows() ? row : 0;
}
// Turns an editing dialog into a picker: one row can be chosen, the cells are locked and yellow,
// Reset is hidden and OK is relabelled. A dialog without a reset button is covered by the null
// test.
void PickAppearance(CDialog& dlg, CSpreadSheet60& g, long cols, long rows) {
  g.SetOperationMode(GRID_OP_SINGLE);
  sheet::SetLock(g, 1, 1, cols, rows, true);
  sheet::SetBackColorBlock(g, 1, 1, cols, rows, kPickYellow);
  if (CWnd* reset = dlg.GetDlgItem(5001)) reset->ShowWindow(SW_HIDE);
  dlg.SetDlgItemText(IDOK, "代入");
}
bool AskReset(const char* table) {
  return AfxMessageBox(CString(table) + "を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) == IDOK;
}
}  // namespace

// ---- 1017 ----

CHanOuryokuDlg::CHanOuryokuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &CHanOuryokuDlg::OnSourceChange);
  On(BN_CLICKED, IDC_RESET, &CHanOuryokuDlg::OnReset);
}

// The copy is taken here, so later changes to the caller's database do not show up in the dialog.
// With a null db, m_DB stays as it was and OK has nothing to write back to.
void CHanOuryokuDlg::SetData(CHanDBWaku* db, BOOL select) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_bSelect = select;
}

void CHanOuryokuDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanOuryokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_grid, {{1, -1000, "モルタル または コンクリート"}, {1, -999, "設計基準\n強度"}, {1, -998, "σck"},
               {2, -999, "圧縮\n応力度"}, {2, -998, "σca"}, {3, -999, "せん断\n応力度"}, {3, -998, "τca"},
               {4, -999, "押抜せん\n断応力度"}, {4, -998, "τpa"}, {5, -999, "付着\n応力度"}, {5, -998, "τoa"},
               {6, -1000, "鉄筋"}, {6, -999, "引張\n応力度"}, {6, -998, "σsa"}, {7, -1000, "備考"}});
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (const char* s : {"のり枠工の設計・施工指針", "フリーフレーム工法", "グラウンドアンカー設計・施工要領"})
    combo->AddString(s);
  combo->SetCurSel(0);
  m_nSource = 0;
  // Setting the selection from code sends no CBN_SELCHANGE, so the first source has to be shown
  // explicitly.
  ShowSource();
  if (m_bSelect) {
    // Clears an earlier choice, so OK without an active row returns a default entry.
    m_Select = CDataOuryoku();
    PickAppearance(*this, m_grid, 7, kTableRows);
  }
  m_grid.SetFocus();
  return TRUE;
}

void CHanOuryokuDlg::ShowSource() {
  // The order must match the combo entries and the first index of m_Ouryoku, because m_nSource
  // selects in all three.
  static const char* const kCitations[3] = {
      "のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.付10",
      "フリーフレーム工法　設計・施工の手引き\nフリーフレーム協会　2003年3月 P.23",
      "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.81～82"};
  SetDlgItemText(IDC_CITATION, kCitations[m_nSource]);
  UpdateCtrlData(FALSE);
}

void CHanOuryokuDlg::UpdateCtrlData(BOOL save) {
  for (long r = 1; r <= kTableRows; ++r) {
    CDataOuryoku& o = m_DB.m_Ouryoku[m_nSource][r - 1];
    // Pointers in column order let one loop serve both directions. Row 2, column 3 of the first
    // source is m_Ouryoku[0][1].m_dTauCa. The remark in column 7 is text and is handled apart.
    double* f[6] = {&o.m_dSigmaCk, &o.m_dSigmaCa, &o.m_dTauCa, &o.m_dTauPa, &o.m_dTauOa, &o.m_dSigmaSa};
    for (long c = 1; c <= 6; ++c) {
      if (save) *f[c - 1] = sheet::GetText(m_grid, c, r);
      else sheet::SetText(m_grid, c, r, *f[c - 1], 4);
    }
    if (save) o.m_strBikou = sheet::GetTextStr(m_grid, 7, r);
    else sheet::SetText(m_grid, 7, r, o.m_strBikou);
  }
}

void CHanOuryokuDlg::OnSourceChange() {
  // The grid still holds the old source, so it must be stored before m_nSource changes; afterwards
  // the values would land in the new source's rows.
  UpdateCtrlData(TRUE);
  const int s = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  m_nSource = s >= 0 && s < CHanDBWaku::kOuryokuSources ? s : 0;
  ShowSource();
}

// Edits still in the grid are not stored first, since ShowSource refills it. The reset changes
// m_DB alone, so the caller sees it after OK.
void CHanOuryokuDlg::OnReset() {
  if (!AskReset("許容応力度")) return;
  m_DB.InitOuryoku();
  m_nSource = 0;
  Item<CComboBox>(IDC_SOURCE)->SetCurSel(0);
  ShowSource();
}

void CHanOuryokuDlg::OnOK() {
  if (m_bSelect) {
    const long row = ActiveTableRow(m_grid);
    if (row > 0) m_Select = m_DB.m_Ouryoku[m_nSource][row - 1];
  } else {
    UpdateCtrlData(TRUE);
    if (m_pDB) *m_pDB = m_DB;
  }
  EndDialog(IDOK);
}

// ---- 1139 ----

CHanAnzenDlg::CHanAnzenDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &CHanAnzenDlg::OnSourceChange);
}

void CHanAnzenDlg::SetData(CHanDBWaku* db, BOOL select) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_bSelect = select;
}

void CHanAnzenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

void CHanAnzenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanAnzenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_grid, {{1, -1000, "材料係数"}, {1, -999, "ﾓﾙﾀﾙ\nγc"}, {2, -999, "鋼材\nγs"}, {3, -1000, "部材係数 γb"},
               {5, -1000, "構造解析\n係数\nγa"}, {6, -1000, "荷重\n係数\nγf"}, {7, -1000, "構造物\n係数\nγi"},
               {0, 1, "終局限界\n状態"}});
  // Editing opens on index 1, the first user-defined set; picking opens on index 0, the
  // guideline's set.
  m_nSource = m_bSelect ? 0 : 1;
  if (m_bSelect) SetDlgItemText(IDOK, "代入");
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (const char* s : {"のり枠工の設計・施工指針", "ユーザー定義１", "ユーザー定義２", "ユーザー定義３"})
    combo->AddString(s);
  combo->SetCurSel(m_nSource);
  ShowSource();
  return TRUE;
}

void CHanAnzenDlg::UpdateCtrlData(BOOL save) {
  CDataAnzen& a = m_DB.m_Anzen[m_nSource];
  struct Cell {
    long col, row;
    double* field;
  };
  const Cell cells[] = {{1, 1, &a.m_dGammaC},     {2, 1, &a.m_dGammaS},      {4, 1, &a.m_dGammaBMud},
                        {4, 2, &a.m_dGammaBVcd},  {4, 3, &a.m_dGammaBVsd},   {4, 4, &a.m_dGammaBVwcd},
                        {5, 1, &a.m_dGammaA},     {6, 1, &a.m_dGammaF},      {7, 1, &a.m_dGammaI}};
  for (const Cell& c : cells) {
    if (save) *c.field = sheet::GetText(m_grid, c.col, c.row);
    else sheet::SetText(m_grid, c.col, c.row, *c.field, 4);
  }
  if (save) a.m_strComment = GetDlgItemText(IDC_COMMENT_EDIT);
}

// Shows the set m_nSource. A read-only set puts its comment in the static text and disables a
// yellow grid; an editable one puts it in the edit box, which lies in the same place, over a white
// grid.
void CHanAnzenDlg::ShowSource() {
  const bool ro = ReadOnly();
  const CDataAnzen& a = m_DB.m_Anzen[m_nSource];
  GetDlgItem(IDC_COMMENT)->ShowWindow(ro ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_COMMENT_EDIT)->ShowWindow(ro ? SW_HIDE : SW_SHOW);
  SetDlgItemText(ro ? IDC_COMMENT : IDC_COMMENT_EDIT, a.m_strComment);
  m_grid.EnableWindow(!ro);
  sheet::SetBackColorBlock(m_grid, 1, 1, 7, 4, ro ? kPickYellow : RGB(255, 255, 255));
  UpdateCtrlData(FALSE);
}

void CHanAnzenDlg::OnSourceChange() {
  // For a read-only set the comment goes to the static text, so the edit box may still hold
  // another set's comment. Storing would write that text over the set's own comment.
  if (!m_bSelect && !ReadOnly()) UpdateCtrlData(TRUE);
  const int s = Item<CComboBox>(IDC_SOURCE)->GetCurSel();
  m_nSource = s >= 0 && s < CHanDBWaku::kAnzenSets ? s : 0;
  ShowSource();
}

void CHanAnzenDlg::OnOK() {
  if (m_bSelect) {
    m_Anzen = m_DB.m_Anzen[m_nSource];
  } else {
    if (!ReadOnly()) UpdateCtrlData(TRUE);
    if (m_pDB) *m_pDB = m_DB;
  }
  EndDialog(IDOK);
}

// ---- 1002 ----

CHanHakonukiDlg::CHanHakonukiDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int id : {IDC_VU, IDC_VP, IDC_VOID}) On(BN_CLICKED, id, &CHanHakonukiDlg::OnKind);
  On(BN_CLICKED, IDC_RESET, &CHanHakonukiDlg::OnReset);
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuHakonukiDlg dlg(this);
    dlg.DoModal();
  });
}

// Keeps the pointer; the copy is made in OnInitDialog, so the database must still exist when the
// dialog opens and when OK writes back.
void CHanHakonukiDlg::SetData(CHanDBWaku* db, BOOL kaisetu, BOOL select) {
  m_pDB = db;
  m_bKaisetu = kaisetu;
  m_bSelect = select;
}

void CHanHakonukiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  // The first id stands for the whole radio group, so m_nKind becomes 0 for VU, 1 for VP and 2 for
  // ボイド管.
  DDX_Radio(pDX, IDC_VU, m_nKind);
}

BOOL CHanHakonukiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("呼び名"));
  sheet::SetText(m_grid, 2, -1000, CString("内径\n(mm)"));
  sheet::SetText(m_grid, 3, -1000, CString("外径\n(mm)"));
  if (m_pDB) m_DB = *m_pDB;
  GetDlgItem(IDC_NOTE)->ShowWindow(m_bKaisetu ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_EXPLAIN)->ShowWindow(m_bKaisetu ? SW_SHOW : SW_HIDE);
  if (m_bSelect) {
    // NO_VALUE stays in place if OK is pressed without an active row, which lets the caller tell
    // that nothing was picked.
    m_dOuter = NO_VALUE;
    PickAppearance(*this, m_grid, 3, kTableRows);
  }
  m_nKind = 0;
  UpdateData(FALSE);
  UpdateCtrlData(FALSE);
  return TRUE;
}

void CHanHakonukiDlg::UpdateCtrlData(BOOL save) {
  for (long r = 1; r <= kTableRows; ++r) {
    CDataHakonuki& h = m_DB.m_Hakonuki[m_nKind][r - 1];
    double* f[3] = {&h.m_dNominal, &h.m_dInner, &h.m_dOuter};
    for (long c = 1; c <= 3; ++c) {
      if (save) *f[c - 1] = sheet::GetText(m_grid, c, r);
      else sheet::SetText(m_grid, c, r, *f[c - 1], 4);
    }
  }
}

void CHanHakonukiDlg::OnKind() {
  // The grid belongs to the old kind until UpdateData(TRUE) changes m_nKind, so the store comes
  // first. Going from VU to VP stores into m_Hakonuki[0], then sets m_nKind to 1 and shows
  // m_Hakonuki[1]. A picker has locked cells and nothing to store.
  if (!m_bSelect) UpdateCtrlData(TRUE);
  UpdateData(TRUE);
  if (m_nKind < 0 || m_nKind >= CHanDBWaku::kHakonukiKinds) m_nKind = 0;
  UpdateCtrlData(FALSE);
}

void CHanHakonukiDlg::OnReset() {
  if (!AskReset("箱抜き径")) return;
  m_DB.InitHakonuki();
  UpdateCtrlData(FALSE);
}

void CHanHakonukiDlg::OnOK() {
  if (m_bSelect) {
    const long row = ActiveTableRow(m_grid);
    // A pick returns the outer diameter alone, in mm as in the grid.
    if (row > 0) m_dOuter = m_DB.m_Hakonuki[m_nKind][row - 1].m_dOuter;
  } else {
    UpdateCtrlData(TRUE);
    if (m_pDB) *m_pDB = m_DB;
  }
  EndDialog(IDOK);
}

void CHanHakonukiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "箱抜き管");
  else CDialog::OnDrawItem(id, dis);
}

// ---- 1000 ----

CHanTekkinDlg::CHanTekkinDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_RESET, &CHanTekkinDlg::OnReset);
}

void CHanTekkinDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanTekkinDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_grid, {{1, -1000, "呼び径"}, {1, -999, "名称"}, {2, -1000, "φ(mm)"}, {3, -1000, "単位質量\n(kg/m)"},
               {4, -1000, "公称断面積\n(cm2)"}, {5, -1000, "公称周長\n(cm)"}});
  if (m_pDB) m_DB = *m_pDB;
  UpdateCtrlData(FALSE);
  return TRUE;
}

// Column 1 is the name and columns 2 to 5 map to f[c - 2], so column 4 is m_dArea in cm2. The row
// position matters: RT-frame sections refer to a bar by its index in m_Tekkin, as BarName does, so
// moving a row changes the bar name those sections show.
void CHanTekkinDlg::UpdateCtrlData(BOOL save) {
  for (long r = 1; r <= CHanDBWaku::kTekkinRows; ++r) {
    CDataTekkin& t = m_DB.m_Tekkin[r - 1];
    double* f[4] = {&t.m_dPhi, &t.m_dMass, &t.m_dArea, &t.m_dPerimeter};
    if (save) t.m_strName = sheet::GetTextStr(m_grid, 1, r);
    else sheet::SetText(m_grid, 1, r, t.m_strName);
    for (long c = 2; c <= 5; ++c) {
      if (save) *f[c - 2] = sheet::GetText(m_grid, c, r);
      else sheet::SetText(m_grid, c, r, *f[c - 2], 4);
    }
  }
}

void CHanTekkinDlg::OnReset() {
  if (!AskReset("異形鉄筋の規格")) return;
  m_DB.InitTekkin();
  UpdateCtrlData(FALSE);
}

// This table has no pick mode, so OK stores the grid without a test.
void CHanTekkinDlg::OnOK() {
  UpdateCtrlData(TRUE);
  if (m_pDB) *m_pDB = m_DB;
  EndDialog(IDOK);
}
