/*
 * Turns world values into device coordinates in two steps and draws grids, lines, markers and
 * texts with them. A world value first becomes a percentage of the output rectangle, by way of
 * m_range and m_area, and the percentage then becomes a device coordinate, by way of m_rect.
 * Rectangle, range, area and device context therefore have to be in place before drawing.
 * DrawGridLines also stores the y direction that later conversions read, so it comes before
 * whatever is laid over the grid.
 */
#include "core/case/draw_figure_object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry/numeric_text.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"

namespace {

// Device coordinates are kept well inside the int range, so that a world value
// far outside the range (or not set) never overflows a conversion.
constexpr double kDeviceLimit = 1 << 30;
// The walk tests v < end + this, so the end value itself is drawn even when summing overshoots it:
// 0.1 added three times gives 0.30000000000000004, which still counts as 0.3.
constexpr double kStepEnd = 1e-9;
constexpr double kPi = 3.1415926536;
const char* const kFontFace = "ＭＳ 明朝";
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kStartLabelColor = RGB(0, 160, 160);

// Truncation toward zero into the device range; NaN gives 0.
long ToDevice(double v) {
  // Tested first because comparisons with NaN are false: it would pass both limits and reach the
  // cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  if (v >= kDeviceLimit) return static_cast<long>(kDeviceLimit);
  if (v <= -kDeviceLimit) return -static_cast<long>(kDeviceLimit);
  return static_cast<long>(v);
}

// Offsets may have been added since ToDevice clamped a value, so it is clamped again before it is
// narrowed to int. The limit of 2^30 leaves room to add marker sizes afterwards.
int ToInt(long v) {
  return static_cast<int>(std::clamp(v, -static_cast<long>(kDeviceLimit), static_cast<long>(kDeviceLimit)));
}

// Calls draw(v) for v = first, first + step, ... while v < end + 1e-9. A step
// that is zero, negative or not a number gives no values at all, and a step
// too small to move v any further ends the walk: the grid never loops forever.
template <class F>
void ForEachStep(double first, double end, double step, F draw) {
  // Written as !(step > 0) because NaN would slip through step <= 0.
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(first)) return;
  for (double v = first; v < end + kStepEnd;) {
    draw(v);
    const double next = v + step;
    // At v = 1e17 a step of 1 is lost in rounding and next equals v, so the walk stops here.
    if (!(next > v)) break;
    v = next;
  }
}

CString NumText(double v) { return Format("%.0f", v); }

}  // namespace

CDrawFigureObject::CDrawFigureObject() { Init(); }

// Resets the drawing settings and both pitches, but leaves the rectangle, range and area as they
// are.
void CDrawFigureObject::Init() {
  m_pDC = nullptr;
  m_pWnd = nullptr;
  m_bRoundGrid = false;
  m_dMainPitch = m_range.PitchX();
  m_dSubPitch = m_range.PitchX();
  m_mainGridColor = RGB(192, 192, 192);
  m_subGridColor = RGB(224, 224, 224);
  m_frameColor = RGB(0, 0, 0);
  m_bPrint = false;
  m_bFlipY = false;
  m_dFontScale = 1.0;
}

// Overwrites both pitches with the range's x pitch, so separate main and sub pitches have to be
// set after this call. While they are equal, the rounded grid has no minor lines.
void CDrawFigureObject::SetRange(const GridInfo& range) {
  m_range = range;
  m_dMainPitch = range.PitchX();
  m_dSubPitch = range.PitchX();
}

bool CDrawFigureObject::IsMainPitch() const { return m_dMainPitch != m_dSubPitch; }

// Only the pointers are kept, so the context must stay valid for as long as anything is drawn
// through this object.
void CDrawFigureObject::SetObjectDC(CDC* dc, CWnd* wnd) {
  m_pDC = dc;
  m_pWnd = wnd;
}

// ---------------------------------------------------------------------------
// Coordinates

long CDrawFigureObject::dpX(double p) const {
  // p is a percentage of the whole output rectangle, not of the graph area: with left 100 and
  // width 800, 25 gives 300.
  return m_rect.left + ToDevice(static_cast<double>(m_rect.Width()) * p / 100.0);
}

long CDrawFigureObject::dpY(double p) const {
  // The height keeps its sign, so on a page whose y runs upward the percentage still counts from
  // the top edge.
  return m_rect.top + ToDevice(static_cast<double>(m_rect.Height()) * p / 100.0);
}

