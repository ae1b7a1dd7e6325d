// The facing results a report describes in its search conditions: those of
// the slip with the largest design force, else the first set that holds
// results; null when the pattern has none.
#pragma once

#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_result_array.h"

namespace stage_report {
inline CHanResultArray* ReportFacingResults(CHokyoPattern* p) {
  if (!p) return nullptr;
  const int governing = p->GetSuberiNum_MaxTd();
  if (governing >= 0)
    if (CHanResultArray* set = p->GetHanResultArray(governing)) return set;
  for (int k = 0; k < 3; ++k)
    if (p->GetHanResultArray(k) && p->GetHanResultArray(k)->GetSize() > 0) return p->GetHanResultArray(k);
  return nullptr;
}
}  // namespace stage_report
