// The unit rounding's shortcuts (the written-out steps and their whole
// inverses, the roundings' integer floor) held to the formulas they replace:
// the earlier working, kept here as it stood, must give the same bits for
// every value, step, digit count and round type.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"

namespace {

// ---- The earlier working ----
namespace old {

// Up and Down mean towards +infinity and -infinity, as Apply swaps them for negative values.
// HalfUp and HalfEven work on the magnitude, so with step 1 HalfUp takes -2.5 to -3.
enum class Mode { HalfUp, Up, Down, HalfEven };

// Dividing by a whole inverse avoids the step's binary error: 1235 steps of 0.0010000000000000002
// multiply to 1.2350000000000003, while 1235 / 1000 gives 1.235. A step such as 0.3, whose inverse
// 3.33 is not near a whole number, is multiplied.
double Multiple(double n, double step) {
  if (step < 1.0) {
    double inv = 1.0 / step;
    double r = std::round(inv);
    if (std::fabs(inv - r) < 1e-9 * r) return n / r;
  }
  return n * step;
}

// Tolerance in units of steps: a billionth of the quotient, but at least 1e-9 and capped at 1e-6
// from a quotient of 1000 on. The last term grows with q because the spacing of doubles does; at
// 1e12 it adds 0.001.
double Hair(double q) {
  const double relative = 1e-9 * (q > 1.0 ? q : 1.0);
  return (relative < 1e-6 ? relative : 1e-6) + 1e-15 * q;
}

double Apply(double value, double step, Mode mode) {
  // Written as a negated comparison so that a NaN step is turned away along with zero and negative
  // ones.
  if (!(step > 0.0) || !std::isfinite(value) || !std::isfinite(step)) return value;
  const double mag = std::fabs(value);
  double q = mag / step;
  // Close to 2^53 (about 9.007e15) a double has no fraction left to round, so the value goes back
  // unchanged.
  if (q >= 9.0e15) return value;
  const double nearest = std::round(q);
  const double hair = Hair(q);
  // The work below is on the magnitude, where down for a negative value means a larger magnitude.
  // For -1.2346 and three digits, Up becomes Down, 1234.6 falls to 1234 and the result is -1.234.
  if (value < 0.0 && (mode == Mode::Up || mode == Mode::Down)) mode = mode == Mode::Up ? Mode::Down : Mode::Up;
  double n;
  // Snapping comes before the mode is looked at. Otherwise a quotient of 1233.9999999999998, which
  // stands for 1234, would go down to 1233.
  if (std::fabs(q - nearest) <= hair) {
    n = nearest;
  } else {
    const double fl = std::floor(q);
    const double frac = q - fl;
    switch (mode) {
      case Mode::Up: n = fl + 1.0; break;
      case Mode::Down: n = fl; break;
      // Half less the tolerance still counts as a half: 1.005 on two digits gives a quotient just
      // under 100.5 and still goes to 101 steps, 1.01.
      case Mode::HalfUp: n = (frac >= 0.5 - hair) ? fl + 1.0 : fl; break;
      case Mode::HalfEven:
        // A tie goes to the even neighbour: with step 1, 2.5 gives 2 and 3.5 gives 4.
        if (std::fabs(frac - 0.5) <= hair) n = (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1.0;
        else n = frac > 0.5 ? fl + 1.0 : fl;
        break;
      default: n = fl; break;
    }
  }
  // Leaves before the sign is put back, so a small negative value rounds to +0.0 and not -0.0. The
  // bit comparison sees the difference.
  if (n == 0.0) return 0.0;
  double r = Multiple(n, step);
  return value < 0.0 ? -r : r;
}

// Values from zero up use the plain truncation formulas and keep the step's binary error, since
// they multiply by the step; negative ones and NaN go through Apply.
double Round(double value, int code) {
  if (value <= -9e32 || value == 9e32 || CUnitFilter::m_bRoundValue == 0) {
    // The marks are tested ahead of the switch, so they become NO_VALUE even with rounding off.
    // -8.99e32 is still an ordinary value.
    if (value <= -9e32 || value == 9e32) return NO_VALUE;
    return value;
  }
  // Digits and RoundType come from the code under test, so the comparison covers the arithmetic
  // and not the lookup of a code.
  const int n = unit_round::Digits(code);
  const double step = std::pow(0.1, n);
  // Steps for 0 to 15 digits are known to be positive and finite. Outside that range 400 digits
  // underflow to 0 and -400 overflow to infinity, and the value is returned as it is.
  if (!(n >= 0 && n < 16) && (!(step > 0.0) || !std::isfinite(step))) return value;
  switch (unit_round::RoundType(code)) {
    case CUnitFilter::ROUND_UP:
      // Not a true ceiling: a value up to 0.00001 step above a multiple stays on it. On two digits
      // 1.2301 gives 123.01 + 0.99999 = 124.00999, so 124 steps.
      if (value >= 0.0) return step * std::trunc(value / step + 0.99999);
      return Apply(value, step, Mode::Up);
    case CUnitFilter::ROUND_DOWN:
      if (value >= 0.0) return step * std::trunc(value / step + 0.00001);
      return Apply(value, step, Mode::Down);
    case CUnitFilter::ROUND_HALF_UP:
      if (value >= 0.0) return step * std::trunc(value / step + 0.5);
      return Apply(value, step, Mode::HalfUp);
    default:
      return value;
  }
}

}  // namespace old

// Comparing bits tells 0.0 from -0.0 and lets a NaN match itself; == does neither.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Values that probe every branch: signed zeros, halves and near-halves of
// the steps, binary-error products, the no-value marks, the size limits of
// the quotient, infinities and NaN; then random values of every size and
// random bit patterns.
std::vector<double> Probes() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 4503599627370496 is 2^52, from which doubles carry no fraction; 4503599627370495.5 is the last
  // half below it.
  std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.05, -0.05, 0.005, -0.005, 0.0049999,
                           -0.0049999, 0.29 * 24600, -0.29 * 24600, 12345678.995, -12345678.995, 1.005, -1.005,
                           2.675, -2.675, 1e15, -1e15, 9e15, -9e15, 4503599627370496.0, -4503599627370496.0,
                           4503599627370495.5, -4503599627370495.5, 1e300, -1e300, 9e32, -9e32, NO_VALUE, -8.99e32,
                           inf, -inf, nan, -nan, 5e-324, -5e-324, std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max()};
  for (int n = 0; n < 16; ++n) {
    const double step = std::pow(0.1, n);
    for (int k : {1, 2, 3, 7, 10, 99, 12345}) {
      for (double frac : {0.0, 0.5, 0.49999999, 0.50000001, 0.99999, 0.00001, 0.999999999, 1e-10}) {
        const double x = (k + frac) * step;
        v.push_back(x);
        v.push_back(-x);
        // The neighbouring doubles catch a shortcut that is off by one bit at a boundary: the
        // positive probe moves towards zero, the negative one away from it.
        v.push_back(std::nextafter(x, 0.0));
        v.push_back(-std::nextafter(x, inf));
      }
    }
  }
  // The fixed seed lets a failure be repeated.
  std::mt19937_64 rng(26);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 40);
  for (int i = 0; i < 3000; ++i) v.push_back(unit(rng) * std::pow(10.0, exponent(rng)));
  for (int i = 0; i < 500; ++i) v.push_back(std::bit_cast<double>(rng()));
  return v;
}

