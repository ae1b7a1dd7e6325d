// PNG encoding of a picture in memory (8-bit RGB, zlib-compressed), the form
// in which figures are embedded in Word documents.
#pragma once

#include <string>

#include "platform/core/bitmap.h"

namespace plat {
// The PNG file of the bitmap; an empty bitmap gives an empty text.
std::string EncodePng(const CBitmap& bitmap);
}  // namespace plat
