// CSliceList: drawing the slices and their information labels on a view.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/case/show_info.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/arc.h"
#include "core/stability/slice_list.h"
#include "platform/core/format.h"

namespace {

constexpr COLORREF kEdgeColour = RGB(32, 32, 32);
constexpr COLORREF kLeaderColour = RGB(255, 0, 0);
constexpr COLORREF kLayerText = RGB(0, 0, 0);
constexpr COLORREF kSliceText = RGB(0, 0, 128);
constexpr double kToDegrees = 180.0 / 3.1415926536;
// Device units between the anchor on the base and the slice labels.
constexpr int kLeader = 20;

// A label value, or the mark of a value that is not set.
CString Value(const char* format, const char* unset, double v) {
  return v == NO_VALUE ? CString(unset) : CString(Format(format, v));
}

// The label blocks of one slice, each a column of lines written one under
// the other from a point. A block that would cover one already written for
// the slice moves down the page until it is clear, and a block that repeats
// one already written at the same point (the ends of coinciding lines) is
// left out, so the labels of a slice never overprint each other.
class SliceLabelBlocks {
 public:
  // step: device units from one line to the next down the page (negative
  // when the device's y axis points up).
  SliceLabelBlocks(CDC* dc, int step) : m_dc(dc), m_step(step), m_sign(step < 0 ? -1 : 1) {}
  void Clear() { m_written.clear(); }
  // Writes the block with the alignment now selected in the device context;
  // returns the point of its first line (where it was written).
  CPoint Write(CPoint at, const std::vector<CString>& lines) {
    if (lines.empty()) return at;
    const UINT align = m_dc->GetTextAlign();
    int width = 0;
    for (const CString& l : lines) width = std::max(width, static_cast<int>(m_dc->GetTextExtent(l).cx));
    const int height = std::abs(m_step) * static_cast<int>(lines.size());
    Block b{at, lines, {0, 0, 0, 0}};
    b.box.left = (align & TA_CENTER) == TA_CENTER ? at.x - width / 2 : (align & TA_RIGHT) ? at.x - width : at.x;
    b.box.right = b.box.left + width;
    // Down the page from the anchor, or up from it for bottom-aligned text.
    const int down = at.y * m_sign;
    b.box.top = (align & TA_BOTTOM) ? down - height : down;
    b.box.bottom = b.box.top + height;
    for (const Block& w : m_written)
      if (w.at == b.at && w.lines == b.lines) return at;
    std::vector<LabelBox> boxes;
    for (const Block& w : m_written) boxes.push_back(w.box);
    MoveClearOf(b.box, boxes);
    const int shift = (b.box.top - ((align & TA_BOTTOM) ? down - height : down)) * m_sign;
    const CPoint first(at.x, at.y + shift);
    for (size_t i = 0; i < lines.size(); ++i)
      m_dc->TextOut(first.x, first.y + m_step * static_cast<int>(i), lines[i]);
    m_written.push_back(b);
    return first;
  }

 private:
  struct Block {
    CPoint at;
    std::vector<CString> lines;
    LabelBox box;
  };
  CDC* m_dc;
  int m_step;
  int m_sign;
  std::vector<Block> m_written;
};

// The slice numbers over the slices' top lines. Numbers of narrow slices
// (at a toe) would run into each other and read as one ("10" over "9"): a
// number that comes nearer than half a letter to one written before goes up
// the page a line at a time until it is clear, still centred over its slice.
// In a drawing that keeps its labels (a printed figure, a Word picture, the
// window) a number keeps as well a quarter of a letter off every line drawn
// or told there (the slope face and the ground, the slips, their ends and
// radii, the slice edges, the strata) and off the labels, and stays its own
// slice's: inside it or just above it, nearer it than any other slice.
class SliceNumbers {
  // The labels of the drawing, the strata names waiting for the letters
  // written first: the numbers come after them.
  static const CViewLabels* WaitingWritten(CDC* dc) {
    WriteViewLabelsWaiting(dc);
    return ViewLabelsOf(dc);
  }

