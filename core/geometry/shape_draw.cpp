// Drawing a shape into the view, the rubber band of mouse editing, and the
// painted polygon.
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/shape.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

// The vertices as one polyline in device units; a vertex without a value
// lifts the pen, so such vertices split the line into separate runs.
void DrawBrokenLine(const CShape& shape, ViewInf* view) {
  CDC* dc = view->m_pDC;
  // The pen starts lifted, so the first valid vertex becomes a MoveTo. Vertices A, B, one without
  // a value, C, D give MoveTo A, LineTo B, MoveTo C, LineTo D.
  bool lifted = true;
  for (int i = 0; i < shape.GetSize(); ++i) {
    const CDPoint* p = shape.GetAt(i);
    if (!p->IsValidPoint()) {
      lifted = true;
      continue;
    }
    CPoint d = view->LPtoDP(p);
    if (lifted) {
      dc->MoveTo(d);
      lifted = false;
    } else {
      dc->LineTo(d);
    }
  }
}

// Checked before a pen or brush is created or selected, so a missing view or device context leaves
// nothing to undo.
bool CanDraw(const ViewInf* view) { return view && view->m_pDC; }

// One band from the neighbour p to the mouse point, erasing the band drawn
// to the previous mouse point first.
void RubberBand(ViewInf* view, const CDPoint* p, const CDPoint& point) {
  if (!p->IsValidPoint()) return;
  CDC* dc = view->m_pDC;
  // OnMouseMove has set R2_NOTXORPEN, under which drawing the same line twice restores the pixels;
  // repeating the line to ptCap therefore removes it. While bMovCap is false there is no earlier
  // band to remove.
  if (CShape::bMovCap) view->Line(dc, p->x, p->y, CShape::ptCap.x, CShape::ptCap.y);
  view->Line(dc, p->x, p->y, point.x, point.y);
}

}  // namespace

void CShape::Draw(ViewInf* view, int highlighted, int from, int to, int mode) {
  if (GetSize() == 0 || !CanDraw(view)) return;
  CDC* dc = view->m_pDC;
  bool water = WhatKind() == SHAPE_WATER;
  int style = water ? PS_DASHDOT : PS_SOLID;
  COLORREF color = water ? RGB(0, 0, 255) : RGB(0, 0, 0);
  CPen thick(style, 2, color);
  CPen thin(style, 1, color);
  CPen* old = dc->SelectObject(highlighted ? &thick : &thin);
  DrawBrokenLine(*this, view);
  for (int i = 0; i < GetSize(); ++i) {
    const CDPoint* p = GetAt(i);
    if (!p->IsValidPoint()) continue;
    // With to == -1 the single vertex from is drawn large. Otherwise the range is inclusive: from
    // 2, to 4 enlarges vertices 2, 3 and 4.
    bool large = (to == -1) ? (i == from) : (from <= i && i <= to);
    p->Draw(dc, view, large);
  }
  // The previous pen goes back first, because a GDI pen must not be deleted while it is selected
  // into a context.
  dc->SelectObject(old);
  thick.DeleteObject();
  thin.DeleteObject();
}

void CShape::DrawLine(ViewInf* view, int thick) {
  if (GetSize() == 0 || !CanDraw(view)) return;
  CDC* dc = view->m_pDC;
  CPen wide(PS_SOLID, 2, RGB(0, 0, 0));
  CPen narrow(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc->SelectObject(thick ? &wide : &narrow);
  DrawBrokenLine(*this, view);
  dc->SelectObject(old);
  wide.DeleteObject();
  narrow.DeleteObject();
}

// Selects no pen of its own, so the line appears in whatever pen the context holds at the call.
void CShape::DrawSimpleShape(ViewInf* view) {
  if (!CanDraw(view)) return;
  DrawBrokenLine(*this, view);
}

void CShape::DrawKukan(ViewInf* view, CDPoint* p1, CDPoint* p2) {
  // A line of fewer than two vertices has no part to draw.
  if (GetSize() < 2 || !CanDraw(view) || !p1 || !p2) return;
  CDC* dc = view->m_pDC;
  double d1 = 0;
  double d2 = 0;
  int k1 = -1;
  int k2 = -1;
  CDPoint f1 = GetOnlineNear(p1, d1, k1);
  CDPoint f2 = GetOnlineNear(p2, d2, k2);
  if (k1 < 0 || k2 < 0) return;
  // The vertex loop runs forward, so the ends are put in line order. For projections on segments 3
  // and 1 it starts on segment 1, passes vertices 2 and 3 and ends on segment 3. On one shared
  // segment the loop is empty and a single straight stroke remains.
  if (k2 < k1) {
    std::swap(f1, f2);
    std::swap(k1, k2);
  }
  dc->MoveTo(view->LPtoDP(&f1));
  for (int i = k1 + 1; i <= k2; ++i) dc->LineTo(view->LPtoDP(GetAt(i)));
  dc->LineTo(view->LPtoDP(&f2));
}

void CShape::OnLButtonDown(ViewInf* view, int index, CDPoint point) { bMovCap = false; }

void CShape::OnMouseMove(ViewInf* view, int index, CDPoint point) {
  // index may equal GetSize(): the point then has a predecessor but no successor, and one band is
  // drawn from the last vertex. An inner index gets two bands, one from each neighbour.
  if (index < 0 || index > GetSize() || !CanDraw(view)) return;
  view->m_pDC->SetROP2(R2_NOTXORPEN);
  if (index > 0) RubberBand(view, GetAt(index - 1), point);
  if (index < GetSize() - 1) RubberBand(view, GetAt(index + 1), point);
  // Stored after both bands are drawn, since RubberBand still needs the old ptCap to erase them.
  ptCap = point;
  bMovCap = true;
}

void CPolygon::Draw(ViewInf* view, int fill, int a, int b, int c) {
  if (!CanDraw(view)) return;
  CDC* dc = view->m_pDC;
  CBrush brush(m_paintColor);
  CPen pen(PS_SOLID, 1, m_paintColor);
  CGdiObject* oldPen;
  CGdiObject* oldBrush;
  // Filling uses a null pen, so there is no outline; otherwise a null brush leaves the interior
  // untouched.
  if (fill) {
    oldPen = dc->SelectStockObject(NULL_PEN);
    oldBrush = dc->SelectObject(&brush);
  } else {
    oldPen = dc->SelectObject(&pen);
    oldBrush = dc->SelectStockObject(NULL_BRUSH);
  }
  std::vector<CPoint> pts;
  pts.reserve(static_cast<size_t>(GetSize()));
  for (int i = 0; i < GetSize(); ++i) pts.push_back(view->LPtoDP(GetAt(i)));
  // Polygon joins the last vertex to the first by itself, so the list need not repeat its first
  // vertex.
  dc->Polygon(pts.data(), static_cast<int>(pts.size()));
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  pen.DeleteObject();
  brush.DeleteObject();
}
