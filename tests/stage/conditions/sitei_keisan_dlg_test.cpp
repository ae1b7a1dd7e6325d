// The specified-slip stability calculation: the back-calculation of C and
// φ from Fs0, the question which value to back-calculate, the rounding of a
// back-calculated C, the entered sums, and the refusals.
#include <cmath>

#include "core/geometry/unit_filter.h"
#include "core/section/kyoudo.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/grid_driver.h"
#include "stage/conditions/gyaku_select_dlg.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "platform/core/sheet_helpers.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using SiteiT = CStage1_SiteiKeisanDlg;
using GyakuT = CGyakuSelectDlg;

// The straight slip through the slope, back-calculated along its length.
slope_test::Section SiteiBackCalculated() {
  slope_test::Section s = slope_test::Straight();
  // Strength 0 makes this a back-calculated slip. The closing test relies on it, since its message
  // appears for entered sums combined with such a slip.
  s.strength = 0;
  return s;
}

// Holds everything the dialog works on: the case with its slope, the stage 1 engine reached
// through the case, and the list of registered strengths. All of it outlives the dialog, so tests
// set values before Run and read the results from the case or engine afterwards.
struct SiteiCase : Env {
  slope_test::SlopeCase slope{SiteiBackCalculated()};
  CKyoudoArray kyoudo;
  CCase* c() { return slope.get(); }
  CStg1Engine* stg1() { return c()->GetStg1EnginePtr(); }
  SiteiCase() {
    // Index 0 is the normal state and index 1 the earthquake. The earthquake is switched on with a
    // Kh, so that its own Fs and Pr are calculated as well.
    c()->SetPFs(1.2, 0);
    c()->SetPFs(1.0, 1);
    c()->SetQuake(1);
    c()->SetKh(0.15);
  }
  // Registers the script first, because the call below returns only when the dialog has closed.
  // Its return value is the dialog's result.
  int Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(SiteiT::IDD, std::move(script));
    return cond::RunSiteiKeisanDlg(c(), &kyoudo);
  }
};

TEST(SiteiKeisanDlg, Fs0WithCAndPhiSetAsksWhichValueWithoutTheFsButton) {
  SiteiCase t;
  // With both C and φ given, Fs0 alone does not tell which of them to find, so the dialog has to
  // ask. The answer is scripted before Run, because the question opens while Fs0 is being filled
  // in.
  t.c()->SetGyakuC(10, 0);
  t.c()->SetGyakuFai(30, 0);
  t.desk->ScriptDialog(GyakuT::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(GyakuT::IDC_FS));
    EXPECT_TRUE(d.Enabled(GyakuT::IDC_C));
    d.Click(GyakuT::IDC_C);
  });
  t.Run([](DialogDriver& d) {
    EXPECT_TRUE(d.Enabled(SiteiT::IDC_FS0));
    d.Fill(SiteiT::IDC_FS0, "1.2");
    EXPECT_EQ(d.Text(SiteiT::IDC_GYAKU_LABEL), "計算値： C 逆算");
  });
  EXPECT_EQ(t.Runs(GyakuT::IDD), 1);
  EXPECT_EQ(t.c()->GetGyakuType(), 1);
  EXPECT_DOUBLE_EQ(t.stg1()->SiteiFs0, 1.2);
  // The C found gives back the assumed safety factor.
  EXPECT_NE(t.c()->GetGyakuC(0), 10.0);
  EXPECT_NEAR(t.c()->GetSiteiFs(0), 1.2, 0.01);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}

TEST(SiteiKeisanDlg, Fs0WithoutCBackCalculatesCUnaskedAndRoundsItEvenWithRoundingOff) {
  SiteiCase t;
  // This switch is global. The back-calculation has to round C in spite of it and leave it off
  // afterwards, which is checked below.
  CUnitFilter::EnableRoundValue(0);
  t.c()->SetGyakuFai(25, 0);
  t.Run([](DialogDriver& d) { d.Fill(SiteiT::IDC_FS0, "1.1"); });
  EXPECT_EQ(t.Runs(GyakuT::IDD), 0);
  EXPECT_EQ(t.c()->GetGyakuType(), 1);
  const double c = t.c()->GetGyakuC(0);
  ASSERT_NE(c, NO_VALUE);
  // Scaling by the number of digits of rule 3 turns a rounded C into a whole number: with two
  // digits, for example, 12.34 becomes 1234.
  const double scale = std::pow(10.0, CUnitFilter::ValidDigit(3));
  EXPECT_NEAR(c * scale, std::round(c * scale), 1e-6) << c;
  EXPECT_EQ(CUnitFilter::IsEnableRoundValue(), 0);
  EXPECT_NEAR(t.c()->GetSiteiFs(0), 1.1, 0.01);
}

