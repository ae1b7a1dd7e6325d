/*
 * Lets the user pick a product and one of its sizes and returns that size's bearing area. SetData
 * has to come before the dialog opens, since it supplies the database and the product shown first.
 * ShowProduct fills the grid from the product's family of records, and OnOK fetches the same
 * family again to turn the active grid row into an area. m_nNijiID always names the product on
 * display and links the combo, the grid and the result.
 */
#include "facing/dialogs/han_niji_ref_zyuatu_dlg.h"

#include "facing/products/han_db_niji.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanNijiRefZyuatuDlgT = CHanNijiRefZyuatuDlg;

struct ZyuatuEntry {
  const char* name;
  int product;
};
// The array index is the combo index, so the order here is the order the user sees, and kEntries
// must match the number of entries.
const ZyuatuEntry kZyuatuEntries[HanNijiRefZyuatuDlgT::kEntries] = {
    {"ESCONパネル", 24}, {"YSロックボルト支圧装置", 7}, {"KITフレーム", 1}, {"KTB・オクトフレーム", 2},
    {"ジオメトリーパネル", 10}, {"田パネル", 11}, {"アルミディスク", 25}, {"EP受圧板", 13},
    {"FFU低荷重用受圧板", 28}, {"MK受圧板", 5}, {"NINJAパネル", 21}, {"RSパネル", 12},
    {"グリーンパネル", 3}, {"クロノパネル", 22}, {"ＧＴＦ受圧板工法", 20}, {"HALUパネル工法", 29},
    {"HDネット工法", 14}, {"LL補強土工法", 8}, {"SERAC工法", 18}, {"ウッド筋工法（鉄筋挿入型）", 27},
    {"クモの巣ネット工法", 9}, {"イーグルホールド工法", 26}, {"プレストネット工法", 15}, {"ユニットネット工法", 16},
};
constexpr int kLlProduct = 8;

GridColumn ZyuatuColumn(const char* heading, double width, long align) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
const GridDesign kZyuatuGrid = {
    .rows = 0,
    .columns = {ZyuatuColumn("呼び名", 18, GRID_ALIGN_LEFT), ZyuatuColumn("", 7, GRID_ALIGN_RIGHT),
                ZyuatuColumn("", 7, GRID_ALIGN_RIGHT), ZyuatuColumn("受圧面積\nA(m2)", 9, GRID_ALIGN_RIGHT)},
    .headerRows = 2,
    .texts = {{2, -1000, "製品寸法(mm)"}, {2, -999, "縦"}, {3, -999, "横"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 1, 2}},
    .operationMode = GRID_OP_ROW,
};
const DialogTemplate kZyuatuTemplate = {
    HanNijiRefZyuatuDlgT::IDD, "参考値：補強材1本当たりの受圧面積", 260, 220,
    {
        {CtlKind::Static, -1, "製品", 7, 9, 24, 9},
        {CtlKind::ComboList, HanNijiRefZyuatuDlgT::IDC_PRODUCT, "", 34, 7, 150, 120, WS_TABSTOP},
        {CtlKind::Grid, HanNijiRefZyuatuDlgT::IDC_GRID, "", 7, 24, 246, 146, WS_TABSTOP, {}, &kZyuatuGrid},
        {CtlKind::Static, HanNijiRefZyuatuDlgT::IDC_NOTE, "", 7, 174, 246, 18},
        {CtlKind::DefPushButton, IDOK, "代入", 145, 198, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 203, 198, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kZyuatuRegistered(kZyuatuTemplate);
}  // namespace

CHanNijiRefZyuatuDlg::CHanNijiRefZyuatuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_PRODUCT, &HanNijiRefZyuatuDlgT::OnProductChange);
}

// An index outside the table, such as the -1 of an empty selection, gives product 1.
int CHanNijiRefZyuatuDlg::EntryProduct(int entry) {
  return entry >= 0 && entry < kEntries ? kZyuatuEntries[entry].product : 1;
}

