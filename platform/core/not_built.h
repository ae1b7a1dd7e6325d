// The one path taken by operations whose subsystem is not in the program yet:
// it tells the user plainly (an error message box naming the feature) and
// returns a failure for the caller to pass on. It never reports success.
// Every caller is listed in docs/ARCHITECTURE.md so it can be removed when
// its subsystem arrives.
#pragma once

// Shows "この機能はまだ組み込まれていません。(feature)" and returns 0.
int NotBuiltYet(const char* feature);
