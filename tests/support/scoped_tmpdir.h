// TMPDIR set to a folder for a test's length (where the program makes its
// temporary files), the value before put back after it.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

class ScopedTmpdir {
 public:
  explicit ScopedTmpdir(const std::string& folder) {
    const char* was = std::getenv("TMPDIR");
    had_ = was != nullptr;
    if (had_) was_ = was;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~ScopedTmpdir() {
    if (had_) ::setenv("TMPDIR", was_.c_str(), 1);
    else ::unsetenv("TMPDIR");
  }
  ScopedTmpdir(const ScopedTmpdir&) = delete;
  ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

 private:
  bool had_ = false;
  std::string was_;
};
