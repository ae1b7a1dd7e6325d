/*
 * Fits a plot rectangle and two linear scales into the caller's rectangle, then draws frame, ticks
 * and data through a device context. The SetClientArea variants choose label height and y
 * direction and leave the scaling to SetArea. Both painting methods place everything through XOf
 * and YOf, which read the stored rectangle and axis ends, so these must be set first. PaintData
 * draws on top of the frame and takes its values straight from the case's engine.
 */
#include "core/case/graph_c_fai.h"

#include <cmath>

#include "core/case/case.h"
#include "core/stability/rep_point.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"

namespace {

// Truncates toward zero into the int range; NaN gives 0.
int Trunc(double v) {
  // The bound lets a quotient by a zero axis end, which is infinite, become a finite int before a
  // plot coordinate is added to it.
  constexpr double kLimit = 1 << 30;
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return 1 << 30;
  if (v <= -kLimit) return -(1 << 30);
  return static_cast<int>(v);
}

void MakeLabelFont(CFont& font, int height, int escapement) {
  font.CreateFont(height, height / 2, escapement, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                  "ＭＳ ゴシック");
}

}  // namespace

double CGraphCFai::TickStep(double s) {
  // For example 250 gives 200, 11 gives 10 and 0.22 gives 0.2.
  if (s > 100) return std::trunc(s / 100) * 100;
  static const double kSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
  constexpr int n = sizeof(kSteps) / sizeof(kSteps[0]);
  for (int i = 0; i + 1 < n; ++i)
    if (kSteps[i] < s && s < kSteps[i + 1]) return kSteps[i];
  return 1;
}

void CGraphCFai::SetArea(CRect rect, double tanMax, double cMax) {
  m_tanMax = tanMax * 1.1;
  m_cMax = cMax * 1.1;
  // More room on the left and at the bottom for the labels.
  const int halfW = rect.Width() / 2;
  // Height is bottom minus top, so it is negative for a rectangle whose y axis points up. The
  // signed offsets below and in YOf then still lead up the page.
  const int halfH = rect.Height() / 2;
  const CPoint centre = rect.CenterPoint();
  m_plot.left = centre.x - Trunc(halfW * 0.6);
  m_plot.top = centre.y - Trunc(halfH * 0.85);
  m_plot.right = centre.x + Trunc(halfW * 0.85);
  m_plot.bottom = centre.y + Trunc(halfH * 0.65);
}

void CGraphCFai::SetClientArea(CDC* dc, CRect rect, double tanMax, double cMax) {
  const bool text = !dc || dc->GetMapMode() == MM_TEXT;
  m_ySign = text ? 1 : -1;
  m_fontH = text ? 12 : 200;
  SetArea(rect, tanMax, cMax);
}

void CGraphCFai::SetClientArea2(CDC*, CRect rect, double tanMax, double cMax) {
  m_ySign = 1;
  m_fontH = 14;
  SetArea(rect, tanMax, cMax);
}

int CGraphCFai::YOf(double c) const { return m_plot.bottom - Trunc(m_plot.Height() * c / m_cMax); }

int CGraphCFai::XOf(double tanPhi) const { return m_plot.left + Trunc(m_plot.Width() * tanPhi / m_tanMax); }

