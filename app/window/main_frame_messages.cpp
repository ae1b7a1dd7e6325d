// The user messages the libraries send to the main window.
#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/window/child_frame.h"
#include "app/window/main_frame.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/slope/input_slope_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/file.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

// The active view and case are fetched afresh for each message and either may be null, so a branch
// that uses one tests it first. Unknown messages give 0.
LRESULT CMainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  CTaluskView* view = GetActiveChildView();
  CCase* c = GetActiveCase();
  switch (message) {
    // wParam is the address of the sender's point, so this message has to be sent, not posted: a
    // posted one could arrive after the point has gone.
    case UM_SET_POINT: return OnSetPoint(reinterpret_cast<CDPoint*>(wParam), lParam);
    case UM_SET_SHAPE_KIND:
      if (c) {
        c->SetCurShapeKind(static_cast<int>(wParam));
        // Both ids come packed one higher than they are, so that an unsigned word can carry -1.
        // With 3 in the low word and 5 in the high word they become 2 and 4; a word of 0 becomes
        // -1, which OnSetPoint refuses.
        c->SetCurPointId1(static_cast<int>(LOWORD(static_cast<WPARAM>(lParam))) - 1);
        c->SetCurPointId2(static_cast<int>(HIWORD(static_cast<WPARAM>(lParam))) - 1);
      }
      RedrawActiveView();
      return 0;
    case UM_SET_ACTIVE_SHAPE:
      if (c)
        if (CShapeArray* a = c->GetSpArray(static_cast<int>(wParam))) a->SetActiveShapeId(static_cast<int>(lParam));
      RedrawActiveView();
      return 0;
    case UM_SET_POINT_IDS:
      if (c) {
        // Here the ids come unpacked, without the offset used by UM_SET_SHAPE_KIND.
        c->SetCurPointId1(static_cast<int>(wParam));
        c->SetCurPointId2(static_cast<int>(lParam));
      }
      RefreshSlopeInput();
      return 0;
    case UM_INPUT_CLOSED: OnInputClosed(wParam); return 0;
    case UM_ADD_SHAPE:
      // lParam is the address of the text; zero is refused before a CString is built from it.
      return c && lParam ? c->AddShape(static_cast<int>(wParam), CString(reinterpret_cast<const char*>(lParam))) : 0;
    case UM_ACTIVATE_CASE: return OnActivateCase(static_cast<int>(wParam));
    case UM_SET_MODIFIED:
      if (m_pApp) m_pApp->SetProjectModified(wParam != 0 ? 1 : 0);
      return 0;
    case UM_SELECT_STAGE: return OnSelectStage(static_cast<int>(wParam), lParam);
    case UM_SHOW_FLOW:
      m_wndFlowChart.SelectPane(static_cast<int>(wParam));
      m_wndFlowChart.RedrawActivePane();
      return 0;
    case UM_STAGE_CHANGED: return OnStageChanged(static_cast<int>(wParam));
    case UM_GET_COMMAND_ID: return static_cast<LRESULT>(GetCurrentCommandId());
    case UM_BACK_POINT:
      if (m_pInputDlg) m_pInputDlg->BackPoint();
      return 0;
    case UM_SHOW_SLOPE_INPUT: ShowSlopeInput(); return 0;
    case UM_REFRESH_CASES: RefreshCaseSelector(); return 0;
    case UM_UPDATE_TITLE: OnUpdateTitle(); return 0;
    case UM_REDRAW_MARK:
      // As the redraw command, the view then drawing the new mark alone
      // when nothing else changed.
      if (c && c->IsAutoRange()) c->SetViewAutoRange();
      if (view) view->RedrawMark();
      return 0;
    case UM_OPEN_LEN_DLG:
    case UM_CLOSE_LEN_DLG:
    case UM_OPEN_FIXGROUND_DLG:
    case UM_CLOSE_FIXGROUND_DLG:
    case UM_OPEN_RFJOUKEN_DLG:
    case UM_CLOSE_RFJOUKEN_DLG:
    case UM_CLOSE_MANUAL_DLG:
    case UM_RESET_PRINT_RANGE:
      // The message number itself is passed on as the command for the stage manager.
      if (view && view->GetStageManage()) view->GetStageManage()->DirectCommand(message);
      return 0;
    case UM_PRINT: return view ? view->OnUmPrint(static_cast<int>(wParam), static_cast<int>(lParam)) : 0;
    case UM_WORD: return view ? view->OnUmWord(static_cast<int>(wParam), static_cast<int>(lParam)) : 0;
    case UM_FOLLOW_ACTIVE_CASE: FollowActiveCase(); return 0;
    case UM_CAD_EXPORT:
      if (m_pApp) m_pApp->OnCommand(32789);
      return 0;
    default: return 0;
  }
}

