#include "platform/core/frame_wnd.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/long_work.h"
#include "platform/core/ui.h"

// ---- Menus ----

CString MenuItem::Label() const {
  const int tab = text.Find('\t');
  return tab < 0 ? text : text.Left(tab);
}

CString MenuItem::Accelerator() const {
  const int tab = text.Find('\t');
  return tab < 0 ? CString() : text.Mid(tab + 1);
}

const MenuItem* FindMenuItem(const std::vector<MenuItem>& menu, UINT id) {
  for (const MenuItem& item : menu) {
    if (item.items.empty() && item.id == id && id != 0) return &item;
    if (const MenuItem* found = FindMenuItem(item.items, id)) return found;
  }
  return nullptr;
}

namespace {
void CollectIds(const std::vector<MenuItem>& menu, std::vector<UINT>& out) {
  for (const MenuItem& item : menu) {
    if (!item.items.empty()) CollectIds(item.items, out);
    else if (item.id != 0) out.push_back(item.id);
  }
}
}  // namespace

std::vector<UINT> MenuCommandIds(const std::vector<MenuItem>& menu) {
  std::vector<UINT> ids;
  CollectIds(menu, ids);
  return ids;
}

// ---- Shortcut bar ----

int CShortcutBar::AddPane(const CString& label, CWnd* wnd) {
  panes_.push_back({label, 0, false, wnd});
  if (wnd) wnd->SetParent(this);
  Notify(WindowPeer::Change::Items);
  return GetPaneCount() - 1;
}

void CShortcutBar::SetPaneLabel(int i, const CString& label, COLORREF back) {
  if (i < 0 || i >= GetPaneCount()) return;
  panes_[static_cast<size_t>(i)].label = label;
  panes_[static_cast<size_t>(i)].back = back;
  panes_[static_cast<size_t>(i)].hasBack = true;
  Notify(WindowPeer::Change::Items);
}

void CShortcutBar::SelectPane(int i) {
  if (i < 0 || i >= GetPaneCount()) return;
  active_ = i;
  Notify(WindowPeer::Change::Value);
}

bool CShortcutBar::ActivatePane(int i) {
  if (i < 0 || i >= GetPaneCount()) return false;
  SelectPane(i);
  return true;
}

// ---- Frame ----

LRESULT CFrameWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The record keeps the latest messages: a window that runs for days must not grow with it.
  if (messages_.size() >= kMessageRecord) messages_.erase(messages_.begin(), messages_.begin() + kMessageRecord / 2);
  messages_.push_back({message, wParam, lParam, false});
  // What the person asks while a long work lets the events through waits
  // for it: nothing starts under the work, and the window stays.
  if (plat::InLongWorkEvents() && (message == WM_COMMAND || message == WM_CLOSE || StartsWork(message))) {
    OnRefusedDuringLongWork(message, wParam);
    return 0;
  }
  if (message == WM_COMMAND) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code != 0 && lParam != 0) OnControlNotify(id, code);
    else ExecuteCommand(id);
    return 0;
  }
  if (message == WM_CLOSE) {
    if (CloseModelessWindows()) OnClose();
    return 0;
  }
  // A message that starts an output (a dialog's print or Word button) is a
  // command too: one that runs out of memory ends with the message.
  plat::KeepMemoryReserve();
  try {
    return OnMessage(message, wParam, lParam);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
    return 0;
  }
}

namespace {
// A window of its own on the screen: a modeless dialog shown (a hidden one
// waits to be shown again, and a page goes with its dialog).
bool ShowsOnItsOwn(const CDialog* dlg) { return dlg->IsCreated() && !dlg->OwnerDialog() && dlg->IsWindowVisible(); }
}  // namespace

bool CFrameWnd::CloseModelessWindows() {
  // The newest first: a window opened from another closes before it. Each
  // is asked once; its close may destroy others, so the list is read anew.
  std::vector<const CDialog*> asked;
  for (;;) {
    CDialog* next = nullptr;
    for (CDialog* dlg : CDialog::ModelessWindows())
      if (ShowsOnItsOwn(dlg) && std::find(asked.begin(), asked.end(), dlg) == asked.end()) next = dlg;
    if (!next) break;
    asked.push_back(next);
    next->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  // What the windows posted on closing (a question about what was changed
  // in them) is asked now, before the frame's own question.
  if (!asked.empty()) RunPosted();
  const auto& open = CDialog::ModelessWindows();
  if (std::none_of(open.begin(), open.end(), ShowsOnItsOwn)) return true;
  plat::Ui().MessageBox("開いているウィンドウを閉じてから終了してください。", plat::Ui().AppTitle(),
                        MB_OK | MB_ICONINFORMATION);
  return false;
}

void CFrameWnd::OnRefusedDuringLongWork(UINT message, WPARAM /*wParam*/) {
  plat::RefuseDuringLongWork(message == WM_CLOSE);
  // A tab or a combo box the person moved shows the frame's state again.
  Notify(WindowPeer::Change::Value);
}

CFrameWnd::~CFrameWnd() { plat::DropWhenLongWorkEnds(this); }

BOOL CFrameWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  posted_.push_back({message, wParam, lParam, true});
  if (postHook_) postHook_();
  return TRUE;
}

