// The templates of the back-analysis by repeated slip surfaces and of its
// sub-dialogs.
#include "platform/core/grid.h"
#include "platform/core/ui.h"
#include "stage/conditions/enko_gyaku_dlg.h"
#include "stage/conditions/gyaku_sub_dlgs.h"

namespace enko_gyaku_layout {
using G = CStage1_EnkoGyakuDlg;
using F = CStage1_FumeiSouDlg;
using C = CStage1_GyakuCFaiDlg;
using H = CStage1_GyakuHyoujiJoukenDlg;
// Fs0 is typed with three decimals and held between 0 and 99.
constexpr NumSettings kGyakuFs0 = {.decimals = 3, .lo = 0, .hi = 99};
constexpr NumSettings kGyakuC = {.decimals = 3, .lo = 0, .hi = 99999};
// The limit is the largest three-decimal angle below 90°, where the tangent has no finite value.
constexpr NumSettings kGyakuFai = {.decimals = 3, .lo = 0, .hi = 89.999};
// Six decimals keep small angle steps apart: near zero, 0.001° changes the tangent by about
// 0.000017, which three decimals could not show.
constexpr NumSettings kGyakuTan = {.decimals = 6, .lo = 0, .hi = 999};
// One setting serves the bounds of cohesion, friction angle and depth alike, so it gives no limits
// of its own and leaves them at the defaults of NumSettings.
constexpr NumSettings kGyakuBound = {.decimals = 3};
// Built by a function because the ten equal columns come from a loop, which an initializer list
// cannot hold. It starts with no rows and with blank headings, so both have to be filled at run
// time.
GridDesign ResultGrid() {
  GridDesign d;
  d.rows = 0;
  d.columns = {{"", 3.0, GRID_TYPE_CHECK}};
  // With the check column this makes 11 columns and a total width of 3 + 10 × 7 = 73.
  for (int i = 0; i < 10; ++i) d.columns.push_back({"", 7.0, GRID_TYPE_STATIC});
  return d;
}
// The column order is a contract with CStage1_FumeiSouDlg, which addresses the cells by number: 1
// back-analysis check, 2 colour, 3 name, 4 C, 5 φ, 6 no-pass check. Moving a column here means
// changing its PaintRow, OnInitDialog, click handler and OnOK too.
GridDesign StrataGrid() {
  GridDesign d;
  d.rows = 0;
  d.columns = {
      {"逆計算", 5.0, GRID_TYPE_CHECK},          {"表示色", 5.0, GRID_TYPE_STATIC},
      {"地層名", 12.0, GRID_TYPE_STATIC},        {"粘着力\nC(kN/m2)", 8.0, GRID_TYPE_STATIC},
      {"内部摩擦\n角 φ(°)", 8.0, GRID_TYPE_STATIC}, {"不通過層", 6.0, GRID_TYPE_CHECK},
  };
  return d;
}
// The templates below keep the addresses of these two designs, so they must be objects of static
// lifetime and not temporaries.
const GridDesign kGyakuResults = ResultGrid();
const GridDesign kGyakuStrata = StrataGrid();
// The two mode radios must stay next to each other: WS_GROUP on the first opens the group that the
// second joins. The text of the count line holds six digits per number and so shows the room it
// needs. There is no IDOK or IDCANCEL button; closing goes through IDC_CLOSE.
const DialogTemplate kEnkoGyakuTemplate = {
    G::IDD,
    "繰り返し円弧による逆算",
    346,
    293,
    {
        {CtlKind::GroupBox, 11448, "計算条件の設定", 4, 2, 338, 74},
        {CtlKind::CheckBox, G::IDC_SWITCH, "繰り返し円弧による逆算を行う", 10, 13, 160, 10, WS_TABSTOP},
        {CtlKind::Static, G::IDC_MODE_LABEL, "逆算モード", 10, 27, 40, 10},
        {CtlKind::RadioButton, G::IDC_NORMAL, "常時", 54, 26, 36, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, G::IDC_QUAKE, "地震時", 92, 26, 40, 10},
        {CtlKind::Static, G::IDC_NOTE, "※逆算地形と計画地形が異なる場合は、ｹｰｽｺﾋﾟｰを行い座標入力してください", 10, 40, 320, 10},
        {CtlKind::Static, G::IDC_FS0_LABEL, "仮定安全率  Fs0 =", 10, 57, 66, 10},
        {CtlKind::NumEdit, G::IDC_FS0, "", 78, 55, 40, 12, WS_TABSTOP, kGyakuFs0},
        {CtlKind::PushButton, G::IDC_FUMEI, "不明層の設定", 126, 54, 56, 14, WS_TABSTOP},
        {CtlKind::Static, G::IDC_FUMEI_TEXT, "", 186, 57, 90, 10},
        {CtlKind::PushButton, G::IDC_RUN, "計算開始", 284, 54, 52, 14, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_CONDITIONS, "計算表示条件", 4, 80, 56, 14, WS_TABSTOP},
        {CtlKind::Static, G::IDC_CONDITIONS_TEXT, "", 64, 83, 278, 10},
        {CtlKind::Static, G::IDC_SHOW_LABEL, "表示円弧 ：", 4, 100, 40, 10},
        {CtlKind::PushButton, G::IDC_ALL_ON, "全ON", 46, 98, 30, 13, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_ALL_OFF, "全OFF", 78, 98, 30, 13, WS_TABSTOP},
        {CtlKind::Static, G::IDC_COUNT, "表示件数 000000 / 全ﾃﾞｰﾀ件数 000000", 200, 100, 142, 10},
        {CtlKind::Grid, G::IDC_GRID, "", 4, 114, 338, 152, WS_TABSTOP, {}, &kGyakuResults},
        {CtlKind::PushButton, G::IDC_DETAIL, "詳細情報", 4, 272, 44, 15, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_CFAI, "C,φの設定", 52, 272, 48, 15, WS_TABSTOP},
        {CtlKind::OwnerButton, G::IDC_POINT, "Point", 104, 272, 36, 15, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_PRINT, "印刷", 144, 272, 36, 15, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_WORD, "Word", 184, 272, 36, 15, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_COPY, "ｺﾋﾟｰ", 224, 272, 30, 15, WS_TABSTOP},
        {CtlKind::PushButton, G::IDC_CLOSE, "閉じる", 292, 272, 50, 15, WS_TABSTOP},
    },
};
// The third note and the C and φ lines have ids of their own because the dialog hides them when no
// specified C, φ pair applies. The first two notes are always shown, so id 0 is enough for them.
const DialogTemplate kFumeiSouTemplate = {
    F::IDD,
    "不明層の設定",
    250,
    190,
    {
        {CtlKind::Grid, F::IDC_GRID, "", 5, 5, 240, 100, WS_TABSTOP, {}, &kGyakuStrata},
        {CtlKind::Static, 0, "※逆算する層を複数選択した場合は、同じC、φとして逆算します。", 5, 109, 240, 10},
        {CtlKind::Static, 0, "※逆算しない層で、Cφが不明な層は不通過層として設定してください。", 5, 120, 240, 10},
        {CtlKind::Static, F::IDC_NOTE, "※逆算する層以外のすべり面区間は以下の指定C、φを用います。", 5, 131, 240, 10},
        {CtlKind::Static, F::IDC_C_LABEL, "粘着力　C=", 15, 144, 110, 10},
        {CtlKind::Static, F::IDC_C, "", 128, 144, 40, 10},
        {CtlKind::Static, F::IDC_C_UNIT, "(kN/m{^2})", 170, 144, 40, 10},
        {CtlKind::Static, F::IDC_FAI_LABEL, "内部摩擦角　φ=", 15, 156, 110, 10},
        {CtlKind::Static, F::IDC_FAI, "", 128, 156, 40, 10},
        {CtlKind::Static, F::IDC_FAI_UNIT, "(°)", 170, 156, 40, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 148, 170, 46, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 199, 170, 46, 15, WS_TABSTOP},
    },
};
// The radios stand in the order of the kinds 0, 1 and 2 that the dialog stores in the engine. The
// chart is an empty picture control that OnDrawItem paints, and the smallest safety factor is a
// static because it is only a result.
const DialogTemplate kGyakuCFaiTemplate = {
    C::IDD,
    "C,φの設定",
    290,
    176,
    {
        {CtlKind::Static, 0, "C,φ関係図", 5, 4, 60, 10},
        {CtlKind::Picture, C::IDC_CHART, "", 5, 16, 160, 130},
        {CtlKind::GroupBox, 0, "既知値", 172, 4, 112, 52},
        {CtlKind::RadioButton, C::IDC_KNOWN_C, "粘着力を固定", 178, 15, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, C::IDC_KNOWN_FAI, "内部摩擦角を固定", 178, 28, 100, 10},
        {CtlKind::RadioButton, C::IDC_KNOWN_BOTH, "C,φ両方を固定", 178, 41, 100, 10},
        {CtlKind::Static, C::IDC_C_LABEL, "C =", 172, 64, 30, 10},
        {CtlKind::NumEdit, C::IDC_C, "", 204, 62, 44, 12, WS_TABSTOP, kGyakuC},
        {CtlKind::Static, C::IDC_C_UNIT, "(kN/m{^2})", 250, 64, 36, 10},
        {CtlKind::Static, C::IDC_FAI_LABEL, "  φ =", 172, 80, 30, 10},
        {CtlKind::NumEdit, C::IDC_FAI, "", 204, 78, 44, 12, WS_TABSTOP, kGyakuFai},
        {CtlKind::Static, C::IDC_FAI_UNIT, "(°)", 250, 80, 30, 10},
        {CtlKind::Static, C::IDC_TAN_LABEL, "tanφ =", 172, 96, 30, 10},
        {CtlKind::NumEdit, C::IDC_TANFAI, "", 204, 94, 44, 12, WS_TABSTOP, kGyakuTan},
        {CtlKind::PushButton, C::IDC_TOROKU, "C、φを登録", 204, 112, 60, 14, WS_TABSTOP},
        {CtlKind::Static, 0, "最小安全率 Fs =", 172, 134, 60, 10},
        {CtlKind::Static, C::IDC_MIN_FS, "", 234, 134, 40, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 188, 156, 46, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 238, 156, 46, 15, WS_TABSTOP},
    },
};
// One filter row of seven controls that reads "lo ≦ name ≦ hi". Pass bare enumerator names, since
// the macro puts H:: before each, and a plain number for y. The combo and the edits sit one unit
// higher than the texts: y = 8 puts them at 7. The last control has no comma after it, so the
// place of use supplies one. The two signs are only start values; the dialog sets them from the
// chosen operator.
#define GYAKU_FILTER_ROW(on, text, op, lo, op1, name, op2, hi, y)                              \
  {CtlKind::CheckBox, H::on, text, 6, y, 80, 10, WS_TABSTOP},                                  \
      {CtlKind::ComboList, H::op, "", 88, y - 1, 30, 60, WS_TABSTOP},                          \
      {CtlKind::NumEdit, H::lo, "", 122, y - 1, 40, 12, WS_TABSTOP, kGyakuBound},              \
      {CtlKind::Static, H::op1, "≦", 164, y, 10, 10}, {CtlKind::Static, H::name, "", 176, y, 22, 10}, \
      {CtlKind::Static, H::op2, "≦", 200, y, 10, 10},                                         \
      {CtlKind::NumEdit, H::hi, "", 212, y - 1, 40, 12, WS_TABSTOP, kGyakuBound}
// The rows are 16 units apart (8, 24, 40) and the edits 12 high, which leaves a gap of 4 between
// them.
const DialogTemplate kGyakuHyoujiTemplate = {
    H::IDD,
    "計算結果表示条件の設定",
    260,
    100,
    {
        GYAKU_FILTER_ROW(IDC_C0_ON, "粘着力 (kN/m2)", IDC_C0_OP, IDC_C0_LO, IDC_C0_OP1, IDC_C0_NAME, IDC_C0_OP2, IDC_C0_HI, 8),
        GYAKU_FILTER_ROW(IDC_FAI0_ON, "内部摩擦角 (°) ", IDC_FAI0_OP, IDC_FAI0_LO, IDC_FAI0_OP1, IDC_FAI0_NAME, IDC_FAI0_OP2,
                         IDC_FAI0_HI, 24),
        GYAKU_FILTER_ROW(IDC_DEPTH_ON, "深度 (m)", IDC_DEPTH_OP, IDC_DEPTH_LO, IDC_DEPTH_OP1, IDC_DEPTH_NAME, IDC_DEPTH_OP2,
                         IDC_DEPTH_HI, 40),
        {CtlKind::CheckBox, H::IDC_OVERHANG, "オーバーハングする円弧を除外", 6, 58, 150, 10, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 158, 80, 46, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 208, 80, 46, 15, WS_TABSTOP},
    },
};
#undef GYAKU_FILTER_ROW
// The registrars are built during static initialisation, in the order of definition within this
// source. They must therefore stay below the templates, or they would be handed objects that are
// not yet constructed.
const plat::DialogTemplateRegistrar kEnkoGyakuRegistered(kEnkoGyakuTemplate);
const plat::DialogTemplateRegistrar kFumeiSouRegistered(kFumeiSouTemplate);
const plat::DialogTemplateRegistrar kGyakuCFaiRegistered(kGyakuCFaiTemplate);
const plat::DialogTemplateRegistrar kGyakuHyoujiRegistered(kGyakuHyoujiTemplate);
}  // namespace enko_gyaku_layout
