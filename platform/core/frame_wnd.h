// The main window of a document program, as a model without a display: the
// menu bar (accelerators written after a tab in the item's text), toolbars
// (one button may be a combo box), status-bar panes, docked control bars and
// the child windows shown as tabs, each with its view. Commands are ids: a
// menu item, a button or an accelerator sends WM_COMMAND with the id, and
// the frame routes it to the active view, the active child, itself and then
// the targets added after it (the application). While a long work runs
// (plat::LongWork), the commands, the closing and the messages that start
// work which arrive through its events are refused, and posted messages wait
// for its end. The desktop backend shows the model (platform/qt/qt_frame.h)
// and turns clicks, keys, closing and dropped files into the same calls the
// tests make.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/cmd_target.h"
#include "platform/core/controls.h"
#include "platform/core/view.h"

struct MenuItem {
  CString text;  // "印刷(&P)...\tCtrl+P": the accelerator follows the tab
  UINT id = 0;   // 0 without items: a separator
  std::vector<MenuItem> items;  // not empty: a popup
  static MenuItem Popup(const CString& text, std::vector<MenuItem> items) { return {text, 0, std::move(items)}; }
  static MenuItem Separator() { return {}; }
  bool IsSeparator() const { return id == 0 && items.empty(); }
  // The text before the tab and the accelerator after it ("" when none).
  CString Label() const;
  CString Accelerator() const;
};
// The item of the id in a menu tree (null when none).
const MenuItem* FindMenuItem(const std::vector<MenuItem>& menu, UINT id);
// Every command id of a menu tree, in menu order.
std::vector<UINT> MenuCommandIds(const std::vector<MenuItem>& menu);

struct ToolBarDef {
  UINT id = 0;
  CString title;
  std::vector<UINT> buttons;  // command ids; 0 a separator
  std::vector<CString> tips;  // by button, may be shorter
  bool visible = true;
  // The button that shows a combo box instead (0: none), its width, least
  // width and list height in pixels; the combo's parent is the frame.
  UINT comboButton = 0;
  CComboBox* combo = nullptr;
  int comboWidth = 0;
  int comboMinWidth = 0;
  int comboListHeight = 0;
};

struct StatusPane {
  UINT id = 0;
  int width = 0;  // pixels; 0 the stretching message pane
  CString text;
};

class CFrameWnd;

// A child window of the frame, shown as a tab, holding one view.
class CMDIChildWnd : public CWnd, public CCmdTarget {
 public:
  CPaintWnd* GetView() const { return view_; }
  void SetView(CPaintWnd* view) {
    view_ = view;
    if (view) view->SetParent(this);
  }
  CFrameWnd* GetFrame() const { return frame_; }
  // The person can close it (a close button on its tab).
  bool closable = true;
  // The frame made it the active child.
  virtual void ActivateFrame(int /*show*/ = -1) {}

 private:
  friend class CFrameWnd;
  CPaintWnd* view_ = nullptr;
  CFrameWnd* frame_ = nullptr;
};

// A bar docked at an edge of the frame, with one child window inside.
class CControlBar : public CWnd {
 public:
  enum Side { Left, Top, Right, Bottom };
  Side side = Left;
  int preferredWidth = 250;
  CWnd* content = nullptr;  // what the bar shows (not owned)
};

// Panes stacked under their buttons; one pane is open. The person's choice
// of a pane can be refused (ActivatePane); the program selects freely.
class CShortcutBar : public CWnd {
 public:
  struct Pane {
    CString label;
    COLORREF back = 0;
    bool hasBack = false;
    CWnd* wnd = nullptr;  // not owned
  };
  int AddPane(const CString& label, CWnd* wnd);
  int GetPaneCount() const { return static_cast<int>(panes_.size()); }
  const Pane& GetPane(int i) const { return panes_.at(static_cast<size_t>(i)); }
  void SetPaneLabel(int i, const CString& label, COLORREF back);
  int GetActivePane() const { return active_; }
  // The program opens a pane.
  void SelectPane(int i);
  // The person clicks a pane's button: true when the pane opened.
  virtual bool ActivatePane(int i);
  CString fontFace;
  int fontHeight = 0;

 private:
  std::vector<Pane> panes_;
  int active_ = 0;
};

class CFrameWnd : public CWnd, public CCmdTarget {
 public:
  CFrameWnd() = default;
  ~CFrameWnd() override;
  CFrameWnd(const CFrameWnd&) = delete;
  CFrameWnd& operator=(const CFrameWnd&) = delete;

