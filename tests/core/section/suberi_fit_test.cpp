// Fitting working slip surfaces to a hand-made ground. Every expected point
// below is worked out from the circle and the ground lines; the working is in
// the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "tests/support/section_test_util.h"

using section_test::ExpectCoords;

namespace {

struct XY {
  double x, y;
};

// A closed stratum polygon: the first vertex is repeated at the end.
CSpTisoPoly* Poly(std::initializer_list<XY> pts) {
  auto* p = new CSpTisoPoly;
  for (const XY& q : pts) p->Add(q.x, q.y);
  p->Add(pts.begin()->x, pts.begin()->y);
  return p;
}

// A slope rising to the right: flat at y = 0 up to x = 10, the slope y = x - 10
// up to x = 20, flat at y = 10 beyond. Two strata, divided at y = -1.
std::unique_ptr<CSpTikei> SlopeGround() {
  auto g = std::make_unique<CSpTikei>();
  for (XY p : {XY{-20, 0}, XY{10, 0}, XY{20, 10}, XY{40, 10}}) g->Add(p.x, p.y);
  auto* polys = new CShapeArray;
  polys->Add(Poly({{-20, 0}, {10, 0}, {20, 10}, {40, 10}, {40, -1}, {-20, -1}}));
  polys->Add(Poly({{-20, -1}, {40, -1}, {40, -30}, {-20, -30}}));
  g->SetPolyArray(polys);
  return g;
}

// Flat ground at y = 0 with a trench 5 deep between x = 8 and x = 12.
std::unique_ptr<CSpTikei> TrenchGround() {
  auto g = std::make_unique<CSpTikei>();
  for (XY p : {XY{-20, 0}, XY{8, 0}, XY{8, -5}, XY{12, -5}, XY{12, 0}, XY{40, 0}}) g->Add(p.x, p.y);
  auto* polys = new CShapeArray;
  polys->Add(Poly({{-20, 0}, {8, 0}, {8, -5}, {12, -5}, {12, 0}, {40, 0}, {40, -30}, {-20, -30}}));
  g->SetPolyArray(polys);
  return g;
}

// A working surface of one arc of the circle (cx, cy, r) from angle a0 to a1.
std::unique_ptr<CSpSuberiWork> ArcWork(double cx, double cy, double r, double a0, double a1, UINT strength) {
  auto w = std::make_unique<CSpSuberiWork>();
  auto* arc = new CArc(cx, cy, r, a0, a1);
  const CDPoint s = arc->GetStart();
  const CDPoint e = arc->GetEnd();
  w->AddNewPoint(s, arc, strength);
  w->AddNewPoint(e, nullptr, strength);
  return w;
}

std::unique_ptr<CSpSuberiWork> LineWork(std::initializer_list<XY> pts, std::initializer_list<UINT> strengths) {
  auto w = std::make_unique<CSpSuberiWork>();
  auto st = strengths.begin();
  for (const XY& p : pts) {
    const UINT s = st != strengths.end() ? *st++ : 0;
    w->AddNewPoint(CDPoint(p.x, p.y), nullptr, s);
  }
  return w;
}

// The circle of most cases: centre (10, 15), radius 17.
//  y = 0 (x <= 10): (x - 10)^2 = 289 - 225 = 64, x = 2.
//  y = 10 (x >= 20): (x - 10)^2 = 289 - 25 = 264, x = 10 + sqrt(264) = 26.2481.
//  The slope y = x - 10 gives x^2 - 35x + 218 = 0, x = 8.11 or 26.89: no crossing on it.
//  y = -1: x = 10 -+ sqrt(33).
constexpr double kCx = 10, kCy = 15, kR = 17;
const double kXRight = 10 + std::sqrt(264.0);
const double kAlpha1 = NormalizeAngle(std::atan2(-15.0, -8.0));          // at (2, 0)
const double kAlpha2 = NormalizeAngle(std::atan2(-5.0, std::sqrt(264.0)));  // at (26.2481, 10)

CDPoint OnCircle(double a) { return CDPoint(kCx + kR * std::cos(a), kCy + kR * std::sin(a)); }

void ExpectArc(const CArc* a, double cx, double cy, double r, double start, double end) {
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(a->m_center.x, cx, 1e-9);
  EXPECT_NEAR(a->m_center.y, cy, 1e-9);
  EXPECT_NEAR(a->m_radius, r, 1e-9);
  EXPECT_NEAR(NormalizeAngle(a->m_start), NormalizeAngle(start), 1e-7);
  EXPECT_NEAR(NormalizeAngle(a->m_end), NormalizeAngle(end), 1e-7);
}

// Keeps the class-wide extension settings from leaking into other tests.
class FitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CSpSuberi::GetStretchParam(typeHead_, typeTail_, angleHead_, angleTail_, strengthHead_, strengthTail_);
    CSpSuberi::SetStretchParam(-1, -1, 90, 0, -1, -1);
  }
  void TearDown() override {
    CSpSuberi::SetStretchParam(typeHead_, typeTail_, angleHead_, angleTail_, strengthHead_, strengthTail_);
  }

 private:
  int typeHead_ = 0, typeTail_ = 0, strengthHead_ = 0, strengthTail_ = 0;
  double angleHead_ = 0, angleTail_ = 0;
};

