// The strength choice of straight-line trial sets, the secondary tracking
// of a circle search set, and the calculation-method command.
#include <gtest/gtest.h>

#include "core/stability/rep_key.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/search/kyoudo_sitei_dlg.h"
#include "stage/search/second_set_dlg.h"
#include "tests/stage/search/search_fixture.h"

namespace {
using KyoudoDlg = CStage1_KyoudoSiteiDlg;
using S = CStage1_SecondSetDlg;

// The strength setting decides the first two buttons: 6 gives kinds 6 and 7, 2 gives kinds 2 and
// 3. The two fixed pairs give 4 and 5 under either setting.
TEST(KyoudoSiteiDlg, ButtonsGiveTheKindsOfTheStrengthSetting) {
  struct Case {
    int repKyoudo;
    int button;
    int kind;
  };
  const Case cases[] = {
      {6, KyoudoDlg::IDC_STRATA, 6}, {6, KyoudoDlg::IDC_STRATA_C0, 7}, {6, KyoudoDlg::IDC_FIX1, 4}, {6, KyoudoDlg::IDC_FIX2, 5},
      {2, KyoudoDlg::IDC_STRATA, 2}, {2, KyoudoDlg::IDC_STRATA_C0, 3}, {2, KyoudoDlg::IDC_FIX1, 4}, {2, KyoudoDlg::IDC_FIX2, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.repKyoudo << " " << k.button);
    cond_test::Env env;
    CCase c;
    c.SetRepKyoudo(k.repKyoudo);
    // One pair is filled and the other left at NO_VALUE, so a single opening shows both forms of
    // the labels.
    c.GetFixCF(0)->C = 12.5;
    c.GetFixCF(0)->Fai = 30;
    c.GetFixCF(1)->C = NO_VALUE;
    c.GetFixCF(1)->Fai = NO_VALUE;
    KyoudoDlg dlg;
    dlg.SetCasePtr(&c);
    env.desk->ScriptDialog(KyoudoDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(KyoudoDlg::IDC_STRATA), k.repKyoudo == 6 ? "指定ﾘｽﾄ" : "地層値");
      EXPECT_EQ(d.Text(KyoudoDlg::IDC_STRATA_C0), k.repKyoudo == 6 ? "指定ﾘｽﾄ C = 0" : "地層値 C = 0");
      // Left counts bytes: the full-width letter takes three in UTF-8 and " = " three more, so 6
      // covers exactly the prefix. The next check makes sure a value follows it.
      EXPECT_EQ(d.Text(KyoudoDlg::IDC_FIX1_C).Left(6), "Ｃ = ");
      EXPECT_NE(d.Text(KyoudoDlg::IDC_FIX1_C), "Ｃ = ");
      // An unset pair shows the prefixes alone.
      EXPECT_EQ(d.Text(KyoudoDlg::IDC_FIX2_C), "Ｃ = ");
      EXPECT_EQ(d.Text(KyoudoDlg::IDC_FIX2_FAI), "φ = ");
      // The button itself ends the dialog with IDOK; the script presses no OK.
      d.Click(k.button);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetKyoudo(), k.kind);
  }
}

// One count carries two check boxes and a number: 0 is outer tracking off, -1 is on without a
// limit, and a positive value is on with that maximum. The maximum can be edited only when outer
// is ticked and no-limit is not.
TEST(SecondSetDlg, CountLoadsAndStoresBack) {
  struct Case {
    int count;
    int outer, noLimit;
  };
  const Case cases[] = {{0, 0, 0}, {-1, 1, 1}, {4, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    cond_test::Env env;
    CArcSetRadius set;
    set.m_nOuterCount = k.count;
    set.m_bInnerMesh = 1;
    S dlg;
    dlg.SetSecondSet(&set);
    env.desk->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Check(S::IDC_OUTER), k.outer);
      EXPECT_EQ(d.Check(S::IDC_NO_LIMIT), k.noLimit);
      EXPECT_EQ(d.Check(S::IDC_INNER), 1);
      EXPECT_EQ(d.Enabled(S::IDC_NO_LIMIT), k.outer == 1);
      EXPECT_EQ(d.Enabled(S::IDC_MAX), k.outer == 1 && k.noLimit == 0);
      d.OK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Reading into a separate set shows that the values come from the dialog and not from the set
    // it was loaded from.
    CArcSetRadius out;
    dlg.GetSecondSet(&out);
    EXPECT_EQ(out.m_nOuterCount, k.count);
    EXPECT_EQ(out.m_bInnerMesh, 1);
    // OK reports a modification even though the script changed nothing.
    EXPECT_TRUE(env.Sent(UM_SET_MODIFIED, 1));
  }
}

TEST(SecondSetDlg, OuterOffStoresZeroWhateverTheMaximumShows) {
  cond_test::Env env;
  CArcSetRadius set;
  set.m_nOuterCount = 7;
  S dlg;
  dlg.SetSecondSet(&set);
  env.desk->ScriptDialog(S::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(S::IDC_MAX), "7");
    // A count of 7 loads with the outer box ticked, so this click unticks it.
    d.Click(S::IDC_OUTER);
    EXPECT_FALSE(d.Enabled(S::IDC_MAX));
    d.OK();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The set still holds 7 here, so the zero below must have been written by the dialog.
  dlg.GetSecondSet(&set);
  EXPECT_EQ(set.m_nOuterCount, 0);
}

