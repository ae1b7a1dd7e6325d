/*
 * Turns a bitmap into a PNG held in a string: rows are gathered, compressed with zlib in one piece
 * and wrapped in chunks after the signature. A zlib failure gives an empty string, as an empty
 * bitmap does.
 */
#include "platform/core/png.h"

#include <zlib.h>

#include <cstdint>

namespace plat {
namespace {
// PNG numbers are big-endian whatever the machine: 258 becomes 00 00 01 02.
void PutU32(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

// One chunk: length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC also covers the four type letters.
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutU32(out, static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}
}  // namespace

std::string EncodePng(const CBitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  // Every row starts with its filter byte (0: none).
  std::string raw;
  // Three bytes a pixel plus the filter byte: 2 x 2 pixels take 2 * 7 = 14 bytes.
  raw.reserve(static_cast<std::size_t>(h) * (3 * static_cast<std::size_t>(w) + 1));
  const auto& rgb = bitmap.Rgb();
  for (int y = 0; y < h; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * 3 * w, 3 * w);
  }
  // The worst-case size going in; compress2 replaces it with the size written, to which packed is
  // then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutU32(ihdr, static_cast<std::uint32_t>(w));
  PutU32(ihdr, static_cast<std::uint32_t>(h));
  ihdr += '\x08';  // bits per sample
  ihdr += '\x02';  // colour type: RGB
  ihdr += '\0';    // deflate
  ihdr += '\0';    // adaptive filtering
  ihdr += '\0';    // not interlaced
  PutChunk(out, "IHDR", ihdr);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}
}  // namespace plat
