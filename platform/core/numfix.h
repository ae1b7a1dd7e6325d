// The numeric rounding library: a value rounded to a multiple of a step.
// Each treats a quotient value / step that lies within a hair (1e-9 of a step,
// relative to its size) of a whole number as that whole number, so products
// such as 0.29 * 24600 = 7133.999... round as the decimal 7134 would.
// Negative values round on their magnitude: RoundUp moves away from zero,
// RoundDown towards zero, f8_45 takes halves away from zero, RoundJIS takes
// halves to the even multiple (JIS Z 8401). A step of zero or less, NaN and
// infinities return the value unchanged.
#pragma once

double f8_45(double value, double step);
double RoundUp(double value, double step);
double RoundDown(double value, double step);
double RoundJIS(double value, double step);
