/*
 * Lists suppliers in a locked grid and turns a click on an address into a web page or a new mail.
 * The two grid designs are built once and referenced by the dialog templates, which are registered
 * under their dialog ids. The base class colours the link column and handles its clicks, while
 * each derived class tells it which column that is and which rows hold web addresses. Those
 * answers must agree with the rows and columns laid out here.
 */
#include "stage/conditions/contact_list_dlg.h"

#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"

namespace {
GridColumn ContactColumn(double width) {
  return {.heading = "", .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}

// A supplier's two rows from a first column on: the labels and their values.
void AddSupplierRows(std::vector<GridText>& texts, long firstCol, long row, const char* name, const char* address,
                     const char* tel, const char* fax, const char* url, const char* mail) {
  // Labels and values alternate from firstCol on: with firstCol 3 the web address lands in column
  // 8 of the first row and the mail address below it, which is the column
  // CContactListDlg::LinkColumn returns.
  const char* labels[2][3] = {{"企業名", "TEL", "URL"}, {"住所", "FAX", "E-mail"}};
  const char* values[2][3] = {{name, tel, url}, {address, fax, mail}};
  for (long r = 0; r < 2; ++r)
    for (long k = 0; k < 3; ++k) {
      texts.push_back({firstCol + 2 * k, row + r, labels[r][k]});
      texts.push_back({firstCol + 2 * k + 1, row + r, values[r][k]});
    }
}

// The suppliers' data stand in until the lists of the makers are supplied:
// one placeholder supplier per product, reachable at the reserved example
// domain.
GridDesign BarSuppliers() {
  GridDesign d{.rows = 21,
               .columns = {ContactColumn(10), ContactColumn(14), ContactColumn(5), ContactColumn(18), ContactColumn(4),
                           ContactColumn(11), ContactColumn(5), ContactColumn(24)},
               .rowHeaderCols = 0,
               .rowNumbers = false};
  const char* headings[] = {"分類", "製品", "", "", "", "", "", ""};
  for (long c = 0; c < 8; ++c) d.columns[static_cast<size_t>(c)].heading = headings[c];
  // A group starts at its row and takes two; the step from 15 to 18 leaves row 17 for the remark,
  // and the last group fills rows 20 and 21. Moving a group changes what IsWebRow has to answer.
  const struct {
    long row;
    const char* category;
    const char* product;
  } groups[] = {{1, "異形棒鋼", "ねじ節鉄筋"},   {3, "異形棒鋼", "高強度ねじ節鉄筋"}, {5, "自穿孔", "自穿孔ボルト"},
                {7, "自穿孔", "中空ボルト"},     {9, "鋼管", "鋼管補強材"},           {11, "FRP", "FRP補強材"},
                {13, "ステンレス", "ステンレス鉄筋"}, {15, "その他", "多重防食鉄筋"},   {18, "その他", "亜鉛めっき鉄筋"},
                {20, "その他", "エポキシ樹脂塗装鉄筋"}};
  for (const auto& g : groups) {
    d.texts.push_back({1, g.row, g.category});
    d.texts.push_back({2, g.row, g.product});
    AddSupplierRows(d.texts, 3, g.row, "（供給元）", "（住所）", "00-0000-0000", "00-0000-0000", "https://www.example.com/",
                    "info@example.com");
  }
  // The group of rows 15-16 has a third row.
  d.texts.push_back({3, 17, "備考"});
  d.texts.push_back({4, 17, "（取扱い製品は各社にお問い合わせください）"});
  return d;
}

GridDesign PartSuppliers() {
  GridDesign d{.rows = 8,
               .columns = {ContactColumn(16), ContactColumn(5), ContactColumn(18), ContactColumn(4), ContactColumn(11),
                           ContactColumn(5), ContactColumn(24)},
               .rowHeaderCols = 0,
               .rowNumbers = false};
  d.columns[0].heading = "特殊部品";
  const char* parts[] = {"UFOキャップ", "ネイブルシステム", "フラットキャップ", "ベルキャップF"};
  // Part i starts at row 2 * i + 1, so the parts start at rows 1, 3, 5 and 7 and fill the 8 rows.
  for (long i = 0; i < 4; ++i) {
    d.texts.push_back({1, 2 * i + 1, parts[i]});
    AddSupplierRows(d.texts, 2, 2 * i + 1, "（供給元）", "（住所）", "00-0000-0000", "00-0000-0000",
                    "https://www.example.com/", "info@example.com");
  }
  return d;
}

// The designs stand ahead of the templates that point to them: objects of one source file are
// initialised in order of definition, so they are ready when a registrar runs.
const GridDesign kBarSuppliers = BarSuppliers();
const GridDesign kPartSuppliers = PartSuppliers();

const DialogTemplate kContactBars = {
    CContactListDlg::IDD, "連絡先", 480, 280,
    {
        {CtlKind::Grid, CContactListBaseDlg::IDC_GRID, "", 7, 7, 466, 245, WS_TABSTOP, {}, &kBarSuppliers},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 423, 259, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kContactBarsRegistered(kContactBars);

const DialogTemplate kContactParts = {
    CContactList2Dlg::IDD, "連絡先", 380, 150,
    {
        {CtlKind::Grid, CContactListBaseDlg::IDC_GRID, "", 7, 7, 366, 115, WS_TABSTOP, {}, &kPartSuppliers},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 323, 129, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kContactPartsRegistered(kContactParts);
}  // namespace

void CContactListBaseDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CContactListBaseDlg::OnInitDialog() {
  // Runs first, as the data exchange it triggers binds m_grid, which everything below uses.
  CDialog::OnInitDialog();
  m_grid.Events().click = [this](long col, long row) { OnCellClick(col, row); };
  const long link = LinkColumn();
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    m_grid.SetCol(link);
    m_grid.SetRow(r);
    if (!m_grid.GetText().IsEmpty()) m_grid.SetForeColor(RGB(0, 0, 255));
  }
  return TRUE;
}

void CContactListBaseDlg::OnCellClick(long col, long row) {
  if (col != LinkColumn() || row < 1 || row > m_grid.GetMaxRows()) return;
  const CString text = sheet::GetTextStr(m_grid, col, row);
  // Row 17 of the bar list stops here: its link cell is empty, though IsWebRow would class it as a
  // mail row.
  if (text.IsEmpty()) return;
  if (IsWebRow(row)) cond::OpenWebAddress(text);
  else cond::OpenMailAddress(text);
}
