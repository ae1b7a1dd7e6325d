/*
 * Builds the grids and dialog templates of three price-table editors and runs them through one
 * shared dialog class. SetData copies the caller's database into a working copy and must come
 * before the dialog opens, because OnInitDialog picks the table and fills the grid from it. Typed
 * cells return to the copy through ReadCell, some at once and the rest when the table is switched
 * or the file is saved. WriteBack then copies the whole working database to the caller after a
 * load, a save or a reset. The derived classes supply the rows, the column counts and the file
 * access.
 */
#include "facing/dialogs/han_spray_db_dlgs.h"

#include "facing/dialogs/han_renrakusaki_dlg.h"
#include "facing/dialogs/han_spray_explain_dlgs.h"
#include "facing/products/han_db_file.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn SprayTextColumn() { return {.width = 18, .type = GRID_TYPE_EDIT, .maxLen = 20}; }
// Costs are typed as text: "1,500" reads as 1500.
GridColumn SprayIntColumn() { return {.width = 7, .type = GRID_TYPE_EDIT, .maxLen = 12, .hAlign = GRID_ALIGN_RIGHT}; }
GridColumn SprayNumColumn(short decimals) {
  return {.width = 7, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = 0.0, .max = 99999999.0,
          .hAlign = GRID_ALIGN_RIGHT};
}

// Texts are {column, row, caption} with -1000 as the upper header row and -999 as the lower; spans
// are {column, row, columns, rows}. So {3, -1000, 2, 1} stretches the price heading over columns 3
// and 4. The 7 rows are only the starting size, since FillGrid sets the count of the table shown.
const GridDesign kFukiEditGrid = {
    .rows = 7,
    .columns = {SprayTextColumn(), SprayNumColumn(0), SprayIntColumn(), SprayIntColumn(), SprayNumColumn(0)},
    .headerRows = 2,
    .texts = {{1, -1000, "呼び名"}, {2, -1000, "厚さ\n(cm)"}, {3, -1000, "価格(円/m2)"}, {3, -999, "補正額"},
              {4, -999, "工事費"}, {5, -1000, "施工量\n(m2/日)"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 2, 1}, {5, -1000, 1, 2}},
};

// Shared by the two editors with three costs and three daily rates. atusaDecimals sets the
// decimals of the thickness column and has to agree with AtusaDecimals() of the dialog, which
// formats the same column in WriteRow.
GridDesign CostRowsGrid(short atusaDecimals, const char* const lower[6]) {
  GridDesign g = {
      .rows = 2,
      .columns = {SprayTextColumn(), SprayNumColumn(atusaDecimals), SprayIntColumn(), SprayIntColumn(), SprayIntColumn(),
                  SprayNumColumn(0), SprayNumColumn(0), SprayNumColumn(0)},
      .headerRows = 2,
      .texts = {{1, -1000, "呼び名"}, {2, -1000, "厚さ\n(cm)"}, {3, -1000, "工事費"}, {6, -1000, "施工量"}},
      .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 3, 1}, {6, -1000, 3, 1}},
  };
  // The six captions go under the two group headings: lower[0] lands in column 3, the first cost,
  // and lower[5] in column 8, the last daily rate. The array must therefore list costs first, then
  // rates, in the order WriteRow uses.
  for (int c = 0; c < 6; ++c) g.texts.push_back({c + 3, -999, lower[c]});
  return g;
}
const char* const kCjmLower[6] = {"吹付工\n(円/m2)", "敷設工\n(円/m2)", "頭部工\n(円/本)",
                                  "吹付工\n(m2/日)", "敷設工\n(m2/日)", "頭部工\n(本/日)"};
const char* const kBaskLower[6] = {"洗浄工\n\n(円/m2)",   "拡張・\n補修工\n(円/m)", "下地・表面\n処理工\n(円/m2)",
                                   "洗浄工\n\n(m2/日)", "拡張・\n補修工\n(m/日)", "下地・表面\n処理工\n(m2/日)"};
const GridDesign kCjmEditGrid = CostRowsGrid(0, kCjmLower);
const GridDesign kBaskEditGrid = CostRowsGrid(1, kBaskLower);

