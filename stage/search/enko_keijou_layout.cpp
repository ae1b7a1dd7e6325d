// The template of the circle search range window.
#include "stage/search/enko_keijou_dlg.h"

#include "platform/core/ui.h"
#include "stage/search/range_common.h"

namespace enko_keijou_layout {
using D = CStage1_EnkoKeijouDlg;
// Row and column order is a contract with LoadFromEngine and ReadValidRangeInto, which address the
// cells by plain numbers: rows X and Y, columns 1 to 3 for check, start and end.
GridDesign LimitGrid() {
  GridDesign d;
  d.rows = 2;
  d.columns = {
      {"考慮", 4.0, GRID_TYPE_CHECK},
      {"開始", 8.0, GRID_TYPE_NUMBER, 4, -search::kCoordLimit, search::kCoordLimit},
      {"終了", 8.0, GRID_TYPE_NUMBER, 4, -search::kCoordLimit, search::kCoordLimit},
  };
  d.rowNumbers = false;
  d.rowHeaderWidth = 5.0;
  d.texts = {{0, 1, "X(m)"}, {0, 2, "Y(m)"}};
  return d;
}
// The grids stand above the template because it holds their addresses, and globals of one source
// file are initialised in the order they are written. The registrar at the end relies on the same
// order.
const GridDesign kLimitGrid = LimitGrid();
const GridDesign kStrataGrid = search::NoPassStrataGrid();
// The copy and Point buttons share one place, and OnInitDialog hides one of them: the copy in
// stage 1, Point in other stages. The hidden frame inside the tab gives the pages their position
// and size.
const DialogTemplate kEnkoKeijouTemplate = {
    D::IDD,
    "円弧範囲の設定",
    270,
    352,
    {
        {CtlKind::Tab, D::IDC_TAB, "", 3, 3, 264, 172, WS_TABSTOP},
        {CtlKind::Static, D::IDC_FRAME, "", 5, 20, 259, 150, WS_HIDDEN},
        {CtlKind::GroupBox, 0, "円弧の制限条件", 3, 178, 264, 148},
        {CtlKind::Static, 0, "有効範囲", 10, 190, 100, 10},
        {CtlKind::Grid, D::IDC_LIMIT, "", 10, 200, 160, 50, WS_TABSTOP, {}, &kLimitGrid},
        {CtlKind::Static, 0, "不通過層 （設定：ON で不通過となります）", 10, 254, 170, 10},
        {CtlKind::Grid, D::IDC_STRATA, "", 10, 264, 160, 56, WS_TABSTOP, {}, &kStrataGrid},
        {CtlKind::PushButton, D::IDC_PASS_LINES, "通過線", 178, 200, 48, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_PASS_COUNT, "なし", 228, 203, 34, 10},
        {CtlKind::PushButton, D::IDC_NOPASS_LINES, "不通過線", 178, 220, 48, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_NOPASS_COUNT, "なし", 228, 223, 34, 10},
        {CtlKind::CheckBox, D::IDC_MOUSE, "ﾏｳｽ入力（*の場所）", 6, 334, 96, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_COPY_PREVIOUS, "前の条件をｺﾋﾟｰ", 104, 331, 62, 16, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_POINT, "Point", 104, 331, 62, 16, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 170, 331, 46, 16, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 220, 331, 46, 16, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kEnkoKeijouRegistered(kEnkoKeijouTemplate);
}  // namespace enko_keijou_layout
