// The template of the straight-line search range window.
#include "stage/search/line_keijou_dlg.h"

#include "platform/core/ui.h"
#include "stage/search/range_common.h"

namespace line_keijou_layout {
using D = CStage1_LineKeijouDlg;
// Both grids of the window are built from this one design, so a COL_ number means the same column
// in either and only the row count differs. The view code can therefore pick the grid by mode and
// go on with the same column numbers.
GridDesign SetsGrid(long rows) {
  GridDesign d;
  d.rows = rows;
  d.headerRows = 2;
  // Coordinates may have either sign, inclinations only 0 to 90: the slope direction is applied
  // later, when Direction mirrors the angle, so it is not entered in the cells.
  const double lo = -search::kCoordLimit, hi = search::kCoordLimit;
  // The position in this list is the column number, counted from 1 in the texts and spans below.
  // Adding or moving an entry shifts the headings, the spans and the columns the view code writes
  // to. The decimals agree with what the picks write: 3 for the end point and the head range, 4
  // for the head point.
  d.columns = {
      {"すべり末端", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 2.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"すべり形状", 13.0, GRID_TYPE_COMBO, 0, 0, 0, 0, false, "直線\t2直線：頭部複数\t2直線：頭部1点"},
      {"すべり頭部", 8.0, GRID_TYPE_NUMBER, 4, lo, hi},
      {"", 8.0, GRID_TYPE_NUMBER, 4, lo, hi},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 7.0, GRID_TYPE_BUTTON},
      {"", 5.0, GRID_TYPE_CHECK},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 2.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
  };
  // The first number is the column: 5 is the fifth entry above, the end of the inclination range.
  // Columns 4 and 14 are narrow separators without a heading, and column 7 has just its title from
  // the list above.
  d.texts = {
      {1, -999, "X座標\n(m)"},
      {2, -999, "Y座標\n(m)"},
      {3, -999, "傾斜角\n開始(°)"},
      {5, -999, "終了\n(°)"},
      {6, -999, "ピッチ\n(°)"},
      {8, -999, "X座標\n(m)"},
      {9, -999, "Y座標\n(m)"},
      {10, -999, "傾斜角\n(°)"},
      {11, -999, "すべり\n強度"},
      {12, -999, "考慮"},
      {13, -999, "頭部有効範囲\n開始X(m)"},
      {15, -999, "終了X(m)"},
  };
  // The first span covers columns 1 to 6 and the second columns 8 to 15 (8 + 8 - 1), which leaves
  // the shape column 7 standing alone between the two groups.
  d.spans = {{1, -1000, 6, 1}, {8, -1000, 8, 1}};
  return d;
}
// The grid designs stand before the template because it keeps their addresses, and objects of one
// source file are built in the order they are defined.
const GridDesign kSetsGrid = SetsGrid(D::kRows);
const GridDesign kSingleGrid = SetsGrid(1);
const GridDesign kLineStrataGrid = search::NoPassStrataGrid();
// IDC_SETS and IDC_SINGLE start at the same place, as do IDC_COPY_PREVIOUS and IDC_POINT, so just
// one of each pair can be seen in full at a time.
const DialogTemplate kLineKeijouTemplate = {
    D::IDD,
    "直線範囲",
    458,
    343,
    {
        {CtlKind::Static, D::IDC_PICTURE, "", 5, 5, 150, 90, SS_SUNKEN},
        {CtlKind::PushButton, D::IDC_PASS_LINES, "通過線", 162, 8, 44, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_PASS_COUNT, "なし", 208, 11, 30, 10},
        {CtlKind::PushButton, D::IDC_NOPASS_LINES, "不通過線", 162, 26, 44, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_NOPASS_COUNT, "なし", 208, 29, 30, 10},
        {CtlKind::Static, 0, "不通過層 （設定：ON で不通過となります）", 245, 5, 160, 10},
        {CtlKind::Grid, D::IDC_STRATA, "", 245, 16, 130, 56, WS_TABSTOP, {}, &kLineStrataGrid},
        {CtlKind::PushButton, D::IDC_KAISETU, "解説", 408, 8, 44, 14, WS_TABSTOP},
        {CtlKind::GroupBox, 0, "頭部座標の設定 (2直線：頭部複数)", 162, 74, 290, 40},
        {CtlKind::RadioButton, D::IDC_HEAD_CHANGE, "地形変化点とする(すべり末端より奥の地形座標)", 168, 85, 220, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_HEAD_LIST, "頭部座標を指定する", 168, 98, 120, 10},
        {CtlKind::PushButton, D::IDC_HEAD_INPUT, "座標入力", 300, 96, 50, 14, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_KATAN, "すべり末端は各掘削面の下端部とする", 5, 100, 150, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_PITCH, "末端座標\n等ピッチ代入", 5, 118, 72, 22, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_INSERT, "挿入", 82, 122, 34, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DUPLICATE, "複製", 118, 122, 34, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, "削除", 154, 122, 34, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_BATCH_SHAPE, "傾斜・形状\n一括設定", 196, 118, 68, 22, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_BATCH_HEAD, "すべり頭部\n一括設定", 268, 118, 68, 22, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_SETS, "", 5, 144, 448, 170, WS_TABSTOP, {}, &kSetsGrid},
        {CtlKind::Grid, D::IDC_SINGLE, "", 5, 144, 448, 40, WS_TABSTOP, {}, &kSingleGrid},
        {CtlKind::CheckBox, D::IDC_MOUSE, "マウス入力", 5, 322, 50, 10, WS_TABSTOP},
        {CtlKind::Static, D::IDC_HINT, "(+Shiftで節点選択、+Ctrlで線上選択)", 58, 322, 140, 10},
        {CtlKind::PushButton, D::IDC_COPY, "ｺﾋﾟｰ", 200, 319, 30, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_MEMBERS, "補強材位置で代入(末端)", 234, 319, 80, 16, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_COPY_PREVIOUS, "前の条件をｺﾋﾟｰ", 318, 319, 62, 16, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_POINT, "Point", 318, 319, 40, 16, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 384, 319, 34, 16, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 420, 319, 34, 16, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kLineKeijouRegistered(kLineKeijouTemplate);
}  // namespace line_keijou_layout