using Ed = CHanSprayDbDlg;
// The grid is passed by address and kept in the template, so it has to be an object that lives as
// long as the template, here a namespace constant.
DialogTemplate SprayTemplate(UINT id, const char* caption, const char* group, int gridId, int pictureId,
                             const GridDesign* grid, bool contact) {
  DialogTemplate t = {
      id, caption, 560, 250,
      {
          {CtlKind::Static, -1, caption, 7, 9, 60, 9},
          {CtlKind::ComboList, Ed::IDC_PRODUCT, "", 70, 7, 110, 80, WS_TABSTOP},
          {CtlKind::Static, -1, "ファイル名", 330, 9, 40, 9},
          {CtlKind::Static, Ed::IDC_FILE_NAME, "", 372, 8, 150, 11, SS_SUNKEN},
          {CtlKind::PushButton, Ed::IDC_LOAD, "．．．", 526, 6, 27, 14, WS_TABSTOP},
          {CtlKind::GroupBox, Ed::IDC_GROUP, group, 7, 24, 546, 182},
          {CtlKind::Picture, pictureId, "", 12, 36, 150, 150},
          {CtlKind::Grid, gridId, "", 168, 36, 380, 164, WS_TABSTOP, {}, grid},
          {CtlKind::Label, Ed::IDC_NOTE, "※データを変更した場合は保存してください。", 7, 212, 250, 9},
          {CtlKind::PushButton, Ed::IDC_RESET, "初期値に戻す", 7, 228, 60, 15, WS_TABSTOP},
          {CtlKind::PushButton, Ed::IDC_SAVE_CLOSE, "保存して閉じる", 428, 228, 70, 15, WS_TABSTOP},
          {CtlKind::PushButton, IDCANCEL, "閉じる", 503, 228, 50, 15, WS_TABSTOP},
      }};
  // Only the editors with a supplier contact get these two buttons; the contact button fits in the
  // gap between the combo, which ends at 180, and the file name label at 330.
  if (contact) {
    t.controls.push_back({CtlKind::PushButton, Ed::IDC_CONTACT, "連絡先", 186, 6, 40, 14, WS_TABSTOP});
    t.controls.push_back({CtlKind::PushButton, Ed::IDC_EXPLAIN, "解説", 72, 228, 40, 15, WS_TABSTOP});
  }
  return t;
}
const DialogTemplate kFukiEditTemplate =
    SprayTemplate(CHanFukiDlg::IDD, "吹付工", "データ", CHanFukiDlg::IDC_GRID, CHanFukiDlg::IDC_PICTURE, &kFukiEditGrid, false);
const DialogTemplate kCjmEditTemplate =
    SprayTemplate(CHanCjmDlg::IDD, "長寿命補強土", "データ", CHanCjmDlg::IDC_GRID, CHanCjmDlg::IDC_PICTURE, &kCjmEditGrid, true);
const DialogTemplate kBaskEditTemplate =
    SprayTemplate(CHanBaskDlg::IDD, "バスク工法wide", "", CHanBaskDlg::IDC_GRID, CHanBaskDlg::IDC_PICTURE, &kBaskEditGrid, true);
// Objects at namespace scope in one file are constructed in the order they are written, so the
// registrars stay below the templates they are given.
const plat::DialogTemplateRegistrar kFukiEditRegistered(kFukiEditTemplate);
const plat::DialogTemplateRegistrar kCjmEditRegistered(kCjmEditTemplate);
const plat::DialogTemplateRegistrar kBaskEditRegistered(kBaskEditTemplate);

// Entries are {name, table, bitmap, explanation dialog}. Their order is the order of the combo,
// and the table number, not the position, selects the rows. The dialog keeps a reference to these
// traits, so they must outlive it.
const SprayEditorTraits kFukiTraits = {
    CHanFukiDlg::IDD, CHanFukiDlg::IDC_GRID, CHanFukiDlg::IDC_PICTURE,
    {{"モルタル吹付工", 1, 1201, 0}, {"コンクリート吹付工", 2, 1200, 0}, {"植生基材吹付工", 3, 1199, 0}},
    0, "TalverdFuki.hfk", "hfk", "吹付工の規格 (*.hfk)|*.hfk|All Files (*.*)|*.*|",
    "吹付工を出荷時の初期値に戻します。\nよろしいですか？"};
