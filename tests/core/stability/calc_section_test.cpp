// The slice method on whole sections: a slip circle against an independent,
// much finer slicing computed here, and sections mirrored about x = 0 (a
// slope facing the other way) giving the same safety factors.
#include <gtest/gtest.h>

#include <cmath>

#include "core/stability/calc_driver.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using namespace slope_test;

constexpr double kPi = 3.1415926536;

// The circle about (14, 18) through the crest point (2, 10); it leaves the
// slope y = 20 - x at x = 8 + √68.
constexpr double kCx = 14, kCy = 18;
const double kR = std::sqrt(208.0);
const double kExit = 8 + std::sqrt(68.0);

Section Circle() {
  Section s;
  s.slip = {{2, 10}, {kCx, kCy - kR}, {kExit, 20 - kExit}};
  s.styles = {1};
  return s;
}

// The ordinary slice method over n slices of equal width, each taken at its
// middle: W = γ h dx, α = asin((cx - x) / r) (positive where the base falls
// to the right, the direction of sliding), dl = dx / cos α;
// Fs = Σ (c dl + W cos α tan φ) / Σ W sin α.
double FineFs(int n) {
  const double a = 2, b = kExit, dx = (b - a) / n;
  const double tanFai = std::tan(30 * kPi / 180);
  double resist = 0, drive = 0;
  for (int i = 0; i < n; ++i) {
    const double x = a + (i + 0.5) * dx;
    const double ground = x <= 10 ? 10 : 20 - x;
    const double base = kCy - std::sqrt(kR * kR - (x - kCx) * (x - kCx));
    const double w = 18 * (ground - base) * dx;
    const double alpha = std::asin((kCx - x) / kR);
    resist += 10 * dx / std::cos(alpha) + w * std::cos(alpha) * tanFai;
    drive += w * std::sin(alpha);
  }
  return resist / drive;
}

TEST(CalcSection, CircleConvergesToAFineSlicing) {
  SettingsGuard guard;
  CUnitFilter::EnableRoundValue(0);
  const double fine = FineFs(200000);
  ASSERT_NEAR(fine, FineFs(100000), 1e-6);  // the reference itself has converged
  SlopeCase c(Circle());
  auto ratio = [&](double spacing) {
    CSliceList::SetRegDist(spacing);
    Calc calc(c.get());
    EXPECT_NE(calc.fs, NO_VALUE);
    return calc.list.GetTotalS() / calc.list.GetTotalT(0);
  };
  // The default spacing of 2 m under the arc: slices at most 2 m wide, each
  // with its exact area (chord and segment) and its base inclination at its
  // centroid; what remains is the error of taking one inclination per slice,
  // about 0.1 % here.
  const double coarse = ratio(2.0);
  EXPECT_NEAR(coarse, fine, 0.002 * fine);
  // Slices of 0.25 m come within a fiftieth of that.
  const double narrow = ratio(0.25);
  EXPECT_NEAR(narrow, fine, 0.0001 * fine);
  EXPECT_LT(std::fabs(narrow - fine), std::fabs(coarse - fine));
  // Without regular spacing only the crest and the arc's vertices bound
  // slices, and the result is coarser still.
  CSliceList::SetEnRegDist(0);
  const double none = ratio(2.0);
  EXPECT_LT(std::fabs(coarse - fine), std::fabs(none - fine));
}

// The safety factors of a case and of its mirror image.
struct Pair {
  Calc a, b;
  Pair(SlopeCase& left, SlopeCase& right) : a(left.get(), 1.2, 1.0), b(right.get(), 1.2, 1.0) {}
};

// Earthquake and loads for the section (mirror 1) or its mirror image (-1).
// A load's direction is a direction in the drawing, so the mirror image has
// the mirrored angle; the calculation turns it into the sliding direction of
// each slope.
void Configure(SlopeCase& c, bool quake, bool load, double mirror) {
  if (quake) {
    c->SetQuake(1);
    c->SetKh(0.15);
  }
  if (load) {
    CSpKaju* q = c.AddLoad();
    q->m_type = CSpKaju::TYPE_BUNPU;
    q->m_dirType = CSpKaju::DIR_ANGLE;
    q->m_angle = 20 * mirror;  // a direction in the drawing: mirrored too
    q->m_x1 = mirror > 0 ? 2 : -8;
    q->m_x2 = mirror > 0 ? 8 : -2;
    q->m_q1 = mirror > 0 ? 10 : 15;
    q->m_q2 = mirror > 0 ? 15 : 10;
    CSpKaju* p = c.AddLoad();
    p->m_type = CSpKaju::TYPE_SYUTYU;
    p->m_dirType = CSpKaju::DIR_ANGLE;
    p->m_angle = -30 * mirror;
    p->m_x1 = 11 * mirror;
    p->m_q1 = 25;
  }
}

TEST(CalcSection, MirroredSectionGivesTheSameSafetyFactors) {
  SettingsGuard guard;
  Section straight;
  straight.slip = {{4, 10}, {16, 4}};
  Section water = straight;
  water.water = {{0, 6}, {30, 6}};
  Section bent;
  bent.slip = {{3, 10}, {9, 5}, {13, 3}, {17, 3}};
  Section twoStrata;
  Soil lower;
  lower.c = 25;
  lower.phi = 35;
  lower.gammaT = 19;
  twoStrata.strata = {{{{0, 10}, {10, 10}, {14, 6}, {0, 6}}, Soil()},
                      {{{0, 6}, {14, 6}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, lower}};
  twoStrata.slip = {{3, 10}, {9, 5}, {13, 3}, {17, 3}};
  twoStrata.water = {{0, 7}, {30, 4}};
  Section arc = Circle();
  struct Row {
    const char* what;
    const Section* section;
    bool quake, load;
    int spacing;
    double tol;
  } rows[] = {
      {"straight", &straight, false, false, 1, 0},
      {"straight with earthquake", &straight, true, false, 1, 0},
      {"water", &water, true, false, 1, 0},
      {"loads", &straight, true, true, 1, 0},
      {"bent slip", &bent, false, true, 1, 0},
      {"two strata under water", &twoStrata, true, true, 1, 0},
      {"circle without regular spacing", &arc, true, false, 0, 0},
      // The regular boundaries are laid from the left of each gap, so the
      // mirrored slices differ slightly.
      {"circle with regular spacing", &arc, true, false, 1, 0.01},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CSliceList::SetEnRegDist(r.spacing);
    SlopeCase left(*r.section);
    SlopeCase right(r.section->Mirror());
    Configure(left, r.quake, r.load, 1);
    Configure(right, r.quake, r.load, -1);
    Pair p(left, right);
    EXPECT_FALSE(p.a.list.IsRightUpper());
    EXPECT_TRUE(p.b.list.IsRightUpper());
    ASSERT_NE(p.a.fs, NO_VALUE);
    EXPECT_NEAR(p.a.fs, p.b.fs, r.tol);
    EXPECT_NEAR(p.a.list.GetTotalT(0), p.b.list.GetTotalT(0), r.tol ? 1.0 : 1e-9);
    if (r.quake) {
      ASSERT_NE(p.a.fse, NO_VALUE);
      EXPECT_NEAR(p.a.fse, p.b.fse, r.tol);
    }
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
