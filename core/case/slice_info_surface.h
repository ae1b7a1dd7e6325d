// The slip surface whose slices the view shows as slice information at each
// stage (CCase::DrawSliceInfo).
#pragma once

class CCase;
class CSpSuberi;

// False when the stage shows no slice information. Otherwise surface is the
// surface to slice, or null for the case's own slip surface.
bool SliceInfoSurface(CCase* c, int stage, CSpSuberi*& surface);
