/*
 * Connects the menu commands of a view to the stage controller and to the view's display switches.
 * The constructor registers the handlers, while the controller is fetched later in
 * OnInitialUpdate, so the handlers test it for null. A stage command first passes the main frame's
 * check; then the view record, holding a fresh device context, is lent to the stage objects until
 * ReleaseRecordDC takes the context back.
 */
#include "app/window/talusk_view.h"

#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "input/settings/show_slice_info_dlg.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/main_messages.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"

CTaluskView::CTaluskView(CTaluskDoc* doc) : m_pDocument(doc) {
  m_ViewInf.m_pWnd = this;
  m_ShowInfo = SHOWINFO();
  m_ShowInfo.Number = 1;
  BindCommands();
}

CTaluskView::~CTaluskView() { delete m_pInsAll; }

CCase* CTaluskView::GetCase() const { return m_pDocument ? m_pDocument->GetCase() : nullptr; }

// Null also results when the parent is no MDI child or its frame is of another class; callers then
// skip what they need the frame for.
CMainFrame* CTaluskView::GetMainFrame() const {
  auto* child = dynamic_cast<CMDIChildWnd*>(GetParent());
  return child ? dynamic_cast<CMainFrame*>(child->GetFrame()) : nullptr;
}

void CTaluskView::OnInitialUpdate() {
  OnZoomAll();
  m_pStageManage = m_pDocument ? m_pDocument->GetStageManage() : nullptr;
}

void CTaluskView::BindCommands() {
  for (const shell::StageCommandEntry& e : shell::StageCommands()) {
    if (e.menuId == shell::ID_INPUT_TERRAIN) continue;  // the main frame's
    // Copied into locals so that the handler captures plain values and not the loop's reference.
    const int stage = e.stage, command = e.command;
    const UINT id = e.menuId;
    OnCommand(id, [this, stage, command, id] {
      StageCommand(stage, command);
      if (id == shell::ID_STAGE0_MAIN || id == shell::ID_STAGE1_CONDITIONS)
        if (CMainFrame* f = GetMainFrame()) f->UpdateFlowChart();
    });
  }
  for (UINT id = shell::ID_SELECT_STAGE1; id <= shell::ID_SELECT_STAGE4; ++id)
    OnCommand(id, [this, id] { SelectStage(shell::SelectedStageOf(id)); });

  BindToggle(ID_SHOW_TISO_NAME, &m_bShowTisoName);
  BindToggle(ID_SHOW_NUMBER, &m_bShowNumber);
  BindToggle(ID_SHOW_ABC, &m_bShowABC);
  BindToggle(ID_SHOW_HANRYOKU, &m_bShowHanryoku);
  BindToggle(ID_SHOW_ASIBA, &m_bShowAsiba);
  BindToggle(ID_SHOW_DOSITU, &m_bShowDositu);
  BindToggle(ID_SHOW_CARTOON, &m_bShowCartoon);
  OnCommand(ID_SHOW_SLICE, [this] {
    // Show is kept at 0 or 1 because the check mark below compares it with 1. The controller gets
    // the same value so that both agree.
    m_ShowInfo.Show = m_ShowInfo.Show ? 0 : 1;
    if (m_pStageManage) m_pStageManage->SetSliceInfoFlag(m_ShowInfo.Show);
    Invalidate(TRUE);
  });
  OnUpdate(ID_SHOW_SLICE, [this](CCmdUI& ui) { ui.SetCheck(m_ShowInfo.Show == 1); });
  OnCommand(ID_SLICE_INFO, [this] {
    CShowSliceInfoDlg dlg(AfxGetMainWnd());
    dlg.SetShowInfo(&m_ShowInfo);
    if (dlg.DoModal() == IDOK) {
      dlg.GetShowInfo(&m_ShowInfo);
      if (m_pStageManage) m_pStageManage->SetSliceInfoFlag(m_ShowInfo.Show);
    }
    Invalidate(TRUE);
  });
  OnCommand(ID_ZOOM_IN, [this] { OnZoomIn(); });
  OnUpdate(ID_ZOOM_IN, [this](CCmdUI& ui) { ui.Enable(m_bCanZoomIn); });
  OnCommand(ID_ZOOM_ALL, [this] { OnZoomAll(); });
  OnCommand(ID_PRINT, [this] { OnFilePrint(); });
  OnCommand(ID_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
  OnCommand(ID_WORD, [this] { OnWordOutput(); });
  OnCommand(ID_SCREEN_PRINT, [this] { OnScreenPrint(); });
}

// The handlers keep the pointer, so flag must live as long as they do; the callers pass members of
// this view.
void CTaluskView::BindToggle(UINT id, int* flag) {
  OnCommand(id, [this, flag] {
    *flag = *flag ? 0 : 1;
    Invalidate(TRUE);
  });
  OnUpdate(id, [flag](CCmdUI& ui) { ui.SetCheck(*flag == 1); });
}

void CTaluskView::StageCommand(int stage, int command) {
  CMainFrame* frame = GetMainFrame();
  // Without a main frame the check is skipped and the command goes on.
  if (frame && !frame->IsStageNeeded(stage)) {
    frame->ShowStageRefusal();
    return;
  }
  if (!m_pStageManage) return;
  m_ViewInf.m_pDC = GetDC();
  CStageBase::SetViewInfo(&m_ViewInf);
  // The pair is set before the message is sent, and SendMessage returns only after handling, so a
  // handler already finds the new stage and command in the controller.
  m_pStageManage->SetComid(stage, command);
  AfxGetMainWnd()->SendMessage(UM_SHOW_FLOW, static_cast<WPARAM>(stage), command);
  m_pStageManage->DoCommand(&m_ViewInf);
  ReleaseRecordDC();
}

void CTaluskView::SelectStage(int stage) {
  CMainFrame* frame = GetMainFrame();
  if (frame && !frame->IsStageNeeded(stage)) {
    frame->ShowStageRefusal();
    return;
  }
  // Here the message goes out first: while it is handled, the controller still holds the former
  // pair.
  AfxGetMainWnd()->SendMessage(UM_STAGE_CHANGED, static_cast<WPARAM>(stage), 0);
  if (m_pStageManage) m_pStageManage->SetComid(stage, 0);
}

// Unlike SelectStage, this neither checks the stage nor sends a message back to the main frame.
LRESULT CTaluskView::OnSelectStage(int stage) {
  if (m_pStageManage) m_pStageManage->SetComid(stage, 0);
  Invalidate(TRUE);
  return 0;
}

void CTaluskView::ReleaseRecordDC() {
  if (m_ViewInf.m_pDC) ReleaseDC(m_ViewInf.m_pDC);
  // The null makes a second call harmless and tells RubberBand that there is nothing to draw on.
  m_ViewInf.m_pDC = nullptr;
}
