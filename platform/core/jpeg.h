// JPEG encoding of a picture in memory (baseline, 8-bit YCbCr from RGB,
// libjpeg-turbo), the frames of a Motion-JPEG movie.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/bitmap.h"

namespace plat {
// The JPEG file of the top-left width x height part of the bitmap (black
// where the bitmap is smaller) at quality 1-100 (clamped); empty for an
// empty size.
std::vector<std::uint8_t> EncodeJpeg(const CBitmap& bitmap, int width, int height, int quality);
}  // namespace plat
