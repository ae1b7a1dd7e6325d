#include "core/case/label_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace labelgeo {

// Whether the box comes nearer than the gap to one of those written.
bool Covers(const LabelBox& b, const std::vector<LabelBox>& written, int gap,
            const std::function<bool(size_t)>& counted) {
  for (size_t k = 0; k < written.size(); ++k) {
    const LabelBox& w = written[k];
    if (b.left < w.right + gap && w.left < b.right + gap && b.top < w.bottom + gap && w.top < b.bottom + gap &&
        (!counted || counted(k)))
      return true;
  }
  return false;
}

bool AtOneOf(const CPoint& p, const std::vector<CPoint>& points) {
  for (const CPoint& c : points)
    if (std::abs(p.x - c.x) <= 2 && std::abs(p.y - c.y) <= 2) return true;
  return false;
}

LabelBox AskedBox(CDC* dc, CPoint at, const CString& text, int sign) {
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  LabelBox b;
  b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
  b.right = b.left + size.cx;
  const int down = at.y * sign;
  b.top = (align & TA_BOTTOM) ? down - size.cy : down;
  b.bottom = b.top + size.cy;
  return b;
}

// Whether the segment from a to b (down-the-page co-ordinates) passes
// through the box (Liang-Barsky clipping).
bool SegmentCrossesBox(double ax, double ay, double bx, double by, const LabelBox& box) {
  // Wholly to one side of it: no crossing (the clipping below says the same).
  if (std::max(ax, bx) < box.left || std::min(ax, bx) > box.right || std::max(ay, by) < box.top ||
      std::min(ay, by) > box.bottom)
    return false;
  double t0 = 0, t1 = 1;
  return SegmentInBox(ax, ay, bx, by, box, t0, t1);
}

bool SegmentInBox(double ax, double ay, double bx, double by, const LabelBox& box, double& t0, double& t1) {
  t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return t0 < t1;
}

namespace {
// How far [lo, hi] lies outside [from, to] (0 where they overlap).
double Outside(double lo, double hi, double from, double to) { return std::max(std::max(0.0, from - hi), lo - to); }
}  // namespace

// The squared distance from a box to a point (down the page).
double SquaredToPoint(const LabelBox& c, double x, double y) {
  const double dx = Outside(x, x, c.left, c.right), dy = Outside(y, y, c.top, c.bottom);
  return dx * dx + dy * dy;
}

LabelBox Bounds(const std::vector<CPoint>& line, int sign) {
  if (line.empty()) return LabelBox{0, 0, 0, 0};
  LabelBox b{line.front().x, line.front().x, line.front().y * sign, line.front().y * sign};
  for (const CPoint& p : line) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y * sign);
    b.bottom = std::max(b.bottom, p.y * sign);
  }
  return b;
}

void RowStretches(const std::vector<CPoint>& line, int sign, double y, double near,
                  std::vector<std::pair<double, double>>& stretches) {
  stretches.clear();
  for (size_t n = 0; n < line.size(); ++n) {
    const size_t m = n + 1 < line.size() ? n + 1 : n;
    if (m == n && n > 0) break;
    const double ay = static_cast<double>(line[n].y) * sign, by = static_cast<double>(line[m].y) * sign;
    if (y < std::min(ay, by) - near || y > std::max(ay, by) + near) continue;
    stretches.emplace_back(std::min(line[n].x, line[m].x) - near, std::max(line[n].x, line[m].x) + near);
  }
}

bool InStretches(double x, const std::vector<std::pair<double, double>>& stretches) {
  return std::any_of(stretches.begin(), stretches.end(),
                     [x](const std::pair<double, double>& s) { return x >= s.first && x <= s.second; });
}

double SquaredToBounds(const LabelBox& c, const LabelBox& b) {
  const double dx = Outside(b.left, b.right, c.left, c.right), dy = Outside(b.top, b.bottom, c.top, c.bottom);
  return dx * dx + dy * dy;
}

