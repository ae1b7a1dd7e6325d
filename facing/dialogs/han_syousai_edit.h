// What every detailed-design dialog of a facing range shares: the range's
// result is edited in place, a backup taken when the dialog gets its data
// (the database pointers first, then the values) is put back by Cancel, and
// the recomputation runs with To and Td' from the array's Td. The output
// buttons ask the main window for a section of the facing report.
#pragma once

#include "facing/check/han_result.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// The backup of one range's result, of the result's own class.
template <class R>
class CHanSyousaiBackup {
 public:
  void Take(R* live) {
    m_pLive = live;
    if (!live) return;
    m_backup.CopyPtrDB(live);
    m_backup = *live;
  }
  // Cancel: the result as it was when taken.
  void Restore() {
    if (m_pLive) *m_pLive = m_backup;
  }
  R* Live() const { return m_pLive; }

 private:
  R* m_pLive = nullptr;
  R m_backup;
};

namespace hansyousai {
// Td' and To of the result's conditions from Td; both NO_VALUE without
// conditions or without Td.
void Forces(const CHanResult* result, double Td, double* To, double* TdDash);
// UM_PRINT or UM_WORD to the main window with wParam 5 (the facing check)
// and the report section.
void SendOutput(UINT message, int section);
}  // namespace hansyousai
