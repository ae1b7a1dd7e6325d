#include "facing/dialogs/han_explain_dlgs.h"

#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
const DialogTemplate kUtnSijiTemplate = {
    CHanKaisetuUtnSijiDlg::IDD, "解説 ： 地盤の許容支持力 (ユニットネット工法)", 300, 210,
    {
        {CtlKind::Static, -1, "出典：ユニットネット工法 設計・施工マニュアル（地盤の許容支持力）", 7, 7, 286, 18},
        {CtlKind::Picture, CHanKaisetuUtnSijiDlg::IDC_PICTURE, "", 7, 28, 286, 152},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 243, 188, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kUtnSijiRegistered(kUtnSijiTemplate);

const DialogTemplate kPsnSijiTemplate = {
    CHanKaisetuPsnSijiDlg::IDD, "解説 ： 地盤の許容支持力 (プレストネット工法)", 300, 170,
    {
        {CtlKind::Static, -1, "出典：プレストネット工法 設計・施工マニュアル", 7, 7, 286, 9},
        {CtlKind::Static, -1, "●地盤許容支持力の考え方", 7, 24, 286, 9},
        {CtlKind::Static, -1,
         "長期許容支持力は極限支持力の 1/3、短期許容支持力は極限支持力の 2/3 とする。\n"
         "表の値は長期許容支持力であるため、短期許容支持力として 2 倍の値を用いる。\n"
         "なお、先行荷重は長期許容支持力と比較する必要がある。",
         15, 38, 278, 60},
        {CtlKind::Static, CHanKaisetuPsnSijiDlg::IDC_NOTE,
         "※当ソフトでは、先行荷重と長期許容支持力の照査は対応しておりません", 7, 110, 286, 18},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 243, 148, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPsnSijiRegistered(kPsnSijiTemplate);

const DialogTemplate kSealTemplate = {
    CHanKaisetuSealDlg::IDD, "解説：　シール材の計算処理", 330, 250,
    {
        {CtlKind::Static, -1,
         "シール材は受圧板から地中へ約 1.0m の範囲に塩ビ管を設置するものである。\n"
         "シール材の区間では、付着応力度 τc および周面摩擦抵抗 τp を考慮しない。",
         7, 7, 316, 30},
        {CtlKind::Static, -1, "◆シール材がすべり線を超えない場合", 7, 42, 155, 9},
        {CtlKind::Picture, CHanKaisetuSealDlg::IDC_PICTURE1, "", 7, 54, 155, 160},
        {CtlKind::Static, -1, "◆シール材がすべり面を超える場合", 168, 42, 155, 9},
        {CtlKind::Picture, CHanKaisetuSealDlg::IDC_PICTURE2, "", 168, 54, 155, 160},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 273, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSealRegistered(kSealTemplate);
GridColumn NetRefColumn(const char* heading) {
  return {.heading = heading, .width = 10, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
const GridDesign kRenketuGrid = {
    .rows = 2,
    .columns = {NetRefColumn("連結鋼棒に\nかかる負担率")},
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "端部以外"}, {0, 2, "端部"}, {1, 1, "0.25"}, {1, 2, "0.40"}},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kSenkouGrid = {
    .rows = 3,
    .columns = {NetRefColumn("先行荷重\n(kN/本)")},
    .rowHeaderWidth = 6,
    .texts = {{0, 1, "土砂"}, {0, 2, "軟岩"}, {1, 1, "10"}, {1, 2, "20"}, {1, 3, "30"}},
    .operationMode = GRID_OP_ROW,
};
const DialogTemplate kRenketuTemplate = {
    CHanRefRenketuDlg::IDD, "参考値：　連結鋼棒にかかる負担率", 300, 210,
    {
        {CtlKind::Static, -1, "出典：プレストネット工法 設計・施工マニュアル", 7, 7, 286, 9},
        {CtlKind::Picture, CHanRefRenketuDlg::IDC_PICTURE, "", 7, 20, 150, 100},
        {CtlKind::Grid, CHanRefRenketuDlg::IDC_GRID, "", 165, 20, 128, 50, WS_TABSTOP, {}, &kRenketuGrid},
        {CtlKind::Static, -1, "基本的には f = 0.25 を採用する。また、端部まで安定対策工としている場合に", 7, 128, 286, 9},
        {CtlKind::Static, -1, "は、必要に応じて端部の負担率を f = 0.40 として連結鋼棒の荷重を照査するも", 7, 139, 286, 9},
        {CtlKind::Static, -1, "のとする。", 7, 150, 286, 9},
        {CtlKind::DefPushButton, IDOK, "代入", 185, 188, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 243, 188, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRenketuRegistered(kRenketuTemplate);
const DialogTemplate kSenkouTemplate = {
    CHanRefSenkouDlg::IDD, "参考値：　先行荷重", 280, 170,
    {
        {CtlKind::Static, -1, "出典：プレストネット工法 設計・施工マニュアル", 7, 7, 266, 9},
        {CtlKind::Static, -1,
         "先行荷重は、受圧板と地山をなじませ、補強材に初期の緊張力を与えて\n"
         "のり面の変位を抑えるために導入する。",
         7, 20, 266, 20},
        {CtlKind::Grid, CHanRefSenkouDlg::IDC_GRID, "", 7, 46, 140, 60, WS_TABSTOP, {}, &kSenkouGrid},
        {CtlKind::Static, -1, "先行荷重は軟岩部では 30kN、土砂部では 10kN とする。", 7, 112, 266, 9},
        {CtlKind::DefPushButton, IDOK, "代入", 165, 148, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 223, 148, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSenkouRegistered(kSenkouTemplate);
}  // namespace

CHanNetRefDlg::CHanNetRefDlg(UINT templateId, int gridId, CWnd* parent, std::map<int, CString> pictures)
    : CHanExplainDlg(templateId, parent, std::move(pictures)), gridId_(gridId) {}

void CHanNetRefDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, gridId_, m_grid); }

void CHanNetRefDlg::OnOK() {
  const long row = m_grid.GetActiveRow();
  m_dValue = row >= 1 && row <= m_grid.GetMaxRows() ? sheet::GetText(m_grid, 1, row) : NO_VALUE;
  EndDialog(IDOK);
}

CHanRefRenketuDlg::CHanRefRenketuDlg(CWnd* parent)
    : CHanNetRefDlg(IDD, IDC_GRID, parent, {{IDC_PICTURE, "連結鋼棒の負担率"}}) {}

CHanKaisetuUtnSijiDlg::CHanKaisetuUtnSijiDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_PICTURE, "地盤の許容支持力（ユニットネット工法）"}}) {}

CHanKaisetuPsnSijiDlg::CHanKaisetuPsnSijiDlg(CWnd* parent) : CHanExplainDlg(IDD, parent) {}

CHanKaisetuSealDlg::CHanKaisetuSealDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_PICTURE1, "T1pa"}, {IDC_PICTURE2, "T2pa"}}) {}
