/*
 * Routes popup menus to the installed service, or to a static headless one while none is
 * installed. The pointer is not owned, so a service must outlive its installation.
 */
#include "platform/core/popup_menu.h"

#include "platform/core/command_prompts.h"
#include "platform/core/frame_wnd.h"

namespace plat {
namespace {
HeadlessPopupMenus& ProcessHeadless() {
  static HeadlessPopupMenus p;
  return p;
}
PopupMenus* g_popups = nullptr;
}  // namespace

UINT HeadlessPopupMenus::Track(const std::vector<MenuItem>& items, CPoint screen) {
  Shown s{MenuCommandIds(items), screen, {}};
  for (UINT id : s.ids) s.statusTexts.push_back(CommandStatusText(id));
  shown_.push_back(std::move(s));
  // Scripted choices are used up in order, without a check against the items.
  if (choices_.empty()) return 0;
  const UINT id = choices_.front();
  choices_.pop_front();
  return id;
}

PopupMenus& Popups() { return g_popups ? *g_popups : ProcessHeadless(); }

void SetPopups(PopupMenus* popups) { g_popups = popups; }
}  // namespace plat
