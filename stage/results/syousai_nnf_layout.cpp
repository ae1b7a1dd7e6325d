// The template of the non-frame member adjustment table (dialog 11260).
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "stage/results/result_columns.h"
#include "stage/results/syousai_nnf_dlg.h"

namespace syousai_nnf_layout {
using NL = CStage2_SyousaiNnfDlg;

// Puts the type before the alignment, the reverse of ShownColumn, so a plain figure column of the
// table needs only its width and comes out static and right-aligned.
GridColumn NnfColumn(double width, long type = GRID_TYPE_STATIC, long align = GRID_ALIGN_RIGHT) {
  return results::ShownColumn(width, align, type);
}

// The 20 columns stand in the order of the dialog's COL_ values, COL_USE = 1 to COL_TM = 20, so
// inserting or moving one means changing the enum, the header texts and the spans together. The
// total length, column 8, is the only one built by NumberColumn. In texts and spans, row -1000 is
// the upper header line and -999 the lower: {8, -1000, 3, 1} stretches one title over columns 8 to
// 10, while {1, -1000, 1, 2} makes one cell of both lines.
const GridDesign kNnfGrid = {
    .rows = 0,
    .columns = {NnfColumn(3, GRID_TYPE_CHECK, GRID_ALIGN_CENTER), NnfColumn(10, GRID_TYPE_STATIC, GRID_ALIGN_LEFT),
                NnfColumn(5, GRID_TYPE_STATIC, GRID_ALIGN_LEFT), NnfColumn(6), NnfColumn(8), NnfColumn(8),
                NnfColumn(6),
                results::NumberColumn(7, 3, 0.001, 99.999),
                NnfColumn(5), NnfColumn(7), NnfColumn(7), NnfColumn(7), NnfColumn(6), NnfColumn(7), NnfColumn(7),
                NnfColumn(7), NnfColumn(7), NnfColumn(7), NnfColumn(7), NnfColumn(7)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{0, -1000, "No."},
              {1, -1000, "使\n用"},
              {2, -1000, "補強材の規格"},
              {2, -999, "材料名"},
              {3, -999, "呼び径"},
              {4, -1000, "削孔径\nD(mm)"},
              {5, -1000, "配置座標"},
              {5, -999, "距離\nX(m)"},
              {6, -999, "標高\nY(m)"},
              {7, -1000, "打設\n角度\n(°)"},
              {8, -1000, "補強材の長さ"},
              {8, -999, "全長\n(m)"},
              {9, -999, "余長\n(m)"},
              {10, -999, "挿入長\nLB(m)"},
              {11, -1000, "有効定着長"},
              {11, -999, "不動\nL(m)"},
              {12, -999, "移動\nLa(m)"},
              {13, -1000, "θi\n(°)"},
              {14, -1000, "必要\n引張力\nPri (kN)"},
              {15, -1000, "不動層"},
              {15, -999, "Pb1\n(kN)"},
              {16, -999, "Pb2\n(kN)"},
              {17, -999, "Tb\n(kN)"},
              {18, -1000, "移動層"},
              {18, -999, "Pm1\n(kN)"},
              {19, -999, "Pm2\n(kN)"},
              {20, -999, "Tm\n(kN)"}},
    .spans = {{0, -1000, 1, 2}, {1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 1, 2}, {5, -1000, 2, 1},
              {7, -1000, 1, 2}, {8, -1000, 3, 1}, {11, -1000, 2, 1}, {13, -1000, 1, 2}, {14, -1000, 1, 2},
              {15, -1000, 3, 1}, {18, -1000, 3, 1}},
};

// The grid entry holds the address of kNnfGrid, which therefore has to stay a namespace-level
// object. Contents keep a margin of 7 units in the width of 560: the grid ends at 7 + 546 = 553,
// as the Cancel button does at 499 + 54. Labels with id -1 are fixed text, and controls the dialog
// has to address carry an id of their own.
const DialogTemplate kNnfTemplate = {
    NL::IDD, "補強材の調整", 560, 250,
    {
        {CtlKind::Label, NL::IDC_MODE_LABEL, "常時結果", 7, 10, 44, 9},
        {CtlKind::PushButton, NL::IDC_MODE_SWITCH, "⇔", 52, 7, 20, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "安全率(補強前)  Fs=", 80, 10, 70, 9},
        {CtlKind::Static, NL::IDC_FS_BEFORE, "", 150, 9, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, -1, "(補強後)  Fs=", 192, 10, 50, 9},
        {CtlKind::Static, NL::IDC_FS_AFTER, "", 242, 9, 36, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, -1, "概算工事費", 300, 10, 40, 9},
        {CtlKind::Static, NL::IDC_COST, "", 342, 9, 60, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, -1, "(円)", 404, 10, 16, 9},
        {CtlKind::PushButton, NL::IDC_COST_DETAIL, "詳細", 424, 7, 36, 14, WS_TABSTOP},
        {CtlKind::Static, NL::IDC_LINE, "", 7, 26, 546, 1, SS_SUNKEN},
        {CtlKind::Static, -1, "補強材一覧", 7, 31, 44, 9},
        {CtlKind::Static, NL::IDC_SUMMARY,
         "… 縦間隔 = x.x(m) ,  1本当りの必要抑止力 Tr = xxx.xxx(kN/本) ,  補強効果係数 α = xx.xx", 52, 31, 500, 9},
        {CtlKind::Grid, NL::IDC_GRID, "", 7, 43, 546, 176, WS_TABSTOP, {}, &kNnfGrid},
        {CtlKind::PushButton, NL::IDC_COPY, "ｺﾋﾟｰ", 7, 227, 30, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 441, 227, 54, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 499, 227, 54, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// Has to stay below the template: objects of one source file are constructed in the order of their
// definition, so the grid design and the template are complete when the registrar receives them.
const plat::DialogTemplateRegistrar kNnfRegistered(kNnfTemplate);
}  // namespace syousai_nnf_layout
