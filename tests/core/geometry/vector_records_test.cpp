/*
 * Pins down the arithmetic, the handling of unset values and the stored bytes of the point and
 * line records. Stored and Loaded pass a record through its own Serialize over an in-memory file,
 * so the tests can compare bytes and feed in hand-built or shortened ones. NO_VALUE marks an unset
 * coordinate: lengths and distances then come out as 0, and derived points as unset. A line holds
 * a start and a direction, not two end points, so expected line values follow from end minus
 * start.
 */
#include "core/geometry/vector_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using namespace testutil;

// Taken by value, so Serialize gets an object it may change even when the caller passes a
// temporary.
template <class T>
Bytes Stored(T record) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar, 0);
    // Bytes may still sit in the archive's buffer, so they are flushed and the archive is closed
    // by the inner block before the file is read.
    ar.Flush();
  }
  return file.GetData();
}

// The second argument is the state the record has before loading; by default it is a freshly
// constructed one.
template <class T>
T Loaded(const Bytes& bytes, T record = T()) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  record.Serialize(ar, 0);
  return record;
}

const double kPi = 3.14159265358979323846;

TEST(Point2D, DefaultsDefinitionAndArithmetic) {
  Point2D p;
  EXPECT_EQ(NO_VALUE, p.x);
  EXPECT_EQ(NO_VALUE, p.y);
  EXPECT_FALSE(p.IsDefined(NO_VALUE));
  EXPECT_TRUE(Point2D(1, 2).IsDefined(NO_VALUE));
  EXPECT_FALSE(Point2D(1, 2).IsDefined(2));  // defined against any value

  Point2D a(1, 2), b(4, -2);
  Point2D s = a + b, d = a - b, k = a * 3;
  EXPECT_EQ(5, s.x);
  EXPECT_EQ(0, s.y);
  EXPECT_EQ(-3, d.x);
  EXPECT_EQ(4, d.y);
  EXPECT_EQ(3, k.x);
  EXPECT_EQ(6, k.y);
  double x = 0, y = 0;
  b.GetElement(x, y);
  EXPECT_EQ(4, x);
  EXPECT_EQ(-2, y);
  b.Init();
  EXPECT_FALSE(b.IsDefined(NO_VALUE));
  b.SetPoint(7, 8);
  EXPECT_EQ(8, b.y);

  // The limit applies to the sum of the differences: 6e-10 in each coordinate is under 1e-9 by
  // itself, yet 1.2e-9 together makes the points differ.
  EXPECT_FALSE(Point2D(1, 1) != Point2D(1 + 4e-10, 1 + 4e-10));  // |dx| + |dy| = 8e-10
  EXPECT_TRUE(Point2D(1, 1) != Point2D(1 + 6e-10, 1 + 6e-10));   // 1.2e-9
}

TEST(Point2D, LengthsUnitVectorsAndDistances) {
  EXPECT_DOUBLE_EQ(5, Point2D(3, -4).GetVecSize());
  // An unset point has length 0, not a huge number worked out from the marks. A length of 1e-10
  // also counts as exactly 0.
  EXPECT_EQ(0, Point2D().GetVecSize());
  EXPECT_EQ(0, Point2D(1e-10, 0).GetVecSize());

  Point2D u = Point2D(3, -4).GetVecUnit();
  EXPECT_DOUBLE_EQ(0.6, u.x);
  EXPECT_DOUBLE_EQ(-0.8, u.y);
  // The two forms treat a vector without length differently: GetVecUnit returns an unset point,
  // while SetVecUnit leaves the coordinates as they were.
  for (Point2D none : {Point2D(0, 0), Point2D(1e-10, 0), Point2D()}) {
    EXPECT_FALSE(none.GetVecUnit().IsDefined(NO_VALUE));
    Point2D same = none;
    same.SetVecUnit();
    EXPECT_EQ(none.x, same.x);
    EXPECT_EQ(none.y, same.y);
  }
  Point2D v(0, -2);
  v.SetVecUnit();
  EXPECT_EQ(0, v.x);
  EXPECT_EQ(-1, v.y);

  EXPECT_DOUBLE_EQ(5, Point2D(1, 1).GetDistance(Point2D(4, 5)));
  EXPECT_EQ(0, Point2D(1, 1).GetDistance(Point2D(1 + 1e-10, 1)));  // exactly 0
  // A distance of 0 therefore does not tell coinciding points from unset ones; IsDefined has to be
  // asked for that.
  EXPECT_EQ(0, Point2D(1, 1).GetDistance(Point2D()));
  EXPECT_EQ(0, Point2D().GetDistance(Point2D(1, 1)));
}