const SprayEditorTraits kCjmTraits = {
    CHanCjmDlg::IDD, CHanCjmDlg::IDC_GRID, CHanCjmDlg::IDC_PICTURE,
    {{"植生型", 1, 1435, CHanKaisetuCjmSyokuseiDlg::IDD}, {"モルタル吹付型", 2, 1436, CHanKaisetuCjmMortarDlg::IDD}},
    6, "TalverdCjm.hcj", "hcj", "長寿命補強土の設定 (*.hcj)|*.hcj|All Files (*.*)|*.*|",
    "長寿命補強土を出荷時の初期値に戻します。\nよろしいですか？"};
const SprayEditorTraits kBaskTraits = {
    CHanBaskDlg::IDD, CHanBaskDlg::IDC_GRID, CHanBaskDlg::IDC_PICTURE,
    {{"バスク吹付工", 1, 1450, CHanKaisetuBaskDlg::IDD}},
    7, "TalverdBask.hbs", "hbs", "バスク工法の規格 (*.hbs)|*.hbs|All Files (*.*)|*.*|",
    "バスク工法を出荷時の初期値に戻します。\nよろしいですか？"};

// The database read from a file into a copy; the copy replaces the working
// one only when the whole file was read.
template <class DB>
bool LoadSprayDb(DB& working, const CString& path) {
  // Starting from the working database rather than a blank one keeps the present value of any
  // member that Serialize does not read.
  DB loaded = working;
  if (!han_db_file::ReadFile(path, [&loaded](CArchive& ar) { return loaded.Serialize(ar); })) return false;
  working = loaded;
  return true;
}

template <class DB>
void ResetSprayDb(DB& db) {
  // The system folder is carried across InitData, because DefaultPath falls back on it when no
  // file has been chosen. The file name and path are not carried over, which is why OnReset shows
  // the name again.
  const CString sys = db.m_strSysPath;
  db.InitData();
  db.m_strSysPath = sys;
}
}  // namespace

// ---- shared ----

CHanSprayDbDlg::CHanSprayDbDlg(const SprayEditorTraits& traits, CWnd* parent) : CDialog(traits.idd, parent), m_traits(traits) {
  // The handlers are registered for all three editors, although the template of the sprayed
  // facings has no contact or explanation button.
  On(CBN_SELCHANGE, IDC_PRODUCT, &CHanSprayDbDlg::OnProduct);
  On(BN_CLICKED, IDC_LOAD, &CHanSprayDbDlg::OnLoad);
  On(BN_CLICKED, IDC_SAVE_CLOSE, &CHanSprayDbDlg::OnSaveClose);
  On(BN_CLICKED, IDC_RESET, &CHanSprayDbDlg::OnReset);
  On(BN_CLICKED, IDC_CONTACT, &CHanSprayDbDlg::OnContact);
  On(BN_CLICKED, IDC_EXPLAIN, &CHanSprayDbDlg::OnExplain);
}

// The grid has a different control id in each editor, so the id comes from the traits.
void CHanSprayDbDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, m_traits.gridId, m_grid); }

// The base call comes first, since m_grid has to be bound to its control before it is filled. A
// table number found in no entry selects the first one, and m_nTable is then set from the
// selection so that combo and rows agree.
BOOL CHanSprayDbDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_PRODUCT);
  int sel = 0;
  for (size_t i = 0; i < m_traits.entries.size(); ++i) {
    combo->AddString(m_traits.entries[i].name);
    if (m_traits.entries[i].table == m_nTable) sel = static_cast<int>(i);
  }
  combo->SetCurSel(sel);
  m_nTable = m_traits.entries[static_cast<size_t>(sel)].table;
  // A cell's name, thickness and costs reach the working table at once.
  m_grid.Events().change = [this](long col, long row) {
    // Header rows and the later columns are passed over, and grid row 1 is table row 0. In the
    // sprayed-facing editor columns 1 to 4 are read here, while column 5, the daily rate, waits
    // for ReadGrid.
    if (col >= 1 && col <= ImmediateCols() && row >= 1 && row <= RowCount(m_nTable)) ReadCell(m_nTable, row - 1, col, row);
  };
  FillGrid();
  SetDlgItemText(IDC_FILE_NAME, FileName());
  return TRUE;
}

void CHanSprayDbDlg::OnEnterKey(CWnd* focus) {
  if (focus == &m_grid) {
    sheet::MoveActiveCell(m_grid, true);
    return;
  }
  cond::EnterMovesOn(*this, focus);
}

int CHanSprayDbDlg::CurrentBitmap() const {
  for (const SprayEditorTraits::Entry& e : m_traits.entries)
    if (e.table == m_nTable) return e.bitmap;
  return 0;
}

