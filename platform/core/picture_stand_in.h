// The stand-in the dialogs draw their pictures with while the program
// carries no picture resources: a pale panel with the picture's title. Each
// library registers the titles of its picture ids.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

namespace plat {
struct PictureTitleEntry {
  int id;
  const char* title;
};
// Adds titles (a later entry for an id replaces the earlier one).
void RegisterPictureTitles(const PictureTitleEntry* entries, int count);
template <int N>
void RegisterPictureTitles(const PictureTitleEntry (&entries)[N]) {
  RegisterPictureTitles(entries, N);
}
struct PictureTitleRegistrar {
  template <int N>
  explicit PictureTitleRegistrar(const PictureTitleEntry (&entries)[N]) {
    RegisterPictureTitles(entries, N);
  }
};
// The picture's title ("" for an id no library registered).
CString PictureTitle(int bitmapId);

// Draws the picture into the frame: the panel with its title and the frame's
// border; highlight draws a thick coloured border around it. Id 0 draws nothing.
void DrawPicture(CDC* dc, const CRect& frame, int bitmapId, bool highlight = false);
}  // namespace plat