CSpSuberiWork* Piece(CShapeArray& out, int i) { return dynamic_cast<CSpSuberiWork*>(out[i]); }

}  // namespace

// ---- Pieces inside the ground ----

TEST_F(FitTest, CircleThroughASlopeGivesOnePiece) {
  auto ground = SlopeGround();
  // The lower half circle from (-7, 15) to (27, 15), strength type 2.
  auto w = ArcWork(kCx, kCy, kR, HALF_TURN, FULL_TURN, 2);
  const double y0 = w->GetAt(0)->y;
  CShapeArray out;
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, true), 1);
  // The stratum boundary y = -1 cuts the arc twice; the three pieces inside
  // the ground are one arc again, from (2, 0) to (26.2481, 10).
  CSpSuberiWork* p = Piece(out, 0);
  ASSERT_NE(p, nullptr);
  ExpectCoords(*p, {{2, 0}, {kXRight, 10}}, 1e-6);
  ASSERT_EQ(p->m_arcs.GetSize(), 1);
  ExpectArc(p->GetArcFromPointIndex(0), kCx, kCy, kR, kAlpha1, kAlpha2);
  EXPECT_EQ(p->GetAt(1)->flag, -1);
  EXPECT_EQ(p->GetStrengthType(0), 2);
  EXPECT_EQ(w->GetAt(0)->y, y0);  // the raise is taken back

  // Without dispose but with extension configured: both ends lie on the
  // ground line already and are not extended.
  CSpSuberi::SetStretchParam(1, 1, 90, 0, 4, 4);
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, false), 1);
  ExpectCoords(*Piece(out, 0), {{2, 0}, {kXRight, 10}}, 1e-6);
  EXPECT_EQ(Piece(out, 0)->GetStrengthType(0), 2);
}

TEST_F(FitTest, WithoutExtensionTheWholeSurfaceIsRaisedOnly) {
  auto ground = SlopeGround();
  // Entirely above the ground.
  auto w = LineWork({{0, 50}, {30, 60}}, {1, 1});
  w->m_lineInfo.m_angle1 = 33;
  CShapeArray out;
  out.Add(new CShape);
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, false), 1);
  ASSERT_EQ(out.GetSize(), 1);
  CSpSuberiWork* p = Piece(out, 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetAt(0)->y, 50 + 1e-8);
  EXPECT_EQ(p->GetAt(1)->y, 60 + 1e-8);
  EXPECT_EQ(p->m_lineInfo.m_angle1, 33);
  // With dispose nothing of it lies in the ground.
  EXPECT_EQ(w->CorrectSlideObj(ground.get(), &out, true), 0);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(FitTest, CircleAcrossATrenchGivesTwoPieces) {
  auto ground = TrenchGround();
  // Centre (10, 15), radius 19: y = 0 at x = 10 -+ sqrt(136); the trench
  // walls x = 8 and x = 12 at y = 15 - sqrt(357) = -3.8944, above the trench
  // floor, so the arc runs through the air between them.
  auto w = ArcWork(10, 15, 19, HALF_TURN, FULL_TURN, 3);
  CShapeArray out;
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, true), 2);
  const double xl = 10 - std::sqrt(136.0), xr = 10 + std::sqrt(136.0), yw = 15 - std::sqrt(357.0);
  ExpectCoords(*Piece(out, 0), {{xl, 0}, {8, yw}}, 1e-6);
  ExpectCoords(*Piece(out, 1), {{12, yw}, {xr, 0}}, 1e-6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Piece(out, i)->m_arcs.GetSize(), 1);
    EXPECT_EQ(Piece(out, i)->GetStrengthType(0), 3);
  }
}

