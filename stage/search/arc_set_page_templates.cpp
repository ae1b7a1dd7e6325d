// The templates of the six method pages of the circle search range.
#include "stage/search/arc_set_page.h"
#include "stage/search/search_common.h"

namespace arc_page_layout {
using P = CStage1_ArcSetPage;

// Builds a numeric table with the same lower and upper limit in each column. Automatic row numbers
// are off because column 0 carries the row headings given here.
GridDesign TableGrid(long rows, std::vector<CString> columns, std::vector<CString> rowHeadings) {
  GridDesign d;
  d.rows = rows;
  // A lone column is made wider, 10 against 8; of the designs below this applies to the single
  // pass point.
  for (const CString& c : columns)
    d.columns.push_back({c, columns.size() == 1 ? 10.0 : 8.0, GRID_TYPE_NUMBER, 4, -search::kCoordLimit,
                         search::kCoordLimit});
  d.rowNumbers = false;
  d.rowHeaderWidth = 5.0;
  // Headings are counted from 0 and grid rows from 1, so heading 0 goes to row 1.
  for (size_t i = 0; i < rowHeadings.size(); ++i) d.texts.push_back({0, static_cast<long>(i) + 1, rowHeadings[i]});
  return d;
}
// The order of columns and rows is fixed by the page code, which reads start, end and pitch from
// columns 1 to 3 and X and Y from rows 1 and 2. The control lists keep pointers to these designs,
// so they must last as long as the templates.
const GridDesign kCentreGrid = TableGrid(2, {"開始", "終了", "ピッチ"}, {"X座標", "Y座標"});
const GridDesign kRadiusGrid = TableGrid(1, {"開始", "終了", "ピッチ"}, {"半径"});
const GridDesign kDepthGrid = TableGrid(1, {"開始", "終了", "ピッチ"}, {"深度"});
const GridDesign kPass1Grid = TableGrid(2, {"通過点"}, {"X座標", "Y座標"});
const GridDesign kPass2Grid = TableGrid(2, {"通過点①", "通過点②"}, {"X座標", "Y座標"});
const GridDesign kPass3Grid = TableGrid(2, {"1点目", "2点目"}, {"X座標", "Y座標"});


// Grids show their rows under the heading with room for the scroll bars.
constexpr int kOneRow = 38, kTwoRows = 50;
// The picture ends at 64 and this column runs from 70 to 254, inside the page width of 259.
constexpr int kLeft = 70, kWidth = 184;

// The centre part every page but "通過点と半径" has.
std::vector<ControlItem> CentreControls() {
  // This block ends at 78 on the right-hand side, and the pages put their own part from 84
  // downwards.
  return {
      {CtlKind::Picture, P::IDC_PICTURE, "", 4, 4, 60, 122},
      {CtlKind::Static, 0, "円弧中心範囲（画面上でﾏｳｽ入力できます）", kLeft, 2, kWidth, 10},
      {CtlKind::Grid, P::IDC_CENTRE, "", kLeft, 12, kWidth, kTwoRows, WS_TABSTOP, {}, &kCentreGrid},
      {CtlKind::CheckBox, P::IDC_USE_POLY, "中心範囲を多角形で規制", kLeft, 67, 110, 10, WS_TABSTOP},
      {CtlKind::PushButton, P::IDC_POLY, "多角形入力", 194, 65, 60, 13, WS_TABSTOP},
  };
}
// Takes the list by value, adds the button and returns it. The button lies under the picture, from
// 130 to 144 of the page height of 150.
std::vector<ControlItem> WithSecondSet(std::vector<ControlItem> c) {
  c.push_back({CtlKind::PushButton, P::IDC_SECOND, "2次追跡の設定", 4, 130, 60, 14, WS_TABSTOP});
  return c;
}
// Shared by the radius and the depth page, which differ in control id, caption and grid design.
// The id must be the one RangeGrid looks up for that kind.
std::vector<ControlItem> RangePage(int gridId, const char* caption, const GridDesign* grid) {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, caption, kLeft, 84, kWidth, 10});
  c.push_back({CtlKind::Grid, gridId, "", kLeft, 94, kWidth, kOneRow, WS_TABSTOP, {}, grid});
  return WithSecondSet(c);
}
std::vector<ControlItem> Pass1Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, "円弧通過点（画面上でﾏｳｽ入力できます）", kLeft, 84, kWidth, 10});
  c.push_back({CtlKind::Grid, P::IDC_PASS, "", kLeft, 94, 96, kTwoRows, WS_TABSTOP, {}, &kPass1Grid});
  // Starts hidden and is made visible by ShowToe. The grid ends at 166, which leaves room for the
  // box at 172.
  c.push_back({CtlKind::CheckBox, P::IDC_TOE, "掘削面の下端部", 172, 96, 80, 10, WS_TABSTOP | WS_HIDDEN});
  return WithSecondSet(c);
}
// Built without the centre part, in line with HasCentre being false for kind 3, so it has no
// polygon controls and no button for the secondary tracking.
std::vector<ControlItem> Pass2Page() {
  return {
      {CtlKind::Picture, P::IDC_PICTURE, "", 4, 4, 60, 118},
      {CtlKind::Static, 0, "円弧通過点（画面上でマウス入力できます）", kLeft, 2, kWidth, 10},
      {CtlKind::Grid, P::IDC_PASS, "", kLeft, 12, 130, kTwoRows, WS_TABSTOP, {}, &kPass2Grid},
      {CtlKind::Static, 0, "円弧半径の範囲", kLeft, 70, kWidth, 10},
      {CtlKind::Grid, P::IDC_RADIUS, "", kLeft, 80, kWidth, kOneRow, WS_TABSTOP, {}, &kRadiusGrid},
  };
}
std::vector<ControlItem> Pass3Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, "円弧通過範囲（画面上でﾏｳｽ入力できます）", kLeft, 84, kWidth, 10});
  c.push_back({CtlKind::Grid, P::IDC_PASS, "", kLeft, 94, 130, kTwoRows, WS_TABSTOP, {}, &kPass3Grid});
  c.push_back({CtlKind::Static, 0, "半径ﾋﾟｯﾁ =", 204, 96, 50, 10});
  // A single edit takes the place of a range grid, because this page asks for a radius pitch but
  // for no start or end radius.
  c.push_back({CtlKind::NumEdit, P::IDC_RAD_PITCH, "", 204, 108, 40, 13, WS_TABSTOP, search::MetreEdit(4, 9999.9999)});
  c.push_back({CtlKind::Static, 0, "m", 246, 110, 10, 10});
  return WithSecondSet(c);
}
std::vector<ControlItem> Pass4Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::GroupBox, 0, "円弧通過点の一覧", kLeft, 84, kWidth, 44});
  // There is no point grid on this page; the button has the owner open the list of pass points.
  c.push_back({CtlKind::PushButton, P::IDC_LIST, "通過点一覧の設定", kLeft + 8, 96, 84, 14, WS_TABSTOP});
  c.push_back({CtlKind::Static, 0, "（画面上でﾏｳｽ入力できます）", kLeft + 8, 113, 150, 10});
  return WithSecondSet(c);
}