bool CMainFrame::StartsWork(UINT message) const {
  switch (message) {
    case UM_GET_COMMAND_ID:
    case UM_SHOW_FLOW:
    case UM_STAGE_CHANGED:
    case UM_REFRESH_CASES:
    case UM_UPDATE_TITLE:
    case UM_REDRAW_MARK:
    // Has to get through: if it were refused, m_followPosted would stay true and LetGoOf would not
    // post again.
    case UM_FOLLOW_ACTIVE_CASE: return false;
    // User messages count as work unless listed above, so a new one is held back during long work
    // by default.
    default: return message >= WM_USER;
  }
}

void CMainFrame::OnRefusedDuringLongWork(UINT message, WPARAM wParam) {
  // True for both ways of ending the program. Only the low word of wParam holds the command id.
  plat::RefuseDuringLongWork(message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == ID_APP_EXIT));
  Notify(WindowPeer::Change::Value);
  // The box has already moved to the picked entry when the switch is refused, so it is set back to
  // the slot still active.
  if (m_pApp) m_wndCaseSelector.SetCurSel(m_pApp->GetCaseArray().GetActiveCaseId());
}

void CMainFrame::OnControlNotify(UINT id, UINT code) {
  if (id == IDC_CASE_SELECTOR && code == CBN_SELCHANGE)
    SendMessage(UM_ACTIVATE_CASE, static_cast<WPARAM>(m_wndCaseSelector.GetCurSel()), 0);
}

void CMainFrame::OnRedrawCase() {
  if (CCase* c = GetActiveCase(); c && c->IsAutoRange()) c->SetViewAutoRange();
  RedrawActiveView();
}

// Writes the point at the case's current point id. With five points, id 2 replaces the third, id 5
// appends a sixth, and id 6 or -1 ends the call with nothing changed. In flags, 0x1 moves the
// current id on by one, 0x10 redraws the view and 0x100 passes the point to the terrain dialog.
LRESULT CMainFrame::OnSetPoint(CDPoint* p, LPARAM flags) {
  CShape* shape = GetActiveShape();
  CCase* c = GetActiveCase();
  if (!shape || !c || !p) return 0;
  const int kind = c->GetCurShapeKind();
  // While IsEnableHaraTikei is false the existing ground takes no points: the view is redrawn, but
  // nothing is stored or marked as modified.
  if (kind == SHAPE_EXISTING_GROUND && !c->IsEnableHaraTikei()) {
    RedrawActiveView();
    return 0;
  }
  // Loads, cracks and sketches get nothing written into the shape here; their point goes to the
  // dialog alone.
  if (kind != SHAPE_LOAD && kind != SHAPE_CRACK && kind != SHAPE_SKETCH) {
    const int i = c->GetCurPointId1();
    const int n = shape->GetSize();
    if (i < 0 || i > n) return 0;
    CDPoint* target = nullptr;
    if (i == n) {
      shape->Add(*p);  // a copy: the sender's point is its own
      target = shape->GetAt(n);
    } else {
      target = shape->GetAt(i);
    }
    // The local i keeps the old id for the dialog: at i = 2 the current id becomes 3 and the
    // dialog gets 2 and 3.
    if (flags & 0x1) c->SetCurPointId1(i + 1);
    if (target) *target = *p;
    if ((flags & 0x100) && m_pInputDlg) m_pInputDlg->SetPointData(p, i, i + 1);
  } else if ((flags & 0x100) && m_pInputDlg) {
    const int i = c->GetCurPointId1();
    m_pInputDlg->SetPointData(p, i, i + 1);
  }
  if (flags & 0x10) RedrawActiveView();
  RefreshSlopeInput();
  SendMessage(UM_SET_MODIFIED, 1);
  // Ground and stratum lines set both marks, loads and cracks only the second, sketches neither.
  // OnInputClosed goes by the second.
  if (kind == SHAPE_EXISTING_GROUND || kind == SHAPE_PLANNED_GROUND || kind == SHAPE_STRATUM_LINE) c->SetModify1(1);
  if (kind != SHAPE_SKETCH) c->SetModify2(1);
  return 0;
}

