// The templates of the excavation steps of the manual mode and of its two
// assignment dialogs.
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"

namespace kussaku_layout {
using K = CStage4_KussakuDlg;
// Limits shared by the H, L and start elevation fields. The elevation column of the grid below
// repeats the same numbers by hand, so a change here has to be made there too, or the grid and the
// fields would accept different elevations.
constexpr NumSettings kKussakuLevelNum = {.decimals = 3, .lo = -999.999, .hi = 9999.999};

// Only the second column, the excavation elevation, takes input; the other four are locked static
// cells. In the heading texts column 0 is the row header and body columns count from 1, while row
// 0 is the first heading row and -999 the second: {2, -999} puts 掘削標高 over the 9-wide number
// column.
const GridDesign kKussakuGrid = {
    .rows = K::kSlots,
    .columns =
        {
            {.width = 4, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
            {.width = 9, .type = GRID_TYPE_NUMBER, .decimals = 3, .min = -999.999,
             .max = 9999.999, .hAlign = GRID_ALIGN_RIGHT},
            {.width = 7, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT},
            {.heading = "", .width = 2, .type = GRID_TYPE_STATIC, .locked = true},
            {.width = 3, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER},
        },
    .headerRows = 2,
    .rowHeaderWidth = 5,
    .texts = {{0, 0, "施工\nStep"}, {1, -999, "掘削\n段階"}, {2, -999, "掘削標高\n(m)"}, {3, -999, "標高差\n(m)"},
              {5, -999, "全\n部"}},
};

// The order of the entries matters: WS_GROUP opens a radio group that runs to the next control
// with the flag, which is how 1行挿入, without it, pairs with 2行挿入 just above. The grid spans the
// dialog with equal margins: 7 + 406 = 413 leaves 7 of the 420. Its entry holds the address of
// kKussakuGrid, not a copy.
const DialogTemplate kKussakuTemplate = {
    K::IDD, "掘削標高の設定", 420, 300,
    {
        {CtlKind::GroupBox, -1, "掘削標高のマウス設定", 7, 4, 130, 40},
        {CtlKind::RadioButton, K::IDC_TWO_ROWS, "2行挿入 (打設前後を設定)", 14, 16, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_ONE_ROW, "1行挿入", 14, 28, 120, 10},
        {CtlKind::GroupBox, -1, "補強材配置のマウス設定", 142, 4, 130, 40},
        {CtlKind::RadioButton, K::IDC_CARRY, "全施工ステップも自動配置", 149, 16, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_SINGLE, "指定ポイントのみ個別に配置", 149, 28, 120, 10},
        {CtlKind::GroupBox, -1, "補強材位置を指定した場合の標高設定", 277, 4, 136, 70},
        {CtlKind::RadioButton, K::IDC_BY_HEIGHT, "補強材との比高", 284, 16, 70, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, -1, "H =", 356, 16, 14, 9},
        {CtlKind::NumEdit, K::IDC_H, "", 370, 14, 30, 12, WS_TABSTOP | WS_GROUP, kKussakuLevelNum},
        {CtlKind::RadioButton, K::IDC_BY_LENGTH, "補強材からの斜長", 284, 32, 70, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, -1, "L =", 356, 32, 14, 9},
        {CtlKind::NumEdit, K::IDC_L, "", 370, 30, 30, 12, WS_TABSTOP, kKussakuLevelNum},
        {CtlKind::Static, -1, "(m)", 402, 24, 10, 9},
        {CtlKind::Static, -1, "切下げ丸め", 284, 52, 44, 9},
        {CtlKind::ComboList, K::IDC_ROUND, "", 330, 50, 40, 90, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_PITCH, "等ピッチで代入", 7, 50, 64, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_HEADS, "補強材位置で代入", 74, 50, 70, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_FACING, "のり面工下端で代入", 147, 50, 74, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_CLEAR, "すべてクリア", 224, 50, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_INSERT, "行挿入", 7, 80, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_DELETE, "行削除", 50, 80, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_ALL_ON, "●印 全配置", 100, 80, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, K::IDC_ALL_OFF, "●印 全クリア", 153, 80, 50, 14, WS_TABSTOP},
        {CtlKind::Grid, K::IDC_GRID, "", 7, 98, 406, 170, WS_TABSTOP, {}, &kKussakuGrid},
        {CtlKind::Static, K::IDC_NOTE, "(※)マウス挿入可 (+Shiftで節点選択)", 7, 276, 160, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 306, 278, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 362, 278, 50, 14, WS_TABSTOP},
    },
    DS_RESIZE};
// Constructed while the program's static objects are initialised. Within one source file that goes
// from top to bottom, so the grid design and the template have to stay above this line.
const plat::DialogTemplateRegistrar kKussakuRegistered(kKussakuTemplate);

using TP = CStage4_TouPitchDlg;
// The pitch has a range of its own, 0.001 to 99.999, which keeps zero and negative pitches out of
// the field. The button labelled 代入 keeps the id IDOK, so the dialog receives it as an ordinary
// OK.
const DialogTemplate kTouPitchTemplate = {
    TP::IDD, "等ピッチで代入", 180, 110,
    {
        {CtlKind::GroupBox, -1, "掘削ピッチ", 7, 4, 166, 46},
        {CtlKind::Static, -1, "切土開始標高", 14, 17, 60, 9},
        {CtlKind::NumEdit, TP::IDC_START, "", 80, 15, 50, 12, WS_TABSTOP, kKussakuLevelNum},
        {CtlKind::Static, -1, "掘削標高のピッチ", 14, 33, 64, 9},
        {CtlKind::NumEdit, TP::IDC_PITCH, "", 80, 31, 50, 12, WS_TABSTOP, {.decimals = 3, .lo = 0.001, .hi = 99.999}},
        {CtlKind::RadioButton, TP::IDC_TWO_ROWS, "2行挿入 (打設前後を設定)", 14, 56, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, TP::IDC_ONE_ROW, "1行挿入", 14, 68, 120, 10},
        {CtlKind::DefPushButton, IDOK, "代入", 66, 88, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 122, 88, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTouPitchRegistered(kTouPitchTemplate);

using HI = CStage4_HokyoItiDainyuu2Dlg;
// One definition for the four coordinate columns, so that their width and alignment cannot drift
// apart.
GridColumn HokyoItiColumn() {
  return {.width = 8, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// The design has no body rows, since their number depends on the data. Each span reads column,
// row, columns, rows: {3, 0, 2, 1} stretches 切り下げ丸め配置座標 over columns 3 and 4 of the first heading
// row, above their own X and Y in the second.
const GridDesign kHokyoItiGrid = {
    .rows = 0,
    .columns = {HokyoItiColumn(), HokyoItiColumn(), HokyoItiColumn(), HokyoItiColumn()},
    .headerRows = 2,
    .rowHeaderWidth = 4,
    .texts = {{0, 0, "No"}, {1, 0, "補強材配置座標"}, {3, 0, "切り下げ丸め配置座標"}, {1, -999, "X (m)"}, {2, -999, "Y (m)"},
              {3, -999, "X (m)"}, {4, -999, "Y (m)"}},
    .spans = {{1, 0, 2, 1}, {3, 0, 2, 1}},
};
const DialogTemplate kHokyoItiTemplate = {
    HI::IDD, "補強材位置で代入", 220, 220,
    {
        {CtlKind::Grid, HI::IDC_GRID, "", 7, 7, 206, 150, WS_TABSTOP, {}, &kHokyoItiGrid},
        {CtlKind::RadioButton, HI::IDC_TWO_ROWS, "2行挿入 (打設前後を設定)", 14, 164, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HI::IDC_ONE_ROW, "1行挿入", 14, 176, 120, 10},
        {CtlKind::DefPushButton, IDOK, "代入", 106, 198, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 162, 198, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHokyoItiRegistered(kHokyoItiTemplate);
}  // namespace kussaku_layout
