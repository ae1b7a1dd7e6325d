/*
 * Implements small vector records and a 2D line built on them, with NO_VALUE marking a missing
 * coordinate. A line is kept as a start point and a direction whose length is the segment's own,
 * so the end point, middle, length and angle are worked out from those two on request. Lengths
 * under 1e-9 count as zero, and the unit-vector and line queries rely on that to avoid dividing by
 * almost nothing. Plain arithmetic and rotation don't check for NO_VALUE, so callers test
 * IsDefined first where a coordinate may be missing.
 */
#include "core/geometry/vector_records.h"

#include <algorithm>
#include <cmath>

#include "platform/core/archive.h"

namespace {

constexpr double kTiny = 1e-9;

double CutTiny(double v) { return v < kTiny ? 0.0 : v; }

}  // namespace

// ---- Point2D ----

void Point2D::Init() {
  x = NO_VALUE;
  y = NO_VALUE;
}

void Point2D::SetPoint(double px, double py) {
  x = px;
  y = py;
}

void Point2D::GetElement(double& px, double& py) const {
  px = x;
  py = y;
}

Point2D Point2D::operator+(const Point2D& p) const { return Point2D(x + p.x, y + p.y); }

Point2D Point2D::operator-(const Point2D& p) const { return Point2D(x - p.x, y - p.y); }

Point2D Point2D::operator*(double k) const { return Point2D(x * k, y * k); }

// The differences are summed, not tested one by one: 6e-10 in both x and y gives 1.2e-9, so the
// points count as different.
bool Point2D::operator!=(const Point2D& p) const { return std::fabs(x - p.x) + std::fabs(y - p.y) > kTiny; }

// One missing coordinate is enough to make the whole point undefined.
bool Point2D::IsDefined(double v) const { return x != v && y != v; }

double Point2D::GetVecSize() const {
  if (!IsDefined(NO_VALUE)) return 0.0;
  return CutTiny(std::sqrt(x * x + y * y));
}

// An undefined or zero-length vector stays as it is, whereas GetVecUnit returns a default point
// for it.
void Point2D::SetVecUnit() {
  double len = GetVecSize();
  if (len > 0) {
    x /= len;
    y /= len;
  }
}

Point2D Point2D::GetVecUnit() const {
  double len = GetVecSize();
  if (len > 0) return Point2D(x / len, y / len);
  return Point2D();
}

// 0 comes back for an undefined point as well as for coinciding ones, so the result alone can't
// tell the two apart.
double Point2D::GetDistance(const Point2D& p) const {
  if (!IsDefined(NO_VALUE) || !p.IsDefined(NO_VALUE)) return 0.0;
  double dx = x - p.x;
  double dy = y - p.y;
  return CutTiny(std::sqrt(dx * dx + dy * dy));
}

// The angle is in radians, turning x towards y: (2, 1) about (1, 1) by pi/2 has offset (1, 0),
// which becomes (0, 1) and gives (1, 2).
Point2D Point2D::GetRotatedPoint(double angle, const Point2D& centre) const {
  double c = std::cos(angle);
  double s = std::sin(angle);
  Point2D d = *this - centre;
  return Point2D(c * d.x - s * d.y, s * d.x + c * d.y) + centre;
}

void Point2D::Serialize(CArchive& ar, long /*version*/) {
  if (ar.IsStoring()) {
    ar << x << y;
  } else {
    // Reading into locals first keeps the old coordinates if a read throws.
    double px, py;
    ar >> px >> py;
    x = px;
    y = py;
  }
}

// ---- Point3D ----

void Point3D::Init() {
  x = NO_VALUE;
  y = NO_VALUE;
  z = NO_VALUE;
}

void Point3D::SetPoint(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
}

void Point3D::GetElement(double& px, double& py, double& pz) const {
  px = x;
  py = y;
  pz = z;
}

Point2D Point3D::GetProjection() const { return Point2D(x, y); }

Point3D Point3D::operator+(const Point3D& p) const { return Point3D(x + p.x, y + p.y, z + p.z); }

Point3D Point3D::operator-(const Point3D& p) const { return Point3D(x - p.x, y - p.y, z - p.z); }

Point3D Point3D::operator*(double k) const { return Point3D(x * k, y * k, z * k); }

bool Point3D::operator!=(const Point3D& p) const {
  return std::fabs(x - p.x) + std::fabs(y - p.y) + std::fabs(z - p.z) > kTiny;
}

bool Point3D::IsDefined(double v) const { return x != v && y != v && z != v; }

double Point3D::GetVecSize() const {
  if (!IsDefined(NO_VALUE)) return 0.0;
  return CutTiny(std::sqrt(x * x + y * y + z * z));
}

void Point3D::SetVecUnit() {
  double len = GetVecSize();
  if (len > 0) {
    x /= len;
    y /= len;
    z /= len;
  }
}

Point3D Point3D::GetVecUnit() const {
  double len = GetVecSize();
  if (len > 0) return Point3D(x / len, y / len, z / len);
  return Point3D();
}

