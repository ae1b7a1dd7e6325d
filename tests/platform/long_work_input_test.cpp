// The person's input during a long work: held while none of the work's stop
// windows shows and dropped when the outermost work ends; dispatched once
// one shows. The close box of a progress window leaves it on the screen.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/long_work.h"
#include "platform/core/ui.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

enum { IDD_STOPPER = 90711, IDC_RUN = 1001, IDC_OTHER = 1002 };
const DialogTemplate kTemplate = {
    IDD_STOPPER,
    "最適化",
    160,
    60,
    {
        {CtlKind::PushButton, IDC_RUN, "計算開始", 5, 5, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_OTHER, "条件設定", 5, 25, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 100, 40, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
};

}  // namespace

TEST(LongWorkInput, ThePersonsInputWaitsWithoutAStopWindowAndIsDroppedAtTheEnd) {
  // How the work's stop window stands while the person's input arrives.
  enum class Stop { None, ProgressShown, ProgressHidden, StopDialog, StopDialogHidden };
  struct Case {
    Stop stop;
    bool dispatched;  // the person's input reaches its window during the work
  };
  for (const Case& c : {Case{Stop::None, false}, Case{Stop::ProgressShown, true}, Case{Stop::ProgressHidden, false},
                        Case{Stop::StopDialog, true}, Case{Stop::StopDialogHidden, false}}) {
    SCOPED_TRACE(static_cast<int>(c.stop));
    Env env;
    CDialog dlg(IDD_STOPPER);
    ASSERT_TRUE(dlg.Create(IDD_STOPPER));
    std::vector<const char*> ran;
    {
      const bool dialogStops = c.stop == Stop::StopDialog || c.stop == Stop::StopDialogHidden;
      const plat::LongWork work("計算中", "中止", dialogStops ? &dlg : nullptr, dialogStops ? IDC_RUN : 0);
      auto progress = env.ui->CreateProgressWindow({});
      progress->Create(CRect());
      if (c.stop == Stop::ProgressShown || c.stop == Stop::ProgressHidden) progress->ShowWindow(true);
      if (c.stop == Stop::ProgressHidden) progress->ShowWindow(false);
      if (c.stop == Stop::StopDialogHidden) dlg.ShowWindow(SW_HIDE);
      EXPECT_EQ(plat::LongWorkStopShows(), c.dispatched);

      env.ui->PostInput([&] { ran.push_back("click"); });
      env.ui->PostEvent([&] { ran.push_back("posted"); });
      env.ui->PostInput([&] { ran.push_back("key"); });
      env.ui->PumpMessages();
      // What the program posted runs whatever shows; the person's input
      // only where a stop window shows, in the order it came.
      const std::vector<const char*> all{"click", "posted", "key"}, programs{"posted"};
      EXPECT_EQ(ran, c.dispatched ? all : programs);
      EXPECT_EQ(env.ui->HeldInputCount(), c.dispatched ? 0 : 2);
      // Another pump still holds them.
      env.ui->PumpMessages();
      EXPECT_EQ(ran.size(), c.dispatched ? 3u : 1u);
    }
    // The work has ended: what waited through it is gone, and nothing runs
    // after it.
    EXPECT_EQ(env.ui->HeldInputCount(), 0);
    env.ui->PumpMessages();
    EXPECT_EQ(ran.size(), c.dispatched ? 3u : 1u);
    EXPECT_FALSE(plat::LongWorkStopShows());
    dlg.DestroyWindow();
  }
}

TEST(LongWorkInput, HeldInputGoesThroughOnceAStopWindowShowsAndNestedWorksKeepItHeld) {
  Env env;
  std::vector<int> ran;
  {
    const plat::LongWork outer("印刷中", "中止");
    env.ui->PostInput([&] { ran.push_back(1); });
    env.ui->PumpMessages();
    {
      // A calculation's poll inside the output: its end is not the end of
      // the work, so what waits keeps waiting.
      const plat::LongWork inner("計算中", "キャンセル");
      env.ui->PostInput([&] { ran.push_back(2); });
      env.ui->PumpMessages();
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(env.ui->HeldInputCount(), 2);
    // The output's window shows: what waited reaches it, in order, before
    // what came after.
    auto progress = env.ui->CreateProgressWindow({});
    progress->Create(CRect());
    progress->ShowWindow(true);
    env.ui->PostInput([&] { ran.push_back(3); });
    env.ui->PumpMessages();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    progress->Destroy();
    env.ui->PostInput([&] { ran.push_back(4); });
    env.ui->PumpMessages();
  }
  env.ui->PumpMessages();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // Outside a work the person's input is dispatched as any event.
  env.ui->PostInput([&] { ran.push_back(5); });
  env.ui->PumpMessages();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 5}));
}

