// CSliceList: drawing the slices and their information labels on a view.
#include <vector>

#include "core/case/show_info.h"
#include "core/case/view_inf.h"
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

// The labels of one block written one under the other from a point.
struct TextColumn {
  CDC* dc;
  CPoint at;
  int step;
  int count = 0;
  void Write(const CString& text) {
    dc->TextOut(at.x, at.y + step * count, text);
    ++count;
  }
};

}  // namespace

void CSliceList::Draw(ViewInf* view, SHOWINFO* info) {
  if (!info || info->Show == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  const int mult = view->GetFontMultiple();
  const int step = view->IsPrinting() ? -10 * mult : 10;

  CFont font;
  font.CreateFont(10 * mult, 5 * mult, 0, 0, 100, 0, 0, 0, SHIFTJIS_CHARSET, 6, 0x30, 2, 0x11, "ＭＳ ゴシック");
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
  auto coordinates = [&](double x, double y) {
    const CDPoint w(x, y);
    TextColumn col{dc, view->LPtoDP(&w), step};
    col.Write(Format("X%.3lf", x));
    col.Write(Format("Y%.3lf", y));
  };

  const int n = GetSize();
  for (int i = 0; i < n; ++i) {
    CSlice* s = m_slices.GetAt(i);
    if (!s || s->GetDEVYsize() < 2) continue;
    const int lines = s->GetDEVYsize();
    const double xL = s->GetLeftX(), xR = s->GetRightX();
    const bool inside = joinRange && i > m_rangeFirst && i <= m_rangeLast;

    // Edges.
    dc->SelectObject(&edgePen);
    if (!inside) view->Line(dc, xL, s->GetLeftTopY(), xL, s->GetLeftBottomY());
    if (i == n - 1) view->Line(dc, xR, s->GetRightTopY(), xR, s->GetRightBottomY());

    // Coordinates of the line ends.
    dc->SetTextColor(kLayerText);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    if (info->XY) {
      for (int k = 0; k < lines; ++k) {
        coordinates(xL, s->GetLeftY(k));
        if (i == n - 1) coordinates(xR, s->GetRightY(k));
      }
    }

    // Layer labels at the layer centroids.
    bool layerWritten = false;
    const int layers = s->m_pArc ? lines : lines - 1;
    for (int k = 0; k < layers; ++k) {
      const CDPoint g = s->Juushin(k);
      if (!g.IsValidPoint()) continue;
      const CPoint p = view->LPtoDP(&g);
      if (info->Centroid) square(p, 1);
      TextColumn col{dc, p, step};
      if (info->Area) col.Write(Format("A %.2lf", s->GetArea(k)));
      const double gamma = s->GetGamma(m_pCase, k, 0);
      if (info->Gamma) col.Write(Value("γ%.2lf", "γ?", gamma));
      if (info->Weight) col.Write(Value("W %.2lf", "W ?", s->GetWeight(m_pCase, k)));
      layerWritten = layerWritten || col.count > 0;
    }

    // Slice number above the middle of the top line.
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
      const CPoint p = view->LPtoDP(&at);
      dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
      dc->TextOut(p.x, p.y, Format("%d", number));
      dc->SetTextAlign(TA_LEFT | TA_TOP);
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
    TextColumn col{dc, labelAt, step};
    double c = NO_VALUE, fai = NO_VALUE;
    GetCF(i, &c, &fai);
    if (info->C) col.Write(Value("Ｃ%.3lf", "Ｃ?", c));
    if (info->Fai) col.Write(Value("φ%.3lf", "φ?", fai));
    if (info->Theta) {
      double theta = s->GetBottomAngle(centroid.IsValidPoint() ? centroid.x : s->GetCenterX()) * kToDegrees;
      if (!m_rightUpper) theta = -theta;
      col.Write(Format("θ%.3lf", theta));
    }
    if (info->Length) col.Write(Format("L %.3lf", s->GetLength()));
    if (info->U) col.Write(Format("U%.3lf", s->GetU(m_pCase)));
    if (layerWritten && col.count > 0) {
      dc->SelectObject(&leaderPen);
      dc->MoveTo(a);
      dc->LineTo(labelAt);
    }
  }

  dc->SetBkMode(oldMode);
  dc->SetTextAlign(oldAlign);
  dc->SetTextColor(oldColour);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
}
