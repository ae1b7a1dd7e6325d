// Stage 4's simple check run from its result window as a person does: the
// stage-4 command opens the window, 計算開始 runs the check, 閉じる closes it.
#pragma once

#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "stage/construction/kekka4_dlgs.h"

namespace simplecheck {

// True when the window opened (and the check was started in it).
inline bool RunFromWindow(plat::ScopedHeadlessDesktop& desktop, CMainFrame* frame) {
  bool ran = false;
  desktop->ScriptDialog(CStage4_KaniKihonKekkaDlg::IDD, [&](DialogDriver& d) {
    d.Click(CStage4_KaniKihonKekkaDlg::IDC_RUN);
    ran = true;
    d.Cancel();
  });
  frame->SendMessage(WM_COMMAND, shell::StageCommandMenuId(4, 3), 0);
  return ran;
}

}  // namespace simplecheck
