// A table row's name as GoogleTest takes it: the letters and digits of the
// row's own words.
#pragma once

#include <cctype>
#include <string>

namespace alloc_rows {

inline std::string RowName(const char* words) {
  std::string name;
  for (const char* c = words; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

}  // namespace alloc_rows
