// A grid's painting held off while its rows are written, and given back
// when the writing ends however it ends: a writing that fails part way
// (memory run out) would otherwise leave a grid that no longer shows what
// is written to it after. Where the writer gives it back itself, as each
// does when it gets to the end, nothing more is done.
#pragma once

#include "platform/core/grid.h"

class GridPaintHeld {
 public:
  explicit GridPaintHeld(CSpreadSheet60& grid) : grid_(grid), was_(grid.GetReDraw()) { grid_.SetReDraw(FALSE); }
  ~GridPaintHeld() {
    if (!was_ || grid_.GetReDraw()) return;
    // The grid paints again; a repaint that cannot be asked for now comes
    // with its next change.
    try {
      grid_.SetReDraw(TRUE);
    } catch (...) {
    }
  }
  GridPaintHeld(const GridPaintHeld&) = delete;
  GridPaintHeld& operator=(const GridPaintHeld&) = delete;

 private:
  CSpreadSheet60& grid_;
  const BOOL was_;
};
