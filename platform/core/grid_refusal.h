// The message that tells the user why a typed or pasted cell, or a text
// typed into a numeric edit, was refused; the cell or edit keeps its old value.
#pragma once

#include "platform/core/grid.h"

class CZ_Edit;

namespace plat {
// Not a number: "数値を入力してください。"; out of the cell's range: the
// range at the cell's decimals. A locked cell says nothing.
void TellRefusedCell(CSpreadSheet60& g, long col, long row, short error);
// The same for a numeric edit and the text it refused: "数値を入力してください。",
// or its range at its decimals (one bound: "… 以上" or "… 以下"). Nothing
// when the edit would take the text.
void TellRefusedNumber(const CZ_Edit& edit, const CString& text);
}  // namespace plat
