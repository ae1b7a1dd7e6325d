// The reference of the facing reduction coefficient μ: the guide pages by
// method, assignment, the fa-μ page's series, its refusals and what it keeps
// in the case and the stage.
#include <gtest/gtest.h>

#include <cmath>

#include "core/case/slope_reduction.h"
#include "stage/conditions/reference_openers.h"
#include "stage/conditions/sankouti_myu_dlg.h"
#include "stage/conditions/sankouti_myu_fa_dlg.h"
#include "stage/conditions/sankouti_myu_pages.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using MyuDlg = CSankoutiMyuDlg;
using MyuGuidePage = CSankoutiMyuMeyasuDlg;
using FaPageDlg = CSankoutiMyuFaDlg;

// A case of the method with the μ source its method sets.
struct MyuCase {
  CCase c;
  explicit MyuCase(int method) {
    c.SetKohoType(method);
    int list[6];
    // The list depends on the method, so SetKohoType has to run first. Its first entry becomes the
    // source, which makes the guide page open on a source the method itself offers.
    c.SetSyuttenMyuList(list);
    c.SetSyuttenMyu(list[0]);
  }
};

// Both members are read after DoModal has returned and before the dialog is destroyed, so tests
// can check them without holding on to the dialog.
struct MyuRun {
  int result;
  double mu;
};
// The script is registered before DoModal, because DoModal does not return until the script has
// closed the dialog. The dialog lives only inside this call, so the script must not keep
// references to it or its pages. Tests that stay on the guide page pass a null stage.
MyuRun RunMyu(Env& env, CCase& c, CStage2* stage, std::function<void(CSankoutiMyuDlg&, DialogDriver&)> script) {
  MyuDlg dlg;
  env.desk->ScriptDialog(MyuDlg::IDD, [&](DialogDriver& d) { script(dlg, d); });
  dlg.SetCasePtr(&c);
  dlg.SetStagePtr(stage);
  const int result = static_cast<int>(dlg.DoModal());
  return {result, dlg.GetMyu()};
}

TEST(SankoutiMyu, GuidePageTabsAndValueByMethod) {
  const struct {
    int method;
    int page;       // 0 general, 1 GTF, 2 ES net
    bool faTab;
    double mu;
    bool note;
  } cases[] = {
      {0, 0, true, 0.7, false},  {3, 0, true, 1.0, true},   {7, 0, false, 1.0, true}, {14, 0, true, 1.0, true},
      {8, 0, false, 0.7, false}, {10, 1, true, 0.7, false}, {11, 2, false, 0.7, false}, {2, 0, true, 0.9, false},
      {5, 0, true, 0.7, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.method);
    Env env;
    MyuCase mc(k.method);
    // Taken before the run, so the last check can show that OK leaves a source alone when it is
    // already valid for the method.
    const int source = mc.c.GetSyuttenMyu();
    const MyuRun r = RunMyu(env, mc.c, nullptr, [&](MyuDlg& dlg, DialogDriver& d) {
      EXPECT_EQ(dlg.Item<CTabCtrl>(MyuDlg::IDC_TAB)->GetItemCount(), k.faTab ? 2 : 1);
      // Exactly one of the three guide pages may be visible, so the two others are checked as
      // hidden in the same loop.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(dlg.GuidePage(i)->IsWindowVisible() != 0, i == k.page);
      EXPECT_FALSE(dlg.FaPage()->IsWindowVisible());
      EXPECT_FALSE(d.Visible(MyuDlg::IDC_PRINT));
      EXPECT_FALSE(d.Visible(MyuDlg::IDC_WORD));
      EXPECT_EQ(d.Text(IDCANCEL), "ｷｬﾝｾﾙ");
      // The method note belongs to the general page, so the note column of the table is not looked
      // at for methods 10 and 11.
      if (k.page == 0) {
        DialogDriver page(*dlg.GuidePage(0));
        EXPECT_EQ(page.Visible(MyuGuidePage::IDC_NOTE_METHOD), k.note);
      }
      d.OK();
    });
    EXPECT_EQ(r.result, IDOK);
    EXPECT_DOUBLE_EQ(r.mu, k.mu);
    EXPECT_EQ(mc.c.GetSyuttenMyu(), source);
  }
}