// The path of the current file wins; otherwise the default file name is appended to the system
// folder, or to "SystemData/" beside the program if that is empty. SysPath is joined as it stands,
// so it must end with a separator. The const_cast is there because PathName() is not const; the
// path is only read.
CString CHanSprayDbDlg::DefaultPath() const {
  auto* self = const_cast<CHanSprayDbDlg*>(this);
  if (!self->PathName().IsEmpty()) return self->PathName();
  const CString folder = SysPath().IsEmpty() ? plat::ExecutableFolder() + "SystemData/" : SysPath();
  return folder + m_traits.defaultFile;
}

// Overwrites the grid with the rows of m_nTable, so cells not yet read into the working copy are
// lost; callers that want them run ReadGrid first. Invalidating the picture makes OnDrawItem draw
// the one for the new table.
void CHanSprayDbDlg::FillGrid() {
  const int n = RowCount(m_nTable);
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) WriteRow(m_nTable, i, i + 1);
  if (CWnd* pic = GetDlgItem(m_traits.pictureId)) pic->Invalidate();
}

// Reads each column, including those the change event leaves out, into the table named by
// m_nTable. It has to run while the grid still shows that table.
void CHanSprayDbDlg::ReadGrid() {
  const int n = RowCount(m_nTable);
  for (int i = 0; i < n && i < m_grid.GetMaxRows(); ++i)
    for (long c = 1; c <= Cols(); ++c) ReadCell(m_nTable, i, c, i + 1);
}

// The order matters: the grid is read under the old table number before the number changes. Going
// from table 1 to table 2 of the sprayed facings stores 7 rows, then shows 4.
void CHanSprayDbDlg::OnProduct() {
  ReadGrid();
  const int sel = Item<CComboBox>(IDC_PRODUCT)->GetCurSel();
  // GetCurSel gives -1 when nothing is selected; the table then stays and is simply shown again.
  if (sel >= 0 && sel < static_cast<int>(m_traits.entries.size())) m_nTable = m_traits.entries[static_cast<size_t>(sel)].table;
  FillGrid();
}

void CHanSprayDbDlg::OnLoad() {
  CFileDialog fd(TRUE, m_traits.ext, DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, m_traits.filter, this);
  if (fd.DoModal() != IDOK) return;
  const CString path = fd.GetPathName();
  // An empty file gets its own message. If the file cannot be read here, it counts as not empty
  // and LoadInto decides what happens.
  bool empty = false;
  try {
    empty = plat::FileExists(path) && plat::ReadFileBytes(path).empty();
  } catch (const CFileException&) {
    empty = false;
  }
  if (empty) {
    AfxMessageBox(kEmptyFile, MB_OK);
    return;
  }
  // A refused file changes neither the rows, nor the file name, nor the caller.
  if (!LoadInto(path)) return;
  // The names are set after LoadInto, because a successful load replaces the whole working
  // database, and both names are members of it.
  FileName() = fd.GetFileName();
  PathName() = path;
  SetDlgItemText(IDC_FILE_NAME, FileName());
  FillGrid();
  WriteBack();
}

void CHanSprayDbDlg::OnSaveClose() {
  CFileDialog fd(FALSE, m_traits.ext, DefaultPath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, m_traits.filter, this);
  if (fd.DoModal() != IDOK) return;
  ReadGrid();
  // Copies are needed, not references, since FileName() and PathName() return the members that are
  // overwritten next. If writing throws a CFileException, the old names return, the editor stays
  // open with the typed values and the caller's database is untouched.
  const CString oldName = FileName(), oldPath = PathName();
  FileName() = fd.GetFileName();
  PathName() = fd.GetPathName();
  try {
    Save(PathName());
  } catch (const CFileException&) {
    AfxMessageBox(Format("ファイル %s を保存できませんでした。", PathName().c_str()), MB_OK);
    FileName() = oldName;
    PathName() = oldPath;
    return;
  }
  WriteBack();
  EndDialog(IDOK);
}

// The reset acts on the whole working database, not just the table shown, and reaches the caller
// before the grid is refilled; closing the editor afterwards does not undo it.
void CHanSprayDbDlg::OnReset() {
  if (AfxMessageBox(m_traits.resetQuestion, MB_OKCANCEL) != IDOK) return;
  ResetWorking();
  WriteBack();
  FillGrid();
  SetDlgItemText(IDC_FILE_NAME, FileName());
}

