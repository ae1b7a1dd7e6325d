#include "platform/qt/guarded_application.h"

#include <QEvent>
#include <QObject>

#include <new>

#include "platform/core/ui.h"

namespace plat::qt {

namespace {
// Tells a failure other than memory; nothing leaves it.
void TellEventFailed() noexcept {
  try {
    plat::Ui().MessageBox(kEventFailedText, plat::Ui().AppTitle(), MB_OK | MB_ICONSTOP);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
  } catch (...) {
    // With no word possible the event still ends here.
  }
}
}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
  } catch (...) {
    TellEventFailed();
  }
  return false;
}

}  // namespace plat::qt
