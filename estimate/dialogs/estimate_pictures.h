// The pictures of the estimate dialogs (machine photographs, site and
// scaffold sketches, selection flows) drawn with the platform's stand-in
// under their titles while the program carries no picture resources.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

// The title of a picture of the estimate dialogs ("" for another id).
CString EstimatePictureTitle(int bitmapId);
// Draws the picture into the frame; id 0 draws nothing.
void DrawEstimatePicture(CDC* dc, const CRect& frame, int bitmapId);
