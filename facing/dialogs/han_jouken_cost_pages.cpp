/*
 * Lists the products of the chosen facing kind with their costs and, on the choice pages, lets the
 * user tick the one to use. CHanSprayChoicePage carries the common flow, for which the Fuki, Cjm
 * and Bask pages supply IsMine, RowCount and WriteRow. UpdateCtrlData works both ways: loading
 * fills the grid from the database and the use flags, saving writes the ticks back to the flags.
 * Database entry i is grid row i + 1, hidden rows included. The Hal page follows the same pattern
 * on its own, without ticks.
 */
#include "facing/dialogs/han_jouken_cost_pages.h"

#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
constexpr COLORREF kCostGrey = RGB(128, 128, 128);

GridColumn CostTickColumn() { return {.width = 3, .type = GRID_TYPE_CHECK}; }
GridColumn CostNameColumn() { return {.width = 17.5, .type = GRID_TYPE_STATIC, .locked = true}; }
GridColumn CostValueColumn(double width = 8) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}

// Rows -1000 and -999 are the two header rows. A span reads {column, row, columns, rows}: {3,
// -1000, 2, 1} lays the price heading over columns 3 and 4. The column order must match
// CHanJoukenFukiDlg::WriteRow.
const GridDesign kFukiCostGrid = {
    .rows = 0,
    .columns = {CostTickColumn(), CostNameColumn(), CostValueColumn(), CostValueColumn(), CostValueColumn()},
    .headerRows = 2,
    .rowNumbers = true,
    .texts = {{1, -1000, "選\n択"}, {2, -1000, "名称"}, {3, -1000, "価格(円/m2)"}, {3, -999, "補正額"},
              {4, -999, "工事費"}, {5, -1000, "施工量\n(m2/日)"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 2, 1}, {5, -1000, 1, 2}},
};

// c1 to c3 head columns 3 to 5 and s1 to s3 columns 6 to 8, the order in which WriteThreeCosts
// fills them; the two must change together.
GridDesign ThreeCostGrid(const char* c1, const char* c2, const char* c3, const char* s1, const char* s2, const char* s3) {
  return {
      .rows = 0,
      .columns = {CostTickColumn(), CostNameColumn(), CostValueColumn(), CostValueColumn(), CostValueColumn(),
                  CostValueColumn(), CostValueColumn(), CostValueColumn()},
      .headerRows = 2,
      .texts = {{1, -1000, "選\n択"}, {2, -1000, "名称"}, {3, -1000, "工事費"}, {3, -999, c1}, {4, -999, c2},
                {5, -999, c3}, {6, -1000, "施工量"}, {6, -999, s1}, {7, -999, s2}, {8, -999, s3}},
      .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 3, 1}, {6, -1000, 3, 1}},
  };
}
const GridDesign kCjmCostGrid = ThreeCostGrid("吹付工\n(円/m2)", "敷設工\n(円/m2)", "頭部工\n(円/本)", "吹付工\n(m2/日)",
                                              "敷設工\n(m2/日)", "頭部工\n(本/日)");
const GridDesign kBaskCostGrid =
    ThreeCostGrid("洗浄工\n\n(円/m2)", "拡張・\n補修工\n(円/m)", "下地・表面\n処理工\n(円/m2)", "洗浄工\n\n(m2/日)",
                  "拡張・\n補修工\n(m/日)", "下地・表面\n処理工\n(m2/日)");

// Without a tick column the name is column 1 and the costs start at 2, one column further left
// than in the other grids.
const GridDesign kHalCostGrid = {
    .rows = 0,
    .columns = {CostNameColumn(), CostValueColumn(9), CostValueColumn(9), CostValueColumn(9)},
    .headerRows = 2,
    .texts = {{1, -1000, "名称"}, {2, -1000, "工事費"}, {2, -999, "パネル材料\n(円/組)"}, {3, -999, "墨出材料\n(円/組)"},
              {4, -999, "治具材料\n(円/組)"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 3, 1}},
};

constexpr const char* kPriceNote = "※価格については[規格参照]から入力してください。";
constexpr const char* kOneNote = "※のり面工の設計計算を行わないので、チェックは１つだけ有効となります。";

std::vector<ControlItem> ChoiceControls(const GridDesign* grid, bool bask) {
  std::vector<ControlItem> c = {
      {CtlKind::Grid, CHanSprayChoicePage::IDC_GRID, "", 0, 0, 365, 160, WS_TABSTOP, {}, grid},
      {CtlKind::Static, CHanSprayChoicePage::IDC_NOTE_PRICE, kPriceNote, 0, 164, 365, 9},
      {CtlKind::Static, CHanSprayChoicePage::IDC_NOTE_ONE, kOneNote, 0, 175, 365, 9},
  };
  // The page height of 210 leaves room for both extra notes, the lower one ending at 197 + 9 =
  // 206.
  if (bask) {
    c.push_back({CtlKind::Static, 5014, "※背面処理工（削孔、注入）は含まれておりません。", 0, 186, 365, 9});
    c.push_back({CtlKind::Static, 5015, "　背面に空洞がある場合、別途検討する必要があります。", 0, 197, 365, 9});
  }
  return c;
}

