#include "core/case/view_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"

void MoveClearOf(LabelBox& b, const std::vector<LabelBox>& written) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const LabelBox& w : written)
      if (b.left < w.right && w.left < b.right && b.top < w.bottom && w.top < b.bottom) {
        const int by = w.bottom - b.top;
        b.top += by;
        b.bottom += by;
        moved = true;
      }
  }
}

namespace {
// Whether the box comes nearer than the gap to one of those written.
bool Covers(const LabelBox& b, const std::vector<LabelBox>& written, int gap) {
  for (const LabelBox& w : written)
    if (b.left < w.right + gap && w.left < b.right + gap && b.top < w.bottom + gap && w.top < b.bottom + gap) return true;
  return false;
}

// Whether the segment from a to b (down-the-page co-ordinates) passes
// through the box (Liang-Barsky clipping).
bool SegmentCrossesBox(double ax, double ay, double bx, double by, const LabelBox& box) {
  double t0 = 0, t1 = 1;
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

// How far [lo, hi] lies outside [from, to] (0 where they overlap).
double Outside(double lo, double hi, double from, double to) { return std::max({0.0, from - hi, lo - to}); }

// The squared distance from a box to a point (down the page).
double SquaredToPoint(const LabelBox& c, double x, double y) {
  const double dx = Outside(x, x, c.left, c.right), dy = Outside(y, y, c.top, c.bottom);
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

// A member's number stands this much as far from its own member's end as
// from any other member's at most where the room allows: a number nearer
// its own, yet not by that much, reads as standing between the two.
constexpr double kClearlyNearer = 0.75;

// Whether a member's number that stands at the squared distance `own` from
// its member's end, and `other` from the nearest end of another member,
// stands `ratio` as far from its own end as from the other at most, with a
// quarter of the gap to spare, so that it stays so on a device whose
// letters are a little smaller or larger than their cell (the printed page).
bool ReadsAsOwn(double own, double other, int gap, double ratio) {
  return std::sqrt(own) + gap / 4.0 <= ratio * std::sqrt(other);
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
}  // namespace

void CViewLabels::AddLine(const std::vector<CPoint>& points, int margin) {
  if (points.size() < 2) return;
  m_lines.push_back(points);
  m_margins.push_back(margin);
}

namespace {
// Whether two polylines run through the same points, a device unit apart at
// most (a line named ahead and the same line as the context drew it).
bool SameLine(const std::vector<CPoint>& a, const std::vector<CPoint>& b) {
  if (a.size() != b.size()) return false;
  auto close = [](CPoint p, CPoint q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
  bool forward = true, backward = true;
  for (size_t i = 0; i < a.size(); ++i) {
    forward = forward && close(a[i], b[i]);
    backward = backward && close(a[i], b[b.size() - 1 - i]);
  }
  return forward || backward;
}
}  // namespace

bool CViewLabels::Crossed(const LabelBox& inner, int sign, int gap, const std::vector<CPoint>* own) const {
  for (size_t l = 0; l < m_lines.size(); ++l) {
    const std::vector<CPoint>& line = m_lines[l];
    // The label's own line (a member beside its number) may touch it: the
    // number stands at the member's end. Whether this is the own line is
    // asked only once a segment comes within the wider margin.
    int m = m_margins[l] + gap;
    bool asked = !own || gap == 0;
    LabelBox box{inner.left - m, inner.right + m, inner.top - m, inner.bottom + m};
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const int ax = line[i].x, ay = line[i].y * sign, bx = line[i + 1].x, by = line[i + 1].y * sign;
      auto apart = [&] {
        return std::max(ax, bx) <= box.left || std::min(ax, bx) >= box.right || std::max(ay, by) <= box.top ||
               std::min(ay, by) >= box.bottom;
      };
      if (apart()) continue;
      if (!asked) {
        asked = true;
        if (SameLine(line, *own)) {
          m = m_margins[l];
          box = LabelBox{inner.left - m, inner.right + m, inner.top - m, inner.bottom + m};
          if (apart()) continue;
        }
      }
      if (SegmentCrossesBox(ax, ay, bx, by, box)) return true;
    }
  }
  return false;
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near,
                          const std::vector<std::vector<CPoint>>* others) {
  // The same label asked for again at the same place (a drawing that
  // writes a slip's letter twice) is the one already written.
  for (const Written& w : m_written)
    if (w.text == text && w.asked == at) return w.placed;
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  const int sign = yUp ? -1 : 1;
  LabelBox b;
  b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
  b.right = b.left + size.cx;
  const int down = at.y * sign;
  b.top = (align & TA_BOTTOM) ? down - size.cy : down;
  b.bottom = b.top + size.cy;
  const LabelBox asked = b;
  // Labels that touch read as one ("BA", "1風化砂岩"): half a half-width
  // letter between them at least (a letter is half as wide as high), and
  // as much between a label and a line, so that no letter stands on a line
  // or on the mark at its corner, whatever the picture's scale.
  // Where no place within reach keeps that much (a small picture's thin
  // stratum), one that keeps a unit off the labels and is crossed by no
  // line is taken before the label moves down.
  const int fullGap = std::max(1, (size.cy + 2) / 4);
  int gap = fullGap, lineGap = fullGap;
  const bool byLine = near && !near->empty();
  const bool owned = byLine && others && !others->empty();
  // A label of one of several things (a member's number) stands nearer its
  // own than any other's.
  // Squared distances to a segment are worked through a division: two that
  // differ by less than this are taken as equal, so that the place a label
  // takes does not hang on the last bits of a compiler's arithmetic.
  constexpr double kTie = 1e-6;
  auto nearerOwn = [&](const LabelBox& c) {
    if (!owned) return true;
    const double own = SquaredDistance(c, *near, sign);
    for (const std::vector<CPoint>& other : *others)
      if (!other.empty() && SquaredDistance(c, other, sign) <= own + kTie) return false;
    return true;
  };
  auto clear = [&](const LabelBox& c) {
    return !Covers(c, m_boxes, gap) && !Crossed(c, sign, lineGap, byLine ? near : nullptr) && nearerOwn(c);
  };
  // How far a box stands from the ends of the other things' lines (where
  // they end, as this one's ends where it is asked for): of two places as
  // near its own end, a member's number takes the one further from the
  // others' ends, which keeps room beside them for their own numbers.
  auto offOtherEnds = [&](const LabelBox& c) {
    double nearest = std::numeric_limits<double>::max();
    for (const std::vector<CPoint>& other : *others)
      if (!other.empty())
        nearest = std::min(nearest, SquaredToPoint(c, other.back().x, static_cast<double>(other.back().y) * sign));
    return nearest;
  };
  if (!clear(b)) {
    // The nearest place clear of the labels and the lines, up to three text
    // heights away (a label of one of several things five, so that it finds
    // a place at its own), on a grid of a sixth of a text height
    // (RingOffsets). A label of a line alone (a slip's letter) takes, of
    // the clear places up to five text heights away, the one nearest its
    // line: next to it, not next to another.
    const bool nearestLine = byLine && !owned;
    const int step = std::max(2, size.cy / 6);
    // The box asked for moved i and j steps of `by` across and down.
    auto moved = [&](int i, int j, int by) {
      LabelBox c = asked;
      c.left += i * by;
      c.right += i * by;
      c.top += j * by;
      c.bottom += j * by;
      return c;
    };
    bool found = false;
    if (owned) {
      // A member's number looks about its member's end (the point it was
      // asked at): of the places clearly nearer that end than any other
      // member's (kClearlyNearer), else of those nearer it at all, the one
      // nearest it within a text height and the gap; half a letter
      // off the other labels, and as far off the lines, else half that,
      // else crossed by none. Where the lines leave no such place (a slip surface drawn
      // through the ends), the same within two and a half text heights.
      // Only where none is there either does it give way further (a number
      // metres from its member, clear by the full gap, reads as another
      // member's).
      const double endX = at.x, endY = static_cast<double>(at.y) * sign;
      const std::pair<int, int> gaps[] = {{fullGap, fullGap}, {fullGap, fullGap / 2}, {fullGap, 0}};
      // On a finer grid than the search further off: between a member's
      // end, the lines about it and the next stratum's line the room may be
      // a unit or two.
      const int fine = std::max(1, size.cy / 12);
      for (const double margin : {kClearlyNearer, 1.0}) {
        for (const double within : {static_cast<double>(size.cy + fullGap), 2.5 * size.cy}) {
          const int reach = static_cast<int>(within + size.cy) / fine + 1;
          for (const auto& [labelGap, toLines] : gaps) {
            gap = labelGap;
            lineGap = toLines;
            double best = within * within, room = 0;
            for (const auto& [i, j] : RingOffsets(reach)) {
              const LabelBox c = moved(i, j, fine);
              const double d = SquaredToPoint(c, endX, endY);
              if (d > best) continue;
              const double others = offOtherEnds(c);
              if (!ReadsAsOwn(d, others, fullGap, margin) || (found && d == best && others <= room) || !clear(c))
                continue;
              b = c;
              best = d;
              room = others;
              found = true;
            }
            if (found) break;
          }
          if (found) break;
        }
        if (found) break;
      }
      gap = lineGap = fullGap;
    }
    for (int pass = 0; pass < 2 && !found; ++pass) {
      // The second pass looks as far as a label of a line does.
      const int reach = (byLine || pass == 1 ? 5 : 3) * size.cy / step;
      if (pass == 1) {
        gap = 1;
        lineGap = 0;
      }
      double best = std::numeric_limits<double>::max();
      for (const auto& [i, j] : RingOffsets(reach)) {
        const LabelBox c = moved(i, j, step);
        const double d = nearestLine ? SquaredDistance(c, *near, sign) : 0;
        if (found && d >= best - kTie) continue;
        if (!clear(c)) continue;
        b = c;
        best = d;
        found = true;
        if (!nearestLine || d <= kTie) break;
      }
    }
    // Else down the page until clear of the labels, lines or not.
    if (!found) MoveClearOf(b, m_boxes);
  }
  const CPoint placed(at.x + (b.left - asked.left), at.y + (b.top - asked.top) * sign);
  dc->TextOut(placed.x, placed.y, text);
  m_boxes.push_back(b);
  m_written.push_back({text, at, placed});
  return placed;
}

namespace {
// The drawings that keep labels, by device context (the drawing thread's).
std::vector<std::pair<CDC*, CViewLabels*>>& Kept() {
  thread_local std::vector<std::pair<CDC*, CViewLabels*>> kept;
  return kept;
}
}  // namespace

CViewLabelScope::CViewLabelScope(ViewInf* view) : CViewLabelScope(view ? view->m_pDC : nullptr) {}

CViewLabelScope::CViewLabelScope(ViewInf* view, const CViewLabels& from) : CViewLabelScope(view) {
  if (m_dc) m_labels = from;
}

CViewLabelScope::CViewLabelScope(CDC* dc) : m_dc(dc) {
  if (!m_dc) return;
  for (const auto& [dc, labels] : Kept())
    if (dc == m_dc) {
      m_dc = nullptr;  // an enclosing drawing keeps them already
      m_kept = labels;
      return;
    }
  m_kept = &m_labels;
  Kept().emplace_back(m_dc, &m_labels);
  // The lines drawn while the drawing runs: the labels written after them keep off them.
  m_watcher = m_dc->SetLineWatcher([labels = &m_labels](const std::vector<CPoint>& points) { labels->AddLine(points); });
}

CViewLabelScope::~CViewLabelScope() {
  if (!m_dc) return;
  m_dc->SetLineWatcher(std::move(m_watcher));
  auto& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->second == &m_labels) {
      kept.erase(it);
      break;
    }
}

CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text, const std::vector<CPoint>* near,
                      const std::vector<std::vector<CPoint>>* others) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->Write(dc, at, text, view && view->m_bPrint, near, others);
  dc->TextOut(at.x, at.y, text);
  return at;
}

bool HasViewLabels(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return true;
  return false;
}

void AddViewLabelLine(CDC* dc, const std::vector<CPoint>& points, int margin) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->AddLine(points, margin);
}