// Acts on w = 0 only. The slope input is hidden, not destroyed, so that it can be shown again.
void CMainFrame::OnInputClosed(WPARAM w) {
  if (w != 0) return;
  if (m_pSlopeDlg) m_pSlopeDlg->ShowWindow(SW_HIDE);
  RedrawActiveView();
  CCase* c = GetActiveCase();
  if (!c || !c->IsModify2()) return;
  // Asked once for the change: results computed after it rest on the terrain
  // as it now is, so a case without results forgets the change as well.
  c->SetModify2(0);
  AskClearResultsAfterChange(*c, "地形構成要素");
}

CInputSlopeDlg* CMainFrame::InputSlopeDlg() {
  if (!m_pSlopeDlg) {
    auto dlg = std::make_unique<CInputSlopeDlg>(this);
    if (!dlg->Create(this)) return nullptr;
    m_pSlopeDlg = std::move(dlg);
  }
  return m_pSlopeDlg.get();
}

void CMainFrame::ShowSlopeInput() {
  CInputSlopeDlg* dlg = InputSlopeDlg();
  if (!dlg) return;
  // The dialog outlives a change of case, so the case is set at each opening, and before
  // SetBasePoint, whose start depends on it.
  dlg->SetCase(GetActiveCase());
  if (!dlg->IsWindowVisible()) {
    dlg->ShowWindow(SW_SHOW);
    plat::Desktop().ShowModeless(*dlg);
  }
  dlg->SetBasePoint();
}

// The slope input offers the point before the current point id of the
// active case as its start: never one of a case that went, nor of another.
void CMainFrame::RefreshSlopeInput() {
  if (!m_pSlopeDlg) return;
  m_pSlopeDlg->SetCase(GetActiveCase());
  m_pSlopeDlg->SetBasePoint();
}

// Posts instead of acting at once, so the dialogs follow when the running command is over and the
// active case is settled. However many cases go in one command, m_followPosted lets a single
// message out.
void CMainFrame::LetGoOf(CCase* c) {
  const bool kept = (m_pInputDlg && m_pInputDlg->Keeps(c)) ||
                    (m_pSlopeDlg && (!m_pSlopeDlg->GetCase() || m_pSlopeDlg->GetCase() == c));
  if (!kept || m_followPosted) return;
  m_followPosted = true;
  PostMessage(UM_FOLLOW_ACTIVE_CASE);
}

void CMainFrame::FollowActiveCase() {
  // Cleared before the work, so a case let go during it can post again.
  m_followPosted = false;
  if (m_pInputDlg) m_pInputDlg->FollowActiveCase();
  RefreshSlopeInput();
}

