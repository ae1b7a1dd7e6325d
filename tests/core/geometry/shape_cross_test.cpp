// Crossings and combination of shapes: hand-worked cases per operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/devy.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x;
  double y;
};

struct XYF {
  double x;
  double y;
  int flag;
  bool operator==(const XYF&) const = default;
};

std::unique_ptr<CShape> Line(std::initializer_list<XY> pts) {
  auto s = std::make_unique<CShape>();
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}

std::unique_ptr<CShape> Flagged(std::initializer_list<XYF> pts) {
  auto s = std::make_unique<CShape>();
  for (const XYF& p : pts) {
    auto v = new CDPoint(p.x, p.y);
    v->flag = p.flag;
    s->Add(v);
  }
  return s;
}

std::vector<XYF> Points(const CShape& s) {
  std::vector<XYF> out;
  for (int i = 0; i < s.GetSize(); ++i) out.push_back({s.GetAt(i)->x, s.GetAt(i)->y, s.GetAt(i)->flag});
  return out;
}

// Coordinates within 1e-9, flags exactly.
void ExpectPoints(const CShape& s, std::initializer_list<XYF> want) {
  std::vector<XYF> got = Points(s);
  ASSERT_EQ(got.size(), want.size());
  size_t i = 0;
  for (const XYF& w : want) {
    EXPECT_NEAR(got[i].x, w.x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(got[i].y, w.y, 1e-9) << "vertex " << i;
    EXPECT_EQ(got[i].flag, w.flag) << "vertex " << i;
    ++i;
  }
}

// Coordinates only.
void ExpectCoords(const CShape& s, std::initializer_list<XY> want, double tol = 1e-9) {
  ASSERT_EQ(s.GetSize(), static_cast<int>(want.size()));
  int i = 0;
  for (const XY& w : want) {
    EXPECT_NEAR(s.GetAt(i)->x, w.x, tol) << "vertex " << i;
    EXPECT_NEAR(s.GetAt(i)->y, w.y, tol) << "vertex " << i;
    ++i;
  }
}

// Frees the doubles or records a test handed to a pointer list.
template <class T>
void FreeAll(CPtrArray& list) {
  for (void* p : list) delete static_cast<T*>(p);
  list.RemoveAll();
}

// Restores the class-wide end tolerance of TrimPoint after a test.
struct SmallLimit {
  double saved = CShape::small_limit;
  explicit SmallLimit(double v) { CShape::small_limit = v; }
  ~SmallLimit() { CShape::small_limit = saved; }
};

// ---- Nearest crossing of a segment or a ray ----

TEST(ShapeCrossPoint, NearestCrossingOfASegment) {
  // The open square (0,0)-(10,0)-(10,10)-(0,10) is crossed twice by x = 5.
  auto s = Line({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    XY a, b;
    double tol;
    bool found;
    XY want;
  } cases[] = {
      {{5, -5}, {5, 15}, 0, true, {5, 0}},     // from below: the bottom edge is nearer
      {{5, 15}, {5, -5}, 0, true, {5, 10}},    // from above: the top edge
      {{5, -5}, {5, 0}, 0, false, {}},         // ends exactly on the edge: not inside both
      {{5, -5}, {5, 0}, 1e-5, true, {5, 0}},   // counts within the tolerance
      {{20, -5}, {20, 15}, 0, false, {}},      // misses
      {{5, 5}, {5, 5}, 1e-5, false, {}},       // zero-length segment
  };
  for (const Case& c : cases) {
    CDPoint a(c.a.x, c.a.y), b(c.b.x, c.b.y), out(-1, -1);
    EXPECT_EQ(s->GetCrossPoint(&a, &b, &out, c.tol), c.found) << c.a.x << "," << c.a.y << " tol " << c.tol;
    if (c.found) {
      EXPECT_NEAR(out.x, c.want.x, 1e-9);
      EXPECT_NEAR(out.y, c.want.y, 1e-9);
    } else {
      EXPECT_EQ(out.x, -1);  // untouched
    }
    CDPoint chk(-1, -1);
    EXPECT_EQ(s->CheckCross(&a, &b, chk), c.tol == 0 && c.found);
  }
}

TEST(ShapeCrossPoint, RayReachesOneThousandMetres) {
  auto s = Line({{0, 0}, {10, 0}});
  CDPoint p(5, -5), out;
  ASSERT_TRUE(s->GetCrossPoint(&p, QUARTER_TURN, &out, 0));
  EXPECT_NEAR(out.x, 5, 1e-6);
  EXPECT_NEAR(out.y, 0, 1e-9);
  EXPECT_FALSE(s->GetCrossPoint(&p, 0.0, &out, 0));  // along y = -5
  CDPoint far(5, -1001);  // the ray ends at y = -1, short of the line
  EXPECT_FALSE(s->GetCrossPoint(&far, QUARTER_TURN, &out, 0));
}

// ---- All crossings of two shapes ----

TEST(ShapeCrossPointArray, CrossingsSortedByXAndMerged) {
  auto line = Line({{0, 5}, {10, 5}});
  CShape out;
  out.Add(99, 99);  // emptied first

  // A V listed right to left: crossings found at 7.5 then 2.5, returned by x.
  auto v = Line({{10, 10}, {5, 0}, {0, 10}});
  EXPECT_EQ(line->GetCrossPointArray(v.get(), &out, 0), 2);
  ExpectPoints(out, {{2.5, 5, 0}, {7.5, 5, 0}});

  // A narrow V whose tip is just below the line: crossings 2e-5 apart count once.
  //   left arm (4,10)-(5,4.99995) reaches y = 5 at x = 4 + 5/5.00005 = 4.99999
  auto narrow = Line({{4, 10}, {5, 4.99995}, {6, 10}});
  EXPECT_EQ(line->GetCrossPointArray(narrow.get(), &out, 0), 1);
  EXPECT_NEAR(out.GetAt(0)->x, 4.99999, 1e-6);

  // A stem that ends on the line counts only with a tolerance.
  auto stem = Line({{5, 5}, {5, 10}});
  EXPECT_EQ(line->GetCrossPointArray(stem.get(), &out, 0), 0);
  EXPECT_EQ(line->GetCrossPointArray(stem.get(), &out, 1e-5), 1);

  EXPECT_EQ(line->GetCrossPointArray(nullptr, &out, 0), 0);
  EXPECT_EQ(line->GetCrossPointArray(v.get(), nullptr, 0), 0);
}

// ---- Crossing abscissae ----

TEST(ShapeCrossX, LimitLineAndCounter) {
  // The roof (0,0)-(4,4)-(8,0) meets y = 2 at x = 2 and x = 6.
  auto roof = Line({{0, 0}, {4, 4}, {8, 0}});
  CDPoint a(-1, 2), b(9, 2);
  auto shortLimit = Line({{0, 1}, {5, 1}});  // no height at x = 6
  auto highLimit = Line({{0, 3}, {10, 3}});  // above both crossings
  struct Case {
    CShape* limit;
    std::vector<double> want;
  } cases[] = {{nullptr, {2, 6}}, {shortLimit.get(), {2}}, {highLimit.get(), {}}};
  for (const Case& c : cases) {
    CPtrArray list;
    EXPECT_EQ(roof->GetCrossX(&a, &b, &list, nullptr, c.limit), static_cast<int>(c.want.size()));
    ASSERT_EQ(list.GetSize(), static_cast<int>(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i)
      EXPECT_NEAR(*static_cast<double*>(list.GetAt(static_cast<int>(i))), c.want[i], 1e-9);
    FreeAll<double>(list);
  }

  // With a counter the values go to the counter's slot, the list growing.
  CPtrArray list;
  list.Add(new double(99));
  int counter = 1;
  EXPECT_EQ(roof->GetCrossX(&a, &b, &list, &counter, nullptr), 2);
  EXPECT_EQ(counter, 3);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(*static_cast<double*>(list.GetAt(0)), 99);
  EXPECT_NEAR(*static_cast<double*>(list.GetAt(2)), 6, 1e-9);

  // A counter that points at an entry keeps that entry: it moves up.
  counter = 0;
  EXPECT_EQ(roof->GetCrossX(&a, &b, &list, &counter, nullptr), 2);
  EXPECT_EQ(counter, 2);
  ASSERT_EQ(list.GetSize(), 5);
  EXPECT_NEAR(*static_cast<double*>(list.GetAt(0)), 2, 1e-9);
  EXPECT_NEAR(*static_cast<double*>(list.GetAt(1)), 6, 1e-9);
  EXPECT_EQ(*static_cast<double*>(list.GetAt(2)), 99);
  FreeAll<double>(list);

  EXPECT_EQ(roof->GetCrossX(&a, &b, nullptr, nullptr, nullptr), 0);
}

// ---- Strip crossings for slices ----

TEST(ShapeDEVY, RecordLayout) {
  DEVY d;
  EXPECT_EQ(d.leftY, NO_VALUE);
  EXPECT_EQ(d.rightY, NO_VALUE);
  EXPECT_EQ(d.shape, nullptr);
  EXPECT_FALSE(d.hang);
  EXPECT_LT(offsetof(DEVY, leftY), offsetof(DEVY, rightY));
  EXPECT_LT(offsetof(DEVY, rightY), offsetof(DEVY, shape));
  EXPECT_LT(offsetof(DEVY, shape), offsetof(DEVY, hang));
  EXPECT_EQ(sizeof(d.hang), 1u);

  // Swapping two lines exchanges heights and shape; the void flag stays put.
  CShape s1, s2;
  DEVY a{1, 2, &s1, true};
  DEVY b{3, 4, &s2, false};
  SwapDEVYLines(a, b);
  EXPECT_EQ(a.leftY, 3);
  EXPECT_EQ(a.rightY, 4);
  EXPECT_EQ(a.shape, &s2);
  EXPECT_TRUE(a.hang);
  EXPECT_EQ(b.leftY, 1);
  EXPECT_EQ(b.shape, &s1);
  EXPECT_FALSE(b.hang);
}

TEST(ShapeDEVY, SegmentsThatSpanTheStrip) {
  struct Case {
    std::initializer_list<XY> pts;
    double x1, x2, yMin;
    std::vector<std::pair<double, double>> want;
  } cases[] = {
      // (0,0)-(4.0005,4): the end is put on x2 = 4 and keeps its own y;
      // the left height is interpolated: m = 4/4 = 1, c = 0, y(2) = 2.
      // (4.0005,4)-(2.5,0) and (2.5,0)-(6,0) do not reach x1.
      {{{0, 0}, {4.0005, 4}, {2.5, 0}, {6, 0}}, 2, 4, 0, {{2, 4}}},
      {{{0, 0}, {4.0005, 4}, {2.5, 0}, {6, 0}}, 2, 4, 3.5, {}},  // mean 3 < 3.5
      {{{4.0005, 4}, {0, 0}}, 2, 4, 3, {{2, 4}}},                // either direction; mean 3 >= 3
      // (1.9995,7)-(5,10.0005): the start is put on x1 and keeps y = 7;
      // m = 3.0005/3, c = 7 - 2m; y(4) = 4m + c = 7 + 2m.
      {{{1.9995, 7}, {5, 10.0005}}, 2, 4, 0, {{7, 7 + 2 * 3.0005 / 3}}},
      {{{3, 0}, {3, 5}}, 3, 3, NO_VALUE, {}},                    // vertical
      {{{0, 1}, {10, 1}, {10, 5}, {0, 5}}, 2, 4, NO_VALUE, {{1, 1}, {5, 5}}},
      {{{0, 0}}, 2, 4, NO_VALUE, {}},
      {{}, 2, 4, NO_VALUE, {}},
  };
  for (const Case& c : cases) {
    auto s = Line(c.pts);
    CPtrArray list;
    DEVY* old = new DEVY;  // the caller's entry: dropped from the list, not deleted
    list.Add(old);
    EXPECT_EQ(s->GetDEVYArray(&list, c.x1, c.x2, c.yMin), static_cast<int>(c.want.size()));
    ASSERT_EQ(list.GetSize(), static_cast<int>(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i) {
      auto* d = static_cast<DEVY*>(list.GetAt(static_cast<int>(i)));
      EXPECT_NEAR(d->leftY, c.want[i].first, 1e-9);
      EXPECT_NEAR(d->rightY, c.want[i].second, 1e-9);
      EXPECT_EQ(d->shape, s.get());
      EXPECT_FALSE(d->hang);
    }
    FreeAll<DEVY>(list);
    delete old;
  }
  auto s = Line({{0, 0}, {10, 0}});
  EXPECT_EQ(s->GetDEVYArray(nullptr, 2, 4, 0), 0);
}

TEST(ShapeDEVY, SnappedEndHeightIsTheVertexItself) {
  // The snapped end's height is its own y, not the line's value at x2.
  auto s = Line({{0, 0}, {4.0009, 8}});
  CPtrArray list;
  ASSERT_EQ(s->GetDEVYArray(&list, 1, 4, NO_VALUE), 1);
  auto* d = static_cast<DEVY*>(list.GetAt(0));
  EXPECT_EQ(d->rightY, 8);
  EXPECT_NEAR(d->leftY, 2, 1e-12);  // m = 8/4 after the snap
  FreeAll<DEVY>(list);
}

// ---- Crossing insertion ----

TEST(ShapeInsCrossPoint, TwoShapes) {
  {
    auto a = Line({{0, 0}, {10, 0}});
    auto b = Line({{5, -5}, {5, 5}});
    a->InsCrossPoint(b.get(), true);
    ExpectPoints(*a, {{0, 0, 0}, {5, 0, 1}, {10, 0, 0}});
    ExpectPoints(*b, {{5, -5, 0}, {5, 0, 1}, {5, 5, 0}});
  }
  {
    auto a = Line({{0, 0}, {10, 0}});
    auto b = Line({{5, -5}, {5, 5}});
    a->InsCrossPoint(b.get(), false);
    ExpectPoints(*a, {{0, 0, 0}, {5, 0, 1}, {10, 0, 0}});
    ExpectPoints(*b, {{5, -5, 0}, {5, 5, 0}});
  }
  {
    // A shared vertex: both flagged, nothing inserted.
    auto a = Line({{0, 0}, {5, 0}, {10, 0}});
    auto b = Line({{5, 0}, {5, 5}});
    a->InsCrossPoint(b.get(), true);
    ExpectPoints(*a, {{0, 0, 0}, {5, 0, 1}, {10, 0, 0}});
    ExpectPoints(*b, {{5, 0, 1}, {5, 5, 0}});
  }
  {
    // A crossing within 1e-6 of the other's end: the end is the node there.
    auto a = Line({{0, 0}, {10, 0}});
    auto b = Line({{5, -5}, {5, 5e-7}});
    a->InsCrossPoint(b.get(), true);
    ExpectPoints(*a, {{0, 0, 0}, {5, 0, 1}, {10, 0, 0}});
    ExpectPoints(*b, {{5, -5, 0}, {5, 5e-7, 1}});
  }
  {
    // One segment crossed by two segments of the other: split in order.
    auto a = Line({{0, 0}, {10, 0}});
    auto b = Line({{8, -5}, {8, 5}, {2, 5}, {2, -5}});
    a->InsCrossPoint(b.get(), true);
    ExpectPoints(*a, {{0, 0, 0}, {2, 0, 1}, {8, 0, 1}, {10, 0, 0}});
    ExpectPoints(*b, {{8, -5, 0}, {8, 0, 1}, {8, 5, 0}, {2, 5, 0}, {2, 0, 1}, {2, -5, 0}});
  }
  {
    // Degenerate input: zero-length segments, a single vertex, an empty shape.
    auto a = Line({{0, 0}, {0, 0}, {10, 0}});
    auto b = Line({{5, -5}, {5, -5}, {5, 5}});
    a->InsCrossPoint(b.get(), true);
    ExpectPoints(*a, {{0, 0, 0}, {0, 0, 0}, {5, 0, 1}, {10, 0, 0}});
    auto one = Line({{1, 1}});
    CShape empty;
    a->InsCrossPoint(one.get(), true);
    a->InsCrossPoint(&empty, true);
    one->InsCrossPoint(a.get(), true);
    EXPECT_EQ(a->GetSize(), 4);
  }
}

TEST(ShapeInsCrossPoint, WithItself) {
  {
    // Ends 0.0005 apart: the last is put on the first, both flagged, no more.
    auto s = Line({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.0005, 0}});
    s->InsCrossPoint(nullptr, true);
    ExpectPoints(*s, {{0, 0, 1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 1}});
  }
  {
    // A bow: segment 0 and segment 2 cross at (5,5); the crossing goes into both.
    auto s = Line({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    s->InsCrossPoint(s.get(), true);
    ExpectPoints(*s, {{0, 0, 0}, {5, 5, 1}, {10, 10, 0}, {10, 0, 0}, {5, 5, 1}, {0, 10, 0}});
  }
  {
    // Segment 0 is crossed by segment 2 at x = 9 and then by segment 4 at
    // x = 2: the two nodes stand in their order along segment 0.
    auto s = Line({{0, 0}, {10, 0}, {10, 5}, {8, -5}, {2, -5}, {2, 5}});
    s->InsCrossPoint(nullptr, true);
    ExpectPoints(*s, {{0, 0, 0},
                      {2, 0, 1},
                      {9, 0, 1},
                      {10, 0, 0},
                      {10, 5, 0},
                      {9, 0, 1},
                      {8, -5, 0},
                      {2, -5, 0},
                      {2, 0, 1},
                      {2, 5, 0}});
  }
  {
    // A crossing at a vertex does not count with the tolerance 0.
    auto s = Line({{0, 0}, {10, 0}, {10, 5}, {5, 0}, {5, -5}});
    s->InsCrossPoint(nullptr, true);
    EXPECT_EQ(s->GetSize(), 5);
  }
  {
    CShape empty;
    empty.InsCrossPoint(nullptr, true);
    EXPECT_EQ(empty.GetSize(), 0);
  }
}

// ---- Shared points and near-duplicates ----

TEST(ShapeInsertCommonPoint, PointsNearTheLine) {
  struct Case {
    std::initializer_list<XY> other;
    double tol;
    std::initializer_list<XYF> want;
  } cases[] = {
      {{{3, 0.0005}, {3, 5}}, 0.001, {{0, 0, 0}, {3, 0.0005, 1}, {10, 0, 0}}},
      {{{3, 0.0005}, {3, 5}}, 0.0001, {{0, 0, 0}, {10, 0, 0}}},
      {{{3, 0.0005}}, -1, {{0, 0, 0}, {10, 0, 0}}},                        // negative: 0
      {{{0, 0.00005}, {10, 0}}, 0.001, {{0, 0, 0}, {10, 0, 0}}},           // already vertices
      {{{7, 0}, {2, 0}}, 0.001, {{0, 0, 0}, {2, 0, 1}, {7, 0, 1}, {10, 0, 0}}},
      {{{NO_VALUE, NO_VALUE}, {4, 0}}, 0.001, {{0, 0, 0}, {4, 0, 1}, {10, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto s = Line({{0, 0}, {10, 0}});
    auto other = Line(c.other);
    s->InsertCommonPoint(other.get(), c.tol);
    ExpectPoints(*s, c.want);
  }
  auto s = Line({{0, 0}, {10, 0}});
  s->InsertCommonPoint(nullptr, 1);
  EXPECT_EQ(s->GetSize(), 2);
  auto single = Line({{3, 0}});
  auto other = Line({{3, 0.0005}});
  single->InsertCommonPoint(other.get(), 1);  // no segment to lie on
  EXPECT_EQ(single->GetSize(), 1);
}

TEST(ShapeDelSamePoint, EarlierVertexSurvivesAndKeepsTheNode) {
  {
    auto s = Flagged({{0, 0, 0}, {0.00005, 0, 1}});
    s->DelSamePoint(0.0001);
    ExpectPoints(*s, {{0, 0, 1}});
  }
  {
    // A chain of near points collapses onto its first; a flag 2 becomes 1.
    auto s = Flagged({{0, 0, 0}, {1, 0, 0}, {1.00005, 0, 0}, {1.00009, 0, 2}, {2, 0, 0}});
    s->DelSamePoint(0.0001);
    ExpectPoints(*s, {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}});
  }
  {
    // Exactly the tolerance apart: kept.
    auto s = Flagged({{0, 0, 0}, {0.5, 0, 0}});
    s->DelSamePoint(0.5);
    EXPECT_EQ(s->GetSize(), 2);
  }
  {
    auto s = Flagged({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    s->DelSamePoint(0.0001);
    ExpectPoints(*s, {{1, 1, 0}});
    CShape empty;
    empty.DelSamePoint(0.0001);
    EXPECT_EQ(empty.GetSize(), 0);
  }
}

// ---- Line ends ----

TEST(ShapeTrimPoint, LineContinuedPastItsEnd) {
  struct Case {
    std::initializer_list<XY> shape;
    XY p1, p2;
    double limit;
    int index;
    double distance;
    XY out;
  } cases[] = {
      {{{5, -5}, {5, 5}}, {0, 0}, {4, 0}, 0, 0, 1, {5, 0}},             // ahead of p2
      {{{5, -5}, {5, 5}}, {4, 0}, {0, 0}, 0, -1, 9e32, {}},             // behind p1 only
      {{{5, 0}, {5, 5}}, {0, 0}, {4, 0}, 0, -1, 9e32, {}},              // on the end vertex: not inside
      {{{5, 0}, {5, 5}}, {0, 0}, {4, 0}, 1e-6, 0, 1, {5, 0}},           // counts with the tolerance
      {{{5, 5e-7}, {5, 5}}, {0, 0}, {4, 0}, 1e-6, 0, 1, {5, 0}},        // just past the end
      {{{5, 2e-6}, {5, 5}}, {0, 0}, {4, 0}, 1e-6, -1, 9e32, {}},        // too far past it
      {{{5, -5}, {4, 0}}, {0, 0}, {4, 0}, 0, 1, 0, {4, 0}},             // p2 is the last vertex
      {{{4, 0}, {4, 0}, {4, 5}}, {0, 0}, {4, 0}, 0, 0, 0, {4, 0}},      // p2 on a zero-length segment
      {{{4, 0}, {8, 0}, {8, 5}}, {0, 0}, {4, 0}, 0, 0, 0, {4, 0}},      // p2 on a vertex, collinear
      {{{6, -5}, {6, 5}, {9, -5}, {9, 5}}, {0, 0}, {4, 0}, 0, 0, 2, {6, 0}},  // the nearer one
      {{{5, -5}}, {0, 0}, {4, 0}, 0, -1, 9e32, {}},
  };
  for (const Case& c : cases) {
    SmallLimit limit(c.limit);
    auto s = Line(c.shape);
    CDPoint p1(c.p1.x, c.p1.y), p2(c.p2.x, c.p2.y), out;
    double d = -1;
    EXPECT_EQ(s->TrimPoint(&p1, &p2, out, d), c.index) << "case with index " << c.index;
    EXPECT_NEAR(d, c.distance, 1e-9);
    if (c.index >= 0) {
      EXPECT_NEAR(out.x, c.out.x, 1e-9);
      EXPECT_NEAR(out.y, c.out.y, 1e-9);
    }
  }
}

TEST(ShapeTrimStartpoint, OverhangsPastTheEndNodes) {
  struct Case {
    std::initializer_list<XYF> in;
    std::initializer_list<XYF> want;
  } cases[] = {
      {{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {4, 0, 0}}, {{1, 0, 1}, {2, 0, 0}, {3, 0, 1}}},
      {{{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}}},
      {{{0, 0, 1}, {1, 0, 1}}, {{0, 0, 1}, {1, 0, 1}}},
      {{{0, 0, 0}, {1, 0, 1}}, {{1, 0, 1}}},
      {{{0, 0, 0}}, {{0, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto s = Flagged(c.in);
    s->TrimStartpoint();
    ExpectPoints(*s, c.want);
  }
}

TEST(ShapeStretchStartPoint, EndsMoveOntoNearLines) {
  {
    auto line = Line({{2, 5}, {8, 5}});
    auto left = Line({{0.5, 0}, {0.5, 10}});   // 1.5 before the start
    auto right = Line({{9, 0}, {9, 10}});      // 1.0 after the end
    auto beyond = Line({{-0.5, 0}, {-0.5, 10}});  // farther than the left one
    CShapeArray all(0);
    all.Add(line.get());
    all.Add(beyond.get());
    all.Add(left.get());
    all.Add(right.get());
    line->StretchStartPoint(&all);
    ExpectPoints(*line, {{0.5, 5, 1}, {9, 5, 1}});
    ExpectPoints(*left, {{0.5, 0, 0}, {0.5, 5, 1}, {0.5, 10, 0}});
    ExpectPoints(*right, {{9, 0, 0}, {9, 5, 1}, {9, 10, 0}});
    EXPECT_EQ(beyond->GetSize(), 2);
  }
  {
    // A line 2.0 or more beyond an end is not reached; a flagged end stays.
    auto line = Flagged({{2, 5, 0}, {8, 5, 1}});
    auto left = Line({{0, 0}, {0, 10}});
    auto right = Line({{9, 0}, {9, 10}});
    CShapeArray all(0);
    all.Add(left.get());
    all.Add(right.get());
    line->StretchStartPoint(&all);
    ExpectPoints(*line, {{2, 5, 0}, {8, 5, 1}});
    EXPECT_EQ(left->GetSize(), 2);
    EXPECT_EQ(right->GetSize(), 2);
  }
  {
    // Both ends on one frame: the end's node goes after the start's.
    auto line = Line({{3, 5}, {7, 5}});
    auto frame = Line({{2, 0}, {2, 10}, {8, 10}, {8, 0}});
    CShapeArray all(0);
    all.Add(frame.get());
    line->StretchStartPoint(&all);
    ExpectPoints(*frame, {{2, 0, 0}, {2, 5, 1}, {2, 10, 0}, {8, 10, 0}, {8, 5, 1}, {8, 0, 0}});
  }
  {
    // Both ends on one segment, in either direction of that segment.
    for (bool forward : {true, false}) {
      auto line = Line({{3, 1}, {3, 5}, {7, 5}, {7, 1}});
      auto base = forward ? Line({{0, 0}, {10, 0}}) : Line({{10, 0}, {0, 0}});
      CShapeArray all(0);
      all.Add(base.get());
      line->StretchStartPoint(&all);
      ExpectPoints(*line, {{3, 0, 1}, {3, 5, 0}, {7, 5, 0}, {7, 0, 1}});
      if (forward)
        ExpectPoints(*base, {{0, 0, 0}, {3, 0, 1}, {7, 0, 1}, {10, 0, 0}});
      else
        ExpectPoints(*base, {{10, 0, 0}, {7, 0, 1}, {3, 0, 1}, {0, 0, 0}});
    }
  }
  {
    auto one = Line({{0, 0}});
    auto other = Line({{0.5, -1}, {0.5, 1}});
    CShapeArray all(0);
    all.Add(other.get());
    one->StretchStartPoint(&all);
    one->StretchStartPoint(nullptr);
    EXPECT_EQ(one->GetSize(), 1);
    EXPECT_EQ(other->GetSize(), 2);
  }
}

// ---- Splitting and cutting ----

TEST(ShapeMakeKukan, PiecesBetweenNodes) {
  struct Case {
    std::vector<int> flags;
    std::vector<std::pair<int, int>> pieces;  // first and last vertex of each piece
  } cases[] = {
      {{0, 0, 1, 0, 0}, {{0, 2}, {2, 4}}},
      {{1, 0, 0, 1}, {{0, 3}}},
      {{0, 1, 1, 0}, {{0, 1}, {1, 2}, {2, 3}}},
      {{0, 0}, {{0, 1}}},
      {{1}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    CShape s;
    for (size_t i = 0; i < c.flags.size(); ++i) {
      auto v = new CDPoint(static_cast<double>(i), static_cast<double>(i * i));
      v->flag = c.flags[i];
      s.Add(v);
    }
    s.m_joinCount = 3;
    std::unique_ptr<CShapeArray> pieces(s.MakeKukan());
    ASSERT_EQ(pieces->GetSize(), static_cast<int>(c.pieces.size()));
    for (size_t k = 0; k < c.pieces.size(); ++k) {
      CShape* p = pieces->GetAt(static_cast<int>(k));
      EXPECT_EQ(p->WhatKind(), SHAPE_PLAIN);
      EXPECT_EQ(p->m_joinCount, 3);
      auto [from, to] = c.pieces[k];
      ASSERT_EQ(p->GetSize(), to - from + 1);
      for (int i = from; i <= to; ++i) {
        EXPECT_EQ(p->GetAt(i - from)->x, i);
        EXPECT_EQ(p->GetAt(i - from)->flag, c.flags[static_cast<size_t>(i)]);
      }
    }
  }
}

std::unique_ptr<CShape> Square() { return Line({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}); }

TEST(ShapeCutPolyWithLine, FacesOfASquare) {
  struct Case {
    std::initializer_list<XY> line;
    std::vector<double> areas;  // ascending
  } cases[] = {
      {{{-5, 4}, {15, 4}}, {40, 60}},          // straight through
      {{{-5, 20}, {15, 20}}, {100}},           // misses: the square itself
      {{{-5, 4}, {5, 4}}, {100}},              // ends inside: divides nothing
      {{{-5, 4}, {5, 4}, {5, 15}}, {30, 70}},  // bent: cuts off (0,4)-(5,4)-(5,10)-(0,10)
  };
  for (const Case& c : cases) {
    // A stratum polygon: every face takes its name and soil constants.
    CSpTisoPoly square;
    for (XY p : {XY{0, 0}, XY{10, 0}, XY{10, 10}, XY{0, 10}, XY{0, 0}}) square.Add(p.x, p.y);
    square.SetName("地層1");
    square.m_prop.m_name = "粘土層";
    square.m_prop.m_phi = 30;
    auto line = Line(c.line);
    std::unique_ptr<CShapeArray> faces(square.CutPolyWithLine(line.get()));
    ASSERT_EQ(faces->GetSize(), static_cast<int>(c.areas.size()));
    std::vector<double> areas;
    for (int i = 0; i < faces->GetSize(); ++i) {
      CShape* face = faces->GetAt(i);
      ASSERT_EQ(face->WhatKind(), SHAPE_STRATUM_POLY);
      auto* poly = static_cast<CSpTisoPoly*>(face);
      EXPECT_STREQ(poly->GetName(), "地層1");
      EXPECT_EQ(poly->m_prop.m_name, "粘土層");
      EXPECT_EQ(poly->m_prop.m_phi, 30);
      areas.push_back(std::fabs(face->GetArea()));
    }
    std::sort(areas.begin(), areas.end());
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9);
    // The polygon and the line are left as they were.
    EXPECT_EQ(square.GetSize(), 5);
    EXPECT_EQ(line->GetSize(), static_cast<int>(c.line.size()));
  }
  // A plain polygon without a line: one face, a copy of it.
  auto square = Square();
  std::unique_ptr<CShapeArray> faces(square->CutPolyWithLine(nullptr));
  ASSERT_EQ(faces->GetSize(), 1);
  EXPECT_NEAR(std::fabs(faces->GetAt(0)->GetArea()), 100, 1e-9);
}

// ---- Outlines and differences ----

TEST(ShapePolyToTopograph, UpperOutline) {
  struct Case {
    std::initializer_list<XY> polygon;
    std::initializer_list<XY> want;
  } cases[] = {
      // Counterclockwise: reversed first; the extremes are the upper corners.
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{0, 10}, {10, 10}}},
      // Clockwise house: its roof.
      {{{0, 0}, {0, 5}, {5, 8}, {10, 5}, {10, 0}, {0, 0}}, {{0, 5}, {5, 8}, {10, 5}}},
      // Starting at the rightmost vertex: the walk ends on the closing vertex.
      {{{10, 5}, {10, 0}, {0, 0}, {0, 5}, {5, 8}, {10, 5}}, {{0, 5}, {5, 8}, {10, 5}}},
      // Passing the end: vertex 0 is skipped for the closing vertex.
      {{{5, 8}, {10, 5}, {10, 0}, {0, 0}, {0, 5}, {5, 8}}, {{0, 5}, {5, 8}, {10, 5}}},
  };
  for (const Case& c : cases) {
    auto polygon = Line(c.polygon);
    std::unique_ptr<CSpTikei> ground(polygon->PolyToTopograph());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->WhatKind(), SHAPE_PLANNED_GROUND);
    ExpectCoords(*ground, c.want);
    EXPECT_EQ(polygon->GetSize(), static_cast<int>(c.polygon.size()));
  }
  auto one = Line({{1, 1}});
  EXPECT_EQ(one->PolyToTopograph(), nullptr);
}

TEST(ShapeCreateDeffSection, StretchesThatLeave) {
  auto base = Line({{0, 0}, {10, 0}});
  struct Case {
    std::initializer_list<XY> line;
    std::vector<std::vector<XY>> pieces;
  } cases[] = {
      {{{0, 0}, {2, 0}, {4, 2}, {6, 0}, {10, 0}}, {{{2, 0}, {4, 2}, {6, 0}}}},
      {{{0, 0}, {2, 0}, {3, 1}, {4, 0}, {6, 0}, {7, -1}, {8, 0}, {10, 0}},
       {{{2, 0}, {3, 1}, {4, 0}}, {{6, 0}, {7, -1}, {8, 0}}}},
      {{{0, 0}, {10, 0}, {12, 3}}, {{{10, 0}, {12, 3}}}},
      {{{0, 0}, {10, 0}}, {}},
      // 90 % of (0,0.00001)-(5,0) lies within 1e-5 of the base: it stays.
      {{{0, 0.00001}, {5, 0}}, {}},
      {{{0, 1}}, {}},
  };
  for (const Case& c : cases) {
    auto line = Line(c.line);
    std::unique_ptr<CShapeArray> pieces(line->CreateDeffSection(base.get()));
    ASSERT_EQ(pieces->GetSize(), static_cast<int>(c.pieces.size()));
    for (size_t k = 0; k < c.pieces.size(); ++k) {
      CShape* p = pieces->GetAt(static_cast<int>(k));
      ASSERT_EQ(p->GetSize(), static_cast<int>(c.pieces[k].size()));
      for (size_t i = 0; i < c.pieces[k].size(); ++i) {
        EXPECT_EQ(p->GetAt(static_cast<int>(i))->x, c.pieces[k][i].x);
        EXPECT_EQ(p->GetAt(static_cast<int>(i))->y, c.pieces[k][i].y);
      }
    }
  }
  auto line = Line({{0, 0}, {5, 5}});
  std::unique_ptr<CShapeArray> none(line->CreateDeffSection(nullptr));
  EXPECT_EQ(none->GetSize(), 0);
}

TEST(ShapeGetMinimumShape, LowerEnvelope) {
  struct Case {
    std::initializer_list<XY> self, other;
    std::initializer_list<XY> want;
  } cases[] = {
      // No crossing, the other lower: its part over x = 2..8 (heights 0.2x).
      {{{2, 5}, {8, 5}}, {{0, 0}, {10, 2}}, {{2, 0.4}, {8, 1.6}}},
      // No crossing, this one lower: a copy.
      {{{2, -5}, {8, -5}}, {{0, 0}, {10, 2}}, {{2, -5}, {8, -5}}},
      // This line reaches beyond the other: a copy.
      {{{-1, 0}, {10, 0}}, {{0, -5}, {10, -5}}, {{-1, 0}, {10, 0}}},
      // The roof (0,-5)-(5,5)-(10,-5) crosses y = 0 at 2.5 and 7.5:
      // below the line on 0..2.5 and 7.5..10, above it between.
      {{{0, 0}, {10, 0}}, {{0, -5}, {5, 5}, {10, -5}}, {{0, -5}, {2.5, 0}, {7.5, 0}, {10, -5}}},
      // One crossing at (5,0): the other's left part, then this line.
      {{{0, 0}, {10, 0}}, {{0, -5}, {10, 5}}, {{0, -5}, {5, 0}, {10, 0}}},
      // The only crossing is the shared left end: one piece, the whole lower
      // line from its left end to its right end.
      {{{0, 0}, {10, 0}}, {{0, 0}, {10, -5}}, {{0, 0}, {10, -5}}},
      {{{0, 0}, {10, 0}}, {{0, 0}, {10, 5}}, {{0, 0}, {10, 0}}},
  };
  for (const Case& c : cases) {
    auto self = Line(c.self);
    auto other = Line(c.other);
    std::unique_ptr<CShape> env(self->GetMinimumShape(other.get()));
    ExpectCoords(*env, c.want);
  }
  // Degenerate input gives a copy of this line.
  auto self = Line({{0, 0}, {10, 0}});
  auto one = Line({{5, -5}});
  std::unique_ptr<CShape> a(self->GetMinimumShape(nullptr));
  std::unique_ptr<CShape> b(self->GetMinimumShape(one.get()));
  ExpectCoords(*a, {{0, 0}, {10, 0}});
  ExpectCoords(*b, {{0, 0}, {10, 0}});
  auto single = Line({{5, 5}});
  auto other = Line({{0, 0}, {10, 0}});
  std::unique_ptr<CShape> c(single->GetMinimumShape(other.get()));
  ExpectCoords(*c, {{5, 5}});
}

TEST(ShapeGetShapeNotOverlapRange, WhereTheLinesPart) {
  struct Case {
    std::initializer_list<XY> self, other;
    bool parts;
    XY from, to;
  } cases[] = {
      // A bump from x = 10 to 14 on a flat line.
      {{{0, 0}, {10, 0}, {12, 2}, {14, 0}, {20, 0}}, {{0, 0}, {20, 0}}, true, {10, 0}, {14, 0}},
      // The same with the flat line drawn right to left.
      {{{0, 0}, {10, 0}, {12, 2}, {14, 0}, {20, 0}}, {{20, 0}, {0, 0}}, true, {10, 0}, {14, 0}},
      // A vertical step down at x = 5: from the top of the step to the far end.
      {{{0, 0}, {5, 0}, {5, -2}, {10, -2}}, {{0, 0}, {10, 0}}, true, {5, 0}, {10, -2}},
      // Both have the step: they coincide.
      {{{0, 0}, {5, 0}, {5, -2}, {10, -2}}, {{0, 0}, {5, 0}, {5, -2}, {10, -2}}, false, {}, {}},
      // The same line with extra vertices: they coincide.
      {{{0, 0}, {3, 0}, {10, 0}}, {{0, 0}, {10, 0}}, false, {}, {}},
      // x-ranges that do not overlap.
      {{{0, 0}, {5, 0}}, {{6, 0}, {9, 1}}, false, {}, {}},
  };
  for (const Case& c : cases) {
    auto self = Line(c.self);
    auto other = Line(c.other);
    CDPoint from(1, 1), to(1, 1);
    self->GetShapeNotOverlapRange(other.get(), &from, &to);
    if (!c.parts) {
      EXPECT_FALSE(from.IsValidPoint());
      EXPECT_FALSE(to.IsValidPoint());
      continue;
    }
    EXPECT_NEAR(from.x, c.from.x, 1e-9);
    EXPECT_NEAR(from.y, c.from.y, 1e-9);
    EXPECT_NEAR(to.x, c.to.x, 1e-9);
    EXPECT_NEAR(to.y, c.to.y, 1e-9);
    // The two lines themselves are not touched.
    EXPECT_EQ(self->GetSize(), static_cast<int>(c.self.size()));
    EXPECT_EQ(other->GetSize(), static_cast<int>(c.other.size()));
  }
  auto self = Line({{0, 0}, {1, 0}});
  CDPoint from(1, 1), to(1, 1);
  self->GetShapeNotOverlapRange(nullptr, &from, &to);
  EXPECT_FALSE(from.IsValidPoint());
  EXPECT_FALSE(to.IsValidPoint());
}

// ---- Parallel line ----

TEST(ShapeGetDistanceShape, OffsetLines) {
  const double h = std::sqrt(0.5);
  struct Case {
    std::initializer_list<XY> line;
    double d;
    std::initializer_list<XY> want;
  } cases[] = {
      {{{0, 0}, {10, 0}}, 1, {{0, 1}, {10, 1}}},
      {{{10, 0}, {0, 0}}, 1, {{10, 1}, {0, 1}}},
      // Inner corner: the offset segments are joined at their crossing (9,1).
      {{{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 1}, {9, 1}, {9, 10}}},
      // Outer corner: no crossing, both ends are kept.
      {{{0, 0}, {10, 0}, {10, -10}}, 1, {{0, 1}, {10, 1}, {11, 0}, {11, -10}}},
      // The offset of the 0.5 m step folds back within 1 m of the line: dropped.
      {{{0, 0}, {10, 0}, {10, -0.5}, {20, -0.5}}, 1, {{0, 1}, {10, 1}, {10, 0.5}, {20, 0.5}}},
      {{{0, 0}, {0, 0}, {10, 0}}, 1, {{0, 1}, {0, 1}, {0, 1}, {10, 1}}},
      {{{3, 3}}, 1, {}},
      {{}, 1, {}},
  };
  for (const Case& c : cases) {
    auto line = Line(c.line);
    std::unique_ptr<CShape> off(line->GetDistanceShape(c.d, nullptr));
    ExpectCoords(*off, c.want, 1e-9);
  }
  // With a reference the direction comes from the reference at the midpoint:
  // 45 degrees, normal at 135 degrees.
  auto line = Line({{0, 0}, {10, 0}});
  auto reference = Line({{0, 0}, {10, 10}});
  std::unique_ptr<CShape> off(line->GetDistanceShape(1, reference.get()));
  ExpectCoords(*off, {{-h, h}, {10 - h, h}}, 1e-9);
  // A reference without a segment gives no direction.
  auto dot = Line({{1, 1}});
  std::unique_ptr<CShape> plain(line->GetDistanceShape(1, dot.get()));
  ExpectCoords(*plain, {{0, 1}, {10, 1}});
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