TEST(Point2D, RotationIsCounterclockwiseAboutTheCentre) {
  // (3, 1) about (1, 1) by +90 degrees: d = (2, 0) -> (0, 2) -> (1, 3).
  Point2D r = Point2D(3, 1).GetRotatedPoint(kPi / 2, Point2D(1, 1));
  // A tolerance is needed because the cosine of the double nearest to pi/2 is about 6e-17, not 0.
  EXPECT_NEAR(1, r.x, 1e-12);
  EXPECT_NEAR(3, r.y, 1e-12);
  Point2D back = r.GetRotatedPoint(-kPi / 2, Point2D(1, 1));
  EXPECT_NEAR(3, back.x, 1e-12);
  EXPECT_NEAR(1, back.y, 1e-12);
}

TEST(Point2D, SerializeIsTwoDoubles) {
  // x comes first, then y, and an unset coordinate is written as an ordinary double.
  EXPECT_EQ(Cat({kOne, kNoValue}), Stored(Point2D(1, NO_VALUE)));
  Point2D p = Loaded<Point2D>(Cat({kMinus1_5, kTwo}));
  EXPECT_EQ(-1.5, p.x);
  EXPECT_EQ(2, p.y);
  // A short stream throws and leaves the point as it was.
  Point2D kept(9, 9);
  EXPECT_THROW(kept = Loaded<Point2D>(kOne, kept), CArchiveException);
  EXPECT_EQ(9, kept.x);
}

TEST(Point3D, SizesUnitsDistancesAndProjection) {
  Point3D p(2, 3, 6);  // length 7
  EXPECT_DOUBLE_EQ(7, p.GetVecSize());
  Point3D u = p.GetVecUnit();
  EXPECT_DOUBLE_EQ(2.0 / 7, u.x);
  EXPECT_DOUBLE_EQ(6.0 / 7, u.z);
  EXPECT_FALSE(Point3D(0, 1e-10, 0).GetVecUnit().IsDefined(NO_VALUE));
  EXPECT_FALSE(Point3D(1, 2, NO_VALUE).IsDefined(NO_VALUE));
  // One unset coordinate is enough to make the whole point undefined and its length 0.
  EXPECT_EQ(0, Point3D(1, 2, NO_VALUE).GetVecSize());
  // The difference is (2, 3, 6), so the length is again the root of 4 + 9 + 36 = 49.
  EXPECT_DOUBLE_EQ(7, Point3D(1, 1, 1).GetDistance(Point3D(3, 4, 7)));
  EXPECT_EQ(0, Point3D(1, 1, 1).GetDistance(Point3D(1, 1, 1 + 1e-10)));
  Point2D q = p.GetProjection();
  EXPECT_EQ(2, q.x);
  EXPECT_EQ(3, q.y);
  Point3D fromPlane(Point2D(4, 5), 6);
  EXPECT_EQ(6, fromPlane.z);
  EXPECT_TRUE(Point3D(0, 0, 0) != Point3D(0, 0, 2e-9));
  // All three coordinates count towards the one limit of the comparison.
  EXPECT_FALSE(Point3D(0, 0, 0) != Point3D(3e-10, 3e-10, 3e-10));  // sum 9e-10
  // (3, 4, 7) doubled is (6, 8, 14), and the subtraction brings z to 0.
  Point3D s = (p + Point3D(1, 1, 1)) * 2 - Point3D(0, 0, 14);
  EXPECT_EQ(6, s.x);
  EXPECT_EQ(8, s.y);
  EXPECT_EQ(0, s.z);
}

