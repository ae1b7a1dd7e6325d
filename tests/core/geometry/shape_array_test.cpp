#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_line.h"
#include "core/section/water_line.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/recording_dc.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x;
  double y;
};

CShape* Make(std::initializer_list<XY> pts, CShape* s = nullptr) {
  if (!s) s = new CShape;
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}

CShape* Square(double x0, double y0, double side) {
  return Make({{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}, {x0, y0}});
}

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

std::string Int(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string Dbl(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  std::string s(8, '\0');
  for (int i = 0; i < 8; ++i) s[static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return s;
}

std::string Store(CShapeArray& a) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    a.Serialize(ar);
  }
  return f.GetBytes();
}

void Load(CShapeArray& a, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  a.Serialize(ar);
}

// One stratum line "A" through (1,2) and (3,4), written out by hand:
// count 1, kind 2, name (length 1, 'A'), 2 vertices, then x, y, x, y.
const std::string kOneStratumLine = Bytes({0x01, 0x00, 0x00, 0x00,                          // count
                                           0x02, 0x00, 0x00, 0x00,                          // kind
                                           0x01, 0x41,                                      // "A"
                                           0x02, 0x00, 0x00, 0x00,                          // vertices
                                           0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                    // 1.0
                                           0, 0, 0, 0, 0, 0, 0x00, 0x40,                    // 2.0
                                           0, 0, 0, 0, 0, 0, 0x08, 0x40,                    // 3.0
                                           0, 0, 0, 0, 0, 0, 0x10, 0x40});                  // 4.0

}  // namespace

// ---- Ownership and the active shape ----

TEST(ShapeArrayOwnership, DeleteContentsFlagAndActiveShape) {
  CShape* a = Make({{0, 0}, {1, 1}});
  CShape* b = Make({{2, 2}, {3, 3}});
  {
    CShapeArray borrowed(0);
    borrowed.Add(a);
    borrowed.Add(b);
    EXPECT_EQ(borrowed.GetActiveShapeId(), 0);
    EXPECT_EQ(borrowed.GetActiveShapePtr(), a);
    borrowed.SetActiveShapeId(1);
    EXPECT_EQ(borrowed.GetActiveShapePtr(), b);
    for (int id : {-1, 2, 100}) {
      borrowed.SetActiveShapeId(id);
      EXPECT_EQ(borrowed.GetActiveShapePtr(), nullptr) << id;
    }
  }  // a borrowing array leaves its shapes alone
  CShapeArray owning;
  owning.Add(a);
  owning.Add(b);
  EXPECT_EQ(owning.GetSize(), 2);
  owning.DeleteAll();  // deletes them whatever the flag (the sanitizer would see a leak or a double delete)
  EXPECT_EQ(owning.GetSize(), 0);
  CShapeArray emptyArray;
  EXPECT_EQ(emptyArray.GetActiveShapePtr(), nullptr);
}

TEST(ShapeArrayOwnership, ReverseCopyAndCopyPoints) {
  CShapeArray a;
  a.Add(Make({{0, 0}, {1, 0}}, new CSpTisoLine));
  a.Add(Make({{5, 5}, {6, 6}, {7, 5}}, new CSpSuii));
  a.GetAt(0)->SetName("L");
  a.GetAt(0)->GetAt(1)->flag = 1;
  a.SetActiveShapeId(1);

  std::unique_ptr<CShapeArray> c(a.Copy());
  ASSERT_EQ(c->GetSize(), 2);
  EXPECT_EQ(c->GetActiveShapeId(), 0);  // not copied
  EXPECT_NE(c->GetAt(0), a.GetAt(0));
  EXPECT_EQ(c->GetAt(0)->WhatKind(), SHAPE_STRATUM_LINE);
  EXPECT_EQ(c->GetAt(1)->WhatKind(), SHAPE_WATER);
  EXPECT_STREQ(c->GetAt(0)->GetName(), "L");
  EXPECT_EQ(c->GetAt(0)->GetAt(1)->flag, 1);
  EXPECT_TRUE(c->GetAt(1)->CompareCoord(a.GetAt(1)));

  CShapeArray plain;
  plain.Add(Make({{9, 9}, {8, 8}}));
  plain.CopyPoints(&a);
  ASSERT_EQ(plain.GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plain.GetAt(i)->WhatKind(), SHAPE_PLAIN);
    EXPECT_STREQ(plain.GetAt(i)->GetName(), "");
    EXPECT_TRUE(plain.GetAt(i)->CompareCoord(a.GetAt(i)));
  }
  plain.CopyPoints(&plain);  // copying itself keeps its geometry
  ASSERT_EQ(plain.GetSize(), 2);
  EXPECT_TRUE(plain.GetAt(1)->CompareCoord(a.GetAt(1)));

  CShape* first = a.GetAt(0);
  a.Reverse();
  EXPECT_EQ(a.GetAt(1), first);
}

