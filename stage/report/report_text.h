// The number texts of the report tables: a value in a field of a width with
// the decimals of a unit kind, rounded half up or cut, and the blank field
// for no value; counts as integers of a width.
#pragma once

#include "platform/core/cstring.h"

namespace report {

CString Half(double value, int width, int kind);       // half up
CString HalfBlank(double value, int width, int kind);  // half up, no value blank
CString Cut(double value, int width, int kind);        // cut
CString CutBlank(double value, int width, int kind);   // cut, no value blank
CString Count(int value, int width);

// A field width of the decimals of unit kind plus extra characters.
int Digits(int kind, int extra);

// What a cost or a day count of a trial arrangement reads when it was not
// worked out (no estimate, or a size the unit prices do not cover), in the
// printed and the Word lists alike.
inline constexpr const char* kNotEstimated = "未算定";

// The strength-type text of a slice table.
CString StrengthText(int type);

// The printed number of slice index i with the merged run first..last (-1
// for none) counted as one slice.
int SliceNumber(int i, int first, int last);

}  // namespace report
