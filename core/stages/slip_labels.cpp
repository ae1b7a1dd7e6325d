#include "core/stages/slip_labels.h"

#include <algorithm>
#include <utility>

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "platform/core/dc.h"
#include "platform/core/no_value.h"

std::vector<CPoint> SlipOutline(ViewInf* view, CSpSuberi* surface) {
  std::vector<CPoint> points;
  if (view == nullptr || surface == nullptr || surface->GetSize() < 2) return points;
  double from = surface->GetAt(0)->x, to = from;
  for (int i = 1; i < surface->GetSize(); ++i) {
    from = std::min(from, surface->GetAt(i)->x);
    to = std::max(to, surface->GetAt(i)->x);
  }
  constexpr int kChords = 64;
  for (int i = 0; i <= kChords && to > from; ++i) {
    const double x = from + (to - from) * i / kChords;
    const double y = surface->GetY(x);
    if (y == NO_VALUE) continue;
    const CDPoint q(x, y);
    points.push_back(view->LPtoDP(&q));
  }
  if (points.size() < 2) {
    points.clear();
    for (int i = 0; i < surface->GetSize(); ++i) points.push_back(view->LPtoDP(surface->GetAt(i)));
  }
  return points;
}

CSlipLabelWriter::CSlipLabelWriter(ViewInf* view)
    : m_view(view), m_dc(view->m_pDC), m_multiple(view->GetFontMultiple()) {
  const int f = m_multiple;
  m_font.CreateFont(16 * f, 8 * f, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  m_oldFont = m_dc->SelectObject(&m_font);
  m_oldAlign = m_dc->GetTextAlign();
  m_dc->SetTextColor(RGB(255, 0, 0));
}

CSlipLabelWriter::~CSlipLabelWriter() {
  if (m_givenBack) return;
  // On the way out of a drawing that failed: the font's name copied back
  // may find no memory either, and nothing leaves a destructor.
  try {
    GiveBack();
  } catch (...) {
  }
}

void CSlipLabelWriter::GiveBack() {
  m_givenBack = true;
  m_dc->SetTextAlign(m_oldAlign);
  m_dc->SelectObject(m_oldFont);
  m_font.DeleteObject();
  m_dc->SetTextColor(RGB(0, 0, 0));
}

void CSlipLabelWriter::WriteLetters() {
  if (m_givenBack) return;
  try {
    WriteViewSlipLetters(m_view, m_dc, m_letters);
  } catch (...) {
    GiveBack();
    throw;
  }
  GiveBack();
}

void CSlipLabelWriter::Write(CSpSuberi* surface, const char* label, bool middle) {
  if (surface == nullptr || surface->GetSize() < 2) return;
  const int f = m_multiple;
  // Below the point on the screen (y down) and on paper (y up).
  const int s = m_view->m_bPrint ? -1 : 1;
  ViewSlipLetter letter;
  letter.text = label;
  letter.align = surface->IsRightUpper() ? TA_LEFT : TA_RIGHT;
  const CDPoint anchor = middle ? surface->MiddleX() : *surface->GetAt(1);
  const CPoint p = m_view->LPtoDP(&anchor);
  letter.arc = SlipOutline(m_view, surface);
  // The centre its radii are drawn to, a circle's.
  double x = 0, y = 0, r = 0;
  surface->GetOR(&x, &y, &r);
  if (r > 0 && r != NO_VALUE && x != NO_VALUE && y != NO_VALUE) {
    const CDPoint centre(x, y);
    letter.centre = m_view->LPtoDP(&centre);
    letter.hasCentre = true;
  }
  if (m_hasPrevious && p == m_previous) {
    ++m_count;
    letter.at = CPoint(p.x + 12 * f * m_count, p.y + 5 * f * s);
    letter.besidePrevious = true;
  } else {
    m_count = 0;
    letter.at = CPoint(p.x, p.y + 5 * f * s);
  }
  m_letters.push_back(std::move(letter));
  m_previous = p;
  m_hasPrevious = true;
}
