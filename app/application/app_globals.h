// The program-wide values of the application shell: the current project
// path as the rest of the program sees it, the project's modified flag, the
// member-spec catalogue and the soil-type list, and the path of a file
// dropped on the main window.
#pragma once

#include "platform/core/cstring.h"

class CKikaku;
class CGeologyArray;

// The name of a project that has no file yet.
inline constexpr const char* kUntitledProject = "無題.tl13";

// The current project path; "無題.tl13" at load. The cases film into its
// folder (CCase::m_pMoviePath) and the main frame titles itself with it.
extern CString g_strProjectPath;
// 1 while the project has unsaved changes.
extern int g_bProjectModified;
// The member-spec catalogue, from start to exit.
extern CKikaku* g_pKikaku;
// The soil-type list, from start to exit.
extern CGeologyArray* g_pGeologyArray;
// True until the first open request of the run has been served.
extern bool g_bFirstDDE;
// The file dropped on the main window; the main frame fills it before it
// calls CTaluskApp::OpenDroppedFile.
extern CString g_szDropFile;
// The value names of the recent-file list: "File1" to "File10".
CString RecentFileValueName(int entry);