// Moves onto cells without a value are turned back or redirected, so the grid always has a choice
// that OK can hand over. The two moves to (2, 2) and (4, 3) leave (1, 3) active, while (3, 4)
// lands on (2, 4).
TEST(SankoutiMyu, NexcoGridKeepsTheChoiceOnValueCells) {
  Env env;
  MyuCase mc(0);
  const MyuRun r = RunMyu(env, mc.c, nullptr, [](MyuDlg& dlg, DialogDriver& d) {
    GridDriver g(*dlg.GuidePage(0), MyuGuidePage::IDC_GRID_NEXCO);
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 3);
    g.MoveTo(2, 2);  // "～"
    g.MoveTo(4, 3);  // the remark
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 3);
    g.MoveTo(3, 4);  // "擁壁類": onto column 2
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ActiveRow(), 4);
    g.MoveTo(3, 2);
    d.OK();
  });
  // The last move, to row 2, decides the result: 0.6 instead of the 0.7 the page opens with.
  EXPECT_DOUBLE_EQ(r.mu, 0.6);
  // "植生工のり面": the active cell sits on column 2 of the joined cell, whose value is 0.
  const MyuRun bare = RunMyu(env, mc.c, nullptr, [](MyuDlg& dlg, DialogDriver& d) {
    GridDriver g(*dlg.GuidePage(0), MyuGuidePage::IDC_GRID_NEXCO);
    g.MoveTo(1, 1);
    EXPECT_EQ(g.ActiveCol(), 2);
    d.OK();
  });
  // Zero is a real value here and must not be confused with NO_VALUE, which is what a method
  // without sources returns.
  EXPECT_EQ(bare.mu, 0.0);
}

// Two ways into the guide are compared, both starting from source 3, which method 0 does not
// offer. OK in the full dialog replaces it with 0 and marks the project modified; ChooseMyuGuide
// returns the value but leaves the case alone.
TEST(SankoutiMyu, AssignWritesTheCaseSourceTheGuideOnlyDialogNever) {
  Env env;
  MyuCase mc(0);
  mc.c.SetSyuttenMyu(3);  // not in the list of method 0: the page opens on source 0
  const MyuRun r = RunMyu(env, mc.c, nullptr, [](MyuDlg& dlg, DialogDriver& d) {
    EXPECT_EQ(DialogDriver(*dlg.GuidePage(0)).Selection(MyuGuidePage::IDC_SOURCE), 0);
    d.OK();
  });
  EXPECT_DOUBLE_EQ(r.mu, 0.7);
  EXPECT_EQ(mc.c.GetSyuttenMyu(), 0);
  EXPECT_TRUE(env.Sent(UM_SET_MODIFIED, 1));

  Env env2;
  mc.c.SetSyuttenMyu(3);
  for (int dainyu : {1, 0}) {
    env2.desk->ScriptDialog(CSankoutiMyu2Dlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Visible(IDOK), dainyu == 1);
      EXPECT_EQ(d.Text(IDCANCEL), dainyu == 1 ? "ｷｬﾝｾﾙ" : "閉じる");
      if (dainyu) d.OK();
      else d.Cancel();
    });
    // Reset on each pass, so the pass with dainyu = 0 shows that closing the dialog leaves the
    // caller's variable untouched.
    double mu = NO_VALUE;
    EXPECT_EQ(cond::ChooseMyuGuide(&mc.c, dainyu, &mu), dainyu == 1);
    EXPECT_EQ(mu, dainyu == 1 ? 0.7 : NO_VALUE);
  }
  // Checked after both passes: even the accepted one, which returned 0.7, has not written its
  // source to the case.
  EXPECT_EQ(mc.c.GetSyuttenMyu(), 3);
}

TEST(SankoutiMyu, MethodWithoutSourcesAssignsNoValue) {
  Env env;
  MyuCase mc(9);
  const MyuRun r = RunMyu(env, mc.c, nullptr, [](MyuDlg& dlg, DialogDriver& d) {
    DialogDriver page(*dlg.GuidePage(0));
    EXPECT_EQ(dlg.GuidePage(0)->Item<CComboBox>(MyuGuidePage::IDC_SOURCE)->GetCount(), 0);
    EXPECT_FALSE(page.Visible(MyuGuidePage::IDC_GRID_NEXCO));
    EXPECT_EQ(page.Text(MyuGuidePage::IDC_CITATION), "");
    // The dialog is accepted, not cancelled, so the NO_VALUE below comes from the empty source
    // list.
    d.OK();
  });
  EXPECT_EQ(r.mu, NO_VALUE);
}

