// Drawing of the search settings and their rubber-band mouse input: the
// centre grid, the restriction polygon, the passing points and segments, the
// pass and no-pass lines, the line settings' last points, the child searches
// and the result contours of a set.
#include <climits>
#include <vector>

#include "core/case/view_inf.h"
#include "core/stability/arc_not_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/center_mesh.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_value_labels.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

CDC* DcOf(ViewInf* view) { return view ? view->m_pDC : nullptr; }

// The outline of the rectangle between two world corners.
void Outline(ViewInf* view, CDC* dc, double x1, double y1, double x2, double y2) {
  const CDPoint c[4] = {CDPoint(x1, y1), CDPoint(x2, y1), CDPoint(x2, y2), CDPoint(x1, y2)};
  CPoint pts[5];
  for (int i = 0; i < 4; ++i) pts[i] = view->LPtoDP(&c[i]);
  pts[4] = pts[0];
  dc->Polyline(pts, 5);
}

}  // namespace

// ---- Centre grid ----

void CCenterMesh::Draw(ViewInf* view, CShape*) {
  CDC* dc = DcOf(view);
  if (!dc) return;
  CPen pen(PS_SOLID, 1, RGB(180, 180, 180));
  CPen* oldPen = dc->SelectObject(&pen);
  CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
  if (!(m_dXPitch > 0) || !(m_dYPitch > 0)) Outline(view, dc, m_dXStart, m_dYStart, m_dXEnd, m_dYEnd);
  // A fine grid has more cells than pixels: a cell whose outline falls on
  // the pixels of the one drawn before it in its row is not drawn again.
  for (int iy = 0; iy + 1 < m_nCountY; ++iy) {
    CPoint lastLow(INT_MIN, INT_MIN), lastHigh(INT_MIN, INT_MIN);
    for (int ix = 0; ix + 1 < m_nCountX; ++ix) {
      if (!GetFlag(ix, iy) || !GetFlag(ix + 1, iy) || !GetFlag(ix + 1, iy + 1) || !GetFlag(ix, iy + 1)) continue;
      const CDPoint a = IndexToPosition(ix, iy), b = IndexToPosition(ix + 1, iy + 1);
      const CPoint low = view->LPtoDP(&a), high = view->LPtoDP(&b);
      if (low == lastLow && high == lastHigh) continue;
      lastLow = low;
      lastHigh = high;
      Outline(view, dc, a.x, a.y, b.x, b.y);
    }
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

// ---- Pass and no-pass lines ----

void CArcNotLine::Draw(ViewInf* view) {
  CDC* dc = DcOf(view);
  if (!dc) return;
  CPen pen(PS_SOLID, 2, m_crColor);
  CPen* old = dc->SelectObject(&pen);
  m_Lines.DrawSimple(view);
  dc->SelectObject(old);
}

// ---- The grid kinds ----

void CArcSetRadius::DrawOnlyGrid(ViewInf* view) {
  if (!DcOf(view)) return;
  m_CenterMesh.Draw(view, nullptr);
  if (m_bUsePoly) {
    m_Poly.SetPaintColor(RGB(220, 220, 220));
    m_Poly.Draw(view, 1, -1, -1, 1);
  }
}

void CArcSetRadius::Draw(ViewInf* view) {
  if (!DcOf(view)) return;
  // The node values are written last, over the grid and the arcs (as a
  // search's drawing writes those of all its meshes), so that no grid line
  // runs through a value ("1.880" read "1,380"); a gathering open already
  // writes them after the whole figure.
  CRepValueGather values(m_pRepKey);
  if (m_pResultMesh && m_pRepKey)
    m_pResultMesh->DrawContour(view, m_pRepKey->m_bShowContour, m_pRepKey->m_bShowValue, 0);
  DrawOnlyGrid(view);
  if (m_pResultMesh) m_pResultMesh->DrawArc(view);
  values.Write(view);
}

void CArcSetRadius::RubberClick(CDPoint p) {
  if (!m_bDrag) {
    m_ptStart = p;
    m_ptEnd = p;
    m_bDrag = true;
  } else {
    m_ptEnd = p;
    m_bDrag = false;
  }
}

void CArcSetRadius::DrawRubberRect(ViewInf* view) {
  CDC* dc = DcOf(view);
  if (!dc) return;
  const int old = dc->SetROP2(R2_NOT);
  view->Rectangle(dc, m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y);
  dc->SetROP2(old);
}

void CArcSetRadius::DrawRubberLine(ViewInf* view) {
  CDC* dc = DcOf(view);
  if (!dc) return;
  const int old = dc->SetROP2(R2_NOT);
  view->Line(dc, m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y);
  dc->SetROP2(old);
}

void CArcSetRadius::OnLButtonDown(ViewInf*, CDPoint p) { RubberClick(p); }

void CArcSetRadius::OnMouseMove(ViewInf* view, CDPoint p) {
  if (!m_bDrag) return;
  DrawRubberRect(view);
  m_ptEnd = p;
  DrawRubberRect(view);
}

void CArcSetRadius::DrawPassPoint(ViewInf* view, const CDPoint& p) {
  CDC* dc = DcOf(view);
  if (!dc || !p.IsValidPoint()) return;
  CPen pen(PS_SOLID, 2, RGB(0, 100, 100));
  CBrush brush(RGB(0, 100, 100));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  const CPoint d = view->LPtoDP(&p);
  dc->Ellipse(d.x - 3, d.y - 3, d.x + 3, d.y + 3);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void CArcSetRadius::DrawPassSegment(ViewInf* view, const CDPoint& a, const CDPoint& b) {
  CDC* dc = DcOf(view);
  if (!dc || !a.IsValidPoint() || !b.IsValidPoint()) return;
  CPen pen(PS_DOT, 1, RGB(0, 100, 100));
  CPen* old = dc->SelectObject(&pen);
  view->Line(dc, a.x, a.y, b.x, b.y);
  dc->SelectObject(old);
}

void CArcSetPass1::Draw(ViewInf* view) {
  CArcSetRadius::Draw(view);
  DrawPassPoint(view, m_ptPass);
}

void CArcSetPass2::Draw(ViewInf* view) {
  if (!DcOf(view)) return;
  if (m_pResultMesh && m_pRepKey) m_pResultMesh->Draw(view, m_pRepKey->m_bShowContour, m_pRepKey->m_bShowValue, 0);
  DrawPassSegment(view, m_ptPass1, m_ptPass2);
  DrawPassPoint(view, m_ptPass1);
  DrawPassPoint(view, m_ptPass2);
}

void CArcSetPass2::OnMouseMove(ViewInf* view, CDPoint p) {
  if (!m_bDrag) return;
  DrawRubberLine(view);
  m_ptEnd = p;
  DrawRubberLine(view);
}

void CArcSetPass3::Draw(ViewInf* view) {
  CArcSetRadius::Draw(view);
  DrawPassSegment(view, m_ptPass1, m_ptPass2);
  DrawPassPoint(view, m_ptPass1);
  DrawPassPoint(view, m_ptPass2);
}

void CArcSetPass3::OnMouseMove(ViewInf* view, CDPoint p) {
  if (m_bRectMode) {
    CArcSetRadius::OnMouseMove(view, p);
    return;
  }
  if (!m_bDrag) return;
  DrawRubberLine(view);
  m_ptEnd = p;
  DrawRubberLine(view);
}

void CArcSetPass4::Draw(ViewInf* view) {
  CArcSetRadius::Draw(view);
  for (int i = 0; i < m_PassPoints.GetSize(); ++i) DrawPassPoint(view, *m_PassPoints.GetAt(i));
}

// ---- Straight lines ----

void CArcSetLine1::Draw(ViewInf* view) {
  CDC* dc = DcOf(view);
  if (!dc || view->IsPrinting() || view->IsWord() || m_aryLine.GetSize() == 0) return;
  CPen pen(PS_SOLID, 2, RGB(0, 100, 0));
  CBrush brush(RGB(0, 100, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  for (int i = 0; i < m_aryLine.GetSize(); ++i) {
    const CLineRepeatSet* set = m_aryLine.GetSet(i);
    if (!set || !set->m_ptLast.IsValidPoint()) continue;
    const CPoint d = view->LPtoDP(&set->m_ptLast);
    dc->Ellipse(d.x - 3, d.y - 3, d.x + 3, d.y + 3);
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

// ---- Child searches ----

void CRepArray::Draw(ViewInf* view, bool onlyGrid) {
  for (int i = 0; i < GetSize(); ++i) {
    CArcSetRadius* child = GetChild(i);
    if (!child) continue;
    if (onlyGrid)
      child->DrawOnlyGrid(view);
    else
      child->Draw(view);
  }
}
