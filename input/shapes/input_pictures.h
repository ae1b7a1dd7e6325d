// The pictures of the terrain input dialog, drawn in code: the load of the
// loads page (6053 distributed, 6049 vertical, 6050 to the right, 6051 to the
// left, 6052 at an angle) and the water line above the ground of the
// water-line commentary (6062).
#pragma once

#include "platform/core/types.h"

class CDC;

namespace inp {
enum {
  PIC_LOAD_VERTICAL = 6049, PIC_LOAD_RIGHT = 6050, PIC_LOAD_LEFT = 6051, PIC_LOAD_ANGLE = 6052,
  PIC_LOAD_BUNPU = 6053, PIC_WATER_ABOVE = 6062,
};
// Draws picture id into the frame (nothing for another id or without a context).
void DrawInputPicture(CDC* dc, const CRect& frame, int id);
}  // namespace inp
