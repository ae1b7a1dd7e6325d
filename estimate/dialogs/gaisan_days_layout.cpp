// The templates of the construction-days viewers 4239 and 4237.
#include "estimate/dialogs/gaisan_days_dlgs.h"
#include "platform/core/ui.h"

namespace {

// Data columns are locked static text, left-aligned unless the caller asks for another alignment.
GridColumn DaysViewCol(double width, long align = GRID_ALIGN_LEFT) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// Column 1 of both grids and the one column left unlocked; the viewers write their row texts from
// column 2 on.
GridColumn DaysViewButtonCol() {
  return {.width = 6, .type = GRID_TYPE_STATIC, .locked = false, .hAlign = GRID_ALIGN_CENTER};
}

// A title over every column, the column headings, and "施工日数" over the
// two day columns with their sub-headings; the other headings fill both rows.
GridDesign DaysViewGrid(const char* title, bool withKousyu, const char* workingDays) {
  GridDesign d;
  d.rows = 0;
  d.columns = {DaysViewButtonCol()};
  std::vector<const char*> heads = {"内訳"};
  // The work type column shifts all later columns by one: the summary grid has 10 columns, the
  // table grid 9. WriteRow and ShowTable fill their texts in this same order, so a column added
  // here must be added there too.
  if (withKousyu) {
    d.columns.push_back(DaysViewCol(10));
    heads.push_back("工種");
  }
  for (auto [head, width, align] : std::initializer_list<std::tuple<const char*, double, long>>{
           {"名称", 18, GRID_ALIGN_LEFT}, {"規格", 20, GRID_ALIGN_LEFT}, {"単位", 5, GRID_ALIGN_LEFT},
           {"数量", 8, GRID_ALIGN_RIGHT}, {"単位日数", 8, GRID_ALIGN_RIGHT}, {"施工日数", 8, GRID_ALIGN_RIGHT},
           {"", 8, GRID_ALIGN_RIGHT}, {"摘要", 14, GRID_ALIGN_LEFT}}) {
    d.columns.push_back(DaysViewCol(width, align));
    heads.push_back(head);
  }
  // The three header rows hold the title, the headings and the two day sub-headings.
  d.headerRows = 3;
  d.rowNumbers = false;
  d.rowHeaderCols = 0;
  const long n = static_cast<long>(d.columns.size());
  // Counted from the right, because calendar days and remarks are the last two columns in both
  // grids: 10 columns give 8, and 9 columns give 7.
  const long days = n - 2;  // the working-days column
  d.texts.push_back({1, GRID_HEADER, title});
  d.spans.push_back({1, GRID_HEADER, n, 1});
  // Columns count from 1 and heads from 0, hence heads[c - 1]. The calendar-day column is skipped
  // because the "施工日数" heading to its left is spread over it; that heading stays one row high to
  // leave room for the sub-headings.
  for (long c = 1; c <= n; ++c) {
    if (c == days + 1) continue;
    d.texts.push_back({c, GRID_HEADER + 1, heads[c - 1]});
    if (c != days) d.spans.push_back({c, GRID_HEADER + 1, 1, 2});
  }
  d.spans.push_back({days, GRID_HEADER + 1, 2, 1});
  d.texts.push_back({days, GRID_HEADER + 2, workingDays});
  d.texts.push_back({days + 1, GRID_HEADER + 2, "暦日数"});
  return d;
}

const GridDesign kSoukatuDaysGrid = DaysViewGrid("施工日数　総括表（施工10m当たり）", true, "稼働日数");
// The circled title is a placeholder that ShowTable overwrites with the title of the table shown.
const GridDesign kTankaDaysGrid = DaysViewGrid("○○○○工○本当たり単価表", false, "稼動日数");

// The error label and button start hidden, and "#.###" holds the place of the rate that ShowExtras
// supplies.
const DialogTemplate kSoukatuDaysTemplate = {
    CGaisanSoukatuDaysDlg::IDD, "施工日数(内訳)", 547, 387,
    {
        {CtlKind::Static, IDC_GAISAN_ERR_LABEL, "エラーがありました。", 7, 9, 80, 9, WS_HIDDEN},
        {CtlKind::PushButton, IDC_GAISAN_ERR, "ｴﾗｰ情報", 90, 6, 50, 14, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::Static, IDC_GAISAN_RATE, "暦日換算率：#.###", 420, 9, 120, 9, SS_RIGHT},
        {CtlKind::Grid, IDC_GAISAN_SOUKATU_GRID, "", 7, 24, 533, 336, WS_TABSTOP, {}, &kSoukatuDaysGrid},
        {CtlKind::PushButton, IDC_GAISAN_COPY, "", 7, 366, 24, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_PRINT, "印刷", 380, 366, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_WORD, "Word出力", 435, 366, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "閉じる", 490, 366, 50, 14, WS_TABSTOP},
    }};
// Objects of one source file are initialized in the order they are defined, so the grid and the
// template are complete when this registration runs.
const plat::DialogTemplateRegistrar kSoukatuDaysRegistered(kSoukatuDaysTemplate);

// The back button starts disabled, since the first table has nothing before it; drilling into a
// row enables it. The label and the conditions text are placeholders that ShowTable replaces.
const DialogTemplate kTankaDaysTemplate = {
    CGaisanTankaDaysDlg::IDD, "施工日数(内訳)", 515, 314,
    {
        {CtlKind::Static, IDC_GAISAN_LABEL, "単価表○-○", 7, 9, 120, 9},
        {CtlKind::Static, IDC_GAISAN_JOUKEN, "追加情報", 140, 9, 368, 9, SS_RIGHT},
        {CtlKind::Static, IDC_GAISAN_RATE, "暦日換算率：#.###", 388, 20, 120, 9, SS_RIGHT},
        {CtlKind::Grid, IDC_GAISAN_GRID, "", 7, 31, 501, 256, WS_TABSTOP, {}, &kTankaDaysGrid},
        {CtlKind::PushButton, IDC_GAISAN_COPY, "", 7, 293, 24, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDC_GAISAN_BACK, "← 戻る", 36, 293, 50, 14, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, IDC_GAISAN_PRINT, "印刷", 348, 293, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_GAISAN_WORD, "Word出力", 403, 293, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDOK, "閉じる", 458, 293, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTankaDaysRegistered(kTankaDaysTemplate);

}  // namespace
