// A new file of a name no other file has, in the user's folder for
// temporary files or in a folder given.
#pragma once

#include "platform/core/cstring.h"

namespace plat {
// Creates an empty file "<stem>XXXXXX<ext>" with a unique middle part in
// folder (the folder for temporary files when it is empty) and returns its
// path; empty when no such file could be made.
CString NewTempFile(const char* stem, const char* ext, const CString& folder = CString());
// The folder for temporary files as the system names it (TMPDIR, else
// /tmp), also when it is missing.
CString TempFolder();
}  // namespace plat
