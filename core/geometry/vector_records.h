// Plain vector records for plotting and derived results: points of two, three
// and four doubles and the unbounded line. A component that is not set holds
// NO_VALUE; a record is "defined" against a value when no component equals it.
#pragma once

#include "core/geometry/dpoint.h"

class CArchive;

struct Point2D {
  double x = NO_VALUE;
  double y = NO_VALUE;

  Point2D() = default;
  Point2D(double px, double py) : x(px), y(py) {}
  Point2D(const Point2D&) = default;
  Point2D& operator=(const Point2D&) = default;

  void Init();
  void SetPoint(double px, double py);
  void GetElement(double& px, double& py) const;

  Point2D operator+(const Point2D& p) const;
  Point2D operator-(const Point2D& p) const;
  Point2D operator*(double k) const;
  // Different when |dx| + |dy| > 1e-9.
  bool operator!=(const Point2D& p) const;

  bool IsDefined(double v) const;
  // Length as a vector: 0 when not defined or below 1e-9.
  double GetVecSize() const;
  // Scales to length 1; a vector without length (or not defined) is left alone.
  void SetVecUnit();
  // The unit vector, or a point not set when there is none.
  Point2D GetVecUnit() const;
  // 0 when either point is not defined or they are closer than 1e-9.
  double GetDistance(const Point2D& p) const;
  // Turned about centre by angle radians, counterclockwise for a positive angle.
  Point2D GetRotatedPoint(double angle, const Point2D& centre) const;

  // x, y as doubles; the version is not used.
  void Serialize(CArchive& ar, long version);
};

struct Point3D {
  double x = NO_VALUE;
  double y = NO_VALUE;
  double z = NO_VALUE;

  Point3D() = default;
  Point3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
  Point3D(const Point2D& p, double pz) : x(p.x), y(p.y), z(pz) {}
  Point3D(const Point3D&) = default;
  Point3D& operator=(const Point3D&) = default;

  void Init();
  void SetPoint(double px, double py, double pz);
  void GetElement(double& px, double& py, double& pz) const;
  Point2D GetProjection() const;

  Point3D operator+(const Point3D& p) const;
  Point3D operator-(const Point3D& p) const;
  Point3D operator*(double k) const;
  // Different when |dx| + |dy| + |dz| > 1e-9.
  bool operator!=(const Point3D& p) const;

  bool IsDefined(double v) const;
  double GetVecSize() const;
  void SetVecUnit();
  Point3D GetVecUnit() const;
  double GetDistance(const Point3D& p) const;
  // Turned about centre by angle radians around one axis (0 x, 1 y, 2 z); any
  // other axis gives a point not set.
  Point3D GetRotatedPoint(double angle, int axis, const Point3D& centre) const;

  // x, y, z as doubles; the version is not used.
  void Serialize(CArchive& ar, long version);
};

struct Point4D {
  double x = NO_VALUE;
  double y = NO_VALUE;
  double z = NO_VALUE;
  double w = NO_VALUE;

  Point4D() = default;
  Point4D(double px, double py, double pz, double pw) : x(px), y(py), z(pz), w(pw) {}
  Point4D(const Point4D&) = default;
  Point4D& operator=(const Point4D&) = default;

  void Init();
};

// The unbounded line through start along direction (end minus start).
struct Line2D {
  Point2D start;
  Point2D direction;

  Line2D() = default;
  Line2D(const Point2D& a, const Point2D& b);
  Line2D(const Line2D&) = default;
  Line2D& operator=(const Line2D&) = default;

  void Init();
  // Nothing changes when a is not defined; otherwise start = a and, when b is
  // defined, direction = b - a (else the direction keeps its value).
  void SetLinePoint(const Point2D& a, const Point2D& b);
  // Start and direction defined and the direction has a length.
  bool IsDefined(double v) const;

  Point2D GetStartPoint() const { return start; }
  Point2D GetEndPoint() const;
  Point2D GetMiddlePoint() const;
  // The point at distance d from start along the direction.
  Point2D GetDistancePoint(double d) const;
  // The line through p along the unit direction turned by +90 degrees.
  Line2D GetNormalLines(const Point2D& p) const;
  double GetLength() const;
  // x at height y on the unbounded line; NO_VALUE for a line without a
  // value or (nearly) horizontal.
  double GetX(double y) const;
  // y at abscissa x on the unbounded line; NO_VALUE for a line without a
  // value or (nearly) vertical.
  double GetY(double x) const;
  // Direction angle in radians, -pi < angle <= pi; 0 when not defined.
  double GetAngle() const;

  // start.x, start.y, direction.x, direction.y as doubles.
  void Serialize(CArchive& ar, long version);
};