TEST(SankoutiMyu, GuideSourcesShowTheirTables) {
  Env env;
  MyuCase mc(8);  // source 3, the unit net
  RunMyu(env, mc.c, nullptr, [](MyuDlg& dlg, DialogDriver& d) {
    DialogDriver page(*dlg.GuidePage(0));
    EXPECT_TRUE(page.Visible(MyuGuidePage::IDC_GRID_UNIT));
    EXPECT_TRUE(page.Visible(MyuGuidePage::IDC_FORMULA_UNIT));
    EXPECT_FALSE(page.Visible(MyuGuidePage::IDC_GRID_NEXCO));
    GridDriver g(*dlg.GuidePage(0), MyuGuidePage::IDC_GRID_UNIT);
    EXPECT_EQ(g.Text(0, 0), "適用条件");
    EXPECT_EQ(g.Text(-999, 0), "土質分類");
    const CString condition = g.Text(0, 2);
    // Find returning 0 means the cell starts with this text; whatever follows is left open. The
    // full-width spaces and the line break are part of the match.
    EXPECT_EQ(condition.Find("明確な定着地盤がある場合で概ね　　　　　　　　　　　　\n　　　　　(T1pa＜T2pa) となる場合"), 0);
    EXPECT_EQ(page.Text(MyuGuidePage::IDC_CITATION), "ユニットネット工法設計要領(案)\nユニットネット工法研究会　平成28年5月 P.28");
    d.Cancel();
  });
}

// ---- Print and Word of the fa-μ page ----

void TypeInputs(DialogDriver& page, const char* lFrom, const char* lTo, const char* lPitch, const char* sFrom,
                const char* area) {
  // Fills what the length series needs: a range of L with its pitch, one fixed S and the area. The
  // end and pitch of S are left out because this mode does not use them.
  page.Type(FaPageDlg::IDC_L_FROM, lFrom);
  page.Type(FaPageDlg::IDC_L_TO, lTo);
  page.Type(FaPageDlg::IDC_L_PITCH, lPitch);
  page.Type(FaPageDlg::IDC_S_FROM, sFrom);
  page.Type(FaPageDlg::IDC_AREA, area);
}

TEST(SankoutiMyu, PrintAndWordOnlyAfterACalculationAndTheSeriesGoesAtTheEnd) {
  Env env;
  MyuCase mc(0);
  CStage2 stage;
  RunMyu(env, mc.c, &stage, [&](MyuDlg& dlg, DialogDriver& d) {
    d.Select(MyuDlg::IDC_TAB, 1);
    EXPECT_TRUE(dlg.FaPage()->IsWindowVisible());
    EXPECT_FALSE(dlg.GuidePage(0)->IsWindowVisible());
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
    d.Click(MyuDlg::IDC_PRINT);
    d.Click(MyuDlg::IDC_WORD);
    // The two refused clicks give one box each. The count must still be 2 after the calculation,
    // which proves that the later clicks went through without a message.
    ASSERT_EQ(env.Boxes(), 2u);
    EXPECT_EQ(env.ui->Shown()[0].text, "先にμを計算してください。");
    EXPECT_EQ(env.ui->Shown()[0].caption, "のり面工 fa と低減係数");
    EXPECT_FALSE(env.Sent(UM_PRINT, 4));
    EXPECT_FALSE(env.Sent(UM_WORD, 4));
    DialogDriver page(*dlg.FaPage());
    TypeInputs(page, "3.0", "6.0", "0.5", "1.5", "1.0");
    page.Click(FaPageDlg::IDC_CALC);
    d.Click(MyuDlg::IDC_PRINT);
    d.Click(MyuDlg::IDC_WORD);
    EXPECT_EQ(env.Boxes(), 2u);
    EXPECT_TRUE(env.Sent(UM_PRINT, 4));
    EXPECT_TRUE(env.Sent(UM_WORD, 4));
    EXPECT_NE(stage.GetFaMuPointer(), nullptr);
    d.Cancel();
  });
  // The series is gone once the dialog has closed, so code that prints it has to fetch it from the
  // stage while the dialog is still open.
  EXPECT_EQ(stage.GetFaMuPointer(), nullptr);
  // "代入" on the fa-μ tab hands no value back.
  const MyuRun r = RunMyu(env, mc.c, &stage, [](MyuDlg&, DialogDriver& d) {
    d.Select(MyuDlg::IDC_TAB, 1);
    // OK is hidden on this tab but is triggered all the same, to show that the guide page's value
    // does not slip through from behind.
    d.OK();
  });
  EXPECT_EQ(r.mu, NO_VALUE);
}

