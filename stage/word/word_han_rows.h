// What the result lists of the facing chapters share: the member rows of an
// array grouped by facing range, the To of a design force, the member-row
// columns and the page fitting of the 30-line landscape tables.
#pragma once

#include <array>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace hanword {

// Lines of a landscape page of the result lists.
constexpr int kListPageLines = 30;
constexpr int kRangeLists = 10;

// The member-row indexes of each range 0-9, in arrangement order; rows of no
// range or of a range above 9 are in none.
inline std::array<std::vector<int>, kRangeLists> RowsByRange(CHanResultArray& array) {
  std::array<std::vector<int>, kRangeLists> lists;
  for (int r = 0; r < kRangeLists; ++r)
    for (int k = 0; k < array.m_aHokyo.GetSize(); ++k) {
      const CHanHokyo* row = array.m_aHokyo[k];
      if (row && row->m_nAreaNo == r) lists[r].push_back(k);
    }
  return lists;
}

// To of a design force Td, no value for none.
inline double ToOf(const CHanJouken* j, double td) {
  if (!j || td == NO_VALUE) return NO_VALUE;
  return j->CalcTo(j->CalcTd_Dash(td));
}

// The judgement of a range: "-" without a design force, "枠のみ" for a frame
// without members, then "OK", "OUT" (the rows fit but a check fails) or
// "配置×" (the rows do not fit).
inline CString RangeJudgement(double td, bool frameOnly, CHanResult* r, CHanResultArray& array) {
  if (td == NO_VALUE) return "-";
  if (frameOnly) return "枠のみ";
  if (r->GetAllJudge(&array.m_aHokyo)) return "OK";
  if (r->CheckInHan(&array.m_aHokyo)) return "OUT";
  return "配置×";
}

// The member-row number as the lists show it.
inline CString RowNo(int k) { return Format("[%d]", k + 1); }

}  // namespace hanword
