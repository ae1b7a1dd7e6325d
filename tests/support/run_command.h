// The standard output of a shell command (a poppler tool on a written PDF),
// empty when it cannot start.
#pragma once

#include <cstdio>
#include <string>

namespace testutil {

inline std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

}  // namespace testutil
