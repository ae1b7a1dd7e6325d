// Heading texts written into a grid at dialog start.
#pragma once

#include <initializer_list>

#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"

namespace facing_dlg {
inline void SetHeadings(CSpreadSheet60& g, std::initializer_list<GridText> texts) {
  for (const GridText& t : texts) sheet::SetText(g, t.col, t.row, t.text);
}
}  // namespace facing_dlg
