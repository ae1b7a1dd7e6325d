// The Qt windows of the frame model (platform/core/frame_wnd.h): the main
// window with its menus, accelerators, toolbars (the combo box among the
// buttons), status-bar panes, docked bars (a shortcut bar of painted panes)
// and the child windows as tabs, each showing its painted view. Clicks,
// keys, the close button and dropped files go to the model as the same
// calls the tests make; the model's changes come back through its peer.
#pragma once

#include <functional>

class CFrameWnd;
class CPaintWnd;
class QMainWindow;
class QWidget;

namespace plat::qt {
// Builds the window of the frame (not shown yet); it lives until the frame
// is destroyed or the returned window is deleted. closed runs from the event
// loop once the window has closed with its frame destroyed.
QMainWindow* MakeFrameWindow(CFrameWnd& frame, std::function<void()> closed = {});
// A widget that shows a painted window (scroll bars for a scroll view).
QWidget* MakePaintWidget(CPaintWnd& wnd, QWidget* parent = nullptr);
// Brings the toolbar buttons' and menu items' states up to date now.
void UpdateFrameCommands(QMainWindow* window);
}  // namespace plat::qt
