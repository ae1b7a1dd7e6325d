// The person's input while a long work runs: it reaches only the work's own
// windows (its stop window, and the windows the work opened after it
// began, its questions among them); what is aimed at the windows that were
// there before is eaten, so that nothing waits to run after the work. A
// press, a key or a close box eaten while a stop window shows is told as a
// refused request. As the outermost work ends, what the person sent the old
// windows meanwhile and the loop has not read yet is read and eaten the same
// way, the stop window's included (it was sent during the work); what comes
// after the end reaches every window. The backend installs it on the
// application for its lifetime.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace plat::qt {
class WorkInput : public QObject {
 public:
  // The outermost work begins: the windows on the screen now are the
  // person's, which the work does not own.
  void Begin();
  // It is ending (still under way): what the window system queued for
  // those windows is read now and eaten; then the windows are forgotten.
  void End();
  // A window of the person's the work does not let the input reach.
  bool Blocked(QWidget* window) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> before_;
  bool ending_ = false;
};
}  // namespace plat::qt
