/*
 * Fits a world rectangle to a drawing surface and converts points between the two in both
 * directions. The rectangle, device size and margins are set first; CalcScale then derives
 * m_scale, which both conversions read, so a later change to those fields leaves the scale stale
 * until it runs again. The drawing helpers all go through LPtoDP and follow whichever layout is
 * set: print, centred or scrolled. The record also creates, feeds and closes the movie writer.
 */
#include "core/case/view_inf.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/case/make_avi.h"

namespace {

// Truncates toward zero into the device range; NaN gives 0.
int ToDevice(double v) {
  if (std::isnan(v)) return 0;
  // Clamped before the cast, since converting a double beyond int's range is undefined.
  if (v >= ViewInf::kDeviceLimit) return ViewInf::kDeviceLimit;
  if (v <= -ViewInf::kDeviceLimit) return -ViewInf::kDeviceLimit;
  return static_cast<int>(v);
}

// Device units per world unit along one direction, or 0 when the direction
// has no usable extent.
double DirectionScale(double deviceSpan, double worldSpan) {
  // Written as negated comparisons so that NaN is rejected too.
  if (!(deviceSpan > 0) || !(worldSpan > 0)) return 0;
  double s = deviceSpan / worldSpan;
  return std::isfinite(s) && s > 0 ? s : 0;
}

}  // namespace

ViewInf::ViewInf(const ViewInf& other) = default;

// Fields are copied one by one to spare m_pDC, so a new field must be added here by hand; the
// defaulted copy constructor picks it up by itself.
ViewInf& ViewInf::operator=(const ViewInf& other) {
  if (this == &other) return *this;
  CDC* keep = m_pDC;
  m_left = other.m_left;
  m_right = other.m_right;
  m_top = other.m_top;
  m_bottom = other.m_bottom;
  m_scale = other.m_scale;
  m_bScroll = other.m_bScroll;
  m_scrollX = other.m_scrollX;
  m_scrollY = other.m_scrollY;
  m_centerX = other.m_centerX;
  m_centerY = other.m_centerY;
  m_width = other.m_width;
  m_height = other.m_height;
  m_marginX = other.m_marginX;
  m_marginY = other.m_marginY;
  m_bPrint = other.m_bPrint;
  m_bWord = other.m_bWord;
  m_pWnd = other.m_pWnd;
  m_pMovie = other.m_pMovie;
  m_bFontFlag = other.m_bFontFlag;
  m_pDC = keep;
  return *this;
}

void ViewInf::SetArea(double left, double top, double right, double bottom) {
  m_left = left;
  m_top = top;
  m_right = right;
  m_bottom = bottom;
}

void ViewInf::SetArea(const ViewInf* other) {
  if (!other) return;
  SetArea(other->m_left, other->m_top, other->m_right, other->m_bottom);
}

double ViewInf::CalcScale() {
  if (m_left == kAreaNotSet) return 1.0;
  double sx = DirectionScale(static_cast<double>(m_width) - 2.0 * m_marginX, m_right - m_left);
  double sy = DirectionScale(static_cast<double>(m_height) - 2.0 * m_marginY, m_top - m_bottom);
  // The smaller scale lets both directions fit: an 800 x 600 surface with margins of 50 and a 30 x
  // 30 world gives 700/30 = 23.3 and 500/30 = 16.7, so 16.7 is kept.
  if (sx > 0 && sy > 0)
    m_scale = sx < sy ? sx : sy;
  else if (sx > 0)
    m_scale = sx;
  else if (sy > 0)
    m_scale = sy;
  // Neither direction fits anything: the previous scale stays.
  return m_scale;
}