void CFrameWnd::RunPosted() {
  // Posted messages wait for a long work under way: once it has ended, the
  // backend is told again, and runs them from its loop.
  if (plat::IsLongWorkUnderWay()) {
    if (!posted_.empty())
      plat::WhenLongWorkEnds(this, [this] {
        if (postHook_) postHook_();
      });
    return;
  }
  while (!posted_.empty()) {
    const WindowMessage m = posted_.front();
    posted_.pop_front();
    SendMessage(m.message, m.wParam, m.lParam);
    messages_.back().posted = true;
  }
}

bool CFrameWnd::ExecuteCommand(UINT id) {
  if (id == 0) return false;
  // The memory the out-of-memory message needs, taken again if an earlier
  // command used it.
  plat::KeepMemoryReserve();
  try {
    if (CPaintWnd* view = GetActiveView(); view && view->OnCmdMsg(id)) return true;
    if (active_ && active_->OnCmdMsg(id)) return true;
    if (OnCmdMsg(id)) return true;
    for (CCmdTarget* t : targets_)
      if (t->OnCmdMsg(id)) return true;
  } catch (const std::bad_alloc&) {
    // A command that ran out of memory ends with the message, shown from
    // the memory held for it; the program goes on.
    plat::TellOutOfMemory();
    return true;
  }
  return false;
}

CCmdUI CFrameWnd::QueryCommand(UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  ui.enabled = false;
  std::vector<CCmdTarget*> chain;
  if (CPaintWnd* view = GetActiveView()) chain.push_back(view);
  if (active_) chain.push_back(active_);
  chain.push_back(this);
  chain.insert(chain.end(), targets_.begin(), targets_.end());
  for (CCmdTarget* t : chain)
    if (t->OnUpdateCmdUI(ui)) return ui;
  return ui;
}

void CFrameWnd::SetMenu(std::vector<MenuItem> menu) {
  menu_ = std::move(menu);
  Notify(WindowPeer::Change::Items);
}

namespace {
UINT FindAccelerator(const std::vector<MenuItem>& menu, const CString& keys) {
  for (const MenuItem& item : menu) {
    if (!item.items.empty()) {
      if (UINT id = FindAccelerator(item.items, keys)) return id;
    } else if (item.id != 0 && !keys.IsEmpty() && item.Accelerator() == keys) {
      return item.id;
    }
  }
  return 0;
}
}  // namespace

UINT CFrameWnd::AcceleratorCommand(const CString& keys) const { return FindAccelerator(menu_, keys); }

int CFrameWnd::AddToolBar(ToolBarDef bar) {
  if (bar.combo) bar.combo->SetParent(this);
  toolbars_.push_back(std::move(bar));
  Notify(WindowPeer::Change::Items);
  return static_cast<int>(toolbars_.size()) - 1;
}

void CFrameWnd::SetStatusPanes(std::vector<StatusPane> panes) {
  status_ = std::move(panes);
  Notify(WindowPeer::Change::Items);
}

void CFrameWnd::SetPaneText(int index, const CString& text) {
  if (index < 0 || index >= static_cast<int>(status_.size())) return;
  status_[static_cast<size_t>(index)].text = text;
  Notify(WindowPeer::Change::Value);
}

CString CFrameWnd::GetPaneText(int index) const {
  if (index < 0 || index >= static_cast<int>(status_.size())) return CString();
  return status_[static_cast<size_t>(index)].text;
}

void CFrameWnd::AddChild(CMDIChildWnd* child) {
  child->frame_ = this;
  child->SetParent(this);
  children_.push_back(child);
  Notify(WindowPeer::Change::Items);
}

void CFrameWnd::MDIActivate(CMDIChildWnd* child) {
  if (plat::InLongWorkEvents()) {
    OnRefusedDuringLongWork(0, 0);
    return;
  }
  bool known = false;
  for (CMDIChildWnd* c : children_) known = known || c == child;
  if (!known) return;
  active_ = child;
  Notify(WindowPeer::Change::Value);
  child->ActivateFrame();
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
  bar->SetParent(this);
  bars_.push_back(bar);
  Notify(WindowPeer::Change::Items);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show) {
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  Notify(WindowPeer::Change::Place);
}

void CFrameWnd::TrackPopupMenu(const std::vector<MenuItem>& items, CPoint screen) {
  ++popups_;
  UINT id = 0;
  if (popup_) {
    id = popup_(items, screen);
  } else {
    id = popupChoice_;
    popupChoice_ = 0;
  }
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

void CFrameWnd::DropFiles(const std::vector<CString>& paths) {
  if (plat::InLongWorkEvents()) {
    OnRefusedDuringLongWork(0, 0);
    return;
  }
  OnDropFiles(paths);
}

void CFrameWnd::DestroyWindow() {
  destroyed_ = true;
  Notify(WindowPeer::Change::Show);
}
