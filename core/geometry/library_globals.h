// Process-wide state and services of the core library: the product's title
// and version texts, the document version that every Serialize consults, the
// visibility of construction methods, and the paths of the program and its
// system data folder.
#pragma once

#include "platform/core/cstring.h"

// The product's name, "KORVENTA".
CString GetAppTitleStr();
// The sub-title of the product: always empty.
CString GetAppSubTitleStr(int kind);
// The version as text: form 0 "13", form 1 "13.0", any other form "13.03".
CString GetAppVersionStr(int form);

// The version of the project archive being read or written (0 until set).
int _talGetDocVer();
void _talSetDocVer(int version);

// Whether construction method 0 to 14 is offered in the method choice.
// Other codes: not visible, and setting them does nothing.
bool _IsVisibleKoho(int method);
void _SetVisibleKoho(int method, bool visible);

// The folder of the program, ending with a separator.
CString _GetAppPath();
// The folder of the system data files: the program folder + "SystemData/".
CString _GetSystemFilePath();
// path without its first folder.GetLength() characters when folder occurs in
// path (letter case ignored); otherwise path unchanged.
CString _GetFileName(const CString& path, const CString& folder);
// folder/name.ext, or the first of folder/name(2).ext, folder/name(3).ext, ...
// that names no existing file.
CString _GetCurrentPath(const CString& folder, const CString& name, const CString& ext);
// Replaces the characters file names forbid (\ / * : ? < > " |) by their
// full-width forms, in place.
void TranslateToSafeFileName(CString& name);
