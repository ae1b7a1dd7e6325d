// The pictures a written Word document holds (its word/media/ parts), in
// the package's order, as Qt reads them.
#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "tests/support/word_docs.h"

namespace desktop_test {

inline std::vector<QImage> DocxPictures(const std::string& docx) {
  const worddocs::Package pkg = worddocs::ReadPackage(docx);
  std::vector<QImage> pictures;
  for (const plat::ZipEntry& part : pkg.parts) {
    if (part.name.rfind("word/media/", 0) != 0) continue;
    QImage image;
    if (image.loadFromData(reinterpret_cast<const uchar*>(part.data.data()), static_cast<int>(part.data.size())))
      pictures.push_back(image);
  }
  return pictures;
}

}  // namespace desktop_test
