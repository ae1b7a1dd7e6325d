#include "core/case/view_labels.h"

#include <utility>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"

void MoveClearOf(LabelBox& b, const std::vector<LabelBox>& written) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const LabelBox& w : written)
      if (b.left < w.right && w.left < b.right && b.top < w.bottom && w.top < b.bottom) {
        const int by = w.bottom - b.top;
        b.top += by;
        b.bottom += by;
        moved = true;
      }
  }
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp) {
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  const int sign = yUp ? -1 : 1;
  LabelBox b;
  b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
  b.right = b.left + size.cx;
  const int down = at.y * sign;
  b.top = (align & TA_BOTTOM) ? down - size.cy : down;
  b.bottom = b.top + size.cy;
  const int start = b.top;
  MoveClearOf(b, m_boxes);
  const CPoint placed(at.x, at.y + (b.top - start) * sign);
  dc->TextOut(placed.x, placed.y, text);
  m_boxes.push_back(b);
  return placed;
}

namespace {
// The drawings that keep labels, by device context (the drawing thread's).
std::vector<std::pair<CDC*, CViewLabels*>>& Kept() {
  thread_local std::vector<std::pair<CDC*, CViewLabels*>> kept;
  return kept;
}
}  // namespace

CViewLabelScope::CViewLabelScope(ViewInf* view) : CViewLabelScope(view ? view->m_pDC : nullptr) {}

CViewLabelScope::CViewLabelScope(CDC* dc) : m_dc(dc) {
  if (!m_dc) return;
  for (const auto& [dc, labels] : Kept())
    if (dc == m_dc) {
      m_dc = nullptr;  // an enclosing drawing keeps them already
      return;
    }
  Kept().emplace_back(m_dc, &m_labels);
}

CViewLabelScope::~CViewLabelScope() {
  if (!m_dc) return;
  auto& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->second == &m_labels) {
      kept.erase(it);
      break;
    }
}

CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->Write(dc, at, text, view && view->m_bPrint);
  dc->TextOut(at.x, at.y, text);
  return at;
}
