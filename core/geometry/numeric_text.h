// Small numeric and text helpers shared by the engine and the reports:
// decimal rounding, range tests, report texts and the message pump of long
// loops.
#pragma once

#include "platform/core/cstring.h"

// x rounded half up (towards +infinity) at n decimals; n may be negative.
// A value a hair below a half because of its binary form is still raised
// (2.675 -> 2.68), and tiny negative values give 0, never -0.
double RoundValue(double x, long n);
// x rounded half up to a multiple of step; a step of zero or less gives the
// no-value double (x = 0 gives 0 whatever the step).
double RoundAnyValue(double x, double step);
// min(a, b) - tol <= x <= max(a, b) + tol.
bool IsInRange(double a, double b, double x, double tol);
// x limited to the closed range between a and b (in either order).
double ClampInRange(double a, double b, double x);

// "%d".
CString IntStr(int value);
// Whether value is a no-value mark: the no-value double -9e32 or +9e32 (what
// searches and extremes give for "none"), compared exactly.
bool IsNoValueMark(double value);
// The value in fixed-point notation with decimals decimals (0 to 15), in the
// C locale; a no-value mark gives "", so an unset value never reaches a page
// as a number; an infinity or NaN gives "" too, never "inf" or "nan".
CString FixedStr(double value, int decimals);
// FixedStr in round brackets, "(1.50)"; "" for a no-value mark or no number.
CString FixedStrInBrackets(double value, int decimals);
// A count as "%d"; "" below zero (-1 is the unset count).
CString CountStr(int count);
// The text of a range from its two ends: one end when both are equal or the
// other is empty, else "from ～ to"; "" when both are empty.
CString RangeStr(const CString& from, const CString& to);
// Exponent notation: mantissa with digits decimals, "E", the exponent without
// sign or leading zeros ("1.23E4", "1.23E-4"). truncate cuts the decimals,
// otherwise they are rounded. The no-value double (and +9e32) gives "", an
// infinity or NaN too.
CString ExpStr(double value, int digits, bool truncate);
// The text without leading and trailing white space.
CString Trim(const CString& text);
// unit repeated count times (empty for count <= 0).
CString GetSpace(int count, const CString& unit);
// text right-aligned in a field of width Shift-JIS bytes (a double-byte
// character takes two); a longer text comes back whole; a negative width
// aligns left.
CString RightStr(const CString& text, int width);
// A printf format for a fixed-point number: width 8, precision 2 and the suffix
// "m" give "%8.2fm"; width -1 leaves the width out.
CString FloatFmtStr(int width, int precision, const CString& suffix);
// Dispatches the events that are waiting and returns when none are left. A
// quit request stays pending for the main loop.
void DoEventsVC();
