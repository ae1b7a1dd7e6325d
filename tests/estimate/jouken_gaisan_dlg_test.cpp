// The estimate-conditions dialog as a host: its pages by standard, the
// checks of OK in their order with the tab they select, and what OK and
// Cancel leave in the case's conditions.
#include <gtest/gtest.h>

#include "estimate/dialogs/jouken_settei_pages.h"
#include "tests/estimate/jouken_dialog_fixture.h"

namespace {
using jdtest::Env;
using JG = CJoukenGaisanDlg;
using ST = CJoukenSetteiDlg;

// The first line of each message names the missing input and the second asks for it. The tests
// compare the whole text, so a change of wording in the dialog has to be repeated here.
const char* const kCoupler = "カップラーピッチが入力されていません。\n概算工事費を算出するためカップラーピッチを入力してください。";
const char* const kSpacer = "スペーサーピッチが入力されていません。\n概算工事費を算出するためスペーサーピッチを入力してください。";
const char* const kIsetu =
    "移設工の１回当たりの施工延長が入力されていません。。\n概算工事費を算出するため１回当たりの施工延長を入力してください。";
const char* const kAsiba = "足場工の条件が入力されていません。\n概算工事費を算出するため足場工の条件を入力してください。";

TEST(JoukenGaisanDlg, PagesCaptionAndTitlesByStandard) {
  // Tab and page share one index, so titles[i] belongs to the template pages[i]. Page 0 (4001) and
  // page 2 (4003) serve all standards listed here, while the other pages change with the standard.
  struct Row {
    int kijun;
    const char* caption;
    std::vector<const char*> titles;
    std::vector<UINT> pages;
  } rows[] = {
      {0, "市場単価方式（鉄筋挿入工）", {"積算基準", "現場条件", "土質条件", "設定"}, {4001, 4204, 4003, 4205}},
      {2, "ロックボルト工積算資料（参考）", {"積算基準", "削孔径・削孔機械", "土質条件", "設定１", "設定２"}, {4001, 4101, 4003, 4107, 4114}},
      {4, "SPソイルネイル工法", {"積算基準", "削孔径・削孔機械", "土質条件", "設定１", "設定２"}, {4001, 4196, 4003, 4197, 4198}},
      {5, "エアグラウトドリル工法", {"積算基準", "削孔径・削孔機械", "土質条件", "設定"}, {4001, 4187, 4003, 4188}},
      {10, "HALUパネル工法", {"積算基準", "現場条件", "土質条件", "設定"}, {4001, 4304, 4003, 4308}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kijun);
    Env t;
    t.Ready(r.kijun);
    t.Run([&r](DialogDriver& d, JG& host) {
      EXPECT_EQ(host.GetWindowText(), r.caption);
      auto* tabs = host.Item<CTabCtrl>(JG::IDC_TAB);
      // The counts are asserted before the loop because it asks the tab control and the host for
      // items by index.
      ASSERT_EQ(tabs->GetItemCount(), static_cast<int>(r.titles.size()));
      ASSERT_EQ(host.GetPageCount(), static_cast<int>(r.pages.size()));
      for (size_t i = 0; i < r.titles.size(); ++i) {
        EXPECT_EQ(tabs->GetItemText(static_cast<int>(i)), r.titles[i]);
        EXPECT_EQ(host.GetPage(static_cast<int>(i))->GetTemplateId(), r.pages[i]);
      }
      // Only the selected tab's page shows; every page lies on the frame's place.
      EXPECT_TRUE(host.GetPage(0)->IsWindowVisible());
      // Pages 0 and 1 are compared before any tab is chosen, so this also shows that the dialog
      // opens on the first tab.
      EXPECT_FALSE(host.GetPage(1)->IsWindowVisible());
      jdtest::SelectTab(d, 2);
      EXPECT_TRUE(host.GetPage(2)->IsWindowVisible());
      EXPECT_FALSE(host.GetPage(0)->IsWindowVisible());
      CRect frame, page;
      host.GetDlgItem(JG::IDC_FRAME)->GetWindowRect(&frame);
      // Page 3 has not been selected, yet its rectangle must already equal the frame's. Pages are
      // thus placed when they are built and not when they are first shown.
      host.GetPage(3)->GetWindowRect(&page);
      EXPECT_EQ(page, frame);
      d.Cancel();
    });
  }
}

// The checks of OK in their order: the message, the tab selected, and the
// case's conditions untouched by the refused OK.
TEST(JoukenGaisanDlg, OkChecksInOrder) {
  // Several rows fix the order and the scope of the checks. With both pitches missing, standard 3
  // reports the coupler, so that check comes before the spacer. Standard 6 asks for the coupler
  // but not the spacer, and standard 4 for neither. The scaffold inputs are on tab 4 under
  // standards 2 and 4 and on tab 3 under standard 3.
  struct Row {
    const char* what;
    int kijun;
    std::function<void(CJoukenGaisan&)> set;
    const char* message;  // null: accepted
    int tab;
  } rows[] = {
      {"coupler missing", 3, [](CJoukenGaisan& j) { j.KapplerPitch = NO_VALUE; j.SpacerPitch = NO_VALUE; }, kCoupler, 3},
      {"coupler missing under standard 4", 4, [](CJoukenGaisan& j) { j.KapplerPitch = NO_VALUE; j.SpacerPitch = NO_VALUE; }, nullptr, 0},
      {"spacer missing", 0, [](CJoukenGaisan& j) { j.SpacerPitch = NO_VALUE; }, kSpacer, 3},
      {"spacer missing under standard 6", 6, [](CJoukenGaisan& j) { j.SpacerPitch = NO_VALUE; }, nullptr, 0},
      {"coupler missing under standard 6", 6, [](CJoukenGaisan& j) { j.KapplerPitch = NO_VALUE; }, kCoupler, 3},
      {"relocation interval missing", 0,
       [](CJoukenGaisan& j) { j.GenbaJouken = 1; j.IsIsetu = 1; j.IsetuKyori = NO_VALUE; }, kIsetu, 3},
      {"relocation on but not needed by the machine", 3, [](CJoukenGaisan& j) { j.KikaiDobokuTanka = 0; j.IsIsetu = 1; }, nullptr, 0},
      {"scaffold missing under standard 2", 2,
       [](CJoukenGaisan& j) { j.IsAsiba = 1; j.AsibaKeisan = 0; j.AsibaMenseki = NO_VALUE; }, kAsiba, 4},
      {"scaffold missing under standard 4", 4,
       [](CJoukenGaisan& j) { j.IsAsiba = 1; j.AsibaKeisan = 1; j.AsibaHaba = 2.0; j.AsibaHikou = NO_VALUE; }, kAsiba, 4},
      {"scaffold missing under standard 3", 3,
       [](CJoukenGaisan& j) { j.IsAsiba = 1; j.AsibaKeisan = 0; j.AsibaMenseki = NO_VALUE; }, kAsiba, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Env t;
    t.Ready(r.kijun);
    r.set(t.J());
    // The bytes are taken after the row's change and before the dialog opens, so a later
    // difference can come from the dialog alone.
    const std::string before = jdtest::Bytes(t.J());
    int selected = -1;
    bool ended = false;
    const int result = t.Run([&](DialogDriver& d, JG&) {
      // A refused OK leaves the dialog open. The selected tab is read while it still exists, and
      // Cancel then ends the run, which explains the expected IDCANCEL for refused rows.
      d.OK();
      ended = d.Ended();
      selected = d.Selection(JG::IDC_TAB);
      if (!ended) d.Cancel();
    });
    if (r.message) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_FALSE(ended);
      ASSERT_EQ(t.Boxes(), 1u);
      EXPECT_EQ(t.Box(0), r.message);
      EXPECT_EQ(selected, r.tab);
      EXPECT_EQ(jdtest::Bytes(t.J()), before);
    } else {
      EXPECT_EQ(result, IDOK);
      // The row's tab is not looked at when OK is accepted. The text of a box is streamed into the
      // output if the check fails.
      EXPECT_EQ(t.Boxes(), 0u) << t.Box(0).str();
    }
  }
}

// A refused OK followed by Cancel keeps nothing of what the pages held.
TEST(JoukenGaisanDlg, RefusedOkThenCancelKeepsTheStoredConditions) {
  Env t;
  t.Ready(3);
  // The missing spacer pitch is what makes OK refuse. The coupler pitch typed below is valid, so
  // the refusal comes after the pages have taken real changes.
  t.J().SpacerPitch = NO_VALUE;
  t.J().TyuunyuuPipe = 1;
  t.J().KikaiDobokuTanka = 0;
  const std::string before = jdtest::Bytes(t.J());
  t.Run([](DialogDriver& d, JG& host) {
    // Inputs on two different pages are changed, so the test covers values gathered from the
    // machine page as well as from the settings page.
    DialogDriver machine = jdtest::Page(host, 1);
    machine.Click(1006);  // the skid-type boring machine
    DialogDriver settings = jdtest::Page(host, 3);
    settings.Click(ST::IDC_PIPE);
    EXPECT_TRUE(settings.Type(ST::IDC_COUPLER, "1.5"));
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(jdtest::Bytes(t.J()), before);
  // The test never stores a coupler pitch itself: 3.0 comes from the prepared conditions, and the
  // typed 1.5 must not replace it.
  EXPECT_EQ(t.J().KapplerPitch, 3.0);
  EXPECT_EQ(t.J().TyuunyuuPipe, 1);
}

TEST(JoukenGaisanDlg, OkWritesEveryPageEvenUnseen) {
  Env t;
  t.Ready(1);
  // These values sit on pages or controls that the test does not touch. OK writes all pages back,
  // so a page that did not fill its controls when it was built would overwrite them with blanks or
  // first choices.
  t.J().KikaiKensetusyou = 2;
  t.J().BoringHouhou = 1;
  t.J().TyuunyuuPipe = 0;
  t.J().AsibaKeisan = 0;
  t.J().AsibaKeisya = 45.0;
  EXPECT_EQ(t.Run([](DialogDriver& d, JG& host) {
    DialogDriver settings = jdtest::Page(host, 3);
    // A single typed value shows that OK really writes, which the unchanged fields alone could not
    // prove.
    EXPECT_TRUE(settings.Type(ST::IDC_SPACER, "1.25"));
    d.OK();
  }), IDOK);
  EXPECT_EQ(t.J().SpacerPitch, 1.25);
  EXPECT_EQ(t.J().KikaiKensetusyou, 2);
  EXPECT_EQ(t.J().BoringHouhou, 1);
  EXPECT_EQ(t.J().TyuunyuuPipe, 0);
  EXPECT_EQ(t.J().AsibaKeisya, 45.0);
}

TEST(JoukenGaisanDlg, CancelKeepsTheConditionsButTheSoilNailWidthDefault) {
  Env t;
  t.Ready(4);
  t.J().AsibaHaba = NO_VALUE;
  // The expected state is a copy with one difference: under standard 4 a missing scaffold width
  // becomes 2.0, and it stays so even after Cancel. The clicks on pages 1 and 4 must leave no
  // trace.
  CJoukenGaisan expected(t.J());
  expected.AsibaHaba = 2.0;
  const std::string want = jdtest::Bytes(expected);
  t.Run([](DialogDriver& d, JG& host) {
    jdtest::Page(host, 1).Click(1004);  // the backhoe drill
    jdtest::Page(host, 4).Click(ST::IDC_SCAF);
    d.Cancel();
  });
  EXPECT_EQ(jdtest::Bytes(t.J()), want);
}

TEST(JoukenGaisanDlg, StandardOutsideTheTableBuildsNoPage) {
  Env t;
  // Standards run from 0 to 10, so 11 is the first number without an entry. The host must then
  // cope with no tabs and no pages, and OK still succeeds.
  t.Ready(11);
  EXPECT_EQ(t.Run([](DialogDriver& d, JG& host) {
    EXPECT_EQ(host.GetPageCount(), 0);
    EXPECT_EQ(host.Item<CTabCtrl>(JG::IDC_TAB)->GetItemCount(), 0);
    d.OK();
  }), IDOK);
  // With no page to read from, the refusal shows that the check works on the conditions
  // themselves. It must also cope with there being no tab to select.
  t.J().KapplerPitch = NO_VALUE;
  EXPECT_EQ(t.Run([](DialogDriver& d, JG&) {
    d.OK();
    d.Cancel();
  }), IDCANCEL);
  EXPECT_EQ(t.Box(0), kCoupler);
}

}  // namespace
