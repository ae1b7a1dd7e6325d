#include "tests/desktop/slip_letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include "core/case/case.h"
#include "core/case/label_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "platform/core/cp932.h"
#include "tests/desktop/figure_labels.h"

namespace sliplabels {

namespace {
double ToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
double ToArc(Point p, const std::vector<Point>& pts) {
  double d = std::numeric_limits<double>::max();
  for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, ToSegment(p, pts[i], pts[i + 1]));
  if (pts.size() == 1) d = std::hypot(p.x - pts[0].x, p.y - pts[0].y);
  return d;
}
double ToBox(const Letter& l, Point p) {
  const double dx = std::max({0.0, l.left - p.x, p.x - l.right});
  const double dy = std::max({0.0, l.top - p.y, p.y - l.bottom});
  return std::hypot(dx, dy);
}
// Where the segments a-b and c-d cross, as the share along a-b; -1 where they do not.
double Crossing(Point a, Point b, Point c, Point d) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double denom = rx * sy - ry * sx;
  if (std::fabs(denom) < 1e-12) return -1;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denom;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / denom;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : -1;
}
bool CrossesBox(Point a, Point b, const Letter& l) {
  const int n = 200;
  for (int i = 0; i <= n; ++i) {
    const double x = a.x + (b.x - a.x) * i / n, y = a.y + (b.y - a.y) * i / n;
    if (x > l.left && x < l.right && y > l.top && y < l.bottom) return true;
  }
  return false;
}
// The stretch of the segment a-b inside the box (strictly), as shares
// [t0, t1] along it; false where it does not pass through.
bool Clip(Point a, Point b, double left, double top, double right, double bottom, double& t0, double& t1) {
  if (left >= right || top >= bottom) return false;
  t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 < t1;
}
bool Through(Point a, Point b, const Word& w) {
  double t0 = 0, t1 = 0;
  return Clip(a, b, w.left, w.top, w.right, w.bottom, t0, t1);
}
// The gap between two boxes (0 where they overlap).
double Gap(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2) {
  return std::hypot(std::max({0.0, l2 - r1, l1 - r2}), std::max({0.0, t2 - b1, t1 - b2}));
}

// The box of a recorded text's written characters, down the page (its
// blanks left out; empty for a text of blanks): its cell by the extent
// rule placed by its alignment, the ascent four fifths of the height.
bool WrittenBox(const DrawOp& turned, double& left, double& top, double& right, double& bottom) {
  const std::string t = turned.text.str();
  const size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const CRect cell = figurelabels::TextBox(turned);
  const int n = SjisLength(t);
  const double each = n > 0 ? static_cast<double>(cell.Width()) / n : 0;
  const double h = cell.Height();
  const double dy = (turned.textAlign & TA_BASELINE) == TA_BASELINE ? -0.8 * h
                    : (turned.textAlign & TA_BOTTOM)                ? -h
                                                                    : 0;
  left = cell.left + each * static_cast<double>(first);
  right = cell.right - each * static_cast<double>(t.size() - 1 - t.find_last_not_of(' '));
  top = cell.top + dy;
  bottom = cell.bottom + dy;
  return true;
}

std::string Fixed(double v) {
  std::ostringstream o;
  o.precision(2);
  o << std::fixed << v;
  return o.str();
}
}  // namespace