// The squared distance from the box to the polyline (0 where it runs
// through the box); the largest double for no line. The nearest point of
// the line is taken first; a segment whose bounding box then lies further
// off than that (by more than any rounding of the distance to it) is passed
// over: it can neither run through the box nor come nearer.
double SquaredDistance(const LabelBox& box, const std::vector<CPoint>& line, int sign) {
  double nearest = std::numeric_limits<double>::max();
  for (const CPoint& p : line) nearest = std::min(nearest, SquaredToPoint(box, p.x, static_cast<double>(p.y) * sign));
  auto toSegment = [](double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
    const double t = len > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len, 0.0, 1.0) : 0.0;
    const double dx = ax + t * vx - px, dy = ay + t * vy - py;
    return dx * dx + dy * dy;
  };
  constexpr double kRounding = 1e-6;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
    const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
    const double gx = Outside(std::min(ax, bx), std::max(ax, bx), box.left, box.right);
    const double gy = Outside(std::min(ay, by), std::max(ay, by), box.top, box.bottom);
    if (gx * gx + gy * gy > nearest + kRounding) continue;
    if (SegmentCrossesBox(ax, ay, bx, by, box)) return 0;
    for (const auto& [cx, cy] : {std::pair<double, double>(box.left, box.top), {box.right, box.top},
                                 {box.left, box.bottom}, {box.right, box.bottom}})
      nearest = std::min(nearest, toSegment(cx, cy, ax, ay, bx, by));
  }
  return nearest;
}

// The squared distance from a point to the polyline (down the page).
double SquaredPointToLine(double px, double py, const std::vector<CPoint>& line, int sign) {
  double nearest = std::numeric_limits<double>::max();
  for (size_t i = 0; i < line.size(); ++i) {
    const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
    if (i + 1 == line.size()) {
      if (line.size() == 1) nearest = std::min(nearest, (px - ax) * (px - ax) + (py - ay) * (py - ay));
      break;
    }
    const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
    const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
    const double t = len > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len, 0.0, 1.0) : 0.0;
    const double dx = ax + t * vx - px, dy = ay + t * vy - py;
    nearest = std::min(nearest, dx * dx + dy * dy);
  }
  return nearest;
}

bool PointNearerThan(double px, double py, const std::vector<CPoint>& line, int sign, double d) {
  const double dd = d * d;
  if (line.size() == 1) {
    const double ax = line[0].x, ay = static_cast<double>(line[0].y) * sign;
    return (px - ax) * (px - ax) + (py - ay) * (py - ay) < dd;
  }
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
    const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
    // A segment whose bounds lie farther than d is no nearer.
    if (px < std::min(ax, bx) - d || px > std::max(ax, bx) + d || py < std::min(ay, by) - d ||
        py > std::max(ay, by) + d)
      continue;
    const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
    const double t = len > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len, 0.0, 1.0) : 0.0;
    const double dx = ax + t * vx - px, dy = ay + t * vy - py;
    if (dx * dx + dy * dy < dd) return true;
  }
  return false;
}

