#include "platform/core/window.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  messages_.push_back({message, wParam, lParam, false});
  return 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  messages_.push_back({message, wParam, lParam, true});
  return TRUE;
}

CBitmap CWnd::CaptureClient() const {
  CRect rc;
  GetClientRect(&rc);
  return CBitmap(rc.Width(), rc.Height());
}
