/*
 * Passes messages from the input pages to the main window, doing nothing without one, and shows or
 * places a page while telling it only of real changes.
 */
#include "input/shapes/base_dlg.h"

#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/core/window_messages.h"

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

void CBaseDlg::ShowPage(bool show) {
  if ((IsWindowVisible() != FALSE) == show) return;
  ShowWindow(show ? SW_SHOW : SW_HIDE);
  SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
}

void CBaseDlg::PlacePage(int x, int y, int cx, int cy) {
  CRect before;
  GetClientRect(&before);
  MoveWindow(x, y, cx, cy, FALSE);
  // WM_SIZE carries the width in the low word and the height in the high word; a mere move sends
  // nothing.
  if (before.Width() != cx || before.Height() != cy)
    SendMessage(WM_SIZE, 0, static_cast<LPARAM>((cx & 0xFFFF) | ((cy & 0xFFFF) << 16)));
}
