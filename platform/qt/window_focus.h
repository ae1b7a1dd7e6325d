// The keyboard focus of the program's windows without a window manager to
// hand it out: a dialog or main window that shows takes the focus, and when
// the window in front goes, the window it came over gets the focus back.
// The backend installs it on the application for its lifetime.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace plat::qt {
class WindowFocus : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    QPointer<QWidget> window;
    QPointer<QWidget> before;  // the window in front when it showed
  };
  std::vector<Shown> shown_;
};
}  // namespace plat::qt