CPoint CDrawFigureObject::dpXY(double px, double py) const { return CPoint(ToInt(dpX(px)), ToInt(dpY(py))); }
CPoint CDrawFigureObject::dpXY(const Point2D& p) const { return dpXY(p.x, p.y); }

// Subtracting two positions cancels the rectangle's edge and leaves a length. It keeps the sign of
// the rectangle's side, so szY is negative where device y runs upward.
long CDrawFigureObject::szX(double p) const { return dpX(p) - dpX(0.0); }
long CDrawFigureObject::szY(double p) const { return dpY(p) - dpY(0.0); }

// Maps the range linearly onto the area and does not clip. With an area from 10 to 90 and a range
// from 0 to 200, x = 50 gives 10 + 80 * 50 / 200 = 30 percent.
double CDrawFigureObject::wdX(double x) const {
  const double rw = m_range.GetWidthX();
  if (rw == 0) return 0;
  return m_area.StartX() + m_area.GetWidthX() * (x - m_range.StartX()) / rw;
}

double CDrawFigureObject::wdY(double y) const {
  const double rh = m_range.GetWidthY();
  if (rh == 0) return 0;
  // World y grows upward but percentages grow downward, so f is measured from the range's upper
  // end. In a range of 0 to 40, y = 30 lies 0.25 down the area, or 0.75 when flipped.
  const double f = (m_range.EndY() - y) / rh;
  return m_area.StartY() + m_area.GetWidthY() * (m_bFlipY ? 1.0 - f : f);
}

Point2D CDrawFigureObject::wdXY(double x, double y) const { return Point2D(wdX(x), wdY(y)); }
Point2D CDrawFigureObject::wdXY(const Point2D& p) const { return wdXY(p.x, p.y); }

// A range without width gives 0 itself; going on through wdX would give the rectangle's left edge.
long CDrawFigureObject::wpX(double x) const { return m_range.GetWidthX() == 0 ? 0 : dpX(wdX(x)); }
long CDrawFigureObject::wpY(double y) const { return m_range.GetWidthY() == 0 ? 0 : dpY(wdY(y)); }

CPoint CDrawFigureObject::wpXY(double x, double y) const { return CPoint(ToInt(wpX(x)), ToInt(wpY(y))); }
CPoint CDrawFigureObject::wpXY(const Point2D& p) const { return wpXY(p.x, p.y); }

double CDrawFigureObject::wpX_1(long X) const {
  const double w = m_rect.Width();
  const double aw = m_area.GetWidthX();
  // Without an output or area width every device x stands for the range start.
  if (w == 0 || aw == 0) return RoundValue(m_range.StartX(), 3);
  // Undoes dpX, then wdX. With a rectangle from 0 to 800, an area from 10 to 90 and a range from 0
  // to 200, X = 240 is 30 percent and gives x = 50. Since dpX drops fractions, a round trip may
  // return a neighbouring value.
  const double p = static_cast<double>(X - m_rect.left) * 100.0 / w;
  return RoundValue(m_range.StartX() + (p - m_area.StartX()) * m_range.GetWidthX() / aw, 3);
}

double CDrawFigureObject::wpY_1(long Y) const {
  const double h = m_rect.Height();
  const double ah = m_area.GetWidthY();
  if (h == 0 || ah == 0) return RoundValue(m_range.StartY(), 3);
  const double p = static_cast<double>(Y - m_rect.top) * 100.0 / h;
  // Flipped, the area's top edge holds the range's lower y.
  const double f = m_bFlipY ? (p - m_area.StartY()) / ah : (m_area.EndY() - p) / ah;
  return RoundValue(m_range.StartY() + m_range.GetWidthY() * f, 3);
}

Point2D CDrawFigureObject::wpXY_1(long X, long Y) const { return Point2D(wpX_1(X), wpY_1(Y)); }
Point2D CDrawFigureObject::wpXY_1(const CPoint& p) const { return wpXY_1(p.x, p.y); }

// ---------------------------------------------------------------------------
// Set-up

