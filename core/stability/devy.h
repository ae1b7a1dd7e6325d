// One line of the cross-section that crosses a slice from its left edge to its
// right edge: a stratum boundary, the ground surface, the water level or the
// slip surface under the slice. Records are allocated one by one and held by
// pointer; the slice (or the list it is handed in) that keeps them deletes them.
#pragma once

#include <cstddef>

#include "core/geometry/block_pool.h"
#include "core/geometry/dpoint.h"

class CShape;

struct DEVY {
  // Elevation of the line at the slice's left edge.
  double leftY = NO_VALUE;
  // Elevation of the line at the slice's right edge.
  double rightY = NO_VALUE;
  // The shape whose segment this is, borrowed: for a stratum boundary the
  // stratum polygon that lies below the line, for the last line of a slice the
  // slip surface; may be null.
  CShape* shape = nullptr;
  // The layer below this line is a void (a stratum that ends above another
  // one leaves empty space).
  bool hang = false;

  // Every slice of every trial surface makes and drops a few of them.
  static void* operator new(std::size_t n) { return BlockPool<DEVY>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<DEVY>::Give(p, n); }
};

// Exchanges the elevations and the shape of two lines; the void flag stays
// with its position in the slice.
inline void SwapDEVYLines(DEVY& a, DEVY& b) {
  DEVY t = a;
  a.leftY = b.leftY;
  a.rightY = b.rightY;
  a.shape = b.shape;
  b.leftY = t.leftY;
  b.rightY = t.rightY;
  b.shape = t.shape;
}