 public:
  // step as for SliceLabelBlocks; the numbers are written bottom-aligned.
  SliceNumbers(CDC* dc, int step)
      : m_dc(dc), m_height(std::abs(step)), m_sign(step < 0 ? -1 : 1), m_labels(WaitingWritten(dc)) {}
  // A slice (or a run carrying one number) as drawn: its top line's ends
  // and its base's, device points.
  struct Outline {
    CPoint topLeft, topRight, bottomRight, bottomLeft;
    bool drawn = false;
  };
  void SetSlices(std::vector<Outline> slices) { m_slices = std::move(slices); }
  // The anchor the number is to be written at (the middle of its slice's
  // top line); `own` its slice among those set.
  CPoint Place(CPoint at, const CString& text, size_t own) {
    const int width = static_cast<int>(m_dc->GetTextExtent(text).cx);
    const int gap = m_height / 4;  // half a letter: the letters are half as wide as high
    const int down = at.y * m_sign;
    LabelBox b{at.x - width / 2, at.x - width / 2 + width, down - m_height, down};
    if (!m_labels || own >= m_slices.size() || !m_slices[own].drawn || !PlaceClear(b, own, gap)) {
      for (bool moved = true; moved;) {
        moved = false;
        for (const LabelBox& w : m_written)
          if (NearBox(b, w, gap)) {
            const int by = b.bottom - (w.top - gap);
            b.top -= by;
            b.bottom -= by;
            moved = true;
          }
      }
    }
    m_written.push_back(b);
    return CPoint(b.left + width / 2, b.bottom * m_sign);
  }

 private:
  static bool NearBox(const LabelBox& b, const LabelBox& w, int gap) {
    return b.left < w.right + gap && w.left < b.right + gap && b.top < w.bottom + gap && w.top < b.bottom + gap;
  }
  // A point down the page.
  CPoint Down(CPoint p) const { return CPoint(p.x, p.y * m_sign); }
  static double SegmentDistance(double px, double py, CPoint a, CPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
  }
  // How far the point (down the page) is from the slice: 0 inside it.
  double Distance(double px, double py, const Outline& s) const {
    const CPoint q[4] = {Down(s.topLeft), Down(s.topRight), Down(s.bottomRight), Down(s.bottomLeft)};
    bool inside = false;
    double d = 1e300;
    for (int i = 0, j = 3; i < 4; j = i++) {
      if ((q[i].y > py) != (q[j].y > py) &&
          px < q[j].x + static_cast<double>(q[i].x - q[j].x) * (py - q[j].y) / (q[i].y - q[j].y))
        inside = !inside;
      d = std::min(d, SegmentDistance(px, py, q[j], q[i]));
    }
    return inside ? 0 : d;
  }
  // How clearly the box reads as its slice's number: its middle's
  // distance from its own slice over that from the nearest other.
  double Ratio(const LabelBox& b, size_t own) const {
    const double px = (b.left + b.right) / 2.0, py = (b.top + b.bottom) / 2.0;
    const double mine = Distance(px, py, m_slices[own]);
    double other = 1e300;
    for (size_t k = 0; k < m_slices.size(); ++k)
      if (k != own && m_slices[k].drawn) other = std::min(other, Distance(px, py, m_slices[k]));
    return mine <= 0 ? 0 : other <= 0 ? 1e300 : mine / other;
  }
  bool NearLabels(const LabelBox& b, int gap) const {
    for (const LabelBox& w : m_written)
      if (NearBox(b, w, gap)) return true;
    for (const LabelBox& w : m_labels->LabelBoxes())
      if (NearBox(b, w, gap)) return true;
    return false;
  }
  // The place nearest the one asked, inside its slice or up to three
  // letters above its top line, its middle over the slice or beside it by
  // the number's width: a gap off the lines and the labels and at most nine
  // tenths as far from its slice as from any other, else nearer its own
  // than any other, else (a slice narrower than its number) right over it,
  // else touching no line; false without one (the box as asked).
  bool PlaceClear(LabelBox& b, size_t own, int gap) const {
    const Outline& s = m_slices[own];
    const int left = std::min(s.topLeft.x, s.bottomLeft.x), right = std::max(s.topRight.x, s.bottomRight.x);
    const int middle = (b.left + b.right) / 2;
    const int beside = (b.right - b.left) + gap;
    const int step = std::max(1, gap);
    // Down into the slice as far as it is deep at its middle.
    const int depth =
        std::max(0, ((Down(s.bottomLeft).y + Down(s.bottomRight).y) - (Down(s.topLeft).y + Down(s.topRight).y)) / 2);
    struct Try {
      int dx, dy;
      double cost;
    };
    std::vector<Try> tries;
    // A few places across the slice and down the page, however fine the units.
    const int from = left - beside - middle, to = right + beside - middle;
    const int across = std::max(step, (to - from) / 24), downward = std::max(step, (3 * m_height + depth) / 48);
    for (int dx = from; dx <= to; dx += across)
      for (int dy = -3 * m_height; dy <= depth; dy += downward)
        tries.push_back({dx, dy, std::abs(dx) * 1.5 + (dy < 0 ? -dy : 1.5 * dy)});
    for (int dy = -3 * m_height; dy <= 0; dy += downward) tries.push_back({0, dy, static_cast<double>(-dy)});
    std::stable_sort(tries.begin(), tries.end(), [](const Try& a, const Try& c) { return a.cost < c.cost; });
    // Each try at four levels: the best level found wins, the nearest
    // within it.
    int best = 4;
    LabelBox found = b;
    for (const Try& t : tries) {
      const LabelBox c{b.left + t.dx, b.right + t.dx, b.top + t.dy, b.bottom + t.dy};
      if (NearLabels(c, gap)) continue;
      const int x = (c.left + c.right) / 2;
      const bool over = x >= left && x <= right && t.dy <= 0;
      int level = 4;
      if (!m_labels->LineNear(c, m_sign, gap)) {
        const double ratio = Ratio(c, own);
        level = ratio <= 0.9 ? 0 : ratio < 1 ? 1 : over ? 2 : 4;
      } else if (!m_labels->LineNear(c, m_sign, 0) && (over || Ratio(c, own) < 1)) {
        level = 3;
      }
      if (level < best) {
        best = level;
        found = c;
        if (level == 0) break;
      }
    }
    if (best == 4) return false;
    b = found;
    return true;
  }
  CDC* m_dc;
  int m_height;
  int m_sign;
  const CViewLabels* m_labels;
  std::vector<Outline> m_slices;
  std::vector<LabelBox> m_written;
};

}  // namespace

