/*
 * Keeps the span items in order by range and distance, finds them by range and frees them.
 */
#include "core/reinforcement/han_span_array.h"

#include <utility>

namespace {

// Whether a comes before b: by range, then by distance.
bool Before(const HanSpanItem* a, const HanSpanItem* b) {
  if (a->m_nArea != b->m_nArea) return a->m_nArea < b->m_nArea;
  return a->m_dDist < b->m_dDist;
}

}  // namespace

int CHanSpanArray::AddItem(int area, int row, double dist) { return Add(new HanSpanItem{area, row, dist}); }

void CHanSpanArray::AddDescending(int area, int row, double dist) {
  if (GetSize() > 0) {
    const HanSpanItem* last = GetAt(GetSize() - 1);
    // After 5.0, a 7.0 in the same range is dropped, while 5.0 again or 3.0 is added.
    if (last->m_nArea == area && last->m_dDist < dist) return;
  }
  AddItem(area, row, dist);
}

bool CHanSpanArray::Sort() {
  const int n = GetSize();
  bool sorted = true;
  // Neighbours are enough to prove the whole order; equal items count as ordered.
  for (int i = 0; i + 1 < n && sorted; ++i)
    if (Before(GetAt(i + 1), GetAt(i))) sorted = false;
  if (sorted) return false;
  auto& items = vec();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (Before(items[static_cast<size_t>(j)], items[static_cast<size_t>(i)]))
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
  return true;
}

HanSpanItem* CHanSpanArray::FindNth(int area, int n) const {
  int seen = 0;
  // The count rises only on items of the range, so an n of 0 or less finds nothing.
  for (HanSpanItem* item : *this)
    if (item->m_nArea == area && ++seen == n) return item;
  return nullptr;
}

void CHanSpanArray::DeleteAll() {
  for (HanSpanItem* item : *this) delete item;
  RemoveAll();
}
