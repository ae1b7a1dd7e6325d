// One rule for the friction angle in every dialog that edits soil constants:
// the configured decimals of friction angles and the range the calculations
// can take; a refused grid cell tells why.
#pragma once

class CSpreadSheet60;
class CZ_Edit;

namespace cond {
// The friction-angle column of a soil grid.
void SetFaiColumn(CSpreadSheet60& g, long col);
// The friction-angle edit of a single-stratum dialog.
void SetFaiEdit(CZ_Edit& e);
// The grid tells the user why a typed or pasted cell was refused.
void TellRefusedCells(CSpreadSheet60& g);
}  // namespace cond
