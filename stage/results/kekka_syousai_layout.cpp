// The templates of the member details (dialogs 11062, 11257) and of the
// chart of the allowable member forces (dialog 11319).
#include "platform/core/dialog_template.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "stage/results/result_columns.h"

namespace kekka_syousai_layout {
using D1 = CStage2_KekkaSyousaiDlg;
using D2 = CStage2_KekkaSyousai2Dlg;

// Numbers are right-aligned unless a column asks for another alignment.
GridColumn SyousaiColumn(double width, long align = GRID_ALIGN_RIGHT) { return results::ShownColumn(width, align); }

// Only the row labels, before and after placement, are fixed here. The dialog writes the column
// titles itself, since they depend on the stage and on whether the surfaces are lines or arcs, and
// hides the second and third columns when there is a single surface.
const GridDesign kSyousaiFsGrid = {
    .rows = 2,
    .columns = {SyousaiColumn(7), SyousaiColumn(7), SyousaiColumn(7)},
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{0, 1, "配置前"}, {0, 2, "配置後"}},
};

// The 14 columns have to stay in the order of the COL_ values in CStage2_KekkaSyousaiDlg, which
// writes cells by those numbers. Header rows are addressed from -1000 downwards in the sheet, so
// -999 is the second one. A span gives column, row, columns and rows: {7, -1000, 3, 1} stretches
// the Tpa title over columns 7 to 9, above T1pa, T2pa and Tsa. There are no data rows until
// FillMembers sets their number.
const GridDesign kSyousaiMemberGrid = {
    .rows = 0,
    .columns = {SyousaiColumn(6), SyousaiColumn(7), SyousaiColumn(7), SyousaiColumn(7), SyousaiColumn(7),
                SyousaiColumn(6), SyousaiColumn(8), SyousaiColumn(8), SyousaiColumn(8), SyousaiColumn(8),
                SyousaiColumn(8), SyousaiColumn(8), SyousaiColumn(8), SyousaiColumn(8)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{0, -1000, "No."},
              {1, -1000, "水平\n間隔\nSH(m)"},
              {2, -1000, "補強材の長さ"},
              {2, -999, "全長\nL(m)"},
              {3, -999, "挿入長\nLB(m)"},
              {4, -1000, "有効定着長"},
              {4, -999, "移動\nL1(m)"},
              {5, -999, "不動\nL2(m)"},
              {6, -1000, "β\n(°)"},
              {7, -1000, "Tpa = min[T1pa, T2pa, Tsa]"},
              {7, -999, "T1pa\n(kN/本)"},
              {8, -999, "T2pa\n(kN/本)"},
              {9, -999, "Tsa\n(kN/本)"},
              {10, -1000, "Td\n(kN/本)"},
              {11, -1000, "Tm\n(kN/m)"},
              {12, -1000, "補強材による抵抗力"},
              {12, -999, "Sh\n(kN/m)"},
              {13, -999, "Ss\n(kN/m)"},
              {14, -1000, "せん断\n抵抗力\n(kN/m)"}},
    .spans = {{0, -1000, 1, 2}, {1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 2, 1}, {6, -1000, 1, 2},
              {7, -1000, 3, 1}, {10, -1000, 1, 2}, {11, -1000, 1, 2}, {12, -1000, 2, 1}, {14, -1000, 1, 2}},
};

// The mode label and the note carry placeholder texts that OnInitDialog replaces. The height of 60
// given to the surface list includes its dropped-down part. The Point button is owner-drawn
// because the dialog subclasses it with its own colours.
const DialogTemplate kSyousaiTemplate = {
    D1::IDD, "補強材配置計算結果（配置別詳細）", 470, 262,
    {
        {CtlKind::Label, D1::IDC_MODE_LABEL, "常時結果", 7, 10, 44, 9},
        {CtlKind::PushButton, D1::IDC_MODE_SWITCH, "⇔", 52, 7, 20, 14, WS_TABSTOP},
        {CtlKind::Grid, D1::IDC_FS_GRID, "", 80, 4, 150, 44, 0, {}, &kSyousaiFsGrid},
        {CtlKind::PushButton, D1::IDC_TPA_GRAPH, "Tpaグラフ", 408, 7, 55, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "各補強材の抵抗一覧表", 7, 52, 90, 9},
        {CtlKind::ComboList, D1::IDC_SLIP, "", 100, 50, 60, 60, WS_TABSTOP},
        {CtlKind::Grid, D1::IDC_GRID, "", 7, 66, 456, 160, WS_TABSTOP, {}, &kSyousaiMemberGrid},
        {CtlKind::Label, D1::IDC_NOTE, "補足条項", 7, 229, 330, 9},
        {CtlKind::PushButton, D1::IDC_COPY, "ｺﾋﾟｰ", 7, 241, 30, 15, WS_TABSTOP},
        {CtlKind::OwnerButton, D1::IDC_POINT, "Point", 42, 241, 34, 15, WS_TABSTOP},
        {CtlKind::PushButton, D1::IDC_CLOSE, "閉じる", 405, 241, 58, 15, WS_TABSTOP},
    },
    DS_RESIZE};
// Registers the template during static initialisation, so that the dialog can be created from its
// IDD alone. It has to stand below the template: objects in one source file are initialised in the
// order of their definition.
const plat::DialogTemplateRegistrar kSyousaiRegistered(kSyousaiTemplate);

// A single value column is enough here, as this dialog has no choice of surface.
const GridDesign kSyousai2FsGrid = {
    .rows = 2,
    .columns = {SyousaiColumn(7)},
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{0, 1, "配置前"}, {0, 2, "配置後"}},
};

