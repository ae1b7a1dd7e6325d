// Where the members' numbers go among the labels of a drawing: at their
// members' ends, clearly nearer each than any other member, or joined to
// it by a short line; where one of them finds no such place, in order
// beyond the members' heads; where not even that, the first and the last
// on their open sides, by their heads joined by a short line at most
// (CViewLabels::WriteNumbers).
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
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
// own (the squared distance given) as from any other member at most,
// with a quarter of the gap to spare, so that it stays so on a device
// whose letters are a little smaller or larger than their cell.
// `off`: the squared distance from its middle to the nearest other member
// (MiddleToLines).
bool ReadsAsOwn(const LabelBox& c, double own, double off, double ratio) {
  const int gap = std::max(1, (c.bottom - c.top + 2) / 4);
  return std::sqrt(own) + gap / 4.0 <= ratio * std::sqrt(off);
}

// Whether no place further out in the rings (RingOffsets, by their squared
// length) than the one at `ring` steps of `step` can have its middle as
// near the point as `best` (squared) allows, the middle of the place
// asked standing `from` off the point: the rings beyond need no looking at.
bool RingsBeyond(int ring, int step, double from, double best) {
  const double nearest = std::sqrt(static_cast<double>(ring)) * step - from;
  return nearest > 0 && nearest * nearest > best + kTie;
}

// The box of the size given with its middle at the point (down the page).
LabelBox CentredAt(const LabelBox& size, double x, double y) {
  const int w = size.right - size.left, h = size.bottom - size.top;
  const int left = static_cast<int>(std::lround(x - w / 2.0)), top = static_cast<int>(std::lround(y - h / 2.0));
  return LabelBox{left, left + w, top, top + h};
}

// The members numbered when every k-th is, from the first, with the last
// always: none nearer the last than k.
std::vector<size_t> EveryKth(size_t count, size_t k) {
  std::vector<size_t> picked;
  for (size_t i = 0; i < count; i += k)
    if (i == 0 || count - 1 - i >= k) picked.push_back(i);
  if (count > 1) picked.push_back(count - 1);
  return picked;
}

// The places a number joined to its end may take, as grid steps of `step`
// from the box asked at the end's lower right (its top left at the end),
// with their distances from the end, nearest first: a gap off the end at
// least (a line shorter reads as none), two text heights at most. The same
// for every number of a size: made once.
const std::vector<std::pair<double, std::pair<int, int>>>& LeaderPlaces(int width, int height, int step) {
  thread_local std::map<std::tuple<int, int, int>, std::vector<std::pair<double, std::pair<int, int>>>> made;
  auto& places = made[{width, height, step}];
  if (!places.empty()) return places;
  const int fullGap = std::max(1, (height + 2) / 4);
  const int far = (2 * height + std::max(width, height)) / step + 1;
  const LabelBox asked{0, width, 0, height};
  for (const auto& [i, j] : RingOffsets(far)) {
    const double d = std::sqrt(SquaredToPoint(Moved(asked, i, j, step), 0, 0));
    if (d >= fullGap && d <= 2.0 * height) places.push_back({d, {i, j}});
  }
  std::stable_sort(places.begin(), places.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  return places;
}
}  // namespace

void CViewLabels::AddArea(const std::vector<CPoint>& polygon) {
  if (polygon.size() < 3) return;
  m_areas.push_back(polygon);
  if (polygon.front() != polygon.back()) m_areas.back().push_back(polygon.front());
  m_letterStarts.clear();  // what the letters found of their places
}

bool CViewLabels::AcrossArea(double ax, double ay, double bx, double by, int sign) const {
  for (const std::vector<CPoint>& area : m_areas)
    if (SegmentMeetsLine(ax, ay, bx, by, area, sign, 0)) return true;
  return false;
}

