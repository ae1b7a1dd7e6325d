// A stored condition held to the range its dialog keeps it in: read as it
// is inside (its ends too) and as no value where there is none; a value past
// a bound by a rounding's error is that bound; any other value outside, an
// infinity or NaN is no value, never a refused file. A rounded value is
// clamped into its range.
#include "core/stages/condition_limits.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

using cond_limits::Range;

TEST(ConditionLimits, AValueOutsideItsRangeIsReadAsNoValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The step's hundred-thousandth past a bound is still the bound:
  // 1e-4 x 1e-5 = 1e-9 for Fs, 1e-3 x 1e-5 = 1e-8 for Kh, 0.1 x 1e-5 = 1e-6
  // for τc.
  const struct {
    const char* what;
    const Range& range;
    double stored, read;
  } cases[] = {
      {"Fs 0", cond_limits::kFs, 0.0, 0.0},
      {"Fs 99", cond_limits::kFs, 99.0, 99.0},
      {"Fs 1.25", cond_limits::kFs, 1.25, 1.25},
      {"Fs no value", cond_limits::kFs, NO_VALUE, NO_VALUE},
      {"Fs 99 rounded to two decimals", cond_limits::kFs, 9900 * 0.010000000000000002, 99.0},
      {"Fs 99 + 1e-9", cond_limits::kFs, 99 + 0.9e-9, 99.0},
      {"Fs -1e-10", cond_limits::kFs, -1e-10, 0.0},
      {"Fs 99 + 1e-8", cond_limits::kFs, 99 + 1e-8, NO_VALUE},
      {"Fs 99.001", cond_limits::kFs, 99.001, NO_VALUE},
      {"Fs 100.5", cond_limits::kFs, 100.5, NO_VALUE},
      {"Fs -0.001", cond_limits::kFs, -0.001, NO_VALUE},
      {"Fs 1e308", cond_limits::kFs, 1e308, NO_VALUE},
      {"Fs -1e308", cond_limits::kFs, -1e308, NO_VALUE},
      {"Fs +inf", cond_limits::kFs, inf, NO_VALUE},
      {"Fs -inf", cond_limits::kFs, -inf, NO_VALUE},
      {"Fs NaN", cond_limits::kFs, nan, NO_VALUE},
      {"Fs -NaN", cond_limits::kFs, -nan, NO_VALUE},
      {"Fs +9e32", cond_limits::kFs, 9e32, NO_VALUE},
      {"Kh 1", cond_limits::kKh, 1.0, 1.0},
      {"Kh 1 rounded to two decimals", cond_limits::kKh, 1.0000000000000002, 1.0},
      {"Kh 1 + 1e-10", cond_limits::kKh, 1 + 1e-10, 1.0},
      {"Kh 1.0001", cond_limits::kKh, 1.0001, NO_VALUE},
      {"Kh 1.5", cond_limits::kKh, 1.5, NO_VALUE},
      {"τc 0.1", cond_limits::kBond, 0.1, 0.1},
      {"τc 0.1 - 1e-7", cond_limits::kBond, 0.1 - 1e-7, 0.1},
      {"τc 0.05", cond_limits::kBond, 0.05, NO_VALUE},
      {"τc 0", cond_limits::kBond, 0.0, NO_VALUE},
      {"μ 1e308", cond_limits::kMyu, 1e308, NO_VALUE},
      {"σck 99", cond_limits::kStrength, 99.0, 99.0},
      {"σck 100", cond_limits::kStrength, 100.0, NO_VALUE},
      {"Fsa 9.99", cond_limits::kStage4Fs, 9.99, 9.99},
      {"Fsa 10", cond_limits::kStage4Fs, 10.0, NO_VALUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cond_limits::Held(c.stored, c.range), c.read);
    // Through a stored double, as the readers take it.
    CMemFile out;
    {
      CArchive ar(&out, CArchive::store);
      ar << c.stored;
    }
    CMemFile in(out.GetBytes());
    CArchive ar(&in, CArchive::load);
    EXPECT_EQ(cond_limits::Read(ar, c.range), c.read);
  }
}

TEST(ConditionLimits, ARoundedValueIsClampedIntoItsRange) {
  EXPECT_EQ(cond_limits::Clamped(1.0000000000000002, cond_limits::kKh), 1.0);
  EXPECT_EQ(cond_limits::Clamped(1.01, cond_limits::kKh), 1.0);
  EXPECT_EQ(cond_limits::Clamped(-1e-17, cond_limits::kKh), 0.0);
  EXPECT_EQ(cond_limits::Clamped(0.25, cond_limits::kKh), 0.25);
  EXPECT_EQ(cond_limits::Clamped(NO_VALUE, cond_limits::kKh), NO_VALUE);
}

}  // namespace
}  // namespace TALUSK_UNITY_ID
