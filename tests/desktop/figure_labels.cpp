#include "tests/desktop/figure_labels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cp932.h"
#include "tests/desktop/member_numbers.h"

namespace figurelabels {

// The box a text of the recorded drawing takes (the extent rule of the
// device context: the font's cell per character), down the page.
CRect TextBox(const DrawOp& op) {
  const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
  const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * SjisLength(op.text.str());
  const CPoint at = op.pts.front();
  const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
  return CRect(left, at.y, left + w, at.y + h);
}

// Whether the segment passes through the inside of the box (tested at a
// fine step along it).
bool Crosses(CPoint a, CPoint b, const CRect& box) {
  const int n = std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
  for (int i = 0; i <= n; ++i) {
    const double x = a.x + (b.x - a.x) * static_cast<double>(i) / n;
    const double y = a.y + (b.y - a.y) * static_cast<double>(i) / n;
    if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
  }
  return false;
}

// The points along a recorded arc, down the page, as the device draws it:
// counterclockwise on the page from the start ray to the end ray.
std::vector<CPoint> ArcPoints(const DrawOp& op, bool yUp) {
  const int sign = yUp ? -1 : 1;
  const double cx = (op.pts[0].x + op.pts[1].x) / 2.0, cy = sign * (op.pts[0].y + op.pts[1].y) / 2.0;
  const double rx = std::abs(op.pts[1].x - op.pts[0].x) / 2.0, ry = std::abs(op.pts[1].y - op.pts[0].y) / 2.0;
  const double a1 = std::atan2(-(sign * op.pts[2].y - cy), op.pts[2].x - cx);
  double span = std::atan2(-(sign * op.pts[3].y - cy), op.pts[3].x - cx) - a1;
  while (span <= 0) span += 2 * std::numbers::pi;
  std::vector<CPoint> points;
  for (int i = 0; i <= 360; ++i) {
    const double a = a1 + span * i / 360;
    points.emplace_back(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                        static_cast<int>(std::lround(cy - ry * std::sin(a))));
  }
  return points;
}

// Whether the text is a member's number: digits in the members' number font
// (cells twice as high as wide in "ＭＳ ゴシック"), written from its left edge.
bool IsMemberNumber(const DrawOp& op) {
  const std::string t = op.text.str();
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
  return op.font.faceName == "ＭＳ ゴシック" && op.font.width > 0 && std::abs(op.font.height) == 2 * op.font.width &&
         (op.textAlign & (TA_CENTER | TA_RIGHT)) == 0;
}

// Whether the segment comes within the gap of the box (tested at a fine
// step along it).
bool Near(CPoint a, CPoint b, const CRect& box, int gap) {
  CRect grown = box;
  grown.InflateRect(gap, gap);
  return Crosses(a, b, grown);
}

// Which side of the line through a and b the point lies on (the sign).
double Side(CPoint a, CPoint b, CPoint p) {
  return static_cast<double>(b.x - a.x) * (p.y - a.y) - static_cast<double>(b.y - a.y) * (p.x - a.x);
}

// The distance from the box to the point (0 inside it).
double Distance(const CRect& box, CPoint p) {
  const double dx = std::max({0, box.left - p.x, p.x - box.right});
  const double dy = std::max({0, box.top - p.y, p.y - box.bottom});
  return std::hypot(dx, dy);
}

// The labels of a recorded drawing (strata names and slip letters) with
// what crosses or touches them: a line of the drawing through a label's box
// or within a quarter of its height of it (the letters' feet on the water
// line, a letter on the mark at its corner), or two labels' boxes nearer
// than that; the member numbers by their own rules. On paper (yUp) the y
// axis points up: boxes and lines are turned down the page first.
std::vector<std::string> LabelFaults(const CRecordingDC& dc, bool yUp, bool labelsDrawn, bool keepGap) {
  static const char* const kLabels[] = {"表土", "風化砂岩", "砂岩", "崖錐", "A", "B", "C"};
  const int sign = yUp ? -1 : 1;
  std::vector<std::pair<CPoint, CPoint>> segments;
  // The slips' radii, dotted red, which may run under a slip's letter (as
  // under a mesh value): they leave the ground at the slips' ends, where
  // the letters stand.
  std::vector<std::pair<CPoint, CPoint>> radii;
  // The solid red lines that join a slip's letter to its arc, which may
  // end at the letter.
  std::vector<std::pair<CPoint, CPoint>> letterLines;
  auto down = [sign](CPoint p) { return CPoint(p.x, p.y * sign); };
  for (const DrawOp& op : dc.Ops()) {
    const bool radius = op.kind == DrawOp::Kind::Line && op.pen.style == PS_DOT && op.pen.color == RGB(255, 0, 0);
    if (radius) radii.emplace_back(down(op.pts[0]), down(op.pts[1]));
    if (op.kind == DrawOp::Kind::Line && op.pen.style == PS_SOLID && op.pen.color == RGB(255, 0, 0))
      letterLines.emplace_back(down(op.pts[0]), down(op.pts[1]));
    if ((op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) && !radius)
      for (size_t i = 0; i + 1 < op.pts.size(); ++i) segments.emplace_back(down(op.pts[i]), down(op.pts[i + 1]));
    if (op.kind == DrawOp::Kind::Polygon)
      for (size_t i = 0; i < op.pts.size(); ++i)
        segments.emplace_back(down(op.pts[i]), down(op.pts[(i + 1) % op.pts.size()]));
    if (op.kind == DrawOp::Kind::Arc) {
      const std::vector<CPoint> arc = ArcPoints(op, yUp);
      for (size_t i = 0; i + 1 < arc.size(); ++i) segments.emplace_back(arc[i], arc[i + 1]);
    }
  }
  std::vector<std::pair<std::string, CRect>> labels;
  std::vector<int> heights;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    if (std::find(std::begin(kLabels), std::end(kLabels), op.text.str()) == std::end(kLabels)) continue;
    DrawOp turned = op;
    turned.pts.front() = down(op.pts.front());
    labels.emplace_back(op.text.str(), TextBox(turned));
    heights.push_back(labels.back().second.Height());
  }
  std::vector<std::string> faults;
  auto where = [](const std::pair<std::string, CRect>& l) {
    return "\"" + l.first + "\" at " + std::to_string(l.second.left) + "," + std::to_string(l.second.top);
  };
  // A quarter of the label's height, less a unit for the rounding of the
  // device's points; a unit from the short line joining a member's number
  // to its end.
  const membernumbers::Figure figure = membernumbers::FromRecording(dc.Ops(), yUp);
  auto leader = [&](CPoint a, CPoint b) {
    auto at = [](CPoint p, membernumbers::Point q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
    for (const membernumbers::Figure::Number& n : figure.numbers)
      if (n.leader && ((at(a, n.line.a) && at(b, n.line.b)) || (at(a, n.line.b) && at(b, n.line.a)))) return true;
    return false;
  };
  auto isLetter = [](const std::string& t) { return t == "A" || t == "B" || t == "C"; };
  // A stratum's name stands in its own stratum, touching a line where its
  // stratum leaves no more room (a thin band split by the water line).
  auto gapOf = [&](size_t i) {
    if (!keepGap) return 0;
    return isLetter(labels[i].first) ? std::max(0, (heights[i] + 2) / 4 - 1) : 0;
  };
  // A letter's own line ends a unit off its box.
  auto letterLine = [&](size_t i, CPoint a, CPoint b) {
    if (!isLetter(labels[i].first)) return false;
    for (const auto& [p, q] : letterLines)
      if (((p == a && q == b) || (p == b && q == a)) &&
          std::min(Distance(labels[i].second, p), Distance(labels[i].second, q)) <= 2)
        return true;
    return false;
  };
  for (size_t i = 0; i < labels.size(); ++i)
    for (const auto& [a, b] : segments)
      if (Near(a, b, labels[i].second, leader(a, b) || letterLine(i, a, b) ? 0 : gapOf(i))) {
        faults.push_back(where(labels[i]) + " on the line " + std::to_string(a.x) + "," + std::to_string(a.y) + " - " +
                         std::to_string(b.x) + "," + std::to_string(b.y));
        break;
      }
  for (size_t i = 0; i < labels.size(); ++i)
    for (const auto& [a, b] : radii)
      if (!isLetter(labels[i].first) && Near(a, b, labels[i].second, gapOf(i))) {
        faults.push_back(where(labels[i]) + " on the radius " + std::to_string(a.x) + "," + std::to_string(a.y) +
                         " - " + std::to_string(b.x) + "," + std::to_string(b.y));
        break;
      }
  // A letter's line crosses no slip's radius further than a quarter of a
  // letter from where it starts, but one drawn from there, its own slip's
  // (or another's from an end within a quarter of a letter of it).
  int letterHeight = 0;
  for (size_t i = 0; i < labels.size(); ++i)
    if (isLetter(labels[i].first)) letterHeight = std::max(letterHeight, heights[i]);
  const double fromStart = std::max(2.0, letterHeight / 4.0);
  for (const auto& [p, q] : letterLines)
    for (const auto& [a, b] : radii) {
      auto at = [&](CPoint u, CPoint v) { return std::hypot(u.x - v.x, u.y - v.y) <= fromStart; };
      if (at(a, p) || at(a, q) || at(b, p) || at(b, q)) continue;
      const double d1 = Side(a, b, p), d2 = Side(a, b, q), d3 = Side(p, q, a), d4 = Side(p, q, b);
      if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) || !((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) continue;
      // Where it crosses, against where it starts (the end away from its
      // letter).
      const double t = d3 / (d3 - d4);
      const double cx = a.x + t * (b.x - a.x), cy = a.y + t * (b.y - a.y);
      double toLetterP = 1e9, toLetterQ = 1e9;
      for (size_t i = 0; i < labels.size(); ++i)
        if (isLetter(labels[i].first)) {
          toLetterP = std::min(toLetterP, Distance(labels[i].second, p));
          toLetterQ = std::min(toLetterQ, Distance(labels[i].second, q));
        }
      const CPoint start = toLetterP > toLetterQ ? p : q;
      if (std::hypot(cx - start.x, cy - start.y) > fromStart)
        faults.push_back("the letter's line " + std::to_string(p.x) + "," + std::to_string(p.y) + " - " +
                         std::to_string(q.x) + "," + std::to_string(q.y) + " crosses the radius " +
                         std::to_string(a.x) + "," + std::to_string(a.y) + " - " + std::to_string(b.x) + "," +
                         std::to_string(b.y));
    }
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const int gap = std::max(gapOf(i), gapOf(j));
      const CRect& p = labels[i].second;
      const CRect& q = labels[j].second;
      if (p.left < q.right + gap && q.left < p.right + gap && p.top < q.bottom + gap && q.top < p.bottom + gap)
        faults.push_back(where(labels[i]) + " touches " + where(labels[j]));
    }
  // Each member's number at its own member's end, clear of the lines and labels.
  for (const std::string& fault : membernumbers::Faults(figure)) faults.push_back(fault);
  // A slip letter stands once at its arc.
  for (const char* letter : {"A", "B", "C"})
    if (std::count_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == letter; }) > 1)
      faults.push_back(std::string("\"") + letter + "\" written more than once");
  const size_t drawn = labels.size() + membernumbers::Count(figure);
  // Three letters and a name at least: a name whose stratum is too thin for
  // it in a small picture is left out.
  if (labelsDrawn && drawn < 4) faults.push_back("only " + std::to_string(drawn) + " labels drawn");
  return faults;
}

}  // namespace figurelabels

