#include "input/shapes/base_dlg.h"

#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace inp {
LRESULT SendToMain(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* main = AfxGetMainWnd();
  return main ? main->SendMessage(message, wParam, lParam) : 0;
}

void PostToMain(UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(message, wParam, lParam);
}

void RedrawView() { SendToMain(WM_COMMAND, ID_REDRAW_VIEW, 0); }

void SetModified() { SendToMain(UM_SET_MODIFIED, 1, 0); }
}  // namespace inp
