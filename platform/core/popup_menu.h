// The context menu of a dialog: a page gets WM_CONTEXTMENU with the screen
// point (x in the low word, y in the high, (-1, -1) from the keyboard) and
// shows its menu through the installed popup service, which answers the
// chosen command. The headless service takes scripted choices and records
// the menus; the desktop backend (platform/qt) shows a real menu.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

struct MenuItem;

enum : UINT { WM_CONTEXTMENU = 0x007B };
// A point packed as WM_CONTEXTMENU carries it (signed words).
inline LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>(static_cast<unsigned>(low & 0xFFFF) | (static_cast<unsigned>(high & 0xFFFF) << 16));
}
inline int GET_X_LPARAM(LPARAM l) { return static_cast<short>(l & 0xFFFF); }
inline int GET_Y_LPARAM(LPARAM l) { return static_cast<short>((l >> 16) & 0xFFFF); }

namespace plat {
class PopupMenus {
 public:
  virtual ~PopupMenus() = default;
  // The menu at a screen point: the chosen command's id, 0 for none.
  virtual UINT Track(const std::vector<MenuItem>& items, CPoint screen) = 0;
};

class HeadlessPopupMenus : public PopupMenus {
 public:
  // The command the next menu gives back (none scripted: the person closes it).
  void ScriptChoice(UINT id) { choices_.push_back(id); }
  struct Shown {
    std::vector<UINT> ids;  // the items' command ids
    CPoint at;
    std::vector<CString> statusTexts;  // what the status bar shows for each item
  };
  const std::vector<Shown>& Menus() const { return shown_; }
  UINT Track(const std::vector<MenuItem>& items, CPoint screen) override;

 private:
  std::deque<UINT> choices_;
  std::vector<Shown> shown_;
};

PopupMenus& Popups();
// Installs a service; null restores the process-wide headless one.
void SetPopups(PopupMenus* popups);

class ScopedHeadlessPopups {
 public:
  ScopedHeadlessPopups() : previous_(&Popups()) { SetPopups(&p_); }
  ~ScopedHeadlessPopups() { SetPopups(previous_); }
  ScopedHeadlessPopups(const ScopedHeadlessPopups&) = delete;
  ScopedHeadlessPopups& operator=(const ScopedHeadlessPopups&) = delete;
  HeadlessPopupMenus* operator->() { return &p_; }

 private:
  HeadlessPopupMenus p_;
  PopupMenus* previous_;
};
}  // namespace plat
