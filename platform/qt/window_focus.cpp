#include "platform/qt/window_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <algorithm>

namespace plat::qt {
namespace {
// Windows a person works in: dialogs and main windows (not menus, tips,
// tool windows such as the progress window, or the start-up picture).
bool TakesFocusWhenShown(const QWidget* w) {
  if (!w->isWindow() || w->testAttribute(Qt::WA_ShowWithoutActivating)) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

QWidget* FallbackWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}
}  // namespace

bool WindowFocus::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (!TakesFocusWhenShown(w)) return false;
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [](const Shown& s) { return !s.window; }), shown_.end());
  if (event->type() == QEvent::Show) {
    QWidget* before = QApplication::activeWindow();
    if (before != w) shown_.push_back({w, before});
    w->activateWindow();
    return false;
  }
  auto it = std::find_if(shown_.begin(), shown_.end(), [w](const Shown& s) { return s.window == w; });
  QPointer<QWidget> before = it != shown_.end() ? it->before : nullptr;
  if (it != shown_.end()) shown_.erase(it);
  // Only the window that has (or just had) the focus hands it on.
  if (QApplication::activeWindow() != w && QApplication::activeWindow() != nullptr) return false;
  QWidget* next = before && before->isVisible() ? before.data() : FallbackWindow();
  if (next && next != w) next->activateWindow();
  return false;
}
}  // namespace plat::qt
