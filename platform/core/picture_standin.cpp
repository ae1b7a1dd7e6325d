/*
 * Draws a pale panel with a border and a centred title that the caller passes in; a null dc draws
 * nothing.
 */
#include "platform/core/picture_standin.h"

#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace plat {

void DrawPictureStandIn(CDC* dc, const CRect& frame, const CString& title, bool highlight) {
  if (!dc) return;
  dc->FillSolidRect(&frame, RGB(244, 246, 250));
  CPen pen(PS_SOLID, highlight ? 3 : 1, highlight ? RGB(255, 0, 0) : RGB(128, 128, 128));
  CPen* oldPen = dc->SelectObject(&pen);
  // Without the null brush, Rectangle would fill over the panel.
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  const CSize size = dc->GetTextExtent(title);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(64, 64, 96));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(frame.left + (frame.Width() - size.cx) / 2, frame.top + (frame.Height() - size.cy) / 2, title);
  // The font is selected out before it is destroyed, as the pen was above.
  dc->SelectObject(oldFont);
}
}  // namespace plat