CPoint ViewInf::LPtoDP(const CDPoint* p) const {
  if (!p || m_left == kAreaNotSet) return CPoint(0, 0);
  double midX = (m_left + m_right) / 2;
  double midY = (m_bottom + m_top) / 2;
  // Print mode is tested first and so overrides m_bScroll; DPtoLP must keep the same order to stay
  // the inverse.
  if (m_bPrint)
    return CPoint(ToDevice((p->x - midX) * m_scale + m_centerX), ToDevice((p->y - midY) * m_scale + m_centerY));
  if (!m_bScroll)
    return CPoint(ToDevice((p->x - midX) * m_scale + m_centerX), ToDevice((midY - p->y) * m_scale + m_centerY));
  int x = ToDevice((p->x - m_left) * m_scale + m_marginX - m_scrollX);
  // The height less the scaled rise is truncated first, then the margin and scroll are taken off.
  double y = static_cast<double>(ToDevice(m_height - (p->y - m_bottom) * m_scale)) - m_marginY - m_scrollY;
  // Bounded again because taking off margin and scroll can leave the device range.
  return CPoint(x, ToDevice(y));
}

CDPoint ViewInf::DPtoLP(const CPoint* p) const {
  if (!p || m_left == kAreaNotSet) return CDPoint();
  double midX = (m_left + m_right) / 2;
  double midY = (m_bottom + m_top) / 2;
  if (m_bPrint) return CDPoint(midX + (p->x - m_centerX) / m_scale, midY + (p->y - m_centerY) / m_scale);
  if (!m_bScroll) return CDPoint(midX + (p->x - m_centerX) / m_scale, midY + (m_centerY - p->y) / m_scale);
  double x = (static_cast<double>(p->x) - m_marginX + m_scrollX) / m_scale + m_left;
  // Undoes the scrolled mapping: with height 600, margin 50, no scroll, scale 10 and bottom 0,
  // world y 5 maps to 500, and (600 - 50 - 500) / 10 gives 5 back.
  double y = (static_cast<double>(m_height) - m_marginY - m_scrollY - p->y) / m_scale + m_bottom;
  return CDPoint(x, y);
}

void ViewInf::Line(CDC* dc, double x1, double y1, double x2, double y2) const {
  if (!dc) return;
  CDPoint a(x1, y1), b(x2, y2);
  CPoint p1 = LPtoDP(&a), p2 = LPtoDP(&b);
  dc->MoveTo(p1);
  dc->LineTo(p2);
}

void ViewInf::Rectangle(CDC* dc, double x1, double y1, double x2, double y2) const {
  if (!dc) return;
  CDPoint a(x1, y1), b(x2, y2);
  CPoint p1 = LPtoDP(&a), p2 = LPtoDP(&b);
  dc->Rectangle(p1.x, p1.y, p2.x, p2.y);
}

void ViewInf::Batten(CDC* dc, double x, double y) const {
  if (!dc) return;
  CDPoint a(x, y);
  CPoint p = LPtoDP(&a);
  // The offsets are added after the mapping, so the cross keeps its size at any scale.
  dc->MoveTo(p.x - 5, p.y - 5);
  dc->LineTo(p.x + 5, p.y + 5);
  dc->MoveTo(p.x - 5, p.y + 5);
  dc->LineTo(p.x + 5, p.y - 5);
}

bool ViewInf::IsPrinting() const { return m_pDC && m_pDC->IsPrinting(); }

int ViewInf::GetFontMultiple() const { return (m_bPrint && !m_bFontFlag) ? 2 : 1; }

CMakeAvi* ViewInf::CreateMovieObject() {
  DestroyMovieObject();
  m_pMovie = new CMakeAvi;
  return m_pMovie;
}

void ViewInf::DestroyMovieObject() {
  if (!m_pMovie) return;
  // Ownership moves to the local pointer before Close runs, so the writer is deleted even if that
  // throws.
  const std::unique_ptr<CMakeAvi> movie(std::exchange(m_pMovie, nullptr));
  movie->Close();
}

void ViewInf::DiscardMovieObject() noexcept { delete std::exchange(m_pMovie, nullptr); }

void ViewInf::MovieCapture() {
  if (m_pMovie && m_pWnd) m_pMovie->CaptureFrame(m_pWnd);
}
