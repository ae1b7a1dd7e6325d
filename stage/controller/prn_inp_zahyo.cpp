/*
 * Builds, owns and sorts the coordinate rows of a report. Rows made by the long Add are heap
 * objects that RemoveAll, also run by the destructor, deletes while the table owns its rows.
 */
#include "stage/controller/prn_inp_zahyo.h"

#include <utility>

#include "platform/core/no_value.h"

CPrnInpZahyoRow::CPrnInpZahyoRow() : x(NO_VALUE), yHara(NO_VALUE), yKeikaku(NO_VALUE), ySuii(NO_VALUE), ySuberi(NO_VALUE) {}

CPrnInpZahyoRow* CPrnInpZahyo::Add(double x, double yHara, double yKeikaku, double ySuii, double ySuberi, int iHara,
                                   int iKeikaku, int iSuberi) {
  auto* row = new CPrnInpZahyoRow;
  row->x = x;
  row->yHara = yHara;
  row->yKeikaku = yKeikaku;
  row->ySuii = ySuii;
  row->ySuberi = ySuberi;
  row->iHara = iHara;
  row->iKeikaku = iKeikaku;
  row->iSuberi = iSuberi;
  m_rows.Add(row);
  return row;
}

// Without ownership the pointers are merely dropped, and deleting the rows is up to their holder.
void CPrnInpZahyo::RemoveAll() {
  if (m_bOwns) {
    for (CPrnInpZahyoRow* row : m_rows) delete row;
  }
  m_rows.RemoveAll();
}

CPrnInpZahyoRow* CPrnInpZahyo::GetAt(int i) const { return i >= 0 && i < GetSize() ? m_rows.GetAt(i) : nullptr; }

void CPrnInpZahyo::SortByX() {
  // Odd-even transposition: n passes over alternate neighbour pairs, swapping
  // only a strictly greater x, so rows of one x keep their order.
  auto& rows = m_rows.vec();
  const size_t n = rows.size();
  for (size_t pass = 0; pass < n; ++pass) {
    // Even passes start at pair 0-1, odd ones at 1-2: x values 3, 2, 1 become 2, 3, 1, then 2, 1,
    // 3, then 1, 2, 3.
    for (size_t k = pass % 2; k + 1 < n; k += 2) {
      if (rows[k]->x > rows[k + 1]->x) std::swap(rows[k], rows[k + 1]);
    }
  }
}