bool CViewLabels::OverArea(const LabelBox& c, int sign) const {
  const auto [mx, my] = Middle(c);
  for (const std::vector<CPoint>& area : m_areas) {
    // Its middle inside (the crossings of a ray to the right), or an edge
    // across the box.
    bool inside = false;
    for (size_t i = 0; i + 1 < area.size(); ++i) {
      const double ax = area[i].x, ay = static_cast<double>(area[i].y) * sign;
      const double bx = area[i + 1].x, by = static_cast<double>(area[i + 1].y) * sign;
      if (SegmentCrossesBox(ax, ay, bx, by, c)) return true;
      if ((ay > my) != (by > my) && mx < ax + (my - ay) * (bx - ax) / (by - ay)) inside = !inside;
    }
    if (inside) return true;
  }
  return false;
}

bool CViewLabels::AcrossLines(const LabelBox& c, int sign, int gap, const std::vector<CPoint>& own,
                              const std::vector<std::vector<CPoint>>& others, bool margins) const {
  if (SquaredDistance(c, own, sign) <= 0 && !own.empty()) return true;  // its own member through it
  const LabelBox about{c.left - m_maxMargin - gap, c.right + m_maxMargin + gap, c.top - m_maxMargin - gap,
                       c.bottom + m_maxMargin + gap};
  size_t current = static_cast<size_t>(-1);
  bool member = false;
  LabelBox box{};
  return AnyNear(about, sign, [&](uint32_t l, uint32_t i) {
    const std::vector<CPoint>& line = m_lines[l];
    if (l != current) {
      current = l;
      member = SameLine(line, own) || AlongMember(line, own) ||
               std::any_of(others.begin(), others.end(), [&](const std::vector<CPoint>& m) {
                 return SameLine(line, m) || AlongMember(line, m);
               });
      const int room = (margins ? m_margins[l] : 0) + gap;
      box = LabelBox{c.left - room, c.right + room, c.top - room, c.bottom + room};
    }
    if (member) return false;
    const CPoint a = line[i], b = line[i + 1];
    return SegmentCrossesBox(a.x, static_cast<double>(a.y) * sign, b.x, static_cast<double>(b.y) * sign, box);
  });
}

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
                               const std::vector<std::vector<CPoint>>& others, double length) const {
  const int height = c.bottom - c.top;
  const int fullGap = std::max(1, (height + 2) / 4);
  const double endX = at.x, endY = static_cast<double>(at.y) * sign;
  const CPoint to = LeaderEnd(c, endX, endY);
  const double tx = to.x, ty = to.y;
  const std::vector<CPoint> line = {at, CPoint(to.x, to.y * sign)};
  // Off the members' direction by 45° (nearer it reads as a member or a
  // bend of one).
  constexpr double kOffMembers = 0.71;  // sin 45°
  auto along = [&](const std::vector<CPoint>& member) {
    if (member.size() < 2) return false;
    const double ax = member.front().x, ay = static_cast<double>(member.front().y) * sign;
    const double bx = member.back().x, by = static_cast<double>(member.back().y) * sign;
    const double l = std::hypot(bx - ax, by - ay) * length;
    return l > 0 && std::fabs((bx - ax) * (ty - endY) - (by - ay) * (tx - endX)) < kOffMembers * l;
  };
  if (along(own)) return -1;
  // Off the labels by half the gap.
  const int g = std::max(1, fullGap / 2);
  for (const LabelBox& w : m_boxes)
    if (SegmentCrossesBox(endX, endY, tx, ty, LabelBox{w.left - g, w.right + g, w.top - g, w.bottom + g})) return -1;
  // It starts on the end: a line that runs through the end is not crossed.
  constexpr double kFrom = 1.5;
  const double apart = fullGap * fullGap / 4.0;
  for (const std::vector<CPoint>& other : others) {
    if (other.size() < 2) continue;
    if (along(other) || SegmentMeetsLine(endX, endY, tx, ty, other, sign, kFrom)) return -1;
    // Nor does it come near another member (it would read as touching
    // it), nor pass by its end within half a text height (it would read
    // as coming from there), nor end by it.
    if (SquaredPointToLine(tx, ty, other, sign) < apart) return -1;
    for (const CPoint& p : other)
      if (SquaredPointToLine(p.x, static_cast<double>(p.y) * sign, line, sign) < apart) return -1;
    const CPoint e = other.back();
    const double byEnd = height / 2.0;
    if (SquaredPointToLine(e.x, static_cast<double>(e.y) * sign, line, sign) < byEnd * byEnd) return -1;
    if (SquaredToPoint(c, e.x, static_cast<double>(e.y) * sign) < byEnd * byEnd) return -1;
  }
  // Across no other number's line, nor any line of the drawing, nor into
  // an area drawn over after it.
  for (const std::vector<CPoint>& leader : m_leaders)
    if (SegmentMeetsLine(endX, endY, tx, ty, leader, sign, 0)) return -1;
  if (AcrossArea(endX, endY, tx, ty, sign)) return -1;
  const LabelBox span{static_cast<int>(std::min(endX, tx)) - 1, static_cast<int>(std::max(endX, tx)) + 1,
                      static_cast<int>(std::min(endY, ty)) - 1, static_cast<int>(std::max(endY, ty)) + 1};
  size_t current = static_cast<size_t>(-1);
  bool skip = false;
  const bool crosses = AnyNear(span, sign, [&](uint32_t l, uint32_t i) {
    const std::vector<CPoint>& drawn = m_lines[l];
    if (l != current) {
      current = l;
      skip = SameLine(drawn, own) || AlongMember(drawn, own);
    }
    return !skip && SegmentMeetsLine(endX, endY, tx, ty, {drawn[i], drawn[i + 1]}, sign, kFrom);
  });
  if (crosses) return -1;
  return length;
}

