/*
 * Builds the flow-chart bar and turns presses in it into messages to the main window. A press on a
 * flow picture climbs from the flow control through the shortcut bar to CDockingWnd, which looks
 * up the box under the point and sends its command. A press on a pane button goes through
 * ActivatePane, which announces the stage before the pane opens. Create must run first, since the
 * pane methods work on the list it fills.
 */
#include "app/window/docking_wnd.h"

#include "app/window/main_frame.h"
#include "input/flow/flow_pictures.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
constexpr const char* kLabels[CDockingWnd::kPanes] = {
    "共通情報　　　", "１：安定解析　　　　　", "２：補強材の配置　　　", "３：補強後の安全率照査", "４：施工中の安定解析　"};
constexpr UINT kBitmaps[CDockingWnd::kPanes] = {299, 309, 310, 311, 300};
}  // namespace

// SendMessage returns only after the main window has handled the selection, so IsStageNeeded is
// asked afterwards. False leaves the pane that was open in place.
bool CMyShortcutBar::ActivatePane(int pane) {
  // No stage is chosen under a long work: the pane open stays.
  if (plat::RefuseDuringLongWork()) return false;
  AfxGetMainWnd()->SendMessage(UM_SELECT_STAGE, static_cast<WPARAM>(pane), 0);
  if (m_pFrame && !m_pFrame->IsStageNeeded(pane)) return false;
  return CShortcutBar::ActivatePane(pane);
}

LRESULT CMyShortcutBar::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PARENTNOTIFY && GetParent()) return GetParent()->SendMessage(message, wParam, lParam);
  return CShortcutBar::SendMessage(message, wParam, lParam);
}

CDockingWnd::CDockingWnd() = default;

// The panes were released from their unique_ptr in Create, so this list is what deletes them.
CDockingWnd::~CDockingWnd() {
  for (CFlowCtrl* p : m_panes) delete p;
}

const char* CDockingWnd::PaneLabel(int pane) { return pane >= 0 && pane < kPanes ? kLabels[pane] : ""; }
int CDockingWnd::PaneHeight(int pane) { return flow::PictureHeight(pane); }
UINT CDockingWnd::PaneBitmap(int pane) { return pane >= 0 && pane < kPanes ? kBitmaps[pane] : 0; }

int CDockingWnd::Create(CMainFrame* frame, const CString& title, UINT id) {
  m_pFrame = frame;
  SetWindowText(title);
  SetDlgCtrlID(static_cast<int>(id));
  side = CControlBar::Left;
  preferredWidth = flow::kPictureWidth + 4;
  m_wndShortcutBar.SetParent(this);
  m_wndShortcutBar.SetDlgCtrlID(kShortcutBarId);
  m_wndShortcutBar.m_pFrame = frame;
  content = &m_wndShortcutBar;
  CFlowCtrl::LoadCursorSet();
  for (int pane = 0; pane < kPanes; ++pane) {
    auto flow = std::make_unique<CFlowCtrl>();
    if (!flow->CreateFlow(kLabels[pane], &m_wndShortcutBar, kBitmaps[pane], PaneHeight(pane))) continue;
    for (const flow::PaneItem& it : flow::PaneItems(pane)) flow->AddRectItem(it.left, it.top, it.right, it.bottom, it.command);
    flow->SetClientSize(flow::kPictureWidth, 440);
    // The bar gets a plain pointer to show; ownership passes to m_panes on the next line.
    m_wndShortcutBar.AddPane(kLabels[pane], flow.get());
    m_panes.push_back(flow.release());
  }
  m_wndShortcutBar.SelectPane(0);
  m_wndShortcutBar.fontFace = "ＭＳ ゴシック";
  m_wndShortcutBar.fontHeight = 16;
  return 0;
}

// The point in lParam is looked up in the active pane, and id 0 means that no box was hit, so no
// command is sent.
LRESULT CDockingWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PARENTNOTIFY || wParam != WM_LBUTTONDOWN) return CControlBar::SendMessage(message, wParam, lParam);
  CFlowCtrl* pane = GetPane(m_wndShortcutBar.GetActivePane());
  if (!pane) return 0;
  CPoint pt = PointFromParam(lParam);
  const UINT id = pane->GetMapedCommandId(&pt);
  if (id != 0) AfxGetMainWnd()->SendMessage(WM_COMMAND, id, 0);
  return 0;
}

void CDockingWnd::SelectPane(int pane) { m_wndShortcutBar.SelectPane(pane); }

void CDockingWnd::RedrawActivePane() {
  if (CFlowCtrl* p = GetPane(m_wndShortcutBar.GetActivePane())) p->Invalidate(TRUE);
}

// The picture is set only when its id differs, but the pane is redrawn either way.
void CDockingWnd::SetPaneBitmap(int bitmap, int pane) {
  if (CFlowCtrl* p = GetPane(pane)) {
    if (p->GetBitmapId() != static_cast<UINT>(bitmap)) p->SetBitmap(static_cast<UINT>(bitmap));
    p->Invalidate(TRUE);
  }
}

void CDockingWnd::SetPaneLabel(const CString& label, COLORREF colour, int pane) {
  m_wndShortcutBar.SetPaneLabel(pane, label, colour);
}

// Gives null for an index outside the list, such as -1, or 5 when five panes exist; the callers
// here then do nothing.
CFlowCtrl* CDockingWnd::GetPane(int pane) const {
  return pane >= 0 && pane < static_cast<int>(m_panes.size()) ? m_panes[static_cast<size_t>(pane)] : nullptr;
}
