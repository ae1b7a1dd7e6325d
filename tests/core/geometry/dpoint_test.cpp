/*
 * Tests the point type under the other geometry: the NO_VALUE marker for an unset coordinate, the
 * flag carried beside x and y, equality with a tolerance, arithmetic and drawing. Copying a point
 * keeps its flag, while arithmetic and conversion from a device point give flag 0. Drawing is
 * checked through the rectangles a CRecordingDC records, with and without a view to map the point.
 */
#include "core/geometry/dpoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/case/view_inf.h"
#include "platform/core/recording_dc.h"
#include "tests/support/view_fixture.h"

namespace {

TEST(NoValue, IsMinusNineE32WithItsStoredBytes) {
  // The value files carry: -9e32 as a little-endian IEEE double.
  const std::uint8_t expected[8] = {0xDA, 0x1B, 0xA6, 0x6B, 0xCC, 0x2F, 0xC6, 0xC6};
  std::uint8_t bytes[8];
  double v = NO_VALUE;
  // The bytes are compared as the machine holds them in memory, so this also requires a
  // little-endian host.
  std::memcpy(bytes, &v, 8);
  EXPECT_EQ(0, std::memcmp(bytes, expected, 8));
}

TEST(CDPoint, DefaultAndInitAreNotSet) {
  CDPoint p;
  EXPECT_EQ(NO_VALUE, p.x);
  EXPECT_EQ(NO_VALUE, p.y);
  EXPECT_EQ(0, p.flag);
  EXPECT_FALSE(p.IsValidPoint());

  p.SetData(1.5, -2.5, 7);
  EXPECT_TRUE(p.IsValidPoint());
  EXPECT_EQ(7, p.GetFlag());
  p.Init();
  EXPECT_EQ(NO_VALUE, p.x);
  EXPECT_EQ(NO_VALUE, p.y);
  EXPECT_EQ(0, p.flag);
}

TEST(CDPoint, ValidityLooksAtEachCoordinateExactly) {
  EXPECT_FALSE(CDPoint(NO_VALUE, 0).IsValidPoint());
  EXPECT_FALSE(CDPoint(0, NO_VALUE).IsValidPoint());
  // Half of NO_VALUE is an ordinary number: arithmetic must come after the test.
  CDPoint half = CDPoint(NO_VALUE, NO_VALUE) * 0.5;
  // Halving is exact in binary, so plain equality is enough here.
  EXPECT_EQ(-4.5e32, half.x);
  EXPECT_TRUE(half.IsValidPoint());
}

TEST(CDPoint, ConstructionAndAssignmentCarryTheFlagAsStated) {
  CDPoint src(3, 4);
  src.SetFlag(9);
  CDPoint copy(&src);
  EXPECT_EQ(9, copy.flag);
  CDPoint assigned;
  assigned = src;
  EXPECT_EQ(9, assigned.flag);
  EXPECT_EQ(4, assigned.y);

  CDPoint fromDevice(CPoint(-5, 12));
  EXPECT_EQ(-5, fromDevice.x);
  EXPECT_EQ(12, fromDevice.y);
  EXPECT_EQ(0, fromDevice.flag);
  // The target still holds flag 9 from src; assigning a device point must clear it as well as
  // replace the coordinates.
  assigned = CPoint(2, 3);
  EXPECT_EQ(2, assigned.x);
  EXPECT_EQ(3, assigned.y);
  EXPECT_EQ(0, assigned.flag);
}

TEST(CDPoint, EqualityIsDistanceBelowOneTenThousandth) {
  struct Case {
    CDPoint a, b;
    int equal;
  } cases[] = {
      {CDPoint(), CDPoint(), 1},                    // two unset points: distance 0
      {CDPoint(), CDPoint(0, 0), 0},                // unset against a real point
      {CDPoint(0, 0), CDPoint(0.00009, 0), 1},      // 0.00009 apart
      {CDPoint(0, 0), CDPoint(0, 0.0001), 0},       // exactly 0.0001 apart is not equal
      {CDPoint(0, 0), CDPoint(-0.0001, 0), 0},
      {CDPoint(0, 0), CDPoint(0.00006, 0.00006), 1},  // hypot 0.0000849
      {CDPoint(0, 0), CDPoint(0.00008, 0.00008), 0},  // hypot 0.000113, each axis below the tolerance
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.equal, c.a == c.b) << c.b.x << "," << c.b.y;
    // The operators return 0 or 1, and != has to be the exact opposite of == in every row.
    EXPECT_EQ(1 - c.equal, c.a != c.b) << c.b.x << "," << c.b.y;
  }
  CDPoint flagged(1, 1);
  // The flag takes no part in equality: 5 against 0 still compares equal.
  flagged.SetFlag(5);
  EXPECT_EQ(1, flagged == CDPoint(1, 1));
}

