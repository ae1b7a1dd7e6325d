// The numeric rounding library: a value rounded to a multiple of a step.
// Each treats a quotient value / step that lies within a hair of a whole number
// as that whole number, so products such as 0.29 * 24600 = 7133.999... round
// as the decimal 7134 would. The hair is 1e-9 of the quotient (a relative
// error of the value), at most a millionth of a step, so a real fraction of a
// step in a large value still counts.
// RoundUp gives the smallest multiple not below the value and RoundDown the
// largest not above it, for either sign (-1.5 goes up to -1 and down to -2).
// f8_45 takes halves away from zero (-2.5 gives -3), RoundJIS takes halves to
// the even multiple (JIS Z 8401). A step of zero or less, NaN and infinities
// return the value unchanged. A result of zero is always +0.
#pragma once

double f8_45(double value, double step);
double RoundUp(double value, double step);
double RoundDown(double value, double step);
double RoundJIS(double value, double step);

// The whole number 1 / step is taken for when the step is its inverse (0.001
// gives 1000; a multiple of such a step is worked out as a quotient by it),
// else 0 (a step of 1 or more, or one that is no such inverse). A step used
// for many values has it worked out once and given to the forms below, which
// are the ones above with that number at hand.
double WholeInverseOf(double step);
double f8_45(double value, double step, double wholeInverse);
double RoundUp(double value, double step, double wholeInverse);
double RoundDown(double value, double step, double wholeInverse);

// The decimal text of the value rounded half up at the step's resolution into
// buffer (at least 256 characters): a minus sign when negative, the integer
// digits and, for a step below 1, the point and one digit per decimal place of
// the step (0.001 gives three). A step of zero or less, NaN or infinity, and a
// value whose text would not fit give "#". Returns buffer.
char* NumToStr(double value, double step, char* buffer);

// A number in a field of width characters, right-aligned: rounded half up at
// points - 1 decimals, points counting the decimal point with the decimals
// (points 1 writes "12." with the point and no decimals; 0 or less writes an
// integer without a point). A text longer than the width is width '#'s (one
// at least), so it begins with "#". Returns buffer (256 characters at least).
char* AdjustPointNum(double value, int width, int points, char* buffer);
// As AdjustPointNum; a value equal to blank (compared exactly) is "".
char* AdjustPointNumBlank(double value, int width, int points, double blank, char* buffer);
// An integer right-aligned in width characters ('#'s when it does not fit).
// The mode is accepted for the callers and does not change the text.
char* AdjustPointInt(int value, int width, int mode, char* buffer);
// The value with n significant digits (n 1 to 15), rounded half up: 19.14
// with 3 is "19.1", 1 with 3 is "1.00", 1234.5 with 3 is "1235".
char* NumToValidStr(double value, int n, char* buffer);
// The same as a number: the value kept to n significant digits.
double NumToValidNum(double value, int n);