  // Handles the message; the record (Messages) keeps the latest kMessageRecord.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  static constexpr size_t kMessageRecord = 1024;
  // Queued and run later from the message loop (RunPosted).
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  // Runs the posted messages; the backend calls it from its event loop.
  // While a long work is under way (plat::LongWork) they wait, and the post
  // hook is called again once it has ended.
  void RunPosted();
  // How the backend learns that something was posted.
  void SetPostHook(std::function<void()> hook) { postHook_ = std::move(hook); }

  // Routes a command: active view, active child, the frame, added targets.
  bool ExecuteCommand(UINT id);
  // The state of a command's items; disabled when no target handles it.
  CCmdUI QueryCommand(UINT id);
  void AddCommandTarget(CCmdTarget* target) { targets_.push_back(target); }

  void SetMenu(std::vector<MenuItem> menu);
  const std::vector<MenuItem>& GetMenu() const { return menu_; }
  // The command of an accelerator text ("Ctrl+P"); 0 when none.
  UINT AcceleratorCommand(const CString& keys) const;

  int AddToolBar(ToolBarDef bar);
  std::vector<ToolBarDef>& ToolBars() { return toolbars_; }
  const std::vector<ToolBarDef>& ToolBars() const { return toolbars_; }

  void SetStatusPanes(std::vector<StatusPane> panes);
  const std::vector<StatusPane>& StatusPanes() const { return status_; }
  void SetPaneText(int index, const CString& text);
  CString GetPaneText(int index) const;

  void AddChild(CMDIChildWnd* child);
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  CMDIChildWnd* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  CMDIChildWnd* MDIGetActive() const { return active_; }
  // Makes the child active (a tab clicked) and calls its ActivateFrame;
  // refused in a long work's events, as a command is.
  void MDIActivate(CMDIChildWnd* child);
  CPaintWnd* GetActiveView() const { return active_ ? active_->GetView() : nullptr; }

  void AddControlBar(CControlBar* bar);
  const std::vector<CControlBar*>& ControlBars() const { return bars_; }
  void ShowControlBar(CControlBar* bar, bool show);

  // A context menu at a screen point; the chosen command comes back as
  // WM_COMMAND. Headless: recorded, and the scripted choice (0: none) runs.
  void TrackPopupMenu(const std::vector<MenuItem>& items, CPoint screen);
  void SetPopupHandler(std::function<UINT(const std::vector<MenuItem>&, CPoint)> h) { popup_ = std::move(h); }
  void ScriptPopupChoice(UINT id) { popupChoice_ = id; }
  int PopupCount() const { return popups_; }

  // The person closes the window: WM_CLOSE, whose default destroys it.
  // The program's windows left open beside it (modeless dialogs) are closed
  // first, each as its close box closes it, and what they asked the frame
  // to do on closing is done; while one stays open the frame stays too, and
  // the person is told (CloseModelessWindows). OnClose runs after.
  virtual void OnClose() { DestroyWindow(); }
  bool CloseModelessWindows();
  void DestroyWindow();
  bool IsDestroyed() const { return destroyed_; }
  // Files dropped on the window, in order: DropFiles, which the backend
  // calls, refuses them in a long work's events, else hands them on.
  void DropFiles(const std::vector<CString>& paths);
  virtual void OnDropFiles(const std::vector<CString>& /*paths*/) {}
  bool IsZoomed() const { return zoomed_; }
  void SetZoomed(bool zoomed) { zoomed_ = zoomed; }

 protected:
  // The frame's own messages (user messages of the program); 0 by default.
  virtual LRESULT OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
  // WM_COMMAND from a control (notification code not 0), e.g. a combo box.
  virtual void OnControlNotify(UINT /*id*/, UINT /*code*/) {}
  // The frame's own messages that start work or change the project: refused,
  // as every command and the closing are, when they arrive through the events
  // a long work lets through (plat::InLongWorkEvents). None by default.
  virtual bool StartsWork(UINT /*message*/) const { return false; }
  // A request refused so: the person is told (message WM_CLOSE: the closing;
  // 0: a child chosen or files dropped), and the window shows its state again.
  virtual void OnRefusedDuringLongWork(UINT message, WPARAM wParam);

 private:
  std::vector<MenuItem> menu_;
  std::vector<ToolBarDef> toolbars_;
  std::vector<StatusPane> status_;
  std::vector<CMDIChildWnd*> children_;
  std::vector<CControlBar*> bars_;
  std::vector<CCmdTarget*> targets_;
  CMDIChildWnd* active_ = nullptr;
  std::deque<WindowMessage> posted_;
  std::function<void()> postHook_;
  std::function<UINT(const std::vector<MenuItem>&, CPoint)> popup_;
  UINT popupChoice_ = 0;
  int popups_ = 0;
  bool destroyed_ = false;
  bool zoomed_ = false;
};
