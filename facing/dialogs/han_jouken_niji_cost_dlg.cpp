/*
 * Lists the sizes of the chosen product in a grid and carries the candidate ticks and the type
 * back to the conditions. On a load BuildGrid fills and filters the rows and Layout fits the
 * columns to the product kind. StoreTicks goes the other way and finds the database index of a
 * grid row by repeating BuildGrid's filter, so both filters must stay the same. m_nType follows
 * the radio buttons, while m_nShownType is the type the present rows were built for; ticks belong
 * to the latter until the grid is rebuilt.
 */
#include "facing/dialogs/han_jouken_niji_cost_dlg.h"

#include "facing/products/han_db_niji.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using NijiCostDlgT = CHanJoukenNijiDlg;

// Shared by columns 3 to 10. They are locked like the name column, so the tick in column 1 is the
// only cell a user can change.
GridColumn NijiCostColumn() { return {.width = 7.5, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT}; }
const GridDesign kNijiCostGrid = {
    .rows = 0,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK}, {.width = 17.5, .type = GRID_TYPE_STATIC, .locked = true},
                NijiCostColumn(), NijiCostColumn(), NijiCostColumn(), NijiCostColumn(), NijiCostColumn(),
                NijiCostColumn(), NijiCostColumn(), NijiCostColumn()},
    .headerRows = 2,
    .texts = {{1, -1000, "選択"}, {2, -1000, "名称"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}},
};