TEST_F(FitTest, HalfCircleInsideTheGroundIsClosedUpwards) {
  auto ground = SlopeGround();
  // Centre (10, -5), radius 8: the lower half from (2, -5) to (18, -5) lies
  // wholly in the ground. Straight up from (2, -5) the ground surface is y = 0;
  // from (18, -5) the slope, y = 18 - 10 = 8.
  auto w = ArcWork(10, -5, 8, HALF_TURN, FULL_TURN, 5);
  CShapeArray out;
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, true), 1);
  CSpSuberiWork* p = Piece(out, 0);
  ExpectCoords(*p, {{2, 0}, {2, -5}, {18, -5}, {18, 8}}, 1e-6);
  EXPECT_EQ(p->GetAt(0)->flag, -1);
  ExpectArc(p->GetArcFromPointIndex(1), 10, -5, 8, HALF_TURN, FULL_TURN);
  EXPECT_EQ(p->GetArcFromPointIndex(2), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->GetStrengthType(i), 5) << i;
}

TEST_F(FitTest, NoPolygonsNoPieces) {
  auto bare = std::make_unique<CSpTikei>();
  bare->Add(0, 0);
  bare->Add(10, 0);
  auto w = ArcWork(kCx, kCy, kR, HALF_TURN, FULL_TURN, 0);
  CShapeArray out;
  out.Add(new CShape);
  EXPECT_EQ(w->CorrectSlideObj(bare.get(), &out, true), 0);
  EXPECT_EQ(w->CorrectSlideObj(nullptr, &out, true), 0);
  EXPECT_EQ(out.GetSize(), 1);  // untouched
}

// ---- Stratum crossings ----

TEST_F(FitTest, StratumCrossingsOnStraightSegments) {
  auto ground = SlopeGround();
  // (-10, -0.5) -> (0, -3) meets y = -1 at t = 0.2, x = -8; (0, -3) -> (10, -0.5)
  // at x = 8. The first segment has stratum strength (2) and is always cut.
  auto w = LineWork({{-10, -0.5}, {0, -3}, {10, -0.5}}, {2, 0, 0});
  std::unique_ptr<CSpSuberiWork> some(w->InsCrossPoint(ground->GetPolyArray(), false));
  ExpectCoords(*some, {{-10, -0.5}, {-8, -1}, {0, -3}, {10, -0.5}}, 1e-9);
  std::unique_ptr<CSpSuberiWork> all(w->InsCrossPoint(ground->GetPolyArray(), true));
  ExpectCoords(*all, {{-10, -0.5}, {-8, -1}, {0, -3}, {8, -1}, {10, -0.5}}, 1e-9);
  const WORD types[] = {2, 2, 0, 0, 0};
  for (int i = 0; i < all->GetSize(); ++i) {
    EXPECT_EQ(all->GetAt(i)->flag, -1);
    EXPECT_EQ(all->GetStrengthType(i), types[i]) << i;
  }
  // Coincident consecutive vertices are merged.
  auto dup = LineWork({{-10, -0.5}, {-10, -0.5}, {0, -3}}, {1, 2, 0});
  std::unique_ptr<CSpSuberiWork> merged(dup->InsCrossPoint(ground->GetPolyArray(), false));
  ExpectCoords(*merged, {{-10, -0.5}, {-8, -1}, {0, -3}}, 1e-9);
  EXPECT_EQ(merged->GetStrengthType(0), 2);
}

// ---- Extension of the ends ----

