/*
 * Sends stage events to the application's main window through SendMain, which waits until the
 * window has handled the message and drops it when there is no main window.
 */
#include "stage/controller/stage_messages.h"

#include "platform/core/main_messages.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"

namespace stage {

void SendMain(UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, wParam, lParam);
}

void SendRedraw() { SendMain(WM_COMMAND, ID_REDRAW_CASE, 0); }

void SendRedrawMark() { SendMain(UM_REDRAW_MARK, 0, 0); }

void SendModified() { SendMain(UM_SET_MODIFIED, 1, 0); }

int PendingDialog(const char* name) { return NotBuiltYet(name); }

}  // namespace stage
