// Where a file dialog proposes a user's file: beside the open project, or in
// the folder last chosen for files of that kind, never in the program's own
// folders (its SystemData, PrnFiles and templates are the installation's).
#pragma once

#include <functional>

#include "platform/core/cstring.h"

namespace plat {
// The folder of the open project (empty while it has none); the program
// installs it at start.
void SetDocumentFolderSource(std::function<CString()> source);
// The path a dialog proposes for initialPath: a bare name, a save into the
// program's folder, or an open there of a file the installation does not
// ship, moves to the folder last chosen for defaultExt, else the project's
// folder, else the home folder. Other paths stay.
CString ProposedFilePath(const CString& initialPath, const CString& defaultExt, bool open);
// Remembers the folder of a chosen file for files of defaultExt (this run).
void RememberChosenFolder(const CString& path, const CString& defaultExt);
// Forgets the folders remembered (tests start afresh).
void ForgetChosenFolders();
}  // namespace plat
