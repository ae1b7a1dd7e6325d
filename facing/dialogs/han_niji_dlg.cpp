/*
 * Edits the size table of one product at a time on the working copy m_DB. ShownRows picks the
 * records behind the grid from the current product and type, ShowProduct writes them out, and
 * ReadBack and OnCellChange read them in again. Because grid rows are tied to records only through
 * the current selection, a switch of product or type has to read back first, then change the
 * selection, then show. Loading, saving and resetting copy m_DB to the caller's database if there
 * is one.
 */
#include "facing/dialogs/han_niji_dlg.h"

#include "facing/dialogs/han_niji_grid.h"
#include "facing/dialogs/han_niji_pages.h"
#include "facing/dialogs/han_renrakusaki_dlg.h"
#include "facing/products/han_db_file.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanNijiDlgT = CHanNijiDlg;
constexpr const char* kNijiFilter = "２次製品の規格 (*.hnj)|*.hnj|All Files (*.*)|*.*|";

struct NijiEntry {
  int product;
  const char* name;
};
// The position in this table serves as combo position, as index into m_pages and as argument of
// CHanNijiPage::Make, so these must be kept in step, and the number of entries must equal
// kEntries. Product numbers are not consecutive: 4, 6 and 17 have no entry.
const NijiEntry kNijiEntries[HanNijiDlgT::kEntries] = {
    {24, "ESCONパネル"}, {7, "YSロックボルト支圧装置"}, {1, "KITフレーム"}, {2, "KTB・オクトフレーム"},
    {10, "ジオメトリーパネル"}, {11, "田パネル"}, {13, "EP受圧板"}, {28, "FFU低荷重用受圧板"},
    {21, "NINJAパネル"}, {12, "RSパネル"}, {3, "グリーンパネル"}, {22, "クロノパネル"},
    {25, "アルミディスク"}, {5, "MK受圧板"}, {23, "ESネット工法"}, {20, "ＧＴＦ受圧板工法"},
    {29, "HALUパネル工法"}, {14, "HDネット工法"}, {8, "LL補強土工法"}, {18, "SERAC工法"},
    {26, "イーグルホールド工法"}, {27, "ウッド筋工法（鉄筋挿入型）"}, {9, "クモの巣ネット工法"}, {19, "パワーネット工法"},
    {15, "プレストネット工法"}, {16, "ユニットネット工法"},
};

// The hidden IDC_FRAME gives the product pages their place. The two grids lie on the same
// rectangle, the second hidden at first.
const DialogTemplate kNijiTemplate = {
    HanNijiDlgT::IDD, "２次製品の規格", 420, 330,
    {
        {CtlKind::Static, -1, "製品", 7, 9, 24, 9},
        {CtlKind::ComboList, HanNijiDlgT::IDC_PRODUCT, "", 34, 7, 150, 160, WS_TABSTOP},
        {CtlKind::PushButton, HanNijiDlgT::IDC_CONTACT, "連絡先", 190, 6, 44, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "ファイル名", 242, 9, 40, 9},
        {CtlKind::Static, HanNijiDlgT::IDC_FILE_NAME, "", 284, 9, 100, 9},
        {CtlKind::PushButton, HanNijiDlgT::IDC_LOAD, "．．．", 388, 6, 25, 14, WS_TABSTOP},
        {CtlKind::Static, HanNijiDlgT::IDC_FRAME, "", 7, 24, 406, 130, WS_HIDDEN},
        {CtlKind::GroupBox, -1, "データ", 7, 158, 406, 132},
        {CtlKind::Grid, HanNijiDlgT::IDC_GRID, "", 12, 170, 396, 114, WS_TABSTOP, {}, &niji_grid::MainDesign()},
        {CtlKind::Grid, HanNijiDlgT::IDC_GRID_HAL, "", 12, 170, 396, 114, WS_TABSTOP | WS_HIDDEN, {}, &niji_grid::HalDesign()},
        {CtlKind::Static, HanNijiDlgT::IDC_NOTE, "※データを変更した場合は保存してください。", 7, 294, 250, 9},
        {CtlKind::PushButton, HanNijiDlgT::IDC_RESET, "初期値に戻す", 7, 308, 60, 15, WS_TABSTOP},
        {CtlKind::PushButton, HanNijiDlgT::IDC_SAVE_CLOSE, "保存して閉じる", 288, 308, 70, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 363, 308, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kNijiRegistered(kNijiTemplate);
}  // namespace

// ProductEntry(1) is 2. For product 4, which has no entry, the result is 0, and EntryProduct(0) is
// 24, so the way there and back does not hold for such a product; HasEntry tells the cases apart.
int CHanNijiDlg::ProductEntry(int product) {
  for (int i = 0; i < kEntries; ++i)
    if (kNijiEntries[i].product == product) return i;
  return 0;
}

// Without a selection the combo reports -1, which gives product 1.
int CHanNijiDlg::EntryProduct(int entry) { return entry >= 0 && entry < kEntries ? kNijiEntries[entry].product : 1; }

CHanNijiDlg::CHanNijiDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int i = 0; i < kEntries; ++i) m_pages[i].reset(CHanNijiPage::Make(i));
  // The cast is unchecked: CHanNijiPage::Make must return a CHanNijiLlhDlg for this entry, and a
  // CHanNijiPsnDlg for the one below.
  static_cast<CHanNijiLlhDlg*>(m_pages[ProductEntry(niji_grid::kLlProduct)].get())->SetOnType([this](int t) {
    SelectLlhType(t);
  });
  static_cast<CHanNijiPsnDlg*>(m_pages[ProductEntry(niji_grid::kPsnProduct)].get())->SetOnType([this](int t) {
    SelectPsnType(t);
  });
  On(CBN_SELCHANGE, IDC_PRODUCT, &HanNijiDlgT::OnProductChange);
  On(BN_CLICKED, IDC_LOAD, &HanNijiDlgT::OnLoad);
  On(BN_CLICKED, IDC_SAVE_CLOSE, &HanNijiDlgT::OnSaveClose);
  On(BN_CLICKED, IDC_RESET, &HanNijiDlgT::OnReset);
  On(BN_CLICKED, IDC_CONTACT, &HanNijiDlgT::OnContact);
}

