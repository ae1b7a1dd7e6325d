/*
 * Tries point edits on copies of the active lines and returns a refusal text, leaving the case
 * itself untouched. CheckPointEdits builds the line as it would become, then runs the same
 * geometric test on the old and the new state, so that only a newly caused fault refuses. A
 * stratum edit is tested against both grounds, a ground edit against itself and then against the
 * strata.
 */
#include "input/shapes/ground_check.h"

#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "platform/core/format.h"

namespace inp {
namespace {
// Heights closer than a millimetre count as the same (the grid shows millimetres).
constexpr double kHeightTol = 1e-3;

bool Valid(const CDPoint& p) { return p.x != NO_VALUE && p.y != NO_VALUE; }

Line ValidPoints(const Line& pts) {
  Line out;
  for (const CDPoint& p : pts)
    if (Valid(p)) out.push_back(p);
  return out;
}

Line PointsOf(CShape* s) {
  Line out;
  if (s)
    for (int i = 0; i < s->GetSize(); ++i) out.push_back(*s->GetAt(i));
  return out;
}

// The side of c from the line a-b: +1, -1, or 0 when c lies on it (within a
// tolerance that scales with the lengths involved).
int Side(const CDPoint& a, const CDPoint& b, const CDPoint& c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  const double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - a.x, c.y - a.y);
  // For a = (0, 0), b = (10, 0), c = (5, 1) cross is 10 and scale about 51, giving +1. When c
  // equals a both are 0, and <= still answers 0.
  if (std::fabs(cross) <= 1e-9 * scale) return 0;
  return cross > 0 ? 1 : -1;
}

// Each end of either segment lies strictly on its own side of the other.
bool ProperCross(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d) {
  const int s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
  // A zero side makes its product zero, so touching or collinear segments do not count.
  return s1 * s2 < 0 && s3 * s4 < 0;
}

// The highest (top) or lowest height of the line's segments that span x.
bool HeightAt(const Line& line, double x, bool top, double* y) {
  bool found = false;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const CDPoint &a = line[i], &b = line[i + 1];
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    double lo, hi;
    if (a.x == b.x) {
      lo = std::min(a.y, b.y);
      hi = std::max(a.y, b.y);
    } else {
      // Interpolation divides by b.x - a.x, which is why vertical segments are handled separately
      // above.
      lo = hi = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    const double v = top ? hi : lo;
    if (!found || (top ? v > *y : v < *y)) *y = v;
    found = true;
  }
  return found;
}

const char* GroundName(int kind) { return kind == SHAPE_EXISTING_GROUND ? "原地形" : "計画地形"; }

CString StratumAbove(const char* name) {
  return Format("この座標では地層境界「%s」が地形より上になります。\n入力は取り消されました。", name);
}
}  // namespace

// The inner loop starts two segments on, because neighbours share an end point.
bool IsSelfCrossing(const Line& pts) {
  const Line line = ValidPoints(pts);
  for (size_t i = 0; i + 1 < line.size(); ++i)
    for (size_t j = i + 2; j + 1 < line.size(); ++j)
      if (ProperCross(line[i], line[i + 1], line[j], line[j + 1])) return true;
  return false;
}

bool IsAboveGround(const Line& pts, const std::vector<Line>& groundPts) {
  const Line line = ValidPoints(pts);
  std::vector<Line> grounds;
  for (const Line& g : groundPts) grounds.push_back(ValidPoints(g));
  // Both are straight between their vertices, so the vertices of both decide.
  std::vector<double> xs;
  for (const CDPoint& p : line) xs.push_back(p.x);
  for (const Line& g : grounds)
    for (const CDPoint& p : g) xs.push_back(p.x);
  for (double x : xs) {
    double low = 0, top = 0, y = 0;
    // Where the line does not span x there is nothing to compare; the same holds below when no
    // ground spans it.
    if (!HeightAt(line, x, false, &low)) continue;
    bool any = false;
    for (const Line& g : grounds)
      if (HeightAt(g, x, true, &y)) {
        top = any ? std::max(top, y) : y;
        any = true;
      }
    // With ground at 10, a line at 10.0005 passes and one at 10.002 is refused.
    if (any && low > top + kHeightTol) return true;
  }
  return false;
}

CString CheckPointEdits(CCase* c, int kind, const PointEdits& edits) {
  if (!c || kind < SHAPE_EXISTING_GROUND || kind > SHAPE_STRATUM_LINE) return CString();
  const Line before = PointsOf(c->GetActiveShape(kind));
  Line after = before;
  // Edits apply in order, so an append makes room for the next: with three points, indexes 3 and 4
  // both append, while 5 alone is dropped.
  for (const auto& [i, p] : edits) {
    if (i < 0 || i > static_cast<int>(after.size())) continue;
    if (i == static_cast<int>(after.size())) after.push_back(p);
    else after[static_cast<size_t>(i)] = p;
  }
  Line ground[2] = {PointsOf(c->GetActiveShape(SHAPE_EXISTING_GROUND)), PointsOf(c->GetActiveShape(SHAPE_PLANNED_GROUND))};
  if (kind == SHAPE_STRATUM_LINE) {
    const std::vector<Line> grounds = {ground[0], ground[1]};
    if (IsAboveGround(after, grounds) && !IsAboveGround(before, grounds)) {
      CShape* s = c->GetActiveShape(SHAPE_STRATUM_LINE);
      return StratumAbove(s ? s->GetName() : "");
    }
    return CString();
  }
  if (IsSelfCrossing(after) && !IsSelfCrossing(before))
    return Format("この座標では%sの線が交差します。\n入力は取り消されました。", GroundName(kind));
  const std::vector<Line> groundsBefore = {ground[0], ground[1]};
  // The kind serves directly as the index, so the existing and planned ground must be 0 and 1. The
  // old pair has to be copied before this.
  ground[kind] = after;
  const std::vector<Line> groundsAfter = {ground[0], ground[1]};
  // Moving the ground can expose any stratum, so the whole array is tested and not just the active
  // one.
  if (CShapeArray* strata = c->GetSpArray(SHAPE_STRATUM_LINE))
    for (int i = 0; i < strata->GetSize(); ++i) {
      const Line stratum = PointsOf(strata->GetAt(i));
      if (IsAboveGround(stratum, groundsAfter) && !IsAboveGround(stratum, groundsBefore))
        return StratumAbove(strata->GetAt(i)->GetName());
    }
  return CString();
}
}  // namespace inp
