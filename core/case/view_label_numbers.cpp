// Where a member's number goes among the labels of a drawing: at its
// member's end, clearly nearer it than any other member, or joined to it
// by a short line (CViewLabels::PlaceNumber).
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/case/label_geometry.h"
#include "core/case/view_labels.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

using namespace labelgeo;

namespace {
// A member's number stands with its middle this much as far from its own
// member's end as from any other member at most: a number nearer its own,
// yet not by that much, reads as standing between the two.
constexpr double kClearlyNearer = 0.75;
// Squared distances worked through a division: two that differ by less
// than this are taken as equal, so that the place a label takes does not
// hang on the last bits of a compiler's arithmetic.
constexpr double kTie = 1e-6;

// The middle of a box.
std::pair<double, double> Middle(const LabelBox& c) { return {(c.left + c.right) / 2.0, (c.top + c.bottom) / 2.0}; }

// The squared distance from the box's middle to the point.
double MiddleTo(const LabelBox& c, double x, double y) {
  const auto [mx, my] = Middle(c);
  return (mx - x) * (mx - x) + (my - y) * (my - y);
}

// The squared distance from the box's middle to the nearest point of any
// of the lines.
double MiddleToLines(const LabelBox& c, const std::vector<std::vector<CPoint>>& lines, int sign) {
  const auto [x, y] = Middle(c);
  double nearest = std::numeric_limits<double>::max();
  for (const std::vector<CPoint>& line : lines)
    if (!line.empty()) nearest = std::min(nearest, SquaredPointToLine(x, y, line, sign));
  return nearest;
}

// Whether a number's box stands with its middle `ratio` as far from its
// member's end (x, y down the page) as from any other member at most,
// with a quarter of the gap to spare, so that it stays so on a device
// whose letters are a little smaller or larger than their cell.
bool ReadsAsOwn(const LabelBox& c, double x, double y, const std::vector<std::vector<CPoint>>& others, int sign,
                double ratio) {
  const int gap = std::max(1, (c.bottom - c.top + 2) / 4);
  return std::sqrt(MiddleTo(c, x, y)) + gap / 4.0 <= ratio * std::sqrt(MiddleToLines(c, others, sign));
}
}  // namespace

bool CViewLabels::NearLabels(const LabelBox& c, int gap) const {
  const int letter = c.bottom - c.top;
  for (const LabelBox& w : m_boxes) {
    const bool onItsLine = c.top < w.bottom && w.top < c.bottom;
    const int across = onItsLine ? std::max(gap, letter) : gap;
    if (c.left < w.right + across && w.left < c.right + across && c.top < w.bottom + gap && w.top < c.bottom + gap)
      return true;
  }
  return false;
}

double CViewLabels::LeaderCost(const LabelBox& c, CPoint at, int sign, const std::vector<CPoint>& own,
                               const std::vector<std::vector<CPoint>>& others, double length, bool strict) const {
  const int height = c.bottom - c.top;
  const int fullGap = std::max(1, (height + 2) / 4);
  const double endX = at.x, endY = static_cast<double>(at.y) * sign;
  const CPoint to = LeaderEnd(c, endX, endY);
  const double tx = to.x, ty = to.y;
  const std::vector<CPoint> line = {at, CPoint(to.x, to.y * sign)};
  // Off the members' direction by 45° (nearer it reads as a member or a
  // bend of one), by 15° where no place allows that.
  const double offMembers = strict ? 0.71 : 0.26;  // sin 45°, sin 15°
  auto along = [&](const std::vector<CPoint>& member) {
    if (member.size() < 2) return false;
    const double ax = member.front().x, ay = static_cast<double>(member.front().y) * sign;
    const double bx = member.back().x, by = static_cast<double>(member.back().y) * sign;
    const double l = std::hypot(bx - ax, by - ay) * length;
    return l > 0 && std::fabs((bx - ax) * (ty - endY) - (by - ay) * (tx - endX)) < offMembers * l;
  };
  if (along(own)) return -1;
  // Off the labels by half the gap, by a unit where no place allows that
  // (a text height more where nearer than the gap).
  double cost = length;
  for (const LabelBox& w : m_boxes) {
    const int g = strict ? std::max(1, fullGap / 2) : 1;
    if (SegmentCrossesBox(endX, endY, tx, ty, LabelBox{w.left - g, w.right + g, w.top - g, w.bottom + g})) return -1;
    if (SegmentCrossesBox(endX, endY, tx, ty,
                          LabelBox{w.left - fullGap, w.right + fullGap, w.top - fullGap, w.bottom + fullGap}))
      cost += height;
  }
  // It starts on the end: a line that runs through the end is not crossed.
  constexpr double kFrom = 1.5;
  const double apart = fullGap * fullGap / 4.0;
  for (const std::vector<CPoint>& other : others) {
    if (other.size() < 2) continue;
    if (along(other) || SegmentMeetsLine(endX, endY, tx, ty, other, sign, kFrom)) return -1;
    // Nor does it come near another member (it would read as touching
    // it), nor pass by its end within half a text height (it would read
    // as coming from there).
    if (SquaredPointToLine(tx, ty, other, sign) < apart) return -1;
    for (const CPoint& p : other)
      if (SquaredPointToLine(p.x, static_cast<double>(p.y) * sign, line, sign) < apart) return -1;
    const CPoint e = other.back();
    const double byEnd = strict ? height / 2.0 : fullGap;
    if (SquaredPointToLine(e.x, static_cast<double>(e.y) * sign, line, sign) < byEnd * byEnd) return -1;
  }
  // Across another number's line only where no place allows otherwise
  // (two straight lines that cross are still followed), at two text heights.
  for (const std::vector<CPoint>& leader : m_leaders)
    if (SegmentMeetsLine(endX, endY, tx, ty, leader, sign, 0)) {
      if (strict) return -1;
      cost += 2 * height;
    }
  // A number beside another member's end reads as that member's, line or
  // not, and leaves that member's number no place: half a text height off
  // it, the gap where no place allows that.
  const double byOtherEnd = strict ? height / 2.0 : fullGap;
  for (const std::vector<CPoint>& other : others)
    if (!other.empty() &&
        SquaredToPoint(c, other.back().x, static_cast<double>(other.back().y) * sign) < byOtherEnd * byOtherEnd)
      return -1;
  // A text height longer for each line it crosses and for a middle no
  // nearer its own end than another member.
  for (const std::vector<CPoint>& l : m_lines)
    if (!SameLine(l, own) && !AlongMember(l, own) && SegmentMeetsLine(endX, endY, tx, ty, l, sign, kFrom))
      cost += height;
  if (!ReadsAsOwn(c, endX, endY, others, sign, 1.0)) cost += height;
  return cost;
}

