// The grid columns the result dialogs' templates are made of.
#pragma once

#include "platform/core/grid.h"

namespace results {
// A locked column of texts (or check boxes) as the dialog writes them.
inline GridColumn ShownColumn(double width, long align = GRID_ALIGN_RIGHT, long type = GRID_TYPE_STATIC) {
  return {.heading = "", .width = width, .type = type, .locked = true, .hAlign = align};
}
// A number column the person edits, with its decimals and range.
inline GridColumn NumberColumn(double width, short decimals, double lo, double hi, bool locked = false) {
  return {.heading = "", .width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi,
          .locked = locked, .hAlign = GRID_ALIGN_RIGHT};
}
}  // namespace results
