// The working slip surface and the slice boundaries of a piece of a trial
// circle, found as the slice list finds them during a search, from the
// section flattened once per run. The last steps of the boundary list (the
// extent, the nearly equal ones, the regular spacing) are kept here once, for
// CSliceList and for the circle path alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/section/slip_height.h"
#include "core/stability/circle/circle_types.h"

class CCase;
class CShape;
class CShapeArray;

namespace circle {

// Boundaries closer than this to the last one kept are one.
inline constexpr double kSameX = 1e-5;
// A gap is never cut into more regular slices than this: a spacing so small
// (say from a damaged project file) would otherwise make the list without end.
inline constexpr double kMaxRegularPerGap = 100000;

// Drops the boundaries outside left..right (a NaN too), keeping the order.
inline void RemoveOuterX(std::vector<double>& xs, double left, double right) {
  std::erase_if(xs, [left, right](double x) { return !(x >= left && x <= right); });
}

// Drops each boundary closer than kSameX to the last one kept (sorted list).
inline void RemoveSameX(std::vector<double>& xs) {
  size_t kept = 0;
  for (size_t i = 1; i < xs.size(); ++i)
    if (!(xs[i] - xs[kept] < kSameX)) xs[++kept] = xs[i];
  if (!xs.empty()) xs.resize(kept + 1);
}

// The regular boundaries d apart in every gap wider than d (mode 1: only in
// gaps whose middle has an arc of the slip under it, asked through
// arcAt(x)), put after the existing ones; sorts the whole list again
// through sort(xs) when any was added. Mode 0 or a spacing that is not
// positive adds none.
template <class ArcAt, class Sort>
void InsertRegularX(std::vector<double>& xs, int mode, double d, ArcAt arcAt, Sort sort) {
  if (mode == 0 || !(d > 0)) return;
  const size_t existing = xs.size();
  for (size_t i = 0; i + 1 < existing; ++i) {
    const double a = xs[i], b = xs[i + 1];
    if (mode == 1 && !arcAt((a + b) / 2)) continue;
    if (!(d < b - a) || (b - a) / d > kMaxRegularPerGap) continue;
    for (int k = 1;; ++k) {
      const double x = a + k * d;
      if (!(x < b - kSameX)) break;
      xs.push_back(x);
    }
  }
  if (xs.size() > existing) sort(xs);
}

// The crossings of the water line with every stratum edge (polygon by
// polygon, edge by edge; null polygons have none), appended to points, and
// for each edge the index of its first crossing in first, with one more
// entry at the end: what the slice list keeps of a steady section.
void WaterCrossingsOfEdges(const CShapeArray& polygons, const CShape& water, std::vector<int>* first,
                           std::vector<CDPoint>* points);

class Bounds {
 public:
  // The case's section as CSliceList::SetXArray(c, nullptr, nullptr,
  // nullptr) reads it during a search run (the section stays as it is, and
  // the slice list keeps the water line's crossings with the strata).
  explicit Bounds(CCase* c);
  ~Bounds();
  Bounds(const Bounds&) = delete;
  Bounds& operator=(const Bounds&) = delete;

  // For a fitted piece: the working slip surface the slice list builds when
  // the piece is made the case's working slip (CSpSuberiWork::TransSpSlide,
  // then CSpSuberi::CreateDrawObj), into work, and the slice boundaries
  // CSliceList::SetXArray finds with it, into xs (sorted, as the list holds
  // them before slicing; fewer than two means the list makes no slice).
  // False when this piece cannot be worked out here: fewer than two or more
  // vertices than a Piece holds, an arc on the last vertex, three points
  // without a circle through them, a surface that would be turned round, a
  // section without a ground line of two points. Neither output allocates
  // once it has the room. One Bounds serves one thread (it keeps its
  // working room).
  bool Build(const Piece& piece, Piece* work, std::vector<double>* xs);
  // The slip surface the last successful Build made of its piece (TransSpSlide):
  // each vertex of the piece, and after one that starts an arc the arc's
  // middle point; their number into count.
  const CDPoint* SlipPoints(int* count) const;
  // The ends of arc k of the last working surface (ArcEndsOf, as GetStart
  // and GetEnd give their points) where Build worked them out; false if it
  // did not.
  bool WorkEnds(int k, ArcEnds* ends) const;

 private:
  struct Data;
  // Owned from the first line of the constructor, so a constructor that
  // runs out of memory half-way deletes what it made.
  std::unique_ptr<Data> m_data;
};

}  // namespace circle
