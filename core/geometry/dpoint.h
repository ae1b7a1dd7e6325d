// The plane point of the cross-section model and the no-value mark.
#pragma once

#include "platform/core/types.h"

class CDC;
class ViewInf;

// The no-value double: a coordinate, parameter or result not set or not
// computed. Compared exactly, never with a tolerance.
inline constexpr double NO_VALUE = -9e32;

class CDPoint {
 public:
  double x;
  double y;
  int flag;

  CDPoint() : x(NO_VALUE), y(NO_VALUE), flag(0) {}
  CDPoint(CPoint p);
  CDPoint(const CDPoint* p);
  CDPoint(double px, double py) : x(px), y(py), flag(0) {}
  CDPoint(const CDPoint&) = default;

  void Init();
  void SetData(double px, double py, int f);
  void SetFlag(int f) { flag = f; }
  int GetFlag() const { return flag; }

  CDPoint& operator=(const CPoint& p);
  CDPoint& operator=(const CDPoint& p) = default;
  // Equal when closer than 0.0001.
  int operator==(const CDPoint& p) const;
  int operator!=(const CDPoint& p) const;
  CDPoint operator+(const CDPoint& p) const;
  CDPoint operator-(const CDPoint& p) const;
  CDPoint operator*(double k) const;
  CDPoint operator/(double k) const;

  bool IsValidPoint() const;
  // A small square marker at the point, with the current pen and brush.
  void Draw(CDC* dc, ViewInf* view, bool large) const;
};