const DialogTemplate kNijiCostTemplate = {
    NijiCostDlgT::IDD, "", 396, 210,
    {
        {CtlKind::PushButton, NijiCostDlgT::IDC_ALL_ON, "全ON", 0, 0, 36, 13, WS_TABSTOP},
        {CtlKind::PushButton, NijiCostDlgT::IDC_ALL_OFF, "全OFF", 40, 0, 36, 13, WS_TABSTOP},
        {CtlKind::Static, NijiCostDlgT::IDC_NOTE, "※価格は[規格参照]から入力してください。", 82, 2, 170, 9},
        {CtlKind::Grid, NijiCostDlgT::IDC_GRID, "", 0, 16, 250, 170, WS_TABSTOP, {}, &kNijiCostGrid},
        {CtlKind::GroupBox, NijiCostDlgT::IDC_TYPE_GROUP, "タイプ選択", 256, 0, 140, 40},
        {CtlKind::RadioButton, NijiCostDlgT::IDC_TYPE0, "PN型(PNタイプ)", 262, 12, 130, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, NijiCostDlgT::IDC_TYPE1, "基本型(標準タイプ)", 262, 25, 130, 10},
        {CtlKind::CheckBox, NijiCostDlgT::IDC_OP_KASAN, "OP（ｵﾌﾟｼｮﾝ）費を加算", 262, 190, 130, 10,
         WS_HIDDEN | WS_DISABLED | WS_GROUP},
        {CtlKind::CheckBox, NijiCostDlgT::IDC_JUMOKU, "樹木の生えた斜面に施工", 262, 200, 130, 10, WS_HIDDEN | WS_DISABLED},
        {CtlKind::Picture, NijiCostDlgT::IDC_FIGURE, "", 256, 44, 140, 140},
        {CtlKind::Static, NijiCostDlgT::IDC_SVL_NOTE, "※任意の場合はSタイプ、Dタイプを使用しません。", 0, 190, 250, 9},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kNijiCostRegistered(kNijiCostTemplate);

struct NijiBitmapRow {
  int kind, bitmap;
};
constexpr NijiBitmapRow kNijiCostBitmaps[] = {
    {1, 1043},  {2, 1089},  {3, 1021},  {5, 1448},  {7, 1053},  {8, 1095},  {9, 1155},  {10, 1478}, {11, 1194},
    {15, 1213}, {16, 1214}, {18, 1236}, {20, 1241}, {22, 1243}, {24, 1332}, {25, 1391}, {26, 1400}, {27, 1401},
    {28, 1408}, {29, 1413}, {30, 1424}, {31, 1426}, {32, 1432}, {36, 1462},
};

// Rows -1000 and -999 are the two header rows. A null text leaves the present heading alone, so a
// caller can change one line of a heading and keep the other.
void NijiHeads(CSpreadSheet60& g, long col, const char* top, const char* second) {
  if (top) sheet::SetText(g, col, -1000, CString(top));
  if (second) sheet::SetText(g, col, -999, CString(second));
}
void NijiShowCols(CSpreadSheet60& g, std::initializer_list<long> cols, bool show) {
  for (long c : cols) sheet::SetColHidden(g, c, !show);
}
}  // namespace

CHanJoukenNijiDlg::CHanJoukenNijiDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  for (int id : {IDC_TYPE0, IDC_TYPE1}) On(BN_CLICKED, id, &NijiCostDlgT::OnRadioType);
  On(BN_CLICKED, IDC_ALL_ON, [this] { SetAllTicks(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { SetAllTicks(0); });
}

// Kind 19 is the only one whose picture depends on the type. The others come from the table, such
// as 1236 for kind 18, and a kind without an entry gives 0.
int CHanJoukenNijiDlg::KindBitmap(int kind, int type) {
  if (kind == 19) return type == 0 ? 1239 : 1469;
  for (const NijiBitmapRow& r : kNijiCostBitmaps)
    if (r.kind == kind) return r.bitmap;
  return 0;
}

void CHanJoukenNijiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Check(pDX, IDC_OP_KASAN, m_bOpKasan);
  DDX_Check(pDX, IDC_JUMOKU, m_bJumoku);
  DDX_Radio(pDX, IDC_TYPE0, m_nType);
}

// True for the products whose list is split by IntPrm into two types. The conditions must be set
// before this or IsListed is called.
bool CHanJoukenNijiDlg::IsTyped() const { return m_pJouken->IsNijiLlh() || m_pJouken->IsNijiPsn(); }

// The HALU panel has its own page, which uses every row: this page leaves its
// flags alone.
bool CHanJoukenNijiDlg::IsListed() const { return m_pJouken->IsNiji() && !m_pJouken->IsNijiHal() && m_pDB; }

void CHanJoukenNijiDlg::StoreTicks() {
  if (!IsListed()) return;
  const int kind = m_pJouken->m_nKindHan;
  const int n = m_pDB->GetNijiDataMax(kind);
  // Grid rows and database indexes differ here, as only sizes of the shown type have a row. With
  // IntPrm values 0, 1, 0, 1 and type 1 shown, grid rows 1 and 2 set the flags of indexes 1 and 3,
  // and those of 0 and 2 keep their values. The row counter advances only on a match.
  if (IsTyped()) {
    long r = 0;
    for (int i = 0; i < n; ++i)
      if (m_pDB->GetNijiData(kind, i).IntPrm == m_nShownType && ++r <= m_grid.GetMaxRows())
        m_pJouken->m_Use.SetFlag(kind, i, sheet::GetTextInt(m_grid, 1, r, 0) ? 1 : 0);
    return;
  }
  // Without types, index i is simply grid row i + 1. Sizes beyond the last grid row keep their
  // flags.
  for (int i = 0; i < n && i < m_grid.GetMaxRows(); ++i)
    m_pJouken->m_Use.SetFlag(kind, i, sheet::GetTextInt(m_grid, 1, i + 1, 0) ? 1 : 0);
}

void CHanJoukenNijiDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  CHanJoukenNiji& niji = m_pJouken->m_Niji;
  if (save) {
    UpdateData(TRUE);
    StoreTicks();
    niji.m_Llh.OpKasan = m_bOpKasan;
    niji.m_Llh.Jumoku = m_bJumoku;
    // The type is written only for the product it belongs to, so the setting of the other product
    // survives. m_nShownType is used because the ticks just stored were filtered by it.
    if (m_pJouken->IsNijiLlh()) niji.m_Llh.LlType = m_nShownType;
    if (m_pJouken->IsNijiPsn()) niji.m_Psn.WireType = m_nShownType;
    return;
  }
  m_bOpKasan = niji.m_Llh.OpKasan;
  m_bJumoku = niji.m_Llh.Jumoku;
  // Both type members are set before BuildGrid, which filters by m_nShownType. The radio buttons
  // follow later through UpdateData(FALSE).
  if (m_pJouken->IsNijiLlh()) m_nType = m_nShownType = niji.m_Llh.LlType;
  if (m_pJouken->IsNijiPsn()) m_nType = m_nShownType = niji.m_Psn.WireType;
  BuildGrid();
  UpdateData(FALSE);
}