namespace figurelabels {

namespace {
// The strokes of a drawing down the page, each with its pen's colour and
// the index of its operation.
struct Stroke {
  CPoint a, b;
  COLORREF color;
  size_t op;
};
std::vector<Stroke> Strokes(const CRecordingDC& dc, bool yUp) {
  const int sign = yUp ? -1 : 1;
  auto down = [sign](CPoint p) { return CPoint(p.x, p.y * sign); };
  std::vector<Stroke> out;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
      for (size_t i = 0; i + 1 < op.pts.size(); ++i) out.push_back({down(op.pts[i]), down(op.pts[i + 1]), op.pen.color, k});
    if (op.kind == DrawOp::Kind::Polygon)
      for (size_t i = 0; i < op.pts.size(); ++i)
        out.push_back({down(op.pts[i]), down(op.pts[(i + 1) % op.pts.size()]), op.pen.color, k});
    if (op.kind == DrawOp::Kind::Arc) {
      const std::vector<CPoint> arc = ArcPoints(op, yUp);
      for (size_t i = 0; i + 1 < arc.size(); ++i) out.push_back({arc[i], arc[i + 1], op.pen.color, k});
    }
  }
  return out;
}

std::string At(const std::string& text, const CRect& box) {
  return "\"" + text + "\" at " + std::to_string(box.left) + "," + std::to_string(box.top);
}
}  // namespace