void CDrawFigureObject::SetGraphArea(double xFrom, double xTo, double yFrom, double yTo, bool keepAspect) {
  // These are percentages of the output rectangle. To keep the aspect, m_rect and m_range must
  // already be set; changing them later does not refit the area.
  m_area.SetRangeX(xFrom, xTo);
  m_area.SetRangeY(yFrom, yTo);
  if (!keepAspect) return;
  // An output rectangle without height has no aspect to keep.
  if (m_rect.Height() == 0) return;
  // The fabs allows for a rectangle whose height is negative. For an 800 by 400 output the ratio
  // is 2, so a range 100 wide and 25 high gives a = 100 and b = 50.
  const double ratio = std::fabs(static_cast<double>(m_rect.Width()) / m_rect.Height());
  const double a = m_range.GetWidthX();
  const double b = m_range.GetWidthY() * ratio;
  if (a > b) {
    // The range is the wider one, so the y side shrinks about its middle. With a = 100, b = 50 and
    // both sides from 10 to 90, y becomes 30 to 70, and both axes then have 6.4 units per world
    // unit.
    const double mid = (yFrom + yTo) / 2.0;
    const double half = (yTo - yFrom) * b / a / 2.0;
    m_area.SetRangeY(mid - half, mid + half);
  } else if (a < b) {
    // The range is the taller one, so the x side shrinks instead. The area only ever gets smaller
    // than asked for, and stays as given when a equals b.
    const double mid = (xFrom + xTo) / 2.0;
    const double half = (xTo - xFrom) * a / b / 2.0;
    m_area.SetRangeX(mid - half, mid + half);
  }
}

// Picks the largest listed size below an eighth of the span, so the list must stay in descending
// order. A span of 1000 has the limit 125 and gets 100; a span of 8 or less falls through to 1.
double CDrawFigureObject::GetStandardMemoriSize(double span) const {
  static const double kSizes[] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
  for (double s : kSizes)
    if (s < span / 8.0) return s;
  return 1;
}

// ---------------------------------------------------------------------------
// Grid

// Sizes are tenths of a point at screen resolution. On a printer page they come
// from the page width instead, already in the page's finer units, so no device
// context converts them further.
void CDrawFigureObject::CreateGridFonts(CFont& label, CFont& caption) const {
  // A printed page 4000 units wide gives 800 for labels and 960 for captions, before m_dFontScale
  // is applied to both.
  const double labelSize = m_bPrint ? static_cast<double>(szX(20.0)) : 90.0;
  const double captionSize = m_bPrint ? static_cast<double>(szX(24.0)) : 110.0;
  label.CreatePointFont(static_cast<int>(ToDevice(labelSize * m_dFontScale)), kFontFace);
  caption.CreatePointFont(static_cast<int>(ToDevice(captionSize * m_dFontScale)), kFontFace);
}

// Relies on its callers having tested m_pDC. The offsets are percentages of the output, so the
// captions stay near the area's top left and bottom right corners whatever the range.
void CDrawFigureObject::DrawCaptions(CFont& caption) {
  CFont* old = m_pDC->SelectObject(&caption);
  DrawTextA(dpX(m_area.StartX() + 1), dpY(m_area.StartY() + 1), "(Y)", false);
  DrawTextA(dpX(m_area.EndX() - 7), dpY(m_area.EndY() - 5), "(X)", false);
  m_pDC->SelectObject(old);
}

// Drawn as four lines because Rectangle would also fill the area with the current brush and cover
// the grid. It uses the pen selected at the time and relies on its callers having tested m_pDC.
void CDrawFigureObject::DrawAreaOutline() {
  const int l = ToInt(dpX(m_area.StartX()));
  const int t = ToInt(dpY(m_area.StartY()));
  const int r = ToInt(dpX(m_area.EndX()));
  const int b = ToInt(dpY(m_area.EndY()));
  m_pDC->MoveTo(l, t);
  m_pDC->LineTo(l, b);
  m_pDC->LineTo(r, b);
  m_pDC->LineTo(r, t);
  m_pDC->LineTo(l, t);
}

