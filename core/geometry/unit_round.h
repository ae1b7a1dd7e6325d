// The rounding of CUnitFilter::RoundUnit as inline functions, for the loops
// that round every value they compute (the slices of a search): a constant
// code folds to its digit count and round type. CUnitFilter's functions are
// these, so both give the same doubles.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "core/geometry/unit_filter.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"

// The rounding runs for every value of every slice of a search: it is
// inlined wherever it is called, so that a constant code folds.
namespace unit_round {

// Digits after the decimal point of a code (0 for unknown codes).
[[gnu::always_inline]] inline int Digits(int code) {
  switch (code) {
    case 61:
      return 0;
    case 26: case 27: case 40: case 41: case 42: case 44: case 62:
      return 1;
    case 1: case 15: case 16: case 17: case 24: case 28: case 29: case 31:
    case 32: case 36: case 38: case 39: case 43: case 48: case 59: case 64:
      return 2;
    case 2: case 5: case 6: case 7: case 8: case 18: case 19: case 20: case 22:
    case 30: case 33: case 34: case 35: case 45: case 46: case 47: case 49: case 50:
    case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 63:
      return 3;
    case 9: case 23: case 37: case 65:
      return 4;
    case 66:
      return 5;
    case 4: case 11: case 12: case 67:
      return 6;
    case 68:
      return 7;
    case 3:
      return CUnitFilter::m_ValidC;
    case 10:
      return CUnitFilter::m_ValidFAI;
    case 13: case 14:
      return CUnitFilter::m_ValidFs;
    case 21:
      return CUnitFilter::m_ValidKh;
    case 25:
      return CUnitFilter::m_ValidPr;
    case 60:
      return CUnitFilter::m_ValidMesh;
    default:
      return 0;
  }
}

[[gnu::always_inline]] inline int RoundType(int code) {
  if (code == 13 || code == 14) return CUnitFilter::m_RoundTypeFs;
  if (code == 25) return CUnitFilter::m_RoundTypePr;
  return CUnitFilter::m_RoundType;
}

// The steps of the usual digit counts (0 to 15): the double 0.1 raised to
// the digit count as std::pow gives it, so two digits give
// 0.010000000000000002 rather than 0.01; each above 0 and finite. Written
// out so that a constant code folds to its step (the unit rounding tests
// hold them to std::pow's).
inline constexpr int kTabledDigits = 16;
inline constexpr std::array<double, kTabledDigits> kSteps = {
    0x1p+0,
    0x1.999999999999ap-4,
    0x1.47ae147ae147cp-7,
    0x1.0624dd2f1a9fdp-10,
    0x1.a36e2eb1c432ep-14,
    0x1.4f8b588e368f2p-17,
    0x1.0c6f7a0b5ed8fp-20,
    0x1.ad7f29abcaf4bp-24,
    0x1.5798ee2308c3dp-27,
    0x1.12e0be826d697p-30,
    0x1.b7cdfd9d7bdbfp-34,
    0x1.5fd7fe1796499p-37,
    0x1.19799812dea14p-40,
    0x1.c25c268497687p-44,
    0x1.6849b86a12bap-47,
    0x1.203af9ee7561ap-50,
};
// WholeInverseOf of each of those steps (the roundings' test of 1 / step
// against the whole number nearest to it): 0 for the step 1; the 15-digit
// step's inverse lies nearest to 999999999999999.
inline constexpr std::array<double, kTabledDigits> kWholeInverses = {
    0,
    10,
    100,
    1000,
    10000,
    100000,
    1000000,
    10000000,
    100000000,
    1000000000,
    10000000000,
    100000000000,
    1000000000000,
    10000000000000,
    100000000000000,
    999999999999999,
};

// The step of a code.
[[gnu::always_inline]] inline double Step(int code) {
  const int n = Digits(code);
  if (n >= 0 && n < kTabledDigits) return kSteps[static_cast<std::size_t>(n)];
  return std::pow(0.1, n);
}

// RoundUnit with value rounding switched off: only the no-value check.
[[gnu::always_inline]] inline double Unrounded(double value) {
  if (value <= -9e32 || value == 9e32) return NO_VALUE;
  return value;
}

// std::trunc of a value that is not negative (nor NaN), without the library
// call: below 2^52 the integer conversion drops the same fraction and the
// whole part converts back exactly; from 2^52 on every double is whole.
[[gnu::always_inline]] inline double TruncNonNegative(double x) {
  return x < 4503599627370496.0 ? static_cast<double>(static_cast<long long>(x)) : x;
}

// The step of digit count n and its WholeInverseOf; false when the count is
// so large that the step vanishes (or overflows), which leaves a value as it
// is.
[[gnu::always_inline]] inline bool StepOf(int n, double& step, double& whole) {
  if (n >= 0 && n < kTabledDigits) {
    step = kSteps[static_cast<std::size_t>(n)];
    whole = kWholeInverses[static_cast<std::size_t>(n)];
    return true;
  }
  step = std::pow(0.1, n);
  if (!(step > 0.0) || !std::isfinite(step)) return false;
  whole = WholeInverseOf(step);
  return true;
}

// CUnitFilter::RoundUnit. A value of 0 or more (the usual one) is asked
// about first, and the usual round type, half up, first of the types.
[[gnu::always_inline]] inline double Round(double value, int code) {
  double step, whole;
  if (value >= 0.0) {
    if (value == 9e32) return NO_VALUE;
    if (CUnitFilter::m_bRoundValue == 0 || !StepOf(Digits(code), step, whole)) return value;
    // Truncation of the quotient in steps (TruncNonNegative is std::trunc
    // there).
    const int type = RoundType(code);
    if (type == CUnitFilter::ROUND_HALF_UP) return step * TruncNonNegative(value / step + 0.5);
    if (type == CUnitFilter::ROUND_DOWN) return step * TruncNonNegative(value / step + 0.00001);
    if (type == CUnitFilter::ROUND_UP) return step * TruncNonNegative(value / step + 0.99999);
    return value;
  }
  // Below 0, or NaN (which every rounding returns as it is).
  if (value <= -9e32) return NO_VALUE;
  if (CUnitFilter::m_bRoundValue == 0 || !StepOf(Digits(code), step, whole)) return value;
  const int type = RoundType(code);
  if (type == CUnitFilter::ROUND_HALF_UP) return f8_45(value, step, whole);
  if (type == CUnitFilter::ROUND_DOWN) return RoundDown(value, step, whole);
  if (type == CUnitFilter::ROUND_UP) return RoundUp(value, step, whole);
  return value;
}

}  // namespace unit_round