TEST_F(FitTest, ArcEndsFollowTheirCircleToTheGround) {
  auto ground = SlopeGround();
  // The arc from 4.5 to 5.5 rad lies inside the ground; it rises to the
  // right, so the toe is its first vertex. Method 0 at both ends: followed
  // back, the circle leaves the ground at (2, 0); followed on, at (26.2481, 10).
  CSpSuberi::SetStretchParam(0, 0, 90, 0, 5, 4);
  auto w = ArcWork(kCx, kCy, kR, 4.5, 5.5, 2);
  CShapeArray out;
  ASSERT_EQ(w->CorrectSlideObj(ground.get(), &out, false), 1);
  CSpSuberiWork* p = Piece(out, 0);
  const CDPoint a = OnCircle(4.5), b = OnCircle(5.5);
  ExpectCoords(*p, {{2, 0}, {a.x, a.y}, {b.x, b.y}, {kXRight, 10}}, 1e-6);
  ExpectArc(p->GetArcFromPointIndex(0), kCx, kCy, kR, kAlpha1, 4.5);
  ExpectArc(p->GetArcFromPointIndex(1), kCx, kCy, kR, 4.5, 5.5);  // one arc across y = -1
  ExpectArc(p->GetArcFromPointIndex(2), kCx, kCy, kR, 5.5, kAlpha2);
  EXPECT_EQ(p->GetArcFromPointIndex(3), nullptr);
  EXPECT_EQ(p->GetStrengthType(0), 4);  // toe strength
  EXPECT_EQ(p->GetStrengthType(1), 2);
  EXPECT_EQ(p->GetStrengthType(2), 5);  // head strength
}

TEST_F(FitTest, StraightExtensionMethods) {
  auto ground = SlopeGround();
  const double deg = HALF_TURN / 180;
  const CDPoint a = OnCircle(4.5), b = OnCircle(5.5);  // a = (6.411, -1.606), b = (22.05, 2.948)
  // Outward direction at the start: the tangent at 4.5 turned back,
  // NormalizeAngle(4.5 + pi/2) + pi; at the end the tangent at 5.5.
  const double thetaStart = NormalizeAngle(4.5 + QUARTER_TURN) + HALF_TURN;
  const double thetaEnd = NormalizeAngle(5.5 + QUARTER_TURN);
  // Where a ray from p in direction d reaches the height h.
  auto reach = [](CDPoint p, double d, double h) {
    return CDPoint(p.x + (h - p.y) / std::tan(d), h);
  };
  struct Case {
    int typeTail, typeHead;
    double angleTail, angleHead;
    CDPoint first, last;  // expected new end vertices; NO_VALUE: none
  };
  const Case cases[] = {
      // Method 2 at 30 degrees: direction 150 degrees, to y = 0 at x = a.x - 1.606 * sqrt3.
      // Method 2 at 90 degrees at the head: straight up to y = 10.
      {2, 2, 30 * deg, 90 * deg, reach(a, HALF_TURN - 30 * deg, 0), CDPoint(b.x, 10)},
      // Method 1: along the tangents; the toe ray reaches y = 0, the head ray y = 10.
      {1, 1, 0, 0, reach(a, thetaStart, 0), reach(b, thetaEnd, 10)},
      // Method 3: the tangents turned by the angles.
      {3, 3, 10 * deg, 20 * deg, reach(a, thetaStart - 10 * deg, 0), reach(b, thetaEnd + 20 * deg, 10)},
      // Method 2 with angle 0 at the toe: horizontal, away from the surface,
      // meeting the stratum side at x = -20; no extension at the head.
      {2, -1, 0, 0, CDPoint(-20, a.y), CDPoint()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeTail * 10 + c.typeHead);
    auto w = ArcWork(kCx, kCy, kR, 4.5, 5.5, 2);
    w->Strech(ground.get(), c.typeTail, c.typeHead, c.angleTail, c.angleHead, 6, -1);
    const bool head = c.last.IsValidPoint();
    ASSERT_EQ(w->GetSize(), head ? 4 : 3);
    EXPECT_NEAR(w->GetAt(0)->x, c.first.x, 1e-6);
    EXPECT_NEAR(w->GetAt(0)->y, c.first.y, 1e-6);
    EXPECT_EQ(w->GetAt(0)->flag, -1);
    EXPECT_NEAR(w->GetAt(1)->x, a.x, 1e-9);
    ExpectArc(w->GetArcFromPointIndex(1), kCx, kCy, kR, 4.5, 5.5);
    EXPECT_EQ(w->GetStrengthType(0), 6);  // toe strength 6
    EXPECT_EQ(w->GetStrengthType(1), 2);
    if (head) {
      EXPECT_NEAR(w->GetAt(3)->x, c.last.x, 1e-6);
      EXPECT_NEAR(w->GetAt(3)->y, c.last.y, 1e-6);
      EXPECT_EQ(w->GetStrengthType(2), 2);  // -1 keeps the adjacent strength
    }
  }
}

