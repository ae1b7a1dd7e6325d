// The link with the SERAC design-support system: what the request file in
// the exchange folder asks for, per case slot.
#pragma once

#include <array>
#include <vector>

#include "platform/core/cstring.h"

class CIniSettings;

namespace xchg {

struct LinkState {
  static constexpr int kSlots = 10;
  bool link = false;                 // set once, never cleared
  CString folder;                    // the exchange folder, no trailing separator
  CString requestFile = "request.txt";
  int activeCase = 0;                // slot the request names; outside 0-9: none
  int copySource = -1;               // slot copied into the active one, -1 none
  std::array<CString, kSlots> xml;   // terrain XML to read, per slot
  std::array<int, kSlots> upMode{};  // how it is read (0 not, 1 full, 2 loads and sketches, 3 sketches)
  std::array<CString, kSlots> result;  // case result CSV to write
  std::array<CString, kSlots> soil;    // terrain XML to write
  // A result or soil name of the slot was refused: the slot's files are never
  // all written, so result.txt never names the slot.
  std::array<bool, kSlots> refused{};
};

// The reset values: no link, no folder, slot 0, no copy, no names. The
// request file name is kept.
void ResetLinkState(LinkState& s);

// A value of the request file: at most 259 bytes as the file holds them.
CString RequestValue(const CIniSettings& ini, const char* section, const CString& key);
// A decimal integer as the C library reads it: leading blanks and a sign,
// then digits; anything else gives 0. Out of range numbers are clamped.
int RequestInt(const CString& text);

// What the request file's sections give. The project file name
// ("FileName") is returned in projectFile: empty, or the name's path in the
// exchange folder (LinkPath). Every name must stay inside the exchange
// folder: a name that leads out of it ("../x", "/etc/x", a link out, also
// one to a file not there yet) is refused, left empty in the state (a slot
// whose result or soil name is refused is marked), and returned.
std::vector<CString> ParseLinkRequest(const CIniSettings& ini, LinkState& s, CString& projectFile);

// Whether name, taken in folder (the working folder when folder is empty),
// names a file inside that folder or one of its subfolders, every symbolic
// link on the way followed as opening the name for writing follows it.
bool StaysInFolder(const CString& folder, const CString& name);

// folder + separator + name.
CString InFolder(const CString& folder, const CString& name);

// The file a name of the request stands for, the one StaysInFolder checks:
// empty for an empty name, a full path as it is, any other name (with
// folders in it or not) in the exchange folder.
CString LinkPath(const CString& folder, const CString& name);

}  // namespace xchg
