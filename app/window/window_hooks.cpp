/*
 * Owns the main frame and passes the application's start-up, document and menu calls on to it.
 * CreateMainFrame comes first: without a frame the calls that need one do nothing or return an
 * empty result. Later document calls look up the child frame by the document's address, so a
 * document without a window is passed over.
 */
#include "app/window/window_hooks.h"

#include "app/application/app_command_ids.h"
#include "app/document/talusk_doc.h"
#include "app/window/child_frame.h"
#include "app/window/main_frame.h"
#include "app/window/splash_wnd.h"
#include "app/window/talusk_view.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/ui.h"

namespace {
// Removes the command's items; a popup left ending in a separator loses it.
void RemoveItems(std::vector<MenuItem>& menu, UINT id) {
  // Kept per menu level: a separator at the end goes only where this very level lost an item, not
  // where a nested popup did.
  bool removed = false;
  for (size_t i = 0; i < menu.size();) {
    if (menu[i].items.empty() && menu[i].id == id) {
      menu.erase(menu.begin() + static_cast<long>(i));
      removed = true;
      // The next item has moved into slot i, so the index must not advance.
      continue;
    }
    RemoveItems(menu[i].items, id);
    ++i;
  }
  while (removed && !menu.empty() && menu.back().IsSeparator()) menu.pop_back();
}
}  // namespace

CWindowHooks::CWindowHooks() = default;
// The headless UI holds a plain pointer to the frame. It is cleared while m_pFrame is still alive,
// and only if it points to this frame and not to one installed since.
CWindowHooks::~CWindowHooks() {
  if (auto* headless = dynamic_cast<HeadlessUi*>(&plat::Ui()); headless && headless->MainWindow() == m_pFrame.get())
    headless->SetMainWindow(nullptr);
}

void CWindowHooks::EnableSplashScreen(bool enable) { CSplashWnd::EnableSplashScreen(enable); }

void CWindowHooks::InstallMainWindow(CMainFrame& frame) {
  if (auto* headless = dynamic_cast<HeadlessUi*>(&plat::Ui())) headless->SetMainWindow(&frame);
}

bool CWindowHooks::CreateMainFrame(CTaluskApp& app) {
  m_pFrame = std::make_unique<CMainFrame>(&app);
  InstallMainWindow(*m_pFrame);
  if (m_pFrame->OnCreate() != 0) {
    m_pFrame.reset();
    return false;
  }
  return true;
}

void CWindowHooks::CreateDocumentWindow(CTaluskDoc& doc) {
  if (!m_pFrame) return;
  m_pFrame->AddCaseWindow(&doc, std::make_unique<CChildFrame>(&doc), std::make_unique<CTaluskView>(&doc));
}

void CWindowHooks::ActivateDocument(CTaluskDoc& doc) {
  if (!m_pFrame) return;
  if (CChildFrame* child = m_pFrame->FindChildOf(&doc)) m_pFrame->MDIActivate(child);
}

void CWindowHooks::DocumentTitleChanged(CTaluskDoc& doc) {
  if (!m_pFrame) return;
  if (CChildFrame* child = m_pFrame->FindChildOf(&doc)) child->SetWindowText(doc.GetTitle());
}

void CWindowHooks::ShowMainWindow(int showCommand) {
  if (!m_pFrame) return;
  m_pFrame->SetZoomed(showCommand == 3);
  ShowFrame(*m_pFrame, showCommand);
}

void CWindowHooks::PruneMenu(bool keepTransfer) {
  if (!m_pFrame) return;
  // The pruning works on a separate menu, which SetMenu then hands over whole.
  std::vector<MenuItem> menu = m_pFrame->GetMenu();
  if (!keepTransfer) RemoveItems(menu, ID_SERAC_TRANSFER);
  RemoveItems(menu, ID_RR_EXPORT);
  m_pFrame->SetMenu(std::move(menu));
}

SHOWINFO CWindowHooks::ActiveViewShowInfo() const {
  CTaluskView* view = m_pFrame ? m_pFrame->GetActiveChildView() : nullptr;
  return view ? view->m_ShowInfo : SHOWINFO{};
}

void CWindowHooks::ResetTerrainInputPage() {
  if (CInputShapesDlg* dlg = m_pFrame ? m_pFrame->MadeInputShapesDlg() : nullptr) dlg->SetInitActivePage();
}
