// The template of the specified-slip stability calculation (dialog 11020).
#include "platform/core/dialog_template.h"
#include "stage/conditions/sitei_keisan_dlg.h"

namespace {
using SiteiL = CStage1_SiteiKeisanDlg;
// One format serves the calculated Fs, the planned Fsp and the assumed Fs0, so the three can be
// compared digit by digit. A change here reaches the five edits that use it.
constexpr NumSettings kSiteiFs = {.decimals = 3, .lo = 0, .hi = 99};
// No lo or hi is given: the two edits with this format are ES_READONLY and show a calculated
// force, so no typed value has to be limited.
constexpr NumSettings kSiteiPr = {.decimals = 2};
constexpr NumSettings kSiteiC = {.decimals = 3, .lo = 0, .hi = 9999};
constexpr NumSettings kSiteiTan = {.decimals = 3, .lo = 0, .hi = 99};
// With two decimals 89.99 is the last value below 90 degrees, where the tangent has no finite
// value.
constexpr NumSettings kSiteiFai = {.decimals = 2, .lo = 0, .hi = 89.99};

// Builds one value column of the two sum grids. The lock follows from the cell type:
// GRID_TYPE_STATIC gives a locked display column, GRID_TYPE_NUMBER one the user can type in, with
// the same width, four decimals and limits.
GridColumn SiteiSum(long type) {
  return {.heading = "", .width = 14, .type = type, .decimals = 4, .min = -99999999, .max = 99999999,
          .locked = type == GRID_TYPE_STATIC, .hAlign = GRID_ALIGN_RIGHT};
}

// The calculated sums, display only. A text entry is {column, row, text}. There are two row-header
// columns: column 0 holds the name of the sum and column -999 the second one, with symbol and
// unit. So {0, 3} and {-999, 3} together label row 3, and row 0 carries the headings of the load
// cases.
const GridDesign kSiteiResult = {
    .rows = 4,
    .columns = {{SiteiSum(GRID_TYPE_STATIC)}, {SiteiSum(GRID_TYPE_STATIC)}},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{1, 0, "常時"}, {2, 0, "地震時"}, {0, 0, "計算結果"}, {0, 1, "法線力"}, {-999, 1, "ΣN (kN/m)"},
              {0, 2, "間隙水圧"}, {-999, 2, "ΣU (kN/m)"}, {0, 3, "すべり面長"}, {-999, 3, "ΣL (m)"},
              {0, 4, "滑動力"}, {-999, 4, "ΣT (kN/m)"}},
};

// The sums the user enters. Rows 1 and 2 belong to the input by force (ΣS, ΣT), rows 3 to 5 to the
// input by moment (ΣMr, ΣMd, R), matching the two radio buttons of the template. The row order
// differs from kSiteiResult, so a row number of one grid does not fit the other.
const GridDesign kSiteiKaiseki = {
    .rows = 5,
    .columns = {{SiteiSum(GRID_TYPE_NUMBER)}, {SiteiSum(GRID_TYPE_NUMBER)}},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 11,
    .texts = {{1, 0, "常時"}, {2, 0, "地震時"}, {0, 1, "すべり抵抗力"}, {-999, 1, "ΣS(kN/m)"}, {0, 2, "滑動力"},
              {-999, 2, "ΣT(kN/m)"}, {0, 3, "抵抗ﾓｰﾒﾝﾄ"}, {-999, 3, "ΣMr(kN・m/m)"}, {0, 4, "滑動ﾓｰﾒﾝﾄ"},
              {-999, 4, "ΣMd(kN・m/m)"}, {0, 5, "円弧半径"}, {-999, 5, "R(m)"}},
};

