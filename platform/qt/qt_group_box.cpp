#include "platform/qt/qt_group_box.h"

#include <QPainter>

namespace plat::qt {
namespace {
constexpr int kTitleLeft = 6;  // where the title's gap in the top line starts
constexpr int kTitlePad = 2;   // room either side of the title in that gap
}  // namespace

int FramedGroupBox::FrameTop() const { return fontMetrics().height() / 2; }

void FramedGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QFontMetrics fm = fontMetrics();
  const QString text = title();
  const int top = FrameTop();
  const int right = width() - 1, bottom = height() - 1;
  const int gapFrom = kTitleLeft, gapTo = text.isEmpty() ? gapFrom : kTitleLeft + 2 * kTitlePad + fm.horizontalAdvance(text);
  // An etched frame: a dark line with a light one inside it.
  auto frame = [&](int inset, const QColor& colour) {
    p.setPen(colour);
    const int l = inset, t = top + inset, r = right - 1 + inset, b = bottom - 1 + inset;
    if (text.isEmpty()) {
      p.drawLine(l, t, r, t);
    } else {
      p.drawLine(l, t, gapFrom, t);
      p.drawLine(gapTo, t, r, t);
    }
    p.drawLine(l, t, l, b);
    p.drawLine(l, b, r, b);
    p.drawLine(r, t, r, b);
  };
  frame(0, pal.color(QPalette::Mid));
  frame(1, pal.color(QPalette::Light));
  if (text.isEmpty()) return;
  p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(QRect(gapFrom + kTitlePad, 0, gapTo - gapFrom, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}
}  // namespace plat::qt
