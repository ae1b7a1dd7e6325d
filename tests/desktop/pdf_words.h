// A written PDF read with the document walk's reader and held to its checks.
#pragma once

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

// What the walk's check "no word over another" finds in the PDF at path: a
// line for each pair of words of one page printed over each other.
inline std::vector<std::string> OverlappingWords(const std::string& path) {
  documents::Document d;
  if (!documents::ReadDocument(path, d) || !d.readError.empty()) return {"cannot read " + path};
  return documents::Faults(d, "no word over another");
}

}  // namespace desktop_test