void CHanJoukenNijiDlg::BuildGrid() {
  const int kind = m_pJouken->m_nKindHan;
  const bool typed = IsTyped();
  SetDlgItemText(IDC_TYPE0, kind == 19 ? "鋼棒型" : "PN型(PNタイプ)");
  SetDlgItemText(IDC_TYPE1, kind == 19 ? "ワイヤー型" : "基本型(標準タイプ)");
  ShowIds({IDC_TYPE_GROUP, IDC_TYPE0, IDC_TYPE1}, typed);
  ShowIds({IDC_SVL_NOTE}, m_pJouken->IsNijiSvl() && m_pJouken->m_Niji.m_Svl.Custom);
  if (IsListed()) {
    const int n = m_pDB->GetNijiDataMax(kind);
    // Makes room for the unfiltered list; the surplus is cut off after the loop. With four sizes
    // of which two match the type, the grid goes from 4 rows to 2.
    m_grid.SetMaxRows(n);
    long r = 0;
    for (int i = 0; i < n; ++i) {
      const CDataNiji row = m_pDB->GetNijiData(kind, i);
      if (typed && row.IntPrm != m_nShownType) continue;
      ++r;
      sheet::SetText(m_grid, 1, r, m_pJouken->m_Use.GetFlag(kind, i));
      sheet::SetText(m_grid, 2, r, row.KikakuName);
      const int costs[5] = {row.Cost1, row.Cost2, row.Cost3, row.Cost4, row.Cost5};
      // Cost1 to Cost5 go to columns 3 to 7. A typed product gets -1 in column 7 whatever its row
      // holds.
      for (int c = 0; c < 5; ++c) sheet::SetText(m_grid, 3 + c, r, typed && c == 4 ? -1 : costs[c], -1);
      sheet::SetText(m_grid, 8, r, row.Sekou1, 4);
      sheet::SetText(m_grid, 9, r, row.Sekou2, 4);
      sheet::SetText(m_grid, 10, r, typed && kind != 19 ? NO_VALUE : row.Sekou3, 4);
    }
    m_grid.SetMaxRows(r);
  }
  // The grid is hidden meanwhile so that the many column changes are not drawn one by one. The
  // picture is redrawn afterwards because it depends on the kind and type.
  m_grid.ShowWindow(SW_HIDE);
  Layout(kind);
  m_grid.ShowWindow(SW_SHOW);
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

// Restores the common layout first, then applies what differs for the kind. Headings of columns 5,
// 6, 7, 9 and 10 are not restored, so a case that shows one of them must also set its heading.
// Likewise a case may change only the widths that are reset here, or they would carry over to the
// next kind.
void CHanJoukenNijiDlg::Layout(int kind) {
  CSpreadSheet60& g = m_grid;
  ShowIds({IDC_ALL_ON, IDC_ALL_OFF, IDC_NOTE}, true);
  NijiShowCols(g, {1, 3, 4, 8}, true);
  NijiShowCols(g, {5, 6, 7, 9, 10}, false);
  g.SetColWidth(2, 17.5);
  for (long c : {3, 4, 5, 8, 9, 10}) g.SetColWidth(c, 7.5);
  NijiHeads(g, 3, "工事費(円/基)", "据付費");
  NijiHeads(g, 4, nullptr, "製品単価");
  NijiHeads(g, 8, "施工量", "施工量\n(基/日)");
  switch (kind) {
    case 8:
      NijiHeads(g, 4, nullptr, "製品単価");
      g.SetColWidth(4, 11.0);
      NijiShowCols(g, {3}, false);
      break;
    // Two kinds of work with different units: column 3 pairs with rate 8 for the net area, and
    // column 4 with rate 9 for the plates.
    case 9: case 18: case 24:
      NijiHeads(g, 3, "工事費", "ﾈｯﾄ張工\n(円/m2)");
      NijiHeads(g, 4, nullptr, "ﾌﾟﾚｰﾄ設置\n工(円/基)");
      g.SetColWidth(4, 9.0);
      NijiHeads(g, 8, "施工量", "ﾈｯﾄ張工\n(m2/日)");
      NijiHeads(g, 9, nullptr, "ﾌﾟﾚｰﾄ設置\n工(基/日)");
      NijiShowCols(g, {9}, true);
      g.SetColWidth(9, 9.0);
      break;
    case 19:
      NijiHeads(g, 3, nullptr, "補強材間\n連結工");
      NijiHeads(g, 4, nullptr, "受圧板\n設置工");
      NijiHeads(g, 8, "施工量(基/日)", "補強材間\n連結工");
      NijiHeads(g, 9, nullptr, "受圧板\n設置工");
      NijiShowCols(g, {9}, true);
      break;
    // Five unit prices fill columns 3 to 7, and there is no daily rate, so column 8 goes.
    case 20:
      NijiHeads(g, 3, "工事費", "巻付ｸﾞﾘｯ\nﾌﾟ(円/本)");
      NijiHeads(g, 4, nullptr, "外周部材\n料(円/m)");
      NijiHeads(g, 5, nullptr, "ﾕﾆｯﾄﾈｯﾄ\n(円/m2)");
      NijiHeads(g, 6, nullptr, "頭部[旧]\n(円/組)");
      NijiHeads(g, 7, nullptr, "頭部[新]\n(円/組)");
      NijiShowCols(g, {5, 6, 7}, true);
      NijiShowCols(g, {8}, false);
      break;
    case 22:
      // Only the names remain visible. The hidden tick column still holds the flags BuildGrid
      // wrote, so a save returns them unchanged.
      ShowIds({IDC_ALL_ON, IDC_ALL_OFF, IDC_NOTE}, false);
      NijiShowCols(g, {1, 3, 4, 8}, false);
      break;
    // Three works, each with a cost and a daily rate: columns 3, 4 and 5 match 8, 9 and 10. The
    // name column shrinks from 17.5 to 7.0 to make room.
    case 25:
      g.SetColWidth(2, 7.0);
      NijiHeads(g, 3, "工事費", "受圧板設置\n工(円/基)");
      NijiHeads(g, 4, nullptr, "L型アンカー\nⅠ工(円/本)");
      NijiHeads(g, 5, nullptr, "GTﾌﾚｰﾑ\n工(円/m)");
      NijiShowCols(g, {5, 9, 10}, true);
      g.SetColWidth(3, 8.5);
      g.SetColWidth(4, 8.5);
      g.SetColWidth(5, 7.0);
      NijiHeads(g, 8, "施工量", "受圧板設置\n工(基/日)");
      NijiHeads(g, 9, nullptr, "L型アンカー\nⅠ工(本/日)");
      NijiHeads(g, 10, nullptr, "GTﾌﾚｰﾑ\n工(m/日)");
      g.SetColWidth(8, 8.5);
      g.SetColWidth(9, 8.5);
      g.SetColWidth(10, 7.0);
      break;
    case 28:
      NijiHeads(g, 3, "工事費", "ケーブル\n(円/m)");
      NijiHeads(g, 4, nullptr, "SKｸﾛｽｸﾘｯﾌﾟ\n(円/個)");
      NijiHeads(g, 5, nullptr, "ESﾌﾟﾚｰﾄ\nｾｯﾄ(円/組)");
      NijiShowCols(g, {5}, true);
      g.SetColWidth(5, 8.0);
      g.SetColWidth(4, 8.5);
      NijiShowCols(g, {6, 8}, false);
      break;
    case 31:
      NijiHeads(g, 3, "工事費", "ワイヤー\nロープ\n(円/m)");
      NijiHeads(g, 4, nullptr, "巻付\nグリップ\n(円/本)");
      NijiHeads(g, 5, nullptr, "ホールド\nプレート\n(円/個)");
      NijiHeads(g, 6, nullptr, "エックス\nクリップ大\n(円/個)");
      NijiHeads(g, 7, nullptr, "エックス\nクリップ小\n(円/個)");
      NijiShowCols(g, {5, 6, 7}, true);
      NijiShowCols(g, {8}, false);
      break;
    case 32:
      NijiHeads(g, 3, "工事費", "据付費\n(円/m)");
      NijiHeads(g, 4, nullptr, "間伐材\n(円/m)");
      NijiHeads(g, 5, nullptr, "ワイヤー\nロープ\n(円/m)");
      NijiHeads(g, 6, nullptr, "丸ボックス\n(円/基)");
      NijiShowCols(g, {5, 6}, true);
      break;
    default:
      break;
  }
}

void CHanJoukenNijiDlg::OnRadioType() {
  UpdateData(TRUE);
  // A click on the button already chosen must not rebuild the grid, as that would throw away ticks
  // not yet stored.
  if (m_nType == m_nShownType) return;
  // Must run before m_nShownType changes, otherwise the ticks of the old list would land on sizes
  // of the new type. It writes straight to the conditions, so ticks made before a change of type
  // are stored without waiting for a save.
  StoreTicks();
  m_nShownType = m_nType;
  BuildGrid();
}

// Changes the grid only; the flags follow at the next StoreTicks. For a typed product the sizes of
// the other type are not in the grid and keep theirs.
void CHanJoukenNijiDlg::SetAllTicks(int value) {
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) sheet::SetText(m_grid, 1, r, value);
}

void CHanJoukenNijiDlg::SetEnableControl(BOOL enable) {
  m_grid.EnableWindow(enable);
  // An empty grid has no block to colour: the range would run from row 1 to row 0.
  if (m_grid.GetMaxRows() > 0)
    sheet::SetForeColorBlock(m_grid, 1, 1, 6, m_grid.GetMaxRows(), enable ? RGB(0, 0, 0) : RGB(128, 128, 128));
  EnableIds({IDC_TYPE_GROUP, IDC_TYPE0, IDC_TYPE1, IDC_ALL_ON, IDC_ALL_OFF}, enable != FALSE);
}

void CHanJoukenNijiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Without conditions, or for a kind without a picture, the number is 0 and drawing is left to
  // the base class.
  const int bmp = m_pJouken ? KindBitmap(m_pJouken->m_nKindHan, m_nShownType) : 0;
  if (id == IDC_FIGURE && bmp) DrawFigure(dis, bmp, "２次製品");
  else CDialog::OnDrawItem(id, dis);
}