void CGraphCFai::PaintFrame(CDC* dc) {
  if (!dc) return;
  dc->Rectangle(&m_plot);
  dc->SetBkMode(TRANSPARENT);
  const double stepC = TickStep(m_cMax / 5);
  const double stepT = TickStep(m_tanMax / 5);

  CPen grid(PS_DOT, 0, RGB(128, 128, 128));
  CPen tick(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&tick);
  const int f = m_fontH;
  // The sign makes these offsets point down the page in either direction of y: 6 for a height of
  // 12, -100 for a height of 200.
  const int half = Trunc((f / 2) * m_ySign);
  const int quarter = Trunc((f / 4) * m_ySign);
  auto line = [dc](CPen* pen, CPoint from, CPoint to) {
    dc->SelectObject(pen);
    dc->MoveTo(from);
    dc->LineTo(to);
  };

  CFont font;
  MakeLabelFont(font, f, 0);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetTextAlign(TA_BASELINE | TA_RIGHT);
  dc->TextOut(m_plot.left - f / 2, m_plot.top - half, "C(kN/m2)");
  for (int k = 0;; ++k) {
    // Multiplying the index keeps rounding errors from adding up. A C maximum of 50 gives an axis
    // end of 55 and a step of 10, hence labels from 0.00 to 50.00. With an axis end of 0 the loop
    // stops at once.
    const double v = k * stepC;
    if (!(v < m_cMax)) break;
    const int y = YOf(v);
    // At zero the frame's own edge serves as the line, so only the label is written.
    if (v != 0) {
      line(&grid, {m_plot.left, y}, {m_plot.right, y});
      line(&tick, {m_plot.left, y}, {m_plot.left - f / 4, y});
    }
    dc->TextOut(m_plot.left - f / 2, y + half, Format("%.2lf", v));
  }

  CFont vertical;
  // Escapement counts tenths of a degree, so these labels are turned by 90 degrees.
  MakeLabelFont(vertical, f, Trunc(m_ySign * 900));
  dc->SelectObject(&vertical);
  dc->TextOut(m_plot.right + f, m_plot.bottom + half, "tanφ");
  for (int k = 0;; ++k) {
    const double v = k * stepT;
    if (!(v < m_tanMax)) break;
    const int x = XOf(v);
    if (v != 0) {
      line(&grid, {x, m_plot.top}, {x, m_plot.bottom});
      line(&tick, {x, m_plot.bottom}, {x, m_plot.bottom + quarter});
    }
    dc->TextOut(x + f / 2, m_plot.bottom + half, Format("%.2lf", v));
  }

  dc->SetTextAlign(TA_LEFT);
  // The old font and pen go back in before the local ones are destroyed, since GDI objects must
  // not be deleted while selected.
  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
}

// Where the values come from in the stage-1 engine:
// - each back-calculation result (CRepPointGyaku) gives C0, the cohesion at
//   tan φ = 0, as m_C0 and T0, the tan φ at C = 0, as m_TanFai0;
// - the fixed C is GyakuInC, the fixed tan φ GyakuInTanFai, the C found with
//   tan φ fixed GyakuOutC and the tan φ found with C fixed GyakuOutTanFai.
void CGraphCFai::PaintData(CDC* dc, CCase* c) {
  if (!dc || !c) return;
  // Without an extent of both axes nothing has a place on the graph.
  if (!(m_cMax > 0) || !(m_tanMax > 0)) return;
  CStg1Engine* engine = c->GetStg1EnginePtr();

  CPen line(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&line);
  if (CPtrArray* results = engine->GetGyakuSerial()) {
    for (int i = 0; i < results->GetSize(); ++i) {
      // The array holds untyped pointers, so the base type is restored first; results of another
      // kind then give null and are skipped.
      auto* r = dynamic_cast<CRepPointGyaku*>(static_cast<CRepPoint*>(results->GetAt(i)));
      // The negated tests also reject NaN.
      if (!r || !(r->m_C0 > 0) || !(r->m_TanFai0 > 0)) continue;
      dc->MoveTo(m_plot.left, YOf(r->m_C0));
      dc->LineTo(XOf(r->m_TanFai0), m_plot.bottom);
    }
  }

  CPen adopted;
  if (dc->GetMapMode() == MM_TEXT)
    adopted.CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
  else
    adopted.CreatePen(PS_SOLID, 10, RGB(0, 0, 0));
  dc->SelectObject(&adopted);
  double cValue, tanValue;
  if (engine->IsGyakuKoteiC()) {
    cValue = engine->GyakuInC;
    tanValue = engine->GyakuOutTanFai;
  } else if (engine->IsGyakuKoteiFai()) {
    cValue = engine->GyakuOutC;
    tanValue = engine->GyakuInTanFai;
  } else {
    cValue = engine->GyakuInC;
    tanValue = engine->GyakuInTanFai;
  }
  if (cValue != NO_VALUE && tanValue != NO_VALUE) {
    const int y = YOf(cValue);
    const int x = XOf(tanValue);
    // The path runs from the C axis across to the adopted pair and down to the tan φ axis, so its
    // corner marks the pair.
    dc->MoveTo(m_plot.left, y);
    dc->LineTo(x, y);
    dc->LineTo(x, m_plot.bottom);
  }
  dc->SelectObject(oldPen);
}
