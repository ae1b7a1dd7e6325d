// The templates of the result windows of the check during construction.
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/construction/manual_kekka_dlg.h"

namespace kekka4_layout {
using B = CStage4KekkaBase;

// Only a check box column stays open to the user and is centred; the others are locked and
// right-aligned, as they show results.
GridColumn Kekka4Column(const char* heading, double width, long type) {
  return {.heading = heading, .width = width, .type = type, .locked = type != GRID_TYPE_CHECK,
          .hAlign = type == GRID_TYPE_CHECK ? GRID_ALIGN_CENTER : GRID_ALIGN_RIGHT};
}
// The grid starts without rows. The column order is fixed here, so code that addresses cells by
// column number depends on it; the text at 0, 0 labels the corner above the row headers.
const GridDesign kKekka4Grid = {
    .rows = 0,
    .columns = {Kekka4Column("安全率\n非表示", 5, GRID_TYPE_CHECK), Kekka4Column("掘削\n段階", 4, GRID_TYPE_STATIC),
                Kekka4Column("掘削標高\n(m)", 9, GRID_TYPE_STATIC), Kekka4Column("最小\nFs", 6, GRID_TYPE_STATIC),
                Kekka4Column("", 2, GRID_TYPE_STATIC)},
    .rowHeaderWidth = 5,
    .texts = {{0, 0, "施工\nStep"}},
};

// The controls every result window has; each window adds its own
// conditions beside Fsp.
std::vector<ControlItem> Kekka4Common(std::vector<ControlItem> own) {
  // The empty texts are filled in when a window opens. IDC_LINE2 and IDC_LINE3 already hold the
  // words for the simple and basic checks, and the automatic mode replaces them. The grid starts
  // at y = 102, so a window's own controls must end above that: an edit at 86 with height 12 ends
  // at 98.
  std::vector<ControlItem> items = {
      {CtlKind::GroupBox, B::IDC_GROUP, "", 7, 4, 230, 62},
      {CtlKind::Static, B::IDC_LINE1, "", 14, 16, 220, 9},
      {CtlKind::Static, B::IDC_LINE2, "補強材頭部から一律の比高を掘削標高とします。", 14, 28, 220, 9},
      {CtlKind::Static, B::IDC_LINE3, "掘削標高より上の補強材が有効となります。", 14, 40, 220, 9},
      {CtlKind::Static, B::IDC_LINE4, "", 14, 52, 220, 9},
      {CtlKind::Picture, B::IDC_PICTURE, "", 242, 4, 90, 62},
      {CtlKind::PushButton, B::IDC_KISEI, "規制条件", 338, 4, 60, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_CONTOUR, "等値線", 338, 20, 60, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_COPY_CONDITIONS, "前条件ｺﾋﾟｰ", 338, 36, 60, 14, WS_TABSTOP},
      {CtlKind::Static, -1, "施工時の計画安全率   Fsp =", 7, 76, 100, 9},
      {CtlKind::Static, B::IDC_FSP, "", 110, 75, 36, 10, SS_RIGHT | SS_SUNKEN},
      {CtlKind::CheckBox, B::IDC_KEEP_ALL, "すべり面一覧を作成", 250, 75, 80, 10, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_RUN, "計算開始", 338, 70, 60, 14, WS_TABSTOP},
      {CtlKind::CheckBox, B::IDC_MOVIE, "動画出力", 338, 88, 60, 10, WS_TABSTOP},
      {CtlKind::Grid, B::IDC_GRID, "", 7, 102, 391, 150, WS_TABSTOP, {}, &kKekka4Grid},
      {CtlKind::PushButton, B::IDC_SLIP_LIST, "すべり面一覧", 7, 258, 60, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_PRINT, "印刷", 72, 258, 40, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_WORD, "Word", 116, 258, 40, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_COPY, "ｺﾋﾟｰ", 160, 258, 26, 14, WS_TABSTOP},
      {CtlKind::PushButton, B::IDC_CAD, "CAD", 188, 258, 40, 14, WS_TABSTOP},
      {CtlKind::PushButton, IDCANCEL, "閉じる", 348, 258, 50, 14, WS_TABSTOP},
  };
  // The window's own controls follow the common ones, so in template order they come after the
  // close button, whatever their place on the screen.
  items.insert(items.end(), own.begin(), own.end());
  return items;
}

// WS_GROUP on the first radio button opens the group and WS_GROUP on IDC_H ends it. The group thus
// holds exactly two buttons, which gives DDX_Radio the values 0 and 1; a control put between them
// must not break this. H and L both accept negative values.
const DialogTemplate kKaniKihonTemplate = {
    CStage4_KaniKihonKekkaDlg::IDD, "施工時の安定計算", 405, 280,
    Kekka4Common({
        {CtlKind::RadioButton, CStage4_KaniKihonKekkaDlg::IDC_BY_HEIGHT, "補強材との比高", 7, 88, 80, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, CStage4_KaniKihonKekkaDlg::IDC_BY_LENGTH, "補強材からの斜長", 124, 88, 80, 10},
        {CtlKind::NumEdit, CStage4_KaniKihonKekkaDlg::IDC_H, "", 88, 86, 32, 12, WS_TABSTOP | WS_GROUP,
         {.decimals = 3, .lo = -999.999, .hi = 9999.999}},
        {CtlKind::NumEdit, CStage4_KaniKihonKekkaDlg::IDC_L, "", 206, 86, 32, 12, WS_TABSTOP,
         {.decimals = 3, .lo = -999.999, .hi = 9999.999}},
    }),
    DS_RESIZE};
// Objects at namespace scope in one source file are built in the order of their definition. The
// registrar must therefore stay below its template, or it would receive one that is not yet built.
const plat::DialogTemplateRegistrar kKaniKihonRegistered(kKaniKihonTemplate);

// The lower limit of the pitch is 0.001, which leaves zero and negative pitches outside the
// field's range, while the first elevation may lie below zero.
const DialogTemplate kAutoTemplate = {
    CStage4_AutoKekkaDlg::IDD, "施工時の安定計算", 405, 280,
    Kekka4Common({
        {CtlKind::Static, -1, "最初の掘削標高            H =", 7, 88, 100, 9},
        {CtlKind::NumEdit, CStage4_AutoKekkaDlg::IDC_FIRST_LEVEL, "", 110, 86, 40, 12, WS_TABSTOP,
         {.decimals = 3, .lo = -999.999, .hi = 9999.999}},
        {CtlKind::Static, -1, "照査ピッチ", 160, 88, 40, 9},
        {CtlKind::NumEdit, CStage4_AutoKekkaDlg::IDC_PITCH, "", 200, 86, 40, 12, WS_TABSTOP,
         {.decimals = 3, .lo = 0.001, .hi = 99.999}},
    }),
    DS_RESIZE};
const plat::DialogTemplateRegistrar kAutoRegistered(kAutoTemplate);
// The manual window adds a single button and no input fields. It sits on the Fsp line, from x =
// 160 to 230, between the Fsp value that ends at 146 and the check box that starts at 250.
const DialogTemplate kManualKekkaTemplate = {
    CStage4_ManualKekkaDlg::IDD, "施工時の安定計算", 405, 280,
    Kekka4Common({
        {CtlKind::PushButton, CStage4_ManualKekkaDlg::IDC_KUSSAKU, "掘削標高の設定", 160, 72, 70, 14, WS_TABSTOP},
    }),
    DS_RESIZE};
const plat::DialogTemplateRegistrar kManualKekkaRegistered(kManualKekkaTemplate);
}  // namespace kekka4_layout
