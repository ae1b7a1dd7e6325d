// The templates of the six method pages of the circle search range.
#include "stage/search/arc_set_page.h"
#include "stage/search/search_common.h"

namespace arc_page_layout {
using P = CStage1_ArcSetPage;

GridDesign TableGrid(long rows, std::vector<CString> columns, std::vector<CString> rowHeadings) {
  GridDesign d;
  d.rows = rows;
  for (const CString& c : columns)
    d.columns.push_back({c, columns.size() == 1 ? 12.0 : 9.0, GRID_TYPE_NUMBER, 4, -search::kCoordLimit,
                         search::kCoordLimit});
  d.rowNumbers = false;
  d.rowHeaderWidth = 6.0;
  for (size_t i = 0; i < rowHeadings.size(); ++i) d.texts.push_back({0, static_cast<long>(i) + 1, rowHeadings[i]});
  return d;
}
const GridDesign kCentreGrid = TableGrid(2, {"開始", "終了", "ピッチ"}, {"X座標", "Y座標"});
const GridDesign kRadiusGrid = TableGrid(1, {"開始", "終了", "ピッチ"}, {"半径"});
const GridDesign kDepthGrid = TableGrid(1, {"開始", "終了", "ピッチ"}, {"深度"});
const GridDesign kPass1Grid = TableGrid(2, {"通過点"}, {"X座標", "Y座標"});
const GridDesign kPass2Grid = TableGrid(2, {"通過点①", "通過点②"}, {"X座標", "Y座標"});
const GridDesign kPass3Grid = TableGrid(2, {"1点目", "2点目"}, {"X座標", "Y座標"});

NumSettings PitchSettings() {
  NumSettings n;
  n.decimals = 4;
  n.lo = 0.0;
  n.hi = 9999.9999;
  return n;
}

// The centre part every page but "通過点と半径" has.
std::vector<ControlItem> CentreControls() {
  return {
      {CtlKind::Picture, P::IDC_PICTURE, "", 4, 4, 80, 122},
      {CtlKind::Static, 0, "円弧中心範囲（画面上でﾏｳｽ入力できます）", 90, 4, 164, 10},
      {CtlKind::Grid, P::IDC_CENTRE, "", 90, 14, 164, 36, WS_TABSTOP, {}, &kCentreGrid},
      {CtlKind::CheckBox, P::IDC_USE_POLY, "中心範囲を多角形で規制", 90, 54, 100, 10, WS_TABSTOP},
      {CtlKind::PushButton, P::IDC_POLY, "多角形入力", 194, 52, 60, 13, WS_TABSTOP},
  };
}
std::vector<ControlItem> WithSecondSet(std::vector<ControlItem> c) {
  c.push_back({CtlKind::PushButton, P::IDC_SECOND, "2次追跡の設定", 194, 116, 60, 14, WS_TABSTOP});
  return c;
}
std::vector<ControlItem> RangePage(int gridId, const char* caption, const GridDesign* grid) {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, caption, 90, 72, 164, 10});
  c.push_back({CtlKind::Grid, gridId, "", 90, 82, 164, 24, WS_TABSTOP, {}, grid});
  return WithSecondSet(c);
}
std::vector<ControlItem> Pass1Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, "円弧通過点（画面上でﾏｳｽ入力できます）", 90, 72, 164, 10});
  c.push_back({CtlKind::Grid, P::IDC_PASS, "", 90, 82, 100, 36, WS_TABSTOP, {}, &kPass1Grid});
  c.push_back({CtlKind::CheckBox, P::IDC_TOE, "掘削面の下端部", 90, 120, 80, 10, WS_TABSTOP | WS_HIDDEN});
  return WithSecondSet(c);
}
std::vector<ControlItem> Pass2Page() {
  return {
      {CtlKind::Picture, P::IDC_PICTURE, "", 4, 4, 80, 114},
      {CtlKind::Static, 0, "円弧通過点（画面上でマウス入力できます）", 90, 4, 164, 10},
      {CtlKind::Grid, P::IDC_PASS, "", 90, 14, 130, 36, WS_TABSTOP, {}, &kPass2Grid},
      {CtlKind::Static, 0, "円弧半径の範囲", 90, 58, 164, 10},
      {CtlKind::Grid, P::IDC_RADIUS, "", 90, 68, 164, 24, WS_TABSTOP, {}, &kRadiusGrid},
  };
}
std::vector<ControlItem> Pass3Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::Static, 0, "円弧通過範囲（画面上でﾏｳｽ入力できます）", 90, 72, 164, 10});
  c.push_back({CtlKind::Grid, P::IDC_PASS, "", 90, 82, 130, 36, WS_TABSTOP, {}, &kPass3Grid});
  c.push_back({CtlKind::Static, 0, "半径ﾋﾟｯﾁ =", 90, 122, 40, 10});
  c.push_back({CtlKind::NumEdit, P::IDC_RAD_PITCH, "", 132, 120, 40, 13, WS_TABSTOP, PitchSettings()});
  c.push_back({CtlKind::Static, 0, "m", 174, 122, 10, 10});
  return WithSecondSet(c);
}
std::vector<ControlItem> Pass4Page() {
  std::vector<ControlItem> c = CentreControls();
  c.push_back({CtlKind::GroupBox, 0, "円弧通過点の一覧", 90, 70, 164, 40});
  c.push_back({CtlKind::PushButton, P::IDC_LIST, "通過点一覧の設定", 98, 82, 84, 14, WS_TABSTOP});
  c.push_back({CtlKind::Static, 0, "（画面上でﾏｳｽ入力できます）", 98, 98, 150, 10});
  return WithSecondSet(c);
}

const DialogTemplate kRadiusPage = {11022, "", 259, 134, RangePage(P::IDC_RADIUS, "円弧半径の範囲", &kRadiusGrid),
                                    DS_CHILD};
const DialogTemplate kDepthPage = {11023, "", 259, 134, RangePage(P::IDC_DEPTH, "円弧深度の範囲", &kDepthGrid),
                                   DS_CHILD};
const DialogTemplate kPass1Page = {11024, "", 259, 134, Pass1Page(), DS_CHILD};
const DialogTemplate kPass2Page = {11025, "", 259, 126, Pass2Page(), DS_CHILD};
const DialogTemplate kPass3Page = {11026, "", 259, 134, Pass3Page(), DS_CHILD};
const DialogTemplate kPass4Page = {11487, "", 259, 134, Pass4Page(), DS_CHILD};
const plat::DialogTemplateRegistrar kArcPagesRegistered[] = {
    plat::DialogTemplateRegistrar(kRadiusPage), plat::DialogTemplateRegistrar(kDepthPage),
    plat::DialogTemplateRegistrar(kPass1Page),  plat::DialogTemplateRegistrar(kPass2Page),
    plat::DialogTemplateRegistrar(kPass3Page),  plat::DialogTemplateRegistrar(kPass4Page),
};
}  // namespace arc_page_layout
