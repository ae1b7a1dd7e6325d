// Archive bytes written out by hand as strings: 4-byte little-endian ints,
// 8-byte IEEE doubles and the no-value double, for the fixtures of older
// record layouts.
#pragma once

#include <cstring>
#include <string>

#include "tests/support/test_util.h"

namespace oldblocks {

inline std::string Str(const testutil::Bytes& b) { return std::string(b.begin(), b.end()); }
inline std::string I(int v) { return Str(testutil::Int(v)); }
inline std::string U(unsigned v) { return Str(testutil::Int(static_cast<int>(v))); }
// A double as its eight little-endian bytes (the test machine is little-endian).
inline std::string D(double v) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}
inline const std::string NV = Str(testutil::kNoValue);

}  // namespace oldblocks