const DialogTemplate kFukiCostTemplate = {CHanJoukenFukiDlg::IDD, "", 365, 210, ChoiceControls(&kFukiCostGrid, false), DS_CHILD};
const DialogTemplate kCjmCostTemplate = {CHanJoukenCjmDlg::IDD, "", 365, 210, ChoiceControls(&kCjmCostGrid, false), DS_CHILD};
const DialogTemplate kBaskCostTemplate = {CHanJoukenBaskDlg::IDD, "", 365, 210, ChoiceControls(&kBaskCostGrid, true), DS_CHILD};
const DialogTemplate kHalCostTemplate = {
    CHanJoukenHalDlg::IDD, "", 396, 210,
    {
        {CtlKind::Grid, CHanJoukenHalDlg::IDC_GRID, "", 0, 0, 250, 160, WS_TABSTOP, {}, &kHalCostGrid},
        {CtlKind::Static, CHanJoukenHalDlg::IDC_NOTE_PRICE, "※価格は[規格参照]から入力してください。", 0, 164, 250, 9},
        {CtlKind::Picture, CHanJoukenHalDlg::IDC_FIGURE, "", 256, 0, 140, 140},
    },
    DS_CHILD};
// Statics of one file are initialised in order of definition, so the registrars stand below the
// templates they take.
const plat::DialogTemplateRegistrar kFukiCostRegistered(kFukiCostTemplate);
const plat::DialogTemplateRegistrar kCjmCostRegistered(kCjmCostTemplate);
const plat::DialogTemplateRegistrar kBaskCostRegistered(kBaskCostTemplate);
const plat::DialogTemplateRegistrar kHalCostRegistered(kHalCostTemplate);

// Works on the row part that Cjm and Bask entries share. Column 1 is left alone, as its tick comes
// from the use flags.
void WriteThreeCosts(CSpreadSheet60& g, long r, const talverd::CostRow3& row) {
  sheet::SetText(g, 2, r, row.KikakuName);
  sheet::SetText(g, 3, r, row.Cost1, -1);
  sheet::SetText(g, 4, r, row.Cost2, -1);
  sheet::SetText(g, 5, r, row.Cost3, -1);
  sheet::SetText(g, 6, r, row.Sekou1, 4);
  sheet::SetText(g, 7, r, row.Sekou2, 4);
  sheet::SetText(g, 8, r, row.Sekou3, 4);
}

// A slot counts as filled when it has both a name and an Atusa value.
bool IsEmptyCostSlot(const CString& name, double atusa) { return name.IsEmpty() || atusa == NO_VALUE; }
}  // namespace

// ---- shared ----

void CHanSprayChoicePage::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanSprayChoicePage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The base call has to come first: it runs DoDataExchange, which ties m_grid to its control.
  m_grid.Events().buttonClicked = [this](long col, long row, short state) { OnTick(col, row, state); };
  return TRUE;
}

void CHanSprayChoicePage::UpdateCtrlData(BOOL save) {
  // A page whose kind is not the chosen one does nothing in either direction, so it cannot
  // overwrite flags set through another page.
  if (!m_pJouken || !IsMine()) return;
  const int kind = m_pJouken->m_nKindHan;
  const int n = RowCount(kind);
  if (save) {
    UpdateData(TRUE);
    // Hidden rows are read too, keeping i the database index. The ticks are those of the last
    // load, so the page must have been loaded for this kind before it saves.
    for (int i = 0; i < n; ++i) m_pJouken->m_Use.SetFlag(kind, i, sheet::GetTextInt(m_grid, 1, i + 1, 0) ? 1 : 0);
    return;
  }
  // Without a database n is 0 and the loop does not run, which is why WriteRow can use m_pDB
  // unchecked.
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    sheet::SetText(m_grid, 1, i + 1, m_pJouken->m_Use.GetFlag(kind, i));
    // WriteRow both fills the cells and tells whether the slot is filled. An empty slot is hidden,
    // since removing it would shift the later rows against their flags.
    sheet::SetRowHidden(m_grid, i + 1, !WriteRow(kind, i, i + 1));
  }
  UpdateData(FALSE);
}

void CHanSprayChoicePage::OnTick(long col, long row, short state) {
  // Taking a tick away (state other than 1) changes no other row, so a grid without any tick is
  // possible.
  if (col != 1 || row < 1 || state != 1) return;
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r)
    if (r != row && sheet::GetTextInt(m_grid, 1, r, 0) == 1) sheet::SetText(m_grid, 1, r, 0);
}

