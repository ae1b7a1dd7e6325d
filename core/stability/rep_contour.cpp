/*
 * Draws a contour segment with a pen of its own and holds the bRightup flag shared by all
 * segments.
 */
#include "core/stability/rep_contour.h"

#include "core/case/view_inf.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

bool CRepContour::bRightup = false;

CRepContour::~CRepContour() = default;

void CRepContour::Draw(ViewInf* view, int, int, int, int) {
  if (view == nullptr || view->m_pDC == nullptr || GetSize() == 0) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_SOLID, 2, m_color);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(view->LPtoDP(GetAt(0)));
  for (int i = 1; i < GetSize(); ++i) dc->LineTo(view->LPtoDP(GetAt(i)));
  // The pen must leave the device context before it is destroyed here.
  dc->SelectObject(old);
}
