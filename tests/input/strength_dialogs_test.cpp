// The specified strength pairs (244), the slip-surface strength choice (219)
// and the crack strength (271): what is typed or chosen comes back after OK,
// Cancel changes nothing and tells the main window nothing.
#include <gtest/gtest.h>

#include "core/section/crack.h"
#include "input/strength/kiretu_kyoudo_dlg.h"
#include "input/strength/reserved_cfai_dlg.h"
#include "input/strength/strength_texts.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/input_test_env.h"

namespace {

using inputtest::InputEnv;
using D244 = CReserevedCFaiDlg;
using D219 = CSuberiKyoudoDlg;
using D271 = CKiretuKyoudoDlg;

class StrengthDialogs : public InputEnv {
 protected:
  // Runs 244 on the case's pairs; after OK the pairs come back into the case.
  int Run244(HeadlessDesktop::Script script) {
    desktop_->ScriptDialog(D244::IDD, std::move(script));
    D244 dlg;
    dlg.SetCF(case_.GetFixCF(0), case_.GetFixCF(1));
    dlg.SetCaseName("切土A");
    const int result = static_cast<int>(dlg.DoModal());
    if (result == IDOK) dlg.GetCF(case_.GetFixCF(0), case_.GetFixCF(1));
    return result;
  }
  CSpKiretu* Crack() { return dynamic_cast<CSpKiretu*>(case_.GetActiveShape(SHAPE_CRACK)); }
};

TEST_F(StrengthDialogs, SpecifiedPairsShowNotSetAsMinusOneAndTakeWhatIsTyped) {
  struct Case {
    const char* name;
    const char *c1, *fai1, *c2, *fai2;  // typed; null leaves the edit as it is
    double wantC1, wantFai1, wantC2, wantFai2;
  };
  const Case cases[] = {
      // OK at once: the -1 of every edit comes back as not set.
      {"untouched", nullptr, nullptr, nullptr, nullptr, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
      {"typed", "12.5", "30", "0", "25.5", 12.5, 30.0, 0.0, 25.5},
      // Any negative value, and an empty edit, is not set.
      {"negative and empty", "-3", "", "8", "-0.5", NO_VALUE, NO_VALUE, 8.0, NO_VALUE},
  };
  for (const Case& k : cases) {
    SetPairs(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
    ClearSent();
    const int result = Run244([&](DialogDriver& d) {
      EXPECT_EQ(d.Text(D244::IDC_CASE_NAME), "切土A");
      for (int id : {D244::IDC_C1, D244::IDC_FAI1, D244::IDC_C2, D244::IDC_FAI2}) EXPECT_EQ(d.Value(id), -1.0) << id;
      const std::pair<int, const char*> typed[] = {
          {D244::IDC_C1, k.c1}, {D244::IDC_FAI1, k.fai1}, {D244::IDC_C2, k.c2}, {D244::IDC_FAI2, k.fai2}};
      for (const auto& [id, text] : typed)
        if (text) { EXPECT_TRUE(d.Fill(id, text)) << k.name << " " << id; }
      d.OK();
    });
    EXPECT_EQ(result, IDOK) << k.name;
    EXPECT_EQ(case_.GetFixCF(0)->C, k.wantC1) << k.name;
    EXPECT_EQ(case_.GetFixCF(0)->Fai, k.wantFai1) << k.name;
    EXPECT_EQ(case_.GetFixCF(1)->C, k.wantC2) << k.name;
    EXPECT_EQ(case_.GetFixCF(1)->Fai, k.wantFai2) << k.name;
    EXPECT_EQ(Sent(UM_SET_MODIFIED), std::vector<WPARAM>{1}) << k.name;
  }
}

TEST_F(StrengthDialogs, SpecifiedPairsCancelAndRefusedTextChangeNothing) {
  SetPairs(10.0, 20.0, NO_VALUE, 35.0);
  ClearSent();
  const int result = Run244([](DialogDriver& d) {
    EXPECT_EQ(d.Value(D244::IDC_C1), 10.0);
    EXPECT_EQ(d.Value(D244::IDC_C2), -1.0);
    // The SI unit, and the cohesion's upper limit 9999 in it.
    EXPECT_EQ(d.Text(D244::IDC_C1_UNIT), "(kN/m{^2})");
    EXPECT_FALSE(d.Type(D244::IDC_C1, "10000"));
    EXPECT_FALSE(d.Type(D244::IDC_FAI1, "abc"));
    EXPECT_EQ(d.Value(D244::IDC_C1), 10.0);
    EXPECT_TRUE(d.Type(D244::IDC_C1, "9999"));
    EXPECT_TRUE(d.Type(D244::IDC_FAI1, "-1"));
    d.Cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(case_.GetFixCF(0)->C, 10.0);
  EXPECT_EQ(case_.GetFixCF(0)->Fai, 20.0);
  EXPECT_EQ(case_.GetFixCF(1)->C, NO_VALUE);
  EXPECT_EQ(case_.GetFixCF(1)->Fai, 35.0);
  EXPECT_EQ(Modified(), 0);
}

TEST_F(StrengthDialogs, SpecifiedPairsEnterMovesOnUntilTheOkButton) {
  SetPairs(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
  const int result = Run244([](DialogDriver& d) {
    ASSERT_TRUE(d.Type(D244::IDC_C1, "5"));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(D244::IDC_FAI1));
    ASSERT_TRUE(d.Focus(D244::IDC_FAI2));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(IDOK));
    d.Enter();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(case_.GetFixCF(0)->C, 5.0);
}

TEST_F(StrengthDialogs, SlipStrengthButtonsGiveTheirCodes) {
  // C 12.346 to two decimals half up: 12.35; φ 30.26 to one: 30.3.
  SetPairs(12.346, 30.26, NO_VALUE, NO_VALUE);
  const int buttons[6] = {D219::IDC_BACK,    D219::IDC_BACK_C0, D219::IDC_STRATUM,
                          D219::IDC_STRATUM_C0, D219::IDC_PAIR1, D219::IDC_PAIR2};
  for (int code = 0; code < 6; ++code) {
    for (int all : {0, 1}) {
      desktop_->ScriptDialog(D219::IDD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(D219::IDC_C1), "Ｃ = 12.35");
        EXPECT_EQ(d.Text(D219::IDC_FAI1), "φ = 30.3");
        EXPECT_EQ(d.Text(D219::IDC_C2), "Ｃ = ");
        EXPECT_EQ(d.Text(D219::IDC_FAI2), "φ = ");
        // The specified-value buttons work whether or not the pairs are set.
        EXPECT_TRUE(d.Enabled(D219::IDC_PAIR2));
        EXPECT_FALSE(d.Visible(D219::IDC_PAIR_SET));
        if (all) d.Click(D219::IDC_ALL);
        d.Click(buttons[code]);
      });
      D219 dlg;
      dlg.SetCase(&case_);
      dlg.SetStrengthType(2);
      EXPECT_EQ(dlg.DoModal(), IDOK) << code;
      EXPECT_EQ(dlg.GetStrengthType(), code);
      EXPECT_EQ(dlg.GetApplyAll(), all) << code;
    }
  }
  // Cancel keeps the code it was given.
  D219 dlg;
  dlg.SetCase(&case_);
  dlg.SetStrengthType(4);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetStrengthType(), 4);
  EXPECT_EQ(Modified(), 0);
}

TEST_F(StrengthDialogs, StrengthTextsOfTheCodes) {
  const char* want[] = {"逆算", "逆算 C = 0", "地層値", "地層値 C = 0", "指定値１", "指定値２"};
  for (int code = 0; code < 6; ++code) EXPECT_EQ(inp::StrengthText(code), want[code]);
  EXPECT_EQ(inp::StrengthText(-1), "");
  EXPECT_EQ(inp::StrengthText(6), "");
}

TEST_F(StrengthDialogs, CrackStrengthOffersOnlyTheSetPairs) {
  struct Case {
    int stored;      // the crack's strength type when the dialog opens
    bool pair1Set, pair2Set;
    int selectedAtStart;  // radio index
    int choose;           // radio to click, -1 none
    int want;             // code after OK
  };
  const Case cases[] = {
      {0, true, true, 0, -1, 3},   // a type not offered opens on "地層値　C＝0.0"
      {4, true, true, 1, -1, 4},
      {5, true, true, 2, 0, 3},
      {3, true, true, 0, 2, 5},
      {3, false, true, 0, 2, 5},
      {3, true, false, 0, 1, 4},
  };
  const int radios[3] = {D271::IDC_STRATUM_C0, D271::IDC_PAIR1, D271::IDC_PAIR2};
  for (const Case& k : cases) {
    SetPairs(k.pair1Set ? 12.346 : NO_VALUE, 30.26, k.pair2Set ? 0.0 : 5.0, k.pair2Set ? 42.0 : NO_VALUE);
    Crack()->m_strengthType = k.stored;
    ClearSent();
    desktop_->ScriptDialog(D271::IDD, [&](DialogDriver& d) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Check(radios[i]), i == k.selectedAtStart ? 1 : 0) << k.stored;
      EXPECT_EQ(d.Enabled(D271::IDC_PAIR1), k.pair1Set);
      EXPECT_EQ(d.Enabled(D271::IDC_PAIR2), k.pair2Set);
      EXPECT_EQ(d.Text(D271::IDC_PAIR1_TEXT), k.pair1Set ? "Ｃ=12.35 φ=30.3" : "");
      EXPECT_EQ(d.Text(D271::IDC_PAIR2_TEXT), k.pair2Set ? "Ｃ=0.00 φ=42.0" : "");
      if (k.choose >= 0) { EXPECT_TRUE(d.Click(radios[k.choose])); }
      d.OK();
    });
    D271 dlg;
    dlg.SetCase(&case_);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetStrengthType(), k.want) << k.stored;
    EXPECT_EQ(Sent(UM_SET_MODIFIED), std::vector<WPARAM>{1});
    // The dialog only answers: the crack is the page's to change.
    EXPECT_EQ(Crack()->m_strengthType, k.stored);
  }
  ClearSent();
  D271 dlg;
  dlg.SetCase(&case_);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Modified(), 0);
}

}  // namespace
