// The link mode's part of the command line: "-pws", then "-new" or "-load",
// the exchange folder and optionally the request file's name.
#pragma once

#include <string>

namespace xchg {

struct LinkStart {
  bool start = false;  // the arguments ask for the link mode
  std::string mode;
  std::string subMode;
  std::string folder;
  std::string request;  // empty: the default request file
};

// Looks for the link switch among argv[1..]. Anything else after the
// switch ("-pws" alone, another sub-mode, no folder) starts no link.
LinkStart FindLinkStart(int argc, char** argv);

}  // namespace xchg