// A maximum outside 1-10 is refused before the project is marked modified.
TEST(SecondSetDlg, CountOutsideOneToTenIsRefusedFirst) {
  // The two values lie just outside the range. The same open dialog then accepts 10, the upper
  // bound, so a refusal leaves it usable.
  for (const char* typed : {"0", "11"}) {
    SCOPED_TRACE(typed);
    cond_test::Env env;
    CArcSetRadius set;
    set.m_nOuterCount = 2;
    S dlg;
    dlg.SetSecondSet(&set);
    env.desk->ScriptDialog(S::IDD, [&](DialogDriver& d) {
      d.Type(S::IDC_MAX, typed);
      d.OK();
      EXPECT_FALSE(d.Ended());
      EXPECT_FALSE(env.Sent(UM_SET_MODIFIED, 1));
      d.Type(S::IDC_MAX, "10");
      d.OK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(env.Box(0), "1 から 10 までの整数を入力してください。");
    dlg.GetSecondSet(&set);
    EXPECT_EQ(set.m_nOuterCount, 10);
  }
}

TEST(SecondSetDlg, OpenedFromAPageForItsSet) {
  search_test::RangeEnv r;
  CStage1_EnkoKeijouDlg* dlg = r.Open();
  // The script must be queued before the page's button is clicked, since that click runs the
  // dialog to its end. Outer is ticked first because no-limit is disabled until then.
  r.env.desk->ScriptDialog(S::IDD, [](DialogDriver& d) {
    d.Click(S::IDC_OUTER);
    d.Click(S::IDC_NO_LIMIT);
    d.OK();
  });
  DialogDriver(*search_test::PageOf(dlg, 0)).Click(CStage1_ArcSetPage::IDC_SECOND);
  EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_nOuterCount, -1);
  // Cancel of the range window keeps what the tracking dialog set.
  DialogDriver(*dlg).Cancel();
  EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_nOuterCount, -1);
}

// Calls the command directly, with the script queued for the dialog it opens. The result is 1 when
// the style is applied and 0 on Cancel. Answers to the question that follows must be queued before
// Run.
struct StyleEnv : search_test::RangeEnv {
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(CStage1_KeisanStyleDlg::IDD, std::move(script));
    return Stage(1)->Command1_KeisanStyle();
  }
};

TEST(KeisanStyleCommand, ConvertsTheCaseAndCopiesTheStyleIntoTheKeys) {
  StyleEnv r;
  // Cleared first so that the 1 expected at the end can only come from the command's copy.
  r.Case()->GetStg4RepEng()->GetRepKey()->m_bAveH = 0;
  r.env.ui->ScriptAnswers({IDYES});
  EXPECT_EQ(r.Run([](DialogDriver& d) {
    d.Click(CStage1_KeisanStyleDlg::IDC_REPEAT);
    d.Click(CStage1_KeisanStyleDlg::IDC_LINE);
    d.OK();
  }),
            1);
  // Twelve bytes are the first four characters in UTF-8, so only the start of the message is
  // compared.
  EXPECT_EQ(r.env.Box(0).Left(12), CString("繰り返し直線すべりケースではありません。").Left(12));
  EXPECT_EQ(r.Case()->GetRepeatStyleCase(), 1);
  for (CRepEngine* e : {r.Case()->GetStg1RepEng(), r.Case()->GetStg1RepGyakuEng(), r.Case()->GetStg3RepEng(),
                        r.Case()->GetStg4RepEng()})
    EXPECT_EQ(e->GetRepKey()->m_bAveH, 1);
}

// The case starts as repeated circles, 1 and 0. Choosing a specified slip ends the repetition, yet
// the line shape is still stored and still reaches the stage 1 key.
TEST(KeisanStyleCommand, SpecifiedSlipWithAnotherShapeClearsFromStageThree) {
  StyleEnv r;
  r.env.ui->ScriptAnswers({IDYES});
  r.Run([](DialogDriver& d) {
    d.Click(CStage1_KeisanStyleDlg::IDC_SITEI);
    d.Click(CStage1_KeisanStyleDlg::IDC_LINE);
    d.OK();
  });
  EXPECT_EQ(r.Case()->IsRepeatCase(), 0);
  EXPECT_EQ(r.Case()->GetRepeatStyleCase(), 1);
  EXPECT_EQ(r.Case()->GetStg1RepEng()->GetRepKey()->m_bAveH, 1);
  // Refusing the conversion changes nothing.
  StyleEnv refused;
  // The dialog itself is accepted with OK; it is the No to the question that keeps the starting
  // values.
  refused.env.ui->ScriptAnswers({IDNO});
  refused.Run([](DialogDriver& d) {
    d.Click(CStage1_KeisanStyleDlg::IDC_SITEI);
    d.Click(CStage1_KeisanStyleDlg::IDC_LINE);
    d.OK();
  });
  EXPECT_EQ(refused.Case()->IsRepeatCase(), 1);
  EXPECT_EQ(refused.Case()->GetRepeatStyleCase(), 0);
  // Cancel runs nothing.
  StyleEnv cancelled;
  // No answer is queued, as Cancel must return before any question is shown.
  EXPECT_EQ(cancelled.Run([](DialogDriver& d) { d.Cancel(); }), 0);
  EXPECT_EQ(cancelled.env.Boxes(), 0u);
}
}  // namespace