TEST_F(FitTest, ArcPastTheLeftmostPointGoesStraightUp) {
  auto ground = SlopeGround();
  // Centre (10, -5), radius 8, from 3.0 to 5.0 rad: it starts above the
  // leftmost point (2, -5) and ends lower than it starts, so its first vertex
  // is the head. Method 1 cuts it back to 3.1415926536 and goes up to (2, 0).
  auto w = ArcWork(10, -5, 8, 3.0, 5.0, 1);
  w->Strech(ground.get(), -1, 1, 0, 0, -1, 4);
  const CDPoint end(10 + 8 * std::cos(5.0), -5 + 8 * std::sin(5.0));
  ExpectCoords(*w, {{2, 0}, {2, -5}, {end.x, end.y}}, 1e-6);
  ExpectArc(w->GetArcFromPointIndex(1), 10, -5, 8, HALF_TURN, 5.0);
  EXPECT_EQ(w->GetStrengthType(0), 4);
  EXPECT_EQ(w->GetStrengthType(1), 1);
}

// ---- Tension crack ----

TEST_F(FitTest, CrackCutsTheHeadOfACircle) {
  // The fitted piece (2, 0) -> (26.2481, 10) and a vertical crack from (24, 10)
  // down to (24, 5). The circle at x = 24: y = 15 - sqrt(289 - 196) = 5.35635,
  // rounded to 5.356.
  auto w = ArcWork(kCx, kCy, kR, kAlpha1, kAlpha2, 2);
  EXPECT_FALSE(w->MixCrackline(CDPoint(24, 10), CDPoint(24, 5), 3, 3));  // arcs never reach 3
  EXPECT_FALSE(w->MixCrackline(CDPoint(24, 10), CDPoint(25, 5), 3, 0));  // leans the wrong way
  ASSERT_EQ(w->GetSize(), 2);
  ASSERT_TRUE(w->MixCrackline(CDPoint(24, 10), CDPoint(24, 5), 3, 0));
  ExpectCoords(*w, {{2, 0}, {24, 5.356}, {24, 10}}, 1e-9);
  ExpectArc(w->GetArcFromPointIndex(0), kCx, kCy, kR, kAlpha1,
            NormalizeAngle(std::atan2(5.356 - 15, 24.0 - 10)));
  EXPECT_EQ(w->GetAt(1)->flag, -1);
  EXPECT_EQ(w->m_strengths[0], 0x00020000u);
  EXPECT_EQ(w->m_strengths[1], 0x00030000u);
  EXPECT_EQ(w->m_strengths[2], 0x00030000u);
}

TEST_F(FitTest, CrackOnStraightSurfaces) {
  struct Case {
    std::vector<XY> pts;
    CDPoint top, bottom;
    int mode;
    bool cut;
    std::vector<XY> expected;
    std::vector<WORD> types;
  };
  const std::vector<Case> cases = {
      // Rising to the right: the crack x = 25 from 10 to 2 meets (20,-2)-(30,10)
      // at y = 4 inside both.
      {{{0, 0}, {10, -5}, {20, -2}, {30, 10}}, CDPoint(25, 10), CDPoint(25, 2), 3, true,
       {{0, 0}, {10, -5}, {20, -2}, {25, 4}, {25, 10}}, {1, 2, 3, 7, 7}},
      // A crack too short to reach the segment: mode 3 refuses, mode 0 takes it.
      {{{0, 0}, {10, -5}, {20, -2}, {30, 10}}, CDPoint(25, 10), CDPoint(25, 6), 3, false, {}, {}},
      {{{0, 0}, {10, -5}, {20, -2}, {30, 10}}, CDPoint(25, 10), CDPoint(25, 6), 0, true,
       {{0, 0}, {10, -5}, {20, -2}, {25, 4}, {25, 10}}, {1, 2, 3, 7, 7}},
      // Falling to the right: the head is on the left and the scan starts at
      // the last segment; x = 5 meets (0,10)-(10,-2) at y = 4.
      {{{0, 10}, {10, -2}, {20, -5}, {30, 0}}, CDPoint(5, 12), CDPoint(5, 0), 3, true,
       {{5, 12}, {5, 4}, {10, -2}, {20, -5}, {30, 0}}, {7, 1, 2, 3, 4}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k];
    auto w = std::make_unique<CSpSuberiWork>();
    for (size_t i = 0; i < c.pts.size(); ++i)
      w->AddNewPoint(CDPoint(c.pts[i].x, c.pts[i].y), nullptr, static_cast<UINT>(i + 1));
    EXPECT_EQ(w->MixCrackline(c.top, c.bottom, 7, c.mode), c.cut);
    if (!c.cut) {
      EXPECT_EQ(w->GetSize(), static_cast<int>(c.pts.size()));
      continue;
    }
    ASSERT_EQ(w->GetSize(), static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(w->GetAt(static_cast<int>(i))->x, c.expected[i].x, 1e-9) << i;
      EXPECT_NEAR(w->GetAt(static_cast<int>(i))->y, c.expected[i].y, 1e-9) << i;
      EXPECT_EQ(w->GetStrengthType(static_cast<int>(i)), c.types[i]) << i;
      EXPECT_EQ(w->GetStrengthIndex(static_cast<int>(i)), 0) << i;
    }
  }
}