TEST(Point3D, RotationAboutEachAxis) {
  // d = (1, 2, 3) from centre (1, 1, 1), a quarter turn (cos 0, sin 1):
  //   about x: (1, -3, 2); about y: (3, 2, -1); about z: (-2, 1, 3); then + centre.
  Point3D centre(1, 1, 1);
  Point3D p(2, 3, 4);
  struct Case {
    int axis;
    Point3D expected;
  } cases[] = {{0, Point3D(2, -2, 3)}, {1, Point3D(4, 3, 0)}, {2, Point3D(-1, 2, 4)}};
  for (const auto& c : cases) {
    Point3D r = p.GetRotatedPoint(kPi / 2, c.axis, centre);
    EXPECT_NEAR(c.expected.x, r.x, 1e-12) << c.axis;
    EXPECT_NEAR(c.expected.y, r.y, 1e-12) << c.axis;
    EXPECT_NEAR(c.expected.z, r.z, 1e-12) << c.axis;
  }
  // An axis outside 0 to 2 gives an unset point, not the unrotated one.
  EXPECT_FALSE(p.GetRotatedPoint(1, 3, centre).IsDefined(NO_VALUE));
  EXPECT_FALSE(p.GetRotatedPoint(1, -1, centre).IsDefined(NO_VALUE));
}

TEST(Point3D, SerializeIsThreeDoubles) {
  EXPECT_EQ(Cat({kThree, kTwo, kOne}), Stored(Point3D(3, 2, 1)));
  Point3D p = Loaded<Point3D>(Cat({kOne, kMinus1_5, kNoValue}));
  EXPECT_EQ(1, p.x);
  EXPECT_EQ(-1.5, p.y);
  EXPECT_EQ(NO_VALUE, p.z);
  // Two doubles are 16 of the 24 bytes a point needs.
  EXPECT_THROW(Loaded<Point3D>(Cat({kOne, kTwo})), CArchiveException);
}

TEST(Point4D, HoldsFourValuesInOrder) {
  Point4D p(1, 2, 3, 4);
  EXPECT_EQ(1, p.x);
  EXPECT_EQ(4, p.w);
  p.Init();
  EXPECT_EQ(NO_VALUE, p.x);
  EXPECT_EQ(NO_VALUE, p.w);
  EXPECT_EQ(NO_VALUE, Point4D().z);
}

TEST(Line2D, SetLinePointRules) {
  Line2D line(Point2D(1, 1), Point2D(4, 5));
  EXPECT_EQ(3, line.direction.x);
  EXPECT_EQ(4, line.direction.y);
  EXPECT_TRUE(line.IsDefined(NO_VALUE));

  line.SetLinePoint(Point2D(), Point2D(9, 9));  // unset start: nothing changes
  EXPECT_EQ(1, line.start.x);
  EXPECT_EQ(3, line.direction.x);

  line.SetLinePoint(Point2D(2, 2), Point2D());  // unset end: start replaced, direction kept
  // Keeping the direction shifts the whole line: its end is now (2, 2) + (3, 4) = (5, 6).
  EXPECT_EQ(2, line.start.x);
  EXPECT_EQ(3, line.direction.x);
  EXPECT_EQ(4, line.direction.y);

  EXPECT_FALSE(Line2D().IsDefined(NO_VALUE));
  // Both points are set, but they give no direction, so the line counts as undefined.
  EXPECT_FALSE(Line2D(Point2D(1, 1), Point2D(1, 1)).IsDefined(NO_VALUE));  // no length
  line.Init();
  EXPECT_FALSE(line.start.IsDefined(NO_VALUE));
}

TEST(Line2D, PointsAlongTheLine) {
  Line2D line(Point2D(1, 1), Point2D(4, 5));  // direction (3, 4), length 5
  EXPECT_DOUBLE_EQ(5, line.GetLength());
  Point2D e = line.GetEndPoint();
  EXPECT_EQ(4, e.x);
  EXPECT_EQ(5, e.y);
  // Start plus half the direction: (1 + 1.5, 1 + 2).
  Point2D m = line.GetMiddlePoint();
  EXPECT_EQ(2.5, m.x);
  EXPECT_EQ(3, m.y);
  // The argument is a length measured from the start, not a fraction of the line; 10 lands past
  // the end, which is 5 away.
  Point2D d = line.GetDistancePoint(10);  // (1, 1) + (0.6, 0.8) * 10
  EXPECT_DOUBLE_EQ(7, d.x);
  EXPECT_DOUBLE_EQ(9, d.y);
  EXPECT_EQ(1, line.GetStartPoint().x);

  // The direction (3, 4) turns a quarter counterclockwise to (-4, 3) and is scaled to length 1.
  // The given point becomes the start and need not lie on the line: at x = 2 the line's height is
  // about 2.33.
  Line2D normal = line.GetNormalLines(Point2D(2, 3));  // direction (-0.8, 0.6)
  EXPECT_EQ(2, normal.start.x);
  EXPECT_DOUBLE_EQ(-0.8, normal.direction.x);
  EXPECT_DOUBLE_EQ(0.6, normal.direction.y);

  Line2D none;
  EXPECT_EQ(0, none.GetLength());
  EXPECT_FALSE(none.GetEndPoint().IsDefined(NO_VALUE));
  EXPECT_FALSE(none.GetMiddlePoint().IsDefined(NO_VALUE));
  EXPECT_FALSE(none.GetDistancePoint(1).IsDefined(NO_VALUE));
  EXPECT_FALSE(none.GetNormalLines(Point2D(0, 0)).IsDefined(NO_VALUE));
}

