// The template of the arrangement result list (dialog 11060).
#include "platform/core/dialog_template.h"
#include "stage/results/kekka_dlg.h"
#include "stage/results/result_columns.h"

namespace kekka_list_layout {
using KL = CStage2_KekkaDlg;

// Takes the type before the alignment, while results::ShownColumn takes the alignment first, so
// the last two arguments cross over here. With a width alone the column is right-aligned static
// text, which suits figures. A left-aligned or centred column has to name its type as well,
// because the alignment comes last.
GridColumn KekkaListColumn(double width, long type = GRID_TYPE_STATIC, long align = GRID_ALIGN_RIGHT) {
  return results::ShownColumn(width, align, type);
}

// The 21 columns are known by position, counted from 1, and the spans and the dialog's column
// numbers both rely on that order, so an inserted column shifts them all. A span reads column,
// row, columns wide, rows high, and the three header rows start at -1000. For example {14, -1000,
// 7, 1} puts one heading over columns 14 to 20; below it 14 to 17 each fill two rows, and {18,
// -999, 3, 1} joins 18 to 20 and leaves them separate cells in the last header row.
const GridDesign kKekkaListGrid = {
    .rows = 0,
    .columns = {KekkaListColumn(3, GRID_TYPE_CHECK, GRID_ALIGN_CENTER), KekkaListColumn(14, GRID_TYPE_STATIC, GRID_ALIGN_LEFT),
                KekkaListColumn(6, GRID_TYPE_STATIC, GRID_ALIGN_LEFT), KekkaListColumn(5), KekkaListColumn(6),
                KekkaListColumn(6), KekkaListColumn(5), KekkaListColumn(5), KekkaListColumn(5), KekkaListColumn(7),
                KekkaListColumn(7), KekkaListColumn(7), KekkaListColumn(12, GRID_TYPE_STATIC, GRID_ALIGN_CENTER),
                KekkaListColumn(7), KekkaListColumn(9), KekkaListColumn(7.5), KekkaListColumn(8.5),
                KekkaListColumn(5), KekkaListColumn(5), KekkaListColumn(5),
                KekkaListColumn(12, GRID_TYPE_STATIC, GRID_ALIGN_LEFT)},
    .headerRows = 3,
    .rowHeaderWidth = 4,
    .spans = {{1, -1000, 1, 3}, {2, -1000, 1, 3}, {3, -1000, 1, 3}, {4, -1000, 1, 3}, {5, -1000, 1, 3},
              {6, -1000, 1, 3}, {7, -1000, 1, 3}, {8, -1000, 1, 3}, {9, -1000, 1, 3}, {10, -1000, 1, 3},
              {11, -1000, 1, 3}, {12, -1000, 1, 3}, {13, -1000, 1, 3}, {14, -1000, 7, 1}, {14, -999, 1, 2},
              {15, -999, 1, 2}, {16, -999, 1, 2}, {17, -999, 1, 2}, {18, -999, 3, 1}, {21, -1000, 1, 3}},
};

// Each text is given as column, row, string. Row 0 holds the three column headings, and column 0
// holds the labels of the two value rows, which is why row numbers are off and the row header is
// 14 wide, twice a value column.
const GridDesign kKekkaFsGrid = {
    .rows = 2,
    .columns = {KekkaListColumn(7), KekkaListColumn(7), KekkaListColumn(7)},
    .rowNumbers = false,
    .rowHeaderWidth = 14,
    .texts = {{1, 0, "円弧A"}, {2, 0, "円弧B"}, {3, 0, "円弧C"}, {0, 1, "補強前の安全率"}, {0, 2, "必要抑止力(kN/m)"}},
};

// A control is given as kind, id, text, x, y, width, height and style, and the grids add a pointer
// to their design. Texts with id -1 cannot be addressed one by one. The notes in the group box
// overlap: IDC_NOTE_NNF starts at 365, 11 and IDC_NOTE_LB1 at 366, 12, so the two sets can't be
// read if shown together. Both error buttons start disabled. The right edge is 501 + 52 = 553,
// which keeps a margin of 7 in the width of 560.
const DialogTemplate kKekkaListTemplate = {
    KL::IDD, "補強材配置計算結果（配置別一覧表）", 560, 330,
    {
        {CtlKind::Static, -1, "計画安全率 Fsp =", 7, 9, 62, 9},
        {CtlKind::Static, KL::IDC_FSP, "", 70, 8, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Grid, KL::IDC_FS_GRID, "", 7, 20, 230, 44, 0, {}, &kKekkaFsGrid},
        {CtlKind::Label, KL::IDC_MODE_LABEL, "常時結果", 244, 24, 44, 9},
        {CtlKind::PushButton, KL::IDC_MODE_SWITCH, "⇔", 290, 21, 20, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "非表示項目", 244, 44, 44, 9},
        {CtlKind::CheckBox, KL::IDC_HIDE_FS, "安全率OUT", 244, 54, 52, 10, WS_TABSTOP},
        {CtlKind::CheckBox, KL::IDC_HIDE_HAN, "のり面工OUT", 298, 54, 60, 10, WS_TABSTOP},
        {CtlKind::GroupBox, KL::IDC_NOTES, "", 362, 4, 130, 62},
        {CtlKind::Static, KL::IDC_NOTE_NNF, "ノンフレーム工法では、必要抑止力(Pr)から補強材全長を算出します。", 365, 11, 125, 19},
        {CtlKind::Static, KL::IDC_NOTE_NORMAL_PR, "", 365, 31, 125, 16},
        {CtlKind::Static, KL::IDC_NOTE_QUAKE_PR, "", 365, 47, 125, 16},
        {CtlKind::Label, KL::IDC_NOTE_LB1, "※補強材長さ(挿入長LB)が", 366, 12, 100, 9},
        {CtlKind::Label, KL::IDC_NOTE_LB2, "4.0mを超える", 366, 22, 50, 9},
        {CtlKind::Label, KL::IDC_NOTE_LB3, "場合は、", 418, 22, 40, 9},
        {CtlKind::Label, KL::IDC_NOTE_LB4, "のり面工の低減係数μを確認してください。", 365, 32, 126, 9},
        {CtlKind::PushButton, KL::IDC_KAISETU, "解説", 448, 46, 36, 14, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_RUN, "計算開始", 496, 7, 57, 14, WS_TABSTOP},
        {CtlKind::CheckBox, KL::IDC_MOVIE, "動画出力", 496, 25, 57, 10, WS_TABSTOP},
        {CtlKind::GroupBox, KL::IDC_ESTY_GROUP, "概算工事費", 7, 66, 546, 30},
        {CtlKind::CheckBox, KL::IDC_GAISAN, "算出する", 13, 78, 44, 10, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_GAISAN_JOUKEN, "概算条件", 60, 76, 46, 14, WS_TABSTOP},
        {CtlKind::Static, KL::IDC_KIJUN_LABEL, "基準", 112, 79, 18, 9},
        {CtlKind::ComboList, KL::IDC_KIJUN, "", 132, 77, 190, 120, WS_TABSTOP},
        {CtlKind::CheckBox, KL::IDC_DAYS, "施工日数を算出する", 332, 78, 82, 10, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_KOYOMI, "暦日設定", 418, 76, 46, 14, WS_TABSTOP},
        {CtlKind::Label, KL::IDC_ESTY_NOTE,
         "※この工事費は、概算数量と参考価格による概算工事費です。必要な場合は、メーカー等に確認することをお勧めします。", 7, 99, 546,
         9},
        {CtlKind::Grid, KL::IDC_GRID, "", 7, 110, 546, 192, WS_TABSTOP, {}, &kKekkaListGrid},
        {CtlKind::PushButton, KL::IDC_MEMBERS, "補強材情報", 7, 308, 48, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_FACING, "のり面工情報", 57, 308, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_COST, "工事費詳細", 111, 308, 48, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_COST_ERR, "ｴﾗｰ情報", 161, 308, 36, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, KL::IDC_DAYS_DETAIL, "施工日数詳細", 199, 308, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_DAYS_ERR, "ｴﾗｰ情報", 253, 308, 36, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, KL::IDC_PRINT, "印刷", 295, 308, 34, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_WORD, "Word", 331, 308, 34, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_COPY, "ｺﾋﾟｰ", 367, 308, 26, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_DECIDE, "配置決定", 445, 308, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, KL::IDC_CLOSE, "閉じる", 501, 308, 52, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// Has to stay below the template. Objects of one source file are initialised in the order of their
// definitions, so the two grid designs and the template are already built when this constructor
// receives the template at program start.
const plat::DialogTemplateRegistrar kKekkaListRegistered(kKekkaListTemplate);
}  // namespace kekka_list_layout
