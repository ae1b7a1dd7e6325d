// A new file of a name no other file has, in the user's folder for
// temporary files.
#pragma once

#include "platform/core/cstring.h"

namespace plat {
// Creates an empty file "<stem>XXXXXX<ext>" with a unique middle part and
// returns its path; empty when no such file could be made.
CString NewTempFile(const char* stem, const char* ext);
}  // namespace plat