std::vector<std::pair<Point, Point>> Outline(DrawOp::Kind kind, Point a, Point b) {
  std::vector<Point> corners;
  if (kind == DrawOp::Kind::Ellipse) {
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, rx = std::abs(b.x - a.x) / 2, ry = std::abs(b.y - a.y) / 2;
    for (int i = 0; i < 16; ++i) {
      const double t = i * 3.14159265358979323846 / 8;
      corners.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
  } else {
    corners = {a, {b.x, a.y}, b, {a.x, b.y}};
  }
  std::vector<std::pair<Point, Point>> out;
  for (size_t i = 0; i < corners.size(); ++i) out.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
  return out;
}

void HideUnder(std::vector<Line>& lines, Point p, Point q) {
  const double left = std::min(p.x, q.x), right = std::max(p.x, q.x);
  const double top = std::min(p.y, q.y), bottom = std::max(p.y, q.y);
  std::vector<Line> seen;
  for (const Line& line : lines) {
    double t0 = 0, t1 = 0;
    if (!Clip(line.a, line.b, left, top, right, bottom, t0, t1)) {
      seen.push_back(line);
      continue;
    }
    auto at = [&](double t) { return Point{line.a.x + (line.b.x - line.a.x) * t, line.a.y + (line.b.y - line.a.y) * t}; };
    if (t0 > 0) seen.push_back({line.a, at(t0), line.leader, line.radius});
    if (t1 < 1) seen.push_back({at(t1), line.b, line.leader, line.radius});
  }
  lines = std::move(seen);
}
Drawing FromOps(const std::vector<DrawOp>& ops, bool yUp, double k) {
  const int sign = yUp ? -1 : 1;
  auto to = [&](CPoint p) { return Point{p.x * k, p.y * sign * k}; };
  Drawing d;
  for (const DrawOp& op : ops) {
    const bool red = op.pen.color == RGB(255, 0, 0) && op.pen.style != PS_NULL;
    switch (op.kind) {
      case DrawOp::Kind::Line:
      case DrawOp::Kind::Polyline:
        for (size_t i = 0; i + 1 < op.pts.size(); ++i)
          d.lines.push_back({to(op.pts[i]), to(op.pts[i + 1]),
                             red && op.pen.style == PS_SOLID && op.kind == DrawOp::Kind::Line,
                             red && op.pen.style == PS_DOT});
        break;
      case DrawOp::Kind::Polygon:
        for (size_t i = 0; i < op.pts.size(); ++i) d.lines.push_back({to(op.pts[i]), to(op.pts[(i + 1) % op.pts.size()])});
        break;
      case DrawOp::Kind::Rectangle:
      case DrawOp::Kind::Ellipse:
        if (op.pen.style != PS_NULL && op.pts.size() == 2)
          for (const auto& [a, b] : Outline(op.kind, to(op.pts[0]), to(op.pts[1]))) d.lines.push_back({a, b});
        break;
      case DrawOp::Kind::Arc: {
        std::vector<Point> pts;
        for (const CPoint& q : figurelabels::ArcPoints(op, yUp)) pts.push_back({q.x * k, q.y * k});
        if (red) {
          Arc a;
          a.cx = (op.pts[0].x + op.pts[1].x) / 2.0 * k;
          a.cy = (op.pts[0].y + op.pts[1].y) / 2.0 * sign * k;
          a.r = (std::abs(op.pts[1].x - op.pts[0].x) + std::abs(op.pts[1].y - op.pts[0].y)) / 4.0 * k;
          a.points = pts;
          d.arcs.push_back(a);
        } else {
          for (size_t i = 0; i + 1 < pts.size(); ++i) d.lines.push_back({pts[i], pts[i + 1]});
        }
        break;
      }
      case DrawOp::Kind::FillRect:
        if (op.pts.size() == 2) HideUnder(d.lines, to(op.pts[0]), to(op.pts[1]));
        break;
      case DrawOp::Kind::Text: {
        DrawOp turned = op;
        turned.pts.front().y *= sign;
        if (!figurelabels::IsSlipLetter(op)) {
          Word w{op.text.str()};
          if (op.font.escapement == 0 && WrittenBox(turned, w.left, w.top, w.right, w.bottom)) {
            w.left *= k, w.top *= k, w.right *= k, w.bottom *= k;
            d.words.push_back(std::move(w));
          }
          break;
        }
        const CRect box = figurelabels::TextBox(turned);
        d.letters.push_back({op.text.str(), box.left * k, box.top * k, box.right * k, box.bottom * k, box.Height() * k});
        break;
      }
      default:
        break;
    }
  }
  return d;
}

std::vector<std::string> Faults(const Drawing& d, const figurelabels::SlipCircles& slips, Rule rule) {
  std::vector<std::string> faults;
  if (d.letters.empty()) return faults;
  // The arcs of each slip: of the scales and origins that map one slip's
  // circle onto an arc drawn, the one under which the most letters' slips
  // have one, of those the one under which the most slips have one.
  std::array<std::vector<size_t>, 3> own;
  std::pair<size_t, size_t> most{0, 0};
  for (const Arc& arc : d.arcs)
    for (size_t k = 0; k < 3; ++k) {
      if (slips[k].r <= 0) continue;
      const double s = arc.r / slips[k].r, ox = arc.cx - s * slips[k].x, oy = arc.cy + s * slips[k].y;
      std::array<std::vector<size_t>, 3> mapped;
      size_t count = 0;
      for (size_t j = 0; j < 3; ++j) {
        if (slips[j].r <= 0) continue;
        for (size_t a = 0; a < d.arcs.size(); ++a) {
          const Arc& other = d.arcs[a];
          const double tol = 2 + 0.01 * other.r;
          if (std::abs(other.cx - (ox + s * slips[j].x)) <= tol && std::abs(other.cy - (oy - s * slips[j].y)) <= tol &&
              std::abs(other.r - s * slips[j].r) <= tol)
            mapped[j].push_back(a);
        }
        if (!mapped[j].empty()) ++count;
      }
      size_t lettered = 0;
      for (const Letter& l : d.letters) {
        const size_t slot = static_cast<size_t>(l.text[0] - 'A');
        if (slot < 3 && !mapped[slot].empty()) ++lettered;
      }
      if (std::make_pair(lettered, count) > most) most = {lettered, count}, own = mapped;
    }
  // Whether the line from `from` to `to` leaves an end of one of the arcs
  // within the placement's angle of the way the arc runs there (from its
  // other end).
  const double carriesOnCos = std::cos(labelgeo::kCarriesOnDegrees * std::acos(-1.0) / 180);
  auto CarriesOn = [&](const std::vector<size_t>& arcs, Point from, Point to, double h) {
    const double vx = to.x - from.x, vy = to.y - from.y, v = std::hypot(vx, vy);
    for (size_t a : arcs) {
      const std::vector<Point>& pts = d.arcs[a].points;
      if (pts.size() < 2) continue;
      for (const bool front : {true, false}) {
        const Point e = front ? pts.front() : pts.back(), o = front ? pts.back() : pts.front();
        if (std::hypot(e.x - from.x, e.y - from.y) > std::max(1.5, 0.2 * h)) continue;
        const double dx = e.x - o.x, dy = e.y - o.y, dl = std::hypot(dx, dy);
        if (dl > 0 && (dx * vx + dy * vy) / (dl * v) > carriesOnCos) return true;
      }
    }
    return false;
  };
  // Whether the line from `from` to `to` leaves a slip's dotted radius drawn
  // from there within the same angle of it: it reads as that radius.
  auto AlongRadius = [&](Point from, Point to, double h) {
    const double vx = to.x - from.x, vy = to.y - from.y, v = std::hypot(vx, vy);
    for (const Line& r : d.lines) {
      if (!r.radius) continue;
      for (const bool front : {true, false}) {
        const Point e = front ? r.a : r.b, o = front ? r.b : r.a;
        if (std::hypot(e.x - from.x, e.y - from.y) > std::max(1.5, 0.2 * h)) continue;
        const double dx = o.x - e.x, dy = o.y - e.y, dl = std::hypot(dx, dy);
        if (dl > 0 && v > 0 && (dx * vx + dy * vy) / (dl * v) > carriesOnCos) return true;
      }
    }
    return false;
  };
  auto distance = [&](size_t slot, Point p) {
    double best = std::numeric_limits<double>::max();
    for (size_t a : own[slot]) best = std::min(best, ToArc(p, d.arcs[a].points));
    return best;
  };
  for (const Letter& l : d.letters) {
    const size_t slot = static_cast<size_t>(l.text[0] - 'A');
    if (slot > 2 || slips[slot].r <= 0) continue;  // a straight line's letter
    const std::string at = "\"" + l.text + "\" at (" + Fixed(l.left) + ", " + Fixed(l.top) + ")";
    if (own[slot].empty()) {
      faults.push_back(at + ": its slip's arc is not found");
      continue;
    }
    const double h = l.height;
    const Point m{(l.left + l.right) / 2, (l.top + l.bottom) / 2};
    const double mine = distance(slot, m);
    if (rule == Rule::kNear) {
      if (mine > 2.0 * h) faults.push_back(at + ": " + Fixed(mine / h) + " of its heights from its own arc");
      continue;
    }
    const bool full = rule == Rule::kFull;
    // Where a line ends on its own arc (from) and at the letter (to).
    const double onArc = std::max(1.5, 0.2 * h);
    auto ownLine = [&](const Line& line, Point& from, Point& to) {
      for (int turn = 0; turn < 2; ++turn) {
        from = turn ? line.b : line.a, to = turn ? line.a : line.b;
        if (distance(slot, from) <= onArc && ToBox(l, to) <= 0.5 * h) return true;
      }
      return false;
    };
    if (full) {
      // Its glyph crossed by no line: the box less what a measurement may
      // be off (a unit, a twentieth of a height).
      const double e = std::max(0.5 * d.unit, 0.05 * h);
      const double gl = l.left + e, gt = l.top + e, gr = l.right - e, gb = l.bottom - e;
      for (const Line& line : d.lines) {
        double t0 = 0, t1 = 0;
        if (!Clip(line.a, line.b, gl, gt, gr, gb, t0, t1)) continue;
        // Its own line may reach into it at the end that stops there.
        Point from, to;
        if (line.leader && ownLine(line, from, to)) {
          const bool atB = to.x == line.b.x && to.y == line.b.y;
          if ((atB ? t1 : 1 - t0) >= 1 - 1e-9) continue;
        }
        faults.push_back(at + ": " + (line.radius ? "a slip's radius" : line.leader ? "a letter's line" : "the line") +
                         " (" + Fixed(line.a.x) + ", " + Fixed(line.a.y) + ")-(" + Fixed(line.b.x) + ", " +
                         Fixed(line.b.y) + ") runs across it");
        break;
      }
      bool arcCrossed = false;
      for (size_t a = 0; a < d.arcs.size() && !arcCrossed; ++a) {
        const std::vector<Point>& pts = d.arcs[a].points;
        for (size_t p = 0; p + 1 < pts.size() && !arcCrossed; ++p) {
          double t0 = 0, t1 = 0;
          if (!Clip(pts[p], pts[p + 1], gl, gt, gr, gb, t0, t1)) continue;
          arcCrossed = true;
          std::string whose = "an arc";
          for (size_t j = 0; j < 3; ++j)
            if (std::find(own[j].begin(), own[j].end(), a) != own[j].end())
              whose = j == slot ? "its own arc" : std::string(1, static_cast<char>('A' + j)) + "'s arc";
          faults.push_back(at + ": " + whose + " runs across it");
        }
      }
      // A letter's height clear of every other text.
      const double slack = std::max(d.unit, 0.1 * h);
      for (const Word& w : d.words) {
        const double gap = Gap(l.left, l.top, l.right, l.bottom, w.left, w.top, w.right, w.bottom);
        if (gap < h - slack) faults.push_back(at + ": " + Fixed(gap / h) + " of its heights from \"" + w.text + "\"");
      }
    }
    // A quarter of a letter off the other letters, as the labels keep off
    // each other: nearer, two read as one word ("AB").
    for (const Letter& o : d.letters) {
      if (&o == &l) continue;
      const double gap = Gap(l.left, l.top, l.right, l.bottom, o.left, o.top, o.right, o.bottom);
      if (gap < 0.25 * h - std::max(d.unit, 0.1 * h))
        faults.push_back(at + ": " + Fixed(gap / h) + " of its heights from \"" + o.text + "\"");
    }
    bool reads = mine <= 1.5 * h;
    std::string worst;
    for (size_t j = 0; j < 3; ++j) {
      if (j == slot || own[j].empty()) continue;
      const double theirs = distance(j, m);
      if (mine > 0.9 * theirs) {
        reads = false;
        worst += ", " + Fixed(theirs / h) + " from " + static_cast<char>('A' + j) + "'s";
      }
    }
    if (reads) continue;
    // Else joined to its own arc by a short red line that starts on it and
    // crosses nothing else.
    bool joined = false;
    std::string why;  // what the nearest to a line joining it breaks
    for (size_t i = 0; i < d.lines.size() && !joined; ++i) {
      const Line& line = d.lines[i];
      if (!line.leader) continue;
      for (int turn = 0; turn < 2 && !joined; ++turn) {
        const Point from = turn ? line.b : line.a, to = turn ? line.a : line.b;
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (distance(slot, from) > std::max(1.5, 0.2 * h) || ToBox(l, to) > 0.5 * h || length > 3.2 * h) continue;
        // Not on from an end of its arc the way the arc runs out there (a
        // line that reads as the slip carried on).
        if (length > 0 && CarriesOn(own[slot], from, to, h)) {
          why = "its line runs on the way its arc runs";
          continue;
        }
        if (full && AlongRadius(from, to, h)) {
          why = "its line runs along a radius from where it starts";
          continue;
        }
        // Ending on its own arc clear of the others: where two arcs meet it
        // names both.
        std::string near;
        for (size_t j = 0; j < 3 && full && near.empty(); ++j)
          if (j != slot && !own[j].empty() && distance(j, from) < 0.15 * h)
            near = "its line ends " + Fixed(distance(j, from) / h) + " of its heights from " +
                   static_cast<char>('A' + j) + "'s arc";
        if (!near.empty()) {
          why = near;
          continue;
        }
        // Crossed further than a quarter of a height from where it starts.
        const double free = length > 0 ? 0.25 * h / length : 1;
        bool crossed = false;
        // The slips' radii as well, but one drawn from where it starts (its
        // own slip's from that end, or another's from an end within a
        // quarter of a height of it).
        const double start = std::max(1.5, 0.25 * h);
        for (size_t o = 0; o < d.lines.size() && !crossed; ++o) {
          const Line& other = d.lines[o];
          const bool fromStart = other.radius && (std::hypot(other.a.x - from.x, other.a.y - from.y) <= start ||
                                                  std::hypot(other.b.x - from.x, other.b.y - from.y) <= start);
          if (o != i && !fromStart && Crossing(from, to, other.a, other.b) > free) crossed = true;
        }
        for (const Arc& arc : d.arcs)
          for (size_t p = 0; p + 1 < arc.points.size() && !crossed; ++p)
            if (Crossing(from, to, arc.points[p], arc.points[p + 1]) > free) crossed = true;
        for (const Letter& other : d.letters)
          if (&other != &l && CrossesBox(from, to, other)) crossed = true;
        for (size_t w = 0; w < d.words.size() && full && !crossed; ++w)
          if (Through(from, to, d.words[w])) crossed = true;
        if (crossed) why = "its line crosses another line, arc or text";
        // Nor passing by another slip's arc as near as a tenth of a height
        // (through its end, it reads as that slip's line).
        const Point past{from.x + (to.x - from.x) * std::min(1.0, free), from.y + (to.y - from.y) * std::min(1.0, free)};
        for (size_t j = 0; j < 3 && full && !crossed; ++j) {
          if (j == slot) continue;
          for (size_t a : own[j]) {
            const std::vector<Point>& pts = d.arcs[a].points;
            double nearest = std::numeric_limits<double>::max();
            for (size_t p = 0; p < pts.size(); ++p) {
              nearest = std::min(nearest, ToSegment(pts[p], past, to));
              if (p + 1 < pts.size())
                nearest = std::min({nearest, ToSegment(past, pts[p], pts[p + 1]), ToSegment(to, pts[p], pts[p + 1])});
            }
            if (nearest < 0.1 * h) {
              crossed = true;
              why = "its line passes " + Fixed(nearest / h) + " of its heights from " + static_cast<char>('A' + j) +
                    "'s arc";
              break;
            }
          }
        }
        joined = !crossed;
      }
    }
    if (!joined)
      faults.push_back(at + ": " + Fixed(mine / h) + " of its heights from its own arc" + worst +
                       ", and no short line joins it to its arc" + (why.empty() ? "" : " (" + why + ")"));
  }
  return faults;
}

std::vector<std::string> RecordingFaults(const std::vector<DrawOp>& ops, bool yUp,
                                         const figurelabels::SlipCircles& slips, Rule rule) {
  return Faults(FromOps(ops, yUp), slips, rule);
}

std::vector<std::string> PrintedFaults(const std::vector<documents::PdfWord>& words, int page,
                                       const CRecordingDC& figures, const figurelabels::SlipCircles& slips,
                                       const std::vector<CQtDC::Primitive>* drawn, Rule rule) {
  const std::vector<DrawOp>& ops = figures.Ops();
  if (ops.empty()) return {};
  int mapMode = MM_TEXT;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Arc) mapMode = op.mapMode;
  const double k = mapMode == MM_LOMETRIC ? 72.0 / 254.0 : mapMode == MM_TWIPS ? 1.0 / 20.0 : 0;
  if (k == 0) return {};
  Drawing d = FromOps(ops, true, k);
  const size_t written = d.letters.size();
  d.letters.clear();
  d.words.clear();
  d.unit = 0.01;
  // The page's own strokes where they are known: its letters' lines were
  // drawn where its words are (a drawing again lays its letters out in the
  // recording's cells). A solid red straight stroke may be a letter's line
  // there.
  if (drawn) {
    // The slips' radii among them, by the recording's.
    std::vector<Line> radii;
    for (const Line& line : d.lines)
      if (line.radius) radii.push_back(line);
    auto isRadius = [&](Point a, Point b) {
      auto at = [](Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y) <= 1.0; };
      for (const Line& r : radii)
        if ((at(a, r.a) && at(b, r.b)) || (at(a, r.b) && at(b, r.a))) return true;
      return false;
    };
    d.lines.clear();
    for (const CQtDC::Primitive& p : *drawn) {
      const double pk = p.mapMode == MM_LOMETRIC ? 72.0 / 254.0 : p.mapMode == MM_TWIPS ? 1.0 / 20.0 : 0;
      if (pk == 0) continue;
      auto to = [&](CPoint q) { return Point{q.x * pk, -q.y * pk}; };
      if (p.kind == DrawOp::Kind::FillRect && p.pts.size() == 2) HideUnder(d.lines, to(p.pts[0]), to(p.pts[1]));
      if (p.pen.style == PS_NULL) continue;
      // The marks and the arcs that are no slip's (those the recording has).
      if ((p.kind == DrawOp::Kind::Rectangle || p.kind == DrawOp::Kind::Ellipse) && p.pts.size() == 2)
        for (const auto& [a, b] : Outline(p.kind, to(p.pts[0]), to(p.pts[1]))) d.lines.push_back({a, b});
      if (p.kind == DrawOp::Kind::Arc && p.pts.size() == 4 && p.pen.color != RGB(255, 0, 0)) {
        DrawOp arc;
        arc.kind = p.kind;
        arc.pts = p.pts;
        const std::vector<CPoint> pts = figurelabels::ArcPoints(arc, true);
        for (size_t i = 0; i + 1 < pts.size(); ++i)
          d.lines.push_back({{pts[i].x * pk, pts[i].y * pk}, {pts[i + 1].x * pk, pts[i + 1].y * pk}});
      }
      if (p.kind != DrawOp::Kind::Line && p.kind != DrawOp::Kind::Polyline && p.kind != DrawOp::Kind::Polygon) continue;
      const size_t n = p.pts.size();
      for (size_t i = 0; i + 1 < n + (p.kind == DrawOp::Kind::Polygon ? 1 : 0); ++i)
      {
        const Point a = to(p.pts[i]), b = to(p.pts[(i + 1) % n]);
        const bool radius = isRadius(a, b);
        const bool red = p.pen.color == RGB(255, 0, 0) && p.pen.style == PS_SOLID;
        d.lines.push_back({a, b, red && p.kind != DrawOp::Kind::Polygon && !radius, radius});
      }
    }
  }
  std::vector<std::string> merged;
  for (const documents::PdfWord& w : words) {
    if (w.page != page) continue;
    if (w.text == "A" || w.text == "B" || w.text == "C") {
      d.letters.push_back({w.text, w.xMin, w.yMin, w.xMax, w.yMax, w.yMax - w.yMin});
      continue;
    }
    d.words.push_back({w.text, w.xMin, w.yMin, w.xMax, w.yMax});
    // A letter run into a name beside it.
    const std::string& t = w.text;
    auto letter = [](char ch) { return ch == 'A' || ch == 'B' || ch == 'C'; };
    if (t.size() > 1 && ((letter(t.front()) && static_cast<unsigned char>(t[1]) >= 0x80) ||
                         (letter(t.back()) && static_cast<unsigned char>(t[t.size() - 2]) >= 0x80)))
      merged.push_back("\"" + t + "\" at (" + Fixed(w.xMin) + ", " + Fixed(w.yMin) + ")");
  }
  std::vector<std::string> faults = Faults(d, slips, rule);
  if (rule == Rule::kFull && d.letters.size() < written)
    for (const std::string& m : merged) faults.push_back(m + ": a slip's letter run into the word beside it");
  for (std::string& f : faults) f = "printed page " + std::to_string(page) + ": " + f;
  return faults;
}