// ---- Archive ----

TEST(ShapeArrayArchive, StoresKindThenShapeBlock) {
  CShapeArray a;
  a.Add(Make({{1, 2}, {3, 4}}, new CSpTisoLine));
  a.GetAt(0)->SetName("A");
  const std::string bytes = Store(a);
  EXPECT_EQ(bytes.size(), 46u);
  EXPECT_EQ(bytes, kOneStratumLine);

  CShapeArray empty;
  EXPECT_EQ(Store(empty), Int(0));
}

TEST(ShapeArrayArchive, LoadingAppendsAfterTheShapesPresent) {
  CShapeArray a;
  CShape* existing = Make({{0, 0}, {9, 9}});
  a.Add(existing);
  a.SetActiveShapeId(0);
  Load(a, kOneStratumLine);
  ASSERT_EQ(a.GetSize(), 2);
  EXPECT_EQ(a.GetAt(0), existing);
  CShape* s = a.GetAt(1);
  EXPECT_EQ(s->WhatKind(), SHAPE_STRATUM_LINE);
  EXPECT_NE(dynamic_cast<CSpTisoLine*>(s), nullptr);
  EXPECT_STREQ(s->GetName(), "A");
  ASSERT_EQ(s->GetSize(), 2);
  EXPECT_EQ(s->GetAt(0)->x, 1);
  EXPECT_EQ(s->GetAt(0)->y, 2);
  EXPECT_EQ(s->GetAt(1)->x, 3);
  EXPECT_EQ(s->GetAt(1)->y, 4);

  // Round trip of several kinds keeps kinds, order and points.
  CShapeArray many;
  many.Add(Make({{0, 1}, {2, 3}}, new CSpSuii));
  many.Add(Make({{4, 5}}));
  many.Add(Make({{6, 7}, {8, 9}, {10, 11}}, new CSpTisoLine));
  CShapeArray back;
  Load(back, Store(many));
  ASSERT_EQ(back.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.GetAt(i)->WhatKind(), many.GetAt(i)->WhatKind());
    EXPECT_TRUE(back.GetAt(i)->CompareCoord(many.GetAt(i)));
  }
}

// A failed load throws CArchiveException and leaves the array as it was;
// whatever was read before the failure is freed (the leak checker watches).
TEST(ShapeArrayArchive, BadInputIsRefusedAndLeavesTheArrayUnchanged) {
  const std::string goodEntry = kOneStratumLine.substr(4);  // kind + shape block
  auto entry = [](std::int32_t kind) { return Int(kind) + Bytes({0x00}) + Int(0); };  // empty shape
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"unknown kind 9", Int(1) + entry(9)},
      {"unknown kind -2", Int(1) + entry(-2)},
      {"slip surface kind 3", Int(1) + entry(3)},
      {"working slip kind 8", Int(1) + entry(8)},
      {"bad kind after a good entry", Int(2) + goodEntry + entry(100)},
      {"negative count", Int(-1)},
      {"absurd count", Int(0x7FFFFFFF) + goodEntry},
      {"count beyond the stream", Int(3) + goodEntry + goodEntry},
      {"empty stream", ""},
  };
  for (const Case& c : cases) {
    CShapeArray a;
    CShape* keep = Make({{0, 0}, {1, 1}});
    a.Add(keep);
    EXPECT_THROW(Load(a, c.bytes), CArchiveException) << c.what;
    ASSERT_EQ(a.GetSize(), 1) << c.what;
    EXPECT_EQ(a.GetAt(0), keep);
  }
  // Every truncation of a valid stream is refused the same way.
  const std::string two = Int(2) + goodEntry + goodEntry;
  for (size_t cut = 0; cut < two.size(); ++cut) {
    CShapeArray a;
    EXPECT_THROW(Load(a, two.substr(0, cut)), CArchiveException) << "cut at " << cut;
    EXPECT_EQ(a.GetSize(), 0) << "cut at " << cut;
  }
  CShapeArray a;
  Load(a, two);
  EXPECT_EQ(a.GetSize(), 2);
}

