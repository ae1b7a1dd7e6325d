// The template of the repeated-search result list (dialog 11028).
#include "platform/core/dialog_template.h"
#include "stage/search/enko_kekka_dlg.h"

namespace {
using KekkaL = CStage1_EnkoKekkaDlg;

// Builds one narrow centred check cell column. The grid design uses it six times, for COL_A to
// COL_QUAKE (1 to 6): the slips A, B and C, the registration, and the normal and earthquake marks.
GridColumn KekkaMarkColumn() { return {.heading = "", .width = 3, .type = GRID_TYPE_CHECK, .locked = true, .hAlign = GRID_ALIGN_CENTER}; }
// Numbers are right-aligned so that their digits line up down the list; only the width differs
// from one value column to the next.
GridColumn KekkaValueColumn(double width) {
  return {.heading = "", .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}

// The position in this list is the column number the dialog's code uses, counted from 1: six mark
// columns (1 to 6), twelve value columns (COL_X 7 to COL_TD 18) and the centred COL_FACING 19,
// which makes COL_COUNT. A column added, dropped or moved here needs the same change in that enum,
// or cells are read and written under the wrong heading. The design starts with no rows and blank
// headings, because both depend on the results and are set at run time.
const GridDesign kKekkaGrid = {
    .rows = 0,
    .columns =
        {
            KekkaMarkColumn(), KekkaMarkColumn(), KekkaMarkColumn(), KekkaMarkColumn(), KekkaMarkColumn(),
            KekkaMarkColumn(), KekkaValueColumn(8), KekkaValueColumn(8), KekkaValueColumn(8), KekkaValueColumn(8),
            KekkaValueColumn(10), KekkaValueColumn(10), KekkaValueColumn(10), KekkaValueColumn(8),
            KekkaValueColumn(8), KekkaValueColumn(10), KekkaValueColumn(9), KekkaValueColumn(10),
            {.heading = "", .width = 8, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
        },
    .rowHeaderWidth = 5,
};

// Positions leave a margin of 7 on both sides: the grid runs from 7 to 463 of 470, and ends at
// 236, above the button row at 244. The interrupted label ends at 306, exactly where the counts
// begin, so neither can widen alone.
const DialogTemplate kKekkaTemplate = {
    KekkaL::IDD, "繰り返し円弧計算", 470, 266,
    {
        {CtlKind::PushButton, KekkaL::IDC_CONTOUR, "等値線の設定", 7, 7, 62, 14, WS_TABSTOP},
        {CtlKind::Static, KekkaL::IDC_CONTOUR_TEXT, "", 74, 10, 236, 9},
        {CtlKind::PushButton, KekkaL::IDC_CONDITIONS, "計算表示条件", 7, 24, 62, 14, WS_TABSTOP},
        {CtlKind::Static, KekkaL::IDC_CONDITION_TEXT, "", 74, 27, 236, 9},
        {CtlKind::PushButton, KekkaL::IDC_COPY_CONDITIONS, "前の条件をｺﾋﾟｰ", 316, 7, 66, 14, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::CheckBox, KekkaL::IDC_SHOW_ALL, "すべり面を全て表示", 316, 26, 80, 10, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_RUN, "計算開始", 403, 7, 60, 14, WS_TABSTOP},
        {CtlKind::CheckBox, KekkaL::IDC_MOVIE, "動画出力", 403, 26, 60, 10, WS_TABSTOP},
        {CtlKind::Label, KekkaL::IDC_MODE_LABEL, "常時表示", 7, 46, 44, 9},
        {CtlKind::PushButton, KekkaL::IDC_MODE_SWITCH, "⇔", 52, 43, 20, 14, WS_TABSTOP},
        {CtlKind::Static, KekkaL::IDC_FSP_CAPTION, "計画安全率  Fsp = ", 84, 46, 66, 9},
        {CtlKind::Static, KekkaL::IDC_FSP, "", 150, 46, 40, 9},
        {CtlKind::Label, KekkaL::IDC_INTERRUPTED, "", 194, 46, 112, 9},
        {CtlKind::Static, KekkaL::IDC_COUNTS, "表示件数 000000 / 全ﾃﾞｰﾀ件数 000000", 306, 46, 157, 9, SS_RIGHT},
        {CtlKind::Grid, KekkaL::IDC_GRID, "", 7, 60, 456, 176, WS_TABSTOP, {}, &kKekkaGrid},
        {CtlKind::PushButton, KekkaL::IDC_DETAIL, "詳細情報", 7, 244, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_FACING, "のり面工情報", 62, 244, 56, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_PRINT, "印刷", 128, 244, 40, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_WORD, "Word", 171, 244, 40, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_COPY, "ｺﾋﾟｰ", 214, 244, 30, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_HIDDEN, "す", 247, 244, 14, 15, WS_HIDDEN},
        {CtlKind::OwnerButton, KekkaL::IDC_POINT, "Point", 264, 244, 34, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_REGISTER, "すべり面登録", 340, 244, 62, 15, WS_TABSTOP},
        {CtlKind::PushButton, KekkaL::IDC_CLOSE, "閉じる", 405, 244, 58, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// Must stay below the template and the grid design it points to: objects in one source file are
// constructed in order of definition.
const plat::DialogTemplateRegistrar kKekkaRegistered(kKekkaTemplate);
}  // namespace