// Three header rows, -1000 to -998, stand above 19 columns in the order of the COL_ values of
// CStage2_KekkaSyousai2Dlg. The title over columns 9 and 10 spans two rows, so their own titles
// sit at -998, while other groups place theirs at -999 and span down. Column 9 is wide and
// left-aligned for text, and column 10 is centred for the verdict.
const GridDesign kSyousai2MemberGrid = {
    .rows = 0,
    .columns = {SyousaiColumn(6), SyousaiColumn(6), SyousaiColumn(6), SyousaiColumn(6), SyousaiColumn(7),
                SyousaiColumn(6), SyousaiColumn(6), SyousaiColumn(7), SyousaiColumn(18, GRID_ALIGN_LEFT),
                SyousaiColumn(4, GRID_ALIGN_CENTER), SyousaiColumn(6), SyousaiColumn(7), SyousaiColumn(7),
                SyousaiColumn(7), SyousaiColumn(6), SyousaiColumn(7), SyousaiColumn(7), SyousaiColumn(7),
                SyousaiColumn(7)},
    .headerRows = 3,
    .rowNumbers = false,
    .rowHeaderWidth = 5,
    .texts = {{0, -1000, "No."},
              {1, -1000, "補強材の長さ"},
              {1, -999, "全長\n(m)"},
              {2, -999, "挿入長\n(m)"},
              {3, -1000, "θi (°)"},
              {5, -1000, "必要\n引張力\nPri (kN)"},
              {6, -1000, "定着長の算出"},
              {6, -999, "Lca\n(m)"},
              {7, -999, "Lpa\n(m)"},
              {8, -999, "採用\n定着長\nL(m)以上"},
              {9, -1000, "引張力照査"},
              {9, -998, "Pri (kN)"},
              {10, -998, "判定"},
              {11, -1000, "不動層"},
              {11, -999, "定着長\nL (m)"},
              {12, -999, "Pb1\n(kN)"},
              {13, -999, "Pb2\n(kN)"},
              {14, -999, "Tb\n(kN)"},
              {15, -1000, "移動層"},
              {15, -999, "移動\n層厚\nLa (m)"},
              {16, -999, "Pm1\n(kN)"},
              {17, -999, "Pm2\n(kN)"},
              {18, -999, "Tm\n(kN)"},
              {19, -1000, "せん断\n抵抗力\n(N/mm2)"}},
    .spans = {{0, -1000, 1, 3}, {1, -1000, 2, 1}, {1, -999, 1, 2}, {2, -999, 1, 2}, {3, -1000, 2, 3},
              {5, -1000, 1, 3}, {6, -1000, 3, 1}, {6, -999, 1, 2}, {7, -999, 1, 2}, {8, -999, 1, 2},
              {9, -1000, 2, 2}, {11, -1000, 4, 1}, {11, -999, 1, 2}, {12, -999, 1, 2}, {13, -999, 1, 2},
              {14, -999, 1, 2}, {15, -1000, 4, 1}, {15, -999, 1, 2}, {16, -999, 1, 2}, {17, -999, 1, 2},
              {18, -999, 1, 2}, {19, -1000, 1, 3}},
};

// The grids, the mode switch and the copy button use the ids of CKekkaDetailBase. Any dialog
// derived from it needs these four controls, because DoDataExchange binds both grids and
// StartDetail sets the tooltips of the two buttons.
const DialogTemplate kSyousai2Template = {
    D2::IDD, "補強材配置計算結果 (配置別詳細)", 560, 270,
    {
        {CtlKind::Label, D2::IDC_MODE_LABEL, "常時結果", 7, 10, 44, 9},
        {CtlKind::PushButton, D2::IDC_MODE_SWITCH, "⇔", 52, 7, 20, 14, WS_TABSTOP},
        {CtlKind::Grid, D2::IDC_FS_GRID, "", 80, 4, 80, 44, 0, {}, &kSyousai2FsGrid},
        {CtlKind::Label, D2::IDC_SUMMARY, "", 170, 7, 230, 38},
        {CtlKind::Label, D2::IDC_INFO, "( 特定のコメントがある場合はここに記述 )", 7, 50, 546, 9},
        {CtlKind::Grid, D2::IDC_GRID, "", 7, 62, 546, 180, WS_TABSTOP, {}, &kSyousai2MemberGrid},
        {CtlKind::PushButton, D2::IDC_COPY, "ｺﾋﾟｰ", 7, 249, 30, 15, WS_TABSTOP},
        {CtlKind::PushButton, D2::IDC_CLOSE, "閉じる", 495, 249, 58, 15, WS_TABSTOP},
    },
    DS_RESIZE};
const plat::DialogTemplateRegistrar kSyousai2Registered(kSyousai2Template);

// The picture control only reserves the area; OnDrawItem paints the chart into it. Unlike the two
// detail dialogs, this template does not ask for DS_RESIZE.
const DialogTemplate kKyoyouRyokuTemplate = {
    CStage2_KyoyouRyokuDlg::IDD, "許容補強材力", 330, 260,
    {
        {CtlKind::Picture, CStage2_KyoyouRyokuDlg::IDC_FRAME, "", 7, 7, 316, 224},
        {CtlKind::PushButton, CStage2_KyoyouRyokuDlg::IDC_CLOSE, "閉じる", 265, 238, 58, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kKyoyouRyokuRegistered(kKyoyouRyokuTemplate);
}  // namespace kekka_syousai_layout
