// The numeric rounding library: a value rounded to a multiple of a step.
// Each treats a quotient value / step that lies within a hair of a whole number
// as that whole number, so products such as 0.29 * 24600 = 7133.999... round
// as the decimal 7134 would. The hair is 1e-9 of the quotient (a relative
// error of the value), at most a millionth of a step, so a real fraction of a
// step in a large value still counts.
// Negative values round on their magnitude: RoundUp moves away from zero,
// RoundDown towards zero, f8_45 takes halves away from zero, RoundJIS takes
// halves to the even multiple (JIS Z 8401). A step of zero or less, NaN and
// infinities return the value unchanged. A result of zero is always +0.
#pragma once

double f8_45(double value, double step);
double RoundUp(double value, double step);
double RoundDown(double value, double step);
double RoundJIS(double value, double step);
