// The templates of the selection pages, print and Word. A Word page has the
// controls of its print page; the stage-2 and stage-3 Word pages add the
// output choice and call their member group "補強土工".
#include "platform/core/dialog.h"
#include "stage/output/page_layout.h"
#include "stage/output/print_pages.h"

namespace {
using prn_layout::PageLayout;
using P = CInsatuPageDlg;

// The x positions given to Row are absolute, so the group's indent of 8 does not move them. Label
// 11788 and combo 11280 are created hidden yet still take up a row of 13 units. CInsatuPage0Dlg
// and its source table find these controls by number, so an id changed here has to change there
// too.
DialogTemplate Page0(UINT id) {
  PageLayout l(id, "全体印刷");
  l.AllButtons()
      .Check(11314, "設計計算書")
      .Check(11315, "検討フロー")
      .Check(11458, "目次印刷（※ページ番号は印字されません。）")
      .Check(11316, "使用ソフトウェアの表示")
      .Check(P::IDC_SITEI, "抵抗力算出の指定")
      .Beside(CtlKind::ComboList, P::IDC_ZAI, "", 150, 60)
      .Group(11955, "出典の選択")
      .Row({{CtlKind::Static, 11786, "計画安全率", 16, 0, 80, 0}, {CtlKind::ComboList, 11785, "", 100, 0, 130, 0, WS_TABSTOP}})
      .Row({{CtlKind::Static, 11787, "極限周面摩擦抵抗", 16, 0, 80, 0},
            {CtlKind::ComboList, 11279, "", 100, 0, 130, 0, WS_TABSTOP}})
      .Row({{CtlKind::Static, 11788, "摩擦抵抗の安全率", 16, 0, 80, 0, WS_HIDDEN},
            {CtlKind::ComboList, 11280, "", 100, 0, 130, 0, WS_HIDDEN | WS_DISABLED}})
      .Row({{CtlKind::Static, 11789, "許容付着応力", 16, 0, 80, 0}, {CtlKind::ComboList, 11281, "", 100, 0, 130, 0, WS_TABSTOP}})
      .Row({{CtlKind::Static, 11790, "のり面工低減係数", 16, 0, 80, 0},
            {CtlKind::ComboList, 11282, "", 100, 0, 130, 0, WS_TABSTOP}})
      .Row({{CtlKind::Static, 11791, "削孔径", 16, 0, 80, 0}, {CtlKind::ComboList, 11283, "", 100, 0, 130, 0, WS_TABSTOP}})
      .End()
      .Note("印刷を有効にするには、補強材を配置決定する必要があります。");
  return l.Build();
}

// The rows fill the page: after the last End the cursor stands at 261, just where the note goes.
// One more row would move the note to 271, and its 10 units would then run past the page height of
// 275. The note is created hidden, and LoadPrnForm decides whether it shows.
DialogTemplate Page1(UINT id) {
  PageLayout l(id, "安定解析");
  l.AllButtons()
      .Check(11331, "表紙")
      .Check(11318, "地形データ (座標、断面図) *")
      .Group(11951, "指定すべり安定計算")
      .Check(11322, "安定計算書 *")
      .Group(11952, "スライス情報")
      .Check(11324, "座標一覧")
      .Check(11332, "集計表 *")
      .Check(11333, "詳細集計表/上載荷重集計表")
      .End()
      .End()
      .Group(11949, "繰り返し円弧計算")
      .Check(11319, "安定計算書 *")
      .Check(11320, "計算結果一覧 *")
      .Group(11953, "スライス情報")
      .Check(11321, "座標一覧")
      .Check(11327, "集計表 *")
      .Check(11328, "詳細集計表/上載荷重集計表")
      .End()
      .End()
      .Group(11950, "繰り返し円弧によるCφ逆算")
      .Check(11325, "安定計算書")
      .Check(11326, "計算結果一覧")
      .Group(11954, "スライス情報")
      .Check(11777, "座標一覧")
      .Check(11329, "集計表")
      .Check(11330, "詳細集計表/上載荷重集計表")
      .End()
      .End()
      .Note("カーソル行が印刷されます。", WS_HIDDEN);
  return l.Build();
}

// Both variants keep the same ids for the chapters they share, so CInsatuPage2Dlg serves both with
// one item table. The radio row of the Word variant pushes everything below it down by 13 units.
DialogTemplate Page2(UINT id, bool word) {
  PageLayout l(id, "補強材の配置");
  l.AllButtons().Check(11339, "表紙").Check(11322, "補強前の安定計算結果、断面図 *");
  // WS_GROUP on the first radio button opens the group and WS_GROUP on check box 11323 below ends
  // it. Without the second one, the arrow keys would run on from the radio buttons into the check
  // boxes.
  if (word)
    l.Row({{CtlKind::RadioButton, P::IDC_OUT_BOLT, "補強土工を出力", 8, 0, 100, 0, WS_TABSTOP | WS_GROUP},
           {CtlKind::RadioButton, P::IDC_OUT_HAN, "のり面工を出力", 120, 0, 100, 0}});
  // A control laid beside a row depends on that row's box: the cost box can be used only with the
  // list ticked, and the two controls beside 11330 only with 11330 ticked. ApplyRules of the page
  // class keeps this.
  l.Group(11957, word ? "補強土工" : "補強材")
      .Check(11323, "自動配置の条件", WS_TABSTOP | WS_GROUP)
      .Check(11324, "結果一覧表 *   …")
      .Beside(CtlKind::CheckBox, 11335, "概算工事費を表示", 118, 68)
      .Beside(CtlKind::CheckBox, 11341, "施工日数を表示", 186, 62, WS_HIDDEN | WS_DISABLED)
      .Check(11327, "諸元、配置図")
      .Check(11328, "引張り耐力の算出条件 *")
      .Check(11329, "抵抗力の算出方法 *")
      .Check(11330, "抵抗力の算出 *   …")
      .Beside(CtlKind::CheckBox, P::IDC_SITEI, "指定", 120, 30)
      .Beside(CtlKind::ComboList, P::IDC_ZAI, "", 152, 60)
      .Check(11331, "抵抗力一覧表、配置図 *")
      .Check(11340, "許容補強材力のグラフ *")
      .Check(11332, "各補強材における層ごとの挿入長 *")
      .Check(11333, "補強材配置後の安全率結果、配置図 *")
      .Check(11334, "せん断に対する検討 *")
      .End()
      .Group(11958, "のり面工")
      .Check(11336, "範囲別一覧表")
      .Check(11337, "報告書")
      .Check(11338, "鉄筋一覧表")
      .End()
      .Note("「補強材配置結果一覧」画面では、カーソル行が印刷されます。", WS_HIDDEN);
  return l.Build();
}

// There are no all-on and all-off buttons, and CInsatuPage2NnfDlg handles none. The group box has
// id -1 because the page class never addresses it. The note is visible from the start, unlike on
// Page2.
DialogTemplate Page2Nnf(UINT id) {
  PageLayout l(id, "補強材の配置 (ノンフレーム工法)");
  l.Check(11339, "ノンフレーム工法計算書")
      .Check(11332, "各補強材における層ごとの挿入長 *")
      .Group(-1, "補強材配置")
      .Check(11324, "結果一覧表 *   …")
      .Beside(CtlKind::CheckBox, 11335, "概算工事費を表示", 120, 80)
      .End()
      .Note("「補強材配置結果一覧」画面では、カーソル行が印刷されます。");
  return l.Build();
}

// An id has a meaning only within its page: 11331 is a row of the member group here, another
// chapter on Page2 and the cover on Page1. Look up its item number in the constructor of the
// page's own class.
DialogTemplate Page3(UINT id, bool word) {
  PageLayout l(id, "補強後の安定率照査");
  l.AllButtons().Check(11343, "表紙").Check(11330, "照査結果、配置図 *");
  // Three buttons have to fit left of the frames' right edge at 242, hence the narrower widths: 8
  // to 82, 84 to 168 and 170 to 240.
  if (word)
    l.Row({{CtlKind::RadioButton, P::IDC_OUT_BOLT, "補強土工を出力", 8, 0, 74, 0, WS_TABSTOP | WS_GROUP},
           {CtlKind::RadioButton, P::IDC_OUT_ARC, "円弧計算を出力", 84, 0, 84, 0},
           {CtlKind::RadioButton, P::IDC_OUT_HAN, "のり面工を出力", 170, 0, 70, 0}});
  l.Group(11957, word ? "補強土工" : "補強材")
      .Check(11331, "諸元、配置図", WS_TABSTOP | WS_GROUP)
      .Check(11332, "抵抗力の算出方法 *")
      .Check(11333, "抵抗力の算出 *   …")
      .Beside(CtlKind::CheckBox, P::IDC_SITEI, "指定", 120, 30)
      .Beside(CtlKind::ComboList, P::IDC_ZAI, "", 152, 60)
      .Check(11334, "抵抗力一覧表、配置図 *")
      .Check(11344, "許容補強材力のグラフ *")
      .Check(11335, "各補強材における層ごと挿入長 *")
      .Check(11336, "せん断に対する検討 *")
      .End()
      .Group(11949, "繰り返し円弧計算（補強後）")
      .Check(11337, "照査結果一覧 *")
      .Group(11953, "スライス情報")
      .Check(11339, "集計表 *")
      .Check(11338, "座標一覧表")
      .Check(11354, "詳細集計表/上載荷重集計表")
      .End()
      .End()
      .Group(11958, "のり面工")
      .Check(11340, "範囲別一覧表")
      .Check(11341, "報告書")
      .Check(11342, "鉄筋一覧表")
      .End()
      .Note("「繰り返し計算」画面では、カーソル行が印刷されます。", WS_HIDDEN);
  return l.Build();
}

// The range row stands right under the excavation box 11350, and ApplyRange enables its four
// controls together with that box. This page has no note, so its class shows or hides none.
DialogTemplate Page4(UINT id) {
  PageLayout l(id, "施工中の安定解析");
  l.AllButtons()
      .Check(11349, "表紙")
      .Group(11959, "施工時の照査")
      .Check(11341, "簡易照査")
      .Check(11342, "基本照査")
      .Check(11343, "マニュアルモード")
      .Check(11344, "自動モード")
      .Check(11350, "掘削図")
      .Row({{CtlKind::Static, 12046, "(掘削図出力範囲)", 24, 0, 64, 0},
            {CtlKind::ComboList, 12047, "", 90, 0, 60, 0, WS_TABSTOP},
            {CtlKind::Static, 12049, "～", 154, 0, 10, 0},
            {CtlKind::ComboList, 12048, "", 166, 0, 60, 0, WS_TABSTOP}})
      .End()
      .Group(11949, "繰り返し円弧計算（施工時）")
      .Check(11345, "計算結果一覧")
      .Group(11953, "スライス情報")
      .Check(11347, "集計表")
      .Check(11346, "座標一覧表")
      .Check(11348, "詳細集計表/上載荷重集計表")
      .End()
      .End();
  return l.Build();
}

// Each layout stands here twice, under its print id and its Word id; only Page2 and Page3 differ
// between the two. A page id missing from this table has no template registered here.
const DialogTemplate kPages[] = {
    Page0(CInsatuPage0Dlg::IDD),        Page1(CInsatuPage1Dlg::IDD),         Page2(CInsatuPage2Dlg::IDD, false),
    Page2Nnf(CInsatuPage2NnfDlg::IDD),  Page3(CInsatuPage3Dlg::IDD, false),  Page4(CInsatuPage4Dlg::IDD),
    Page0(CInsatuPage0Dlg::IDD_WORD),   Page1(CInsatuPage1Dlg::IDD_WORD),    Page2(CInsatuPage2Dlg::IDD_WORD, true),
    Page2Nnf(CInsatuPage2NnfDlg::IDD_WORD), Page3(CInsatuPage3Dlg::IDD_WORD, true), Page4(CInsatuPage4Dlg::IDD_WORD),
};
// Registers the templates during static initialization, before any page can be opened from main
// code. It has to stay below kPages: objects of one source file are constructed in the order they
// are defined. The addresses handed over are those of the array elements and stay valid until the
// program ends.
struct Registrar {
  Registrar() {
    for (const DialogTemplate& t : kPages) plat::RegisterDialogTemplate(&t);
  }
} const kRegistered;
}  // namespace
