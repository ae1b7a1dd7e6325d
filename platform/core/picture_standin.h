// The stand-in the dialogs draw their pictures with while the program
// carries no picture resources: a pale panel with the picture's title.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

namespace plat {
// A pale panel over the frame with its border and the title centred in it;
// highlight draws a thick red border instead.
void DrawPictureStandIn(CDC* dc, const CRect& frame, const CString& title, bool highlight = false);
}  // namespace plat
