/*
 * Compresses RGB pixels to JPEG one scanline at a time through a single reused row buffer. The
 * library writes into memory it allocates itself, and the finished bytes are copied into the
 * returned vector.
 */
#include "platform/core/jpeg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace plat {

std::vector<std::uint8_t> EncodeJpeg(const CBitmap& bitmap, int width, int height, int quality) {
  std::vector<std::uint8_t> out;
  if (width <= 0 || height <= 0) return out;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  // The library's errors end the program by default; none can arise from
  // a picture in memory of a valid size, short of memory, which throws.
  errors.error_exit = [](j_common_ptr) { throw std::bad_alloc(); };
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  try {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also set the
    // quantization tables, so the quality has to follow them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<size_t>(width) * 3, 0);
    const int w = std::min(width, bitmap.Width());
    const auto& rgb = bitmap.Rgb();
    for (int y = 0; y < height; ++y) {
      std::fill(row.begin(), row.end(), 0);
      // With width 100 and a bitmap 60 wide, 180 bytes are copied and the last 120 keep the zeros
      // just filled in. Without that refill, rows below the bitmap would repeat its last line.
      if (y < bitmap.Height() && w > 0)
        std::copy_n(rgb.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.Width() * 3, static_cast<size_t>(w) * 3,
                    row.begin());
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    out.assign(buffer, buffer + size);
  } catch (...) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw;
  }
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace plat