// ---- The fa-μ page ----

TEST(SankoutiMyuFa, PointCountOfARange) {
  // The count works on thousandths with integer division, so the end value is counted once whether
  // or not it falls on a step. For 3.0 to 6.2 by 0.5 that is 3.0, 3.5 and so on up to 6.0, then
  // 6.2: 8 points. Equal ends or a zero pitch give a single point, without a division by zero.
  const struct {
    double from, to, pitch;
    long n;
  } cases[] = {
      {3.0, 6.0, 0.5, 7},     // (6000 - 3000 - 1) / 500 + 2 = 5 + 2
      {3.0, 6.2, 0.5, 8},     // (6200 - 3000 - 1) / 500 + 2 = 6 + 2
      {3.0, 3.0, 0.5, 1},
      {3.0, 6.0, 0.0, 1},
      {0.1, 99.9, 0.1, 999},  // (99900 - 100 - 1) / 100 + 2 = 997 + 2
      {1.0, 4.35, 0.05, 68},  // (4350 - 1000 - 1) / 50 + 2 = 66 + 2: 4.35 x 1000 must count as 4350
      {0.01, 99.99, 0.01, 9999},
  };
  for (const auto& k : cases) EXPECT_EQ(FaPageDlg::PointCount(k.from, k.to, k.pitch), k.n) << k.from << " " << k.to;
}

// Case and stage outlive the dialog opened by Run, so a test can prepare them beforehand and check
// afterwards what was kept. Method 0 is used because it has the fa-μ tab.
struct FaEnv {
  Env env;
  MyuCase mc{0};
  CStage2 stage;
  // Runs the μ dialog on tab 1 with the page's script.
  void Run(std::function<void(CSankoutiMyuFaDlg&, DialogDriver&)> script) {
    RunMyu(env, mc.c, &stage, [&](MyuDlg& dlg, DialogDriver& d) {
      d.Select(MyuDlg::IDC_TAB, 1);
      DialogDriver page(*dlg.FaPage());
      script(*dlg.FaPage(), page);
      // Every run ends with Cancel, so whatever the case holds afterwards was written by the edits
      // themselves and not by an OK. A failed ASSERT leaves only the inner script, so the dialog
      // still closes.
      d.Cancel();
    });
  }
};

TEST(SankoutiMyuFa, LengthSeriesAtAFixedSpacing) {
  FaEnv t;
  t.Run([&](FaPageDlg& fa, DialogDriver& page) {
    // L from 6.2 to 3.0 (swapped) by 0.5, S = 1.5, A = 1.0: fa = L² / (1 x 1.5).
    TypeInputs(page, "6.2", "3.0", "0.5", "1.5", "1.0");
    page.Click(FaPageDlg::IDC_CALC);
    ASSERT_EQ(fa.GetCount(), 8);
    GridDriver g(fa, FaPageDlg::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 8);
    EXPECT_EQ(g.Text(0, 0), "長さ L");
    EXPECT_EQ(g.Text(0, 1), "3.0");
    EXPECT_EQ(g.Text(0, 8), "6.2");
    // L = 3.0: fa = 9 / 1.5 = 6.0000; μ = 1.401 - 0.45503 x log10(6) = 1.401 - 0.45503 x 0.778151 = 1.0469.
    EXPECT_EQ(g.Text(1, 1), "6.0000");
    EXPECT_EQ(g.Text(2, 1), "1.0469");
    // L = 6.2: fa = 38.44 / 1.5 = 25.6267; μ = 1.401 - 0.45503 x 1.408693 = 0.7600.
    EXPECT_EQ(g.Text(1, 8), "25.6267");
    EXPECT_EQ(g.Text(2, 8), "0.7600");
    // μ falls as fa grows, so in a length series the maximum belongs to the shortest L and the
    // minimum to the longest.
    EXPECT_EQ(page.Text(FaPageDlg::IDC_MAX), "最大値   1.0469");
    EXPECT_EQ(page.Text(FaPageDlg::IDC_MIN), "最小値   0.7600");
    // The stage owns the new series.
    CCalcFaMu* s = t.stage.GetFaMuPointer();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetCalcType(), 0);
    EXPECT_EQ(s->GetCalcCount(), 8);
    EXPECT_DOUBLE_EQ(s->GetLStart(), 3.0);
    EXPECT_DOUBLE_EQ(s->GetLEnd(), 6.2);
    EXPECT_DOUBLE_EQ(s->GetSStart(), 1.5);
    // S is fixed in this mode, so the series carries a start for it but no pitch.
    EXPECT_EQ(s->GetSPitti(), NO_VALUE);
    EXPECT_DOUBLE_EQ(s->GetValue(7), 6.2);
    // The series stores fa already rounded to four decimals: 38.44 / 1.5 = 25.62666... is held as
    // 25.6267. Index 7 is grid row 8, since the series counts from 0 and the grid's data rows from
    // 1.
    EXPECT_DOUBLE_EQ(s->GetFa(7), 25.6267);
    EXPECT_NEAR(s->GetMuMin(), 0.7600, 1e-4);
    // A second calculation replaces the series: from = to gives one point.
    page.Type(FaPageDlg::IDC_L_FROM, "3.0");
    page.Click(FaPageDlg::IDC_CALC);
    EXPECT_EQ(fa.GetCount(), 1);
    // The pointer is fetched again, because s belongs to the series that was replaced and must not
    // be used any more.
    EXPECT_EQ(t.stage.GetFaMuPointer()->GetCalcCount(), 1);
  });
}

