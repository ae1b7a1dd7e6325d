// Group boxes: the frame's top line runs through the middle of the title, as
// the templates were laid out for, so the rows inside a group clear it. The
// toolkit's own style draws the title above the frame, which put the top line
// across the first row of many groups (the length conditions' first choice,
// for one).
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/dialog.h"
#include "platform/qt/qt_group_box.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
int g_frameArgc = 0;

// The dark pixels of row y between x0 and x1 of a picture.
int DarkInRow(const QImage& img, int y, int x0, int x1) {
  int n = 0;
  for (int x = x0; x < x1; ++x)
    if (qGray(img.pixel(x, y)) < 200) ++n;
  return n;
}
// The row of a group box's top line as painted: the first row whose last
// eighth (clear of the title) is drawn across, told from the box's inside.
int FrameLine(QGroupBox* g) {
  const QImage img = g->grab().toImage();
  const int inside = qGray(img.pixel(img.width() / 2, img.height() - img.height() / 4));
  const int x1 = img.width() - 4, x0 = x1 - std::max(8, img.width() / 8);
  for (int y = 0; y < img.height() / 2; ++y) {
    int drawn = 0;
    for (int x = x0; x < x1; ++x)
      if (std::abs(qGray(img.pixel(x, y)) - inside) > 12) ++drawn;
    if (drawn * 10 >= (x1 - x0) * 8) return y;
  }
  return -1;
}
}  // namespace

TEST(GroupFrame, TheTopLineRunsThroughTheTitleAndLeavesItAGap) {
  plat::qt::Backend backend(g_frameArgc, nullptr);
  QWidget host;
  host.resize(300, 120);
  auto* g = new plat::qt::FramedGroupBox(&host);
  // A title of dots: its ink lies on its baseline, clear of the middle row.
  g->setTitle(QStringLiteral("........"));
  g->setGeometry(10, 10, 260, 90);
  host.show();
  const QImage img = g->grab().toImage();
  const int top = g->FrameTop();
  EXPECT_EQ(top, g->fontMetrics().height() / 2);
  const int titleEnd = 10 + g->fontMetrics().horizontalAdvance(g->title());
  // Right of the title the line is solid; over the title it is not drawn
  // (the title's own strokes are the only ink there).
  EXPECT_GT(DarkInRow(img, top, titleEnd + 4, img.width() - 4), (img.width() - titleEnd - 8) * 9 / 10);
  EXPECT_LT(DarkInRow(img, top, 8, titleEnd), (titleEnd - 8) / 2);
  // The left and bottom edges are drawn.
  EXPECT_LT(qGray(img.pixel(0, img.height() / 2)), 200);
  EXPECT_LT(qGray(img.pixel(img.width() / 2, img.height() - 2)), 200);
}

// In every template, a control inside a group and below its top starts
// under the frame's top line.
TEST(GroupFrame, EveryGroupsRowsStartBelowItsTopLine) {
  plat::qt::Backend backend(g_frameArgc, nullptr);
  std::ostringstream crossed;
  int groups = 0;
  desktop_test::ForEachTemplateDialog([&](const DialogTemplate& t, CDialog& dlg) {
    plat::qt::GrabDialog(dlg);
    std::vector<QWidget*> widgets;
    for (CControl* c : dlg.Controls())
      if (QWidget* w = plat::qt::ControlWidget(*c)) widgets.push_back(w);
    for (QWidget* w : widgets) {
      auto* g = dynamic_cast<QGroupBox*>(w);
      if (!g) continue;
      ++groups;
      const QRect box = g->geometry();
      const int frame = FrameLine(g);
      if (frame < 0) {
        crossed << t.id << " \"" << g->title().toStdString() << "\": no top line drawn\n";
        continue;
      }
      const int line = box.top() + frame;
      for (QWidget* other : widgets) {
        if (other == w || other->parentWidget() != g->parentWidget() || dynamic_cast<QGroupBox*>(other)) continue;
        const QRect r = other->geometry();
        if (!box.contains(r) || r.top() < box.top()) continue;
        if (r.top() <= line)
          crossed << t.id << " \"" << g->title().toStdString() << "\": a control at " << r.top() - box.top()
                  << " px, the line at " << frame << "\n";
      }
    }
  });
  EXPECT_GT(groups, 100);
  EXPECT_EQ(crossed.str(), "");
}
