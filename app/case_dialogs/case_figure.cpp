/*
 * Draws a framed preview of one case on a device context the caller owns. The section and, if
 * there is one, the reinforcement arrangement share a single view, so both get the same scale and
 * centre. Everything changed on the context is undone before returning.
 */
#include "app/case_dialogs/case_figure.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/dc.h"

namespace case_dlg {

void DrawCaseFigure(CDC* dc, const CRect& rc, CCase* c, CWnd* wnd, int marginX, int marginY) {
  if (!dc || !c) return;
  const int saved = dc->SaveDC();
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush white(RGB(255, 255, 255));
  CPen* oldPen = dc->SelectObject(&black);
  CBrush* oldBrush = dc->SelectObject(&white);
  dc->Rectangle(&rc);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  // Clipping starts after the frame is drawn and ends with RestoreDC below.
  dc->IntersectClipRect(&rc);

  ViewInf view;
  view.m_pDC = dc;
  view.SetArea(c->GetViewInf());
  view.m_scrollX = view.m_scrollY = 0;
  view.m_pWnd = wnd;
  view.m_marginX = marginX;
  view.m_marginY = marginY;
  view.m_width = rc.Width();
  view.m_height = rc.Height();
  view.m_centerX = rc.CenterPoint().x;
  view.m_centerY = rc.CenterPoint().y;
  // Needs the area, margins and size set above.
  view.CalcScale();
  c->Draw(&view, 2, 1);
  // Selector 3: the decided arrangement.
  if (CHokyoPattern* decided = c->GetHkPattern(3)) decided->Draw(&view, c, true, true);
  view.m_pDC = nullptr;
  dc->RestoreDC(saved);
}

}  // namespace case_dlg
