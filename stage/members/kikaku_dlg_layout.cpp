// The template of the member-spec editor 11321 and the designs of its grids.
#include "stage/members/kikaku_dlg.h"
#include "platform/core/ui.h"
#include "stage/members/catalogue_layout.h"

namespace kikaku_dlg_layout {
using D = CStage2_KikakuDlg;

// Builds a right-aligned numeric column limited to lo to hi. The drill diameter below passes
// decimals 0, lo 1 and hi 999, so its range is whole numbers without 0, while the section areas
// pass lo 0 and may be 0.
GridColumn Number(const char* heading, double width, short decimals, double lo, double hi) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi,
          .hAlign = GRID_ALIGN_RIGHT};
}

// The columns must stand in the order of the D::KEI_ numbers that .texts and .spans use, so moving
// one means checking both lists. A span gives column, row, columns and rows: KEI_D, 0, 2, 1
// stretches 一般の場合 over diameter and area, whose own headings come from .texts in the second header
// row, -999. A column outside such a pair, such as KEI_W, spans both header rows instead.
const GridDesign kKei = {
    .rows = D::kKeiRows,
    .columns = {{.heading = "呼び径", .width = 9, .type = GRID_TYPE_EDIT, .maxLen = 12},
                Number("単位質量\nw(kg/m)", 8, 2, 0.01, 999.99),
                Number("一般の場合", 8, 1, 0.1, 999.9),
                Number("", 9, 3, 0, 10000),
                Number("腐食環境下の場合", 8, 1, 0.1, 999.9),
                Number("", 9, 3, 0, 10000),
                Number("削孔径\nD(mm)", 7, 0, 1, 999),
                {.heading = "鋼材単価", .width = 7, .type = GRID_TYPE_BUTTON}},
    .headerRows = 2,
    .texts = {{D::KEI_D, -999, "公称直径\nd(mm)"},
              {D::KEI_AS, -999, "公称断面積\nAs(cm2)"},
              {D::KEI_DC, -999, "公称直径\nd(mm)"},
              {D::KEI_ASC, -999, "公称断面積\nAs(cm2)"}},
    .spans = {{D::KEI_NAME, 0, 1, 2},
              {D::KEI_W, 0, 1, 2},
              {D::KEI_D, 0, 2, 1},
              {D::KEI_DC, 0, 2, 1},
              {D::KEI_SAKKOU, 0, 1, 2},
              {D::KEI_PRICE, 0, 1, 2}},
};

// Texts give column, then row; -1000 and -999 stand for the first and second header. Hence {-1000,
// 1} names row 1 引張, and {1, -999} puts 常時 under 永久, which spans columns 1 and 2. The limits are
// symmetric, so negative stresses fit.
const GridDesign kStress = {
    .rows = 2,
    .columns = {Number("永久", 7, 2, -99999.99, 99999.99), Number("", 7, 2, -99999.99, 99999.99),
                Number("仮設", 7, 2, -99999.99, 99999.99)},
    .headerRows = 2,
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{1, -999, "常時"},
              {2, -999, "地震時"},
              {-1000, 1, "引張"},
              {-999, 1, "σsa(N/mm2)"},
              {-1000, 2, "せん断"},
              {-999, 2, "τsa(N/mm2)"}},
    .spans = {{1, 0, 2, 1}, {3, 0, 1, 2}},
};

// The grid entries hold pointers to their designs, which must therefore live as long as the
// template. MethodGrid is called while this file's statics are set up, so it must not depend on
// another file's statics being ready.
const DialogTemplate kTemplate = {
    D::IDD, "補強材の規格", 420, 404,
    {
        {CtlKind::Static, -1, "ファイル名", 7, 9, 40, 9},
        {CtlKind::Static, D::IDC_FILE_NAME, "", 50, 9, 300, 9, SS_SUNKEN},
        {CtlKind::PushButton, D::IDC_OPEN, "．．．", 356, 7, 20, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "ファイルの説明", 7, 25, 50, 9},
        {CtlKind::Edit, D::IDC_SETUMEI, "", 60, 23, 316, 12, WS_TABSTOP},
        {CtlKind::Static, -1, "種類", 7, 45, 30, 9},
        {CtlKind::ComboList, D::IDC_KIND, "", 40, 43, 120, 80, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ADD_KIND, "追加", 164, 42, 36, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "材料名", 210, 45, 30, 9},
        {CtlKind::ComboList, D::IDC_MATERIAL, "", 242, 43, 120, 80, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ADD_MATERIAL, "追加", 366, 42, 36, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "備考", 7, 63, 30, 9},
        {CtlKind::Edit, D::IDC_REMARKS, "", 40, 61, 362, 12, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "補強材の許容応力度", 7, 80, 268, 72},
        {CtlKind::Grid, D::IDC_STRESS_GRID, "", 13, 92, 218, 54, WS_TABSTOP, {}, &kStress},
        {CtlKind::PushButton, D::IDC_KAISETU, "解説", 236, 92, 34, 13, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_CORROSION, "腐食しろを考慮する", 7, 158, 90, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_CALC, "断面積の計算", 100, 156, 60, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_KOHO_GRID, "", 280, 80, 132, 120, WS_TABSTOP, {}, &catalogue_layout::MethodGrid()},
        {CtlKind::Grid, D::IDC_KEI_GRID, "", 7, 206, 405, 166, WS_TABSTOP, {}, &kKei},
        {CtlKind::PushButton, D::IDC_DEFAULT, "初期値に戻す", 7, 380, 60, 15, WS_TABSTOP},
        {CtlKind::Label, D::IDC_NOTE, "※データを変更した場合は保存してください。", 74, 383, 180, 9},
        {CtlKind::PushButton, D::IDC_SAVE, "保存", 296, 380, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 358, 380, 54, 15, WS_TABSTOP},
    }};
// Must stay below kTemplate: statics of one file are initialised from top to bottom, and the
// registrar needs the finished template.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace kikaku_dlg_layout
