/*
 * Converts a picture to 24-bit bitmap bytes in memory and writes them in one go, answering 0 for a
 * refused argument or a failed write.
 */
#include "app/compare/bitmap_file.h"

#include <string>

#include "platform/core/bitmap.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/file.h"

int SaveBitmapFile(const CBitmap& picture, const char* path, int colours) {
  if (colours != 0 || !path || picture.IsEmpty()) return 0;
  const std::vector<std::uint8_t> dib = GetDib24(picture, picture.Width(), picture.Height());
  try {
    plat::WriteFileBytes(path, std::string(dib.begin(), dib.end()));
  } catch (...) {
    return 0;
  }
  return 1;
}
