#include "core/stability/rep_interrupt_mark.h"

#include "core/case/view_inf.h"
#include "platform/core/cstring.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace rep {
const char* const kInterruptedText = "※計算中断：途中までの結果";

void DrawInterruptMark(ViewInf* view) {
  CDC* dc = view ? view->m_pDC : nullptr;
  if (!dc) return;
  const int multiple = view->GetFontMultiple();
  const int height = 14 * multiple;
  CFont font;
  font.CreateFont(height, 7 * multiple, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 2 /*proof*/, 1 /*fixed pitch*/,
                  "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  const COLORREF oldColor = dc->SetTextColor(RGB(255, 0, 0));
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Half a text height inside the corner. A zoomed window scrolls its
  // drawing under a client area whose corner is the origin; otherwise the
  // surface is centred on the view's centre. A printed figure's y axis
  // points up, so its top is the larger y.
  const int pad = height / 2;
  int x = pad, y = pad;
  if (!view->m_bScroll) {
    x = view->m_centerX - view->m_width / 2 + pad;
    y = view->m_bPrint ? view->m_centerY + view->m_height / 2 - pad : view->m_centerY - view->m_height / 2 + pad;
  }
  const CString text(kInterruptedText);
  const CSize ext = dc->GetTextExtent(text);
  // On a white box, legible over the bands and lines of the results.
  const int boxTop = view->m_bPrint ? y - ext.cy : y;
  dc->FillSolidRect(x - 2 * multiple, boxTop - multiple, ext.cx + 4 * multiple, ext.cy + 2 * multiple, RGB(255, 255, 255));
  dc->TextOut(x, y, text);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
}
}  // namespace rep