LineRuns MakeLineRuns(const std::vector<CPoint>& line, int sign) {
  LineRuns runs;
  runs.line = &line;
  runs.sign = sign;
  for (size_t first = 0; first + 1 < line.size(); first += LineRuns::kRun) {
    const size_t last = std::min(first + LineRuns::kRun, line.size() - 1);
    double x0 = line[first].x, x1 = x0, y0 = static_cast<double>(line[first].y) * sign, y1 = y0;
    for (size_t i = first + 1; i <= last; ++i) {
      const double x = line[i].x, y = static_cast<double>(line[i].y) * sign;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    runs.bounds.insert(runs.bounds.end(), {x0, x1, y0, y1});
  }
  return runs;
}

double SquaredPointToLine(double px, double py, const LineRuns& runs, size_t& hint, double* atX, double* atY,
                          double within) {
  const std::vector<CPoint>& line = *runs.line;
  const int sign = runs.sign;
  double nearest = std::numeric_limits<double>::max();
  if (line.size() < 2) {
    if (line.size() == 1) {
      const double ax = line[0].x, ay = static_cast<double>(line[0].y) * sign;
      nearest = (px - ax) * (px - ax) + (py - ay) * (py - ay);
      if (atX) *atX = ax, *atY = ay;
    }
    return nearest;
  }
  // As SquaredPointToLine above, segment by segment.
  double qx = 0, qy = 0;
  auto segment = [&](size_t i) {
    const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
    const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
    const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
    const double t = len > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len, 0.0, 1.0) : 0.0;
    qx = ax + t * vx, qy = ay + t * vy;
    const double dx = qx - px, dy = qy - py;
    return dx * dx + dy * dy;
  };
  // Bounds that lie clearly farther than a segment found (the room left
  // far more than the roundings of a segment's distance) hold no nearer
  // segment: the segment nearest the point before, then the nearest so far.
  // Bounds farther than `within` hold no segment asked about either.
  const double bound = hint + 1 < line.size() ? segment(hint) : nearest;
  const double asked = within >= 0 ? within * within : std::numeric_limits<double>::max();
  auto farther = [&](double x0, double x1, double y0, double y1) {
    const double gx = std::max({x0 - px, px - x1, 0.0}), gy = std::max({y0 - py, py - y1, 0.0});
    const double g = gx * gx + gy * gy;
    return g > asked || g > std::min(bound, nearest) * (1 + 1e-6) + 1e-3;
  };
  for (size_t r = 0; r * 4 < runs.bounds.size(); ++r) {
    const double* b = &runs.bounds[r * 4];
    if (farther(b[0], b[1], b[2], b[3])) continue;
    const size_t first = r * LineRuns::kRun, last = std::min(first + LineRuns::kRun, line.size() - 1);
    for (size_t i = first; i < last; ++i) {
      const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
      const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
      if (farther(std::min(ax, bx), std::max(ax, bx), std::min(ay, by), std::max(ay, by))) continue;
      const double d = segment(i);
      if (d < nearest) {
        nearest = d;
        hint = i;
        if (atX) *atX = qx, *atY = qy;
      }
    }
  }
  return nearest;
}

// Whether the segment a-b meets the polyline (down the page) further than
// `from` along it from a (a line that runs through a member's end does not
// stop a short line from that end).
namespace {
// Whether a-b (of length `len`; a negative length: worked out where they
// meet) meets c-d further than `from` along it from a.
bool Meet(double ax, double ay, double bx, double by, double len, const CPoint& c, const CPoint& d, int sign,
          double from) {
  const double rx = bx - ax, ry = by - ay;
  const double cx = c.x, cy = static_cast<double>(c.y) * sign;
  const double sx = d.x - cx, sy = static_cast<double>(d.y) * sign - cy;
  const double denom = rx * sy - ry * sx;
  if (std::fabs(denom) < 1e-12) return false;  // parallel: a line along it is kept off by the box's gap
  const double t = ((cx - ax) * sy - (cy - ay) * sx) / denom;
  const double u = ((cx - ax) * ry - (cy - ay) * rx) / denom;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  return t * (len < 0 ? std::sqrt(rx * rx + ry * ry) : len) > from;
}
}  // namespace

bool SegmentMeetsLine(double ax, double ay, double bx, double by, const std::vector<CPoint>& line, int sign,
                      double from) {
  const double len = std::hypot(bx - ax, by - ay);
  if (len <= 0) return false;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if (Meet(ax, ay, bx, by, len, line[i], line[i + 1], sign, from)) return true;
  return false;
}

bool SegmentsMeet(double ax, double ay, double bx, double by, const CPoint& c, const CPoint& d, int sign,
                  double from) {
  // Most segments asked about miss it: its length asked only of one that
  // meets it.
  return (bx != ax || by != ay) && Meet(ax, ay, bx, by, -1, c, d, sign, from);
}

bool MiddleInside(const LabelBox& box, const std::vector<CPoint>& polygon, int sign) {
  const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double xi = polygon[i].x, yi = static_cast<double>(polygon[i].y) * sign;
    const double xj = polygon[j].x, yj = static_cast<double>(polygon[j].y) * sign;
    if ((yi > y) != (yj > y) && x < xj + (xi - xj) * (y - yj) / (yi - yj)) inside = !inside;
  }
  return inside;
}

