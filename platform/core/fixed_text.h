// A number with a fixed count of decimals, as the edits and the grid's
// number cells show it.
#pragma once

#include "platform/core/cstring.h"

// "%.*f" in the C locale; a value that shows as zero is written without a
// minus sign ("0.000", never "-0.000": -0 typed, or a small negative
// rounded away, is zero).
CString FixedText(double v, int decimals);
