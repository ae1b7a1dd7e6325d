// The ordering of the lines across one slice, shared by CSlice and the
// circle path of the search (which keeps the lines as plain records): the
// sort from top to bottom, the removal of the second line of each stratum
// boundary, and the split of the layer that holds the water level. The
// lines are reached through an accessor L with
//   int Size(); double Left(i), Right(i); Shape(i) (a pointer);
//   void Swap(i, j)                 exchanges elevations and shapes only;
//   void Remove(i);
//   void Insert(i, left, right, shape)   a new line after i, not void.
#pragma once

#include <cmath>
#include <memory>

#include "core/stability/devy.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"

namespace slice_lines {

// Two lines agree when both their ends lie within tol of each other.
template <class L>
bool Agree(const L& l, int a, int b, double tol) {
  return std::fabs(l.Left(a) - l.Left(b)) <= tol && std::fabs(l.Right(a) - l.Right(b)) <= tol;
}

// Orders the lines from top to bottom; of two coinciding lines the one of
// the polygon above comes first.
template <class L>
void Sort(L& l) {
  const int n = l.Size();
  // Exchange sort, highest first: the difference of larger magnitude at the
  // two edges decides. Lines that come each at or below the one before at
  // both edges (as a section's strata give them, top down) are all at or
  // below every line before them, so no difference is positive and the sort
  // leaves them as they are.
  bool descending = true;
  for (int i = 0; i + 1 < n && descending; ++i)
    descending = l.Left(i + 1) <= l.Left(i) && l.Right(i + 1) <= l.Right(i);
  for (int i = 0; i < n && !descending; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const double dL = l.Left(j) - l.Left(i);
      const double dR = l.Right(j) - l.Right(i);
      const double d = std::fabs(dL) > std::fabs(dR) ? dL : dR;
      if (d > 0) l.Swap(i, j);
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    const auto above = i > 0 ? l.Shape(i - 1) : nullptr;
    if (Agree(l, i, i + 1, 1e-6) && l.Shape(i) != above) l.Swap(i, i + 1);
  }
}

// Drops the second line of every stratum boundary, so that each is the top
// line of the polygon below it, and a zero layer above a straight base
// (arcBase false).
template <class L>
void DelSame(L& l, bool arcBase) {
  // The shape of the line above the current one: a line that coincides with
  // the next and belongs to the same polygon as the line above is that
  // polygon's bottom edge, and the next line (the top of the polygon below)
  // represents the boundary.
  decltype(l.Shape(0)) above = nullptr;
  int i = 0;
  while (i + 1 < l.Size()) {
    const int n = l.Size();
    if (Agree(l, i, i + 1, 1e-5) && (l.Shape(i) == above || (!arcBase && i == n - 2))) {
      l.Remove(i);
      continue;
    }
    above = l.Shape(i);
    ++i;
  }
}

// Splits the first layer that holds the water level wL..wR by a line at it;
// false when none does (or the level is not set at both edges).
template <class L>
bool SplitAtWater(L& l, double wL, double wR) {
  if (wL == NO_VALUE || wR == NO_VALUE) return false;
  const double mw = (wL + wR) / 2;
  for (int i = 0; i + 1 < l.Size(); ++i) {
    const bool onLine = l.Left(i) == wL && l.Right(i) == wR;
    const double ma = (l.Left(i) + l.Right(i)) / 2;
    const double mb = (l.Left(i + 1) + l.Right(i + 1)) / 2;
    if (!onLine && !(mb < mw && mw < ma)) continue;
    auto shape = l.Shape(i);
    if (i > 1 && l.Shape(i) == l.Shape(i - 1)) shape = l.Shape(i - 2);
    l.Insert(i, wL, wR, shape);
    return true;
  }
  return false;
}

// Marks the void layers and gives the lines that follow a line of the same
// polygon the polygon below them (SetHang): such a line is the bottom of its
// polygon, and the layer under it is another polygon, found at the layer's
// centroid, or a void when none holds it and the layer has thickness. The
// accessor also has SetShape(i, shape) and SetHang(i, on); centroid(i) gives
// the centroid of layer i, find(point) the polygon there (or null).
template <class L, class Centroid, class Find>
void Hang(L& l, Centroid centroid, Find find) {
  for (int i = 1; i + 1 < l.Size(); ++i) {
    l.SetHang(i, false);
    if (!l.Shape(i) || l.Shape(i) != l.Shape(i - 1)) continue;
    CDPoint g = centroid(i);
    auto found = g.IsValidPoint() ? find(g) : nullptr;
    const bool apart =
        std::fabs(l.Left(i - 1) - l.Left(i)) > 1e-8 || std::fabs(l.Right(i - 1) - l.Right(i)) > 1e-8;
    if (!found && apart)
      l.SetHang(i, true);
    else
      l.SetShape(i, found);
  }
}

// Inserts a new line after index i (at the top for -1).
inline void InsertLine(CTypedPtrArray<CPtrArray, DEVY*>& lines, int i, double left, double right, CShape* shape,
                       bool hang) {
  auto line = std::make_unique<DEVY>();
  line->leftY = left;
  line->rightY = right;
  line->shape = shape;
  line->hang = hang;
  lines.InsertAt(i + 1, line.get());
  line.release();
}

// The lines of a CSlice, deleted on removal when the slice owns them.
class DevyLines {
 public:
  DevyLines(CTypedPtrArray<CPtrArray, DEVY*>& lines, bool owns) : m_lines(lines), m_owns(owns) {}
  int Size() const { return m_lines.GetSize(); }
  double Left(int i) const { return m_lines.GetAt(i)->leftY; }
  double Right(int i) const { return m_lines.GetAt(i)->rightY; }
  CShape* Shape(int i) const { return m_lines.GetAt(i)->shape; }
  void Swap(int i, int j) {
    DEVY* a = m_lines.GetAt(i);
    DEVY* b = m_lines.GetAt(j);
    if (a != b) SwapDEVYLines(*a, *b);
  }
  void Remove(int i) {
    if (m_owns) delete m_lines.GetAt(i);
    m_lines.RemoveAt(i);
  }
  void Insert(int i, double left, double right, CShape* shape) { InsertLine(m_lines, i, left, right, shape, false); }
  void SetShape(int i, CShape* shape) { m_lines.GetAt(i)->shape = shape; }
  void SetHang(int i, bool on) { m_lines.GetAt(i)->hang = on; }

 private:
  CTypedPtrArray<CPtrArray, DEVY*>& m_lines;
  bool m_owns;
};

}  // namespace slice_lines
