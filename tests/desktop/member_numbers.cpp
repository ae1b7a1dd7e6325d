#include "tests/desktop/member_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/qt_env.h"

namespace membernumbers {

namespace {

// An axis label of a figure's frame: digits and spaces ("  10").
bool IsAxisLabel(const std::string& text) {
  return text.find_first_not_of(' ') != std::string::npos && text.find_first_not_of(" 0123456789") == std::string::npos;
}

// The names and letters a figure writes beside its lines.
bool IsLabel(const std::string& text) {
  static const char* const kLabels[] = {"表土", "風化砂岩", "砂岩", "崖錐", "A", "B", "C"};
  return std::find(std::begin(kLabels), std::end(kLabels), text) != std::end(kLabels);
}

// The numbers' runs of a drawing: the members' lines are drawn from head
// to end in their order right before their numbers (rising, each member's
// or every k-th with the first and the last, in turn), a number that stands off
// its end followed by its line from the end. fonts: a number is written in
// the members' number font (a recording knows the fonts; a page's
// primitives do not).
struct Run {
  std::vector<size_t> members, texts, of;  // of: each text's member among `members`
  std::vector<long> leaders;               // the op of each number's line, -1 for none
};
std::vector<Run> Runs(const std::vector<DrawOp>& ops, bool fonts) {
  auto value = [&](size_t k) {
    if (ops[k].kind != DrawOp::Kind::Text || (fonts && !figurelabels::IsMemberNumber(ops[k]))) return 0;
    const std::string t = ops[k].text.str();
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(t.c_str());
  };
  std::vector<Run> out;
  for (size_t i = 0; i < ops.size(); ++i) {
    // A run starts after the members' lines (at "1", or at a later number
    // where the first members' stand too close for theirs).
    if (value(i) < 1 || i == 0 || ops[i - 1].kind != DrawOp::Kind::Line) continue;
    Run run;
    std::vector<int> values;
    size_t k = i;
    while (k < ops.size()) {
      const int v = value(k);
      if (v > 0 && (values.empty() || v > values.back())) {
        values.push_back(v);
        run.texts.push_back(k);
        run.leaders.push_back(-1);
      } else if (ops[k].kind == DrawOp::Kind::Line && !run.texts.empty() && run.leaders.back() < 0) {
        run.leaders.back() = static_cast<long>(k);
      } else {
        break;
      }
      ++k;
    }
    // The members drawn right before the numbers: as many as the last
    // number says, or where the first alone is written (the last found no
    // place), every line drawn right before it at the members' angle.
    size_t n = static_cast<size_t>(values.back());
    auto angle = [&](size_t k) {
      const std::vector<CPoint>& q = ops[k].pts;
      return q.size() < 2 ? 99.0 : std::atan2(q.back().y - q.front().y, q.back().x - q.front().x);
    };
    if (values.size() == 1 && n == 1)
      while (n < i && ops[i - n - 1].kind == DrawOp::Kind::Line && std::abs(angle(i - n - 1) - angle(i - 1)) < 0.15)
        ++n;
    if (n > i) continue;
    bool lines = true;
    for (size_t m = 0; m < n; ++m) lines = lines && ops[i - n + m].kind == DrawOp::Kind::Line;
    if (!lines) continue;
    for (size_t m = 0; m < n; ++m) run.members.push_back(i - n + m);
    for (size_t m = 0; m < values.size(); ++m) {
      run.of.push_back(static_cast<size_t>(values[m] - 1));
      // A line that is not from the number's end or head is none of its own.
      const long l = run.leaders[m];
      if (l >= 0) {
        const std::vector<CPoint>& member = ops[run.members[run.of[m]]].pts;
        const CPoint from = ops[static_cast<size_t>(l)].pts.front();
        auto at = [&](CPoint p) { return std::abs(p.x - from.x) <= 1 && std::abs(p.y - from.y) <= 1; };
        if (!at(member.back()) && !at(member.front())) run.leaders[m] = -1;
      }
    }
    out.push_back(run);
    i = k - 1;
  }
  return out;
}

// The segments an op draws, through `to` (logical point to the figure's unit).
template <class To>
void AddSegments(const DrawOp& op, bool yUp, const To& to, std::vector<Segment>& out) {
  if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
    for (size_t i = 0; i + 1 < op.pts.size(); ++i) out.push_back({to(op.pts[i]), to(op.pts[i + 1])});
  if (op.kind == DrawOp::Kind::Polygon)
    for (size_t i = 0; i < op.pts.size(); ++i) out.push_back({to(op.pts[i]), to(op.pts[(i + 1) % op.pts.size()])});

  if (op.kind == DrawOp::Kind::Arc) {
    // ArcPoints gives them down the page already: turned back for `to`.
    const std::vector<CPoint> arc = figurelabels::ArcPoints(op, yUp);
    const int sign = yUp ? -1 : 1;
    for (size_t i = 0; i + 1 < arc.size(); ++i)
      out.push_back({to(CPoint(arc[i].x, arc[i].y * sign)), to(CPoint(arc[i + 1].x, arc[i + 1].y * sign))});
  }
}

double ToPoint(const Box& b, Point p) {
  const double dx = std::max({0.0, b.left - p.x, p.x - b.right});
  const double dy = std::max({0.0, b.top - p.y, p.y - b.bottom});
  return std::hypot(dx, dy);
}

double PointToSegment(Point p, const Segment& s) {
  const double vx = s.b.x - s.a.x, vy = s.b.y - s.a.y, len = vx * vx + vy * vy;
  const double t = len > 0 ? std::clamp(((p.x - s.a.x) * vx + (p.y - s.a.y) * vy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(s.a.x + t * vx - p.x, s.a.y + t * vy - p.y);
}

// Whether the segment runs through the inside of the box, and the least
// distance between them (0 when it runs through).
bool Through(const Segment& s, const Box& b) {
  const int n = 64;
  for (int i = 0; i <= n; ++i) {
    const double x = s.a.x + (s.b.x - s.a.x) * i / n, y = s.a.y + (s.b.y - s.a.y) * i / n;
    if (x > b.left && x < b.right && y > b.top && y < b.bottom) return true;
  }
  return false;
}
double SegmentToBox(const Segment& s, const Box& b) {
  if (Through(s, b)) return 0;
  double best = std::min(ToPoint(b, s.a), ToPoint(b, s.b));
  for (const Point& c : {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.right, b.bottom}})
    best = std::min(best, PointToSegment(c, s));
  return best;
}

double BoxToBox(const Box& p, const Box& q) {
  const double dx = std::max({0.0, q.left - p.right, p.left - q.right});
  const double dy = std::max({0.0, q.top - p.bottom, p.top - q.bottom});
  return std::hypot(dx, dy);
}

bool Near(Point p, Point q, double tol) { return std::abs(p.x - q.x) <= tol && std::abs(p.y - q.y) <= tol; }
bool SameSegment(const Segment& s, const Segment& t, double tol) {
  return (Near(s.a, t.a, tol) && Near(s.b, t.b, tol)) || (Near(s.a, t.b, tol) && Near(s.b, t.a, tol));
}

std::string Fixed(double v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}

// The cell of a text in the device's units down the page (its extent as
// measured, placed by its alignment).
Box Cell(const DrawOp& op, CSize extent, int sign) {
  const double x = op.pts.front().x, y = static_cast<double>(op.pts.front().y) * sign;
  const double w = extent.cx, h = extent.cy;
  const double left = (op.textAlign & TA_CENTER) == TA_CENTER ? x - w / 2 : (op.textAlign & TA_RIGHT) ? x - w : x;
  const double top = (op.textAlign & TA_BASELINE) == TA_BASELINE ? y - h * 0.8 : (op.textAlign & TA_BOTTOM) ? y - h : y;
  return {left, top, left + w, top + h};
}

// The figure of a run list: members, numbers and their lines, `to` taking
// a logical point to the figure's unit down the page; the boxes by `box`.
template <class To, class BoxOf>
void AddNumbers(const std::vector<DrawOp>& ops, const std::vector<Run>& runs, const To& to, const BoxOf& box,
                Figure& f) {
  for (const Run& run : runs) {
    const size_t first = f.members.size();
    for (const size_t m : run.members) f.members.push_back({to(ops[m].pts.front()), to(ops[m].pts.back())});
    for (size_t m = 0; m < run.texts.size(); ++m) {
      Figure::Number n;
      const DrawOp& text = ops[run.texts[m]];
      n.text = text.text.str();
      box(text, n);
      n.index = first + run.of[m];
      n.member = f.members[n.index];
      if (run.leaders[m] >= 0) {
        const DrawOp& line = ops[static_cast<size_t>(run.leaders[m])];
        n.leader = true;
        n.line = {to(line.pts.front()), to(line.pts.back())};
      }
      f.numbers.push_back(n);
    }
  }
}
}  // namespace

std::vector<std::string> Faults(const Figure& f) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < f.numbers.size(); ++i) {
    const Figure::Number& n = f.numbers[i];
    const double h = n.height > 0 ? n.height : n.box.Height();
    // What a measurement may differ from the cell the drawing placed: a
    // tenth of the height, a unit at least.
    const double tol = std::max(1.0, h / 10);
    const std::string at = "\"" + n.text + "\" at (" + Fixed(n.box.left) + ", " + Fixed(n.box.top) + ")";
    if (!n.joined.empty()) faults.push_back(at + " runs into \"" + n.joined + "\"");
    const Point middle = n.box.Middle(), end = n.member.b, head = n.member.a;
    // Its middle to its own member (its end, or its head beyond it) and to
    // any other, numbered or not.
    const double own = PointToSegment(middle, n.member);
    double other = std::numeric_limits<double>::max();
    std::string by;
    for (size_t k = 0; k < f.members.size(); ++k) {
      if (k == n.index) continue;
      const double d = PointToSegment(middle, f.members[k]);
      if (d < other) other = d, by = std::to_string(k + 1);
    }
    const double length = n.leader ? std::hypot(n.line.b.x - n.line.a.x, n.line.b.y - n.line.a.y) : 0;
    if (!n.leader) {
      // A text height from its end; from its head, where it may stand
      // across the lines in the open, half as far again.
      const double off = std::min(ToPoint(n.box, end), ToPoint(n.box, head) / 1.5);
      if (off > h + tol)
        faults.push_back(at + " " + Fixed(off) + " from its member's end or head (" + Fixed(h) +
                         " high) with no line to it");
      if (!by.empty() && own - tol / 2 > 0.75 * other)
        faults.push_back(at + " not clearly nearer its own member than member " + by + " (" + Fixed(own) + " to " +
                         Fixed(other) + ")");
    } else {
      // From its end, or from its head where it finds no place by either.
      const Point from = Near(n.line.a, head, tol) ? head : end;
      if (!Near(n.line.a, from, tol)) faults.push_back(at + ": its line does not start at its member's end or head");
      if (ToPoint(n.cell, n.line.b) > 2 * tol) faults.push_back(at + ": its line stops short of it");
      if (length > 2 * h + 2 * tol) faults.push_back(at + ": its line is longer than two text heights");
      // Across no stroke (but its own member and what runs through its
      // end), no text, no other number's line.
      for (const Segment& s : f.lines) {
        if (SameSegment(s, n.line, tol) || SameSegment(s, n.member, tol) || PointToSegment(from, s) <= tol) continue;
        bool crosses = false;
        for (int step = 1; step <= 32 && !crosses; ++step) {
          const double t = static_cast<double>(step) / 32;
          if (t * length <= tol) continue;
          const Point p{n.line.a.x + (n.line.b.x - n.line.a.x) * t, n.line.a.y + (n.line.b.y - n.line.a.y) * t};
          crosses = PointToSegment(p, s) < 0.5;
        }
        if (crosses) {
          faults.push_back(at + ": its line runs across the line " + Fixed(s.a.x) + "," + Fixed(s.a.y) + " - " +
                           Fixed(s.b.x) + "," + Fixed(s.b.y));
          break;
        }
      }
      for (size_t k = 0; k < f.numbers.size(); ++k) {
        if (k == i) continue;
        if (Through(n.line, f.numbers[k].box)) faults.push_back(at + ": its line runs through number " + f.numbers[k].text);
      }
      for (const auto& [text, box] : f.labels)
        if (Through(n.line, box)) faults.push_back(at + ": its line runs through \"" + text + "\"");
      for (const auto& [text, box] : f.axes)
        if (Through(n.line, box)) faults.push_back(at + ": its line runs through the axis label \"" + text + "\"");
    }
    for (const auto& [text, box] : f.axes)
      if (BoxToBox(n.box, box) < h / 4 - tol)
        faults.push_back(at + " against the axis label \"" + text + "\" (" + Fixed(BoxToBox(n.box, box)) + " apart)");
    // Read in order: the next number further along the members than this
    // one, as the next member's point it stands by is from this one's.
    if (i + 1 < f.numbers.size()) {
      const Figure::Number& next = f.numbers[i + 1];
      auto by = [](const Figure::Number& m) {
        const Point mid = m.box.Middle();
        return std::hypot(mid.x - m.member.a.x, mid.y - m.member.a.y) <
                       std::hypot(mid.x - m.member.b.x, mid.y - m.member.b.y)
                   ? m.member.a
                   : m.member.b;
      };
      const Point p = by(n), q = by(next), a = n.box.Middle(), b2 = next.box.Middle();
      if ((b2.x - a.x) * (q.x - p.x) + (b2.y - a.y) * (q.y - p.y) <= 0)
        faults.push_back(at + " and \"" + next.text + "\" read out of their members' order");
    }
    // No line through it or against it, another member's neither where the
    // members stand closer than a text height ("1" on a slip's radius, "14"
    // on the berm's ground line and a number across the next member read
    // as marks of them); its own member may touch it, not cross it.
    Box inner{n.box.left + 0.5, n.box.top + 0.5, n.box.right - 0.5, n.box.bottom - 0.5};
    for (const Segment& s : f.lines) {
      // Its member (drawn again from another head: the same line from its end) or its line.
      const double cross = (s.b.x - s.a.x) * (n.member.b.y - n.member.a.y) - (s.b.y - s.a.y) * (n.member.b.x - n.member.a.x);
      const double lengths = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) *
                             std::hypot(n.member.b.x - n.member.a.x, n.member.b.y - n.member.a.y);
      const bool along = (Near(s.a, end, tol) || Near(s.b, end, tol)) && std::abs(cross) <= 0.02 * lengths;
      const bool mine = SameSegment(s, n.member, tol) || along || (n.leader && SameSegment(s, n.line, tol));
      if (mine) {
        if (Through(s, inner)) faults.push_back(at + " crossed by its own member or line");
        continue;
      }
      const double d = SegmentToBox(s, n.box);
      if (d == 0 || d < h / 8 - tol) {
        faults.push_back(at + (d == 0 ? " on the line " : " against the line ") + Fixed(s.a.x) + "," + Fixed(s.a.y) +
                         " - " + Fixed(s.b.x) + "," + Fixed(s.b.y));
        break;
      }
    }
    // Off the names and letters, a whole letter off one on its line; off the other numbers.
    for (const auto& [text, box] : f.labels) {
      const bool onItsLine = n.box.top < box.bottom && box.top < n.box.bottom;
      const double across = std::max(box.left - n.box.right, n.box.left - box.right);
      if ((onItsLine && across < h - tol) || BoxToBox(n.box, box) < h / 4 - tol)
        faults.push_back(at + " against \"" + text + "\" (" + Fixed(onItsLine ? across : BoxToBox(n.box, box)) + " apart)");
    }
    for (size_t k = i + 1; k < f.numbers.size(); ++k) {
      const Box& box = f.numbers[k].box;
      const bool onItsLine = n.box.top < box.bottom && box.top < n.box.bottom;
      const double across = std::max(box.left - n.box.right, n.box.left - box.right);
      if ((onItsLine && across < h - tol) || BoxToBox(n.box, box) < h / 4 - tol)
        faults.push_back(at + " against number " + f.numbers[k].text + " (" +
                         Fixed(onItsLine ? across : BoxToBox(n.box, box)) + " apart)");
    }
  }
  return faults;
}