double Point3D::GetDistance(const Point3D& p) const {
  if (!IsDefined(NO_VALUE) || !p.IsDefined(NO_VALUE)) return 0.0;
  double dx = x - p.x;
  double dy = y - p.y;
  double dz = z - p.z;
  return CutTiny(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Axis 0, 1 or 2 turns about x, y or z; a positive angle takes y to z, z to x or x to y
// respectively. Another axis number gives a default point, without the centre added.
Point3D Point3D::GetRotatedPoint(double angle, int axis, const Point3D& centre) const {
  double c = std::cos(angle);
  double s = std::sin(angle);
  Point3D d = *this - centre;
  Point3D r;
  switch (axis) {
    case 0:
      r = Point3D(d.x, c * d.y - s * d.z, s * d.y + c * d.z);
      break;
    case 1:
      r = Point3D(c * d.x + s * d.z, d.y, -s * d.x + c * d.z);
      break;
    case 2:
      r = Point3D(c * d.x - s * d.y, s * d.x + c * d.y, d.z);
      break;
    default:
      return Point3D();
  }
  return r + centre;
}

void Point3D::Serialize(CArchive& ar, long /*version*/) {
  if (ar.IsStoring()) {
    ar << x << y << z;
  } else {
    double px, py, pz;
    ar >> px >> py >> pz;
    x = px;
    y = py;
    z = pz;
  }
}

// ---- Point4D ----

void Point4D::Init() {
  x = NO_VALUE;
  y = NO_VALUE;
  z = NO_VALUE;
  w = NO_VALUE;
}

// ---- Line2D ----

Line2D::Line2D(const Point2D& a, const Point2D& b) { SetLinePoint(a, b); }

void Line2D::Init() {
  start.Init();
  direction.Init();
}

// An undefined a changes nothing; an undefined b still moves the start but keeps the previous
// direction.
void Line2D::SetLinePoint(const Point2D& a, const Point2D& b) {
  if (!a.IsDefined(NO_VALUE)) return;
  start = a;
  if (b.IsDefined(NO_VALUE)) direction = b - a;
}

bool Line2D::IsDefined(double v) const {
  return start.IsDefined(v) && direction.IsDefined(v) && direction.GetVecSize() > 0;
}

// Unlike GetMiddlePoint, this accepts a zero direction and then returns the start.
Point2D Line2D::GetEndPoint() const {
  if (start.IsDefined(NO_VALUE) && direction.IsDefined(NO_VALUE)) return start + direction;
  return Point2D();
}

Point2D Line2D::GetMiddlePoint() const {
  if (!IsDefined(NO_VALUE)) return Point2D();
  return (start + GetEndPoint()) * 0.5;
}

// The distance runs from the start and isn't limited to the segment; a negative one goes
// backwards. Start (0, 0), direction (3, 4) and d = 10 give (6, 8).
Point2D Line2D::GetDistancePoint(double d) const {
  if (!IsDefined(NO_VALUE)) return Point2D();
  return start + direction.GetVecUnit() * d;
}

Line2D Line2D::GetNormalLines(const Point2D& p) const {
  Line2D normal;
  if (!IsDefined(NO_VALUE)) return normal;
  // The unit direction turned a quarter from x towards y: (3, 4) gives (-0.8, 0.6).
  Point2D u = direction.GetVecUnit();
  normal.start = p;
  normal.direction = Point2D(-u.y, u.x);
  return normal;
}

double Line2D::GetLength() const { return IsDefined(NO_VALUE) ? direction.GetVecSize() : 0.0; }

// Treats the line as endless. A direction with almost no y has no single x and gives NO_VALUE;
// this test also covers a zero direction.
double Line2D::GetX(double y) const {
  if (!start.IsDefined(NO_VALUE) || !direction.IsDefined(NO_VALUE)) return NO_VALUE;
  if (std::fabs(direction.y) > kTiny) return start.x + (y - start.y) / direction.y * direction.x;
  return NO_VALUE;
}

double Line2D::GetY(double x) const {
  if (!start.IsDefined(NO_VALUE) || !direction.IsDefined(NO_VALUE)) return NO_VALUE;
  if (std::fabs(direction.x) > kTiny) return start.y + (x - start.x) / direction.x * direction.y;
  return NO_VALUE;
}

double Line2D::GetAngle() const {
  if (!IsDefined(NO_VALUE)) return 0.0;
  double len = GetLength();
  if (len == 0) return 0.0;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  double c = std::clamp(direction.x / len, -1.0, 1.0);
  double a = std::acos(c);
  // acos covers only 0 to pi, so the sign of y picks the half: direction (0, -2) gives -pi/2.
  return direction.y >= 0 ? a : -a;
}

void Line2D::Serialize(CArchive& ar, long /*version*/) {
  if (ar.IsStoring()) {
    ar << start.x << start.y << direction.x << direction.y;
  } else {
    double sx, sy, dx, dy;
    ar >> sx >> sy >> dx >> dy;
    start = Point2D(sx, sy);
    direction = Point2D(dx, dy);
  }
}