CHanNijiDlg::~CHanNijiDlg() {
  for (auto& page : m_pages)
    if (page && page->IsCreated()) page->DestroyWindow();
}

// Call it before the dialog opens, since OnInitDialog shows m_nProduct. db is written to later and
// must outlive the dialog; with null the dialog works on its own m_DB and hands nothing back.
void CHanNijiDlg::SetData(CHanDBNiji* db, int product) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_nProduct = product;
}

void CHanNijiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_GRID_HAL, m_gridHal);
}

BOOL CHanNijiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  for (auto& page : m_pages) {
    page->Create(page->GetTemplateId(), this);
    page->MoveWindow(frame);
  }
  auto* combo = Item<CComboBox>(IDC_PRODUCT);
  for (const NijiEntry& e : kNijiEntries) combo->AddString(e.name);
  combo->SetCurSel(ProductEntry(m_nProduct));
  m_grid.Events().change = [this](long col, long row) { OnCellChange(col, row); };
  // The Delete key (46) empties the selected cells, except headings and locked ones.
  m_grid.Events().keyDown = [this](short* key, short) {
    if (*key != 46) return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    sheet::GetRange(m_grid, &c1, &r1, &c2, &r2);
    for (long r = r1; r <= r2; ++r)
      for (long c = c1; c <= c2; ++c)
        if (r >= 1 && c >= 1 && !sheet::GetLock(m_grid, c, r)) sheet::SetText(m_grid, c, r, CString());
  };
  ShowProduct();
  SetDlgItemText(IDC_FILE_NAME, m_DB.m_strFileName);
  return TRUE;
}

bool CHanNijiDlg::HasEntry() const {
  for (const NijiEntry& e : kNijiEntries)
    if (e.product == m_nProduct) return true;
  return false;
}

// The pointers lead into m_DB, so writing through them edits the working copy. For the two
// products with types, a record is taken if its IntPrm equals the chosen type: with IntPrm 0, 1, 0
// and type 0, grid rows 1 and 2 stand for records 0 and 2.
std::vector<CDataNiji*> CHanNijiDlg::ShownRows() {
  std::vector<CDataNiji*> rows;
  if (!HasEntry()) return rows;
  int n = 0;
  CDataNiji* family = m_DB.GetFamily(m_nProduct, n);
  if (!family) return rows;
  const bool typed = m_nProduct == niji_grid::kLlProduct || m_nProduct == niji_grid::kPsnProduct;
  const int type = m_nProduct == niji_grid::kLlProduct ? m_nLlhType : m_nPsnType;
  for (int i = 0; i < n; ++i)
    if (!typed || family[i].IntPrm == type) rows.push_back(&family[i]);
  return rows;
}

void CHanNijiDlg::ShowProduct() {
  const std::vector<CDataNiji*> rows = ShownRows();
  const bool hal = m_nProduct == niji_grid::kHalProduct;
  CSpreadSheet60& g = hal ? m_gridHal : m_grid;
  g.SetMaxRows(static_cast<long>(rows.size()));
  niji_grid::Layout(m_grid, m_gridHal, m_nProduct, m_nPsnType);
  for (size_t k = 0; k < rows.size(); ++k) {
    if (hal) niji_grid::WriteHalRow(g, static_cast<long>(k + 1), *rows[k]);
    else niji_grid::WriteRow(g, static_cast<long>(k + 1), *rows[k]);
  }
  const int shown = ProductEntry(m_nProduct);
  for (int i = 0; i < kEntries; ++i) m_pages[i]->ShowWindow(i == shown ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
}

// Must run while m_nProduct and the types still describe what the grid shows; grid row k + 1
// belongs to rows[k].
void CHanNijiDlg::ReadBack() {
  const std::vector<CDataNiji*> rows = ShownRows();
  const bool hal = m_nProduct == niji_grid::kHalProduct;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (hal) niji_grid::ReadHalRow(m_gridHal, static_cast<long>(k + 1), *rows[k]);
    else niji_grid::ReadRow(m_grid, static_cast<long>(k + 1), *rows[k]);
  }
}