TEST(LongWorkInput, AnInputThatEndsTheWorkDropsWhatWaitedBehindIt) {
  Env env;
  std::vector<int> ran;
  auto work = std::make_unique<plat::LongWork>("帳票作成中", "中止");
  env.ui->PostInput([&] { ran.push_back(1); });
  env.ui->PostEvent([&] { work.reset(); });  // the work ends inside the pump
  env.ui->PostInput([&] { ran.push_back(2); });
  env.ui->PumpMessages();
  env.ui->PumpMessages();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(env.ui->HeldInputCount(), 0);
}

TEST(LongWorkInput, OnlyTheRegisteredControlIsTheWorksStop) {
  Env env;
  CDialog dlg(IDD_STOPPER), other(IDD_STOPPER);
  ASSERT_TRUE(dlg.Create(IDD_STOPPER));
  ASSERT_TRUE(other.Create(IDD_STOPPER));
  EXPECT_FALSE(plat::IsLongWorkStop(&dlg, IDC_RUN));
  {
    const plat::LongWork work("計算中", "中止", &dlg, IDC_RUN);
    EXPECT_TRUE(plat::IsLongWorkStop(&dlg, IDC_RUN));
    EXPECT_FALSE(plat::IsLongWorkStop(&dlg, IDC_OTHER));
    EXPECT_FALSE(plat::IsLongWorkStop(&other, IDC_RUN));
    EXPECT_FALSE(plat::IsLongWorkStop(nullptr, 0));
    {
      const plat::LongWork inner("計算中", "キャンセル");
      EXPECT_TRUE(plat::IsLongWorkStop(&dlg, IDC_RUN));  // the outer work's stop still stops it
    }
    // A stop dialog that is gone is no stop window.
    dlg.DestroyWindow();
    EXPECT_FALSE(plat::LongWorkStopShows());
  }
  EXPECT_FALSE(plat::IsLongWorkStop(&dlg, IDC_RUN));
  other.DestroyWindow();
}

TEST(LongWorkInput, TheCloseBoxOfAProgressWindowLeavesItShownAndTheWorkGoesOn) {
  Env env;
  EXPECT_FALSE(env.ui->PressProgressClose());
  int cancels = 0;
  const plat::LongWork work("印刷中", "中止");
  auto progress = env.ui->CreateProgressWindow([&] { ++cancels; });
  progress->Create(CRect());
  progress->ShowWindow(true);
  EXPECT_TRUE(env.ui->PressProgressClose());
  EXPECT_TRUE(env.ui->PressProgressClose());
  const ProgressRecord& record = env.ui->Progress(0);
  EXPECT_EQ(record.closeRequests, 2);
  EXPECT_TRUE(record.shown);
  EXPECT_FALSE(record.destroyed);
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(plat::LongWorkStopShows());
  // 中止 is the way to stop it.
  EXPECT_TRUE(env.ui->PressProgressCancel());
  EXPECT_EQ(cancels, 1);
  progress->Destroy();
  EXPECT_FALSE(env.ui->PressProgressClose());
  EXPECT_FALSE(plat::LongWorkStopShows());
}

}  // namespace TALUSK_UNITY_ID
