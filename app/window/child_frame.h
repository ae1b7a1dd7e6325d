// The window of one case: a tab of the main window holding the case's view.
// The person cannot close it; activating it makes its case the active one.
#pragma once

#include "platform/core/frame_wnd.h"

class CTaluskDoc;

class CChildFrame : public CMDIChildWnd {
 public:
  explicit CChildFrame(CTaluskDoc* doc);
  CTaluskDoc* GetDocument() const { return m_pDocument; }
  // The framework's activation, then the main frame's OnChildActivate.
  void ActivateFrame(int show = -1) override;
  // The document's own commands (32834, 32835) come through its window.
  bool OnCmdMsg(UINT id) override;
  bool OnUpdateCmdUI(CCmdUI& ui) override;

 private:
  CTaluskDoc* m_pDocument;
};