Figure FromRecording(const std::vector<DrawOp>& ops, bool yUp) {
  const int sign = yUp ? -1 : 1;
  auto to = [sign](CPoint p) { return Point{static_cast<double>(p.x), static_cast<double>(p.y) * sign}; };
  Figure f;
  for (const DrawOp& op : ops) AddSegments(op, yUp, to, f.lines);
  auto cell = [sign](const DrawOp& op) {
    DrawOp turned = op;
    turned.pts.front().y *= sign;
    const CRect r = figurelabels::TextBox(turned);
    return Box{static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right),
               static_cast<double>(r.bottom)};
  };
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::Text && IsLabel(op.text.str())) f.labels.emplace_back(op.text.str(), cell(op));
  const std::vector<Run> runs = Runs(ops, true);
  for (size_t k = 0; k < ops.size(); ++k)
    if (ops[k].kind == DrawOp::Kind::Text && ops[k].font.escapement == 0 && IsAxisLabel(ops[k].text.str()) &&
        !figurelabels::IsMemberNumber(ops[k]))
      f.axes.emplace_back(ops[k].text.str(), cell(ops[k]));
  AddNumbers(ops, runs, to,
             [&](const DrawOp& op, Figure::Number& n) {
               n.box = n.cell = cell(op);
               n.height = n.box.Height();
             },
             f);
  return f;
}

