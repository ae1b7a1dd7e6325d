// The master files of the estimate: the eleven labour-rate tables ("*.bui"
// ... "*.bul"), the unit prices "*.tnk" and the settings "Talcost.sti". Every
// reader runs on every input; a refused file must leave its table as it was,
// a read one must survive its round trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/master_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool accepted = false;
  FuzzCheck(roundtrip::EstimateMasterRoundTrip(std::string(reinterpret_cast<const char*>(data), size), accepted));
  return 0;
}
