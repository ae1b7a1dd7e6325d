// The plane point of the cross-section model and the no-value mark.
#pragma once

#include <cstddef>

#include "core/geometry/block_pool.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

class CDC;
class ViewInf;

// Whether the distance of the offset (dx, dy) is below d, as std::hypot
// answers it; an offset with a component of d or more is answered without it.
bool IsNearerThan(double dx, double dy, double d);


// A point in world units (metres, x to the right, y upwards) with a marker
// whose meaning belongs to the owner. A default point is not set.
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
  ~CDPoint() = default;

  // Shapes hold their vertices one by one; the fitting of every trial
  // surface makes and drops them.
  static void* operator new(std::size_t n) { return BlockPool<CDPoint>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<CDPoint>::Give(p, n); }

  void Init();
  void SetData(double px, double py, int f);
  void SetFlag(int f) { flag = f; }
  int GetFlag() const { return flag; }

  CDPoint& operator=(const CPoint& p);
  CDPoint& operator=(const CDPoint& p) = default;
  // Equal when closer than 0.0001; the flag plays no part.
  int operator==(const CDPoint& p) const;
  int operator!=(const CDPoint& p) const;
  // Component-wise arithmetic; the result's flag is 0. Nothing here looks at
  // NO_VALUE or a zero divisor: test IsValidPoint first.
  CDPoint operator+(const CDPoint& p) const;
  CDPoint operator-(const CDPoint& p) const;
  CDPoint operator*(double k) const;
  CDPoint operator/(double k) const;

  // Neither coordinate is NO_VALUE.
  bool IsValidPoint() const;
  // A small square marker at the point, with the current pen and brush. With
  // a view the point is mapped to the device; without one its coordinates are
  // taken as device units.
  void Draw(CDC* dc, ViewInf* view, bool large) const;
};
