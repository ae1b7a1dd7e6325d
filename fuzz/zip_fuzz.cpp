// Zip containers (the Word templates): any bytes; an archive that is read
// must write back and read again as the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/core/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<plat::ZipEntry> entries;
  std::string error;
  if (!plat::ReadZip(std::string(reinterpret_cast<const char*>(data), size), entries, &error)) return 0;
  plat::ZipWriter zip;
  for (const plat::ZipEntry& e : entries) zip.Add(e.name, e.data);
  std::vector<plat::ZipEntry> again;
  if (!plat::ReadZip(zip.Finish(), again, &error)) FuzzCheck("rewritten archive refused: " + error);
  if (again.size() != entries.size()) FuzzCheck("entry count changed");
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (again[i].name != entries[i].name || again[i].data != entries[i].data) FuzzCheck("entry changed: " + entries[i].name);
  return 0;
}
