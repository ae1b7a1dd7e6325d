// The project file type on the desktop: the shared MIME type of "*.tl13"
// (the extension the program writes) and the desktop entry that opens such
// a file with the program, written under the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share) at start-up.
#pragma once

#include "platform/core/cstring.h"

namespace shell {
constexpr const char* kProjectMimeType = "application/x-korventa13";
// The MIME package and the desktop entry for a program path.
CString ProjectMimeXml();
CString DesktopEntry(const CString& program);
// Writes both under dataFolder ("mime/packages/", "applications/") when
// they differ from what is there; false when a file could not be written.
bool RegisterProjectFileType(const CString& dataFolder, const CString& program);
// The user's data folder ("" when neither variable is set).
CString UserDataHome();
}  // namespace shell