TEST(UnitRound, WrittenOutStepsAreThePowersAndInversesTheRoundingsFind) {
  for (int n = 0; n < unit_round::kTabledDigits; ++n) {
    const double step = std::pow(0.1, static_cast<double>(n));
    EXPECT_EQ(Bits(unit_round::kSteps[static_cast<std::size_t>(n)]), Bits(step)) << n;
    // Entry 0 must be 0, since a step of 1 counts as having no whole inverse.
    EXPECT_EQ(Bits(unit_round::kWholeInverses[static_cast<std::size_t>(n)]), Bits(WholeInverseOf(step))) << n;
  }
  // 1/0.001 is 999.9999999999998 (0x1.f3ffffffffffep+9): taken as 1000. A
  // step of 1 or more, one that is no inverse, and nonsense give 0.
  EXPECT_EQ(WholeInverseOf(0.0010000000000000002), 1000.0);
  EXPECT_EQ(WholeInverseOf(1.0), 0.0);
  EXPECT_EQ(WholeInverseOf(0.3), 0.0);  // 1/0.3 = 3.33..
  // The inverse overflows to infinity here.
  EXPECT_EQ(WholeInverseOf(5e-324), 0.0);
  EXPECT_EQ(WholeInverseOf(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(UnitRound, RoundingLibraryGivesTheEarlierBitsForEveryValueAndStep) {
  const std::vector<double> values = Probes();
  std::vector<double> steps(unit_round::kSteps.begin(), unit_round::kSteps.end());
  for (double s : {0.5, 0.25, 0.3, 2.0, 5.0, 10.0, 1000.0, 1e-20, 1e-300, 5e-324, 0.0, -0.0, -0.1, 1e300})
    steps.push_back(s);
  steps.push_back(std::numeric_limits<double>::infinity());
  steps.push_back(std::numeric_limits<double>::quiet_NaN());
  int failures = 0;
  for (double step : steps) {
    // For steps without a whole inverse this is 0, so the three-argument forms are also run with
    // that 0.
    const double whole = WholeInverseOf(step);
    for (double v : values) {
      const double want[4] = {old::Apply(v, step, old::Mode::HalfUp), old::Apply(v, step, old::Mode::Up),
                              old::Apply(v, step, old::Mode::Down), old::Apply(v, step, old::Mode::HalfEven)};
      const double got[7] = {f8_45(v, step),           RoundUp(v, step),           RoundDown(v, step),
                             RoundJIS(v, step),        f8_45(v, step, whole),      RoundUp(v, step, whole),
                             RoundDown(v, step, whole)};
      // Maps each form to its column in want: form 5, RoundUp with the inverse, is held to column
      // 1, the earlier Up.
      const int of[7] = {0, 1, 2, 3, 0, 1, 2};
      for (int k = 0; k < 7; ++k) {
        // The counter moves only on a mismatch, because the bits are compared first. The first 20
        // are printed and the rest just counted.
        if (Bits(got[k]) != Bits(want[of[k]]) && failures++ < 20)
          ADD_FAILURE() << "form " << k << " value " << std::hexfloat << v << " step " << step << ": "
                        << got[k] << " not " << want[of[k]];
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// The settings are process-wide, so they are saved by hand and put back at the end. The checks in
// between are non-fatal and do not leave the function early.
TEST(UnitRound, UnitRoundingGivesTheEarlierBitsForEveryCodeTypeAndDigitCount) {
  const int savedRound = CUnitFilter::m_bRoundValue, savedType = CUnitFilter::m_RoundType;
  const int savedFs = CUnitFilter::m_RoundTypeFs, savedPr = CUnitFilter::m_RoundTypePr;
  const int savedC = CUnitFilter::m_ValidC, savedFai = CUnitFilter::m_ValidFAI;
  const int savedVFs = CUnitFilter::m_ValidFs, savedKh = CUnitFilter::m_ValidKh;
  const int savedVPr = CUnitFilter::m_ValidPr, savedMesh = CUnitFilter::m_ValidMesh;
  // Every fifth probe (the fixed ones, the steps' halves and the random ones
  // alike).
  std::vector<double> values;
  const std::vector<double> probes = Probes();
  // Probes around the steps come in groups of four, so a stride of five reaches each of the four
  // forms in turn.
  for (std::size_t i = 0; i < probes.size(); i += 5) values.push_back(probes[i]);
  int failures = 0;
  // The settable digit counts: inside the table, past it, negative, so large
  // that the step vanishes (400) or overflows (-400).
  for (int digits : {0, 2, 15, 16, 20, -1, 400, -400}) {
    // All six counts get the same value, so each adjustable code meets it whichever setting it
    // reads. The round types below are set together for the same reason.
    CUnitFilter::m_ValidC = CUnitFilter::m_ValidFAI = CUnitFilter::m_ValidFs = digits;
    CUnitFilter::m_ValidKh = CUnitFilter::m_ValidPr = CUnitFilter::m_ValidMesh = digits;
    for (int on : {1, 0}) {
      CUnitFilter::m_bRoundValue = on;
      for (int type : {0, 1, 2, 3}) {
        if (on == 0 && type != 2) continue;  // the type is not read
        CUnitFilter::m_RoundType = CUnitFilter::m_RoundTypeFs = CUnitFilter::m_RoundTypePr = type;
        for (int code = 0; code <= 70; ++code) {
          for (double v : values) {
            const double want = old::Round(v, code), got = unit_round::Round(v, code);
            if (Bits(got) != Bits(want) && failures++ < 20)
              ADD_FAILURE() << "code " << code << " type " << type << " digits " << digits << " on " << on
                            << " value " << std::hexfloat << v << ": " << got << " not " << want;
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  CUnitFilter::m_bRoundValue = savedRound;
  CUnitFilter::m_RoundType = savedType;
  CUnitFilter::m_RoundTypeFs = savedFs;
  CUnitFilter::m_RoundTypePr = savedPr;
  CUnitFilter::m_ValidC = savedC;
  CUnitFilter::m_ValidFAI = savedFai;
  CUnitFilter::m_ValidFs = savedVFs;
  CUnitFilter::m_ValidKh = savedKh;
  CUnitFilter::m_ValidPr = savedVPr;
  CUnitFilter::m_ValidMesh = savedMesh;
}

}  // namespace