// The ids of these templates must equal the IDD values of the page classes, which pass them to the
// dialog constructor.
const DialogTemplate kRadiusPage = {11022, "", 259, 150, RangePage(P::IDC_RADIUS, "円弧半径の範囲", &kRadiusGrid),
                                    DS_CHILD};
const DialogTemplate kDepthPage = {11023, "", 259, 150, RangePage(P::IDC_DEPTH, "円弧深度の範囲", &kDepthGrid),
                                   DS_CHILD};
const DialogTemplate kPass1Page = {11024, "", 259, 150, Pass1Page(), DS_CHILD};
const DialogTemplate kPass2Page = {11025, "", 259, 150, Pass2Page(), DS_CHILD};
const DialogTemplate kPass3Page = {11026, "", 259, 150, Pass3Page(), DS_CHILD};
const DialogTemplate kPass4Page = {11487, "", 259, 150, Pass4Page(), DS_CHILD};
// Creating these objects at program start registers the templates. They have to stay below the
// templates and grid designs, since objects in one source file are initialised in the order they
// are written.
const plat::DialogTemplateRegistrar kArcPagesRegistered[] = {
    plat::DialogTemplateRegistrar(kRadiusPage), plat::DialogTemplateRegistrar(kDepthPage),
    plat::DialogTemplateRegistrar(kPass1Page),  plat::DialogTemplateRegistrar(kPass2Page),
    plat::DialogTemplateRegistrar(kPass3Page),  plat::DialogTemplateRegistrar(kPass4Page),
};
}  // namespace arc_page_layout