std::vector<std::string> SlipLetterFaults(const CRecordingDC& dc, bool yUp) {
  const int sign = yUp ? -1 : 1;
  const std::vector<Stroke> strokes = Strokes(dc, yUp);
  std::vector<std::string> faults;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    if (op.color != RGB(255, 0, 0) || (op.text != "A" && op.text != "B" && op.text != "C")) continue;
    DrawOp turned = op;
    turned.pts.front().y *= sign;
    const CRect box = TextBox(turned);
    double nearest = 1e18;
    for (const Stroke& s : strokes) {
      if (s.color != RGB(255, 0, 0)) continue;
      const int n = std::max(1, std::max(std::abs(s.b.x - s.a.x), std::abs(s.b.y - s.a.y)));
      for (int i = 0; i <= n; ++i)
        nearest = std::min(nearest, Distance(box, CPoint(s.a.x + (s.b.x - s.a.x) * i / n, s.a.y + (s.b.y - s.a.y) * i / n)));
    }
    if (nearest > 2.0 * box.Height())
      faults.push_back(At(op.text.str(), box) + " " + (nearest > 1e17 ? std::string("with no red arc drawn")
                                                                      : std::to_string(std::lround(nearest)) +
                                                                            " units from its arc, " +
                                                                            std::to_string(box.Height()) + " high"));
  }
  return faults;
}

