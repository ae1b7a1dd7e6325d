// The length optimisation (11122) with its conditions (140), on the
// hand-worked reinforced slope of reinforced_slope_fixture.h: three rows of
// 6 m decided as the case's arrangement.
#include <gtest/gtest.h>

#include <functional>

#include "core/case/case.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stages/hokyo_res_array.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/optimize_dlg.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {
using OD = CStage2_OptimizeDlg;
using OJ = COptimizeJoukenDlg;

struct OptimizeCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  reinforced::ReinforcedSlope s;
  CHokyoPattern* decided = nullptr;
  OptimizeCase() {
    decided = s.p.release();
    c()->SetHkPattern(decided, true);
  }
  CCase* c() { return s.get(); }
  COptimizeLength* Opt() { return c()->GetOptimLen(); }
  void SetConditions() { reinforced::SetOptimisationConditions(Opt()); }
  int Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(OD::IDD, std::move(script));
    OD dlg;
    dlg.SetCasePtr(c());
    dlg.SetStageNum(2);
    return static_cast<int>(dlg.DoModal());
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
};

CSpreadSheet60& OptimizeGrid(DialogDriver& d) { return *d.Dialog().Item<CSpreadSheet60>(OD::IDC_GRID); }

TEST(Optimize, ConditionsThatCannotRunAreRefused) {
  struct {
    const char* what;
    std::function<void(COptimizeLength*)> set;
  } const cases[] = {
      {"defaults", [](COptimizeLength* o) { o->Init(); }},
      {"range with only from", [](COptimizeLength* o) { o->m_nAdjustDir = 2, o->m_nRangeFrom = 1, o->m_nRangeTo = -1; }},
      // Rows deleted since the range was stored: 3 rows, range to 5.
      {"range beyond the rows", [](COptimizeLength* o) { o->m_nAdjustDir = 2, o->m_nRangeFrom = 1, o->m_nRangeTo = 5; }},
      {"least stable length 0", [](COptimizeLength* o) { o->m_dMinL2Opt = 0; }},
  };
  for (const auto& k : cases) {
    OptimizeCase t;
    t.SetConditions();
    k.set(t.Opt());
    t.Run([&](DialogDriver& d) {
      d.Click(OD::IDC_RUN);
      EXPECT_EQ(OptimizeGrid(d).GetMaxRows(), 0) << k.what;
      d.Cancel();
    });
    EXPECT_EQ(t.Box(0), "条件設定が正しくされているか確認してください") << k.what;
    EXPECT_EQ(t.c()->GetHkPattern(3), t.decided) << k.what;
  }
}

