// A page of the facing conditions whose controls are not in the program yet:
// it shows the not-built notice in place of its controls and edits nothing.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/not_built.h"

namespace han_pending {
// Registers (once) the template of a pending page with its notice.
void RegisterTemplate(UINT id);
}  // namespace han_pending

template <UINT Id>
class CHanJoukenPendingPage : public CDialog {
 public:
  enum { IDD = Id };
  explicit CHanJoukenPendingPage(CWnd* parent = nullptr) : CDialog(IDD, parent) { han_pending::RegisterTemplate(IDD); }
  void UpdateCtrlData(BOOL) {}
  void SetEnableControl(BOOL) {}
};