// ---- Multi-point set ----

TEST(MultiPointSet, DefaultsOfInitAndInit2) {
  CMultiPointSet m;
  EXPECT_FALSE(m.m_upper.IsValidPoint());
  EXPECT_FALSE(m.m_lower.IsValidPoint());
  EXPECT_EQ(m.m_rangeKind, 1);
  EXPECT_EQ(m.m_allocStart, 1);
  EXPECT_EQ(m.m_pitch, NO_VALUE);
  EXPECT_EQ(m.m_heightH, NO_VALUE);
  EXPECT_EQ(m.m_slantL, NO_VALUE);
  EXPECT_EQ(m.m_offsetKind, 1);
  EXPECT_EQ(m.m_roundStep, 0);
  m.m_pitch = 3;
  m.Init2();
  EXPECT_EQ(m.m_rangeKind, 2);
  EXPECT_EQ(m.m_pitch, NO_VALUE);
  CMultiPointSet c;
  c = m;
  EXPECT_EQ(c.m_rangeKind, 2);
}

TEST(MultiPointSet, ArchiveLayoutAndVersions) {
  CMultiPointSet m;
  m.m_upper = CDPoint(1, 2);
  m.m_lower = CDPoint(3, 4);
  m.m_rangeKind = 0;
  m.m_allocStart = 0;
  m.m_pitch = 0.5;
  m.m_heightH = 1.5;
  m.m_slantL = 2.5;
  m.m_offsetKind = 0;
  m.m_roundStep = 0.1;
  // upper x, y, lower x, y, range kind, allocation start, pitch, H, L,
  // offset kind, rounding step.
  const std::string full = Dbl(1) + Dbl(2) + Dbl(3) + Dbl(4) + Int(0) + Int(0) + Dbl(0.5) + Dbl(1.5) + Dbl(2.5) +
                           Int(0) + Dbl(0.1);
  ASSERT_EQ(full.size(), 76u);
  CMemFile out;
  {
    CArchive ar(&out, CArchive::store);
    m.Serialize(ar, 1022);
  }
  EXPECT_EQ(out.GetBytes(), full);

  // 1022 on: everything.
  {
    CMemFile f(full);
    CArchive ar(&f, CArchive::load);
    CMultiPointSet r;
    r.Serialize(ar, 1022);
    EXPECT_EQ(f.GetPosition(), 76u);
    EXPECT_EQ(r.m_upper.x, 1);
    EXPECT_EQ(r.m_lower.y, 4);
    EXPECT_EQ(r.m_rangeKind, 0);
    EXPECT_EQ(r.m_allocStart, 0);
    EXPECT_EQ(r.m_slantL, 2.5);
    EXPECT_EQ(r.m_offsetKind, 0);
    EXPECT_EQ(r.m_roundStep, 0.1);
  }
  // 1020 and 1021: no allocation start, which keeps its value.
  const std::string without = Dbl(1) + Dbl(2) + Dbl(3) + Dbl(4) + Int(2) + Dbl(0.5) + Dbl(1.5) + Dbl(2.5) + Int(0) +
                              Dbl(0.2);
  for (int version : {1020, 1021}) {
    CMemFile f(without);
    CArchive ar(&f, CArchive::load);
    CMultiPointSet r;
    r.m_allocStart = 7;
    r.Serialize(ar, version);
    EXPECT_EQ(f.GetPosition(), 72u) << version;
    EXPECT_EQ(r.m_rangeKind, 2);
    EXPECT_EQ(r.m_allocStart, 7);
    EXPECT_EQ(r.m_pitch, 0.5);
    EXPECT_EQ(r.m_roundStep, 0.2);
  }
  // Before 1020: nothing is read.
  {
    CMemFile f(full);
    CArchive ar(&f, CArchive::load);
    CMultiPointSet r;
    r.Serialize(ar, 1019);
    EXPECT_EQ(f.GetPosition(), 0u);
    EXPECT_EQ(r.m_rangeKind, 1);
  }
  // A short record throws and leaves the settings as they were.
  {
    CMemFile f(full.substr(0, 50));
    CArchive ar(&f, CArchive::load);
    CMultiPointSet r;
    EXPECT_THROW(r.Serialize(ar, 1022), CArchiveException);
    EXPECT_FALSE(r.m_upper.IsValidPoint());
    EXPECT_EQ(r.m_rangeKind, 1);
  }
}

// ---- Extreme points and lookups ----

