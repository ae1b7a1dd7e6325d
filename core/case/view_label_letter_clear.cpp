// Whether a slip's letter, once placed, keeps clear of all a reader would
// take for another's (a word beside it, a line that ends or passes where
// another slip runs, or runs along a radius; a radius under it stops at
// its box, ClearRadiiUnder), and
// where it goes instead, alone, the other letters kept where they stand
// (CViewLabels::LetterClearOfAll, CViewLabels::LetterPlaceClearOfAll).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "core/case/label_geometry.h"
#include "core/case/view_labels.h"
#include "platform/core/dc.h"

using namespace labelgeo;

namespace {
// How far a letter's line starts from every other slip, and passes them
// past its first quarter letter, in text heights: from nearer, the line
// reads as the other's too.
constexpr double kLineStartApart = 0.15;
constexpr double kLinePassesApart = 0.1;
// How much of a letter a line runs from its start before it passes no
// other slip: where two ends stand close, it leaves between them.
constexpr double kLineFreeFrom = 0.25;
// How near its slip, in text heights, a letter placed again stands without
// a line: nearer than the others stand (a picture's letters are laid out
// in its own fonts, their glyphs a little off their cells), and seven
// tenths as far from it as from any other at most.
constexpr double kMovedReach = 1.0;
constexpr double kMovedNearer = 0.7;
// The points along its slip a letter's line is looked for from besides its
// end.
constexpr int kAlongPoints = 3;

// The squared distance from point p to segment a-b.
double SquaredToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
  double t = l > 0 ? ((px - ax) * dx + (py - ay) * dy) / l : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double x = ax + t * dx - px, y = ay + t * dy - py;
  return x * x + y * y;
}

// The squared distance between segments a-b and c-d (down the page): 0
// where they cross.
double SquaredSegments(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double d1 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  const double d2 = (bx - ax) * (dy - ay) - (by - ay) * (dx - ax);
  const double d3 = (dx - cx) * (ay - cy) - (dy - cy) * (ax - cx);
  const double d4 = (dx - cx) * (by - cy) - (dy - cy) * (bx - cx);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
  return std::min({SquaredToSegment(ax, ay, cx, cy, dx, dy), SquaredToSegment(bx, by, cx, cy, dx, dy),
                   SquaredToSegment(cx, cy, ax, ay, bx, by), SquaredToSegment(dx, dy, ax, ay, bx, by)});
}

// The squared distance from segment a-b (down the page) to the polyline
// (device points as drawn): 0 where they cross.
double SquaredSegmentToLine(double ax, double ay, double bx, double by, const std::vector<CPoint>& line, int sign) {
  double best = std::numeric_limits<double>::max();
  for (size_t i = 0; i + 1 < line.size(); ++i)
    best = std::min(best, SquaredSegments(ax, ay, bx, by, line[i].x, static_cast<double>(line[i].y) * sign,
                                          line[i + 1].x, static_cast<double>(line[i + 1].y) * sign));
  return best;
}
}  // namespace

bool CViewLabels::LetterClearOfAll(const LabelBox& c, int sign, const std::vector<CPoint>& own,
                                   const std::vector<const std::vector<CPoint>*>& others,
                                   const std::vector<CPoint>& centres, const CPoint* start, double wordGap) const {
  return LetterBoxClearOfAll(c, sign, wordGap) &&
         (start == nullptr || LetterLineClearOfAll(c, sign, own, others, centres, *start));
}

bool CViewLabels::LetterBoxClearOfAll(const LabelBox& c, int sign, double wordGap) const {
  // The words written before the letters; in a drawing that places its
  // letters ahead, those that give way to them left out.
  const size_t words = std::min(m_lettersFrom, m_boxes.size());
  for (size_t k = 0; k < words; ++k) {
    const Written& w = m_written[k];
    if (w.letter || (m_lettersAhead && w.soft)) continue;
    if (SquaredToBounds(c, m_boxes[k]) < wordGap * wordGap) return false;
  }
  return true;
}

void CViewLabels::FindLetterRadii(const std::vector<CPoint>& centres) {
  m_letterRadii.clear();
  if (centres.empty()) return;
  // Told as a slip's end, its centre and its other end, or drawn a radius
  // at a time.
  for (const std::vector<CPoint>& line : m_lines) {
    if (line.size() > 3) continue;
    for (size_t i = 0; i + 1 < line.size(); ++i)
      if (AtOneOf(line[i], centres) || AtOneOf(line[i + 1], centres)) m_letterRadii.emplace_back(line[i], line[i + 1]);
  }
}