TEST(Line2D, GetXAndGetYAreUnbounded) {
  Line2D line(Point2D(1, 1), Point2D(3, 5));  // y = 2x - 1
  EXPECT_DOUBLE_EQ(19, line.GetY(10));         // beyond the end point
  EXPECT_DOUBLE_EQ(-3, line.GetY(-1));
  // Solved from the start with slope 2: 1 + (10 - 1) / 2 = 5.5.
  EXPECT_DOUBLE_EQ(5.5, line.GetX(10));
  Line2D vertical(Point2D(2, 0), Point2D(2, 5));
  // A vertical line has no single height, so even x = 2, where it stands, gives NO_VALUE. A
  // horizontal line behaves the same way for GetX.
  EXPECT_EQ(NO_VALUE, vertical.GetY(2));
  EXPECT_DOUBLE_EQ(2, vertical.GetX(100));
  Line2D horizontal(Point2D(0, 3), Point2D(5, 3));
  EXPECT_EQ(NO_VALUE, horizontal.GetX(3));
  // A line without values has no height anywhere (not a number made of NO_VALUE).
  EXPECT_EQ(NO_VALUE, Line2D().GetY(1));
  EXPECT_EQ(NO_VALUE, Line2D().GetX(1));
  // A start alone is not enough, because the direction is still unset.
  Line2D startOnly;
  startOnly.start = Point2D(1, 1);
  EXPECT_EQ(NO_VALUE, startOnly.GetY(2));
}

// Angles run up to +pi, which is what the negative x direction gives, and directions below the x
// axis are negative. A direction too short to count gives 0, as an undefined line does, so 0 alone
// does not prove that a line points along x.
TEST(Line2D, AngleRange) {
  struct Case {
    Point2D dir;
    double angle;
  } cases[] = {
      {Point2D(1, 0), 0},        {Point2D(-1, 0), kPi},          {Point2D(0, -1), -kPi / 2},
      {Point2D(0, 2), kPi / 2},  {Point2D(-1, -1), -3 * kPi / 4}, {Point2D(1e-10, 0), 0},
  };
  for (const auto& c : cases) {
    // Starting away from the origin shows that the angle depends on the direction alone.
    Line2D line(Point2D(5, 5), Point2D(5, 5) + c.dir);
    EXPECT_DOUBLE_EQ(c.angle, line.GetAngle()) << c.dir.x << "," << c.dir.y;
  }
  EXPECT_EQ(0, Line2D().GetAngle());
}

TEST(Line2D, SerializeIsStartThenDirection) {
  Line2D line(Point2D(1, 2), Point2D(4, 3.5));  // direction (3, 1.5)
  const Bytes k1_5 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F};
  EXPECT_EQ(Cat({kOne, kTwo, kThree, k1_5}), Stored(line));
  // The last two doubles go into the direction as they stand; read as an end point they would have
  // given (-3.5, 2) instead.
  Line2D back = Loaded<Line2D>(Cat({kTwo, kOne, kMinus1_5, kThree}));
  EXPECT_EQ(2, back.start.x);
  EXPECT_EQ(1, back.start.y);
  EXPECT_EQ(-1.5, back.direction.x);
  EXPECT_EQ(3, back.direction.y);
  Line2D kept(Point2D(0, 0), Point2D(1, 1));
  // Three of the four doubles are present, so the stream ends inside the direction.
  EXPECT_THROW(kept = Loaded<Line2D>(Cat({kTwo, kOne, kOne}), kept), CArchiveException);
  EXPECT_EQ(1, kept.direction.x);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