Figure FromPage(const std::vector<documents::PdfWord>& words, int page, const std::vector<CQtDC::Primitive>& drawn) {
  // Twips or 0.1 mm from the page's top left, y up, to points down the
  // page: each primitive's points converted as they were drawn.
  std::vector<DrawOp> ops;
  for (const CQtDC::Primitive& p : drawn) {
    DrawOp op;
    op.kind = p.kind;
    op.text = p.text;
    const double k = p.mapMode == MM_LOMETRIC ? 72.0 / 254.0 : p.mapMode == MM_TWIPS ? 1.0 / 20.0 : 0;
    // Kept in hundredths of a point, so that the runs and arcs work on them as on logical points.
    for (const CPoint& q : p.pts)
      op.pts.emplace_back(static_cast<int>(std::lround(q.x * k * 100)), static_cast<int>(std::lround(q.y * k * 100)));
    ops.push_back(op);
  }
  auto to = [](CPoint p) { return Point{p.x / 100.0, -p.y / 100.0}; };
  Figure f;
  for (const DrawOp& op : ops) AddSegments(op, true, to, f.lines);
  std::vector<const documents::PdfWord*> onPage;
  for (const documents::PdfWord& w : words)
    if (w.page == page) onPage.push_back(&w);
  auto boxOf = [](const documents::PdfWord& w) { return Box{w.xMin, w.yMin, w.xMax, w.yMax}; };
  for (const documents::PdfWord* w : onPage)
    if (IsLabel(w->text)) f.labels.emplace_back(w->text, boxOf(*w));
  std::vector<const documents::PdfWord*> taken;  // the numbers' words
  AddNumbers(ops, Runs(ops, false), to,
             [&](const DrawOp& op, Figure::Number& n) {
               // The word that starts where the number was written, or holds it.
               const Point at = to(op.pts.front());
               const std::string text = op.text.str();
               const documents::PdfWord* best = nullptr;
               double nearest = std::numeric_limits<double>::max();
               for (const documents::PdfWord* w : onPage) {
                 if (w->text.find(text) == std::string::npos) continue;
                 const double d = ToPoint(boxOf(*w), at);
                 if (d < nearest) nearest = d, best = w;
               }
               if (!best || nearest > 3) {
                 n.joined = "(no word on the page)";
                 n.box = Box{at.x, at.y, at.x, at.y};
                 return;
               }
               n.box = n.cell = boxOf(*best);
               n.height = n.box.Height();
               taken.push_back(best);
               if (best->text != text) {
                 n.joined = best->text;
                 // Its share of the word, from where it was written.
                 const double share = (best->xMax - best->xMin) / static_cast<double>(SjisLength(best->text));
                 n.box.left = std::max(best->xMin, at.x);
                 n.box.right = std::min(best->xMax, n.box.left + share * static_cast<double>(text.size()));
               }
             },
             f);
  for (const documents::PdfWord* w : onPage)
    if (IsAxisLabel(w->text) && std::find(taken.begin(), taken.end(), w) == taken.end())
      f.axes.emplace_back(w->text, boxOf(*w));
  return f;
}