void CViewLabels::ClearRadiiUnder(CDC* dc, const LabelBox& box, int sign, const std::vector<CPoint>& centres) const {
  const bool underRadius = std::any_of(m_letterRadii.begin(), m_letterRadii.end(), [&](const auto& radius) {
    const auto& [a, z] = radius;
    return SegmentCrossesBox(a.x, static_cast<double>(a.y) * sign, z.x, static_cast<double>(z.y) * sign, box);
  });
  // The other lines stay whole: a letter that touches one is left over it.
  if (!underRadius || CrossedNow(box, sign, 0, nullptr, false, &centres)) return;
  CRect white(box.left, box.top * sign, box.right, box.bottom * sign);
  white.NormalizeRect();
  dc->FillSolidRect(&white, RGB(255, 255, 255));
}

std::vector<std::pair<CPoint, CPoint>> CViewLabels::RadiusPieces(CPoint from, CPoint to) const {
  // Down the page, as the letters' boxes are kept.
  const int sign = m_leaderSign;
  struct Piece {
    double ax, ay, bx, by;
  };
  std::vector<Piece> pieces{{static_cast<double>(from.x), static_cast<double>(from.y) * sign,
                             static_cast<double>(to.x), static_cast<double>(to.y) * sign}};
  for (size_t k = 0; k < m_written.size() && k < m_boxes.size(); ++k) {
    if (!m_written[k].letter) continue;
    const LabelBox& b = m_boxes[k];
    std::vector<Piece> outside;
    for (const Piece& p : pieces) {
      double t0 = 0, t1 = 1;
      if (!SegmentInBox(p.ax, p.ay, p.bx, p.by, b, t0, t1)) {
        outside.push_back(p);
        continue;
      }
      // What lies before and after its stretch in the box.
      const double dx = p.bx - p.ax, dy = p.by - p.ay;
      if (t0 > 0) outside.push_back({p.ax, p.ay, p.ax + dx * t0, p.ay + dy * t0});
      if (t1 < 1) outside.push_back({p.ax + dx * t1, p.ay + dy * t1, p.bx, p.by});
    }
    pieces = std::move(outside);
  }
  std::vector<std::pair<CPoint, CPoint>> out;
  for (const Piece& p : pieces) {
    const CPoint a(static_cast<int>(std::lround(p.ax)), static_cast<int>(std::lround(p.ay)) * sign);
    const CPoint z(static_cast<int>(std::lround(p.bx)), static_cast<int>(std::lround(p.by)) * sign);
    // A piece rounded to a point is left out (a radius of no length, never cut, is drawn as it was).
    if (a != z || pieces.size() == 1) out.emplace_back(a, z);
  }
  return out;
}

bool CViewLabels::AlongRadius(double sx, double sy, double tx, double ty, int sign, double height) const {
  const double vx = tx - sx, vy = ty - sy, length = std::sqrt(vx * vx + vy * vy);
  if (length <= 0) return false;
  static const double kAlongCos = std::cos(kCarriesOnDegrees * std::acos(-1.0) / 180);
  const double near = std::max(1.5, 0.2 * height);
  for (const auto& [a, z] : m_letterRadii)
    for (const bool front : {true, false}) {
      const CPoint& e = front ? a : z;
      const CPoint& far = front ? z : a;
      const double ex = e.x, ey = static_cast<double>(e.y) * sign;
      if ((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy) > near * near) continue;
      const double rx = far.x - ex, ry = static_cast<double>(far.y) * sign - ey, r = std::sqrt(rx * rx + ry * ry);
      if (r > 0 && (vx * rx + vy * ry) / (length * r) > kAlongCos) return true;
    }
  return false;
}

