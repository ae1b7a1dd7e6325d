// The Qt application the program runs in. Every call from Qt into the
// program's code comes through an event it delivers: a control's signal (a
// button, an edit, a combo box, a grid's cell), an event handler of a
// window, a timer, a call posted to the loop, and the events a modal loop
// (a dialog's, a message box's, a menu's) dispatches. What such a call
// throws is caught where the event is delivered, as the frame's commands
// catch theirs: memory that ran out is told with the out-of-memory message
// (plat::TellOutOfMemory), any other failure with a message of its own, and
// the event ends there; the loop it came from, and the program, go on.
#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace plat::qt {

// What a failed event tells the person (a failure other than memory).
inline constexpr const char* kEventFailedText = "エラーが発生したため、処理を中止しました。";

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace plat::qt
