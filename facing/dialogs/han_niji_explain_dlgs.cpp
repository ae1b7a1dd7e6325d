/*
 * Defines two fixed explanation dialogs, one with a table of allowable loads and one with formulas
 * as text. Each is a constant template followed by a registrar that registers it during static
 * initialization. The load table needs no code to fill it: its texts are listed as column, row and
 * text, with rows -1000 and -999 as the two heading rows and column 0 as the row heading.
 */
#include "facing/dialogs/han_niji_explain_dlgs.h"

#include "platform/core/grid.h"
#include "platform/core/ui.h"

namespace {
// Makes a centred, locked column of static cells, so the values cannot be edited.
GridColumn FfuColumn(const char* heading) {
  return {.heading = heading, .width = 7, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
// Blue marks the factory values (the largest plate of each size).
const GridDesign kFfuGrid = {
    .rows = 5,
    .columns = {FfuColumn("150"), FfuColumn("200"), FfuColumn("250")},
    .headerRows = 2,
    .rowHeaderWidth = 8,
    .texts = {{1, -1000, "支圧板サイズ (mm)"}, {1, -999, "150"}, {2, -999, "200"}, {3, -999, "250"},
              {0, -1000, "呼び名"}, {0, 1, "300S-1"}, {0, 2, "450S-1"}, {0, 3, "600S-1"}, {0, 4, "750S-1"},
              {0, 5, "900S-1"}, {1, 1, "80"}, {2, 1, "－"}, {3, 1, "－"}, {1, 2, "70"}, {2, 2, "120"}, {3, 2, "－"},
              {1, 3, "50"}, {2, 3, "80"}, {3, 3, "120"}, {1, 4, "40"}, {2, 4, "60"}, {3, 4, "80"},
              {1, 5, "30"}, {2, 5, "40"}, {3, 5, "60"}},
    .spans = {{1, -1000, 3, 1}, {0, -1000, 1, 2}},
    .operationMode = GRID_OP_READ,
};
const DialogTemplate kFfuTemplate = {
    CHanKaisetuFfuTaDlg::IDD, "解説： 許容設計荷重", 220, 160,
    {
        {CtlKind::Static, -1, "許容設計荷重 TA", 7, 7, 80, 9},
        {CtlKind::Static, -1, "(kN)", 180, 7, 30, 9},
        {CtlKind::Grid, CHanKaisetuFfuTaDlg::IDC_GRID, "", 7, 20, 206, 96, 0, {}, &kFfuGrid},
        {CtlKind::Label, -1, "※青文字は初期値", 7, 120, 100, 9},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 163, 138, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kFfuRegistered(kFfuTemplate);

// Texts with a line break get 20 units of height instead of 9. With Tmax 64.4 kN and Fs at least
// 2.0, T may be at most 32.2 kN.
const DialogTemplate kEsnTemplate = {
    CHanKaisetuEsnDlg::IDD, "解説：　ESネット工法の受圧面積・許容設計荷重", 330, 210,
    {
        {CtlKind::Static, -1, "●受圧面積", 7, 7, 316, 9},
        {CtlKind::Static, -1, "A ＝ (ly×lx / 0.5＋lx×ly / 0.5－2×Wes)×φ＋Aes", 15, 20, 308, 9},
        {CtlKind::Static, -1,
         "Aes：ESプレートの面積（□300：0.080m2、□400：0.142m2）　Wes：ESプレートの幅\n"
         "φ：ケーブル径（0.010m）　lx, ly：補強材の水平間隔、縦間隔",
         15, 32, 308, 20},
        {CtlKind::Static, -1, "●許容設計荷重", 7, 62, 316, 9},
        {CtlKind::Static, -1,
         "ケーブルの安全率 Fs ＝ Tmax / T ≧ 2.0 より求める。\n"
         "Tmax：ケーブルの破断強度（64.4kN）　たるみ：0.1×lx　ケーブル本数：ly / 0.5",
         15, 75, 308, 20},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 273, 188, 50, 15, WS_TABSTOP},
    }};
// Stands after the template it registers, since such objects of one source file are initialized in
// order.
const plat::DialogTemplateRegistrar kEsnRegistered(kEsnTemplate);
}  // namespace
