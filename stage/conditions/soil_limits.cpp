/*
 * Applies the friction-angle decimals and range to grid columns and edits, deriving the upper
 * limit from the decimals so that both agree.
 */
#include "stage/conditions/soil_limits.h"

#include "core/geometry/unit_filter.h"
#include "core/section/friction_angle_limits.h"
#include "platform/core/controls.h"
#include "platform/core/grid.h"
#include "platform/core/grid_refusal.h"
#include "platform/core/sheet_helpers.h"

namespace cond {
void SetFaiColumn(CSpreadSheet60& g, long col) {
  const int decimals = CUnitFilter::ValidDigit(10);
  sheet::SetDecimal(g, col, decimals);
  g.SetCol(col);
  // Row -1 addresses the whole column, so the limits below hold for all its rows.
  g.SetRow(-1);
  g.SetTypeNumberMin(soil_limits::kFaiMin);
  g.SetTypeNumberMax(soil_limits::FaiMax(decimals));
}

void SetFaiEdit(CZ_Edit& e) {
  const int decimals = CUnitFilter::ValidDigit(10);
  e.SetDecimals(decimals);
  e.SetRange(soil_limits::kFaiMin, soil_limits::FaiMax(decimals));
}

void TellRefusedCells(CSpreadSheet60& g) {
  // The handler keeps a reference to the grid and replaces an earlier editError handler.
  g.Events().editError = [&g](long col, long row, short error) { plat::TellRefusedCell(g, col, row, error); };
}
}  // namespace cond
