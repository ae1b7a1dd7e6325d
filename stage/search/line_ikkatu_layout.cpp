// The templates of the two batch-input windows of the straight-line trial sets.
#include "stage/search/line_ikkatu_dlg.h"

#include "platform/core/ui.h"

namespace line_ikkatu_layout {
using Shape = CStage1_LineIkkatuDlg;
using Head = CStage1_LineHeadIkkatuDlg;
// The column order is a contract with CStage1_LineIkkatuDlg, which addresses the cells by number:
// 1 start, 2 tilde, 3 end, 4 pitch, 5 shape. The combo entries are separated by tabs, and their
// index 0 to 2 is the m_nLineType stored.
GridDesign ShapeRow() {
  GridDesign d;
  d.rows = 1;
  d.headerRows = 2;
  d.rowNumbers = false;
  d.columns = {
      {"傾斜角 (°)", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 2.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"すべり形状", 14.0, GRID_TYPE_COMBO, 0, 0, 0, 0, false, "直線\t2直線：頭部範囲\t2直線：頭部1点"},
  };
  d.texts = {{1, -999, "開始"}, {3, -999, "終了"}, {4, -999, "ピッチ"}};
  // The spans read column, row, columns, rows: the first title covers columns 1 to 4 of the upper
  // header line, the shape title both lines of column 5.
  d.spans = {{1, -1000, 4, 1}, {5, -1000, 1, 2}};
  return d;
}
// Columns 1 to 4 get no lower titles here; CStage1_LineHeadIkkatuDlg::OnInitDialog puts them in,
// with their line breaks.
GridDesign HeadRow() {
  GridDesign d;
  d.rows = 1;
  d.headerRows = 2;
  d.rowNumbers = false;
  const double lo = -search::kCoordLimit, hi = search::kCoordLimit;
  d.columns = {
      {"すべり頭部", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 6.0, GRID_TYPE_NUMBER, 2, 0.0, 90.0},
      {"", 7.0, GRID_TYPE_BUTTON},
      {"頭部有効範囲 (m)", 5.0, GRID_TYPE_CHECK},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
      {"", 2.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true},
      {"", 7.0, GRID_TYPE_NUMBER, 3, lo, hi},
  };
  d.texts = {{5, -999, "考慮"}, {6, -999, "開始X"}, {8, -999, "終了X"}};
  d.spans = {{1, -1000, 4, 1}, {5, -1000, 4, 1}};
  return d;
}
// The templates below hold the addresses of these two designs, so the designs need static lifetime
// and stand before them.
const GridDesign kShapeRow = ShapeRow();
const GridDesign kHeadRow = HeadRow();
const DialogTemplate kLineIkkatuTemplate = {
    Shape::IDD,
    "傾斜角・形状一括入力",
    200,
    96,
    {
        {CtlKind::CheckBox, Shape::IDC_NO_SHAPE, "代入しない", 118, 4, 60, 10, WS_TABSTOP},
        {CtlKind::Grid, Shape::IDC_GRID, "", 5, 16, 190, 56, WS_TABSTOP, {}, &kShapeRow},
        {CtlKind::DefPushButton, IDOK, "OK", 106, 76, 42, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 152, 76, 42, 15, WS_TABSTOP},
    },
};
const DialogTemplate kLineHeadIkkatuTemplate = {
    Head::IDD,
    "すべり頭部一括入力",
    300,
    96,
    {
        {CtlKind::CheckBox, Head::IDC_NO_STRENGTH, "代入しない", 110, 4, 56, 10, WS_TABSTOP},
        {CtlKind::CheckBox, Head::IDC_NO_RANGE, "代入しない", 170, 4, 56, 10, WS_TABSTOP},
        {CtlKind::Grid, Head::IDC_GRID, "", 5, 16, 290, 56, WS_TABSTOP, {}, &kHeadRow},
        {CtlKind::Static, 0, "※ﾏｳｽ入力可", 5, 79, 60, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 206, 76, 42, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 252, 76, 42, 15, WS_TABSTOP},
    },
};
// Objects of one source file are initialised in the order of their definition, so the designs and
// templates are complete when the registrars receive them.
const plat::DialogTemplateRegistrar kLineIkkatuRegistered(kLineIkkatuTemplate);
const plat::DialogTemplateRegistrar kLineHeadIkkatuRegistered(kLineHeadIkkatuTemplate);
}  // namespace line_ikkatu_layout
