/*
 * Ties a case's tab to its document and the main frame: activation is reported to the frame, and a
 * command goes to the base window only when the document has not handled it.
 */
#include "app/window/child_frame.h"

#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"

CChildFrame::CChildFrame(CTaluskDoc* doc) : m_pDocument(doc) { closable = false; }

void CChildFrame::ActivateFrame(int /*show*/) {
  if (auto* frame = dynamic_cast<CMainFrame*>(GetFrame())) frame->OnChildActivate(this);
}

bool CChildFrame::OnCmdMsg(UINT id) {
  if (m_pDocument && m_pDocument->OnCmdMsg(id)) return true;
  return CMDIChildWnd::OnCmdMsg(id);
}

bool CChildFrame::OnUpdateCmdUI(CCmdUI& ui) {
  if (ui.m_nID == CTaluskDoc::ID_SET_KYOUDO || ui.m_nID == CTaluskDoc::ID_SET_GRID) {
    ui.Enable(m_pDocument != nullptr);
    return true;
  }
  return CMDIChildWnd::OnUpdateCmdUI(ui);
}
