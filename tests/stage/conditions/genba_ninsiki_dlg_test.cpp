// The site settings and the stratum recognition result of stage 0.
#include <gtest/gtest.h>

#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/genba_dlg.h"
#include "stage/conditions/ninsiki_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using G = CStage0_GenbaDlg;

// Adds a case with known site data to the shared environment. As a base class, Env is built before
// the case and destroyed after it, so the headless interface is there for the whole life of c.
struct SiteCase : Env {
  CCase c;
  SiteCase() {
    c.CreateBasicShapeSet();
    c.SetGenba("旧現場");
    c.SetName("ケース1");
    // The order is left, right, top, bottom, which gives the width of 100.0 that the dialog shows.
    c.SetArea(0, 100, 50, -10);
    c.SetAutoRange(0);
    c.SetSlopeUp(0);
    c.SetLastCalc("2026-12-01 10:00");
  }
};

TEST(GenbaDlg, OkWritesNamesCommentsOrderedRangeAndSlope) {
  SiteCase t;
  t.desk->ScriptDialog(G::IDD, [](DialogDriver& d) {
    // Cells are addressed by column, then row, and rows count from 1.
    GridDriver names(d.Dialog(), G::IDC_NAMES), comments(d.Dialog(), G::IDC_COMMENTS);
    EXPECT_EQ(names.Text(1, 1), "旧現場");
    EXPECT_EQ(GridDriver(d.Dialog(), G::IDC_LAST_CALC).Text(1, 1), "2026-12-01 10:00");
    EXPECT_EQ(d.Text(G::IDC_X_WIDTH), "100.0");
    names.Type(1, 1, "国道1号 法面");
    names.Type(1, 3, "備考です");
    // Row 10 holds the last comment, which the case returns as comment 9.
    comments.Type(1, 10, "最後のコメント");
    // The ends are typed the wrong way round on purpose. While the dialog is open the width is
    // plainly 10 - 50 = -40.0; OK then stores the smaller as left and the larger as right.
    EXPECT_TRUE(d.Type(G::IDC_X_FROM, "50"));
    EXPECT_TRUE(d.Type(G::IDC_X_TO, "10"));
    EXPECT_EQ(d.Text(G::IDC_X_WIDTH), "-40.0");
    EXPECT_FALSE(d.Type(G::IDC_Y_TO, "10000"));  // outside -9999.9 to 9999.9
    d.Click(G::IDC_SLOPE_LEFT);
    d.OK();
  });
  EXPECT_EQ(cond::RunGenbaDlg(&t.c), IDOK);
  EXPECT_EQ(t.c.GetGenba(), "国道1号 法面");
  // The name was not typed, so OK must write it back as it was.
  EXPECT_EQ(t.c.GetName(), "ケース1");
  EXPECT_EQ(t.c.GetBikou(), "備考です");
  EXPECT_EQ(t.c.GetComment(9), "最後のコメント");
  EXPECT_EQ(t.c.GetComment(0), "");
  EXPECT_DOUBLE_EQ(t.c.GetAreaLeft(), 10.0);
  EXPECT_DOUBLE_EQ(t.c.GetAreaRight(), 50.0);
  // The refused 10000 leaves no trace: top and bottom are still those of the setup.
  EXPECT_DOUBLE_EQ(t.c.GetAreaTop(), 50.0);
  EXPECT_DOUBLE_EQ(t.c.GetAreaBottom(), -10.0);
  EXPECT_EQ(t.c.GetSlopeUp(), 2);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}

// An empty range refuses OK even with the automatic adjustment on (the edits
// are disabled), and a refused OK writes nothing: the automatic flag stays.
TEST(GenbaDlg, EmptyRangeRefusesOkAndWritesNothing) {
  SiteCase t;
  // A single missing side is enough to make the range count as empty.
  t.c.SetAreaTop(NO_VALUE);
  t.desk->ScriptDialog(G::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(G::IDC_Y_WIDTH), "");
    d.Click(G::IDC_AUTO);
    EXPECT_FALSE(d.Enabled(G::IDC_X_FROM));
    EXPECT_FALSE(d.Enabled(11903));
    // Typed before the refused OK, so a partial write would show up in the site name after Cancel.
    GridDriver(d.Dialog(), G::IDC_NAMES).Type(1, 1, "新現場");
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(cond::RunGenbaDlg(&t.c), IDCANCEL);
  EXPECT_EQ(t.Box(0), "座標軸の範囲が入力されていません。");
  EXPECT_EQ(t.c.IsAutoRange(), 0);
  EXPECT_EQ(t.c.GetGenba(), "旧現場");
  EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
}

// The grid-settings button writes the range before it opens the grid
// settings, so it stays even when this dialog is cancelled.
TEST(GenbaDlg, GridSettingsWritesTheRangeAtOnce) {
  SiteCase t;
  t.desk->ScriptDialog(G::IDD, [](DialogDriver& d) {
    // The new right end is still only in the edit when the button is clicked; the button must
    // store it, since the Cancel after it would not.
    d.Type(G::IDC_X_TO, "80");
    d.Click(G::IDC_GRID_SETTINGS);
    d.Cancel();
  });
  cond::RunGenbaDlg(&t.c);
  EXPECT_DOUBLE_EQ(t.c.GetAreaRight(), 80.0);
}