Figure FromPicture(const std::vector<DrawOp>& ops, const std::vector<CSize>& extents, const CBitmap& pixels,
                   double pixelsPerUnit) {
  const double s = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  auto to = [](CPoint p) { return Point{static_cast<double>(p.x), static_cast<double>(p.y)}; };
  Figure f;
  for (const DrawOp& op : ops) AddSegments(op, false, to, f.lines);
  // The marks at the lines' corners (small rectangles and circles), whose
  // pixels are no text's.
  std::vector<Segment> marked = f.lines;
  for (const DrawOp& op : ops)
    if ((op.kind == DrawOp::Kind::Rectangle || op.kind == DrawOp::Kind::Ellipse) && op.pts.size() == 2) {
      const CPoint a = op.pts[0], b = op.pts[1];
      const CPoint corners[4] = {a, CPoint(b.x, a.y), b, CPoint(a.x, b.y)};
      for (int i = 0; i < 4; ++i) marked.push_back({to(corners[i]), to(corners[(i + 1) % 4])});
    }
  // The box of a text's ink: the pixels in its cell that differ from the
  // colour about the cell and lie on no line or mark drawn (within a pixel
  // or two of it), in the units drawn in.
  auto ink = [&](size_t k) {
    const Box cell = Cell(ops[k], extents[k], 1);
    const int x0 = static_cast<int>(std::floor(cell.left * s)), x1 = static_cast<int>(std::ceil(cell.right * s)) - 1;
    const int y0 = static_cast<int>(std::floor(cell.top * s)), y1 = static_cast<int>(std::ceil(cell.bottom * s)) - 1;
    std::map<COLORREF, int> ring;
    for (int x = x0 - 1; x <= x1 + 1; ++x)
      for (int y : {y0 - 1, y1 + 1}) ++ring[pixels.GetPixel(x, y)];
    for (int y = y0; y <= y1; ++y)
      for (int x : {x0 - 1, x1 + 1}) ++ring[pixels.GetPixel(x, y)];
    COLORREF back = RGB(255, 255, 255);
    int most = 0;
    for (const auto& [c, count] : ring)
      if (count > most) most = count, back = c;
    std::vector<const Segment*> near;
    const double two = 2 / s;
    for (const Segment& line : marked)
      if (SegmentToBox(line, Box{cell.left - two, cell.top - two, cell.right + two, cell.bottom + two}) <= 0.0 ||
          SegmentToBox(line, cell) <= two)
        near.push_back(&line);
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const COLORREF c = pixels.GetPixel(x, y);
        const int diff = std::abs(GetRValue(c) - GetRValue(back)) + std::abs(GetGValue(c) - GetGValue(back)) +
                         std::abs(GetBValue(c) - GetBValue(back));
        if (diff < 60) continue;
        const Point p{(x + 0.5) / s, (y + 0.5) / s};
        const auto onLine = [&](const Segment* line) { return PointToSegment(p, *line) * s <= 1.2; };
        if (std::any_of(near.begin(), near.end(), onLine)) continue;
        b.left = std::min(b.left, x / s);
        b.top = std::min(b.top, y / s);
        b.right = std::max(b.right, (x + 1.0) / s);
        b.bottom = std::max(b.bottom, (y + 1.0) / s);
      }
    return b.left > b.right ? cell : b;
  };
  for (size_t k = 0; k < ops.size(); ++k)
    if (ops[k].kind == DrawOp::Kind::Text && IsLabel(ops[k].text.str())) f.labels.emplace_back(ops[k].text.str(), ink(k));
  for (size_t k = 0; k < ops.size(); ++k)
    if (ops[k].kind == DrawOp::Kind::Text && ops[k].font.escapement == 0 && IsAxisLabel(ops[k].text.str()) &&
        !figurelabels::IsMemberNumber(ops[k]))
      f.axes.emplace_back(ops[k].text.str(), Cell(ops[k], extents[k], 1));
  AddNumbers(ops, Runs(ops, true), to,
             [&](const DrawOp& op, Figure::Number& n) {
               const size_t k = static_cast<size_t>(&op - ops.data());
               n.box = ink(k);
               n.cell = Cell(op, extents[k], 1);
               n.height = extents[k].cy;
             },
             f);
  return f;
}