int CHanNijiRefZyuatuDlg::ProductEntry(int productNo) {
  for (int i = 0; i < kEntries; ++i)
    if (kZyuatuEntries[i].product == productNo) return i;
  return 0;
}

// Translates a method type into the product number to start with; types without a case start with
// product 24, the first combo entry. The dialog keeps the db pointer without owning it and uses it
// until OK, so the database must outlive the dialog. A null db leads to an empty grid.
void CHanNijiRefZyuatuDlg::SetData(int kohoType, CHanDBNiji* db) {
  m_pDB = db;
  switch (kohoType) {
    case 1: m_nNijiID = 14; break;
    case 2: m_nNijiID = kLlProduct; break;
    case 3: m_nNijiID = 18; break;
    case 5: m_nNijiID = 9; break;
    case 7: m_nNijiID = 15; break;
    case 8: m_nNijiID = 16; break;
    case 10: m_nNijiID = 20; break;
    case 12: m_nNijiID = 26; break;
    case 13: m_nNijiID = 27; break;
    case 14: m_nNijiID = 29; break;
    default: m_nNijiID = 24; break;
  }
}

void CHanNijiRefZyuatuDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanNijiRefZyuatuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_PRODUCT);
  // Entries are added in table order and later looked up by index, so the combo must not sort
  // them.
  for (const ZyuatuEntry& e : kZyuatuEntries) combo->AddString(e.name);
  combo->SetCurSel(ProductEntry(m_nNijiID));
  // SetCurSel does not send CBN_SELCHANGE, so the grid has to be filled explicitly the first time.
  ShowProduct();
  return TRUE;
}

void CHanNijiRefZyuatuDlg::ShowProduct() {
  SetDlgItemText(IDC_NOTE, m_nNijiID == kLlProduct
                               ? "※LL補強土工法の場合、上表の受圧面積 A は補強材２本当りなので、１/２倍した値が代入されます。"
                               : "");
  int rows = 0;
  const CDataNiji* family = m_pDB ? m_pDB->GetFamily(m_nNijiID, rows) : nullptr;
  // The row count is forced to 0 without a family, which clears the rows of the product shown
  // before.
  if (!family) rows = 0;
  m_grid.SetMaxRows(rows);
  for (int i = 0; i < rows; ++i) {
    const CDataNiji& d = family[i];
    // The family counts from 0 and the grid from 1, so family[0] goes to row 1.
    sheet::SetText(m_grid, 1, i + 1, d.KikakuName);
    sheet::SetText(m_grid, 2, i + 1, d.Tate, 0);
    sheet::SetText(m_grid, 3, i + 1, d.Yoko, 0);
    sheet::SetText(m_grid, 4, i + 1, d.A, 3);
  }
}

void CHanNijiRefZyuatuDlg::OnProductChange() {
  m_nNijiID = EntryProduct(Item<CComboBox>(IDC_PRODUCT)->GetCurSel());
  ShowProduct();
}

void CHanNijiRefZyuatuDlg::OnOK() {
  const long row = m_grid.GetActiveRow();
  int rows = 0;
  const CDataNiji* family = m_pDB ? m_pDB->GetFamily(m_nNijiID, rows) : nullptr;
  // Cleared first, so that an earlier result cannot survive when no valid row is active. The
  // dialog still closes with IDOK in that case, so callers need to compare GetArea with NO_VALUE.
  m_dArea = NO_VALUE;
  if (family && row >= 1 && row <= rows) {
    const double a = family[row - 1].A;
    // Only a real LL area is halved: 3.0 for two members becomes 1.5 for one. NO_VALUE is passed
    // on unchanged, since half of it would look like a valid area.
    m_dArea = a != NO_VALUE && m_nNijiID == kLlProduct ? a / 2 : a;
  }
  EndDialog(IDOK);
}