// A cohesion so large that Fs0 would need a negative friction: the type and
// its label stay as they were, and the user is told.
TEST(SiteiKeisanDlg, NoFrictionAngleForFs0KeepsTheTypeAndSaysSo) {
  SiteiCase t;
  // Only C is set, so φ is the value to be found, without a question. The type is set to 0
  // explicitly, so that a failed search can be seen to leave it there.
  t.c()->SetGyakuC(500, 0);
  t.c()->SetGyakuType(0, 0);
  t.Run([](DialogDriver& d) {
    d.Fill(SiteiT::IDC_FS0, "1.0");
    EXPECT_EQ(d.Text(SiteiT::IDC_GYAKU_LABEL), "計算値： Fs計算");
  });
  EXPECT_EQ(t.c()->GetGyakuType(), 0);
  EXPECT_EQ(t.c()->GetGyakuFai(0), NO_VALUE);
  EXPECT_EQ(t.Boxes(), 1u);
}

TEST(SiteiKeisanDlg, MomentsOfEmptyRowsComeFromTheForcesWithRadiusOne) {
  SiteiCase t;
  // Type 1 takes moments as input, but only forces are stored. With no radius given, 1 is used: Mr
  // = 50 x 1 = 50 and Md = 40 x 1 = 40, so the forces derived back from them stay the same.
  t.c()->SetTypeKaiseki(1);
  t.stg1()->KaisekiS[0] = 50;
  t.stg1()->KaisekiT[0] = 40;
  t.Run([](DialogDriver& d) {
    d.Click(SiteiT::IDC_KAISEKI);
    EXPECT_TRUE(d.Visible(SiteiT::IDC_KAISEKI_GRID));
    EXPECT_FALSE(d.Visible(SiteiT::IDC_RESULT_GRID));
    EXPECT_FALSE(d.Enabled(SiteiT::IDC_DETAIL));
  });
  EXPECT_EQ(t.c()->IsInpKaiseki(), 1);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiMr[0], 50);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiMd[0], 40);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiR[0], 1.0);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiS[0], 50);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiT[0], 40);
  // Fs of the entered sums: 50 / 40.
  EXPECT_NEAR(t.c()->GetSiteiFs(0), 1.25, 0.001);
}

TEST(SiteiKeisanDlg, ARadiusOfZeroOrLessIsRefusedAndTheRowKept) {
  SiteiCase t;
  t.c()->SetInpKaiseki(1);
  t.c()->SetTypeKaiseki(1);
  t.stg1()->KaisekiMr[0] = 300;
  t.stg1()->KaisekiMd[0] = 200;
  t.stg1()->KaisekiR[0] = 10;
  // Derives the forces from the moments: S = 300 / 10 = 30 and T = 200 / 10 = 20. They must
  // survive both refused radii.
  t.stg1()->CalcKaiseki();
  for (const char* radius : {"0", "-5"}) {
    SCOPED_TRACE(radius);
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), SiteiT::IDC_KAISEKI_GRID);
      g.Type(1, 5, radius);
      EXPECT_EQ(sheet::GetText(*g.Grid(), 1, 5), 10.0);
    });
    EXPECT_DOUBLE_EQ(t.stg1()->KaisekiR[0], 10);
    EXPECT_DOUBLE_EQ(t.stg1()->KaisekiS[0], 30);
    EXPECT_DOUBLE_EQ(t.stg1()->KaisekiT[0], 20);
  }
  // One message for each refused radius; both runs share the same case.
  EXPECT_EQ(t.Boxes(), 2u);
}

TEST(SiteiKeisanDlg, RegisteringWithAnEmptyValueIsRefused) {
  SiteiCase t;
  t.c()->SetGyakuC(10, 0);
  // Only C has a value, φ is empty. The refusal comes before the registration dialog opens, so the
  // list of strengths stays empty.
  t.Run([](DialogDriver& d) { d.Click(SiteiT::IDC_REGISTER); });
  EXPECT_EQ(t.Box(0), "データが入力されていません");
  EXPECT_EQ(t.Runs(CStage1_SiteiCFaiTourokuDlg::IDD), 0);
  EXPECT_EQ(t.kyoudo.GetSize(), 0);
}

