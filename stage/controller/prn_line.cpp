/*
 * Turns two points into slope and intercept: (1, 2) and (3, 6) give a = 2 and b = 0.
 */
#include "stage/controller/prn_line.h"

#include "core/geometry/dpoint.h"
#include "platform/core/no_value.h"

CPrnLine::CPrnLine(const CDPoint& p1, const CDPoint& p2) : x1(p1.x), x2(p2.x), y1(p1.y), y2(p2.y) {}

void CPrnLine::GetEquation(double* a, double* b) const {
  if (IsVertical()) {
    *a = NO_VALUE;
    *b = NO_VALUE;
    return;
  }
  *a = (y2 - y1) / (x2 - x1);
  *b = y1 - *a * x1;
}
