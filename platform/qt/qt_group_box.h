// A group box drawn as the dialogs were laid out for: the frame's top line
// runs through the middle of the title, which interrupts it, so the first row
// a template puts ten units below the group's top stands clear of the frame
// (the toolkit's own style draws the title above the frame, half a text line
// lower, across that row).
#pragma once

#include <QGroupBox>

namespace plat::qt {
class FramedGroupBox : public QGroupBox {
 public:
  explicit FramedGroupBox(QWidget* parent) : QGroupBox(parent) {}
  // The frame's top line: half the title's height below the box's top.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};
}  // namespace plat::qt
