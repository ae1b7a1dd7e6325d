// A 24-bit colour image in memory: the pixels of a captured window, a picture
// for a report or a frame of a movie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/types.h"

class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(int width, int height, COLORREF fill = RGB(255, 255, 255)) { Create(width, height, fill); }
  void Create(int width, int height, COLORREF fill = RGB(255, 255, 255));
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool IsEmpty() const { return w_ <= 0 || h_ <= 0; }
  // Pixel (x, y) with y counted from the top row; outside the image reads black and writes nothing.
  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF c);
  // Rows top to bottom, three bytes per pixel in red, green, blue order.
  const std::vector<std::uint8_t>& Rgb() const { return rgb_; }
  std::vector<std::uint8_t>& Rgb() { return rgb_; }

 private:
  int w_ = 0;
  int h_ = 0;
  std::vector<std::uint8_t> rgb_;
};
