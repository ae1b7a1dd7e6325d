#include "facing/dialogs/han_explain_base.h"

#include "platform/core/picture_standin.h"

void CHanExplainDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  const auto it = pictures_.find(id);
  if (it == pictures_.end()) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  plat::DrawPictureStandIn(dis->pDC, dis->rcItem, it->second);
}
