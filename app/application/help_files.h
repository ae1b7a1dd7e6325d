// The help files the program ships beside itself: the manuals in the system
// folder and the Readme in the program folder, opened with the desktop's
// default program.
#pragma once

#include "platform/core/cstring.h"

// Opens the file with the desktop's default program. A file that is not
// there, or that the desktop cannot open, is told in a message box that says
// what it is ("マニュアル", "Readme") and names the file; false then.
bool OpenHelpFile(const CString& path, const CString& what);
