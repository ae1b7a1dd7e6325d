// The case block of the project file on its own. The first two bytes of an
// input choose the document version it is read at (little-endian, see
// roundtrip::CaseBlockVersion); the rest is the block. A refused block must
// leave the ten cases as they were; a read one must survive its round trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const std::string before = [] {
    roundtrip::KeepCaseStatics keep;
    _talSetDocVer(roundtrip::kCurrentDocVersion);
    CCaseArray fresh;
    return roundtrip::StoreCases(fresh);
  }();
  const int version = roundtrip::CaseBlockVersion(data[0], data[1]);
  bool accepted = false;
  FuzzCheck(roundtrip::CaseBlockRoundTrip(std::string(reinterpret_cast<const char*>(data) + 2, size - 2), version,
                                          before, accepted));
  return 0;
}
