// The program's entry point. Until the windows arrive it runs from the
// command line: it shows the product and what it was asked to open.
#include <cstdio>

#include "core/geometry/library_globals.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

int main(int argc, char** argv) {
  // Message boxes shown without a caption carry the product's title.
  plat::SetApplicationTitle(GetAppTitleStr());
  CString title = GetAppTitleStr() + " " + GetAppVersionStr(-1);
  std::printf("%s\n", title.c_str());
  for (int i = 1; i < argc; ++i) std::printf("%s\n", Format("引数 %d: %s", i, argv[i]).c_str());
  return 0;
}