void CDrawFigureObject::DrawGridLines(bool axisCaptions, bool flipY) {
  if (!m_pDC) return;
  CDC* dc = m_pDC;
  // Stored before any conversion because wpY reads it, and it stays in force for everything drawn
  // or converted after the grid.
  m_bFlipY = flipY;

  CPen framePen(PS_SOLID, 1, m_frameColor);
  CPen* oldPen = dc->SelectObject(&framePen);
  // Rectangle also fills with the current brush, so it has to come before the grid lines.
  dc->Rectangle(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
  dc->SelectObject(oldPen);

  if (m_bRoundGrid) {
    DrawGridLinesRoundInt(axisCaptions);
    return;
  }

  const double x0 = m_range.StartX(), x1 = m_range.EndX(), px = m_range.PitchX();
  const double y0 = m_range.StartY(), y1 = m_range.EndY(), py = m_range.PitchY();
  const int areaL = ToInt(dpX(m_area.StartX()));
  const int areaR = ToInt(dpX(m_area.EndX()));
  const int areaT = ToInt(dpY(m_area.StartY()));
  const int areaB = ToInt(dpY(m_area.EndY()));

  CPen gridPen(PS_SOLID, 1, RGB(192, 192, 192));
  oldPen = dc->SelectObject(&gridPen);
  // Lines are counted from the start of the range: a start of 3 with a pitch of 5 gives 3, 8, 13
  // and so on.
  ForEachStep(x0, x1, px, [&](double x) {
    const int X = ToInt(wpX(x));
    dc->MoveTo(X, areaT);
    dc->LineTo(X, areaB);
  });
  ForEachStep(y0, y1, py, [&](double y) {
    const int Y = ToInt(wpY(y));
    dc->MoveTo(areaL, Y);
    dc->LineTo(areaR, Y);
  });

  CFont labelFont, captionFont;
  CreateGridFonts(labelFont, captionFont);
  CFont* oldFont = dc->SelectObject(&labelFont);
  // One digit's size is the unit for placing all labels, which works because the font face has a
  // fixed width.
  const CSize zero = dc->GetTextExtent("0");
  const long cw = zero.cx, ch = zero.cy;

  // X labels, each skipped when it would run into the last one drawn.
  const long xTop = m_bFlipY ? dpY(m_area.StartY() - 5) : dpY(m_area.EndY() + 2);
  bool first = true;
  long limit = 0;
  ForEachStep(x0, x1, px, [&](double x) {
    const CString text = NumText(x);
    const long len = text.GetLength();
    const long left = wpX(x) - cw * len / 2;
    if (!first && left <= limit) return;
    DrawTextA(left, xTop, text, false);
    // The limit is the label's right edge plus half a character. With cw = 10, three digits
    // starting at 100 end at 130 and set it to 135, so the next label must start at 136 or later.
    limit = left + cw * len + cw / 2;
    first = false;
  });

  // Y labels right-aligned in a field as wide as the longer end value, centred
  // on their lines, each skipped when it would overlap the last one drawn.
  const long w = 1 + std::max(NumText(y0).GetLength(), NumText(y1).GetLength());
  // For end values 0 and 1000 the width is 5, one more than the longer number.
  const CString format = FloatFmtStr(static_cast<int>(w), 0, "");
  // Sign that moves a label up by half its height: device y grows downward on the screen, while a
  // printed page is taken to grow upward.
  const long s = m_bPrint ? 1 : -1;
  const long yLeft = dpX(m_area.StartX()) - szX(1.5) - w * cw;
  bool anyY = false;
  long lastTop = 0;
  ForEachStep(y0, y1, py, [&](double y) {
    const long top = wpY(y) + static_cast<long>(ch * 0.5) * s;
    // The flag is needed because a lastTop of 0 could also be a real position. Taking the absolute
    // distance makes the test work in either y direction.
    if (anyY && std::labs(top - lastTop) < ch) return;
    DrawTextA(yLeft, top, Format(format.c_str(), y), false);
    lastTop = top;
    anyY = true;
  });

  if (axisCaptions) DrawCaptions(captionFont);
  // The fonts and pen are local, and GDI does not delete an object still selected into a context,
  // so the old ones go back first.
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
}

// Draws lines at rounded pitch values rather than from the range start. It uses the y direction
// stored last, which DrawGridLines sets before calling. Minor lines come first, major lines over
// them and the outline last, since later strokes cover earlier ones.
void CDrawFigureObject::DrawGridLinesRoundInt(bool axisCaptions) {
  if (!m_pDC) return;
  CDC* dc = m_pDC;

  CFont labelFont, captionFont;
  CreateGridFonts(labelFont, captionFont);
  CPen majorPen(PS_SOLID, 1, m_mainGridColor);
  CPen minorPen(PS_SOLID, 1, m_subGridColor);
  CPen* oldPen = dc->SelectObject(&majorPen);
  CFont* oldFont = dc->SelectObject(&labelFont);
  const CSize zero = dc->GetTextExtent("0");
  const long cw = zero.cx, ch = zero.cy;

  const double xFrom = m_range.StartX(), xTo = m_range.EndX();
  const double yFrom = m_range.StartY(), yTo = m_range.EndY();
  const double major = m_dMainPitch, minor = m_dSubPitch;
  // Without a usable major pitch there are no major values and no major lines.
  const bool hasMajor = major > 0 && std::isfinite(major);
  const int areaL = ToInt(dpX(m_area.StartX()));
  const int areaR = ToInt(dpX(m_area.EndX()));
  const int areaT = ToInt(dpY(m_area.StartY()));
  const int areaB = ToInt(dpY(m_area.EndY()));
  const long s = m_bPrint ? 1 : -1;
  const long halfCh = static_cast<long>(ch * 0.5) * s;
  // Leaves room for the tick, which reaches 1.5 percent past the area's bottom edge. The labels
  // stay below the area even when y is flipped.
  const long xLabelTop = dpY(m_area.EndY()) + szY(2.5);

  // First major values at or after the start of the range.
  double firstX = NO_VALUE, firstY = NO_VALUE;
  if (hasMajor) {
    // Rounding may land before the start, and one more pitch then brings the value into the range:
    // if a start of 3 with pitch 10 rounds to 0, the first major value is 10.
    firstX = RoundAnyValue(xFrom, major);
    if (firstX < xFrom) firstX += major;
    firstY = RoundAnyValue(yFrom, major);
    if (firstY < yFrom) firstY += major;
  }

  // The range's start values, labelled in their own colour unless a major
  // label sits on or next to them.
  {
    const CString text = NumText(xFrom);
    const long len = text.GetLength();
    const long left = wpX(xFrom) - cw * len / 2;
    bool draw = true;
    if (hasMajor) {
      const long majorLeft = wpX(firstX) - cw * NumText(firstX).GetLength() / 2;
      // The two labels' left edges must be more than the start label's width plus half a character
      // apart: over 35 units for three digits with cw = 10. When the start is itself a major value
      // the distance is 0 and only the major label appears.
      draw = std::labs(left - majorLeft) > static_cast<long>(cw * (len + 0.5));
    }
    if (draw) DrawTextColor(left, xLabelTop, text, kStartLabelColor, false);
  }
  {
    const long w = NumText(yFrom).GetLength() + 1;
    const long top = wpY(yFrom) + halfCh;
    bool draw = true;
    // Labels one above the other need more than one text height between them.
    if (hasMajor) draw = std::labs(top - (wpY(firstY) + halfCh)) > ch;
    if (draw) {
      const CString format = FloatFmtStr(static_cast<int>(w), 0, "");
      DrawTextColor(dpX(m_area.StartX()) - szX(1.5) - w * cw, top, Format(format.c_str(), yFrom), kStartLabelColor,
                    false);
    }
  }

  // Minor lines across the whole area.
  if (IsMainPitch() && m_mainGridColor != kWhite && m_subGridColor != kWhite) {
    // Reached only when the pitches differ and neither colour is white; white for either one turns
    // the minor lines off.
    dc->SelectObject(&minorPen);
    if (minor > 0) {
      ForEachStep(RoundAnyValue(xFrom, minor), xTo, minor, [&](double x) {
        // The rounded first value may lie before the range, and wpX does not clip, so its line
        // would fall outside the area.
        if (x < xFrom) return;
        const int X = ToInt(wpX(x));
        dc->MoveTo(X, areaT);
        dc->LineTo(X, areaB);
      });
      ForEachStep(RoundAnyValue(yFrom, minor), yTo, minor, [&](double y) {
        if (y < yFrom) return;
        const int Y = ToInt(wpY(y));
        dc->MoveTo(areaL, Y);
        dc->LineTo(areaR, Y);
      });
    }
  }

  // Major lines with a tick outside the area and a label each.
  dc->SelectObject(&majorPen);
  if (hasMajor) {
    // Each major line is carried on past the area's edge, so a single stroke makes both the grid
    // line and its tick.
    const int tickB = ToInt(dpY(m_area.EndY()) + szY(1.5));
    ForEachStep(RoundAnyValue(xFrom, major), xTo, major, [&](double x) {
      if (x < xFrom) return;
      const long X = wpX(x);
      dc->MoveTo(ToInt(X), areaT);
      dc->LineTo(ToInt(X), tickB);
      const CString text = NumText(x);
      DrawTextA(X - cw * text.GetLength() / 2, xLabelTop, text, false);
    });
    // Measured from the first major value, since the range's start value has a field of its own
    // above.
    const long w = 1 + std::max(NumText(firstY).GetLength(), NumText(yTo + kStepEnd).GetLength());
    const CString format = FloatFmtStr(static_cast<int>(w), 0, "");
    const int tickL = ToInt(dpX(m_area.StartX()) - szX(1.0));
    const long yLeft = dpX(m_area.StartX()) - szX(1.5) - w * cw;
    ForEachStep(RoundAnyValue(yFrom, major), yTo, major, [&](double y) {
      if (y < yFrom) return;
      const long Y = wpY(y);
      dc->MoveTo(tickL, ToInt(Y));
      dc->LineTo(areaR, ToInt(Y));
      DrawTextA(yLeft, Y + halfCh, Format(format.c_str(), y), false);
    });
  }

  DrawAreaOutline();
  if (axisCaptions) DrawCaptions(captionFont);
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
}

// ---------------------------------------------------------------------------
// Clipping

Point2D CDrawFigureObject::GetInnerGridPointBySegments(const Point2D& outside, const Point2D& other) const {
  // Intersects the line with each border that the outside point lies beyond, and keeps a crossing
  // only if it is within the range. For a range of 0 to 10 both ways, (-5, 12) towards (5, 2)
  // meets x = 0 at y = 7, which is kept, and y = 10 at x = -3, which is not. Without a crossing
  // the default point is returned.
  const Line2D line(outside, other);
  Point2D result;
  auto tryPoint = [&](double x, double y) {
    const Point2D c(x, y);
    if (m_range.IsPointInnerGrid(c)) result = c;
  };
  if (outside.x < m_range.StartX()) tryPoint(m_range.StartX(), line.GetY(m_range.StartX()));
  if (outside.x > m_range.EndX()) tryPoint(m_range.EndX(), line.GetY(m_range.EndX()));
  if (outside.y < m_range.StartY()) tryPoint(line.GetX(m_range.StartY()), m_range.StartY());
  if (outside.y > m_range.EndY()) tryPoint(line.GetX(m_range.EndY()), m_range.EndY());
  return result;
}

Line2D CDrawFigureObject::GetInnerGridLine(const Line2D& line) const {
  if (!line.IsDefined(NO_VALUE)) return Line2D();
  Point2D start = line.GetStartPoint();
  Point2D end = line.GetEndPoint();
  if (!m_range.IsPointInnerGrid(start)) start = GetInnerGridPointBySegments(start, end);
  // start may have been moved by now, but it still lies on the same line, so the crossing found
  // for end does not change.
  if (!m_range.IsPointInnerGrid(end)) end = GetInnerGridPointBySegments(end, start);
  // A line that misses the range leaves a point undefined; the undefined line returned tells
  // DrawLines to draw nothing.
  if (!start.IsDefined(NO_VALUE) || !end.IsDefined(NO_VALUE)) return Line2D();
  if (!m_range.IsPointInnerGrid(start) && !m_range.IsPointInnerGrid(end)) return Line2D();
  return Line2D(start, end);
}

// ---------------------------------------------------------------------------
// Lines and markers

void CDrawFigureObject::DrawLines(const Line2D& line) {
  if (!m_pDC) return;
  const Line2D inner = GetInnerGridLine(line);
  if (!inner.IsDefined(NO_VALUE)) return;
  m_pDC->MoveTo(wpXY(inner.GetStartPoint()));
  m_pDC->LineTo(wpXY(inner.GetEndPoint()));
}

void CDrawFigureObject::DrawLines(const Point2D& a, const Point2D& b) { DrawLines(Line2D(a, b)); }

void CDrawFigureObject::DrawLines(const Point2D* a, const Point2D* b) {
  if (!a || !b) return;
  DrawLines(*a, *b);
}

void CDrawFigureObject::DrawLines(double x1, double y1, double x2, double y2) {
  DrawLines(Point2D(x1, y1), Point2D(x2, y2));
}

// halfSize is a percentage of the output's sides, so the marker keeps its size when the range
// changes. A centre outside the range draws nothing.
void CDrawFigureObject::DrawRectangle(const Point2D& centre, double halfSize, bool square, COLORREF fill) {
  if (!m_pDC || !m_range.IsPointInnerGrid(centre)) return;
  CBrush brush;
  CBrush* oldBrush = nullptr;
  if (fill != kCurrentBrush) {
    brush.CreateSolidBrush(fill);
    oldBrush = m_pDC->SelectObject(&brush);
  }
  long hx = szX(halfSize), hy = szY(halfSize);
  // Percentages of unequal sides differ in device units: 2 percent of 800 by 400 is 16 by 8, and
  // the square takes 16 for both.
  if (square) hx = hy = std::max(hx, hy);
  const long X = dpX(wdX(centre.x)), Y = dpY(wdY(centre.y));
  CRect rc(ToInt(X - hx), ToInt(Y - hy), ToInt(X + hx), ToInt(Y + hy));
  // Where device y runs upward, top and bottom come out swapped.
  rc.NormalizeRect();
  m_pDC->Rectangle(&rc);
  if (oldBrush) m_pDC->SelectObject(oldBrush);
}

void CDrawFigureObject::DrawRectangle(const Point2D& corner1, const Point2D& corner2, COLORREF fill) {
  if (!m_pDC || !corner1.IsDefined(NO_VALUE) || !corner2.IsDefined(NO_VALUE)) return;
  const double x0 = m_range.StartX(), x1 = m_range.EndX(), y0 = m_range.StartY(), y1 = m_range.EndY();
  // Each corner is brought into the range by itself, so a rectangle reaching past the range is cut
  // off at its edge.
  CRect rc(ToInt(wpX(ClampInRange(x0, x1, corner1.x))), ToInt(wpY(ClampInRange(y0, y1, corner1.y))),
           ToInt(wpX(ClampInRange(x0, x1, corner2.x))), ToInt(wpY(ClampInRange(y0, y1, corner2.y))));
  rc.NormalizeRect();
  CBrush brush;
  CBrush* oldBrush = nullptr;
  if (fill != kCurrentBrush) {
    brush.CreateSolidBrush(fill);
    oldBrush = m_pDC->SelectObject(&brush);
  }
  m_pDC->Rectangle(&rc);
  if (oldBrush) m_pDC->SelectObject(oldBrush);
}

// The points are percentages of the output rectangle, not world values. The null brush keeps
// whatever is already drawn inside the frame.
void CDrawFigureObject::DrawRectangleFrame(const Point2D& p1, const Point2D& p2) {
  if (!m_pDC) return;
  CGdiObject* oldBrush = m_pDC->SelectStockObject(NULL_BRUSH);
  m_pDC->Rectangle(ToInt(dpX(p1.x)), ToInt(dpY(p1.y)), ToInt(dpX(p2.x)), ToInt(dpY(p2.y)));
  m_pDC->SelectObject(oldBrush);
}

// halfSize is in device units, so the cross does not grow with the output. LineTo leaves out its
// end pixel, and drawing each arm outward from the centre keeps the four alike.
void CDrawFigureObject::DrawCross(const Point2D& centre, long halfSize) {
  if (!m_pDC || !centre.IsDefined(NO_VALUE) || !m_range.IsPointInnerGrid(centre)) return;
  const int X = ToInt(wpX(centre.x)), Y = ToInt(wpY(centre.y));
  CRect rc(ToInt(X - halfSize), ToInt(Y - halfSize), ToInt(X + halfSize), ToInt(Y + halfSize));
  rc.NormalizeRect();
  const CPoint corners[4] = {{rc.right, rc.top}, {rc.left, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
  for (const CPoint& c : corners) {
    m_pDC->MoveTo(X, Y);
    m_pDC->LineTo(c);
  }
}

// Made of 60 chords of 6 degrees, each sent through DrawLines, so that the curve is clipped at the
// range. The radii are world lengths, so even a circle follows the scale of each axis.
void CDrawFigureObject::DrawEllipse(const Point2D& centre, double rx, double ry) {
  if (rx == NO_VALUE || ry == NO_VALUE || !centre.IsDefined(NO_VALUE)) return;
  Point2D prev;
  for (int deg = 0; deg <= 360; deg += 6) {
    const double a = deg * kPi / 180.0;
    const Point2D p(centre.x + rx * std::cos(a), centre.y + ry * std::sin(a));
    if (deg > 0) DrawLines(prev, p);
    prev = p;
  }
}

void CDrawFigureObject::DrawCircle(const Point2D& centre, double radius) { DrawEllipse(centre, radius, radius); }

// Unlike DrawCross, this makes no range test, so the caller decides which points to show. GDI
// leaves out the right and bottom edges, hence the uneven offsets: -5 and +6 give an 11-pixel
// square centred on the point.
void CDrawFigureObject::DrawPointDot(double x, double y, bool square) {
  if (!m_pDC) return;
  const int X = ToInt(wpX(x)), Y = ToInt(wpY(y));
  if (square) {
    if (m_bPrint)
      m_pDC->Rectangle(X - 59, Y - 59, X + 60, Y + 60);
    else
      m_pDC->Rectangle(X - 5, Y - 5, X + 6, Y + 6);
  } else {
    if (m_bPrint)
      m_pDC->Ellipse(X - 39, Y - 39, X + 40, Y + 40);
    else
      m_pDC->Ellipse(X - 2, Y - 2, X + 3, Y + 3);
  }
}

// Draws a sample marker with its name beside it. x and y are percentages of the output rectangle,
// not world values, and the marker sizes match DrawPointDot.
void CDrawFigureObject::DrawLineType(double x, double y, const CString& name, bool square) {
  if (!m_pDC) return;
  const int X = ToInt(dpX(x)), Y = ToInt(dpY(y));
  if (square) {
    if (m_bPrint)
      m_pDC->Rectangle(X - 59, Y - 59, X + 60, Y + 60);
    else
      m_pDC->Rectangle(X - 5, Y - 5, X + 6, Y + 6);
  } else {
    const int reach = m_bPrint ? 70 : 7;
    if (m_bPrint)
      m_pDC->Ellipse(X - 39, Y - 39, X + 40, Y + 40);
    else
      m_pDC->Ellipse(X - 2, Y - 2, X + 3, Y + 3);
    // The round marker gets a short line through it, on the screen 7 units to each side of a dot
    // with radius 2.
    m_pDC->MoveTo(X - reach, Y);
    m_pDC->LineTo(X + reach, Y);
  }
  if (m_bPrint)
    DrawTextA(X + 90, Y + 100, name, false);
  else
    DrawTextA(X + 9, Y - 5, name, false);
}

// ---------------------------------------------------------------------------
// Texts and backgrounds

void CDrawFigureObject::DrawTextA(long X, long Y, const CString& text, bool vertical) {
  if (!m_pDC) return;
  if (!vertical) {
    m_pDC->TextOut(ToInt(X), ToInt(Y), text);
    return;
  }
  // One full-width character (two Shift-JIS bytes) per row; an odd last byte
  // is dropped, and a pair that would split a character keeps only whole ones.
  const long ch = m_pDC->GetTextExtent("0").cy;
  // Rows are 1.2 text heights apart, so a height of 16 gives 19 after truncation. The sign turns
  // for a printed page, where y is taken to run upward.
  const long step = static_cast<long>(ch * 1.2) * (m_bPrint ? -1 : 1);
  // Counted in Shift-JIS bytes: three full-width characters are 6 bytes and take 3 rows, while two
  // half-width ones share a row.
  const int pairs = SjisLength(text.str()) / 2;
  for (int i = 0; i < pairs; ++i)
    m_pDC->TextOut(ToInt(X), ToInt(Y + step * i), CString(SjisMid(text.str(), 2 * i, 2)));
}

void CDrawFigureObject::DrawTextColor(long X, long Y, const CString& text, COLORREF color, bool vertical) {
  if (!m_pDC) return;
  // The old colour is put back afterwards, so texts drawn later keep theirs.
  const COLORREF old = m_pDC->SetTextColor(color);
  DrawTextA(X, Y, text, vertical);
  m_pDC->SetTextColor(old);
}

// Fills the whole output rectangle, so it has to come before anything that should stay visible.
// The edge is drawn with the pen selected at the time.
void CDrawFigureObject::DrawBackScene(COLORREF color) {
  if (!m_pDC) return;
  if (color == kCurrentBrush) {
    m_pDC->Rectangle(&m_rect);
    return;
  }
  CBrush brush(color);
  CBrush* old = m_pDC->SelectObject(&brush);
  m_pDC->Rectangle(&m_rect);
  m_pDC->SelectObject(old);
}

// Outlines the graph area with the current pen; m_frameColor is not used here.
void CDrawFigureObject::DrawOnlyFrame() {
  if (!m_pDC) return;
  DrawAreaOutline();
}