bool CViewLabels::PlaceAtEnd(const LabelBox& asked, CPoint at, int sign, const std::vector<CPoint>& own,
                             const std::vector<std::vector<CPoint>>& others, bool across, LabelBox& box,
                             bool& leader, bool margins) const {
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int fullGap = std::max(1, (height + 2) / 4);
  const double endX = at.x, endY = static_cast<double>(at.y) * sign;
  // Off the lines by the gap, its own member not through it; `across`, off
  // all but the members.
  auto clearOf = [&](const LabelBox& c, int lineGap) {
    if (NearLabels(c, fullGap) || OverArea(c, sign)) return false;
    return across ? !AcrossLines(c, sign, lineGap, own, others, margins) : !Crossed(c, sign, lineGap, &own);
  };
  // At its end: where the arrangement writes it, else on a fine grid
  // (between a member's end, the lines about it and the next stratum's line
  // the room may be a unit or two) the place whose middle is nearest the
  // end; of two as near, the one further from the others.
  const double beside = NumberReach(height);
  const int fine = std::max(1, height / 12);
  const int reach = static_cast<int>(beside + std::max(width, height)) / fine + 1;
  leader = false;
  auto atEnd = [&](int lineGap) {
    double best = std::numeric_limits<double>::max(), room = 0;
    bool found = false;
    auto consider = [&](const LabelBox& c) {
      if (std::sqrt(SquaredToPoint(c, endX, endY)) > beside) return;
      const double d = MiddleTo(c, endX, endY);
      if (d > best + kTie) return;
      // The gaps first: most places about a crowded end fail them.
      if (!clearOf(c, lineGap)) return;
      const double off = MiddleToLines(c, others, sign);
      if (found && d >= best - kTie && off <= room + kTie) return;
      if (!ReadsAsOwn(c, d, off, kClearlyNearer)) return;
      box = c;
      best = d;
      room = off;
      found = true;
    };
    // Where the arrangement writes it, when it reads as its own there and
    // keeps the gaps.
    consider(asked);
    if (found && lineGap == fullGap) return true;
    // The rings by their size: once none further out can come as near the
    // end as the place found, the rest are no nearer.
    const double from = std::sqrt(MiddleTo(asked, endX, endY));
    for (const auto& [i, j] : RingOffsets(reach)) {
      if (found && RingsBeyond(i * i + j * j, fine, from, best)) break;
      consider(Moved(asked, i, j, fine));
    }
    return found;
  };
  if (!margins) return across && atEnd(1);
  if (atEnd(fullGap) || atEnd(std::max(1, fullGap / 2)) || (across && atEnd(1))) return true;
  // Joined to its end by a line (LeaderCost): of the clear places within
  // two text heights, a gap off the end at least (a line shorter reads as
  // none), the nearest whose line may be drawn.
  const int step = std::max(1, height / 8);
  for (const auto& [d, offset] : LeaderPlaces(width, height, step)) {
    const LabelBox c = Moved(asked, offset.first, offset.second, step);
    if (!clearOf(c, fullGap)) continue;
    if (LeaderCost(c, at, sign, own, others, d) < 0) continue;
    box = c;
    leader = true;
    return true;
  }
  return false;
}

