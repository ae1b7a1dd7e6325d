// The pictures of the dialogs, drawn in code: the program carries no picture
// resources, so a picture id is shown as a pale panel with the picture's
// title and a border. Each library registers the titles of its own pictures
// (plat::PictureTitles); every library draws them through this one stand-in.
#pragma once

#include <cstddef>

#include "platform/core/cstring.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

class CDC;

namespace plat {
struct PictureTitleEntry {
  int id;
  const char* title;
};
// Registers titles (a later entry of the same id wins).
void RegisterPictureTitles(const PictureTitleEntry* entries, size_t count);
struct PictureTitles {
  template <size_t N>
  explicit PictureTitles(const PictureTitleEntry (&entries)[N]) {
    RegisterPictureTitles(entries, N);
  }
};
// The picture's title as the stand-in shows it ("" for an unknown id).
CString PictureTitle(int bitmapId);

// A colour as a picture button that is not selected shows it: every
// component divided by 1.5 and truncated (255 -> 170, 1 -> 0).
COLORREF DimColour(COLORREF c);

// Draws the picture into the frame: a pale panel with its title and the
// frame's border; highlight draws a thick coloured border around it, dimmed
// draws every colour dimmed. Id 0 draws nothing.
void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight = false, bool dimmed = false);
// The same panel with a title given directly (pictures without an id).
void DrawPictureStandIn(CDC* dc, const CRect& frame, const CString& title, bool highlight = false);
}  // namespace plat