TEST(CDPoint, ArithmeticIsComponentWiseWithFlagZero) {
  CDPoint a(1, 2);
  a.SetFlag(3);
  CDPoint b(4, -6);
  // Both operands have flag 3, so a result that copied either one would show up in the sum of
  // flags below.
  b.SetFlag(3);
  CDPoint s = a + b;
  CDPoint d = a - b;
  CDPoint m = a * 2.5;
  CDPoint q = b / 4;
  EXPECT_EQ(5, s.x);
  EXPECT_EQ(-4, s.y);
  EXPECT_EQ(-3, d.x);
  EXPECT_EQ(8, d.y);
  EXPECT_EQ(2.5, m.x);
  EXPECT_EQ(5, m.y);
  EXPECT_EQ(1, q.x);
  EXPECT_EQ(-1.5, q.y);
  EXPECT_EQ(0, s.flag + d.flag + m.flag + q.flag);
}

TEST(CDPoint, DrawWithoutViewTruncatesTowardZero) {
  CRecordingDC dc;
  CDPoint(10.9, -7.9).Draw(&dc, nullptr, true);   // 10, -7
  CDPoint(10.9, -7.9).Draw(&dc, nullptr, false);
  auto rects = dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(2u, rects.size());
  // The square reaches 3 up and left and 4 down and right of (10, -7): 7 to 14 and -10 to -3.
  // Rounding would have centred it on (11, -8). With false the reach is 2 on every side, giving 8
  // to 12 and -9 to -5.
  EXPECT_EQ(CPoint(7, -10), rects[0].pts[0]);
  EXPECT_EQ(CPoint(14, -3), rects[0].pts[1]);
  EXPECT_EQ(CPoint(8, -9), rects[1].pts[0]);
  EXPECT_EQ(CPoint(12, -5), rects[1].pts[1]);
}

TEST(CDPoint, DrawWithViewUsesTheViewsMapping) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 40, 0, 500, 400);
  CDPoint p(12.3, 4.5);
  // The expected centre comes from the view itself, so the test depends on the margins and not on
  // the details of the mapping.
  CPoint d = view.LPtoDP(&p);
  p.Draw(&dc, &view, true);
  p.Draw(&dc, &view, false);
  auto rects = dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(2u, rects.size());
  EXPECT_EQ(CPoint(d.x - 3, d.y - 3), rects[0].pts[0]);
  EXPECT_EQ(CPoint(d.x + 4, d.y + 4), rects[0].pts[1]);
  EXPECT_EQ(CPoint(d.x - 2, d.y - 2), rects[1].pts[0]);
  EXPECT_EQ(CPoint(d.x + 2, d.y + 2), rects[1].pts[1]);
}

TEST(CDPoint, DrawOfUnsetPointWithoutViewStaysInsideTheIntRange) {
  CRecordingDC dc;
  CDPoint().Draw(&dc, nullptr, true);
  auto rects = dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(1u, rects.size());
  // An unset coordinate is far outside int, and converting it directly is undefined in C++. Left
  // below right shows that adding the margins did not overflow either.
  EXPECT_LT(rects[0].pts[0].x, rects[0].pts[1].x);
  CDPoint(1, 1).Draw(nullptr, nullptr, true);  // no device context: nothing to draw on
}

}  // namespace
