// The one path taken by operations whose subsystem is not in the program yet:
// it tells the user plainly (an error message box naming the operation as the
// user knows it: the menu item's text or the dialog's caption, never a name
// from the code) and returns a failure for the caller to pass on. It never
// reports success. Every caller is listed in docs/ARCHITECTURE.md so it can
// be removed when its subsystem arrives.
#pragma once

#include "platform/core/cstring.h"

// "この機能はまだ組み込まれていません。（name）": the one text of the notice.
CString NotBuiltText(const char* name);

// Shows NotBuiltText(name) and returns 0.
int NotBuiltYet(const char* name);
