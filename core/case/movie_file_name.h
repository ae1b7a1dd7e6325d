// The name of the AVI movie of a case's stage: beside the project file,
// "<project>_<case>_第<n>ステージ.avi", or "無題.avi" while the project has no path.
#pragma once

#include "platform/core/cstring.h"

// projectPath may be null. The case name is made safe as one file name (the
// characters file names forbid become their full-width forms), so the movie
// always lies in the project's own folder whatever the case is called.
CString MovieFileName(const CString* projectPath, const CString& caseName, int stage);