// ---- Trimming and cutting ----

TEST_F(FitTest, TrimAtTheGroundLine) {
  auto ground = SlopeGround();
  // (-10,5)-(-5,3) stays above the ground and goes; (-5,3)-(0,-4) meets y = 0 at
  // x = -5 + 5 * 3/7. At the end (30,15)-(35,20) goes; (18,3)-(30,15), parallel
  // to the slope, meets y = 10 at x = 25.
  auto w = LineWork({{-10, 5}, {-5, 3}, {0, -4}, {18, 3}, {30, 15}, {35, 20}}, {1, 2, 3, 4, 5, 6});
  w->TrimSlideObj(ground.get());
  ExpectCoords(*w, {{-5 + 15.0 / 7, 0}, {0, -4}, {18, 3}, {25, 10}}, 1e-9);
  const WORD types[] = {2, 3, 4, 5};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->GetStrengthType(i), types[i]) << i;

  // The half circle: its start moves to (2, 0); at the end the crossing (2, 0)
  // lies on the start vertex and is passed over for (26.2481, 10).
  auto arc = ArcWork(kCx, kCy, kR, HALF_TURN, FULL_TURN, 2);
  arc->TrimSlideObj(ground.get());
  ExpectCoords(*arc, {{2, 0}, {kXRight, 10}}, 1e-9);
  ExpectArc(arc->GetArcFromPointIndex(0), kCx, kCy, kR, kAlpha1, kAlpha2);

  // Wholly above the ground: everything goes but the last vertex.
  auto above = LineWork({{0, 50}, {10, 60}}, {1, 1});
  above->TrimSlideObj(ground.get());
  EXPECT_LE(above->GetSize(), 1);
}

TEST_F(FitTest, CutAtAbscissa) {
  // (0,-4)-(18,3) at x = 5: y = -4 + 5 * 7/18.
  const double y5 = -4 + 5 * 7.0 / 18;
  auto w = LineWork({{-2, 0}, {0, -4}, {18, 3}, {25, 10}}, {1, 2, 3, 4});
  {
    CShapeArray out;
    ASSERT_EQ(w->CutAtX(5, &out), 2);
    ExpectCoords(*out[0], {{-2, 0}, {0, -4}, {5, y5}}, 1e-9);
    ExpectCoords(*out[1], {{5, y5}, {18, 3}, {25, 10}}, 1e-9);
    EXPECT_EQ(Piece(out, 0)->GetStrengthType(1), 2);
    EXPECT_EQ(Piece(out, 1)->GetStrengthType(0), 2);
    EXPECT_EQ(Piece(out, 1)->GetStrengthType(1), 3);
    EXPECT_EQ(Piece(out, 1)->GetStrengthType(2), 0);
  }
  {
    // At a vertex: the segment ending there does not count, the vertex does.
    CShapeArray out;
    ASSERT_EQ(w->CutAtX(0, &out), 2);
    ExpectCoords(*out[0], {{-2, 0}, {0, -4}});
    ExpectCoords(*out[1], {{0, -4}, {18, 3}, {25, 10}});
  }
  {
    // Left of the surface: one shape holding all of it, the last strength 0.
    CShapeArray out;
    ASSERT_EQ(w->CutAtX(-50, &out), 1);
    ExpectCoords(*out[0], {{-2, 0}, {0, -4}, {18, 3}, {25, 10}});
    EXPECT_EQ(Piece(out, 0)->GetStrengthType(3), 0);
  }
  {
    // An arc is split into two arcs at the crossing (10, -2).
    auto arc = ArcWork(kCx, kCy, kR, kAlpha1, kAlpha2, 2);
    CShapeArray out;
    ASSERT_EQ(arc->CutAtX(10, &out), 2);
    ExpectCoords(*out[0], {{2, 0}, {10, -2}}, 1e-9);
    ExpectCoords(*out[1], {{10, -2}, {kXRight, 10}}, 1e-9);
    ExpectArc(Piece(out, 0)->GetArcFromPointIndex(0), kCx, kCy, kR, kAlpha1, 3 * QUARTER_TURN);
    ExpectArc(Piece(out, 1)->GetArcFromPointIndex(0), kCx, kCy, kR, 3 * QUARTER_TURN, kAlpha2);
  }
  CSpSuberiWork empty;
  CShapeArray out;
  EXPECT_EQ(empty.CutAtX(0, &out), -1);
}

