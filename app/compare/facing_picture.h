// The facing picture of the comparison workbook, drawn by the program: a
// front view of a piece of slope with the facing of the case's kind on it
// (a lattice of frame beams, a sprayed face, or single plates at the member
// heads), each member head marked.
#pragma once

#include "platform/core/dc.h"

namespace compare {

// How a facing kind looks from the front.
enum class FacingLook { Frame, Sprayed, Plates };
FacingLook FacingLookOf(int kind);

// Draws the facing of a kind into rc (a white margin, the slope behind it).
void DrawFacingPicture(CDC* dc, const CRect& rc, int kind);

}  // namespace compare