bool IsValueFont(const LOGFONT& font) {
  return font.faceName == "ＭＳ ゴシック" ||
         (font.faceName == "ＭＳ Ｐゴシック" && std::abs(font.height) == 14 && font.width == 7);
}

namespace {
// A value of a search mesh: a number with a decimal point, blanks before
// or after it (the straight-line searches' values), in the values' font.
bool IsMeshValue(const DrawOp& op) {
  if (op.kind != DrawOp::Kind::Text || !IsValueFont(op.font)) return false;
  const std::string t = op.text.str();
  return t.find_first_not_of(" -") != std::string::npos && t.find('.') != std::string::npos &&
         t.find_first_not_of("0123456789. -") == std::string::npos;
}

std::string Trimmed(const std::string& t) {
  const size_t from = t.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : t.substr(from, t.find_last_not_of(' ') - from + 1);
}

std::string Offset(double dx, double dy) {
  std::ostringstream o;
  o.precision(1);
  o << std::fixed << dx << "," << dy;
  return o.str();
}
}  // namespace

std::vector<WrittenValue> WrittenValues(const CRecordingDC& dc, bool yUp) {
  const int sign = yUp ? -1 : 1;
  std::vector<WrittenValue> out;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t k = 1; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    // Each value is written on the white box drawn just before it.
    if (!IsMeshValue(op) || ops[k - 1].kind != DrawOp::Kind::FillRect || ops[k - 1].color != RGB(255, 255, 255))
      continue;
    const std::string t = op.text.str();
    const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
    const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * static_cast<int>(t.size());
    const CPoint at(op.pts.front().x, op.pts.front().y * sign);
    const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
    const int ascent = h * 4 / 5;
    const int baseline = (op.textAlign & TA_BASELINE) == TA_BASELINE ? at.y
                         : (op.textAlign & TA_BOTTOM)                ? at.y - (h - ascent)
                                                                     : at.y + ascent;
    const bool ends = !t.empty() && t.back() == ' ';
    out.push_back({k, Trimmed(t), CPoint(ends ? left + w : left, baseline), ends});
  }
  return out;
}

