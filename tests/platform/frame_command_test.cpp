// A command whose handler runs out of memory: the frame tells the user and
// goes on with the next command, instead of ending the program.
#include <gtest/gtest.h>

#include <new>

#include "platform/core/frame_wnd.h"
#include "platform/core/ui.h"
#include "platform/core/window.h"

namespace {

TEST(FrameCommands, ACommandThatRunsOutOfMemoryIsToldAndTheProgramGoesOn) {
  plat::ScopedHeadlessUi ui;
  CFrameWnd frame;
  constexpr UINT kFails = 32800, kNext = 32801;
  int ran = 0;
  frame.OnCommand(kFails, [] { throw std::bad_alloc(); });
  frame.OnCommand(kNext, [&] { ++ran; });
  EXPECT_TRUE(frame.ExecuteCommand(kFails));
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString("メモリが不足したため、処理を中止しました。"));
  // Through the window's message as a menu sends it, and the next command.
  frame.SendMessage(WM_COMMAND, kFails, 0);
  EXPECT_EQ(ui->Shown().size(), 2u);
  frame.SendMessage(WM_COMMAND, kNext, 0);
  EXPECT_EQ(ran, 1);
}

}  // namespace
