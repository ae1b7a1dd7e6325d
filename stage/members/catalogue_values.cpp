/*
 * Reads catalogue cells back without losing decimals, empties blocks on the Delete key and matches
 * the stored counts to their lists.
 */
#include "stage/members/catalogue_values.h"

#include <algorithm>

#include "core/reinforcement/kikaku.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"

namespace catalogue_values {
double CellValue(CSpreadSheet60& g, long col, long row, double stored, int decimals) {
  const CString shown = sheet::GetTextStr(g, col, row);
  const CString storedText = stored == NO_VALUE ? CString() : Format("%.*f", decimals, stored);
  // A stored 12.346 shown with two decimals reads "12.35"; while that text stands, 12.346 is
  // returned.
  if (shown == storedText) return stored;
  return sheet::GetText(g, col, row);
}

void ClearBlockOnDelete(CSpreadSheet60& g, short* key, long lastCol) {
  if (*key != VK_DELETE || g.GetEditMode()) return;
  long c1, r1, c2, r2;
  sheet::GetRange(g, &c1, &r1, &c2, &r2);
  if (c1 < 1) c1 = 1;
  // An end below 1, such as the -1 of a whole-row selection, becomes lastCol, and a larger one is
  // cut back to it.
  c2 = std::min(c2 < 1 ? lastCol : c2, lastCol);
  if (r1 < 1) r1 = 1;
  if (r2 < 1 || r2 > g.GetMaxRows()) r2 = g.GetMaxRows();
  if (c1 <= c2 && r1 <= r2) g.ClearData(c1, r1, c2, r2);
  *key = 0;
}

void SyncCounts(CKikaku* kikaku) {
  if (!kikaku) return;
  kikaku->m_nSyuCount = kikaku->GetSize();
  for (CKikakuSyu* syu : *kikaku) {
    syu->m_nZaiCount = syu->GetSize();
    for (CKikakuZai* zai : *syu) zai->m_nKeiCount = zai->GetSize();
  }
}
}  // namespace catalogue_values
