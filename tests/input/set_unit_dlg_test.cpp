// The rounding settings: the dialog shows the program-wide rules, applies
// what was chosen, asks before a change that touches computed values, and
// its caller clears the results and rounds the data of every case that is
// not empty as the answers say.
#include <gtest/gtest.h>

#include <functional>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "input/settings/set_unit_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CSetUnitDlg;
using U = CUnitFilter;
const char* const kQuestion = "設定の変更により、すべての計算結果をクリアします。\nよろしいですか？";

// The rules are process-wide: every test starts from the same ones and leaves them as they were.
struct RulesGuard {
  testutil::ScopedRoundingRules kept;
  RulesGuard() {
    U::EnableRoundValue(1);
    U::SetRoundType(U::ROUND_HALF_UP);
    U::SetRoundTypeFs(U::ROUND_DOWN);
    U::SetRoundTypePr(U::ROUND_UP);
    U::SetValidFs(3);
    U::SetValidPr(1);
    U::SetValidC(2);
    U::SetValidFAI(1);
    U::SetValidKh(2);
    U::SetValidMesh(0);
  }
};

struct Env {
  RulesGuard rules;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  CWnd main;
  Env() { ui->SetMainWindow(&main); }
  int Modified() const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == UM_SET_MODIFIED && m.wParam == 1;
    return n;
  }
};

TEST(SetUnitDlg, ShowsTheRulesAndEnablesModesOnlyWhileRounding) {
  Env env;
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(D::IDC_ROUND), 1);
    // Half up in general, down for Fs, up for Pr; Fs 3, Pr 1, C 2, φ 1, Kh 2, mesh 0 decimals.
    for (int id : {D::IDC_MODE_HALF, D::IDC_FS_MODE_DOWN, D::IDC_PR_MODE_UP, D::IDC_FS_3, D::IDC_PR_1, D::IDC_C_2,
                   D::IDC_FAI_1, D::IDC_KH_2, D::IDC_MESH_0})
      EXPECT_EQ(d.Check(id), 1) << id;
    for (int id : {D::IDC_MODE_UP, D::IDC_FS_4, D::IDC_PR_0, D::IDC_C_1, D::IDC_FAI_0, D::IDC_KH_3})
      EXPECT_EQ(d.Check(id), 0) << id;
    // The SI captions.
    EXPECT_EQ(d.Text(D::IDC_PR_0), "0桁");
    EXPECT_EQ(d.Text(D::IDC_C_1), "1桁");
    EXPECT_EQ(d.Text(D::IDC_C_3), "3桁");
    EXPECT_EQ(d.Text(D::IDC_PR_GROUP), "抑止力 Pr (kN/m)");
    EXPECT_EQ(d.Text(D::IDC_C_GROUP), "粘着力 C (kN/㎡) の小数点以下有効桁数");
    // Rounding off: the nine mode radios and their two groups go grey, the decimals stay.
    d.Click(D::IDC_ROUND);
    for (int id : {D::IDC_MODE_UP, D::IDC_FS_MODE_HALF, D::IDC_PR_MODE_DOWN, D::IDC_MODE_GROUP,
                   D::IDC_FSPR_MODE_GROUP})
      EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_TRUE(d.Enabled(D::IDC_FS_2));
    d.Click(D::IDC_ROUND);
    EXPECT_TRUE(d.Enabled(D::IDC_PR_MODE_DOWN));
    d.Cancel();
  });
  D dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Each change with its answer: whether it is asked, the flags, the rule applied.
