/*
 * Plots C against tanφ as a straight line between the two axis intercepts, with dotted guides from
 * the adopted pair to both axes. The caller fills the four values and sets a client area, which
 * stores the context and shrinks the rectangle to the plot frame; Paint then works out the axis
 * maxima, draws frame and ticks, and puts the lines on top. The context is only borrowed, so it
 * must stay alive until Paint has returned.
 */
#include "stage/report/cfai_graph.h"

#include <algorithm>

#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace {
// The font request of the scale texts (raster precision, proof quality, a
// fixed-pitch roman face).
constexpr int kOutRasterPrecis = 6;
constexpr int kProofQuality = 2;
constexpr int kRomanFixedPitch = 0x10 | 1;
}  // namespace

CCFaiRelationGraph::CCFaiRelationGraph() : m_dC0(NO_VALUE), m_dTanFai0(NO_VALUE), m_dC(NO_VALUE), m_dTanFai(NO_VALUE) {}

void CCFaiRelationGraph::SetClientArea(CDC* dc, CRect rect) {
  m_pDC = dc;
  m_rcPlot = rect;
  // MM_TEXT counts y downwards and the other fixed mapping modes upwards, so the sign turns text
  // and tick offsets round. A null context gets through here, and Paint then draws nothing.
  const bool text = dc && dc->GetMapMode() == MM_TEXT;
  m_dTextSign = text ? 1.0 : -1.0;
  m_nFontHeight = text ? 12 : 200;
  double cMax = 0, tanMax = 0;
  SetPlotArea(&cMax, &tanMax);
}

void CCFaiRelationGraph::SetClientArea2(CDC* dc, CRect rect) {
  m_pDC = dc;
  m_rcPlot = rect;
  m_dTextSign = 1.0;
  m_nFontHeight = 14;
  double cMax = 0, tanMax = 0;
  SetPlotArea(&cMax, &tanMax);
}

void CCFaiRelationGraph::SetPlotArea(double* cMax, double* tanMax) {
  if (!m_pDC) return;
  const int w = m_rcPlot.right - m_rcPlot.left;
  const int h = m_rcPlot.bottom - m_rcPlot.top;
  // These read the frame as it stands at each call, so the order of the four assignments below
  // matters. For a width from 0 to 100, left becomes 50 - 25 = 25; the centre is then 62, and
  // right becomes 62 + 35 = 97.
  auto cx = [&] { return (m_rcPlot.left + m_rcPlot.right) / 2; };
  auto cy = [&] { return (m_rcPlot.top + m_rcPlot.bottom) / 2; };
  m_rcPlot.left = cx() - static_cast<int>(w / 2.0 * 0.5);
  m_rcPlot.top = cy() - static_cast<int>(h / 2.0 * 0.9);
  m_rcPlot.right = cx() + static_cast<int>(w / 2.0 * 0.7);
  m_rcPlot.bottom = cy() + static_cast<int>(h / 2.0 * 0.6);
  *cMax = 1.1 * std::max(m_dC0, m_dC);
  *tanMax = 1.1 * std::max(m_dTanFai0, m_dTanFai);
}

double CCFaiRelationGraph::TickStep(double fifth, bool strictAbove500) {
  static const double kSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500};
  double step = 1.0;
  // Takes the largest step below the given fifth. With C at most 20 the axis ends at 22, a fifth
  // is 4.4, and since 2 < 4.4 < 5 the step is 2. The loop stops one short of the table's end
  // because it reads k + 1.
  for (int k = 0; k < 14; ++k)
    if (kSteps[k] < fifth && fifth < kSteps[k + 1]) step = kSteps[k];
  if (strictAbove500 ? fifth > 500 : fifth >= 500) step = 500;
  return step;
}