// The slot becomes active even if no window shows its case; 1 is returned only when a window was
// brought forward.
LRESULT CMainFrame::OnActivateCase(int slot) {
  if (!m_pApp) return 0;
  m_pApp->GetCaseArray().SetActiveCaseId(slot);
  UpdateFlowChart();
  CCase* c = m_pApp->GetCaseArray().GetCase(slot);
  for (CaseWindow& w : m_windows) {
    if (!w.doc || !c || w.doc->GetCase() != c) continue;
    MDIActivate(w.child.get());
    const int stage = w.doc->GetStageManage() ? w.doc->GetStageManage()->GetStage() : 0;
    // Sent after MDIActivate, because OnStageChanged works on the view that is active by then.
    SendMessage(UM_STAGE_CHANGED, static_cast<WPARAM>(stage), 0);
    return 1;
  }
  return 0;
}

LRESULT CMainFrame::OnSelectStage(int stage, LPARAM lParam) {
  CTaluskView* view = GetActiveChildView();
  CStageManage* m = view ? view->GetStageManage() : nullptr;
  if (!m) return 0;
  const int s = m->GetStage(), cmd = m->GetComid();
  if (!IsStageNeeded(stage)) {
    ShowStageRefusal();
    return 0;
  }
  // The command is zeroed for the switch and put back only if the stage stays the same. At stage 2
  // with command 5, choosing 2 again ends with 5, while choosing 3 leaves stage 2 at 0.
  m->SetComid(s, 0);
  const LRESULT result = view->OnSelectStage(stage);
  (void)lParam;
  if (stage == s) m->SetComid(s, cmd);
  // The terrain dialog is shown at stage 0 only.
  if (stage != 0 && m_pInputDlg) m_pInputDlg->ShowDialog(0);
  return result;
}

LRESULT CMainFrame::OnStageChanged(int stage) {
  CTaluskView* view = GetActiveChildView();
  CStageManage* m = view ? view->GetStageManage() : nullptr;
  int s = 0, cmd = 0;
  if (m) {
    s = m->GetStage();
    cmd = m->GetComid();
    // Set aside as in OnSelectStage, and restored only when the stage announced is the manager's
    // own.
    m->SetComid(s, 0);
  }
  m_wndFlowChart.SelectPane(stage);
  if (stage != 0 && m_pInputDlg) m_pInputDlg->ShowDialog(0);
  RedrawActiveView();
  if (m && stage == s) m->SetComid(s, cmd);
  return 0;
}

void CMainFrame::OnUpdateTitle() {
  CString path = g_strProjectPath;
  const CString title = plat::SplitPath(path).name;
  SetWindowText("[" + title + "] - " + CTaluskApp::BuildAppTitle(m_pApp && m_pApp->IsLinkMode()));
  SendMessage(UM_REFRESH_CASES);
  if (m_pInputDlg) m_pInputDlg->SetInitActivePage();
}

void CMainFrame::OnChildActivate(CChildFrame* child) {
  CTaluskDoc* doc = child ? child->GetDocument() : nullptr;
  CCase* c = doc ? doc->GetCase() : nullptr;
  if (c && m_pApp) {
    // The slot is made active before anything else, since the dialogs and the flow chart updated
    // below read the active case.
    const int slot = m_pApp->GetCaseArray().FindMatchPtr(c);
    m_pApp->GetCaseArray().SetActiveCaseId(slot);
    // The terrain input's pages edit the active case: never one that has
    // gone with the project it belonged to.
    if (m_pInputDlg) m_pInputDlg->OnChangeCase();
    m_wndCaseSelector.SetCurSel(slot);
    const int stage = doc->GetStageManage() ? doc->GetStageManage()->GetStage() : 0;
    // Posted, so the stage change is handled after this activation has finished.
    PostMessage(UM_STAGE_CHANGED, static_cast<WPARAM>(stage), 0);
    // The case takes the shape kind of the open page, so that points set next go to the shapes
    // that page edits.
    if (m_pInputDlg)
      if (CBaseDlg* page = m_pInputDlg->GetActiveChild()) c->SetCurShapeKind(page->GetShapeKind());
    RefreshSlopeInput();
    SetRemarkText(c->GetBikou());
  }
  UpdateFlowChart();
}
