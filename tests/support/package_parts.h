// What a written package (a Word document or a workbook) holds, but its
// properties, which keep the time it was written: each part's name and
// bytes, for comparing two writes of the same output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"

namespace testpkg {

// Empty when there is no file.
inline std::string PackageParts(const std::string& path) {
  if (!std::filesystem::exists(path)) return std::string();
  std::vector<plat::ZipEntry> parts;
  std::string error;
  if (!plat::ReadZip(plat::ReadFileBytes(path.c_str()), parts, &error)) return "unreadable: " + error;
  std::string out;
  for (const plat::ZipEntry& p : parts)
    if (p.name.rfind("docProps/", 0) != 0) out += p.name + "\n" + p.data + "\n";
  return out;
}

}  // namespace testpkg
