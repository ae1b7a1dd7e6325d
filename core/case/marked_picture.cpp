/*
 * Keeps one drawing for reuse and forgets it whenever a restore fails or no pixels could be taken.
 */
#include "core/case/marked_picture.h"

#include <utility>

void CMarkedPicture::Drop() {
  m_markOnly = false;
  m_pixels.reset();
  m_labels = CViewLabels();
  m_layout.clear();
}

bool CMarkedPicture::Restore(CDC* dc, const std::vector<double>& layout) {
  const bool markOnly = m_markOnly;
  // The flag serves one paint: a second Restore without MarkChanged drops the picture.
  m_markOnly = false;
  if (markOnly && m_pixels && dc && layout == m_layout && dc->PutPixels(*m_pixels)) return true;
  Drop();
  return false;
}

void CMarkedPicture::Keep(CDC* dc, const CViewLabels& labels, std::vector<double> layout) {
  m_pixels = dc ? dc->KeepPixels() : nullptr;
  if (!m_pixels) {
    Drop();
    return;
  }
  m_labels = labels;
  m_layout = std::move(layout);
}