void CHanNijiDlg::OnCellChange(long col, long row) {
  const std::vector<CDataNiji*> rows = ShownRows();
  if (row >= 1 && row <= static_cast<long>(rows.size())) niji_grid::ReadCell(m_grid, col, row, *rows[row - 1]);
}

void CHanNijiDlg::SelectLlhType(int type) {
  if (type == m_nLlhType) return;
  // Comes before the type changes, or the old type's cells would be written into the new type's
  // records.
  ReadBack();
  m_nLlhType = type;
  ShowProduct();
}

void CHanNijiDlg::SelectPsnType(int type) {
  if (type == m_nPsnType) return;
  ReadBack();
  m_nPsnType = type;
  ShowProduct();
}

void CHanNijiDlg::OnProductChange() {
  ReadBack();
  m_nProduct = EntryProduct(Item<CComboBox>(IDC_PRODUCT)->GetCurSel());
  ShowProduct();
}

CString CHanNijiDlg::DefaultPath() const {
  if (!m_DB.m_strPathName.IsEmpty()) return m_DB.m_strPathName;
  // The file name is appended directly, so m_strSysPath has to end with a separator.
  const CString folder = m_DB.m_strSysPath.IsEmpty() ? plat::ExecutableFolder() + "SystemData/" : m_DB.m_strSysPath;
  return folder + "TalverdNiji.hnj";
}

void CHanNijiDlg::OnLoad() {
  CFileDialog fd(TRUE, "hnj", DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kNijiFilter, this);
  if (fd.DoModal() != IDOK) return;
  const CString path = fd.GetPathName();
  if (plat::FileExists(path)) {
    bool empty = false;
    try {
      empty = plat::ReadFileBytes(path).empty();
    } catch (const CFileException&) {
      // A file that cannot be read is not reported as empty; ReadFile below decides about it.
      empty = false;
    }
    if (empty) {
      AfxMessageBox("ファイル内にデータが存在しません。このファイルは読み込めませんでした。", MB_OK);
      return;
    }
  }
  // Read into a copy: a refused file changes neither the tables, nor the file
  // name, nor the caller's database.
  CHanDBNiji loaded = m_DB;
  if (!han_db_file::ReadFile(path, [&loaded](CArchive& ar) { return loaded.Serialize(ar); })) return;
  ReadBack();
  m_DB = loaded;
  m_DB.m_strFileName = fd.GetFileName();
  m_DB.m_strPathName = path;
  SetDlgItemText(IDC_FILE_NAME, m_DB.m_strFileName);
  ShowProduct();
  // The caller gets the loaded data at once, so closing with IDCANCEL does not take it back.
  if (m_pDB) *m_pDB = m_DB;
}

void CHanNijiDlg::OnSaveClose() {
  CFileDialog fd(FALSE, "hnj", DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kNijiFilter, this);
  if (fd.DoModal() != IDOK) return;
  ReadBack();
  // The new name and path go into a copy first. If writing fails, m_DB keeps its old name and
  // path, the caller's database is untouched and the dialog stays open; the edits read back above
  // remain in m_DB.
  CHanDBNiji saved = m_DB;
  saved.m_strFileName = fd.GetFileName();
  saved.m_strPathName = fd.GetPathName();
  try {
    han_db_file::WriteFile(saved.m_strPathName, [&saved](CArchive& ar) { saved.Serialize(ar); });
  } catch (const CFileException&) {
    AfxMessageBox(Format("ファイル %s を保存できませんでした。", saved.m_strPathName.c_str()), MB_OK);
    return;
  }
  m_DB = saved;
  if (m_pDB) *m_pDB = m_DB;
  EndDialog(IDOK);
}

void CHanNijiDlg::OnReset() {
  if (AfxMessageBox("２次製品の規格を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) != IDOK) return;
  m_DB.InitData();
  if (m_pDB) *m_pDB = m_DB;
  // No ReadBack comes before this: it would write the old cells over the fresh initial values.
  ShowProduct();
  SetDlgItemText(IDC_FILE_NAME, m_DB.m_strFileName);
}

void CHanNijiDlg::OnContact() {
  CHanRenrakusakiDlg dlg(this);
  dlg.SetData(1, m_nProduct);
  dlg.DoModal();
}
