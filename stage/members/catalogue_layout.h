// What the two catalogue editors share: the applicability grid of the
// fifteen construction methods ("工法名", "適用") and the names it lists.
#pragma once

#include "platform/core/grid.h"

namespace catalogue_layout {
constexpr int kMethods = 15;
const GridDesign& MethodGrid();
// The name of construction-method type i (0-14) as the grids list it.
const char* MethodName(int i);
}  // namespace catalogue_layout