bool CViewLabels::LetterLineClearOfAll(const LabelBox& c, int sign, const std::vector<CPoint>& own,
                                       const std::vector<const std::vector<CPoint>*>& others,
                                       const std::vector<CPoint>& centres, CPoint start) const {
  const double height = c.bottom - c.top;
  const double sx = start.x, sy = static_cast<double>(start.y) * sign;
  const double apart = kLineStartApart * height;
  for (const std::vector<CPoint>* other : others)
    if (!other->empty() && PointNearerThan(sx, sy, *other, sign, apart)) return false;
  const CPoint to = LeaderEnd(c, sx, sy);
  const double length = std::hypot(to.x - sx, to.y - sy), from = kLineFreeFrom * height;
  // Nor along a radius drawn from its start, within the angle a line reads
  // as another carried on.
  if (AlongRadius(sx, sy, to.x, to.y, sign, height)) return false;
  if (length > from) {
    const double t = from / length, px = sx + (to.x - sx) * t, py = sy + (to.y - sy) * t;
    const double passes = kLinePassesApart * height;
    for (const std::vector<CPoint>* other : others)
      if (!other->empty() && SquaredSegmentToLine(px, py, to.x, to.y, *other, sign) < passes * passes) return false;
    // Nor by any other line drawn (the ground, the facing and its marks
    // drawn thicker than told) nearer than an eighth of a letter beyond
    // the line's margin: the slips' radii but where they start, which it
    // crosses by its start or not at all, and its own slip, which it
    // leaves, left out.
    const double near = std::max(1.0, (height + 2) / 8.0);
    const LabelBox about{static_cast<int>(std::floor(std::min(px, static_cast<double>(to.x)))) - m_maxMargin - 2,
                         static_cast<int>(std::ceil(std::max(px, static_cast<double>(to.x)))) + m_maxMargin + 2,
                         static_cast<int>(std::floor(std::min(py, static_cast<double>(to.y)))) - m_maxMargin - 2,
                         static_cast<int>(std::ceil(std::max(py, static_cast<double>(to.y)))) + m_maxMargin + 2};
    size_t current = static_cast<size_t>(-1);
    bool mine = false;
    if (AnyNear(about, sign, [&](uint32_t l, uint32_t i) {
          const CPoint& a = m_lines[l][i];
          const CPoint& z = m_lines[l][i + 1];
          const double room = near + m_margins[l];
          if (SquaredSegments(px, py, to.x, to.y, a.x, static_cast<double>(a.y) * sign, z.x,
                              static_cast<double>(z.y) * sign) >= room * room)
            return false;
          if (l != current) current = l, mine = SameLine(m_lines[l], own);
          return !mine && !AtOneOf(a, centres) && !AtOneOf(z, centres);
        }))
      return false;
  }
  return true;
}

