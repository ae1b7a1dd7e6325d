// The templates of the member adjustment table (11099), its insertion,
// spec and part dialogs (11103, 11214, 11507) and the length optimisation
// with its conditions (11122, 140).
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "stage/results/optimize_dlg.h"
#include "stage/results/result_columns.h"
#include "stage/results/syousai_dlg.h"
#include "stage/results/syousai_sub_dlgs.h"

namespace syousai_layout {
using SL = CStage2_SyousaiDlg;

using results::NumberColumn;
// Shorthand for the columns the user does not type in. Width and alignment pass straight on to
// results::ShownColumn; right alignment is the default because most of these columns hold figures,
// and the name columns ask for GRID_ALIGN_LEFT. Columns open to typing in the adjustment table
// come from NumberColumn instead, which also takes decimals and limits.
GridColumn AdjustStatic(double width, long align = GRID_ALIGN_RIGHT) { return results::ShownColumn(width, align); }

// Columns count from 1 in list order, with 0 for the row header. Columns 5 to 11 are the
// NumberColumn entries, the run that OnCellChange accepts. A text is column, header row, words; a
// span is column, header row, column count, row count, with -1000 the upper header row and -999
// the lower. Thus {2, -1000, 4, 1} lays one heading over columns 2 to 5, and {8, -1000, 1, 2} lets
// a heading fill both rows. A column put in shifts the later numbers in texts and spans, and the
// COL_ constants with them.
const GridDesign kAdjustGrid = {
    .rows = 0,
    .columns = {{.heading = "", .width = 3, .type = GRID_TYPE_CHECK, .locked = false, .hAlign = GRID_ALIGN_CENTER},
                AdjustStatic(10, GRID_ALIGN_LEFT), AdjustStatic(5, GRID_ALIGN_LEFT), AdjustStatic(10, GRID_ALIGN_LEFT),
                NumberColumn(6, 1, 0.1, 999.9), NumberColumn(8, 3, -9999.999, 9999.999),
                NumberColumn(8, 3, -9999.999, 9999.999), NumberColumn(5, 2, 0.01, 9.99), NumberColumn(6, 2, -90, 90),
                NumberColumn(7, 3, 0.001, 99.999), NumberColumn(5, 2, 0.01, 9.99, true), AdjustStatic(5),
                AdjustStatic(7), AdjustStatic(7), AdjustStatic(7), AdjustStatic(6), AdjustStatic(8), AdjustStatic(8),
                AdjustStatic(8), AdjustStatic(8), AdjustStatic(8), AdjustStatic(8), AdjustStatic(8)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{0, -1000, "No."},
              {1, -1000, "使\n用"},
              {2, -1000, "補強材の規格"},
              {2, -999, "材料名"},
              {3, -999, "呼び径"},
              {4, -999, "特殊部品"},
              {5, -999, "削孔径\nD(mm)"},
              {6, -1000, "配置座標"},
              {6, -999, "距離\nX(m)"},
              {7, -999, "標高\nY(m)"},
              {8, -1000, "水平\n間隔\nSH(m)"},
              {9, -1000, "打設\n角度\nα(°)"},
              {10, -1000, "補強材の長さ"},
              {10, -999, "全長\nL(m)"},
              {11, -999, "余長\n(m)"},
              {12, -999, "のり\n面厚"},
              {13, -999, "挿入長\nLB(m)"},
              {14, -1000, "有効定着長"},
              {14, -999, "移動\nL1(m)"},
              {15, -999, "不動\nL2(m)"},
              {16, -1000, "β\n(°)"},
              {17, -1000, "Tpa = min[T1pa, T2pa, Tsa]"},
              {17, -999, "T1pa\n(kN/本)"},
              {18, -999, "T2pa\n(kN/本)"},
              {19, -999, "Tsa\n(kN/本)"},
              {20, -1000, "Td\n(kN/本)"},
              {21, -1000, "Tm\n(kN/m)"},
              {22, -1000, "補強材抵抗力"},
              {22, -999, "Sh\n(kN/m)"},
              {23, -999, "Ss\n(kN/m)"}},
    .spans = {{0, -1000, 1, 2}, {1, -1000, 1, 2}, {2, -1000, 4, 1}, {6, -1000, 2, 1}, {8, -1000, 1, 2},
              {9, -1000, 1, 2}, {10, -1000, 4, 1}, {14, -1000, 2, 1}, {16, -1000, 1, 2}, {17, -1000, 3, 1},
              {20, -1000, 1, 2}, {21, -1000, 1, 2}, {22, -1000, 2, 1}},
};

// A control is kind, id, text, left, top, width, height, then optionally style, number limits and
// grid design; the table entry needs its empty {} to reach the last place. The id -1 marks fixed
// captions that are not looked up by id. The separator line, the table, the graph button and the
// cancel button all end at 553, seven short of the width of 560, so they have to be moved
// together.
const DialogTemplate kAdjustTemplate = {
    SL::IDD, "補強材の調整", 560, 262,
    {
        {CtlKind::Label, SL::IDC_MODE_LABEL, "常時結果", 7, 10, 44, 9},
        {CtlKind::PushButton, SL::IDC_MODE_SWITCH, "⇔", 52, 7, 20, 14, WS_TABSTOP},
        {CtlKind::Static, SL::IDC_SURFACE_LABEL, "対象", 78, 10, 18, 9},
        {CtlKind::ComboList, SL::IDC_SURFACE, "", 98, 8, 50, 60, WS_TABSTOP},
        {CtlKind::Static, -1, "安全率(補強前)  Fs=", 154, 10, 70, 9},
        {CtlKind::Static, SL::IDC_FS_BEFORE, "", 224, 9, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, -1, "(補強後)  Fs=", 264, 10, 48, 9},
        {CtlKind::Static, SL::IDC_FS_AFTER, "", 312, 9, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, SL::IDC_COST_LABEL, "概算工事費", 356, 10, 40, 9},
        {CtlKind::Static, SL::IDC_COST, "", 398, 9, 56, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, SL::IDC_COST_UNIT, "(円)", 456, 10, 16, 9},
        {CtlKind::PushButton, SL::IDC_COST_DETAIL, "詳細", 474, 7, 30, 14, WS_TABSTOP},
        {CtlKind::Static, SL::IDC_DAYS_LABEL, "施工日数", 356, 26, 40, 9},
        {CtlKind::Static, SL::IDC_DAYS, "", 398, 25, 56, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, SL::IDC_DAYS_UNIT, "(日)", 456, 26, 16, 9},
        {CtlKind::PushButton, SL::IDC_DAYS_DETAIL, "詳細", 474, 23, 30, 14, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_TPA_GRAPH, "Tpaグラフ", 510, 7, 43, 14, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_SPEC, "規格変更", 7, 26, 44, 14, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_PARTS, "特殊部品変更", 54, 26, 54, 14, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_INSERT, "挿入", 112, 26, 34, 14, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_DELETE, "削除", 149, 26, 34, 14, WS_TABSTOP},
        {CtlKind::Label, SL::IDC_NOTE, "※のり面工と連動しないので注意してください。", 188, 29, 166, 9},
        {CtlKind::Static, SL::IDC_LINE, "", 7, 43, 546, 1, SS_SUNKEN},
        {CtlKind::Grid, SL::IDC_GRID, "", 7, 47, 546, 184, WS_TABSTOP, {}, &kAdjustGrid},
        {CtlKind::PushButton, SL::IDC_OPTIMIZE, "長さ最適化", 7, 238, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, SL::IDC_COPY, "ｺﾋﾟｰ", 62, 238, 30, 15, WS_TABSTOP},
        {CtlKind::Label, SL::IDC_SUPPLEMENT, "補足条項", 96, 241, 200, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 441, 238, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 499, 238, 54, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// The template is a const at namespace scope and so has a name in this file alone; this object
// hands it to the platform while static objects are being set up. It has to stand below the
// template, because objects of one file are initialised in the order in which they are written.
const plat::DialogTemplateRegistrar kAdjustRegistered(kAdjustTemplate);

// ---- Insertion (11103) ----
using IN = CStage2_SounyuuDlg;
// Two fixed rows, the upper and the lower end of a slope, by X and Y. Row 0 holds the column
// headings and column 0 the row headings, so {1, 0} stands above the first column and {0, 2}
// beside the second row. Row numbers are off because the row header carries these words.
const GridDesign kInsertEnds = {
    .rows = 2,
    .columns = {AdjustStatic(8), AdjustStatic(8)},
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{1, 0, "X座標"}, {2, 0, "Y座標"}, {0, 1, "上端点"}, {0, 2, "下端点"}},
};
// Begins with no rows; they are added while the dialog runs. The text at {0, 0} heads the row
// header itself, where the member number goes, so just two columns are left for the distance from
// the slope top and the pitch.
const GridDesign kInsertRows = {
    .rows = 0,
    .columns = {AdjustStatic(9), AdjustStatic(7)},
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{0, 0, "補強材\nNo."}, {1, 0, "のり肩から\nの離れ(m)"}, {2, 0, "ピッチ\n(m)"}},
};
// Two ways of entering share this dialog, a point typed in or a pitch along a slope, and the box
// with SH, L and α serves both. WS_GROUP on IDC_BY_POINT and IDC_FROM_TOP starts a radio group
// each; without the second, choosing top or toe would clear the way of entering. The limits differ
// from those of the adjustment table: the angle runs from 0 to 90 here and from -90 to 90 there,
// and the length has two decimals instead of three.
const DialogTemplate kInsertTemplate = {
    IN::IDD, "補強材の挿入", 340, 262,
    {
        {CtlKind::GroupBox, -1, "挿入方法", 7, 4, 326, 24},
        {CtlKind::RadioButton, IN::IDC_BY_POINT, "座標直接入力", 14, 14, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, IN::IDC_BY_PITCH, "のり面上のピッチ入力", 120, 14, 100, 10},
        {CtlKind::GroupBox, -1, "座標直接入力", 7, 32, 160, 62},
        {CtlKind::Static, -1, "距離      X =", 14, 44, 50, 9},
        {CtlKind::NumEdit, IN::IDC_X, "", 66, 42, 50, 12, WS_TABSTOP, {.decimals = 3, .lo = -9999.999, .hi = 9999.999}},
        {CtlKind::Static, -1, "(m)", 120, 44, 14, 9},
        {CtlKind::Static, -1, "標高      Y =", 14, 60, 50, 9},
        {CtlKind::NumEdit, IN::IDC_Y, "", 66, 58, 50, 12, WS_TABSTOP, {.decimals = 3, .lo = -9999.999, .hi = 9999.999}},
        {CtlKind::Static, -1, "(m)", 120, 60, 14, 9},
        {CtlKind::Label, -1, "[*]キーで X または Y を代入", 14, 74, 120, 9},
        {CtlKind::Label, -1, "できます。", 14, 82, 60, 9},
        {CtlKind::GroupBox, -1, "共通項目", 173, 32, 160, 76},
        {CtlKind::Static, -1, "水平間隔 SH=", 180, 44, 50, 9},
        {CtlKind::NumEdit, IN::IDC_SH, "", 232, 42, 40, 12, WS_TABSTOP, {.decimals = 2, .lo = 0.01, .hi = 9.99}},
        {CtlKind::Static, -1, "(m)", 276, 44, 14, 9},
        {CtlKind::Static, -1, "全長        L =", 180, 60, 50, 9},
        {CtlKind::NumEdit, IN::IDC_L, "", 232, 58, 40, 12, WS_TABSTOP, {.decimals = 2, .lo = 0.01, .hi = 99.99}},
        {CtlKind::Static, -1, "(m)", 276, 60, 14, 9},
        {CtlKind::Static, -1, "打設角度 α=", 180, 76, 50, 9},
        {CtlKind::NumEdit, IN::IDC_ALPHA, "", 232, 74, 40, 12, WS_TABSTOP, {.decimals = 2, .lo = 0, .hi = 90}},
        {CtlKind::Static, -1, "(°)", 276, 76, 14, 9},
        {CtlKind::CheckBox, IN::IDC_PERPENDICULAR, "α=　のり面に直角", 180, 92, 100, 10, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "のり面上のピッチ入力", 7, 112, 326, 124},
        {CtlKind::Static, -1, "配置のり面", 14, 124, 40, 9},
        {CtlKind::ComboList, IN::IDC_AREA, "", 56, 122, 100, 80, WS_TABSTOP},
        {CtlKind::Grid, IN::IDC_ENDS, "", 14, 136, 142, 46, 0, {}, &kInsertEnds},
        {CtlKind::Static, -1, "のり長 = ", 14, 186, 34, 9},
        {CtlKind::Static, IN::IDC_SLOPE_LENGTH, "", 48, 186, 40, 9},
        {CtlKind::Static, -1, "(m)", 90, 186, 14, 9},
        {CtlKind::Grid, IN::IDC_ROWS, "", 14, 198, 142, 32, 0, {}, &kInsertRows},
        {CtlKind::RadioButton, IN::IDC_FROM_TOP, "のり肩から", 166, 124, 60, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, IN::IDC_FROM_TOE, "のり尻から", 230, 124, 60, 10},
        {CtlKind::Picture, IN::IDC_PICTURE, "", 166, 138, 70, 40},
        {CtlKind::Static, -1, "離れ        =", 240, 140, 40, 9},
        {CtlKind::NumEdit, IN::IDC_OFFSET, "", 282, 138, 36, 12, WS_TABSTOP, {.decimals = 3, .lo = 0.001, .hi = 99.999}},
        {CtlKind::Static, -1, "縦間隔 SV=", 240, 156, 40, 9},
        {CtlKind::NumEdit, IN::IDC_SV, "", 282, 154, 36, 12, WS_TABSTOP, {.decimals = 2, .lo = 0.01, .hi = 9.99}},
        {CtlKind::Static, -1, "配置本数  =", 240, 172, 40, 9},
        {CtlKind::NumEdit, IN::IDC_COUNT, "", 282, 170, 36, 12, WS_TABSTOP, {.decimals = 0, .lo = 1, .hi = 99}},
        {CtlKind::DefPushButton, IDOK, "挿入", 220, 242, 54, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 279, 242, 54, 14, WS_TABSTOP},
    }};
// Class and template are joined by the IDD alone, so the template takes it from the class through
// the alias instead of repeating a number.
const plat::DialogTemplateRegistrar kInsertRegistered(kInsertTemplate);

// ---- Spec change (11214) and part change (11507) ----
const GridDesign kSpecGrid = {
    .rows = 0,
    .columns = {AdjustStatic(10, GRID_ALIGN_LEFT), AdjustStatic(12, GRID_ALIGN_LEFT),
                AdjustStatic(5, GRID_ALIGN_CENTER), AdjustStatic(7, GRID_ALIGN_LEFT),
                AdjustStatic(16, GRID_ALIGN_LEFT)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 0,
    .texts = {{1, -1000, "補強材の規格"}, {5, -1000, "備考"}, {1, -999, "種類"}, {2, -999, "材料名"},
              {3, -999, "腐食"}, {4, -999, "呼び径"}},
    .spans = {{1, -1000, 4, 1}, {5, -1000, 1, 2}},
};
// The two lists give the first and last member of the range, which OnSpecChange reads back and
// passes to RefitParts. The five columns of the table are shown and not typed in; its row header
// has width 0, and the first four columns share one heading while the remarks fill both header
// rows. The table ends at 170 and the buttons begin at 177, so a higher table needs the buttons
// and the dialog height moved as well.
const DialogTemplate kSpecTemplate = {
    CStage2_KikakuHenkouDlg::IDD, "補強材の規格変更", 300, 200,
    {
        {CtlKind::Static, -1, "変更する補強材", 7, 9, 56, 9},
        {CtlKind::ComboList, CStage2_KikakuHenkouDlg::IDC_FROM, "", 66, 7, 46, 80, WS_TABSTOP},
        {CtlKind::Static, -1, "～", 116, 9, 10, 9},
        {CtlKind::ComboList, CStage2_KikakuHenkouDlg::IDC_TO, "", 128, 7, 46, 80, WS_TABSTOP},
        {CtlKind::Grid, CStage2_KikakuHenkouDlg::IDC_GRID, "", 7, 24, 286, 146, WS_TABSTOP, {}, &kSpecGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 180, 177, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 239, 177, 54, 15, WS_TABSTOP},
    }};
// The order of design, template and registrar has to be kept: the template takes the address of
// its grid design, and the registrar takes the template.
const plat::DialogTemplateRegistrar kSpecRegistered(kSpecTemplate);

// Five rows exist from the start, unlike the spec table, which begins empty. No columns are
// grouped, so a single header row is enough and the texts address it as row 0 instead of -1000 and
// -999.
const GridDesign kPartsGrid = {
    .rows = 5,
    .columns = {AdjustStatic(18, GRID_ALIGN_LEFT), AdjustStatic(14, GRID_ALIGN_LEFT),
                AdjustStatic(20, GRID_ALIGN_LEFT)},
    .rowNumbers = false,
    .rowHeaderWidth = 0,
    .texts = {{1, 0, "部品名"}, {2, 0, "企業名"}, {3, 0, "備考"}},
};
// Lists and buttons have the same horizontal places as in the spec change, so the two dialogs look
// alike; a change to one probably belongs in the other. The table is lower, 88 against 146, which
// is why the buttons stand at 118 and the dialog is 140 high.
const DialogTemplate kPartsTemplate = {
    CStage2_PartsHenkouDlg::IDD, "特殊部品の変更", 300, 140,
    {
        {CtlKind::Static, -1, "変更する補強材", 7, 9, 56, 9},
        {CtlKind::ComboList, CStage2_PartsHenkouDlg::IDC_FROM, "", 66, 7, 46, 80, WS_TABSTOP},
        {CtlKind::Static, -1, "～", 116, 9, 10, 9},
        {CtlKind::ComboList, CStage2_PartsHenkouDlg::IDC_TO, "", 128, 7, 46, 80, WS_TABSTOP},
        {CtlKind::Grid, CStage2_PartsHenkouDlg::IDC_GRID, "", 7, 24, 286, 88, WS_TABSTOP, {}, &kPartsGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 180, 118, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 239, 118, 54, 15, WS_TABSTOP},
    }};
// Nothing else in this file refers to the template, so without its registrar it would not reach
// the platform at all.
const plat::DialogTemplateRegistrar kPartsRegistered(kPartsTemplate);

// ---- Length optimisation (11122) and its conditions (140) ----
using OP = CStage2_OptimizeDlg;
// The check column is locked, unlike the one in the adjustment table, so its tick shows a state
// and cannot be set by the user. rowNumbers is left at the default of GridDesign here, whereas the
// other designs of this file switch the numbers off.
const GridDesign kOptimizeGrid = {
    .rows = 0,
    .columns = {{.heading = "", .width = 3, .type = GRID_TYPE_CHECK, .locked = true, .hAlign = GRID_ALIGN_CENTER},
                AdjustStatic(7), AdjustStatic(7), AdjustStatic(7), AdjustStatic(10), AdjustStatic(7)},
    .rowHeaderWidth = 4,
};
// The conditions in the upper box are Static controls, so they can be read here but not typed
// over; the dialog of conditions further down has the matching fields. The buttons for details,
// costs, error information and the final choice start with WS_DISABLED, since there is no result
// to act on before a run, and code has to enable them. IDOK is a plain PushButton, and no control
// in this list is the default button. The run button, progress bar, table and close button all end
// at 413.
const DialogTemplate kOptimizeTemplate = {
    OP::IDD, "補強材長さ最適化", 420, 250,
    {
        {CtlKind::PushButton, OP::IDC_CONDITIONS, "条件設定", 7, 7, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "最適化条件", 62, 2, 280, 50},
        {CtlKind::Static, -1, "補強材長さの変化方法", 68, 12, 80, 9},
        {CtlKind::Static, OP::IDC_METHOD, "", 150, 12, 80, 9},
        {CtlKind::Static, -1, "計算ピッチ =", 236, 12, 46, 9},
        {CtlKind::Static, OP::IDC_PITCH, "", 284, 12, 30, 9},
        {CtlKind::Static, -1, "(m)", 316, 12, 14, 9},
        {CtlKind::Static, -1, "本数の変化単位 =", 68, 24, 64, 9},
        {CtlKind::Static, OP::IDC_UNIT, "", 134, 24, 20, 9},
        {CtlKind::Static, -1, "(段)", 156, 24, 16, 9},
        {CtlKind::Static, -1, "全長の最低長 =", 236, 24, 54, 9},
        {CtlKind::Static, OP::IDC_MIN_TOTAL, "", 292, 24, 30, 9},
        {CtlKind::Static, -1, "(m)", 324, 24, 14, 9},
        {CtlKind::Static, -1, "補強材調整方向 =", 68, 36, 64, 9},
        {CtlKind::Static, OP::IDC_DIRECTION, "", 134, 36, 60, 9},
        {CtlKind::PushButton, OP::IDC_RUN, "計算開始", 356, 7, 57, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "計画安全率 Fsp = ", 7, 58, 64, 9},
        {CtlKind::Static, OP::IDC_FSP, "", 72, 58, 30, 9},
        {CtlKind::Progress, OP::IDC_PROGRESS, "", 110, 57, 303, 10},
        {CtlKind::Grid, OP::IDC_GRID, "", 7, 72, 406, 146, WS_TABSTOP, {}, &kOptimizeGrid},
        {CtlKind::PushButton, OP::IDC_DETAIL, "配置別詳細", 7, 226, 50, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, OP::IDC_COST, "工事費詳細", 60, 226, 50, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, OP::IDC_COST_ERR, "ｴﾗｰ情報", 113, 226, 36, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, OP::IDC_COPY, "ｺﾋﾟｰ", 152, 226, 30, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDOK, "配置決定", 300, 226, 54, 15, WS_TABSTOP | WS_DISABLED},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 359, 226, 54, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// The constructor runs once at program start, however often the dialog is opened. The template has
// static storage, so it stays valid for as long as dialogs can be created from it.
const plat::DialogTemplateRegistrar kOptimizeRegistered(kOptimizeTemplate);

using OJ = COptimizeJoukenDlg;
// IDC_SAME starts one radio group and IDC_UP another of three choices, so the way of changing and
// the direction are chosen independently. The two fields beside IDC_RANGE count steps from 1 to
// 99. The pitch cannot go below 0.001, since a step of zero would leave a length unchanged however
// often it is applied; the two least lengths may be 0. Both pictures have the id -1, so they
// cannot be told apart by id.
const DialogTemplate kOptimizeJoukenTemplate = {
    OJ::IDD, "最適化の条件設定", 260, 170,
    {
        {CtlKind::GroupBox, -1, "長さの変化方法", 7, 4, 246, 40},
        {CtlKind::RadioButton, OJ::IDC_SAME, "数本同時に同じ長さで変化", 14, 16, 110, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, OJ::IDC_SLANTED, "斜め形状で変化", 14, 28, 110, 10},
        {CtlKind::Picture, -1, "", 130, 12, 56, 28},
        {CtlKind::Picture, -1, "", 190, 12, 56, 28},
        {CtlKind::Static, -1, "本数の変化単位", 14, 52, 60, 9},
        {CtlKind::NumEdit, OJ::IDC_UNIT, "", 80, 50, 30, 12, WS_TABSTOP, {.decimals = 0, .lo = 0, .hi = 99}},
        {CtlKind::GroupBox, -1, "調整方向", 7, 66, 246, 42},
        {CtlKind::RadioButton, OJ::IDC_UP, "最下段　→　最上段", 14, 78, 90, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, OJ::IDC_DOWN, "最上段　→　最下段", 110, 78, 90, 10},
        {CtlKind::RadioButton, OJ::IDC_RANGE, "範囲特定", 14, 92, 50, 10},
        {CtlKind::NumEdit, OJ::IDC_FROM, "", 70, 90, 24, 12, WS_TABSTOP, {.decimals = 0, .lo = 1, .hi = 99}},
        {CtlKind::Static, -1, "～", 98, 92, 10, 9},
        {CtlKind::NumEdit, OJ::IDC_TO, "", 110, 90, 24, 12, WS_TABSTOP, {.decimals = 0, .lo = 1, .hi = 99}},
        {CtlKind::Static, -1, "(段)", 138, 92, 16, 9},
        {CtlKind::Static, -1, "計算ピッチ", 14, 116, 60, 9},
        {CtlKind::NumEdit, OJ::IDC_PITCH, "", 80, 114, 36, 12, WS_TABSTOP, {.decimals = 3, .lo = 0.001, .hi = 9.999}},
        {CtlKind::Static, -1, "不動地山の最低長", 130, 116, 64, 9},
        {CtlKind::NumEdit, OJ::IDC_MIN_L2, "", 200, 114, 36, 12, WS_TABSTOP, {.decimals = 3, .lo = 0, .hi = 9.999}},
        {CtlKind::Static, -1, "全長の最低長", 14, 132, 60, 9},
        {CtlKind::NumEdit, OJ::IDC_MIN_TOTAL, "", 80, 130, 36, 12, WS_TABSTOP, {.decimals = 3, .lo = 0, .hi = 9.999}},
        {CtlKind::DefPushButton, IDOK, "OK", 140, 150, 54, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 199, 150, 54, 14, WS_TABSTOP},
    }};
// The six groups do not depend on one another's templates, so a group can be moved as a whole,
// provided that AdjustStatic and the aliases it uses stay above it.
const plat::DialogTemplateRegistrar kOptimizeJoukenRegistered(kOptimizeJoukenTemplate);
}  // namespace syousai_layout
