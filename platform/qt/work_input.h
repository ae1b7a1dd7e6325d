// The person's input while a long work runs: it reaches only the work's own
// windows (its stop window, and the windows the work opened after it
// began, its questions among them); what is aimed at the windows that were
// there before is eaten, so that nothing waits to run after the work. A
// press, a key or a close box eaten while a stop window shows is told as a
// refused request. When the outermost work ends, what the person sent the
// old windows meanwhile and the loop has not read yet is dropped too. The
// backend installs it on the application for its lifetime.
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
  // It has ended: input to those windows is dropped until the event loop
  // has read what was queued during the work.
  void End();
  // A window of the person's the work does not let the input reach.
  bool Blocked(QWidget* window) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> before_;
  bool dropping_ = false;
  unsigned era_ = 0;
};
}  // namespace plat::qt
