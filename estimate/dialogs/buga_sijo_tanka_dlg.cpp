/*
 * Lets the user edit the market unit prices and daily outputs for inserting reinforcing bars,
 * moving the drill and setting up the scaffold. A static template is built and registered first;
 * InitHost then adds the headings and key handling that the grid design does not hold. TransferOwn
 * moves the values between the controls and the table in either direction. The table must be set
 * before the dialog runs, as BugaSijoTankaDlgShow does.
 */
#include "estimate/dialogs/buga_sijo_tanka_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "platform/core/sheet_helpers.h"

namespace {
using SjD = CBugaSijoTankaDlg;
using namespace bugaed;

// Descriptive columns are static, locked and centred, so the user can change numbers just in the
// two NumCol columns.
GridColumn SijoText(double width) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
const GridDesign kSijoGrid = {
    .rows = 5,
    .columns = {SijoText(8), SijoText(12), SijoText(11), SijoText(6), SijoText(8), SijoText(13),
                NumCol("", 7, 0, 1, 9999999), SijoText(8), NumCol("", 7, 1, 0, 9999.99)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts = {{1, 1, "現場条件Ⅰ"}, {1, 3, "現場条件Ⅱ"}, {1, 5, "現場条件Ⅲ"}, {2, 1, "－"},
              {2, 3, "仮設足場（単管足場）または\n土足場"}, {2, 5, "ロープ足場\n（命綱）"}, {4, 1, "30m以下"}, {4, 3, "40m以下"},
              {4, 5, "40m以下"}, {5, 1, "1m≦Ｌ≦5m"}, {5, 3, "1m≦Ｌ≦5m"}, {5, 5, "1m≦Ｌ≦2m"}, {6, 1, "42mm≦φ≦65mm"},
              {6, 3, "42mm≦φ≦65mm"}, {6, 5, "42mm≦φ≦50mm"}, {8, 1, "Ｌ≦2m"}, {8, 2, "2m＜Ｌ≦5m"}, {8, 3, "Ｌ≦2m"},
              {8, 4, "2m＜Ｌ≦5m"}, {8, 5, "Ｌ≦2m"}},
    .spans = {{1, 0, 1, 2}, {2, 0, 2, 1}, {4, 0, 1, 2}, {5, 0, 1, 2}, {6, 0, 1, 2}, {7, 0, 1, 2}, {8, 0, 1, 2},
              {9, 0, 1, 2}, {1, 1, 1, 2}, {1, 3, 1, 2}, {2, 1, 1, 2}, {3, 1, 1, 2}, {2, 3, 2, 2}, {4, 1, 1, 2},
              {4, 3, 1, 2}, {5, 1, 1, 2}, {5, 3, 1, 2}, {6, 1, 1, 2}, {6, 3, 1, 2}, {7, 1, 1, 2}, {7, 3, 1, 2},
              {2, 5, 2, 1}},
};

std::vector<ControlItem> SijoControls() {
  std::vector<ControlItem> v;
  Layout l(7, 40);
  l.BeginGroup("市場単価", 456);
  l.Text("●鉄筋挿入工（手間のみ）").Grid(SjD::IDC_GRID, &kSijoGrid, 3);
  l.Text("●削孔機械の上下移動（現場条件Ⅱのみ）").CaptionWidth(40);
  l.Field(SjD::IDC_JOUGE, "単価", "（円／回）", IntField(1, 9999999));
  l.Field(SjD::IDC_JOUGE_NOURITU, "施工量", "（回／日）", RealField(2, 1, 9999.99));
  l.Text("●仮設足場の設置・撤去");
  l.Field(SjD::IDC_ASIBA, "単価", "（円／空m{^3 }）", IntField(1, 9999999), SjD::IDC_ASIBA_UNIT);
  l.Field(SjD::IDC_ASIBA_NOURITU, "施工量", "（空m{^3 }／日）", RealField(0, 1, 9999), SjD::IDC_ASIBA_NOURITU_UNIT);
  l.CaptionWidth(0);
  // The caption supplies the "1＋", so the field holds just the addition: 0.2 stands for a factor
  // of 1.2, and 0 for no correction.
  l.Field(SjD::IDC_HOSEI, "●グラウト注入材料の補正係数　1＋", "", RealField(1, 0, 9.9));
  l.Field(SjD::IDC_ZATUHI, "●諸雑費率　　　 工事費全体の", "（％）", IntField(0, 100));
  l.EndGroup();
  for (const ControlItem& c : l.Items()) v.push_back(c);
  return v;
}
const DialogTemplate kSijoTemplate = BugaHostTemplate(SjD::IDD, "市場単価の設定", SijoControls());
const plat::DialogTemplateRegistrar kSijoRegistered(kSijoTemplate);

}  // namespace

CBugaSijoTankaDlg::CBugaSijoTankaDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, 0, "市場単価の値を出荷時の初期値に戻します。\nよろしいですか？", parent) {}