TEST(Optimize, TheCheckedCandidateIsDecidedAsACopy) {
  OptimizeCase t;
  t.SetConditions();
  CHokyoPattern* chosen = nullptr;
  const int result = t.Run([&](DialogDriver& d) {
    d.Click(OD::IDC_RUN);
    const long rows = OptimizeGrid(d).GetMaxRows();
    ASSERT_GT(rows, 1);
    // Nothing checked: refused.
    d.OK();
    EXPECT_EQ(t.Box(0), "選択チェックマークをオンにしてください");
    EXPECT_FALSE(d.Ended());
    GridDriver g(d.Dialog(), OD::IDC_GRID);
    // A second click on the checked row clears it again.
    g.Click(OD::COL_CHECK, 2);
    g.Click(OD::COL_CHECK, 2);
    EXPECT_EQ(sheet::GetTextStr(OptimizeGrid(d), OD::COL_CHECK, 2), "0");
    g.Click(OD::COL_CHECK, 2);
    chosen = t.Opt()->GetResArray()->GetHokyoPtn(1);
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  CHokyoPattern* decided = t.c()->GetHkPattern(3);
  ASSERT_NE(decided, nullptr);
  ASSERT_NE(chosen, nullptr);
  EXPECT_NE(decided, chosen);
  EXPECT_NE(decided, t.decided);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(decided->GetHokyozaiPtr(i)->GetTotalLength(), chosen->GetHokyozaiPtr(i)->GetTotalLength()) << i;
  // Candidate 1 is the first step: the lowest row 6.0 − 0.5 = 5.5 (candidate
  // 0 holds the lengths of the start), the others stay 6.0.
  EXPECT_NEAR(decided->GetHokyozaiPtr(2)->GetTotalLength(), 5.5, 1e-9);
  EXPECT_NEAR(decided->GetHokyozaiPtr(0)->GetTotalLength(), 6.0, 1e-9);
}

// The candidates' Fs red below Fsp and blue from it (the first four of the
// thirteen candidates, 2.569 down to 2.515, reach 2.5; 2.497 on fall short);
// without a planned safety factor (blanked, or read as no value) none is
// judged: black.
TEST(Optimize, SafetyFactorsAreJudgedOnlyAgainstAnFsp) {
  OptimizeCase t;
  t.SetConditions();
  for (double fsp : {2.5, NO_VALUE}) {
    SCOPED_TRACE(fsp);
    t.c()->SetPFs(fsp, 0);
    t.Run([&](DialogDriver& d) {
      d.Click(OD::IDC_RUN);
      CSpreadSheet60& g = OptimizeGrid(d);
      ASSERT_EQ(g.GetMaxRows(), 13);
      EXPECT_EQ(sheet::GetTextStr(g, OD::COL_FS_A, 4), "2.515");
      EXPECT_EQ(sheet::GetTextStr(g, OD::COL_FS_A, 5), "2.497");
      for (long r = 1; r <= g.GetMaxRows(); ++r) {
        const COLORREF judged = r <= 4 ? RGB(0, 0, 255) : RGB(255, 0, 0);
        EXPECT_EQ(sheet::GetForeColor(g, OD::COL_FS_A, r), fsp == NO_VALUE ? RGB(0, 0, 0) : judged) << r;
      }
      d.Cancel();
    });
  }
}

// A second run while a candidate of the first is previewed: the case shows
// the opening arrangement before the run releases the old candidates, and
// closing gives it back.
TEST(Optimize, ASecondRunWhileACandidateIsPreviewedKeepsTheDecidedArrangement) {
  OptimizeCase t;
  t.SetConditions();
  const int result = t.Run([&](DialogDriver& d) {
    d.Click(OD::IDC_RUN);
    GridDriver g(d.Dialog(), OD::IDC_GRID);
    ASSERT_TRUE(g.MoveTo(OD::COL_FS_A, 2));
    EXPECT_EQ(t.c()->GetHkPattern(3), t.Opt()->GetResArray()->GetHokyoPtn(1));
    d.Click(OD::IDC_RUN);
    EXPECT_GT(OptimizeGrid(d).GetMaxRows(), 1);
    EXPECT_EQ(t.c()->GetHkPattern(3), t.decided);
    d.Cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(t.c()->GetHkPattern(3), t.decided);
}

TEST(Optimize, TheConditionsDialogWritesAllValuesBack) {
  OptimizeCase t;
  t.desk->ScriptDialog(OJ::IDD, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(OJ::IDC_FROM));
    d.Click(OJ::IDC_RANGE);
    EXPECT_TRUE(d.Enabled(OJ::IDC_FROM));
    d.Click(OJ::IDC_SLANTED);
    d.Fill(OJ::IDC_UNIT, "2");
    d.Fill(OJ::IDC_FROM, "1");
    d.Fill(OJ::IDC_TO, "3");
    d.Fill(OJ::IDC_PITCH, "0.25");
    d.Fill(OJ::IDC_MIN_L2, "1.5");
    d.Fill(OJ::IDC_MIN_TOTAL, "3");
    d.OK();
  });
  t.Run([&](DialogDriver& d) {
    d.Click(OD::IDC_CONDITIONS);
    EXPECT_EQ(d.Text(OD::IDC_DIRECTION), "1 ～ 3");
    EXPECT_EQ(d.Text(OD::IDC_METHOD), "斜め形状で変化");
    d.Cancel();
  });
  const COptimizeLength* o = t.Opt();
  EXPECT_EQ(o->m_nRowCount, 3);
  EXPECT_EQ(o->m_nChangeMethod, 1);
  EXPECT_EQ(o->m_nChangeUnit, 2);
  EXPECT_EQ(o->m_nAdjustDir, 2);
  EXPECT_EQ(o->m_nRangeFrom, 1);
  EXPECT_EQ(o->m_nRangeTo, 3);
  EXPECT_DOUBLE_EQ(o->m_dCalcPitch, 0.25);
  EXPECT_DOUBLE_EQ(o->m_dMinL2Opt, 1.5);
  EXPECT_DOUBLE_EQ(o->m_dMinTotal, 3.0);
}

}  // namespace
