/*
 * Turns a refusal code into a warning box, for a grid cell with a code from its caller and for a
 * numeric edit by asking the edit again. Codes other than not-a-number and out-of-range show
 * nothing.
 */
#include "platform/core/grid_refusal.h"

#include <algorithm>

#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace plat {
void TellRefusedCell(CSpreadSheet60& g, long col, long row, short error) {
  if (error == GRID_ERR_NOT_NUMBER) {
    AfxMessageBox("数値を入力してください。", MB_OK | MB_ICONEXCLAMATION);
  } else if (error == GRID_ERR_RANGE) {
    // The type getters take no cell, so the grid is first pointed at the refused one, and it stays
    // there.
    g.SetCol(col);
    g.SetRow(row);
    const int d = g.GetTypeNumberDecPlaces();
    AfxMessageBox(Format("%.*f ～ %.*f の範囲で入力してください。", d, g.GetTypeNumberMin(), d, g.GetTypeNumberMax()),
                  MB_OK | MB_ICONEXCLAMATION);
  }
}

void TellRefusedNumber(const CZ_Edit& edit, const CString& text) {
  if (edit.GetStyle() & ES_READONLY) return;
  const short error = edit.RefusalOf(text);
  if (error == GRID_ERR_NOT_NUMBER) {
    AfxMessageBox("数値を入力してください。", MB_OK | MB_ICONEXCLAMATION);
  } else if (error == GRID_ERR_RANGE) {
    const NumSettings& n = edit.Settings();
    const int d = n.integer ? 0 : std::max(0, n.decimals);
    CString range;
    // NO_VALUE marks an absent bound: no lower one and an upper of 10 at one decimal reads "10.0
    // 以下".
    if (n.lo == NO_VALUE) range = Format("%.*f 以下", d, n.hi);
    else if (n.hi == NO_VALUE) range = Format("%.*f 以上", d, n.lo);
    else range = Format("%.*f ～ %.*f の範囲", d, n.lo, d, n.hi);
    AfxMessageBox(range + "で入力してください。", MB_OK | MB_ICONEXCLAMATION);
  }
}
}  // namespace plat