void CHanSprayDbDlg::OnContact() {
  if (!m_traits.contactType) return;
  CHanRenrakusakiDlg dlg(this);
  dlg.SetData(m_traits.contactType, 0);
  dlg.DoModal();
}

// Each breakdown is a class of its own, so the id from the traits is matched against them one by
// one. An id of 0 opens nothing, and a new breakdown needs a branch here besides its entry in the
// traits.
void CHanSprayDbDlg::OnExplain() {
  UINT id = 0;
  for (const SprayEditorTraits::Entry& e : m_traits.entries)
    if (e.table == m_nTable) id = e.explanation;
  if (id == CHanKaisetuCjmSyokuseiDlg::IDD) {
    CHanKaisetuCjmSyokuseiDlg dlg(this);
    dlg.DoModal();
  } else if (id == CHanKaisetuCjmMortarDlg::IDD) {
    CHanKaisetuCjmMortarDlg dlg(this);
    dlg.DoModal();
  } else if (id == CHanKaisetuBaskDlg::IDD) {
    CHanKaisetuBaskDlg dlg(this);
    dlg.DoModal();
  }
}

void CHanSprayDbDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != m_traits.pictureId) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  CRect r = dis->rcItem;
  r.DeflateRect(2, 2);
  // The picture of the table shown, named by its product.
  CString title = plat::PictureTitle(CurrentBitmap());
  // The product name is used only when the bitmap has no title; the first match fills title and
  // ends the search.
  for (const SprayEditorTraits::Entry& e : m_traits.entries)
    if (title.IsEmpty() && e.table == m_nTable) title = e.name;
  plat::DrawPictureStandIn(dis->pDC, r, title);
}

// ---- 1197 ----

CHanFukiDlg::CHanFukiDlg(CWnd* parent) : CHanSprayDbDlg(kFukiTraits, parent) {}

// The pointer is kept for WriteBack, so the database must outlive the dialog. With a null db the
// working copy keeps its contents and WriteBack does nothing. Table numbers other than 2 and 3
// become 1, so 5 opens the mortar table.
void CHanFukiDlg::SetData(CHanDBFuki* db, int table) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_nTable = table == 2 || table == 3 ? table : 1;
}

// Returns the first row of the table and its length. The lengths 7, 4 and 8 are repeated in
// RowCount and have to be changed together with it.
CDataFuki* CHanFukiDlg::Table(int table, int& rows) {
  if (table == 2) {
    rows = 4;
    return m_DB.m_dataConc;
  }
  if (table == 3) {
    rows = 8;
    return m_DB.m_dataSyokusei;
  }
  rows = 7;
  return m_DB.m_dataMortar;
}

int CHanFukiDlg::RowCount(int table) const { return table == 2 ? 4 : table == 3 ? 8 : 7; }

void CHanFukiDlg::WriteRow(int table, int i, long r) {
  int rows = 0;
  const CDataFuki& row = Table(table, rows)[i];
  sheet::SetText(m_grid, 1, r, row.KikakuName);
  sheet::SetText(m_grid, 2, r, row.Atusa, 0);
  sheet::SetText(m_grid, 3, r, row.Hosei, -1);
  sheet::SetText(m_grid, 4, r, row.Cost, -1);
  sheet::SetText(m_grid, 5, r, row.Sekou, 0);
}

// Writes a single field, so a change event touches just the edited cell. The columns must match
// WriteRow: 3 is Hosei and 4 is Cost. The index i is not checked, so callers keep it below
// RowCount.
void CHanFukiDlg::ReadCell(int table, int i, long col, long r) {
  int rows = 0;
  CDataFuki& row = Table(table, rows)[i];
  switch (col) {
    case 1: row.KikakuName = sheet::GetTextStr(m_grid, 1, r); break;
    case 2: row.Atusa = sheet::GetText(m_grid, 2, r); break;
    case 3: row.Hosei = sheet::GetTextInt(m_grid, 3, r, -1); break;
    case 4: row.Cost = sheet::GetTextInt(m_grid, 4, r, -1); break;
    case 5: row.Sekou = sheet::GetText(m_grid, 5, r); break;
    default: break;
  }
}

bool CHanFukiDlg::LoadInto(const CString& path) { return LoadSprayDb(m_DB, path); }

void CHanFukiDlg::Save(const CString& path) {
  han_db_file::WriteFile(path, [this](CArchive& ar) { m_DB.Serialize(ar); });
}