// ---- Degenerate input ----

TEST_F(FitTest, DegenerateSurfacesEndCleanly) {
  auto ground = SlopeGround();
  CSpSuberi::SetStretchParam(1, 1, 90, 0, -1, -1);
  std::vector<std::unique_ptr<CSpSuberiWork>> surfaces;
  surfaces.push_back(std::make_unique<CSpSuberiWork>());
  surfaces.push_back(LineWork({{5, -3}}, {1}));
  surfaces.push_back(LineWork({{5, -3}, {5, -3}, {5, -3}}, {1, 1, 1}));
  surfaces.push_back(ArcWork(5, -3, 0, HALF_TURN, FULL_TURN, 1));  // a circle of radius 0
  surfaces.push_back(ArcWork(5, -3, 2, 4.0, 4.0, 1));            // a whole circle
  for (size_t k = 0; k < surfaces.size(); ++k) {
    SCOPED_TRACE(k);
    CSpSuberiWork& w = *surfaces[k];
    for (bool dispose : {true, false}) {
      CShapeArray out;
      const int n = w.CorrectSlideObj(ground.get(), &out, dispose);
      EXPECT_GE(n, 0);
      for (CShape* s : out)
        for (int i = 0; i < s->GetSize(); ++i) {
          EXPECT_FALSE(std::isnan(s->GetAt(i)->x));
          EXPECT_FALSE(std::isnan(s->GetAt(i)->y));
        }
    }
    std::unique_ptr<CShape> copy(w.Copy());
    auto* c = static_cast<CSpSuberiWork*>(copy.get());
    c->Strech(ground.get(), 2, 2, 0.5, 0.5, -1, -1);
    c->disposeOverArc(ground->GetPolyArray());
    c->TrimSlideObj(ground.get());
    c->MixCrackline(CDPoint(5, 0), CDPoint(5, 0), 3, 0);
    CShapeArray out;
    c->CutAtX(5, &out);
    for (int i = 0; i < c->GetSize(); ++i) EXPECT_FALSE(std::isnan(c->GetAt(i)->x));
  }
}

// ---- Through the slip surface ----

TEST_F(FitTest, SlipSurfaceFitsThroughItsWorkingSurface) {
  auto ground = SlopeGround();
  // The three-point arc through (-7, 15), (10, -2) and (27, 15) is the lower
  // half of the circle of the first case.
  CSpSuberi s;
  s.Add(-7, 15);
  s.Add(10, -2);
  s.Add(27, 15);
  s.SetStyle(0, 1);
  s.SetStrengthType(0, 3);
  CShapeArray out;
  ASSERT_EQ(s.CorrectSlideObj(ground.get(), &out, true), 1);
  ExpectCoords(*out[0], {{2, 0}, {kXRight, 10}}, 1e-6);
  EXPECT_EQ(Piece(out, 0)->GetStrengthType(0), 3);
  ExpectCoords(s, {{-7, 15}, {10, -2}, {27, 15}});
}
