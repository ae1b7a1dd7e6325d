/*
 * Turns search circles into slip arcs on a case. Register takes the circles slot by slot, ArcOf
 * finds where each one's lower half crosses the ground, and the ground is a function of x, so a
 * test can pass its own.
 */
#include "tests/desktop/registered_slips.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"

namespace registeredslips {

double ExampleGroundY(double x) {
  static const std::pair<double, double> ground[] = {{0, 20}, {15, 20}, {27, 12}, {29, 12}, {41, 4}, {70, 4}};
  // Linear between neighbouring points: x = 21 lies halfway from 15 to 27, giving 20 - 4 = 16.
  for (size_t i = 0; i + 1 < std::size(ground); ++i)
    if (x >= ground[i].first && x <= ground[i + 1].first)
      return ground[i].second + (x - ground[i].first) / (ground[i + 1].first - ground[i].first) *
                                    (ground[i + 1].second - ground[i].second);
  return ground[std::size(ground) - 1].second;
}

CSpSuberi* ArcOf(const figurelabels::SlipCircle& c, const std::function<double(double)>& groundY) {
  // Lower half of the circle; the max keeps rounding at its two ends from putting a negative
  // number under the root.
  auto below = [&](double x) { return c.y - std::sqrt(std::max(0.0, c.r * c.r - (x - c.x) * (x - c.x))); };
  std::vector<double> crossings;
  constexpr int kSteps = 4000;
  for (int i = 0; i < kSteps; ++i) {
    const double a = c.x - c.r + 2 * c.r * i / kSteps, b = c.x - c.r + 2 * c.r * (i + 1) / kSteps;
    const double fa = below(a) - groundY(a), fb = below(b) - groundY(b);
    // A sign change marks a crossing, placed by linear interpolation: fa = 1 and fb = -3 put it a
    // quarter of the way from a to b.
    if ((fa > 0) != (fb > 0)) crossings.push_back(a + (b - a) * fa / (fa - fb));
  }
  if (crossings.size() != 2) return nullptr;
  auto* s = new CSpSuberi;
  // Halfway in x between the crossings, with its height taken from the circle, so all three points
  // lie on the arc.
  const double mid = (crossings[0] + crossings[1]) / 2;
  s->Add(crossings[0], below(crossings[0]));
  s->Add(mid, below(mid));
  s->Add(crossings[1], below(crossings[1]));
  s->SetStyle(0, SUBERI_ARC_3P);
  s->SetOR(c.x, c.y, c.r);
  return s;
}

::testing::AssertionResult Register(CCase* c, const figurelabels::SlipCircles& circles,
                                    const std::function<double(double)>& groundY) {
  for (size_t k = 0; k < circles.size(); ++k) {
    // The slot is the circle's own index, so a skipped circle does not shift the later ones.
    if (circles[k].r <= 0) continue;
    CSpSuberi* arc = ArcOf(circles[k], groundY);
    if (!arc) return ::testing::AssertionFailure() << "circle " << k << " does not cut the ground twice";
    c->SetSuberiST1(static_cast<int>(k), arc, true);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace registeredslips
