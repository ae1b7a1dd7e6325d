// The pairs of words of a written PDF printed over each other, read with the
// document walk's PDF reader.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/documents/document_walk.h"

namespace desktop_test {

// The words of the PDF at path with their boxes; none when it cannot be read.
inline std::vector<documents::PdfWord> PdfWords(const std::string& path) {
  documents::Document d;
  if (!documents::ReadDocument(path, d) || !d.readError.empty()) return {};
  return d.words;
}

// "page n: a / b" for each pair of words of one page whose boxes share more
// than a third of the smaller box.
inline std::vector<std::string> OverlappingWords(const std::vector<documents::PdfWord>& words) {
  const auto area = [](const documents::PdfWord& w) {
    return std::max(0.0, w.xMax - w.xMin) * std::max(0.0, w.yMax - w.yMin);
  };
  std::vector<std::string> out;
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
      const documents::PdfWord& a = words[i];
      const documents::PdfWord& b = words[j];
      const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      if (w <= 0.0 || h <= 0.0) continue;
      const double smaller = std::min(area(a), area(b));
      if (smaller > 0.0 && w * h > smaller / 3.0)
        out.push_back("page " + std::to_string(a.page) + ": " + a.text + " / " + b.text);
    }
  }
  return out;
}

}  // namespace desktop_test
