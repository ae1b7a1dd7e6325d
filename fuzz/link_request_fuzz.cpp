// The request file of the design-support link: any bytes as the INI text,
// read as the link start reads it. Every slot value is checked against the
// limits the link relies on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/exchange/link_request.h"
#include "fuzz/fuzz_check.h"
#include "platform/core/cp932.h"
#include "platform/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CIniSettings ini;
  ini.FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  xchg::LinkState s;
  s.folder = "/exchange";
  CString project;
  xchg::ParseLinkRequest(ini, s, project);
  for (int i = 0; i < xchg::LinkState::kSlots; ++i) {
    for (const CString* v : {&s.xml[i], &s.result[i], &s.soil[i]})
      if (SjisLength(v->c_str()) > 259) FuzzCheck("a value longer than 259 bytes");
  }
  return 0;
}
