// The excavation steps of the manual mode and the manual-mode window: the
// equal pitch, clicks in the view, member marks, the full table, OK and
// Cancel, and the window as the stage command opens it.
#include <gtest/gtest.h>

#include <functional>

#include "stage/construction/kussaku_dlg.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using KussakuD = CStage4_KussakuDlg;

// Equal pitch from 10.0 to a cut bottom of 7.5 by 1.0: 10, 9, 8 lie above the
// bottom, 7 does not, so the bottom closes the list.
TEST(Stage4Kussaku, PitchLevels) {
  struct Case {
    double start, pitch, bottom;
    int rows;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {10.0, 1.0, 7.5, 1, {10.0, 9.0, 8.0, 7.5}},
      {10.0, 1.0, 7.5, 2, {10.0, 10.0, 9.0, 9.0, 8.0, 8.0, 7.5, 7.5}},
      // Nothing without a start, a pitch or a bottom.
      {NO_VALUE, 1.0, 7.5, 1, {}},
      {10.0, NO_VALUE, 7.5, 1, {}},
      {10.0, 1.0, NO_VALUE, 1, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows);
    const std::vector<double> got = PitchLevels(k.start, k.pitch, k.bottom, k.rows);
    ASSERT_EQ(got.size(), k.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], k.expected[i]) << i;
  }
  // A pitch of 0 stops at 100 rows, the last being the bottom.
  const std::vector<double> flat = PitchLevels(10.0, 0.0, 7.5, 1);
  ASSERT_EQ(flat.size(), 100u);
  EXPECT_DOUBLE_EQ(flat[98], 10.0);
  EXPECT_DOUBLE_EQ(flat[99], 7.5);
}

// The excavation window on the fixture's case (heads (11,9), (13,7), (15,5);
// cut from 10 down to 0), with its close messages recorded.
struct KussakuRun {
  Env env;
  stg4_loop::LoopCase lc;
  CWnd owner;
  std::unique_ptr<KussakuD> dlg = std::make_unique<KussakuD>();
  std::vector<WPARAM> closes;
  explicit KussakuRun(bool arrangement = true) {
    lc.e->CurTikeiBackup();
    dlg->SetDataPtr(lc.c, lc.e, arrangement ? lc.c->GetHkPattern(2) : nullptr, lc.Planned());
    dlg->SetOwner(&owner);
    dlg->Create(KussakuD::IDD, nullptr);
  }
  DialogDriver Driver() { return DialogDriver(*dlg); }
  GridDriver Grid() { return GridDriver(*dlg, KussakuD::IDC_GRID); }
  bool Closed(WPARAM w) {
    for (const auto& m : owner.Messages())
      if (m.message == KussakuD::UM_CLOSE_KUSSAKU_DLG && m.wParam == w) return true;
    return false;
  }
  std::vector<int> Counts(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(dlg->GetSlot(i).count);
    return out;
  }
};

TEST(Stage4Kussaku, EqualPitchFromTheTopOfTheCut) {
  KussakuRun t;
  EXPECT_DOUBLE_EQ(t.dlg->GetTop(), 10.0);
  EXPECT_DOUBLE_EQ(t.dlg->GetBottom(), 0.0);
  t.env.desk->ScriptDialog(CStage4_TouPitchDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Value(CStage4_TouPitchDlg::IDC_START), 10.0);
    EXPECT_EQ(d.Check(CStage4_TouPitchDlg::IDC_TWO_ROWS), 1);
    d.Fill(CStage4_TouPitchDlg::IDC_PITCH, "4");
    d.Click(CStage4_TouPitchDlg::IDC_ONE_ROW);
    d.OK();
  });
  t.Driver().Click(KussakuD::IDC_PITCH);
  // 10, 6, 2, then the bottom 0.
  const double expected[] = {10.0, 6.0, 2.0, 0.0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(t.dlg->GetSlot(i).level, expected[i]) << i;
  EXPECT_EQ(t.dlg->GetSlot(4).level, NO_VALUE);
  GridDriver g = t.Grid();
  // Stage numbers: 10 is the top of the cut (0); height differences.
  EXPECT_EQ(g.Text(KussakuD::COL_STAGE, 1), "0");
  EXPECT_EQ(g.Text(KussakuD::COL_STAGE, 2), "1");
  EXPECT_EQ(g.Text(KussakuD::COL_STAGE, 4), "3");
  EXPECT_EQ(g.Text(KussakuD::COL_DIFF, 1), "-");
  EXPECT_EQ(g.Text(KussakuD::COL_DIFF, 2), "4.000");
  EXPECT_EQ(g.Text(KussakuD::COL_ALL, 3), "≫");
}