void PictureDC::Add(DrawOp::Kind kind, std::vector<CPoint> pts, const CString& text) {
  double sx = 1, sy = 1;
  DeviceScale(sx, sy);
  pixelsPerUnit_ = std::abs(sy);
  DrawOp op = RecordedOp(*this, kind, std::move(pts));
  op.text = text;
  ops_.push_back(op);
  extents_.push_back(kind == DrawOp::Kind::Text ? GetTextExtent(text) : CSize(0, 0));
}
void PictureDC::DoLine(CPoint from, CPoint to) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Line, {from, to});
  CQtImageDC::DoLine(from, to);
}
void PictureDC::DoPolygon(const std::vector<CPoint>& pts) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Polygon, pts);
  CQtImageDC::DoPolygon(pts);
}
void PictureDC::DoPolyline(const std::vector<CPoint>& pts) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Polyline, pts);
  CQtImageDC::DoPolyline(pts);
}
void PictureDC::DoArc(const CRect& box, CPoint start, CPoint end) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Arc, {box.TopLeft(), box.BottomRight(), start, end});
  CQtImageDC::DoArc(box, start, end);
}
void PictureDC::DoRectangle(const CRect& rc) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Rectangle, {rc.TopLeft(), rc.BottomRight()});
  CQtImageDC::DoRectangle(rc);
}
void PictureDC::DoEllipse(const CRect& rc) {
  if (GetCurrentPenInfo().style != PS_NULL) Add(DrawOp::Kind::Ellipse, {rc.TopLeft(), rc.BottomRight()});
  CQtImageDC::DoEllipse(rc);
}
void PictureDC::DoText(CPoint at, const CString& text) {
  Add(DrawOp::Kind::Text, {at}, text);
  CQtImageDC::DoText(at, text);
}