// Numbers after the text are x, y, width and height. The two grids share the rectangle 14, 30,
// 283, 72 and the second starts with WS_HIDDEN, so a change of place or size has to be made to
// both. WS_GROUP on the first radio button opens a group, and WS_GROUP on the control after the
// last one closes it: without it on the grid and on the recalculation button the radio pairs would
// run on into the controls that follow. Id -1 marks captions that need no access by id.
const DialogTemplate kSiteiTemplate = {
    SiteiL::IDD, "指定すべり安定計算", 311, 358,
    {
        {CtlKind::GroupBox, -1, "安定計算の結果", 7, 5, 297, 154},
        {CtlKind::CheckBox, SiteiL::IDC_KAISEKI, "解析済の値を使う", 14, 17, 84, 10, WS_TABSTOP},
        {CtlKind::RadioButton, SiteiL::IDC_FORCE, "すべり力で入力", 110, 17, 72, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, SiteiL::IDC_MOMENT, "モーメントで入力", 186, 17, 80, 10},
        {CtlKind::Grid, SiteiL::IDC_RESULT_GRID, "", 14, 30, 283, 72, WS_TABSTOP | WS_GROUP, {}, &kSiteiResult},
        {CtlKind::Grid, SiteiL::IDC_KAISEKI_GRID, "", 14, 30, 283, 72, WS_TABSTOP | WS_HIDDEN, {}, &kSiteiKaiseki},
        {CtlKind::Static, SiteiL::IDC_HEAD_NORMAL, "(常時)", 124, 106, 40, 9},
        {CtlKind::Static, SiteiL::IDC_HEAD_QUAKE, "(地震時)", 190, 106, 40, 9},
        {CtlKind::Static, -1, "安全率", 14, 120, 50, 9},
        {CtlKind::Static, -1, "Fs =", 80, 120, 30, 9},
        {CtlKind::NumEdit, SiteiL::IDC_FS, "", 110, 118, 60, 12, ES_READONLY, kSiteiFs},
        {CtlKind::NumEdit, SiteiL::IDC_FS_QUAKE, "", 180, 118, 60, 12, ES_READONLY, kSiteiFs},
        {CtlKind::Static, -1, "計画安全率", 14, 134, 50, 9},
        {CtlKind::Static, -1, "Fsp =", 80, 134, 30, 9},
        {CtlKind::NumEdit, SiteiL::IDC_FSP, "", 110, 132, 60, 12, WS_TABSTOP, kSiteiFs},
        {CtlKind::NumEdit, SiteiL::IDC_FSP_QUAKE, "", 180, 132, 60, 12, WS_TABSTOP, kSiteiFs},
        {CtlKind::Static, -1, "必要抑止力", 14, 146, 50, 9},
        {CtlKind::Static, -1, "Pr =", 80, 146, 30, 9},
        {CtlKind::NumEdit, SiteiL::IDC_PR, "", 110, 144, 60, 12, ES_READONLY, kSiteiPr},
        {CtlKind::NumEdit, SiteiL::IDC_PR_QUAKE, "", 180, 144, 60, 12, ES_READONLY, kSiteiPr},
        {CtlKind::Static, -1, "(kN/m)", 246, 146, 30, 9},
        {CtlKind::GroupBox, SiteiL::IDC_GYAKU_GROUP, "逆算モード", 7, 162, 297, 58},
        {CtlKind::RadioButton, SiteiL::IDC_GYAKU_NORMAL, "常時", 14, 174, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, SiteiL::IDC_GYAKU_QUAKE, "地震時", 58, 174, 44, 10},
        {CtlKind::Static, SiteiL::IDC_GYAKU_LABEL, "計算値：??逆算", 110, 175, 120, 9},
        {CtlKind::PushButton, SiteiL::IDC_RECALC, "再計算", 246, 172, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, SiteiL::IDC_FS0_LABEL, "仮定安全率", 14, 190, 44, 9},
        {CtlKind::Static, SiteiL::IDC_FS0_NAME, "Fs0 =", 60, 190, 26, 9},
        {CtlKind::NumEdit, SiteiL::IDC_FS0, "", 90, 188, 60, 12, WS_TABSTOP, kSiteiFs},
        {CtlKind::Static, SiteiL::IDC_NOTE, "※逆算地形と計画地形が異なる場合は、ケースコピーを行い座標入力してください", 14, 205, 286, 9},
        {CtlKind::GroupBox, SiteiL::IDC_STRENGTH_GROUP, "すべり面強度", 7, 223, 150, 106},
        {CtlKind::Static, SiteiL::IDC_C_LABEL, "粘着力", 14, 237, 34, 9},
        {CtlKind::Static, SiteiL::IDC_C_NAME, "C =", 50, 237, 20, 9},
        {CtlKind::NumEdit, SiteiL::IDC_C, "", 72, 235, 46, 12, WS_TABSTOP, kSiteiC},
        {CtlKind::Label, SiteiL::IDC_C_UNIT, "(kN/m{^2})", 120, 237, 34, 9},
        {CtlKind::Static, SiteiL::IDC_TANFAI_NAME, "tanφ =", 42, 253, 28, 9},
        {CtlKind::NumEdit, SiteiL::IDC_TANFAI, "", 72, 251, 46, 12, WS_TABSTOP, kSiteiTan},
        {CtlKind::Static, SiteiL::IDC_FAI_LABEL, "内部摩擦角", 12, 269, 44, 9},
        {CtlKind::Static, SiteiL::IDC_FAI_NAME, "φ =", 57, 269, 14, 9},
        {CtlKind::NumEdit, SiteiL::IDC_FAI, "", 72, 267, 46, 12, WS_TABSTOP, kSiteiFai},
        {CtlKind::Static, SiteiL::IDC_FAI_UNIT, "(°)", 120, 269, 20, 9},
        {CtlKind::PushButton, SiteiL::IDC_C_EQ_H, "C = h を代入", 14, 286, 66, 14, WS_TABSTOP},
        {CtlKind::PushButton, SiteiL::IDC_PICK, "指定C･φから選択", 84, 286, 68, 14, WS_TABSTOP},
        {CtlKind::PushButton, SiteiL::IDC_REGISTER, "指定C･φに登録", 14, 306, 80, 14, WS_TABSTOP},
        {CtlKind::Static, SiteiL::IDC_GRAPH_LABEL, "C、φ関係図", 162, 225, 80, 9},
        {CtlKind::Picture, SiteiL::IDC_GRAPH, "", 162, 236, 142, 93},
        {CtlKind::PushButton, SiteiL::IDC_DETAIL, "詳細情報", 7, 337, 52, 15, WS_TABSTOP},
        {CtlKind::PushButton, SiteiL::IDC_PRINT, "印刷", 63, 337, 40, 15, WS_TABSTOP},
        {CtlKind::PushButton, SiteiL::IDC_WORD, "Word", 107, 337, 40, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, SiteiL::IDC_CLOSE, "閉じる", 254, 337, 50, 15, WS_TABSTOP},
    }};
// Constructed during static initialisation, from a template in the same source. It has to stay
// below kSiteiTemplate, because objects of one source are initialised in the order of their
// definition.
const plat::DialogTemplateRegistrar kSiteiRegistered(kSiteiTemplate);
}  // namespace