TEST(SiteiKeisanDlg, AnEarthquakeFspRecomputesOnlyItsPr) {
  SiteiCase t;
  t.c()->SetGyakuC(5, 0);
  t.c()->SetGyakuFai(20, 0);
  t.Run([&](DialogDriver& d) {
    // Both values are read before the edit. Fs does not depend on the planned safety factor, so it
    // must stay exactly equal while Pr follows the new 3.0.
    const double fs = d.Value(SiteiT::IDC_FS_QUAKE);
    const double pr = d.Value(SiteiT::IDC_PR_QUAKE);
    ASSERT_NE(fs, NO_VALUE);
    d.Fill(SiteiT::IDC_FSP_QUAKE, "3.0");
    EXPECT_EQ(d.Value(SiteiT::IDC_FS_QUAKE), fs);
    EXPECT_NE(d.Value(SiteiT::IDC_PR_QUAKE), pr);
    EXPECT_EQ(d.Value(SiteiT::IDC_PR_QUAKE), t.c()->GetSiteiPr(1));
  });
  EXPECT_DOUBLE_EQ(t.c()->GetPFs(1), 3.0);
}

TEST(SiteiKeisanDlg, SwitchingToTheEarthquakeBackCalculatesAgain) {
  SiteiCase t;
  t.c()->SetGyakuFai(25, 0);
  t.stg1()->SiteiFs0 = 1.0;
  double normal = NO_VALUE;
  // With C and φ both set by then, the switch asks which value to find.
  t.desk->ScriptDialog(GyakuT::IDD, [](DialogDriver& d) { d.Click(GyakuT::IDC_C); });
  t.Run([&](DialogDriver& d) {
    d.Fill(SiteiT::IDC_C, "");  // C empty: the back-calculation gives C
    d.Fill(SiteiT::IDC_FS0, "1.05");
    // Kept before the switch, because the earthquake run overwrites the same C.
    normal = t.c()->GetGyakuC(0);
    d.Click(SiteiT::IDC_GYAKU_QUAKE);
  });
  EXPECT_EQ(t.Runs(GyakuT::IDD), 1);
  EXPECT_EQ(t.c()->GetGyakuNQK(), 1);
  EXPECT_EQ(t.c()->GetGyakuType(), 1);
  ASSERT_NE(normal, NO_VALUE);
  // The earthquake needs more cohesion for the same Fs0.
  EXPECT_GT(t.c()->GetGyakuC(0), normal);
  EXPECT_NEAR(t.c()->GetSiteiFs(1), 1.05, 0.01);
}

TEST(SiteiKeisanDlg, DeleteInALockedRowOfTheEnteredSumsChangesNothing) {
  SiteiCase t;
  t.c()->SetInpKaiseki(1);
  // Type 0 takes forces as input, which locks the moment rows. Delete (key code 46) must therefore
  // leave the 600 in row 3 but may clear S in row 1, which then becomes NO_VALUE.
  t.c()->SetTypeKaiseki(0);
  t.stg1()->KaisekiS[0] = 60;
  t.stg1()->KaisekiT[0] = 50;
  t.stg1()->KaisekiMr[0] = 600;
  t.Run([](DialogDriver& d) {
    GridDriver g(d.Dialog(), SiteiT::IDC_KAISEKI_GRID);
    g.MoveTo(1, 3);
    g.Key(46);
    EXPECT_EQ(sheet::GetText(*g.Grid(), 1, 3), 600.0);
    g.MoveTo(1, 1);
    g.Key(46);
    EXPECT_EQ(sheet::GetTextStr(*g.Grid(), 1, 1), "");
  });
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiMr[0], 600);
  EXPECT_EQ(t.stg1()->KaisekiS[0], NO_VALUE);
  EXPECT_DOUBLE_EQ(t.stg1()->KaisekiT[0], 50);
}

TEST(SiteiKeisanDlg, ClosingOnEnteredSumsOverABackCalculatedSlipTellsWhereToSetTheStrength) {
  SiteiCase t;
  t.c()->SetInpKaiseki(1);
  // The message only informs: the dialog still closes with IDOK, and it is shown once.
  EXPECT_EQ(t.Run([](DialogDriver& d) { d.Click(SiteiT::IDC_CLOSE); }), IDOK);
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.ui->Shown()[0].caption, "指定すべり計算");
  EXPECT_EQ(t.Box(0),
            "解析済のもので計算する場合、すべり面強度を「逆算」以外で設定してください。\n\n設定場所：「共通情報」-「地形構成座標の入力」");
}

}  // namespace