bool CViewLabels::PlaceNumber(const LabelBox& asked, CPoint at, int sign, const std::vector<CPoint>& own,
                              const std::vector<std::vector<CPoint>>& others, LabelBox& box, bool& leader) const {
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int fullGap = std::max(1, (height + 2) / 4);
  const double endX = at.x, endY = static_cast<double>(at.y) * sign;
  // Where no place allows that, a number joined to its end may stand a
  // unit off the lines, in the room named ahead beyond another member's
  // end (`margins` off).
  auto clearOf = [&](const LabelBox& c, int lineGap, bool margins = true) {
    return !NearLabels(c, fullGap) && !Crossed(c, sign, lineGap, &own, margins);
  };
  // At its end: where the arrangement writes it, else on a fine grid
  // (between a member's end, the lines about it and the next stratum's line
  // the room may be a unit or two) the place whose middle is nearest the
  // end; of two as near, the one further from the others.
  const double beside = NumberReach(height);
  const int fine = std::max(1, height / 12);
  const int reach = static_cast<int>(beside + std::max(width, height)) / fine + 1;
  auto atEnd = [&](int lineGap) {
    double best = std::numeric_limits<double>::max(), room = 0;
    bool found = false;
    auto consider = [&](const LabelBox& c) {
      if (std::sqrt(SquaredToPoint(c, endX, endY)) > beside) return;
      const double d = MiddleTo(c, endX, endY);
      if (d > best + kTie) return;
      const double off = MiddleToLines(c, others, sign);
      if (found && d >= best - kTie && off <= room + kTie) return;
      if (!ReadsAsOwn(c, endX, endY, others, sign, kClearlyNearer) || !clearOf(c, lineGap)) return;
      box = c;
      best = d;
      room = off;
      found = true;
    };
    leader = false;
    // Where the arrangement writes it, when it reads as its own there and
    // keeps the gaps.
    consider(asked);
    if (found && lineGap == fullGap) return true;
    for (const auto& [i, j] : RingOffsets(reach)) consider(Moved(asked, i, j, fine));
    return found;
  };
  if (atEnd(fullGap) || atEnd(fullGap / 2)) return true;
  // Joined to its end by a line (LeaderCost): of the clear places within
  // five text heights, a gap off the end at least (a line shorter reads as
  // none), the cheapest. The places by their distance from the end, nearest
  // first: none further than the cheapest found costs less.
  const int step = std::max(1, height / 8);
  const int far = (5 * height + std::max(width, height)) / step + 1;
  std::vector<std::pair<double, LabelBox>> places;
  for (const auto& [i, j] : RingOffsets(far)) {
    const LabelBox c = Moved(asked, i, j, step);
    const double d = std::sqrt(SquaredToPoint(c, endX, endY));
    if (d >= fullGap && d <= 5.0 * height) places.emplace_back(d, c);
  }
  std::stable_sort(places.begin(), places.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  for (const bool strict : {true, false}) {
    double best = std::numeric_limits<double>::max();
    for (const auto& [d, c] : places) {
      if (d >= best - kTie) break;
      if (!clearOf(c, strict ? fullGap : 1, strict)) continue;
      const double cost = LeaderCost(c, at, sign, own, others, d, strict);
      if (cost < 0 || cost >= best - kTie) continue;
      box = c;
      best = cost;
    }
    if (best < std::numeric_limits<double>::max()) {
      leader = true;
      return true;
    }
  }
  // Else at its end a unit off the lines.
  return atEnd(1);
}

void CViewLabels::DrawLeader(CDC* dc, CPoint at, const LabelBox& box, int sign) {
  // From the end to the number's box, a unit short of it, in the number's
  // colour; the labels written after keep off it.
  const CPoint to = LeaderEnd(box, at.x, static_cast<double>(at.y) * sign);
  const CPoint end(to.x, to.y * sign);
  CPen pen(PS_SOLID, 1, dc->GetTextColor());
  CPen* old = dc->SelectObject(&pen);
  const CPoint was = dc->MoveTo(at);
  dc->LineTo(end);
  dc->MoveTo(was);
  dc->SelectObject(old);
  AddLine({at, end});
  m_leaders.push_back({at, end});
}
