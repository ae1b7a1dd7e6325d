// The pictures a written Word document holds (its word/media/ parts), in
// the package's order, as Qt reads them.
#pragma once

#include <gtest/gtest.h>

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

// Every picture of a written Word document loads and is drawn: its blocks
// of two pixels by two that hold a pixel other than white are more than
// 1/400 of its area (a line a pixel wide counts wherever it runs, on an odd
// row or an even one). The number of pictures.
inline int ExpectDrawnPictures(const std::string& docx) {
  const worddocs::Package pkg = worddocs::ReadPackage(docx);
  int pictures = 0;
  for (const plat::ZipEntry& part : pkg.parts) {
    if (part.name.rfind("word/media/", 0) != 0) continue;
    ++pictures;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(part.data.data()), static_cast<int>(part.data.size()))) {
      ADD_FAILURE() << part.name << " does not load";
      continue;
    }
    int marked = 0;
    auto inked = [&](int x, int y) {
      return x < image.width() && y < image.height() && image.pixel(x, y) != qRgb(255, 255, 255);
    };
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        marked += inked(x, y) || inked(x + 1, y) || inked(x, y + 1) || inked(x + 1, y + 1);
    EXPECT_GT(marked, image.width() * image.height() / 400) << part.name;
  }
  return pictures;
}

}  // namespace desktop_test