std::vector<std::string> MeshValueFaults(const CRecordingDC& dc, bool yUp) {
  const int sign = yUp ? -1 : 1;
  const std::vector<Stroke> strokes = Strokes(dc, yUp);
  std::vector<std::string> faults;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (!IsMeshValue(op)) continue;
    const std::string t = op.text.str();
    const size_t digits = t.find_first_not_of(" -");
    // The box as the values lay it out: the ascent four fifths of the
    // height above a baseline.
    const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
    const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * static_cast<int>(t.size());
    const CPoint at(op.pts.front().x, op.pts.front().y * sign);
    const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
    const int top = (op.textAlign & TA_BASELINE) == TA_BASELINE ? at.y - h * 4 / 5 : (op.textAlign & TA_BOTTOM) ? at.y - h : at.y;
    // Its blanks are no letters: the box of the digits alone.
    const int lead = static_cast<int>(digits) * (w / static_cast<int>(t.size()));
    const int trail = static_cast<int>(t.size() - 1 - t.find_last_not_of(' ')) * (w / static_cast<int>(t.size()));
    const CRect box(left + lead, top, left + w - trail, top + h);
    for (const Stroke& s : strokes)
      if (s.op > k && Crosses(s.a, s.b, box)) {
        faults.push_back(At(t, box) + " under the line " + std::to_string(s.a.x) + "," + std::to_string(s.a.y) + " - " +
                         std::to_string(s.b.x) + "," + std::to_string(s.b.y) +
                         (s.color == RGB(255, 0, 0) ? " (red)" : ""));
        break;
      }
  }
  return faults;
}

std::vector<MeshNode> GridNodes(const CRecordingDC& dc, bool yUp) {
  const int sign = yUp ? -1 : 1;
  std::vector<MeshNode> nodes;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Polyline)) {
    if (op.pen.color != RGB(180, 180, 180) || op.pts.size() != 5) continue;
    for (size_t i = 0; i < 4; ++i) {
      const CPoint p(op.pts[i].x, op.pts[i].y * sign);
      if (std::none_of(nodes.begin(), nodes.end(), [&](const MeshNode& n) { return n.at == p; })) nodes.push_back({p, ""});
    }
  }
  return nodes;
}

std::vector<std::string> MeshValueNodeFaults(const CRecordingDC& dc, bool yUp, const std::vector<MeshNode>& nodes,
                                             int* checked) {
  std::vector<std::string> faults;
  const std::vector<WrittenValue> values = WrittenValues(dc, yUp);
  if (checked) *checked = static_cast<int>(values.size());
  for (const WrittenValue& v : values) {
    // The nearest node that carries the value (any node when the values
    // are not known).
    const MeshNode* nearest = nullptr;
    double best = 1e18;
    for (const MeshNode& n : nodes) {
      if (!n.value.empty() && n.value != v.text) continue;
      const double d = std::hypot(n.at.x - v.anchor.x, n.at.y - v.anchor.y);
      if (d < best) best = d, nearest = &n;
    }
    const std::string what = "\"" + v.text + "\" " + (v.endsAtNode ? "ending" : "starting") + " at " +
                             std::to_string(v.anchor.x) + "," + std::to_string(v.anchor.y);
    if (!nearest)
      faults.push_back(what + ": no node carries it");
    else if (best > 1)
      faults.push_back(what + ", " + Offset(v.anchor.x - nearest->at.x, v.anchor.y - nearest->at.y) +
                       " off its node " + std::to_string(nearest->at.x) + "," + std::to_string(nearest->at.y));
  }
  return faults;
}