TEST(ShapeArrayLookup, ExtremePointsOverAllShapes) {
  CShapeArray none;
  EXPECT_EQ(none.Left().x, 9e32);
  EXPECT_EQ(none.Left().y, NO_VALUE);
  EXPECT_EQ(none.Right().x, NO_VALUE);
  EXPECT_EQ(none.Bottom().y, 9e32);
  EXPECT_FALSE(none.Top().IsValidPoint());

  CShapeArray a;
  a.Add(new CShape);  // empty: skipped
  a.Add(Make({{2, 5}, {4, -1}}));
  a.Add(Make({{-3, 2}, {8, 3}, {1, 7}}));
  a.Add(Make({{-3, 6}, {8, 9}}));  // ties in x are not better: the first stays
  EXPECT_EQ(a.Left().x, -3);
  EXPECT_EQ(a.Left().y, 2);
  EXPECT_EQ(a.Right().x, 8);
  EXPECT_EQ(a.Right().y, 3);
  EXPECT_EQ(a.Bottom().y, -1);
  EXPECT_EQ(a.Top().y, 9);
}

TEST(ShapeArrayLookup, FindPolygonPrefersTheLaterOfNestedPolygons) {
  CShapeArray a;
  a.Add(Square(0, 0, 10));
  a.Add(Square(2, 2, 4));
  a.Add(Square(20, 0, 5));
  CDPoint inner(3, 3);
  EXPECT_EQ(a.FindPolygon(&inner), a.GetAt(1));
  EXPECT_EQ(a.GetActiveShapeId(), 1);
  EXPECT_EQ(a.GetLastFoundPolygon(), a.GetAt(1));
  CDPoint outerOnly(8, 8);
  EXPECT_EQ(a.FindPolygon(&outerOnly), a.GetAt(0));
  EXPECT_EQ(a.GetActiveShapeId(), 0);
  CDPoint nowhere(15, 1);
  EXPECT_EQ(a.FindPolygon(&nowhere), nullptr);
  EXPECT_EQ(a.GetActiveShapeId(), 0);  // unchanged on failure
  EXPECT_EQ(a.GetLastFoundPolygon(), a.GetAt(0));
}

TEST(ShapeArrayLookup, NearestShapePointAndVertex) {
  CShapeArray none;
  CDPoint q(1, 1);
  double d = 0;
  EXPECT_EQ(none.FindNearShape(&q, d), nullptr);
  EXPECT_EQ(d, 9e32);
  CDPoint p = none.FindNearPoint(&q, d, nullptr);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 1);
  EXPECT_EQ(d, 9e32);
  EXPECT_FALSE(none.GetOnlineNear(&q, d).IsValidPoint());

  CShapeArray a;
  a.Add(Make({{0, 5}, {10, 5}}));   // 4 above q
  a.Add(Make({{3, 0}, {3, 10}}));   // 2 right of q
  a.Add(Make({{1, 1}, {20, 20}}));  // through q's vertex exactly
  CDPoint r(1, 1);
  // Nearest point on a line: the third shape passes through q.
  a.GetOnlineNear(&r, d);
  EXPECT_NEAR(d, 0, 1e-12);
  EXPECT_EQ(a.FindNearShape(&r, d), a.GetAt(2));
  // Nearest vertex, with and without the shape that holds q itself.
  p = a.FindNearPoint(&r, d, nullptr);
  EXPECT_EQ(d, 0);
  p = a.FindNearPoint(&r, d, a.GetAt(2));
  EXPECT_EQ(p.x, 3);  // (3,0): sqrt(5), nearer than (0,5): sqrt(17)
  EXPECT_EQ(p.y, 0);
  EXPECT_NEAR(d, std::sqrt(5.0), 1e-12);
  CDPoint s(1, 4.5);
  EXPECT_EQ(a.FindNearShape(&s, d), a.GetAt(0));
  EXPECT_NEAR(d, 0.5, 1e-12);
}

TEST(ShapeArrayLookup, CrossPointOfASegmentNearestOrFarthest) {
  CShapeArray a;
  a.Add(Make({{2, -5}, {2, 5}}));
  a.Add(Make({{7, -5}, {7, 5}}));
  a.Add(Make({{20, -5}, {20, 5}}));  // beyond the segment
  CDPoint from(0, 0), to(10, 0), out;
  ASSERT_TRUE(a.GetCrossPoint(&from, &to, &out, false, 0));
  EXPECT_NEAR(out.x, 2, 1e-12);
  ASSERT_TRUE(a.GetCrossPoint(&from, &to, &out, true, 0));
  EXPECT_NEAR(out.x, 7, 1e-12);
  CDPoint up(0, 10), up2(10, 10);
  CDPoint untouched(-1, -1);
  EXPECT_FALSE(a.GetCrossPoint(&up, &up2, &untouched, false, 0));
  EXPECT_EQ(untouched.x, -1);
}

