#include "platform/core/grid_refusal.h"

#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace plat {
void TellRefusedCell(CSpreadSheet60& g, long col, long row, short error) {
  if (error == GRID_ERR_NOT_NUMBER) {
    AfxMessageBox("数値を入力してください。", MB_OK | MB_ICONEXCLAMATION);
  } else if (error == GRID_ERR_RANGE) {
    g.SetCol(col);
    g.SetRow(row);
    const int d = g.GetTypeNumberDecPlaces();
    AfxMessageBox(Format("%.*f ～ %.*f の範囲で入力してください。", d, g.GetTypeNumberMin(), d, g.GetTypeNumberMax()),
                  MB_OK | MB_ICONEXCLAMATION);
  }
}
}  // namespace plat
