// The soil-type list "GeoProp.txt": any bytes, and the round trip of those read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool accepted = false;
  FuzzCheck(roundtrip::GeologyRoundTrip(std::string(reinterpret_cast<const char*>(data), size), accepted));
  return 0;
}