TEST(GenbaDlg, EnterMovesOnExceptInGridsAndOnOk) {
  SiteCase t;
  t.desk->ScriptDialog(G::IDD, [](DialogDriver& d) {
    d.Focus(G::IDC_X_FROM);
    d.Enter();
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(G::IDC_X_TO));
    // With the focus on the Cancel button, Enter must not press it, and the dialog stays open.
    d.Focus(IDCANCEL);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    // In a grid Enter does end the dialog, and the run below returns IDOK.
    d.Focus(G::IDC_NAMES);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(cond::RunGenbaDlg(&t.c), IDOK);
}

TEST(GenbaDlg, StageCommandRefreshesTheCaseSelector) {
  SiteCase t;
  CStageManage manage;
  manage.SetCasePtr(&t.c);
  // Nothing is edited: OK alone must make the stage command send both refresh messages.
  t.desk->ScriptDialog(G::IDD, [](DialogDriver& d) { d.OK(); });
  // The command is chosen first; DoCommand then runs the one that was set.
  manage.SetComid(0, 2);
  manage.DoCommand(nullptr);
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
  EXPECT_TRUE(t.Sent(UM_REFRESH_CASES, 0));
}

TEST(NinsikiDlg, ResultTextsAndButtons) {
  struct Case {
    int strata;
    BOOL right;
    int missing;
    const char* result;
    const char* question;
  };
  // With 3 strata lacking constants the dialog asks whether to go on to them; with none missing
  // there is nothing to ask.
  const Case cases[] = {
      {3, TRUE, 3, "3個の地層を 右上り斜面 として認識しました。",
       "まだ属性が設定されていない地層が 3個あります。\n\n今すぐ [土質定数設定] を行いますか？"},
      {2, FALSE, 0, "2個の地層を 左上り斜面 として認識しました。", nullptr},
  };
  for (const Case& k : cases) {
    Env env;
    env.desk->ScriptDialog(CStage0_NinsikiDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(CStage0_NinsikiDlg::IDC_RESULT), k.result);
      if (k.question) {
        EXPECT_EQ(d.Text(CStage0_NinsikiDlg::IDC_QUESTION), k.question);
        EXPECT_TRUE(d.Visible(IDOK));
        d.OK();
      } else {
        // Without a question only the Cancel button is left and is labelled "OK", so the dialog
        // returns IDCANCEL and the caller does not go on to the soil constants.
        EXPECT_FALSE(d.Visible(IDOK));
        EXPECT_FALSE(d.Visible(CStage0_NinsikiDlg::IDC_QUESTION));
        EXPECT_EQ(d.Text(IDCANCEL), "OK");
        d.Cancel();
      }
    });
    EXPECT_EQ(cond::RunNinsikiDlg(k.strata, k.right, k.missing), k.question ? IDOK : IDCANCEL);
  }
}
}  // namespace

namespace {
// Recognition of a planned ground y = 10 over 0..20 with a stratum line
// y = 5: two strata without constants; OK on the result goes on to the
// soil-constant table, whose constants reach the case.
TEST(NinsikiDlg, StageCommandLeadsToTheSoilTable) {
  Env env;
  CCase c;
  c.CreateBasicShapeSet();
  slope_test::SetPoints(c.GetShape(1, 0), {{0, 10}, {20, 10}});
  slope_test::SetPoints(c.GetShape(2, 0), {{0, 5}, {20, 5}});
  CStageManage manage;
  manage.SetCasePtr(&c);
  // Both scripts are registered before the command, because the soil table opens within the same
  // DoCommand once this result is closed with OK.
  env.desk->ScriptDialog(CStage0_NinsikiDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(CStage0_NinsikiDlg::IDC_QUESTION),
              "まだ属性が設定されていない地層が 2個あります。\n\n今すぐ [土質定数設定] を行いますか？");
    d.OK();
  });
  env.desk->ScriptDialog(CTisoTableDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CTisoTableDlg::IDC_GRID);
    EXPECT_EQ(g.Text(CTisoTableDlg::COL_NAME, 2), "地層2");
    // Row 2 is the second stratum, so the 19 typed here is looked for in stratum 1 of the case at
    // the end.
    g.Type(CTisoTableDlg::COL_GAMMA_T, 2, "19");
    d.OK();
  });
  manage.SetComid(0, 4);
  manage.DoCommand(nullptr);
  // Shows that OK really led to the table, without which the script above would never have run.
  EXPECT_EQ(env.Runs(CTisoTableDlg::IDD), 1);
  EXPECT_DOUBLE_EQ(cond_test::Prop(&c, 1).m_gammaT, 19.0);
}
}  // namespace
