// The facing and method pictures of the comparison workbook, drawn by the
// program: a front view of a piece of slope with the facing of the case's
// kind or method on it (a lattice of frame beams, a sprayed face, a net,
// panels, or single plates at the member heads), each member head marked.
#pragma once

#include "platform/core/dc.h"

namespace compare {

// How a facing kind looks from the front.
enum class FacingLook { Frame, Sprayed, Plates, Net, Panels };
// Of a facing kind (the facing check's), and of a construction method 1-14.
FacingLook FacingLookOf(int kind);
FacingLook MethodLookOf(int method);

// Draws the facing into rc (a white margin, the slope behind it).
void DrawFacingPicture(CDC* dc, const CRect& rc, FacingLook look);

}  // namespace compare
