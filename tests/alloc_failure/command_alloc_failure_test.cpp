// A command of the frame that runs out of memory when none is left at all:
// the frame tells it (the out-of-memory message, from the memory held for
// it) and goes on; nothing leaves the command dispatch.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "platform/core/frame_wnd.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/failing_new.h"

namespace {

constexpr UINT kCommand = 32901;

TEST(CommandAllocFailure, ACommandWithNoMemoryLeftIsToldAndTheFrameGoesOn) {
  plat::ScopedHeadlessUi ui;
  CFrameWnd frame;
  int done = 0;
  bool starve = true;
  long budget = 0;
  frame.OnCommand(kCommand, [&] {
    // The memory runs out in the command and stays out.
    if (starve) failing_new::LeaveBytes(budget);
    std::string text(1000, 'x');
    done += static_cast<int>(text.size() / 1000);
  });
  for (const long left : {0L, 64L, 256L}) {
    SCOPED_TRACE(std::to_string(left) + " bytes left");
    ui->ClearShown();
    starve = true;
    budget = left;
    bool handled = false, thrown = false;
    try {
      handled = frame.ExecuteCommand(kCommand);
    } catch (const std::bad_alloc&) {
      thrown = true;
    }
    failing_new::FailNone();
    EXPECT_FALSE(thrown) << "the failure left the command dispatch";
    EXPECT_TRUE(handled);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(plat::kOutOfMemoryText));
    EXPECT_EQ(ui->Shown()[0].type, UINT(MB_OK | MB_ICONSTOP));
    // The next command, with memory, is whole and has the reserve again.
    starve = false;
    ui->ClearShown();
    EXPECT_TRUE(frame.ExecuteCommand(kCommand));
    EXPECT_TRUE(ui->Shown().empty());
    EXPECT_GT(plat::MemoryReserveBytes(), 0u);
  }
  EXPECT_EQ(done, 3);
}

}  // namespace
