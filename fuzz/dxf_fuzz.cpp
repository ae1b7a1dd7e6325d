// DXF files of the CAD terrain import: any bytes, and the round trip of the
// polylines read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool accepted = false;
  FuzzCheck(roundtrip::DxfRoundTrip(std::string(reinterpret_cast<const char*>(data), size), accepted));
  return 0;
}