TEST(SankoutiMyuFa, SpacingSeriesAndTheEndsOfTheMuRange) {
  FaEnv t;
  t.Run([&](FaPageDlg& fa, DialogDriver& page) {
    // The mode is switched first, since it decides which end fields accept input: the end of S is
    // enabled and the end of L is disabled.
    page.Click(FaPageDlg::IDC_MODE_SPACING);
    EXPECT_FALSE(page.Enabled(FaPageDlg::IDC_L_TO));
    EXPECT_TRUE(page.Enabled(FaPageDlg::IDC_S_TO));
    // L = 10 fixed, S from 1.00 to 1.00: one point.
    page.Type(FaPageDlg::IDC_L_FROM, "10.0");
    page.Type(FaPageDlg::IDC_S_FROM, "1.00");
    page.Type(FaPageDlg::IDC_S_TO, "1.00");
    page.Type(FaPageDlg::IDC_S_PITCH, "0.10");
    page.Type(FaPageDlg::IDC_AREA, "1.000");
    page.Click(FaPageDlg::IDC_CALC);
    // fa = 100 / (1 x 1) = 100: μ = 1.401 - 0.45503 x 2 = 0.49094.
    GridDriver g(fa, FaPageDlg::IDC_GRID);
    EXPECT_EQ(g.Text(0, 0), "間隔 S");
    EXPECT_EQ(g.Text(0, 1), "1.00");
    EXPECT_EQ(g.Text(2, 1), "0.4909");
    EXPECT_EQ(t.stage.GetFaMuPointer()->GetCalcType(), 1);
    // L = 1, S = 1, A = 1: fa = 1, μ = 1.401.
    page.Type(FaPageDlg::IDC_L_FROM, "1.0");
    page.Click(FaPageDlg::IDC_CALC);
    EXPECT_EQ(g.Text(2, 1), "1.4010");
  });
  EXPECT_EQ(t.mc.c.GetSlopeReduction()->m_mode, 1);
}

TEST(SankoutiMyuFa, FaShownAsZeroLeavesMuEmpty) {
  FaEnv t;
  t.Run([&](FaPageDlg& fa, DialogDriver& page) {
    // L = 0.1, S = 99.99, A = 99.999: fa = 0.01 / (10.0 x 99.99) = 0.00001 -> "0.0000".
    TypeInputs(page, "0.1", "0.1", "0.1", "99.99", "99.999");
    page.Click(FaPageDlg::IDC_CALC);
    GridDriver g(fa, FaPageDlg::IDC_GRID);
    EXPECT_EQ(g.Text(1, 1), "0.0000");
    EXPECT_EQ(g.Text(2, 1), "");
    // A row without μ is left out of the extremes. With none left the maximum is NO_VALUE, and its
    // label stands without a number.
    EXPECT_EQ(fa.GetMuMax(), NO_VALUE);
    EXPECT_EQ(page.Text(FaPageDlg::IDC_MAX), "最大値");
  });
}

