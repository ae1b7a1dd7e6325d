// Drawing a member row: its pen and its axis.
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

// Draws a row's axis with a pen that shows its state. DrawLine checks the view and both end
// points, then has SetHokyozaiPen choose the colour and style.
void CHokyozai::SetHokyozaiPen(CPen* pen, bool bold, bool dotted, CCase* c) const {
  if (!pen) return;
  const int width = bold ? 2 : 1;
  // This test comes first, so a row with both flags at 0 gets the solid grey line, not the dotted
  // one.
  if (m_nUse2 == 0) {
    pen->CreatePen(PS_SOLID, width, RGB(204, 204, 204));
    return;
  }
  if (m_nUse == 0) {
    pen->CreatePen(PS_DOT, 1, RGB(160, 160, 160));
    return;
  }
  COLORREF color = RGB(0, 0, 0);
  // The SERAC method shows its two spacings apart.
  if (c && c->GetKohoType() == 3) {
    // Rule 4 skips the spacing colours. Otherwise the spacing must equal 1.8 or 0.9 exactly, and
    // any other value takes the last colour.
    if (c->GetStg2EnginePtr()->GetIncident()->SeracRule == 4)
      color = RGB(128, 128, 0);
    else if (m_dSuiheiKankaku == 1.8)
      color = RGB(0, 0, 192);
    else if (m_dSuiheiKankaku == 0.9)
      color = RGB(0, 160, 96);
    else
      color = RGB(128, 128, 0);
  }
  if (dotted)
    pen->CreatePen(PS_DOT, 0, color);
  else
    pen->CreatePen(PS_SOLID, width, color);
}

void CHokyozai::DrawLine(ViewInf* view, CCase* c, bool bold, bool dotted, bool extended) const {
  if (!view || !view->m_pDC) return;
  const CDPoint from = extended ? GetYotyoTopPoint() : m_ptTop;
  if (!from.IsValidPoint() || !m_ptBottom.IsValidPoint()) return;
  CDC* dc = view->m_pDC;
  CPen pen;
  SetHokyozaiPen(&pen, bold, dotted, c);
  CPen* old = dc->SelectObject(&pen);
  view->Line(dc, from.x, from.y, m_ptBottom.x, m_ptBottom.y);
  // The old pen goes back before the local pen is destroyed, as a GDI pen must not be deleted
  // while selected.
  dc->SelectObject(old);
}