void CBugaSijoTankaDlg::InitHost() {
  auto* g = Item<CSpreadSheet60>(IDC_GRID);
  if (!g) return;
  const char* const heads[9] = {"区分",       "足場種別", "", "法面\n垂直高", "削孔長", "削孔径", "単価\n(円/m)",
                                "削孔長", "施工量\n(本/日)"};
  for (int c = 0; c < 9; ++c)
    if (*heads[c]) sheet::SetText(*g, c + 1, GRID_HEADER, CString(heads[c]));
  // Row -999 is the second header row. These two headings divide the scaffold heading above, which
  // spans columns 2 and 3.
  sheet::SetText(*g, 2, -999, CString("削孔時"));
  sheet::SetText(*g, 3, -999, CString("鋼材挿入・\nグラウト注入・\n頭部処理等"));
  sheet::SetText(*g, 3, 1, CString("ロープ足場\n（命綱）"));
  // Condition III's scaffold text holds two lines in one row.
  g->SetRowHeight(5, 24);
  // Editing starts at the price of condition I, the first cell that accepts input.
  g->SetActiveCell(COL_PRICE, 1);
  g->Events().keyDown = [this](short* key, short) {
    if (*key == VK_DELETE) EmptySelectedCells();
  };
  // An entry error of this kind in the price column leaves the cell blank, which TransferOwn can
  // store as no price. The output column has no such treatment, as its values are exchanged
  // without an unset state.
  g->Events().editError = [g](long col, long row, short error) {
    if (error == kEntryErrorEmpties && col == COL_PRICE) sheet::SetText(*g, col, row, CString());
  };
}

// Only the first column of the selection counts. A selection from price to output empties the
// prices alone, and one that starts in a descriptive column changes nothing.
void CBugaSijoTankaDlg::EmptySelectedCells() {
  auto* g = Item<CSpreadSheet60>(IDC_GRID);
  long c1 = 1, r1 = 1, c2 = 1, r2 = 1;
  sheet::GetRange(*g, &c1, &r1, &c2, &r2);
  if (c1 != COL_PRICE && c1 != COL_OUTPUT) return;
  for (long r = r1; r <= r2; ++r) sheet::SetText(*g, c1, r, CString());
}

void CBugaSijoTankaDlg::TransferOwn(bool toTable) {
  auto* t = static_cast<CBugaSijoTanka*>(m_pBuga);
  // An emptied price is stored as -1, the "no price" the estimate reads.
  ExchangeCellUnset(*this, toTable, IDC_GRID, COL_PRICE, 1, t->SounyuuTanka[0]);
  // Row 3 is the first row of the merged cell for condition II, hence the step of two rows from
  // one condition to the next.
  ExchangeCellUnset(*this, toTable, IDC_GRID, COL_PRICE, 3, t->SounyuuTanka[1]);
  ExchangeCellUnset(*this, toTable, IDC_GRID, COL_PRICE, 5, t->SounyuuTanka[2]);
  Exchange(*this, toTable, IDC_JOUGE, t->JougeTanka);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
  Exchange(*this, toTable, IDC_HOSEI, t->TyuunyuuHosei);
  Exchange(*this, toTable, IDC_ZATUHI, t->ZentaiZatuhi);
  // Rows 1 to 5 match elements 0 to 4: two for condition I, two for condition II and the first of
  // condition III. When loading, the sixth element is not shown.
  for (int r = 0; r < 5; ++r) ExchangeCell(*this, toTable, IDC_GRID, COL_OUTPUT, r + 1, t->SounyuuNouritu[r]);
  // Condition III has one output for both length classes.
  if (toTable) t->SounyuuNouritu[5] = t->SounyuuNouritu[4];
  Exchange(*this, toTable, IDC_JOUGE_NOURITU, t->JougeNouritu);
  Exchange(*this, toTable, IDC_ASIBA_NOURITU, t->AsibaNouritu);
}

// The dialog edits the caller's table through the pointer, so the table must exist until the call
// returns. The result is that of DoModal.
int BugaSijoTankaDlgShow(CBugaSijoTanka* table) {
  CBugaSijoTankaDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