TEST(SankoutiMyuFa, RefusalsChangeNothing) {
  // Each row spoils one input after a good calculation. A null area keeps the typed 1.0, and
  // NO_VALUE means that the field is not overwritten.
  const struct {
    const char* area;
    double caseArea;  // written into the case before the dialog opens (NO_VALUE: none)
    double caseSpan;
    const char* message;
  } cases[] = {
      {"", NO_VALUE, NO_VALUE, "入力されていない箇所があります。"},
      {nullptr, 0.0, NO_VALUE, "0 が入力されている箇所があります。"},
      {"1.000", NO_VALUE, 0.0, "0 が入力されている箇所があります。"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.message);
    FaEnv t;
    t.Run([&](FaPageDlg& fa, DialogDriver& page) {
      TypeInputs(page, "3.0", "4.0", "0.5", "1.5", "1.0");
      page.Click(FaPageDlg::IDC_CALC);
      // The pointer itself is compared later, so a refusal has to keep the very same series
      // object, not build an equal one. The good range gives (4000 - 3000 - 1) / 500 + 2 = 3
      // points.
      CCalcFaMu* before = t.stage.GetFaMuPointer();
      const CString max = page.Text(FaPageDlg::IDC_MAX);
      const size_t boxes = t.env.Boxes();
      if (k.area) page.Type(FaPageDlg::IDC_AREA, k.area);
      // SetValue puts the zero straight into the control, without going through typed input.
      if (k.caseArea != NO_VALUE) fa.Item<CZ_Edit>(FaPageDlg::IDC_AREA)->SetValue(k.caseArea);
      if (k.caseSpan != NO_VALUE) fa.Item<CZ_Edit>(FaPageDlg::IDC_S_FROM)->SetValue(k.caseSpan);
      page.Click(FaPageDlg::IDC_CALC);
      ASSERT_EQ(t.env.Boxes(), boxes + 1);
      EXPECT_EQ(t.env.ui->Shown().back().text, k.message);
      EXPECT_EQ(t.env.ui->Shown().back().caption, "計算できません");
      EXPECT_EQ(t.stage.GetFaMuPointer(), before);
      EXPECT_EQ(fa.GetCount(), 3);
      EXPECT_EQ(GridDriver(fa, FaPageDlg::IDC_GRID).Grid()->GetMaxRows(), 3);
      EXPECT_EQ(page.Text(FaPageDlg::IDC_MAX), max);
    });
  }
}

TEST(SankoutiMyuFa, EditsGoToTheCaseAndMarkTheProjectModified) {
  FaEnv t;
  CSlopeReduction& r = *t.mc.c.GetSlopeReduction();
  // Set before the dialog opens, so the page has to load them. Loading must not count as an edit,
  // which is why no modified message may have been sent before the first typing.
  r.m_spanFrom = 2.25;
  r.m_mode = 1;
  t.Run([&](FaPageDlg&, DialogDriver& page) {
    EXPECT_EQ(page.Check(FaPageDlg::IDC_MODE_SPACING), 1);
    EXPECT_DOUBLE_EQ(page.Value(FaPageDlg::IDC_S_FROM), 2.25);
    EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
    page.Type(FaPageDlg::IDC_L_FROM, "4.5");
    page.Type(FaPageDlg::IDC_AREA, "0.250");
  });
  EXPECT_DOUBLE_EQ(r.m_lenFrom, 4.5);
  EXPECT_DOUBLE_EQ(r.m_area, 0.25);
  EXPECT_EQ(r.m_mode, 1);
  EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
}

TEST(SankoutiMyuFa, ACancelledReferenceOfTheAreaChangesNothing) {
  FaEnv t;
  bool shown = false;
  t.Run([&](FaPageDlg&, DialogDriver& page) {
    page.Type(FaPageDlg::IDC_AREA, "0.500");
    // The bearing-area table of the secondary products (1207), cancelled.
    t.env.desk->ScriptDialog(1207, [&](DialogDriver& ref) {
      shown = true;
      ref.Cancel();
    });
    page.Click(FaPageDlg::IDC_REFERENCE);
    EXPECT_DOUBLE_EQ(page.Value(FaPageDlg::IDC_AREA), 0.5);
  });
  EXPECT_TRUE(shown);
  EXPECT_DOUBLE_EQ(t.mc.c.GetSlopeReduction()->m_area, 0.5);
  EXPECT_EQ(t.env.Boxes(), 0u);
}
}  // namespace
