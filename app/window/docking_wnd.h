// The flow-chart bar docked at the left of the main window: five flow
// charts, one per stage, stacked in a shortcut bar whose pane buttons carry
// the stage names. A click on a box sends its command to the main window; a
// click on a pane button selects the stage (the main frame may refuse it).
#pragma once

#include <memory>
#include <vector>

#include "input/flow/flow_ctrl.h"
#include "platform/core/frame_wnd.h"

class CMainFrame;

class CMyShortcutBar : public CShortcutBar {
 public:
  // UM_SELECT_STAGE to the main window; the pane opens only when the stage is needed.
  bool ActivatePane(int pane) override;
  // The flow controls tell their presses to the bar, the bar to the docking window.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  CMainFrame* m_pFrame = nullptr;
};

class CDockingWnd : public CControlBar {
 public:
  static constexpr UINT kShortcutBarId = 200;
  static constexpr int kPanes = 5;

  CDockingWnd();
  ~CDockingWnd() override;
  // WM_CREATE: the shortcut bar, the five panes with their boxes, pane 0 shown.
  int Create(CMainFrame* frame, const CString& title, UINT id);
  // A left press in a pane at a point of that pane's flow control.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

  void SelectPane(int pane);
  void RedrawActivePane();
  void SetPaneBitmap(int bitmap, int pane);
  void SetPaneLabel(const CString& label, COLORREF colour, int pane);
  CFlowCtrl* GetPane(int pane) const;
  CMyShortcutBar& ShortcutBar() { return m_wndShortcutBar; }

  // The pane button labels, padded with full-width blanks.
  static const char* PaneLabel(int pane);
  // The scroll heights of the panes.
  static int PaneHeight(int pane);
  // The pane pictures at creation.
  static UINT PaneBitmap(int pane);

 private:
  CMyShortcutBar m_wndShortcutBar;
  std::vector<CFlowCtrl*> m_panes;  // owned
  CMainFrame* m_pFrame = nullptr;
};
