#include "facing/dialogs/han_frame_page.h"

#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"

void CHanFramePage::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

void CHanFramePage::EnableIds(std::initializer_list<int> ids, bool enable) {
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CHanFramePage::ShowIds(std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CHanFramePage::DrawFigure(LPDRAWITEMSTRUCT dis, int bitmapId, const CString& title) {
  CRect r = dis->rcItem;
  r.DeflateRect(1, 1);
  plat::DrawPictureStandIn(dis->pDC, r, title.IsEmpty() ? Format("図 %d", bitmapId) : title);
}
