#include "platform/qt/work_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMainWindow>

#include "platform/core/dialog.h"
#include "platform/core/long_work.h"
#include "platform/qt/qt_ui.h"

namespace plat::qt {

namespace {
// What the person does with the mouse, the keys, a touch, a drop or a
// window's close box; a move (hover), painting, sizing and the focus are not.
bool IsPersonsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
    case QEvent::Shortcut: case QEvent::Close: case QEvent::ContextMenu: case QEvent::TouchBegin:
    case QEvent::TouchUpdate: case QEvent::TouchEnd: case QEvent::TabletPress: case QEvent::TabletRelease:
    case QEvent::DragEnter: case QEvent::DragMove: case QEvent::Drop: return true;
    default: return false;
  }
}

// What the person means as a request (told when refused); the rest of a
// click or a key goes silently.
bool IsRequest(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress ||
         type == QEvent::Close || type == QEvent::ContextMenu;
}

// The widget an event is for: the widget itself, or the widget an action
// or shortcut belongs to.
QWidget* WidgetOf(QObject* watched, QEvent::Type type) {
  if (watched->isWidgetType()) return static_cast<QWidget*>(watched);
  if (type != QEvent::Shortcut) return nullptr;
  for (QObject* o = watched->parent(); o; o = o->parent())
    if (o->isWidgetType()) return static_cast<QWidget*>(o);
  return nullptr;
}

// The top-level window of a widget; a popup (a combo's list, a menu) counts
// as the window it opened from.
QWidget* WindowOf(QWidget* w) {
  QWidget* top = w->window();
  while (top->windowType() == Qt::Popup && top->parentWidget()) top = top->parentWidget()->window();
  return top;
}
}  // namespace

void WorkInput::Begin() {
  ending_ = false;
  before_.clear();
  for (QWidget* w : QApplication::topLevelWidgets()) before_.emplace_back(w);
}

void WorkInput::End() {
  ending_ = true;
  // Two turns of the loop: the window system's queue is read in the first,
  // its events are delivered in the second.
  for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents);
  ending_ = false;
  before_.clear();
}

bool WorkInput::Blocked(QWidget* window) const {
  bool before = false;
  for (const QPointer<QWidget>& w : before_) before = before || w == window;
  if (!before) return false;
  // As the work ends even its stop window's input is what was sent during it.
  if (ending_) return true;
  // The work's stop dialog takes the input (its other controls refuse it).
  CDialog* dlg = WindowDialog(window);
  return !plat::IsLongWorkStopWindow(dlg);
}

bool WorkInput::eventFilter(QObject* watched, QEvent* event) {
  if (!plat::IsLongWorkUnderWay()) return false;
  const QEvent::Type type = event->type();
  if (!IsPersonsInput(type)) return false;
  QWidget* w = WidgetOf(watched, type);
  if (!w || !Blocked(WindowOf(w))) return false;
  // The program closing a window of its own is no close box pressed.
  if (type == QEvent::Close && !event->spontaneous()) return false;
  // A key the window would take is taken here, so no shortcut runs for it.
  if (type == QEvent::ShortcutOverride) event->accept();
  if (type == QEvent::Close) event->ignore();
  if (IsRequest(type) && plat::LongWorkStopShows()) {
    const bool closing = type == QEvent::Close && qobject_cast<QMainWindow*>(w);
    plat::RefuseDuringLongWork(closing);
  }
  return true;
}

}  // namespace plat::qt
