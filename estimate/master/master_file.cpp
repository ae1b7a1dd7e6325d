/*
 * Cuts a path after its last slash or backslash, giving the bare name that LoadMasterFile and
 * SaveMasterFile record.
 */
#include "estimate/master/master_file.h"

namespace talcost {

CString FileNameOf(const CString& path) {
  const std::string& s = path.str();
  const auto slash = s.find_last_of("/\\");
  // Without a separator the path is already the name; a path ending in one gives an empty name.
  return slash == std::string::npos ? path : CString(s.substr(slash + 1));
}

}  // namespace talcost