namespace {
class Picture : public ImageSurface {
 public:
  explicit Picture(std::shared_ptr<PictureDC> dc) : dc_(std::move(dc)) {}
  CDC& DC() override { return *dc_; }
  CBitmap Bitmap() override { return dc_->ToBitmap(); }

 private:
  std::shared_ptr<PictureDC> dc_;
};
}  // namespace

std::unique_ptr<ImageSurface> Pictures::Make(int width, int height, COLORREF fill) {
  made_.push_back(std::make_shared<PictureDC>(width, height, fill));
  return std::make_unique<Picture>(made_.back());
}

const PictureDC* Pictures::Of(const CBitmap& bitmap) const {
  for (const auto& p : made_) {
    if (p->Image().width() != bitmap.Width() || p->Image().height() != bitmap.Height()) continue;
    const CBitmap mine = p->ToBitmap();
    if (mine.Rgb() == bitmap.Rgb()) return p.get();
  }
  return nullptr;
}

std::vector<std::string> PictureFaults(const Pictures& pictures, const std::vector<CBitmap>& kept,
                                       const std::vector<std::string>& names, const std::string& stem, int* numbers) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < kept.size(); ++i) {
    const std::string name = i < names.size() ? names[i] : "";
    const PictureDC* drawn = pictures.Of(kept[i]);
    if (!drawn) continue;  // a picture drawn otherwise (a graph copied from the screen)
    const Figure f = FromPicture(drawn->Ops(), drawn->Extents(), kept[i], drawn->PixelsPerUnit());
    if (numbers) *numbers += static_cast<int>(f.numbers.size());
    if (!f.numbers.empty())
      plat::WriteFileBytes(
          (desktop_test::OutputDir() + "/numbers_" + stem + "_" + std::to_string(i) + "_" + name + ".png").c_str(),
          plat::EncodePng(kept[i]));
    std::vector<std::string> all = Faults(f);
    for (const std::string& fault : LabelFaults(f, false)) all.push_back(fault);
    for (const std::string& fault : all) faults.push_back("picture " + std::to_string(i) + " " + name + ": " + fault);
  }
  return faults;
}

