/*
 * Keeps an image as one byte vector without row padding, so pixel (x, y) starts at (y * width + x)
 * * 3; in an image 10 wide, (2, 1) starts at byte 36. Create sets the size that the bounds checks
 * of GetPixel and SetPixel rely on.
 */
#include "platform/core/bitmap.h"

void CBitmap::Create(int width, int height, COLORREF fill) {
  w_ = width > 0 ? width : 0;
  h_ = height > 0 ? height : 0;
  const size_t size = static_cast<size_t>(w_) * static_cast<size_t>(h_) * 3;
  const std::uint8_t r = static_cast<std::uint8_t>(GetRValue(fill));
  const std::uint8_t g = static_cast<std::uint8_t>(GetGValue(fill));
  const std::uint8_t b = static_cast<std::uint8_t>(GetBValue(fill));
  // A grey (white, black) fills every byte alike; another colour pixel by pixel.
  rgb_.assign(size, r);
  if (r == g && g == b) return;
  // Red is already in place from the assign, so the loop writes just green and blue.
  for (size_t i = 0; i < size; i += 3) {
    rgb_[i + 1] = g;
    rgb_[i + 2] = b;
  }
}

COLORREF CBitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return RGB(0, 0, 0);
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 3;
  return RGB(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void CBitmap::SetPixel(int x, int y, COLORREF c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 3;
  rgb_[i] = static_cast<std::uint8_t>(GetRValue(c));
  rgb_[i + 1] = static_cast<std::uint8_t>(GetGValue(c));
  rgb_[i + 2] = static_cast<std::uint8_t>(GetBValue(c));
}
