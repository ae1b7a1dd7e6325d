#include "core/stages/slip_labels.h"

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "platform/core/dc.h"

CSlipLabelWriter::CSlipLabelWriter(ViewInf* view)
    : m_view(view), m_dc(view->m_pDC), m_multiple(view->GetFontMultiple()) {
  const int f = m_multiple;
  m_font.CreateFont(16 * f, 8 * f, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  m_oldFont = m_dc->SelectObject(&m_font);
  m_oldAlign = m_dc->GetTextAlign();
  m_dc->SetTextColor(RGB(255, 0, 0));
}

CSlipLabelWriter::~CSlipLabelWriter() {
  m_dc->SetTextAlign(m_oldAlign);
  m_dc->SelectObject(m_oldFont);
  m_font.DeleteObject();
  m_dc->SetTextColor(RGB(0, 0, 0));
}

void CSlipLabelWriter::Write(CSpSuberi* surface, const char* label, bool middle) {
  if (surface == nullptr || surface->GetSize() < 2) return;
  const int f = m_multiple;
  // Below the point on the screen (y down) and on paper (y up).
  const int s = m_view->m_bPrint ? -1 : 1;
  m_dc->SetTextAlign(surface->IsRightUpper() ? TA_LEFT : TA_RIGHT);
  const CDPoint anchor = middle ? surface->MiddleX() : *surface->GetAt(1);
  const CPoint p = m_view->LPtoDP(&anchor);
  if (m_hasPrevious && p == m_previous) {
    ++m_count;
    WriteViewLabel(m_view, m_dc, CPoint(p.x + 10 * f * m_count, p.y + 5 * f * s), label);
  } else {
    m_count = 0;
    WriteViewLabel(m_view, m_dc, CPoint(p.x, p.y + 5 * f * s), label);
  }
  m_previous = p;
  m_hasPrevious = true;
}