void DrawWordPictureOn(DesktopServices& desktop, CStageManage& manager, CCase* c, int stage, const char* name,
                       CBitmap& picture) {
  DesktopServices& before = plat::Desktop();
  plat::SetDesktop(&desktop);
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.SetStage(dynamic_cast<CStage0*>(manager.GetStageObject(0)), dynamic_cast<CStage1*>(manager.GetStageObject(1)),
                  dynamic_cast<CStage2*>(manager.GetStageObject(2)), dynamic_cast<CStage3*>(manager.GetStageObject(3)),
                  dynamic_cast<CStage4*>(manager.GetStageObject(4)));
  writer.m_nStage = stage;
  if (stage == 3) writer.m_nSuberiN = writer.m_nSuberiQ = 3;
  writer.CreateBitmap(&picture, name, CRect(0, 0, 960, 600));
  plat::SetDesktop(&before);
}

const PictureDC* DrawWordPicture(PictureDesktop& pictures, CStageManage& manager, CCase* c, int stage,
                                 const char* name, CBitmap& picture) {
  DrawWordPictureOn(pictures, manager, c, stage, name, picture);
  return pictures.pictures.Of(picture);
}

std::vector<std::string> WordPictureFaults(CStageManage& manager, CCase* c, const std::string& docx, int* numbers) {
  ScopedWordRecorder rec;
  PictureDesktop desktop;
  desktop.path = docx.c_str();
  DesktopServices& before = plat::Desktop();
  plat::SetDesktop(&desktop);
  const int written = manager.SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
  plat::SetDesktop(&before);
  std::vector<std::string> faults;
  if (written != 1) faults.push_back("the Word report was not written");
  std::vector<std::string> names;
  for (const WordCall& call : rec.log.Of(WordCall::InsertPicture)) names.push_back(call.name.str());
  const std::string stem = std::filesystem::path(docx).stem().string();
  for (const std::string& fault : PictureFaults(desktop.pictures, rec.log.pictures, names, stem, numbers))
    faults.push_back(fault);
  return faults;
}

std::vector<std::string> LabelFaults(const Figure& f, bool letters) {
  std::vector<std::string> faults;
  std::vector<std::pair<std::string, Box>> labels;
  for (const auto& label : f.labels)
    if (letters || (label.first != "A" && label.first != "B" && label.first != "C")) labels.push_back(label);
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto& [text, box] = labels[i];
    const double h = box.Height();
    // A quarter of the height less what a measurement may differ by; a
    // stratum's name stands in its own stratum, touching a line where its
    // stratum leaves no more room (a thin band split by the water line).
    const bool letter = text == "A" || text == "B" || text == "C";
    const double gap = letter ? h / 4 - std::max(1.0, h / 10) : 0;
    const std::string at = "\"" + text + "\" at (" + Fixed(box.left) + ", " + Fixed(box.top) + ")";
    for (const Segment& s : f.lines) {
      const double d = SegmentToBox(s, box);
      if (d == 0 || d < gap) {
        faults.push_back(at + " on the line " + Fixed(s.a.x) + "," + Fixed(s.a.y) + " - " + Fixed(s.b.x) + "," +
                         Fixed(s.b.y));
        break;
      }
    }
    for (size_t k = i + 1; k < labels.size(); ++k)
      if (BoxToBox(box, labels[k].second) < gap) faults.push_back(at + " against \"" + labels[k].first + "\"");
  }
  return faults;
}

PageRecording::PageRecording(CDC* dc) : dc_(dynamic_cast<CQtDC*>(dc)) {
  if (!dc_) return;
  from_ = dc_->Recorded().size();
  dc_->SetRecording(true);
}

