// The progress dialog of long calculations on the headless progress window:
// counts, the percentage, the remaining time estimated once a second, the
// extended range, and the cancel poll that dispatches waiting events.
#include "core/stability/calc_progress_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/core/ui.h"

namespace {

struct Clock {
  long long now = 1000;
  plat::ScopedCalendarClock scoped{[this] { return now; }};
};

TEST(CalcProgressDlg, ShowPlacesTheWindowAtTheMainWindow) {
  plat::ScopedHeadlessUi ui;
  ui->MainWindow()->SetWindowRect(CRect(100, 50, 900, 650));
  int pumpsBefore = ui->PumpCount();
  {
    CCalcProgressDlg dlg;
    dlg.Show(200, 1);
    ASSERT_EQ(ui->ProgressCount(), 1);
    const ProgressRecord& r = ui->Progress(0);
    EXPECT_TRUE(r.shown);
    EXPECT_EQ(r.rect.left, 100);
    EXPECT_EQ(r.rect.top, 50);
    EXPECT_EQ(r.barUpper, 200);
    EXPECT_EQ(ui->PumpCount(), pumpsBefore + 1);
    // Its size is kept for the next dialog of the process.
    EXPECT_EQ(dlg.DestroyWindow(), 1);
    EXPECT_TRUE(r.destroyed);
  }
  CCalcProgressDlg next;
  next.Show(10, 0);
  EXPECT_EQ(ui->Progress(1).normal.Width(), ui->Progress(0).rect.Width());
}

TEST(CalcProgressDlg, PercentageAndRemainingTime) {
  plat::ScopedHeadlessUi ui;
  Clock clock;
  CCalcProgressDlg dlg;
  dlg.Show(100, 0);
  dlg.SetPos(0);  // clears the estimate
  EXPECT_EQ(dlg.GetPercentText(), "0%");
  // Second 1000 (the start): two estimates fall into the second of the reset
  // and are summed; no time is shown yet, the percentage is the bar's.
  dlg.SetPos(1);
  dlg.SetPos(2);
  EXPECT_EQ(dlg.GetPercentText(), "2%");
  EXPECT_EQ(dlg.GetTimeText(), "");
  // Second 1010, 10 % done: the previous second's mean (0) is taken, so no
  // time yet.
  clock.now = 1010;
  dlg.SetPos(10);
  EXPECT_EQ(dlg.GetPercentText(), "10%");
  EXPECT_EQ(dlg.GetTimeText(), "");
  // Two more estimates in that second: 20 % after 10 s leaves 40 s, 25 %
  // leaves 30 s; their mean is shown when the next second begins.
  dlg.SetPos(20);
  dlg.SetPos(25);
  clock.now = 1011;
  dlg.SetPos(26);
  EXPECT_EQ(dlg.GetTimeText(), "残りおよそ 00分 35秒 で終了");
  EXPECT_EQ(dlg.GetPercentText(), "26%");
  EXPECT_EQ(ui->Progress(0).barPos, 26);
  // A position past the range: the range was extended.
  clock.now = 1012;
  dlg.SetPos(150);
  EXPECT_EQ(dlg.GetTimeText(), "計算範囲が拡張されました。");
  EXPECT_EQ(dlg.GetPercentText(), "150%");
  EXPECT_EQ(ui->Progress(0).timeText, "計算範囲が拡張されました。");
}

// The percentage beside the bar is the bar's at every step, also within the
// second in which the remaining time keeps its text, and after the cancel
// button; a second count on the same dialog starts with the bar and both
// texts empty, and its first position reads "0%" beside the empty bar.
TEST(CalcProgressDlg, ThePercentageIsAlwaysTheBars) {
  plat::ScopedHeadlessUi ui;
  Clock clock;
  CCalcProgressDlg dlg;
  dlg.Show(400, 0);
  const ProgressRecord& r = ui->Progress(0);
  // The text's percentage against the bar's, to its rounding.
  auto expectBars = [&](int step) {
    ASSERT_FALSE(r.percentText.IsEmpty()) << step;
    EXPECT_EQ(r.percentText.Right(1), "%") << step;
    EXPECT_NEAR(std::atof(r.percentText.c_str()), 100.0 * r.barPos / r.barUpper, 0.5 + 1e-9) << step;
  };
  dlg.ResetPos(-1);
  dlg.AddPos();  // position 0: the start of the count
  EXPECT_EQ(r.barPos, 0);
  EXPECT_EQ(r.percentText, "0%");
  // Every step of the first second, where no remaining time is shown yet.
  for (int i = 1; i <= 380; ++i) {
    dlg.AddPos();
    expectBars(i);
  }
  EXPECT_EQ(r.barPos, 380);
  EXPECT_EQ(r.percentText, "95%");
  EXPECT_EQ(r.timeText, "");
  // A step in the next second.
  clock.now += 1;
  dlg.ResetPos(384);
  dlg.SetPos(384);
  EXPECT_EQ(r.percentText, "96%");
  // The cancel button hides the window; the step the loop makes before it
  // asks leaves the percentage the bar's: 385 of 400 is 96.25 %.
  ui->PressProgressCancel();
  dlg.AddPos();
  EXPECT_TRUE(dlg.IsCancel());
  EXPECT_EQ(r.barPos, 385);
  EXPECT_EQ(r.percentText, "96%");
  // Steps that leave the texts as they were tell the window nothing.
  const int updates = r.textUpdates;
  dlg.SetPos(385);
  EXPECT_EQ(r.textUpdates, updates);
  // A new count on the same window: bar and texts start empty together.
  clock.now += 5;
  dlg.Show(100, 0);
  EXPECT_EQ(ui->ProgressCount(), 1);
  EXPECT_EQ(r.barUpper, 100);
  EXPECT_EQ(r.barPos, 0);
  EXPECT_EQ(r.percentText, "");
  EXPECT_EQ(r.timeText, "");
  dlg.SetPos(0);
  EXPECT_EQ(r.percentText, "0%");
  dlg.SetPos(70);
  EXPECT_EQ(r.percentText, "70%");
}

TEST(CalcProgressDlg, TimeTextsAndWithoutTime) {
  EXPECT_EQ(CCalcProgressDlg::RemainingText(59), "残りおよそ 00分 59秒 で終了");
  EXPECT_EQ(CCalcProgressDlg::RemainingText(3599), "残りおよそ 59分 59秒 で終了");
  EXPECT_EQ(CCalcProgressDlg::RemainingText(3600 + 120), "残りおよそ 01時間 02分 で終了");
  plat::ScopedHeadlessUi ui;
  Clock clock;
  CCalcProgressDlg dlg;
  dlg.SetShowTime(false);
  dlg.Show(70000, 0);
  // Every call updates the percentage; a range beyond 16 bits is scaled
  // onto the bar.
  dlg.SetPos(35000);
  EXPECT_EQ(dlg.GetPercentText(), "50%");
  dlg.SetPos(7000);
  EXPECT_EQ(dlg.GetPercentText(), "10%");
  EXPECT_EQ(dlg.GetTimeText(), "");
  EXPECT_EQ(ui->Progress(0).barUpper, 65535);
  EXPECT_EQ(ui->Progress(0).barPos, 7000LL * 65535 / 70000);
  dlg.ResetPos(41);
  dlg.AddPos();
  EXPECT_EQ(dlg.GetPos(), 42);
}

TEST(CalcProgressDlg, CancelPollDispatchesAndKeepsTheFlag) {
  plat::ScopedHeadlessUi ui;
  CCalcProgressDlg dlg;
  dlg.Show(10, 0);
  bool repainted = false;
  ui->PostEvent([&] { repainted = true; });
  EXPECT_FALSE(dlg.IsCancel());
  EXPECT_TRUE(repainted);
  ui->ScriptProgressCancel(2);
  EXPECT_FALSE(dlg.IsCancel());
  EXPECT_TRUE(dlg.IsCancel());
  EXPECT_TRUE(dlg.IsCancel());  // never reset by the dialog
  EXPECT_FALSE(ui->Progress(0).shown);
}

}  // namespace
