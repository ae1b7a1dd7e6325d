// Packs the source folder of a Word template (its parts as readable XML
// files: "[Content_Types].xml", "_rels/.rels", "word/document.xml", ...) into
// a .docx. Every .xml and .rels part must be well-formed.
//   talusk_docx_pack <folder> <target.docx>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: talusk_docx_pack <folder> <target.docx>\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), root).generic_string());
  // The content types first, as Office writes them; the rest by name.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const bool ta = a == "[Content_Types].xml";
    const bool tb = b == "[Content_Types].xml";
    return ta != tb ? ta : a < b;
  });
  plat::ZipWriter zip;
  for (const std::string& name : names) {
    const std::string bytes = plat::ReadFileBytes((root / name).string().c_str());
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".xml" || ext == ".rels") {
      pugi::xml_document doc;
      pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size());
      if (!r) {
        std::fprintf(stderr, "%s: %s at byte %td\n", (root / name).string().c_str(), r.description(), r.offset);
        return 1;
      }
    }
    zip.Add(name, bytes);
  }
  try {
    plat::WriteFileBytes(argv[2], zip.Finish());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