TEST(SetUnitDlg, AsksBeforeChangesThatTouchResultsAndAppliesAsAnswered) {
  struct Case {
    const char* name;
    int radio;                        // clicked (the rounding check toggles)
    int answer;                       // 0: no question expected
    int result;                       // IDOK, or 0: the dialog stays open
    int dataRound, calcClear;
    std::function<bool()> applied;    // the rule after the run
  };
  const Case cases[] = {
      {"mesh decimals only", D::IDC_MESH_2, 0, IDOK, 0, 0, [] { return U::ValidDigit(60) == 2; }},
      {"Fs mode, yes", D::IDC_FS_MODE_HALF, IDYES, IDOK, 0, 1,
       [] { return U::GetRoundTypeFs() == U::ROUND_HALF_UP; }},
      {"Pr mode, yes", D::IDC_PR_MODE_DOWN, IDYES, IDOK, 0, 1, [] { return U::GetRoundTypePr() == U::ROUND_DOWN; }},
      {"general mode, yes", D::IDC_MODE_UP, IDYES, IDOK, 0, 1, [] { return U::GetRoundType() == U::ROUND_UP; }},
      {"rounding off, yes", D::IDC_ROUND, IDYES, IDOK, 0, 1, [] { return U::IsEnableRoundValue() == 0; }},
      // Decimals: index + 2 for Fs and Kh, + 1 for C, as they are for Pr and φ.
      {"C decimals, yes", D::IDC_C_3, IDYES, IDOK, 1, 1, [] { return U::ValidDigit(3) == 3; }},
      {"Fs decimals, yes", D::IDC_FS_4, IDYES, IDOK, 1, 1, [] { return U::ValidDigit(13) == 4; }},
      {"Pr decimals, yes", D::IDC_PR_2, IDYES, IDOK, 1, 1, [] { return U::ValidDigit(25) == 2; }},
      {"φ decimals, yes", D::IDC_FAI_4, IDYES, IDOK, 1, 1, [] { return U::ValidDigit(10) == 4; }},
      {"Kh decimals, yes", D::IDC_KH_3, IDYES, IDOK, 1, 1, [] { return U::ValidDigit(21) == 3; }},
      // No keeps the dialog open with nothing applied.
      {"C decimals, no", D::IDC_C_3, IDNO, 0, 0, 0, [] { return U::ValidDigit(3) == 2; }},
      {"Fs mode, no", D::IDC_FS_MODE_UP, IDNO, 0, 0, 0, [] { return U::GetRoundTypeFs() == U::ROUND_DOWN; }},
  };
  for (const Case& k : cases) {
    Env env;
    if (k.answer) env.ui->ScriptAnswers({k.answer});
    bool open = false;
    env.desktop->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      d.Click(k.radio);
      d.OK();
      open = !d.Ended();
    });
    D dlg;
    const auto result = dlg.DoModal();
    SCOPED_TRACE(k.name);
    if (k.answer) {
      ASSERT_EQ(env.ui->Shown().size(), 1u);
      EXPECT_EQ(env.ui->Shown()[0].text, kQuestion);
      EXPECT_EQ(env.ui->Shown()[0].type & 0xF0, static_cast<UINT>(MB_ICONQUESTION));
    } else {
      EXPECT_TRUE(env.ui->Shown().empty());
    }
    EXPECT_EQ(open, k.result == 0);
    if (k.result) { EXPECT_EQ(result, k.result); }
    EXPECT_EQ(dlg.m_nDataRound, k.dataRound);
    EXPECT_EQ(dlg.m_nCalcClear, k.calcClear);
    EXPECT_TRUE(k.applied());
    EXPECT_EQ(env.Modified(), k.result == IDOK ? 1 : 0);
  }
}

TEST(SetUnitDlg, CancelAppliesNothingAndTellsNothing) {
  Env env;
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) {
    for (int id : {D::IDC_ROUND, D::IDC_C_3, D::IDC_MESH_3, D::IDC_FS_MODE_UP}) d.Click(id);
    d.Cancel();
  });
  D dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(U::IsEnableRoundValue(), 1);
  EXPECT_EQ(U::ValidDigit(3), 2);
  EXPECT_EQ(U::ValidDigit(60), 0);
  EXPECT_EQ(U::GetRoundTypeFs(), U::ROUND_DOWN);
  EXPECT_TRUE(env.ui->Shown().empty());
  EXPECT_TRUE(env.main.Messages().empty());
}

TEST(SetUnitDlg, NothingChangedClosesWithoutAQuestion) {
  Env env;
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) { d.OK(); });
  D dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(env.ui->Shown().empty());
  EXPECT_EQ(dlg.m_nDataRound + dlg.m_nCalcClear, 0);
  EXPECT_EQ(U::ValidDigit(13), 3);
}

