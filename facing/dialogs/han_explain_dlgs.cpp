#include "facing/dialogs/han_explain_dlgs.h"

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
}  // namespace

CHanKaisetuUtnSijiDlg::CHanKaisetuUtnSijiDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_PICTURE, "地盤の許容支持力（ユニットネット工法）"}}) {}

CHanKaisetuPsnSijiDlg::CHanKaisetuPsnSijiDlg(CWnd* parent) : CHanExplainDlg(IDD, parent) {}

CHanKaisetuSealDlg::CHanKaisetuSealDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_PICTURE1, "T1pa"}, {IDC_PICTURE2, "T2pa"}}) {}
