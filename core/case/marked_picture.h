// What a view keeps of its last drawing so that another marked result (the
// active row's circle of a result list) is drawn without drawing the rest
// again: the pixels drawn under the mark, the labels written by then and
// the layout of the view they were drawn in.
#pragma once

#include <memory>
#include <vector>

#include "core/case/view_labels.h"
#include "platform/core/dc.h"

class CMarkedPicture {
 public:
  // The next paint is asked for by a change of the mark alone.
  void MarkChanged() { m_markOnly = true; }
  // Anything else changed: what is kept no longer shows the view.
  void Drop();
  // At the start of a paint: true, with the kept pixels put back on dc,
  // when only the mark changed since a picture of this layout was kept;
  // else false, and nothing is kept any more.
  bool Restore(CDC* dc, const std::vector<double>& layout);
  // In a full paint, between the part under the mark and the mark.
  void Keep(CDC* dc, const CViewLabels& labels, std::vector<double> layout);
  bool IsKept() const { return m_pixels != nullptr; }
  // The labels written under the mark, for the mark's labels to keep clear of.
  const CViewLabels& Labels() const { return m_labels; }

 private:
  bool m_markOnly = false;
  std::shared_ptr<const CDC::Pixels> m_pixels;
  CViewLabels m_labels;
  std::vector<double> m_layout;
};
