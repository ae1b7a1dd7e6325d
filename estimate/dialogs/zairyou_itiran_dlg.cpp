/*
 * Lets the user pick one material from a list of the unit-price table. The caller sets table, kind
 * and row with SetZairyouList, runs DoModal and reads GetSelectNo only after IDOK. OnInitDialog
 * turns the kind into a list through ListOfKind, fills the grid and marks the current row; the two
 * closing handlers replace m_nSelect with the answer. That member thus holds a 1-based row on the
 * way in and a 0-based index on the way out.
 */
#include "estimate/dialogs/zairyou_itiran_dlg.h"

#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/tanka.h"
#include "platform/core/dialog_template.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
struct ZairyouKind {
  int list;
  const char* caption;
};
// Kind n is entry n - 1, and the list numbers do not run in sequence: kind 5 shows list 9 and kind
// 10 shows list 4.
const ZairyouKind kZairyouKinds[12] = {
    {0, "材料一覧（ビット）"},      {1, "材料一覧（カップラー）"},   {2, "材料一覧（シース）"},
    {3, "材料一覧（スペーサー）"},  {9, "材料一覧（角度調整台座）"}, {5, "材料一覧（頭部プレート）"},
    {6, "材料一覧（部品1）"},       {7, "材料一覧（部品2）"},        {8, "材料一覧（部品3）"},
    {4, "材料一覧（ナット）"},      {10, "材料一覧（ヘッドキャップ）"}, {11, "材料一覧（防錆材）"},
};
constexpr COLORREF kZairyouHighlight = RGB(255, 255, 192);

GridColumn ZairyouTextCol(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridDesign ZairyouListGrid() {
  GridDesign d{.rows = CTankaZairyou::kRecords};
  d.columns = {ZairyouTextCol("名称", 18), ZairyouTextCol("規格", 26), ZairyouTextCol("単位", 5),
               ZairyouTextCol("単価（円）", 9), ZairyouTextCol("備考", 18)};
  d.columns[3].hAlign = GRID_ALIGN_RIGHT;
  return d;
}
const GridDesign kZairyouListGrid = ZairyouListGrid();

DialogTemplate ZairyouItiranTemplate() {
  // Twenty rows show at once.
  GridDesign shown = kZairyouListGrid;
  // This copy only serves to measure the grid; the control itself gets the full design with
  // kRecords rows.
  shown.rows = 20;
  const CSize g = bugaed::GridSize(shown);
  std::vector<ControlItem> v = {
      {CtlKind::Grid, CZairyouItiranDlg::IDC_GRID, "", 7, 7, g.cx, g.cy, WS_TABSTOP, {}, &kZairyouListGrid},
  };
  // The buttons are placed back from the grid's right edge, each 50 wide at 164, 107 and 50, which
  // leaves gaps of 7.
  const int y = 7 + g.cy + 6, right = 7 + g.cx;
  v.push_back({CtlKind::DefPushButton, CZairyouItiranDlg::IDC_KETTEI, "決定", right - 164, y, 50, 14, WS_TABSTOP});
  v.push_back({CtlKind::PushButton, CZairyouItiranDlg::IDC_MISIYOU, "未使用", right - 107, y, 50, 14, WS_TABSTOP});
  v.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", right - 50, y, 50, 14, WS_TABSTOP});
  return {CZairyouItiranDlg::IDD, "材料一覧", right + 7, y + 21, v};
}
const DialogTemplate kZairyouItiranTemplate = ZairyouItiranTemplate();
const plat::DialogTemplateRegistrar kZairyouItiranRegistered(kZairyouItiranTemplate);
}  // namespace

CZairyouItiranDlg::CZairyouItiranDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_KETTEI, [this] { OnKettei(); });
  On(BN_CLICKED, IDC_MISIYOU, [this] { OnMisiyou(); });
}

// Kind 1 gives list 0; kinds 0 and 13 give -1, which has to be tested before either table is
// indexed.
int CZairyouItiranDlg::ListOfKind(int kind) { return kind >= 1 && kind <= 12 ? kZairyouKinds[kind - 1].list : -1; }

// Only stores its arguments, so it has to run before DoModal, and tanka must stay alive until the
// list is filled. An earlier result of GetSelectNo needs 1 added before it is passed as select.
void CZairyouItiranDlg::SetZairyouList(CTanka* tanka, int kind, int select) {
  m_pTanka = tanka;
  m_nKind = kind;
  m_nSelect = select;
}

BOOL CZairyouItiranDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* g = Item<CSpreadSheet60>(IDC_GRID);
  const int list = ListOfKind(m_nKind);
  // A kind without a list shows an empty list.
  if (list >= 0) SetWindowText(kZairyouKinds[m_nKind - 1].caption);
  if (g && m_pTanka && list >= 0) {
    for (int i = 0; i < CTankaZairyou::kRecords; ++i) {
      const CDataZairyou& z = m_pTanka->Zairyou.ZairyouList[list][i];
      const long r = i + 1;
      sheet::SetText(*g, 1, r, z.Meisyou);
      sheet::SetText(*g, 2, r, z.Kikaku);
      sheet::SetText(*g, 3, r, z.Tani);
      sheet::SetText(*g, 4, r, z.Tanka, -1);
      sheet::SetText(*g, 5, r, z.Bikou);
    }
  }
  if (!g) return TRUE;
  // The grid's active cell lies in its first data column (the row headings
  // take none): the highlighted row's, else the first row's.
  if (m_nSelect > 0 && m_nSelect <= CTankaZairyou::kRecords) {
    sheet::SetBackColorBlock(*g, 1, m_nSelect, 5, m_nSelect, kZairyouHighlight);
    g->SetActiveCell(1, m_nSelect);
    // Puts the marked row last among the twenty shown: row 25 gives top row 6, and rows up to 20
    // give 1.
    g->SetTopRow(m_nSelect > 19 ? m_nSelect - 19 : 1);
  } else {
    g->SetActiveCell(1, 1);
  }
  return TRUE;
}

void CZairyouItiranDlg::OnKettei() {
  auto* g = Item<CSpreadSheet60>(IDC_GRID);
  // Grid rows count from 1, so active row 7 becomes index 6. Without a grid or a valid kind the
  // answer is -1, still closed with IDOK.
  m_nSelect = g && ListOfKind(m_nKind) >= 0 ? g->GetActiveRow() - 1 : -1;
  EndDialog(IDOK);
}

void CZairyouItiranDlg::OnMisiyou() {
  // Closes with IDOK, not IDCANCEL, so that the caller can tell "no material" from a choice left
  // unchanged.
  m_nSelect = -1;
  EndDialog(IDOK);
}