std::vector<std::string> SearchValueFaults(const CRecordingDC& dc, bool yUp, int* checked) {
  std::vector<std::string> faults = MeshValueNodeFaults(dc, yUp, GridNodes(dc, yUp), checked);
  for (std::string& f : MeshValueFaults(dc, yUp)) faults.push_back(std::move(f));
  return faults;
}

std::vector<std::string> PrintedMeshValueFaults(const std::vector<documents::PdfWord>& words, int page,
                                                const CRecordingDC& figures, int* checked) {
  std::vector<std::string> faults;
  if (checked) *checked = 0;
  const std::vector<WrittenValue> values = WrittenValues(figures, true);
  if (values.empty()) return faults;
  const int mapMode = figures.Ops()[values.front().op].mapMode;
  const double k = mapMode == MM_LOMETRIC ? 72.0 / 254.0 : mapMode == MM_TWIPS ? 1.0 / 20.0 : 0;
  if (k == 0) return faults;
  // The nodes on the page, in points down from its top, and the part of the
  // page the values of the grids take: from the grids' left edge to a value
  // past their right edge, from a value above their top to their bottom.
  std::vector<std::pair<double, double>> nodes;
  double left = 1e18, right = -1e18, top = 1e18, bottom = -1e18;
  for (const MeshNode& n : GridNodes(figures, true)) {
    const double x = n.at.x * k, y = n.at.y * k;
    nodes.emplace_back(x, y);
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  if (nodes.empty()) return faults;
  // The values' font on the page.
  const DrawOp& font = figures.Ops()[values.front().op];
  const double letter = std::abs(font.font.width) * k, height = std::abs(font.font.height) * k;
  left -= letter, right += 7 * letter, top -= 1.5 * height, bottom += height;
  for (const documents::PdfWord& w : words) {
    if (w.page != page || w.xMin < left || w.xMax > right || w.yMin < top || w.yMax > bottom) continue;
    const size_t point = w.text.find('.');
    if (point == std::string::npos || point == 0 || w.text.find_first_not_of("0123456789.-") != std::string::npos)
      continue;
    if (checked) ++*checked;
    // Starting at its node, or ending a blank before it (straight lines
    // rising to the right), the node on its baseline: in the lower part of
    // the word's box.
    const double h = w.yMax - w.yMin;
    bool at = false;
    double nearest = 1e18;
    std::pair<double, double> node{0, 0};
    for (const auto& n : nodes) {
      const double d = std::hypot(n.first - w.xMin, n.second - w.yMax);
      if (d < nearest) nearest = d, node = n;
      const bool x = std::abs(n.first - w.xMin) <= 1.0 || std::abs(n.first - (w.xMax + letter)) <= 1.0;
      at = at || (x && n.second >= w.yMax - 0.3 * h && n.second <= w.yMax);
    }
    if (!at) {
      std::ostringstream o;
      o.precision(1);
      o << std::fixed << "\"" << w.text << "\" at (" << w.xMin << ", " << w.yMin << ")-(" << w.xMax << ", " << w.yMax
        << "), nearest node (" << node.first << ", " << node.second << ")";
      faults.push_back(o.str());
    }
  }
  return faults;
}

namespace {
bool IsValueText(const DrawOp& op) {
  if (op.kind != DrawOp::Kind::Text) return false;
  const std::string t = op.text.str();
  return t.find('.') != std::string::npos && t.find_first_of("0123456789") != std::string::npos &&
         t.find_first_not_of("0123456789. -") == std::string::npos;
}
}  // namespace

std::vector<std::string> DecimalPointFaults(PaintedRecording& picture, int* checked, int least) {
  std::vector<std::string> faults;
  const CBitmap pixels = picture.Bitmap();
  auto ink = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return false;
    const COLORREF c = pixels.GetPixel(x, y);
    return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110;
  };
  // The box of the ink in the columns [left, right) and rows [top, bottom).
  auto inkBox = [&](int left, int right, int top, int bottom) {
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (ink(x, y)) {
          box.left = std::min(box.left, x);
          box.right = std::max(box.right, x + 1);
          box.top = std::min(box.top, y);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  };
  const std::vector<DrawOp>& ops = picture.Ops();
  for (size_t k = 0; k < ops.size(); ++k) {
    if (!IsValueText(ops[k])) continue;
    const std::string text = ops[k].text.str();
    // The text's cell, down the page: from its top, its baseline (the
    // ascent four fifths of the height) or its bottom.
    CRect cell = TextBox(ops[k]);
    const int h = cell.Height();
    if ((ops[k].textAlign & TA_BASELINE) == TA_BASELINE)
      cell.OffsetRect(0, -(h * 4 + 4) / 5);
    else if (ops[k].textAlign & TA_BOTTOM)
      cell.OffsetRect(0, -h);
    const CPoint a = picture.Mappings()[k].Device(cell.TopLeft()), b = picture.Mappings()[k].Device(cell.BottomRight());
    const int height = std::abs(b.y - a.y);
    // A quarter of a height more above and below.
    const int top = std::min(a.y, b.y) - height / 4, bottom = std::max(a.y, b.y) + height / 4;
    // Each letter's column as the picture lays the text out in its font
    // (the point of a proportional face narrower than the digits).
    CFont font;
    font.CreateFontIndirect(ops[k].font);
    CFont* oldFont = picture.SelectObject(&font);
    std::vector<int> edges;
    const int whole = picture.GetTextExtent(CString(text.c_str())).cx;
    const int start = (ops[k].textAlign & TA_CENTER) == TA_CENTER ? ops[k].pts.front().x - whole / 2
                      : (ops[k].textAlign & TA_RIGHT)             ? ops[k].pts.front().x - whole
                                                                  : ops[k].pts.front().x;
    for (size_t i = 0; i <= text.size(); ++i) {
      const int cx = i == 0 ? 0 : picture.GetTextExtent(CString(text.substr(0, i).c_str())).cx;
      edges.push_back(picture.Mappings()[k].Device(CPoint(start + cx, ops[k].pts.front().y)).x);
    }
    picture.SelectObject(oldFont);
    const size_t dot = text.find('.');
    auto column = [&](size_t i) { return edges[i]; };
    CRect digits(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (size_t i = 0; i < text.size(); ++i) {
      if (i == dot || text[i] == ' ') continue;
      const CRect d = inkBox(column(i), column(i + 1), top, bottom);
      if (d.left > d.right) continue;
      digits.top = std::min(digits.top, d.top);
      digits.bottom = std::max(digits.bottom, d.bottom);
    }
    if (digits.top > digits.bottom) continue;  // covered: not seen, nothing to read
    ++*checked;
    const CRect point = inkBox(column(dot), column(dot + 1), digits.top, bottom);
    const std::string where = "\"" + text + "\" at " + std::to_string(edges.front()) + "," + std::to_string(digits.top);
    if (point.left > point.right) {
      faults.push_back(where + ": no point seen");
    } else if (point.Width() < least || point.Height() < least) {
      faults.push_back(where + ": the point is " + std::to_string(point.Width()) + " x " +
                       std::to_string(point.Height()) + " px, a speck");
    } else if (3 * (point.bottom - digits.bottom) > point.Height()) {
      faults.push_back(where + ": the point, " + std::to_string(point.Height()) + " px high, reaches " +
                       std::to_string(point.bottom - digits.bottom) + " px below the digits' baseline");
    } else if (point.Height() > point.Width() + 1) {
      faults.push_back(where + ": the point is " + std::to_string(point.Width()) + " x " +
                       std::to_string(point.Height()) + " px, a tail");
    }
  }
  return faults;
}

}  // namespace figurelabels
