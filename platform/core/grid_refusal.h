// The message that tells the user why a typed or pasted cell was refused;
// the grid keeps the cell's old value.
#pragma once

#include "platform/core/grid.h"

namespace plat {
// Not a number: "数値を入力してください。"; out of the cell's range: the
// range at the cell's decimals. A locked cell says nothing.
void TellRefusedCell(CSpreadSheet60& g, long col, long row, short error);
}  // namespace plat