PageRecording::~PageRecording() {
  if (dc_) dc_->SetRecording(false);
}

std::vector<CQtDC::Primitive> PageRecording::Drawn() const {
  if (!dc_) return {};
  const auto& all = dc_->Recorded();
  return std::vector<CQtDC::Primitive>(all.begin() + static_cast<long>(from_), all.end());
}

std::vector<std::string> CoveredNumbers(const std::vector<DrawOp>& ops, bool yUp, int* numbers) {
  const int sign = yUp ? -1 : 1;
  std::vector<std::string> faults;
  auto down = [&](CPoint p) { return CPoint(p.x, p.y * sign); };
  for (size_t k = 0; k < ops.size(); ++k) {
    if (ops[k].kind != DrawOp::Kind::Text || !figurelabels::IsMemberNumber(ops[k])) continue;
    ++*numbers;
    DrawOp text = ops[k];
    text.pts.front() = down(text.pts.front());
    CRect box = figurelabels::TextBox(text);
    box.DeflateRect(1, 1);
    auto inside = [&](CPoint p) { return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom; };
    auto fault = [&](size_t j, const char* what) {
      const DrawOp& op = ops[j];
      char colour[16];
      std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(op.kind == DrawOp::Kind::FillRect ? op.color
                                                                         : what[0] == 'a' && what[2] == 'p'
                                                                             ? op.brush.color
                                                                             : op.pen.color));
      faults.push_back("\"" + ops[k].text.str() + "\" at " + std::to_string(box.left) + "," + std::to_string(box.top) +
                       " under " + what + " drawn after it (operation " + std::to_string(j) + ", colour " + colour +
                       ", " + std::to_string(op.pts.size()) + " points from " + std::to_string(op.pts.front().x) + "," +
                       std::to_string(op.pts.front().y * sign) + ")");
    };
    for (size_t j = k + 1; j < ops.size(); ++j) {
      const DrawOp& op = ops[j];
      std::vector<CPoint> pts;
      for (const CPoint& p : op.pts) pts.push_back(down(p));
      const bool pen = op.pen.style != PS_NULL;
      bool covered = false, crossed = false;
      switch (op.kind) {
        case DrawOp::Kind::Polygon: {
          if (op.brush.style != BS_NULL) {
            // A vertex inside the box, the box's middle inside the polygon,
            // or an edge across the box.
            const CPoint m((box.left + box.right) / 2, (box.top + box.bottom) / 2);
            bool in = false;
            for (size_t i = 0; i < pts.size(); ++i) {
              const CPoint a = pts[i], b = pts[(i + 1) % pts.size()];
              covered = covered || inside(a) || figurelabels::Crosses(a, b, box);
              if ((a.y > m.y) != (b.y > m.y) && m.x < a.x + static_cast<double>(m.y - a.y) * (b.x - a.x) / (b.y - a.y))
                in = !in;
            }
            covered = covered || in;
          }
          for (size_t i = 0; pen && !crossed && i < pts.size(); ++i)
            crossed = figurelabels::Crosses(pts[i], pts[(i + 1) % pts.size()], box);
          break;
        }
        case DrawOp::Kind::Line:
        case DrawOp::Kind::Polyline:
          for (size_t i = 0; pen && !crossed && i + 1 < pts.size(); ++i)
            crossed = figurelabels::Crosses(pts[i], pts[i + 1], box);
          break;
        case DrawOp::Kind::Rectangle: {
          CRect r(pts[0], pts[1]);
          r.NormalizeRect();
          covered = op.brush.style != BS_NULL && r.left < box.right && box.left < r.right && r.top < box.bottom &&
                    box.top < r.bottom;
          const CPoint c[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
          for (int i = 0; pen && !crossed && i < 4; ++i) crossed = figurelabels::Crosses(c[i], c[(i + 1) % 4], box);
          break;
        }
        case DrawOp::Kind::FillRect: {
          CRect r(pts[0], pts[1]);
          r.NormalizeRect();
          covered = r.left < box.right && box.left < r.right && r.top < box.bottom && box.top < r.bottom;
          break;
        }
        case DrawOp::Kind::Arc: {
          const std::vector<CPoint> along = figurelabels::ArcPoints(op, yUp);
          for (size_t i = 0; pen && !crossed && i + 1 < along.size(); ++i)
            crossed = figurelabels::Crosses(along[i], along[i + 1], box);
          break;
        }
        default: break;
      }
      if (covered) fault(j, "a painted shape");
      else if (crossed) fault(j, "a line");
      if (covered || crossed) break;
    }
  }
  return faults;
}

}  // namespace membernumbers
