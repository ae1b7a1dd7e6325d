// Typing into a numeric edit key by key: the texts a person passes through
// on the way to an accepted number.
#pragma once

#include "platform/core/cstring.h"

class CZ_Edit;

// A text that typing may still turn into an accepted number: a number outside
// the edit's range ("4" on the way to 45 in 10-80) or a sign or point without
// digits yet. The desktop keeps such a text shown while the edit has the focus
// and checks it with CZ_Edit::UserType when the focus leaves.
bool IsUnfinishedNumber(const CZ_Edit& edit, const CString& text);
