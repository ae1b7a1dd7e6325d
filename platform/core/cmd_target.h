// Commands are ids: a menu item, a toolbar button, a flow-chart box and an
// accelerator all send the same id, and a command target runs the handler
// bound to it. Tests drive a window by id without any widget. The state of
// a command's menu item or button (enabled, checked) comes from the target's
// update handler, asked whenever a menu opens or a toolbar is refreshed.
#pragma once

#include <functional>
#include <map>

#include "platform/core/types.h"

// The state of one command's items, filled by the update handlers.
struct CCmdUI {
  UINT m_nID = 0;
  bool enabled = true;
  bool checked = false;
  bool handled = false;  // some target gave the state
  void Enable(BOOL on = TRUE) {
    enabled = on != 0;
    handled = true;
  }
  void SetCheck(int check = 1) {
    checked = check != 0;
    handled = true;
  }
};

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  // Binds the handler of a command id (a later binding replaces it).
  void OnCommand(UINT id, std::function<void()> handler) { handlers_[id] = std::move(handler); }
  void OnUpdate(UINT id, std::function<void(CCmdUI&)> update) { updaters_[id] = std::move(update); }
  bool HasCommand(UINT id) const { return handlers_.count(id) != 0; }
  // Runs the handler of the id; false when this target has none.
  virtual bool OnCmdMsg(UINT id) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // the handler may rebind itself
    handler();
    return true;
  }
  // Fills the state of the id; false when this target neither handles nor
  // updates it. A handled command without an update handler is enabled.
  virtual bool OnUpdateCmdUI(CCmdUI& ui) {
    auto up = updaters_.find(ui.m_nID);
    if (up != updaters_.end()) {
      ui.handled = true;
      ui.enabled = true;  // the update handler disables what it must
      up->second(ui);
      return true;
    }
    if (!HasCommand(ui.m_nID)) return false;
    ui.enabled = true;
    ui.handled = true;
    return true;
  }

 private:
  std::map<UINT, std::function<void()>> handlers_;
  std::map<UINT, std::function<void(CCmdUI&)>> updaters_;
};