std::vector<std::string> StratumNameFaults(const std::vector<DrawOp>& ops, bool yUp, CCase* c, int* checked) {
  std::vector<std::string> faults;
  if (!c) return faults;
  const int sign = yUp ? -1 : 1;
  auto inside = [&](const DrawOp& polygon, double x, double y) {
    bool in = false;
    const std::vector<CPoint>& p = polygon.pts;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const double xi = p[i].x, yi = static_cast<double>(p[i].y) * sign;
      const double xj = p[j].x, yj = static_cast<double>(p[j].y) * sign;
      if ((yi > y) != (yj > y) && x < xj + (xi - xj) * (y - yj) / (yi - yj)) in = !in;
    }
    return in;
  };
  // The strata of the ground shown and of the base ground, each name once.
  std::vector<std::pair<std::string, COLORREF>> strata;
  for (CShapeArray* array : {c->GetTisoPolyArray(), c->GetBaseTiso()})
    for (int s = 0; array && s < array->GetSize(); ++s) {
      auto* poly = dynamic_cast<CSpTisoPoly*>(array->GetAt(s));
      if (!poly) continue;
      const std::pair<std::string, COLORREF> one(poly->GetPropString(TISO_PROP_NAME).str(), poly->GetPropColor());
      if (!one.first.empty() && std::find(strata.begin(), strata.end(), one) == strata.end()) strata.push_back(one);
    }
  for (const auto& [name, colour] : strata) {
    for (const DrawOp& op : ops) {
      if (op.kind != DrawOp::Kind::Text || op.text.str() != name) continue;
      if (checked) ++*checked;
      DrawOp turned = op;
      turned.pts.front().y *= sign;
      const CRect box = figurelabels::TextBox(turned);
      const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
      bool found = false;
      for (const DrawOp& p : ops)
        if (p.kind == DrawOp::Kind::Polygon && p.pts.size() >= 3 && p.brush.color == colour && inside(p, x, y))
          found = true;
      if (!found)
        faults.push_back("\"" + name + "\" at (" + std::to_string(box.left) + ", " + std::to_string(box.top) +
                         ") stands in no polygon of its stratum");
    }
  }
  return faults;
}

}  // namespace sliplabels