bool CViewLabels::PlaceAtHead(const LabelBox& asked, int sign, const std::vector<CPoint>& own,
                              const std::vector<std::vector<CPoint>>& others, CPoint face, bool across,
                              LabelBox& box, HeadTried* tried) const {
  if (own.size() < 2) return false;
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int fullGap = std::max(1, (height + 2) / 4);
  const double hx = own.front().x, hy = static_cast<double>(own.front().y) * sign;
  const double ex = own.back().x, ey = static_cast<double>(own.back().y) * sign;
  // Outside the line of the heads (`face`, down the page), on the side away
  // from the member's end; square to the member without one.
  double fx = face.x, fy = static_cast<double>(face.y) * sign;
  if (fx == 0 && fy == 0) fx = -(hy - ey), fy = hx - ex;
  const double inside = fx * (ey - hy) - fy * (ex - hx);
  // Within a text height of the head less what a device's letters may
  // differ from their cell; the first and the last of a crowded run
  // (`across`), half as far again.
  const double beside = (across ? 1.5 : 1.0) * height - fullGap;
  const int fine = std::max(1, height / 12);
  const int reach = static_cast<int>(beside + std::max(width, height)) / fine + 1;
  const LabelBox centred = CentredAt(asked, hx, hy);
  // With the gap to the lines, else a unit off them: never across one but
  // (`across`) other members' (a number on the ground, a stratum's line or
  // a slip's radius reads as a mark of it).
  const std::vector<std::pair<int, int>>& rings = RingOffsets(reach);
  const double from = std::sqrt(MiddleTo(centred, hx, hy));
  for (const int lineGap : {fullGap, 1}) {
    // What the lines and members make of each place, tried once per number.
    std::vector<signed char>* seen = tried ? &tried->found[lineGap == fullGap ? 0 : 1] : nullptr;
    if (seen && seen->size() != rings.size()) seen->assign(rings.size(), 0);
    double best = std::numeric_limits<double>::max(), room = 0;
    bool found = false;
    auto consider = [&](const LabelBox& c, signed char* clear) {
      if (SquaredToPoint(c, hx, hy) > beside * beside) return;
      const auto [mx, my] = Middle(c);
      if ((fx * (my - hy) - fy * (mx - hx)) * inside > 0) return;  // outside the heads' line only
      const double d = (mx - hx) * (mx - hx) + (my - hy) * (my - hy);
      if (d > best + kTie) return;
      if (clear && *clear < 0) return;
      // Off the lines (its own member may touch it, not run through it),
      // then nearer its own member than any other.
      const bool known = clear && *clear > 0;
      if (!known && (OverArea(c, sign) || (across ? AcrossLines(c, sign, lineGap, own, others)
                                                  : Crossed(c, sign, lineGap, &own)))) {
        if (clear) *clear = -1;
        return;
      }
      const double off = MiddleToLines(c, others, sign);
      if (!known) {
        const bool ok = ReadsAsOwn(c, SquaredPointToLine(mx, my, own, sign), off, kClearlyNearer);
        if (clear) *clear = ok ? 1 : -1;
        if (!ok) return;
      }
      if (found && d >= best - kTie && off <= room + kTie) return;
      if (NearLabels(c, fullGap)) return;
      box = c;
      best = d;
      room = off;
      found = true;
    };
    for (size_t k = 0; k < rings.size(); ++k) {
      const auto [i, j] = rings[k];
      if (found && RingsBeyond(i * i + j * j, fine, from, best)) break;
      consider(Moved(centred, i, j, fine), seen ? &(*seen)[k] : nullptr);
    }
    if (found) return true;
  }
  return false;
}

