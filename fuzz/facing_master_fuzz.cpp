// The master files of the facing check: the databases "*.hwk", "*.hnj",
// "*.hfk", "*.hcj", "*.hbs" and the settings file "TalverdSti.hst". Every
// reader runs on every input; a refused file must leave its tables as they
// were, a read one must survive its round trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/master_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool accepted = false;
  FuzzCheck(roundtrip::FacingMasterRoundTrip(std::string(reinterpret_cast<const char*>(data), size), accepted));
  return 0;
}