void CHanSprayChoicePage::SetEnableControl(BOOL enable) {
  m_grid.EnableWindow(enable);
  // GreyCols() gives the last column to recolour. An empty grid is passed over because its block
  // would end at row 0.
  if (m_grid.GetMaxRows() > 0)
    sheet::SetForeColorBlock(m_grid, 1, 1, GreyCols(), m_grid.GetMaxRows(), enable ? RGB(0, 0, 0) : kCostGrey);
}

// ---- 1198 ----

bool CHanJoukenFukiDlg::IsMine() const { return m_pJouken->IsFuki(); }
int CHanJoukenFukiDlg::RowCount(int kind) const { return m_pDB ? m_pDB->GetFukiDataMax(kind) : 0; }

bool CHanJoukenFukiDlg::WriteRow(int kind, int i, long r) {
  const CDataFuki row = m_pDB->GetFukiData(kind, i);
  sheet::SetText(m_grid, 2, r, row.KikakuName);
  sheet::SetText(m_grid, 3, r, row.Hosei, -1);
  sheet::SetText(m_grid, 4, r, row.Cost, -1);
  sheet::SetText(m_grid, 5, r, row.Sekou, 4);
  return !IsEmptyCostSlot(row.KikakuName, row.Atusa);
}

// ---- 1429 ----

bool CHanJoukenCjmDlg::IsMine() const { return m_pJouken->IsCjm(); }
int CHanJoukenCjmDlg::RowCount(int kind) const { return m_pDB ? m_pDB->GetCjmDataMax(kind) : 0; }

// Atusa has no column of its own in the grid; it serves to tell a filled slot from an empty one.
bool CHanJoukenCjmDlg::WriteRow(int kind, int i, long r) {
  const CDataCjm row = m_pDB->GetCjmData(kind, i);
  WriteThreeCosts(m_grid, r, row);
  return !IsEmptyCostSlot(row.KikakuName, row.Atusa);
}

// ---- 1445 ----

bool CHanJoukenBaskDlg::IsMine() const { return m_pJouken->IsBask(); }
int CHanJoukenBaskDlg::RowCount(int kind) const { return m_pDB ? m_pDB->GetBaskDataMax(kind) : 0; }

// Shares its column layout with the Cjm page; the database table and the headings differ.
bool CHanJoukenBaskDlg::WriteRow(int kind, int i, long r) {
  const CDataBask row = m_pDB->GetBaskData(kind, i);
  WriteThreeCosts(m_grid, r, row);
  return !IsEmptyCostSlot(row.KikakuName, row.Atusa);
}

// ---- 1468 ----

void CHanJoukenHalDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

void CHanJoukenHalDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken || !m_pJouken->IsNijiHal()) return;
  const int kind = m_pJouken->m_nKindHan;
  const int n = m_pDB ? m_pDB->GetNijiDataMax(kind) : 0;
  if (save) {
    // Every HALU row is in use: there is nothing to choose.
    for (int i = 0; i < n; ++i) m_pJouken->m_Use.SetFlag(kind, i, 1);
    return;
  }
  m_grid.SetMaxRows(n);
  // No row is hidden here, unlike on the choice pages: all n entries are shown, even one without a
  // name.
  for (int i = 0; i < n; ++i) {
    const CDataNiji row = m_pDB->GetNijiData(kind, i);
    sheet::SetText(m_grid, 1, i + 1, row.KikakuName);
    sheet::SetText(m_grid, 2, i + 1, row.Cost2, -1);
    // Cost3 and Cost4 are shown once, from entry 0; later rows get nothing written in these two
    // columns.
    if (i == 0) {
      sheet::SetText(m_grid, 3, 1, row.Cost3, -1);
      sheet::SetText(m_grid, 4, 1, row.Cost4, -1);
    }
  }
  // What OnDrawItem paints depends on the current kind, so a load also has the figure redrawn.
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

void CHanJoukenHalDlg::SetEnableControl(BOOL enable) {
  m_grid.EnableWindow(enable);
  if (m_grid.GetMaxRows() > 0)
    sheet::SetForeColorBlock(m_grid, 1, 1, 4, m_grid.GetMaxRows(), enable ? RGB(0, 0, 0) : kCostGrey);
}

void CHanJoukenHalDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Kinds other than 37 and other controls go to the base class. Passing a title keeps DrawFigure
  // from looking one up by the picture id.
  if (id == IDC_FIGURE && m_pJouken && m_pJouken->m_nKindHan == 37) DrawFigure(dis, 1473, "HALUパネル工法");
  else CDialog::OnDrawItem(id, dis);
}