void CViewLabels::WriteNumbers(CDC* dc, const std::vector<MemberNumber>& numbers,
                               const std::vector<std::vector<CPoint>>& members, bool yUp) {
  const int sign = yUp ? -1 : 1;
  m_hints.clear();
  struct Placed {
    size_t number;
    LabelBox box;
    bool leader;
    bool fromHead = false;  // its line from its member's head, not its end
  };
  // What the labels kept before the numbers, to go back to when a way of
  // placing them fails part way.
  const size_t boxes = m_boxes.size(), leaders = m_leaders.size(), lines = m_lines.size();
  auto back = [&] {
    const bool drawnLines = m_lines.size() > lines;
    m_boxes.resize(boxes);
    m_written.resize(boxes);
    m_leaders.resize(leaders);
    m_lines.resize(lines);
    m_margins.resize(lines);
    m_hints.clear();
    if (m_cell > 0 && drawnLines) {
      // The leaders' segments out of the index.
      for (auto& [key, in] : m_cells)
        in.erase(std::remove_if(in.begin(), in.end(), [&](const auto& id) { return id.first >= lines; }), in.end());
    }
  };
  auto others = [&](size_t member) {
    std::vector<std::vector<CPoint>> out;
    for (size_t k = 0; k < members.size(); ++k)
      if (k != member && members[k].size() >= 2) out.push_back(members[k]);
    return out;
  };
  // The box of a number asked at its end's lower right (the text's top
  // left at the end), as the arrangement writes it; at its head's the same.
  auto asked = [&](const MemberNumber& n, bool head = false) {
    const CSize size = dc->GetTextExtent(n.text);
    const CPoint end = head ? members[n.member].front() : members[n.member].back();
    return LabelBox{end.x, end.x + size.cx, end.y * sign, end.y * sign + size.cy};
  };
  auto valid = [&](const MemberNumber& n) { return n.member < members.size() && members[n.member].size() >= 2; };
  auto keep = [&](const Placed& p) {
    const MemberNumber& n = numbers[p.number];
    m_boxes.push_back(p.box);
    m_written.push_back({n.text, members[n.member].back(), CPoint(p.box.left, p.box.top * sign), true});
    if (p.leader) {
      const CPoint at = p.fromHead ? members[n.member].front() : members[n.member].back();
      const CPoint to = LeaderEnd(p.box, at.x, static_cast<double>(at.y) * sign);
      const std::vector<CPoint> line = {at, CPoint(to.x, to.y * sign)};
      AddLine(line);
      m_leaders.push_back(line);
    }
  };
  std::vector<Placed> placed;
  // All at their ends.
  bool done = true;
  for (size_t i = 0; i < numbers.size() && done; ++i) {
    if (!valid(numbers[i])) continue;
    Placed p{i, {}, false};
    const std::vector<CPoint>& own = members[numbers[i].member];
    done = PlaceAtEnd(asked(numbers[i]), own.back(), sign, own, others(numbers[i].member), false, p.box, p.leader);
    if (done) {
      placed.push_back(p);
      keep(p);
    }
  }
  if (!done) {
    // In order beyond the heads, every k-th where not every one finds its
    // place off the lines; where not even the first and the last do, those
    // two a little further out, still off the lines.
    std::vector<size_t> shown;
    for (size_t i = 0; i < numbers.size(); ++i)
      if (valid(numbers[i])) shown.push_back(i);
    // The line of the heads at a member: from the head before it to the one
    // after it (its own at the first and the last).
    auto face = [&](size_t s) {
      const CPoint from = members[numbers[shown[s > 0 ? s - 1 : s]].member].front();
      const CPoint to = members[numbers[shown[s + 1 < shown.size() ? s + 1 : s]].member].front();
      return CPoint(to.x - from.x, to.y - from.y);
    };
    // What each number's places beyond its head were found to be by the
    // lines and members: the same whichever k is tried.
    std::vector<HeadTried> tried(shown.size());
    auto inOrder = [&](size_t k) {
      back();
      placed.clear();
      for (const size_t s : EveryKth(shown.size(), k)) {
        const size_t i = shown[s];
        Placed p{i, {}, false};
        if (!PlaceAtHead(asked(numbers[i]), sign, members[numbers[i].member], others(numbers[i].member), face(s),
                         false, p.box, &tried[s]))
          return false;
        placed.push_back(p);
        keep(p);
      }
      return true;
    };
    done = false;
    for (size_t k = 1; k < std::max<size_t>(2, shown.size()) && !done; ++k) done = inOrder(k);
    if (!done) {
      // The first and the last (the others' ends and heads too close for
      // any number between): each on its open side, at its end or beyond
      // its head off the lines, else across other members but off every
      // other line (at its end, then half as far again beyond its head),
      // else by its head or joined to it by a short line that crosses
      // nothing, else at its end a unit off the lines as drawn (the room
      // told beyond them left out); left out where it finds none (a number
      // on the ground, a stratum's line or a slip's radius reads as a mark
      // of it).
      back();
      placed.clear();
      for (const size_t s : EveryKth(shown.size(), std::max<size_t>(1, shown.size()))) {
        const size_t i = shown[s];
        const std::vector<CPoint>& own = members[numbers[i].member];
        const std::vector<std::vector<CPoint>> rest = others(numbers[i].member);
        Placed p{i, {}, false};
        // By its head as at an end: beside it, else joined to it by a short
        // line that crosses nothing, off every line (then but other
        // members') the same; else at its end a unit off the lines as drawn.
        auto byHead = [&](bool across) {
          p.fromHead = PlaceAtEnd(asked(numbers[i], true), own.front(), sign, own, rest, across, p.box, p.leader);
          return p.fromHead;
        };
        if (PlaceAtEnd(asked(numbers[i]), own.back(), sign, own, rest, false, p.box, p.leader) ||
            PlaceAtHead(asked(numbers[i]), sign, own, rest, face(s), false, p.box) ||
            PlaceAtEnd(asked(numbers[i]), own.back(), sign, own, rest, true, p.box, p.leader) ||
            PlaceAtHead(asked(numbers[i]), sign, own, rest, face(s), true, p.box) || byHead(false) || byHead(true) ||
            PlaceAtEnd(asked(numbers[i]), own.back(), sign, own, rest, true, p.box, p.leader, false)) {
          placed.push_back(p);
          keep(p);
        }
      }
    }
  }
  // What was placed, written (the numbers that found no place are left out:
  // none is written where it would read as another member's).
  back();
  const COLORREF colour = dc->GetTextColor();
  const UINT align = dc->SetTextAlign(TA_LEFT | TA_TOP);
  for (const Placed& p : placed) {
    const MemberNumber& n = numbers[p.number];
    dc->SetTextColor(n.colour);
    dc->TextOut(p.box.left, p.box.top * sign, n.text);
    m_boxes.push_back(p.box);
    m_written.push_back({n.text, members[n.member].back(), CPoint(p.box.left, p.box.top * sign), true});
    if (p.leader) DrawLeader(dc, p.fromHead ? members[n.member].front() : members[n.member].back(), p.box, sign);
  }
  dc->SetTextAlign(align);
  dc->SetTextColor(colour);
}

void CViewLabels::DrawLeader(CDC* dc, CPoint at, const LabelBox& box, int sign) {
  // From the end to the number's box, a unit short of it, in the number's
  // colour; the labels written after keep off it.
  const CPoint to = LeaderEnd(box, at.x, static_cast<double>(at.y) * sign);
  DrawLabelLine(dc, at, CPoint(to.x, to.y * sign));
}