void CCFaiRelationGraph::Paint() {
  if (!m_pDC) return;
  // DrawScale changes the alignment, so it is saved here and given back at the end.
  const UINT align = m_pDC->GetTextAlign();
  // Tested before the maxima are taken, so that the marker for a missing value cannot set the
  // scale.
  if (m_dC0 == NO_VALUE || m_dTanFai0 == NO_VALUE || m_dC == NO_VALUE || m_dTanFai == NO_VALUE) return;
  const double cMax = 1.1 * std::max(m_dC0, m_dC);
  const double tanMax = 1.1 * std::max(m_dTanFai0, m_dTanFai);
  // Both values of a pair 0 (or negative) give no scale: nothing is drawn.
  if (!(cMax > 0) || !(tanMax > 0)) return;
  // Must come before the lines, because Rectangle also fills its inside and would cover them.
  DrawScale(cMax, tanMax);
  const int W = m_rcPlot.right - m_rcPlot.left;
  const int H = m_rcPlot.bottom - m_rcPlot.top;
  CPen solid(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = m_pDC->SelectObject(&solid);
  if (m_dC0 >= 0 && m_dTanFai0 >= 0) {
    // H is bottom minus top and carries the direction of the y axis, so subtracting a share of it
    // moves towards the top in either mapping. With C0 = 20 as the larger value and H = 110, the
    // intercept lies 20 / 22 of the height, 100 units, from the bottom.
    m_pDC->MoveTo(m_rcPlot.left, m_rcPlot.bottom - static_cast<int>(H * m_dC0 / cMax));
    m_pDC->LineTo(m_rcPlot.left + static_cast<int>(W * m_dTanFai0 / tanMax), m_rcPlot.bottom);
  }
  CPen dot(PS_DOT, 1, RGB(0, 0, 0));
  m_pDC->SelectObject(&dot);
  if (m_dC >= 0 && m_dTanFai >= 0) {
    const CPoint p(m_rcPlot.left + static_cast<int>(W * m_dTanFai / tanMax),
                   m_rcPlot.bottom - static_cast<int>(H * m_dC / cMax));
    m_pDC->MoveTo(m_rcPlot.left, p.y);
    m_pDC->LineTo(p);
    m_pDC->LineTo(p.x, m_rcPlot.bottom);
  }
  // Takes the dotted pen out of the context before both pens are destroyed at the end of the
  // method.
  m_pDC->SelectObject(old);
  m_pDC->SetTextAlign(align);
}

void CCFaiRelationGraph::DrawScale(double cMax, double tanMax) {
  CDC* dc = m_pDC;
  const CRect& r = m_rcPlot;
  dc->Rectangle(r.left, r.top, r.right, r.bottom);
  dc->SetBkMode(TRANSPARENT);
  const double cStep = TickStep(cMax / 5, false);
  const double tanStep = TickStep(tanMax / 5, true);
  const int F = m_nFontHeight;
  const int sign = m_dTextSign < 0 ? -1 : 1;
  const int W = r.right - r.left;
  const int H = r.bottom - r.top;
  auto makeFont = [&](CFont& font, int escapement) {
    font.CreateFont(F, F / 2, escapement, 0, FW_NORMAL, 0, 0, 0, 128, kOutRasterPrecis, 48, kProofQuality, kRomanFixedPitch,
                    "ＭＳ ゴシック");
  };
  {
    CFont font;
    makeFont(font, 0);
    CFont* old = dc->SelectObject(&font);
    dc->SetTextAlign(TA_BASELINE | TA_RIGHT);
    dc->TextOut(r.left - F / 2, r.top + sign * F / 2, "C(kN/㎡)");
    // Stops half a step short of the maximum, which keeps labels away from the axis end where the
    // title stands. A maximum of 22 with step 2 gives ticks from 0 to 20.
    for (double t = 0; t + cStep / 2 < cMax; t += cStep) {
      const int y = r.bottom - static_cast<int>(H * t / cMax);
      if (t != 0) {
        dc->MoveTo(r.left, y);
        dc->LineTo(r.left - F / 4, y);
      }
      dc->TextOut(r.left - F / 2, y + sign * F / 2, ::Format("%.1lf", t));
    }
    dc->SelectObject(old);
  }
  {
    CFont font;
    // Escapement counts tenths of a degree, so these labels are turned by 90 degrees.
    makeFont(font, sign * 900);
    CFont* old = dc->SelectObject(&font);
    dc->SetTextAlign(TA_BASELINE | TA_RIGHT);
    dc->TextOut(r.right, r.bottom + 2, "tanφ");
    for (double t = 0; t + tanStep / 2 < tanMax; t += tanStep) {
      const int x = r.left + static_cast<int>(W * t / tanMax);
      if (t != 0) {
        dc->MoveTo(x, r.bottom);
        dc->LineTo(x, r.bottom + sign * F / 4);
      }
      // Two decimals are needed here because the step can be as small as 0.01 or 0.05.
      dc->TextOut(x + F / 2, r.bottom + sign * F / 2, ::Format("%.2lf", t));
    }
    dc->SelectObject(old);
  }
}