void CSliceList::Draw(ViewInf* view, SHOWINFO* info) {
  if (!info || info->Show == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  const int mult = view->GetFontMultiple();
  // The labels as high as the member numbers (12 units times the multiple):
  // on paper that is the reports' smallest size, 6.5 pt and over.
  const int step = view->IsPrinting() ? -12 * mult : 12;

  CFont font;
  font.CreateFont(12 * mult, 6 * mult, 0, 0, 100, 0, 0, 0, SHIFTJIS_CHARSET, 6, 0x30, 2, 0x11, "ＭＳ ゴシック");
  CPen edgePen(PS_SOLID, 1, kEdgeColour);
  CPen leaderPen(PS_SOLID, 1, kLeaderColour);
  CFont* oldFont = dc->SelectObject(&font);
  CPen* oldPen = dc->SelectObject(&edgePen);
  const COLORREF oldColour = dc->GetTextColor();
  const UINT oldAlign = dc->GetTextAlign();
  const int oldMode = dc->SetBkMode(TRANSPARENT);

  const bool layerLabels = info->Area || info->Gamma || info->Weight || info->Centroid;
  const bool sliceLabels = info->C || info->Fai || info->Theta || info->Length || info->U;
  const bool onlyNumber = !layerLabels && !sliceLabels && !info->XY;
  const bool joinRange = m_rangeFirst >= 0 && m_rangeLast >= m_rangeFirst && onlyNumber;

  auto square = [&](CPoint p, int half) { dc->Rectangle(p.x - half, p.y - half, p.x + half + 1, p.y + half + 1); };
  SliceLabelBlocks labels(dc, step);
  SliceNumbers numbers(dc, step);
  const int n = GetSize();
  // The slices as drawn, a run that carries one number as one, for the
  // numbers to stay each its own slice's.
  std::vector<size_t> numbered(static_cast<size_t>(std::max(0, n)), 0);
  if (info->Number) {
    std::vector<SliceNumbers::Outline> outlines;
    auto at = [&](double x, double y) {
      const CDPoint w(x, y);
      return view->LPtoDP(&w);
    };
    for (int i = 0; i < n; ++i) {
      const CSlice* s = m_slices.GetAt(i);
      if (joinRange && i > m_rangeFirst && i <= m_rangeLast) {
        numbered[static_cast<size_t>(i)] = outlines.empty() ? 0 : outlines.size() - 1;
        continue;
      }
      numbered[static_cast<size_t>(i)] = outlines.size();
      if (!s || s->GetDEVYsize() < 2) {
        outlines.push_back({});
        continue;
      }
      const CSlice* last = joinRange && i == m_rangeFirst ? GetSlicePtr(m_rangeLast) : s;
      if (!last || last->GetDEVYsize() < 2) last = s;
      outlines.push_back({at(s->GetLeftX(), s->GetLeftTopY()), at(last->GetRightX(), last->GetRightTopY()),
                          at(last->GetRightX(), last->GetRightBottomY()), at(s->GetLeftX(), s->GetLeftBottomY()),
                          true});
    }
    numbers.SetSlices(std::move(outlines));
  }
  auto coordinates = [&](double x, double y) {
    const CDPoint w(x, y);
    labels.Write(view->LPtoDP(&w), {Format("X%.3lf", x), Format("Y%.3lf", y)});
  };

  for (int i = 0; i < n; ++i) {
    CSlice* s = m_slices.GetAt(i);
    if (!s || s->GetDEVYsize() < 2) continue;
    labels.Clear();
    const int lines = s->GetDEVYsize();
    const double xL = s->GetLeftX(), xR = s->GetRightX();
    const bool inside = joinRange && i > m_rangeFirst && i <= m_rangeLast;

    // Edges.
    dc->SelectObject(&edgePen);
    if (!inside) view->Line(dc, xL, s->GetLeftTopY(), xL, s->GetLeftBottomY());
    if (i == n - 1) view->Line(dc, xR, s->GetRightTopY(), xR, s->GetRightBottomY());

    // Slice number above the middle of the top line.
    dc->SetTextColor(kLayerText);
    if (info->Number && !(inside)) {
      int number = i + 1;
      double x = s->GetCenterX();
      double top = (s->GetLeftTopY() + s->GetRightTopY()) / 2;
      if (joinRange && i > m_rangeLast) number -= m_rangeLast - m_rangeFirst;
      if (joinRange && i == m_rangeFirst) {
        const CSlice* last = GetSlicePtr(m_rangeLast);
        if (last) {
          x = (xL + last->GetRightX()) / 2;
          top = (s->GetLeftTopY() + last->GetRightTopY()) / 2;
        }
      }
      const CDPoint at(x, top);
      dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
      const CString text = Format("%d", number);
      labels.Write(numbers.Place(view->LPtoDP(&at), text, numbered[static_cast<size_t>(i)]), {text});
    }

    // Coordinates of the line ends.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    if (info->XY) {
      for (int k = 0; k < lines; ++k) {
        coordinates(xL, s->GetLeftY(k));
        if (i == n - 1) coordinates(xR, s->GetRightY(k));
      }
    }

    // Layer labels at the layer centroids; a layer without area (the ends of
    // two coinciding lines) has nothing to show.
    bool layerWritten = false;
    const int layers = s->m_pArc ? lines : lines - 1;
    for (int k = 0; k < layers; ++k) {
      const CDPoint g = s->Juushin(k);
      if (!g.IsValidPoint()) continue;
      const double area = s->GetArea(k);
      if (!(area > 0)) continue;
      const CPoint p = view->LPtoDP(&g);
      if (info->Centroid) square(p, 1);
      std::vector<CString> text;
      if (info->Area) text.push_back(Format("A %.2lf", area));
      if (info->Gamma) text.push_back(Value("γ%.2lf", "γ?", s->GetGamma(m_pCase, k, 0)));
      if (info->Weight) text.push_back(Value("W %.2lf", "W ?", s->GetWeight(m_pCase, k)));
      labels.Write(p, text);
      layerWritten = layerWritten || !text.empty();
    }

    const CDPoint centroid = s->TotalJuushin(m_pCase, 0);
    if (info->Centroid && centroid.IsValidPoint()) square(view->LPtoDP(&centroid), 3);

    if (!sliceLabels) continue;
    // Slice labels beside the base point a quarter of the way along it.
    CDPoint anchor;
    if (s->m_pArc) {
      anchor = s->m_pArc->GetMid(0.25);
    } else {
      anchor = CDPoint(xL + 0.25 * (xR - xL), s->GetLeftBottomY() + 0.25 * (s->GetRightBottomY() - s->GetLeftBottomY()));
    }
    const CPoint a = view->LPtoDP(&anchor);
    const CPoint labelAt(m_rightUpper ? a.x + kLeader : a.x - kLeader, a.y);
    dc->SetTextColor(kSliceText);
    dc->SetTextAlign(m_rightUpper ? (TA_LEFT | TA_TOP) : (TA_RIGHT | TA_TOP));
    std::vector<CString> text;
    double c = NO_VALUE, fai = NO_VALUE;
    GetCF(i, &c, &fai);
    if (info->C) text.push_back(Value("Ｃ%.3lf", "Ｃ?", c));
    if (info->Fai) text.push_back(Value("φ%.3lf", "φ?", fai));
    if (info->Theta) {
      double theta = s->GetBottomAngle(centroid.IsValidPoint() ? centroid.x : s->GetCenterX()) * kToDegrees;
      if (!m_rightUpper) theta = -theta;
      text.push_back(Format("θ%.3lf", theta));
    }
    if (info->Length) text.push_back(Format("L %.3lf", s->GetLength()));
    if (info->U) text.push_back(Format("U%.3lf", s->GetU(m_pCase)));
    const CPoint written = labels.Write(labelAt, text);
    if (layerWritten && !text.empty()) {
      dc->SelectObject(&leaderPen);
      dc->MoveTo(a);
      dc->LineTo(written);
    }
  }

  dc->SetBkMode(oldMode);
  dc->SetTextAlign(oldAlign);
  dc->SetTextColor(oldColour);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
}