bool CViewLabels::LetterPlaceClearOfAll(const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
                                        const std::vector<const std::vector<CPoint>*>& others,
                                        const std::vector<CPoint>& centres, LabelBox& box, bool& leader,
                                        CPoint& start) const {
  const std::vector<CPoint>& own = letter.arc;
  if (own.empty()) return false;
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int gap = std::max(1, (height + 2) / 4) + LetterSlack(height);
  // By its slip about its end: of the places WriteLetters looked at there,
  // the one that reads the most clearly as its own, of those the nearest
  // the end.
  auto keepsOff = [&](const LabelBox& c) {
    return !BesideNumber(c) && !OnLeader(c, gap) && !Covers(c, m_boxes, gap, LabelsKeptOff(!m_lettersAhead)) &&
           LetterBoxClearOfAll(c, sign, height);
  };
  {
    const std::vector<LetterPlace>& places = LetterPlaces(asked, sign, letter, end, others, centres, false);
    const LetterPlace* best = nullptr;
    for (const LetterPlace& p : places) {
      if (!p.full || p.level > 0 || (best != nullptr && p.d >= best->d)) continue;
      double ratio = 0;
      if (!OwnSlips(p.box, sign, own, others, ratio, kMovedReach) || !keepsOff(p.box)) continue;
      best = &p;
    }
    if (best != nullptr) {
      box = best->box;
      leader = false;
      return true;
    }
  }
  // Anywhere along it: a box every third of a letter over the room within
  // reach of it, the one nearest the end. (Not in a small picture that
  // places its letters ahead: its letters stand larger against the section
  // than its glyphs are told apart by away from the ends.)
  if (!m_lettersAhead) {
    const auto key = std::make_tuple(static_cast<const void*>(&letter), end.x, end.y, sign, asked.left, asked.top,
                                     asked.right, asked.bottom);
    auto kept = m_movedPlaces.find(key);
    if (kept == m_movedPlaces.end()) {
      const LabelBox b = Bounds(own, sign);
      const int grow = static_cast<int>(std::ceil(kMovedReach * height)) + height;
      const int by = std::max(2, height / 3);
      const double ex = end.x, ey = static_cast<double>(end.y) * sign;
      SlipRuns slipRuns;
      // A box whose middle lies outside its row's stretches within reach of
      // the slip stands too far from it (OwnSlips): passed over.
      const double near = kMovedReach * height + 1;
      std::vector<std::pair<double, double>> stretches;
      std::vector<std::pair<double, LabelBox>> found;
      for (int y = b.top - grow; y <= b.bottom + grow; y += by) {
        RowStretches(own, sign, (y + (y + height)) / 2.0, near, stretches);
        for (int x = b.left - grow; x <= b.right + grow; x += by) {
          const LabelBox c{x, x + width, y, y + height};
          const double mx = (c.left + c.right) / 2.0 - ex, my = (c.top + c.bottom) / 2.0 - ey;
          if (!InStretches((c.left + c.right) / 2.0, stretches)) continue;
          double ratio = 0;
          if (!OwnSlips(c, sign, own, others, ratio, kMovedReach, &slipRuns, kMovedNearer) || ratio > kMovedNearer)
            continue;
          if (OverArea(c, sign) || Crossed(c, sign, gap, &own, true, &centres)) continue;
          found.emplace_back(mx * mx + my * my, c);
        }
      }
      // Of two as near the end, the one looked at first.
      std::stable_sort(found.begin(), found.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
      std::vector<LabelBox> boxes;
      boxes.reserve(found.size());
      for (const auto& [d, c] : found) boxes.push_back(c);
      kept = m_movedPlaces.emplace(key, std::move(boxes)).first;
    }
    for (const LabelBox& c : kept->second)
      if (keepsOff(c)) {
        box = c;
        leader = false;
        return true;
      }
  }
  // Joined by a line: from its end, then from a few points along its slip
  // (from the middle outwards), each the nearest box about it.
  // The boxes a quarter letter apart (a letter placed alone looks over a
  // wider room than the letters placed together do).
  const LineRuns runs = MakeLineRuns(own, sign);
  const int step = std::max(1, height / 4);
  const int reach = static_cast<int>(std::ceil((kLetterLineReach * height + std::max(width, height)) / step));
  const std::vector<std::pair<int, int>>& rings = RingOffsets(reach);
  const double apart = kLineStartApart * height;
  // Whether a line may start there (down the page), as far from the others
  // as it starts (the others' segments in runs, those found nearest the
  // start asked before looked at first).
  std::vector<LineRuns> otherRuns;
  for (const std::vector<CPoint>* other : others)
    if (!other->empty()) otherRuns.push_back(MakeLineRuns(*other, sign));
  std::vector<size_t> otherHints(otherRuns.size(), 0);
  auto free = [&](double x, double y) {
    for (size_t j = 0; j < otherRuns.size(); ++j)
      if (SquaredPointToLine(x, y, otherRuns[j], otherHints[j]) < apart * apart) return false;
    return true;
  };
  size_t ownHint = 0;
  auto about = [&](CPoint from) {
    const double fx = from.x, fy = static_cast<double>(from.y) * sign;
    // A start as near another slip as that is none: its boxes are not
    // looked at.
    const bool endFree = free(fx, fy);
    const LabelBox centred = CentredAt(fx, fy, width, height);
    // What the box keeps off alone, asked once for both starts and before
    // where its line would start is looked for.
    std::vector<signed char> clear(rings.size(), 0);
    for (const bool atEnd : {true, false}) {
      if (atEnd && !endFree) continue;
      for (size_t n = 0; n < rings.size(); ++n) {
        const LabelBox c = Moved(centred, rings[n].first, rings[n].second, step);
        const double d = SquaredToPoint(c, fx, fy), longest = kLetterLineReach * height + std::max(width, height);
        if (atEnd && d > longest * longest) continue;
        if (clear[n] == 0)
          clear[n] =
              LetterBoxClearOfAll(c, sign, height) && LetterLeaderBoxClear(c, sign, own, centres, true) ? 1 : -1;
        if (clear[n] < 0) continue;
        // What the line's test would ask of the box again, told it: the box
        // keeps off all that, and (from the nearest point) where it starts.
        LetterStart told;
        told.labels[1] = told.over = told.crossed[1] = -1;
        if (!atEnd) {
          // From the point of its slip nearest the box.
          double sx = 0, sy = 0;
          SquaredPointToLine((c.left + c.right) / 2.0, (c.top + c.bottom) / 2.0, runs, ownHint, &sx, &sy);
          if (!free(std::round(sx), std::round(sy))) continue;
          told.at = CPoint(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)) * sign);
          told.found = true;
        }
        CPoint s;
        if (!LetterLeaderClear(c, from, sign, own, others, centres, true, atEnd, s, &told, &runs)) continue;
        if (!LetterLineClearOfAll(c, sign, own, others, centres, s)) continue;
        box = c;
        start = s;
        return true;
      }
    }
    return false;
  };
  if (about(end)) {
    leader = true;
    return true;
  }
  for (const size_t i : PointsAlong(own, height, kAlongPoints))
    if (about(own[i])) {
      leader = true;
      return true;
    }
  return false;
}
