/*
 * Looks up a product by family and id, shows it on a card of seven rows and opens the web or mail
 * address that is clicked. SetData has to run before the dialog opens, since OnInitDialog copies
 * the fields to the grid once. Field i stands in grid row i + 1, and the row labels, the stored
 * fields and the row numbers tested for a click all rely on that order.
 */
#include "facing/dialogs/han_renrakusaki_dlg.h"

#include "platform/core/desktop.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanRenrakusakiDlgT = CHanRenrakusakiDlg;

// The contact entries: the product names are the program's; the makers'
// addresses are filled in as the product list supplies them.
struct ContactEntry {
  int type, id;
  const char* product;
};
// Within family 1 the id is the key and has gaps, so it can't serve as an index. Families 6 and 7
// have a single entry each, whose id of 0 is not compared.
const ContactEntry kContacts[] = {
    {1, 1, "KITフレーム"},      {1, 2, "KTB・オクトフレーム"}, {1, 3, "グリーンパネル"},
    {1, 5, "MK受圧板"},         {1, 7, "YSロックボルト支圧装置"}, {1, 8, "LL補強土工法"},
    {1, 9, "クモの巣ネット工法"}, {1, 10, "ジオメトリーパネル"}, {1, 11, "田パネル"},
    {1, 12, "RSパネル"},        {1, 13, "EP受圧板"},           {1, 14, "HDネット工法"},
    {1, 15, "プレストネット工法"}, {1, 16, "ユニットネット工法"}, {1, 18, "SERAC工法"},
    {1, 19, "パワーネット工法"}, {1, 20, "ＧＴＦ受圧板工法"},   {1, 21, "NINJAパネル"},
    {1, 22, "クロノパネル"},     {1, 23, "ESネット工法"},       {1, 24, "ESCONパネル"},
    {1, 25, "アルミディスク"},   {1, 26, "イーグルホールド工法"}, {1, 27, "ウッド筋工法（鉄筋挿入型）"},
    {1, 28, "FFU低荷重用受圧板"}, {1, 29, "HALUパネル工法"},     {6, 0, "長寿命補強土"},
    {7, 0, "バスク工法wide"},
};

// Column 0 is the row header and holds the labels; the values go into column 1. The labels must
// keep the order of m_str.
const GridDesign kContactGrid = {
    .rows = HanRenrakusakiDlgT::kFields,
    .columns = {{.width = 44, .type = GRID_TYPE_STATIC, .locked = true}},
    .headerRows = 0,
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "製品名"}, {0, 2, "連絡先"}, {0, 3, "住所"}, {0, 4, "TEL"}, {0, 5, "FAX"}, {0, 6, "URL"},
              {0, 7, "E-mail"}},
    .operationMode = GRID_OP_READ,
};
const DialogTemplate kContactTemplate = {
    HanRenrakusakiDlgT::IDD, "連絡先", 260, 150,
    {
        {CtlKind::Grid, HanRenrakusakiDlgT::IDC_GRID, "", 7, 7, 246, 100, WS_TABSTOP, {}, &kContactGrid},
        {CtlKind::Static, HanRenrakusakiDlgT::IDC_URL_HINT, "※URLをクリックすると既存Webブラウザで開きます。", 7, 110, 246, 9, WS_HIDDEN},
        {CtlKind::Static, HanRenrakusakiDlgT::IDC_MAIL_HINT, "※E-mailをクリックすると既存メーラーを起動します。", 7, 120, 246, 9,
         WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "閉じる", 203, 130, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kContactRegistered(kContactTemplate);
}  // namespace

CHanRenrakusakiDlg::CHanRenrakusakiDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRenrakusakiDlg::SetData(int type, int nijiId) {
  for (const ContactEntry& e : kContacts) {
    // The id counts only in family 1. For type 6 and id 12 the family 1 entries fall out by type
    // and the entry {6, 0} matches; type 1 and id 4 match nothing. The first match ends the
    // search.
    if (e.type != type || (type == 1 && e.id != nijiId)) continue;
    m_str[0] = e.product;
    return;
  }
}

void CHanRenrakusakiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRenrakusakiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < kFields; ++i) sheet::SetText(m_grid, 1, i + 1, m_str[i]);
  m_grid.Events().click = [this](long col, long row) { OnCellClick(col, row); };
  return TRUE;
}

void CHanRenrakusakiDlg::OnCellClick(long col, long row) {
  // A click on a label in column 0 does nothing. Rows 6 and 7 are fields 5 and 6, and an empty one
  // is not passed to the desktop.
  if (col != 1) return;
  if (row == 6 && !m_str[5].IsEmpty()) plat::Desktop().OpenDocument(m_str[5]);
  if (row == 7 && !m_str[6].IsEmpty()) plat::Desktop().OpenDocument("mailto:" + m_str[6]);
}
