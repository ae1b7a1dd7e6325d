// The two number-to-text helpers of the estimate's breakdown viewers.
#pragma once

#include "platform/core/cstring.h"

// Empty when value equals blank; else the value with a comma every three
// digits (1234567 -> "1,234,567").
CString GetKingakuMoji(int value, int blank);
// Empty when value equals blank exactly; else the value with the given number
// of decimals in a field of decimals + 1 characters ("%2.1lf" for one).
CString GetValueMoji(double value, int decimals, double blank);
