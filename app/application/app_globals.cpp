/*
 * Defines the shell's shared values as they stand before start-up and builds the recent-file value
 * names.
 */
#include "app/application/app_globals.h"

#include "platform/core/format.h"

CString g_strProjectPath = kUntitledProject;
int g_bProjectModified = 0;
CKikaku* g_pKikaku = nullptr;
CGeologyArray* g_pGeologyArray = nullptr;
bool g_bFirstDDE = true;
CString g_szDropFile;

// Entry counts from 0: entry 0 gives "File1", entry 9 "File10".
CString RecentFileValueName(int entry) { return Format("File%d", entry + 1); }
