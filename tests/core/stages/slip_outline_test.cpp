// The outline of a slip surface that the labels keep off and its letter is
// placed by: the surface as drawn, its part that runs back under its own
// end included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/section/suberi.h"
#include "core/stages/slip_labels.h"
#include "platform/core/recording_dc.h"
#include "tests/support/view_fixture.h"

namespace {

// The distance from a device point to the polyline.
double ToOutline(const std::vector<CPoint>& line, double x, double y) {
  double best = std::numeric_limits<double>::max();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].x, ay = line[i].y, vx = line[i + 1].x - ax, vy = line[i + 1].y - ay;
    const double l = vx * vx + vy * vy;
    const double t = l > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / l, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(ax + t * vx - x, ay + t * vy - y));
  }
  return best;
}

// A circle of radius 6 about (10, 5) from 160° (its entry, 4.36 across)
// down past its side at 180° (4 across, 0.36 behind the entry) and under to
// 20°, a point every 5°, drawn at 10 units a metre: the outline runs out to
// the side as the surface does. Before, it was taken across from the
// entry's abscissa at the lower of the circle's two heights there, and the
// part from the entry round to there, 3.6 units behind it, was missing: a
// letter stood on it as if it were clear.
TEST(SlipOutline, ASlipThatRunsBackUnderItsEndIsTakenAsDrawn) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 15, 30, -15, 300, 300);
  CSpSuberi surface;
  const double pi = std::acos(-1.0);
  for (int deg = 160; deg <= 380; deg += 5)
    surface.Add(10 + 6 * std::cos(deg * pi / 180), 5 + 6 * std::sin(deg * pi / 180));
  surface.SetOR(10, 5, 6);
  const std::vector<CPoint> outline = SlipOutline(&view, &surface);
  ASSERT_GE(outline.size(), 2u);
  // Every point the surface passes through lies on the outline, the side
  // and the entry too.
  for (int deg = 160; deg <= 380; deg += 5) {
    const CDPoint q(10 + 6 * std::cos(deg * pi / 180), 5 + 6 * std::sin(deg * pi / 180));
    const CPoint d = view.LPtoDP(&q);
    EXPECT_LE(ToOutline(outline, d.x, d.y), 1.0) << deg << "°";
  }
}

}  // namespace