// Ground y = 10 over 0..20 and a stratum line y = 5, recognised: the upper stratum.
CSpTisoPoly* TwoStrata(CCase& c) {
  for (auto [x, y] : {std::pair{0.0, 10.0}, std::pair{20.0, 10.0}}) c.GetShape(SHAPE_PLANNED_GROUND, 0)->Add(x, y);
  for (auto [x, y] : {std::pair{0.0, 5.0}, std::pair{20.0, 5.0}}) c.GetShape(SHAPE_STRATUM_LINE, 0)->Add(x, y);
  int count = 0, named = 0;
  if (!c.CreateTisoPolyProc(count, named) || count != 2) return nullptr;
  return static_cast<CSpTisoPoly*>(c.GetTisoPolyArray()->GetAt(0));
}

// The caller: results cleared and data rounded in every case that is not
// empty, as the flags say; the view redrawn.
TEST(SetUnitDlg, TheCommandClearsAndRoundsEveryCaseThatIsNotEmpty) {
  struct Case {
    const char* name;
    int radio;
    bool cleared, rounded;
  };
  for (const Case& k : {Case{"C decimals", D::IDC_C_1, true, true}, Case{"Fs mode", D::IDC_FS_MODE_HALF, true, false},
                        Case{"mesh decimals", D::IDC_MESH_1, false, false}}) {
    SCOPED_TRACE(k.name);
    Env env;
    CCaseArray cases;
    for (int slot : {0, 1}) {
      CCase* c = cases.GetCase(slot);
      c->SetKh(0.126);
      c->SetSuberi(3, new CSpSuberi);
    }
    // Slot 0 holds a section of two strata; slot 1 is empty.
    CSpTisoPoly* upper = TwoStrata(*cases.GetCase(0));
    ASSERT_NE(upper, nullptr);
    upper->m_prop.m_c = 12.345;
    upper->m_prop.m_phi = 30.26;
    ASSERT_FALSE(cases.GetCase(0)->IsEmptyCase());
    ASSERT_TRUE(cases.GetCase(1)->IsEmptyCase());
    env.ui->ScriptAnswers({IDYES});
    env.desktop->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      d.Click(k.radio);
      d.OK();
    });
    SetRoundingRules(cases);
    EXPECT_EQ(cases.GetCase(0)->GetSuberi(3) == nullptr, k.cleared);
    // Rounded again, half up: Kh with two decimals 0.126 -> 0.13 (trunc(12.6 + 0.5) = 13);
    // C with the new one decimal 12.345 -> 12.3 (trunc(123.45 + 0.5) = 123);
    // φ with one decimal 30.26 -> 30.3 (trunc(302.6 + 0.5) = 303).
    EXPECT_DOUBLE_EQ(cases.GetCase(0)->GetKh(), k.rounded ? 0.13 : 0.126);
    EXPECT_NEAR(upper->m_prop.m_c, k.rounded ? 12.3 : 12.345, 1e-9);
    EXPECT_NEAR(upper->m_prop.m_phi, k.rounded ? 30.3 : 30.26, 1e-9);
    EXPECT_NE(cases.GetCase(1)->GetSuberi(3), nullptr);
    EXPECT_DOUBLE_EQ(cases.GetCase(1)->GetKh(), 0.126);
    const auto& m = env.main.Messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(m.back().wParam, static_cast<WPARAM>(ID_REDRAW_VIEW));
  }
  // Cancelled: nothing cleared, nothing redrawn.
  Env env;
  CCaseArray cases;
  cases.GetCase(0)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(0, 10);
  cases.GetCase(0)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(20, 10);
  cases.GetCase(0)->SetSuberi(3, new CSpSuberi);
  env.desktop->ScriptDialog(D::IDD, [](DialogDriver& d) {
    d.Click(D::IDC_C_1);
    d.Cancel();
  });
  SetRoundingRules(cases);
  EXPECT_NE(cases.GetCase(0)->GetSuberi(3), nullptr);
  EXPECT_TRUE(env.main.Messages().empty());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
