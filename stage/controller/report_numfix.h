// The numeric library's field texts that the report values need, kept here
// until the platform's numeric library offers them; then this file goes and
// the callers use the platform's functions of the same names.
#pragma once

namespace stagefix {

// A number in a field of width characters, right-aligned: rounded half up at
// points - 1 decimals, points counting the decimal point with the decimals
// (points 1 writes "12." with the point and no decimals; 0 or less writes an
// integer without a point). A text longer than the width is width '#'s (one
// at least), so it begins with "#". Returns buffer (256 characters at least).
char* AdjustPointNum(double value, int width, int points, char* buffer);
// As AdjustPointNum; a value equal to blank (compared exactly) is "".
char* AdjustPointNumBlank(double value, int width, int points, double blank, char* buffer);

}  // namespace stagefix
