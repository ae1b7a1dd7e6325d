#include "platform/core/temp_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace plat {
CString NewTempFile(const char* stem, const char* ext, const CString& folder) {
  std::filesystem::path where(folder.str());
  if (folder.IsEmpty()) {
    std::error_code ec;
    where = std::filesystem::temp_directory_path(ec);
    if (ec) return CString();
  }
  const std::string suffix = ext ? ext : "";
  std::string name = (where / (std::string(stem ? stem : "") + "XXXXXX" + suffix)).string();
  // The name is filled in where it lies and handed over as it is: nothing is
  // made once the file is there, so that no failure (memory run out) leaves
  // a file whose name nobody was told.
  const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return CString();
  ::close(fd);
  return CString(std::move(name));
}

CString TempFolder() {
  std::error_code ec;
  const std::filesystem::path where = std::filesystem::temp_directory_path(ec);
  if (!ec) return CString(where.string());
  const char* named = std::getenv("TMPDIR");
  return CString(named && *named ? named : "/tmp");
}
}  // namespace plat