// The grid steps within `reach` steps of a place, nearer first; of two as
// near the one straighter below or above, below first, then the one to
// the right.
const std::vector<std::pair<int, int>>& RingOffsets(int reach) {
  thread_local std::map<int, std::vector<std::pair<int, int>>> made;
  std::vector<std::pair<int, int>>& offsets = made[reach];
  if (!offsets.empty()) return offsets;
  for (int i = -reach; i <= reach; ++i)
    for (int j = -reach; j <= reach; ++j)
      if ((i || j) && i * i + j * j <= reach * reach) offsets.emplace_back(i, j);
  std::stable_sort(offsets.begin(), offsets.end(), [](const auto& a, const auto& b) {
    const int da = a.first * a.first + a.second * a.second, db = b.first * b.first + b.second * b.second;
    if (da != db) return da < db;
    if (std::abs(a.first) != std::abs(b.first)) return std::abs(a.first) < std::abs(b.first);
    return a.second != b.second ? a.second > b.second : a.first > b.first;
  });
  return offsets;
}

// The box moved i and j steps of `by` across and down.
LabelBox Moved(const LabelBox& box, int i, int j, int by) {
  return LabelBox{box.left + i * by, box.right + i * by, box.top + j * by, box.bottom + j * by};
}

// How far a member's number stands from its end at most without a line to
// it: half a text height and the gap.
std::vector<size_t> PointsAlong(const std::vector<CPoint>& line, double height, int most) {
  std::vector<size_t> points;
  if (line.size() < 3) return points;
  std::vector<double> along(line.size(), 0);
  for (size_t i = 1; i < line.size(); ++i)
    along[i] = along[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  const int count = std::min(most, static_cast<int>(along.back() / (2 * height)) - 1);
  for (int m = 0; m < count; ++m) {
    const int q = (m % 2 ? -1 : 1) * ((m + 1) / 2);
    const double at = along.back() * (0.5 + q / (count + 1.0));
    const size_t i = static_cast<size_t>(std::lower_bound(along.begin(), along.end(), at) - along.begin());
    if (i < line.size()) points.push_back(i);
  }
  return points;
}

LabelBox CentredAt(double x, double y, int width, int height) {
  const int left = static_cast<int>(std::lround(x - width / 2.0)), top = static_cast<int>(std::lround(y - height / 2.0));
  return LabelBox{left, left + width, top, top + height};
}

double NumberReach(int height) { return height / 2.0 + std::max(1, (height + 2) / 4); }

// Where the line from a member's end (down the page) to its number's box
// stops: at the box's point nearest the end, a unit short of it.
CPoint LeaderEnd(const LabelBox& box, double x, double y) {
  const double px = std::clamp(x, static_cast<double>(box.left), static_cast<double>(box.right));
  const double py = std::clamp(y, static_cast<double>(box.top), static_cast<double>(box.bottom));
  const double len = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
  const double k = len > 1 ? (len - 1) / len : 0;
  return CPoint(static_cast<int>(std::lround(x + (px - x) * k)), static_cast<int>(std::lround(y + (py - y) * k)));
}

// Whether two polylines run through the same points, a device unit apart at
// most (a line named ahead and the same line as the context drew it).
bool SameLine(const std::vector<CPoint>& a, const std::vector<CPoint>& b) {
  if (a.size() != b.size()) return false;
  auto close = [](CPoint p, CPoint q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
  bool forward = true, backward = true;
  for (size_t i = 0; i < a.size() && (forward || backward); ++i) {
    forward = forward && close(a[i], b[i]);
    backward = backward && close(a[i], b[b.size() - 1 - i]);
  }
  return forward || backward;
}

bool AlongMember(const std::vector<CPoint>& line, const std::vector<CPoint>& member) {
  if (line.size() != 2 || member.size() != 2) return false;
  const CPoint end = member.back(), head = member.front();
  auto close = [](CPoint p, CPoint q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
  const CPoint other = close(line.front(), end) ? line.back() : close(line.back(), end) ? line.front() : end;
  if (other == end) return false;
  const double vx = head.x - end.x, vy = head.y - end.y, len = std::hypot(vx, vy);
  if (len <= 0) return false;
  return std::fabs(vx * (other.y - end.y) - vy * (other.x - end.x)) / len <= 1;
}

}  // namespace labelgeo