// The lower half of the circle of radius 10 about (0,10): from (-10,10)
// through (0,0) to (10,10).
TEST(ShapeArrayLookup, WhereAnArcLeavesThePolygons) {
  const CArc arc(0, 10, 10, HALF_TURN, FULL_TURN);
  CShapeArray cover;
  cover.Add(Square(-20, -5, 40));  // holds the whole arc
  CDPoint out;
  CArc a1 = arc;
  ASSERT_TRUE(cover.GetCrossPoint(&a1, &out, true));
  EXPECT_NEAR(out.x, 10, 1e-9);
  EXPECT_NEAR(out.y, 10, 1e-9);
  ASSERT_TRUE(cover.GetCrossPoint(&a1, &out, false));
  EXPECT_NEAR(out.x, -10, 1e-9);
  EXPECT_NEAR(out.y, 10, 1e-9);

  // A band 0 <= x <= 20 below y = 20 cuts the arc at its bottom (0,0) into a
  // piece outside and a piece inside. From the start the first piece lies
  // outside: the arc's start. From the end the last piece lies inside and
  // the one before it does not: the start of the last piece.
  CShapeArray band;
  band.Add(Make({{0, -5}, {20, -5}, {20, 20}, {0, 20}, {0, -5}}));
  ASSERT_TRUE(band.GetCrossPoint(&a1, &out, true));
  EXPECT_NEAR(out.x, -10, 1e-9);
  EXPECT_NEAR(out.y, 10, 1e-9);
  ASSERT_TRUE(band.GetCrossPoint(&a1, &out, false));
  EXPECT_NEAR(out.x, 0, 1e-9);
  EXPECT_NEAR(out.y, 0, 1e-9);
}

TEST(ShapeArrayLookup, FirstEntryOrExitOfASegment) {
  CShapeArray a;
  a.Add(Square(0, 0, 10));
  CDPoint out;
  CDPoint p(-5, 5), q(5, 5);
  EXPECT_EQ(a.FirstInOutPoint(&p, &q, &out), 1);  // enters at x = 0
  EXPECT_NEAR(out.x, 0, 1e-12);
  EXPECT_NEAR(out.y, 5, 1e-12);
  CDPoint r(5, 5), s(15, 5);
  EXPECT_EQ(a.FirstInOutPoint(&r, &s, &out), 2);  // leaves at x = 10
  EXPECT_NEAR(out.x, 10, 1e-12);
  CDPoint t(-5, 20), u(15, 20);
  EXPECT_EQ(a.FirstInOutPoint(&t, &u, &out), 0);
  CDPoint v(2, 2), w(8, 8);
  EXPECT_EQ(a.FirstInOutPoint(&v, &w, &out), 0);  // wholly inside: no crossing
}

TEST(ShapeArrayDraw, OnlyTheActiveShapeIsHighlighted) {
  CRecordingDC dc;
  ViewInf view;
  view.m_pDC = &dc;
  view.SetArea(0, 30, 30, 0);
  view.m_scale = 10;
  view.m_centerX = 150;
  view.m_centerY = 150;
  CShapeArray a;
  a.Add(Make({{0, 0}, {10, 0}}));
  a.Add(Make({{0, 5}, {10, 5}}));
  auto widths = [&]() {
    std::vector<int> w;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line)) w.push_back(op.pen.width);
    return w;
  };
  a.SetActiveShapeId(1);
  a.Draw(&view, true, -1, -1, 0);
  EXPECT_EQ(widths(), (std::vector<int>{1, 2}));
  for (int id : {5, -1}) {
    dc.Clear();
    a.SetActiveShapeId(id);
    a.Draw(&view, true, -1, -1, 0);
    EXPECT_EQ(widths(), (std::vector<int>{1, 1})) << id;
  }
  dc.Clear();
  a.SetActiveShapeId(0);
  a.Draw(&view, false, -1, -1, 0);
  EXPECT_EQ(widths(), (std::vector<int>{1, 1}));
}

}  // namespace TALUSK_UNITY_ID