// A click within 0.001 m of a head takes the head's elevation less H
// (9 - 1.5 = 7.5, rounded down to 0.1); 0.002 m away the clicked y to three
// decimals. Two rows per click, ordered by falling elevation.
TEST(Stage4Kussaku, ClicksInTheView) {
  KussakuRun t;
  DialogDriver d = t.Driver();
  d.Fill(KussakuD::IDC_H, "1.5");
  t.dlg->OnViewLButtonDown(CDPoint(11.0005, 9.0));
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(0).level, 7.5);
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(1).level, 7.5);
  EXPECT_DOUBLE_EQ(t.lc.e->GetHikou(2), 1.5);
  t.dlg->OnViewLButtonDown(CDPoint(11.002, 8.12345));
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(0).level, 8.123);
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(2).level, 7.5);
  d.Click(KussakuD::IDC_ONE_ROW);
  t.dlg->OnViewLButtonDown(CDPoint(20, 3.0));
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(4).level, 3.0);
  EXPECT_EQ(t.dlg->GetSlot(5).level, NO_VALUE);
}

TEST(Stage4Kussaku, WithoutArrangementNothingIsAssigned) {
  KussakuRun t(false);
  t.Driver().Click(KussakuD::IDC_HEADS);
  t.Driver().Click(KussakuD::IDC_FACING);
  t.dlg->OnViewLButtonDown(CDPoint(11, 9));
  ASSERT_EQ(t.env.Boxes(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(t.env.Box(i), "補強材が配置されていないため、設定できません");
  EXPECT_EQ(t.dlg->GetSlot(0).level, NO_VALUE);
}

// Members above an elevation: heads 9, 7, 5 are all above 4.0, the first
// two above 6.0. Placement mode 0 carries a count down the later rows and
// caps the earlier ones: "≫" on row 1 installs all three there and below;
// typing 6.0 in row 1 leaves it the two above; member 2 in row 2 caps row 1
// at 2 and leaves row 3 its 3; member 1 in row 3 brings every row to 1.
TEST(Stage4Kussaku, MemberMarks) {
  KussakuRun t;
  GridDriver g = t.Grid();
  for (long row = 1; row <= 3; ++row) g.Type(KussakuD::COL_LEVEL, row, "4");
  g.Click(KussakuD::COL_ALL, 1);
  EXPECT_EQ(t.Counts(3), (std::vector<int>{3, 3, 3}));
  g.Type(KussakuD::COL_LEVEL, 1, "6");
  EXPECT_EQ(t.Counts(3), (std::vector<int>{2, 3, 3}));
  g.Click(KussakuD::COL_MEMBER + 1, 2);
  EXPECT_EQ(t.Counts(3), (std::vector<int>{2, 2, 3}));
  g.Click(KussakuD::COL_MEMBER, 3);
  EXPECT_EQ(t.Counts(3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(g.Text(KussakuD::COL_MEMBER, 2), "●");
  EXPECT_EQ(g.Text(KussakuD::COL_MEMBER + 1, 2), "");
  // Placement mode 1: only the clicked cell changes.
  t.Driver().Click(KussakuD::IDC_SINGLE);
  g.Click(KussakuD::COL_MEMBER + 2, 3);
  EXPECT_EQ(t.Counts(3), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(t.dlg->GetSlot(2).excluded, (std::vector<unsigned>{1}));
  EXPECT_EQ(g.Text(KussakuD::COL_MEMBER + 1, 3), "");
  EXPECT_EQ(g.Text(KussakuD::COL_MEMBER + 2, 3), "●");
}

// A full table refuses an insertion instead of dropping its last rows.
TEST(Stage4Kussaku, FullTableRefusesInsertion) {
  KussakuRun t;
  t.env.desk->ScriptDialog(CStage4_TouPitchDlg::IDD, [](DialogDriver& d) {
    d.Fill(CStage4_TouPitchDlg::IDC_PITCH, "0.05");
    d.Click(CStage4_TouPitchDlg::IDC_ONE_ROW);
    d.OK();
  });
  t.Driver().Click(KussakuD::IDC_PITCH);
  ASSERT_DOUBLE_EQ(t.dlg->GetSlot(99).level, 0.0);
  GridDriver g = t.Grid();
  g.MoveTo(KussakuD::COL_LEVEL, 5);
  t.Driver().Click(KussakuD::IDC_INSERT);
  t.dlg->OnViewLButtonDown(CDPoint(20, 3.0));
  ASSERT_EQ(t.env.Boxes(), 2u);
  EXPECT_EQ(t.env.Box(0), "掘削標高は100行までです。\n最後の行を削除してから挿入してください。");
  EXPECT_EQ(t.env.Box(1), t.env.Box(0));
  EXPECT_DOUBLE_EQ(t.dlg->GetSlot(99).level, 0.0);
  EXPECT_NE(t.dlg->GetSlot(4).level, NO_VALUE);
}

// OK: unchanged rows end as Cancel; over stored steps it asks first, and
// Cancel there keeps the window; a row whose ground cannot be made (no
// saved planned ground) is dropped with a message.
TEST(Stage4Kussaku, OkTurnsRowsIntoSteps) {
  {
    KussakuRun t;
    t.Driver().OK();
    EXPECT_TRUE(t.Closed(2));
    EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
  }
  {
    KussakuRun t;
    t.lc.e->AddDanInfo(2, stg4_test::Step(9.0));
    t.dlg = std::make_unique<KussakuD>();
    t.dlg->SetDataPtr(t.lc.c, t.lc.e, t.lc.c->GetHkPattern(2), t.lc.Planned());
    t.dlg->SetOwner(&t.owner);
    t.dlg->Create(KussakuD::IDD, nullptr);
    t.Grid().Type(KussakuD::COL_LEVEL, 2, "6");
    t.env.ui->ScriptAnswers({IDCANCEL});
    t.Driver().OK();
    EXPECT_EQ(t.env.Box(0), "前回の計算結果をクリアします。");
    EXPECT_FALSE(t.Closed(1));
    EXPECT_EQ(t.lc.e->GetDanSize(2), 1);
    t.env.ui->ScriptAnswers({IDOK});
    t.Driver().OK();
    EXPECT_TRUE(t.Closed(1));
    ASSERT_EQ(t.lc.e->GetDanSize(2), 2);
    EXPECT_DOUBLE_EQ(t.lc.e->GetDanInfo(1, 2)->Hyoukou, 6.0);
    EXPECT_NE(t.lc.e->GetDanInfo(1, 2)->Tikei, nullptr);
    EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  }
  {
    KussakuRun t;
    t.lc.e->ForgetTikeiBackup();
    GridDriver g = t.Grid();
    g.Type(KussakuD::COL_LEVEL, 1, "10.5");
    g.Type(KussakuD::COL_LEVEL, 2, "8");
    g.Type(KussakuD::COL_LEVEL, 3, "6");
    t.Driver().OK();
    ASSERT_EQ(t.lc.e->GetDanSize(2), 1);
    EXPECT_DOUBLE_EQ(t.lc.e->GetDanInfo(0, 2)->Hyoukou, 10.5);
    EXPECT_EQ(t.env.Box(0), "地形が作成できなかった掘削標高 6.000m は一覧から除きました。");
  }
}

// Two rows per elevation: "●印 全配置" leaves the first of a pair the count
// of the row before (none before 8.0) and gives the second every member
// above it (heads 9, 7, 5: one above 8.0, two above 6.0).
TEST(Stage4Kussaku, InstallAllKeepsTheFirstOfAPair) {
  KussakuRun t;
  GridDriver g = t.Grid();
  const char* levels[] = {"8", "8", "6", "6"};
  for (long row = 1; row <= 4; ++row) g.Type(KussakuD::COL_LEVEL, row, levels[row - 1]);
  t.Driver().Click(KussakuD::IDC_ALL_ON);
  EXPECT_EQ(t.Counts(4), (std::vector<int>{0, 1, 1, 2}));
  t.Driver().Click(KussakuD::IDC_ALL_OFF);
  EXPECT_EQ(t.Counts(4), (std::vector<int>{0, 0, 0, 0}));
}

// From the member heads with H = 1 below each head (9, 7, 5 give 8, 6, 4),
// one row each; the derivation reaches the engine at once and stays after
// Cancel, which leaves the steps alone.
TEST(Stage4Kussaku, FromMemberHeadsThenCancel) {
  KussakuRun t;
  t.env.desk->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CStage4_HokyoItiDainyuu2Dlg::IDC_GRID);
    EXPECT_EQ(g.Text(2, 1), "9.000");
    EXPECT_EQ(g.Text(4, 1), "8.000");
    d.Click(CStage4_HokyoItiDainyuu2Dlg::IDC_ONE_ROW);
    d.OK();
  });
  t.Driver().Fill(KussakuD::IDC_H, "1");
  t.Driver().Click(KussakuD::IDC_HEADS);
  const double expected[] = {8.0, 6.0, 4.0};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.dlg->GetSlot(i).level, expected[i], 1e-9) << i;
  EXPECT_EQ(t.dlg->GetSlot(3).level, NO_VALUE);
  t.Driver().Cancel();
  EXPECT_TRUE(t.Closed(2));
  EXPECT_DOUBLE_EQ(t.lc.e->GetHikou(2), 1.0);
  EXPECT_EQ(t.lc.e->GetTypeKussaku(2), 0);
  EXPECT_EQ(t.lc.e->GetDanSize(2), 0);
}

// The fixture's case has no water line the engine could save: choosing a row
// previews the cut ground in the case, and the case's water slot keeps its own
// shape throughout; when the window goes, both slots hold the case's shapes again.
TEST(Stage4Kussaku, TheCaseKeepsItsShapesWhenTheWindowGoes) {
  KussakuRun t;
  CShape* ground = t.lc.c->GetShape(1, 0);
  CShape* water = t.lc.c->GetShape(4, 0);
  ASSERT_NE(water, nullptr);
  t.Driver().Click(KussakuD::IDC_ONE_ROW);
  t.dlg->OnViewLButtonDown(CDPoint(20, 3.0));
  GridDriver g = t.Grid();
  g.MoveTo(KussakuD::COL_LEVEL, 2);
  g.MoveTo(KussakuD::COL_LEVEL, 1);
  EXPECT_NE(t.lc.c->GetShape(1, 0), ground);
  EXPECT_EQ(t.lc.c->GetShape(4, 0), water);
  t.dlg.reset();
  EXPECT_EQ(t.lc.c->GetShape(1, 0), ground);
  EXPECT_EQ(t.lc.c->GetShape(4, 0), water);
}

// The grid grows with the frame; OK keeps to the corner, the note to the bottom.
TEST(Stage4Kussaku, GridGrowsWithTheFrame) {
  KussakuRun t;
  auto rect = [&](int id) {
    CRect r;
    t.dlg->GetDlgItem(id)->GetWindowRect(&r);
    return r;
  };
  CRect frame;
  t.dlg->GetWindowRect(&frame);
  const CRect grid = rect(KussakuD::IDC_GRID), ok = rect(IDOK), note = rect(KussakuD::IDC_NOTE);
  t.Driver().Resize(frame.Width() + 80, frame.Height() + 40);
  EXPECT_EQ(rect(KussakuD::IDC_GRID).Width(), grid.Width() + 80);
  EXPECT_EQ(rect(KussakuD::IDC_GRID).Height(), grid.Height() + 40);
  EXPECT_EQ(rect(IDOK).left, ok.left + 80);
  EXPECT_EQ(rect(KussakuD::IDC_NOTE).top, note.top + 40);
  EXPECT_EQ(rect(KussakuD::IDC_NOTE).left, note.left);
}

// The stage command opens the manual window; view clicks reach its open
// excavation window; closing marks the project modified only when
// "すべり面一覧を作成" changed, and the stage takes the window down.
TEST(Stage4Manual, StageOpensAndClosesTheWindow) {
  for (int tick : {0, 1}) {
    SCOPED_TRACE(tick);
    Env env;
    stg4_loop::LoopCase lc;
    lc.c->SetEnableHaraTikei(1);
    CStageManage manage;
    manage.SetCasePtr(lc.c);
    manage.SetComid(4, 8);
    manage.DoCommand(nullptr);
    CStage4* stage = manage.Stage4();
    CStage4_ManualKekkaDlg* dlg = stage->GetManualDlg();
    ASSERT_NE(dlg, nullptr);
    DialogDriver d(*dlg);
    d.Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
    ASSERT_NE(dlg->GetKussakuDlg(), nullptr);
    EXPECT_FALSE(dlg->IsWindowVisible());
    CDPoint p(20, 3.0);
    stage->OnLButtonDown(nullptr, &p);
    EXPECT_DOUBLE_EQ(dlg->GetKussakuDlg()->GetSlot(0).level, 3.0);
    DialogDriver(*dlg->GetKussakuDlg()).OK();
    EXPECT_EQ(dlg->GetKussakuDlg(), nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    ASSERT_EQ(lc.e->GetDanSize(2), 2);
    GridDriver g(*dlg, CStage4KekkaBase::IDC_GRID);
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_LEVEL, 2), "3.000");
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_STAGE, 2), "1");
    const size_t before = env.ui->MainWindow()->Messages().size();
    if (tick) d.Click(CStage4KekkaBase::IDC_KEEP_ALL);
    d.Click(CStage4KekkaBase::IDC_CLOSE);
    bool modified = false, closing = false;
    const auto& messages = env.ui->MainWindow()->Messages();
    for (size_t i = before; i < messages.size(); ++i) {
      modified |= messages[i].message == UM_SET_MODIFIED;
      closing |= messages[i].message == UM_CLOSE_MANUAL_DLG;
    }
    EXPECT_EQ(modified, tick == 1);
    EXPECT_TRUE(closing);
    manage.DirectCommand(UM_CLOSE_MANUAL_DLG);
    EXPECT_FALSE(stage->IsManualDlgOpen());
    EXPECT_EQ(lc.e->IsShowDlg(), 0);
  }
}

}  // namespace
