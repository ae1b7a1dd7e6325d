// A straight line through two points, as the slice-section tables of
// straight slip segments use it: y = a·x + b.
#pragma once

#include "platform/core/object.h"

class CDPoint;

class CPrnLine : public CObject {
 public:
  CPrnLine(const CDPoint& p1, const CDPoint& p2);
  ~CPrnLine() override = default;
  // The slope a and intercept b. A vertical line (both x equal) has neither:
  // both are the no-value double, never a division by zero.
  void GetEquation(double* a, double* b) const;
  bool IsVertical() const { return x1 == x2; }

  double x1, x2, y1, y2;
};
