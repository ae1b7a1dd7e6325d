// The templates of the cost breakdown viewers 4210, 4211 and 4218.
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"

#include "platform/core/ui.h"

namespace {

// The columns made here are locked, so their cells can be read but not typed into. Number columns
// pass GRID_ALIGN_RIGHT so that their digits line up, and text columns take the left default.
GridColumn UtiwakeCol(double width, long align = GRID_ALIGN_LEFT) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// Column 1 holds the row buttons, which must take clicks.
GridColumn UtiwakeButtonCol() {
  // Static is only the starting type. SetRowButton changes a single cell to a push button when its
  // row has a caption, so an untouched row shows an empty cell here.
  return {.width = 6, .type = GRID_TYPE_STATIC, .locked = false, .hAlign = GRID_ALIGN_CENTER};
}

// A grid whose first heading row is one title over every column and whose
// second row holds the column headings.
GridDesign UtiwakeGrid(const char* title, std::vector<GridColumn> cols, const std::vector<const char*>& heads) {
  GridDesign d;
  // The template carries no data rows, only the two heading rows.
  d.rows = 0;
  d.columns = std::move(cols);
  d.headerRows = 2;
  d.rowNumbers = false;
  d.rowHeaderCols = 0;
  d.texts.push_back({1, GRID_HEADER, title});
  // Heading c, counted from 0, lands in column c + 1 of the second heading row, so heads[0] "内訳"
  // stands over column 1. The two lists must run in the same order.
  for (size_t c = 0; c < heads.size(); ++c) d.texts.push_back({static_cast<long>(c + 1), GRID_HEADER + 1, heads[c]});
  // The width comes from d.columns because cols was moved from above. Nine columns give one title
  // cell over columns 1 to 9.
  d.spans.push_back({1, GRID_HEADER, static_cast<long>(d.columns.size()), 1});
  return d;
}

// Objects at namespace scope are initialised in the order they stand in the file. The grid must
// therefore come before the template that points to it, and the template before its registrar.
const GridDesign kSoukatuGrid = UtiwakeGrid(
    "概算工事費　総括表（施工10m当たり）",
    {UtiwakeButtonCol(), UtiwakeCol(10), UtiwakeCol(18), UtiwakeCol(20), UtiwakeCol(5), UtiwakeCol(8, GRID_ALIGN_RIGHT),
     UtiwakeCol(9, GRID_ALIGN_RIGHT), UtiwakeCol(10, GRID_ALIGN_RIGHT), UtiwakeCol(14)},
    {"内訳", "工種", "名称", "規格", "単位", "数量", "単価", "金額", "摘要"});

// The same columns as the summary without "工種", which leaves eight. The title is empty, but its
// cell still spans them all.
const GridDesign kTankaGrid = UtiwakeGrid(
    "",
    {UtiwakeButtonCol(), UtiwakeCol(18), UtiwakeCol(20), UtiwakeCol(5), UtiwakeCol(8, GRID_ALIGN_RIGHT),
     UtiwakeCol(9, GRID_ALIGN_RIGHT), UtiwakeCol(10, GRID_ALIGN_RIGHT), UtiwakeCol(14)},
    {"内訳", "名称", "規格", "単位", "数量", "単価", "金額", "摘要"});

// This table has no button column, since no further table opens from its rows, so all four columns
// are locked.
const GridDesign kSuuryouGrid = UtiwakeGrid(
    "足場工 1断面当たり数量表",
    {UtiwakeCol(4, GRID_ALIGN_CENTER), UtiwakeCol(8, GRID_ALIGN_RIGHT), UtiwakeCol(8, GRID_ALIGN_RIGHT),
     UtiwakeCol(9, GRID_ALIGN_RIGHT)},
    {"No", "足場幅(m)", "高さ(m)", "断面積(m2)"});

// The error label and its button start hidden; OnInitDialog of the viewer shows both when
// HasErrors says so.
const DialogTemplate kSoukatuTemplate = {
    CGaisanSoukatuDlg::IDD, "概算工事費（内訳）", 527, 377,
    {
        {CtlKind::Static, IDC_GAISAN_ERR_LABEL, "エラーがありました。", 7, 9, 80, 9, WS_HIDDEN},
        {CtlKind::PushButton, IDC_GAISAN_ERR, "ｴﾗｰ情報", 90, 6, 50, 14, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::Grid, IDC_GAISAN_SOUKATU_GRID, "", 7, 24, 513, 326, WS_TABSTOP, {}, &kSoukatuGrid},
        {CtlKind::PushButton, IDC_GAISAN_COPY, "", 7, 356, 24, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_PRINT, "印刷", 360, 356, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_WORD, "Word出力", 415, 356, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "閉じる", 470, 356, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSoukatuRegistered(kSoukatuTemplate);

// The default button is "戻る" rather than "閉じる", and it starts disabled. The label texts are only
// initial captions.
const DialogTemplate kTankaTemplate = {
    CGaisanTankaDlg::IDD, "概算工事費（内訳）", 495, 301,
    {
        {CtlKind::Static, IDC_GAISAN_LABEL, "単価表○-○", 7, 9, 120, 9},
        {CtlKind::Static, IDC_GAISAN_JOUKEN, "追加情報", 140, 9, 348, 9, SS_RIGHT},
        {CtlKind::Grid, IDC_GAISAN_GRID, "", 7, 22, 481, 252, WS_TABSTOP, {}, &kTankaGrid},
        {CtlKind::PushButton, IDC_GAISAN_COPY, "", 7, 280, 24, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDC_GAISAN_BACK, "← 戻る", 36, 280, 50, 14, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, IDC_GAISAN_PRINT, "印刷", 328, 280, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_WORD, "Word出力", 383, 280, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDOK, "閉じる", 438, 280, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTankaRegistered(kTankaTemplate);

// The label, grid and copy button reuse the ids of the price table dialog, which works because an
// id only has to be unique within its own dialog.
const DialogTemplate kSuuryouTemplate = {
    CGaisanSuuryouDlg::IDD, "概算工事費（内訳）", 163, 276,
    {
        {CtlKind::Static, IDC_GAISAN_LABEL, "数量表○-○", 7, 9, 100, 9},
        {CtlKind::Grid, IDC_GAISAN_GRID, "", 7, 22, 149, 227, WS_TABSTOP, {}, &kSuuryouGrid},
        {CtlKind::PushButton, IDC_GAISAN_COPY, "", 7, 255, 24, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_PRINT, "印刷", 51, 255, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "閉じる", 106, 255, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSuuryouRegistered(kSuuryouTemplate);

}  // namespace