void CHanFukiDlg::ResetWorking() { ResetSprayDb(m_DB); }

// Copies the complete database, with its other tables and file names, not only the rows on screen.
void CHanFukiDlg::WriteBack() {
  if (m_pDB) *m_pDB = m_DB;
}

// ---- 1428, 1441 ----

void CHanCostRowsDlg::WriteRow(int table, int i, long r) {
  // The thickness is shown with the decimals of the editor: one for Bask, none for the long-life
  // soil.
  const talverd::CostRow3& row = *Row(table, i);
  sheet::SetText(m_grid, 1, r, row.KikakuName);
  sheet::SetText(m_grid, 2, r, row.Atusa, AtusaDecimals());
  sheet::SetText(m_grid, 3, r, row.Cost1, -1);
  sheet::SetText(m_grid, 4, r, row.Cost2, -1);
  sheet::SetText(m_grid, 5, r, row.Cost3, -1);
  sheet::SetText(m_grid, 6, r, row.Sekou1, 0);
  sheet::SetText(m_grid, 7, r, row.Sekou2, 0);
  sheet::SetText(m_grid, 8, r, row.Sekou3, 0);
}

// The mirror of WriteRow: columns 3 to 5 are costs, 6 to 8 daily rates. The change event stops at
// column 5, so the rates arrive through ReadGrid.
void CHanCostRowsDlg::ReadCell(int table, int i, long col, long r) {
  talverd::CostRow3& row = *Row(table, i);
  switch (col) {
    case 1: row.KikakuName = sheet::GetTextStr(m_grid, 1, r); break;
    case 2: row.Atusa = sheet::GetText(m_grid, 2, r); break;
    case 3: row.Cost1 = sheet::GetTextInt(m_grid, 3, r, -1); break;
    case 4: row.Cost2 = sheet::GetTextInt(m_grid, 4, r, -1); break;
    case 5: row.Cost3 = sheet::GetTextInt(m_grid, 5, r, -1); break;
    case 6: row.Sekou1 = sheet::GetText(m_grid, 6, r); break;
    case 7: row.Sekou2 = sheet::GetText(m_grid, 7, r); break;
    case 8: row.Sekou3 = sheet::GetText(m_grid, 8, r); break;
    default: break;
  }
}

CHanCjmDlg::CHanCjmDlg(CWnd* parent) : CHanCostRowsDlg(kCjmTraits, parent) {}

void CHanCjmDlg::SetData(CHanDBCjm* db, int table) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_nTable = table == 2 ? 2 : 1;
}

// Table 2 is the mortar type with 7 rows, anything else the vegetation type with 9. The pointer
// leads into m_DB, so edits through it change the working copy directly.
talverd::CostRow3* CHanCjmDlg::Row(int table, int i) { return table == 2 ? &m_DB.m_dataMortar[i] : &m_DB.m_dataSyokusei[i]; }
bool CHanCjmDlg::LoadInto(const CString& path) { return LoadSprayDb(m_DB, path); }
void CHanCjmDlg::Save(const CString& path) {
  han_db_file::WriteFile(path, [this](CArchive& ar) { m_DB.Serialize(ar); });
}
void CHanCjmDlg::ResetWorking() { ResetSprayDb(m_DB); }
void CHanCjmDlg::WriteBack() {
  if (m_pDB) *m_pDB = m_DB;
}

CHanBaskDlg::CHanBaskDlg(CWnd* parent) : CHanCostRowsDlg(kBaskTraits, parent) {}

// There is only one table, so the number passed in is ignored.
void CHanBaskDlg::SetData(CHanDBBask* db, int /*table*/) {
  m_pDB = db;
  if (db) m_DB = *db;
  m_nTable = 1;
}

talverd::CostRow3* CHanBaskDlg::Row(int, int i) { return &m_DB.m_dataFuki[i]; }
bool CHanBaskDlg::LoadInto(const CString& path) { return LoadSprayDb(m_DB, path); }
void CHanBaskDlg::Save(const CString& path) {
  han_db_file::WriteFile(path, [this](CArchive& ar) { m_DB.Serialize(ar); });
}
void CHanBaskDlg::ResetWorking() { ResetSprayDb(m_DB); }
void CHanBaskDlg::WriteBack() {
  if (m_pDB) *m_pDB = m_DB;
}
