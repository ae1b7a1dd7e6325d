// Picking the link mode's arguments from the command line.
#include "app/exchange/link_command_line.h"

#include <cstring>

namespace xchg {

// Scans for the first "-pws" and copies what follows it into a LinkStart. That first switch
// decides: if its sub-mode or folder is missing or wrong, the untouched default is returned and no
// later switch is tried.
LinkStart FindLinkStart(int argc, char** argv) {
  LinkStart s;
  if (!argv) return s;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i] || std::strcmp(argv[i], "-pws") != 0) continue;
    const char* sub = i + 1 < argc ? argv[i + 1] : nullptr;
    const char* folder = i + 2 < argc ? argv[i + 2] : nullptr;
    if (!sub || (std::strcmp(sub, "-new") != 0 && std::strcmp(sub, "-load") != 0)) return s;
    if (!folder || !*folder) return s;
    s.start = true;
    s.mode = argv[i];
    s.subMode = sub;
    s.folder = folder;
    if (i + 3 < argc && argv[i + 3]) s.request = argv[i + 3];
    return s;
  }
  return s;
}

}  // namespace xchg
