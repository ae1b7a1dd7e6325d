// What the stage objects send to the main window and the one path of the
// stage dialogs that are not in the program yet.
#pragma once

#include "platform/core/types.h"

namespace stage {
// The redraw command ID_REDRAW_CASE (WM_COMMAND, lParam 0).
void SendRedraw();
// UM_REDRAW_MARK: only the view's marked result changed (another row of a
// result list became active); the view draws the new mark over the rest as
// it was.
void SendRedrawMark();
// A user message to the main window.
void SendMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The project is modified: UM_SET_MODIFIED with wParam 1.
void SendModified();
// A stage dialog whose subsystem is not built: tells the user and answers as
// a cancelled dialog (0).
int PendingDialog(const char* name);
}  // namespace stage
