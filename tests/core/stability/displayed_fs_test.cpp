// The shown safety factor is read back without making its text when it has
// few decimals: it must be the very double that the text round trip gives,
// sign of zero included, for every digit count and rounding setting.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/stability/calc_base.h"
#include "platform/core/no_value.h"

namespace {

double ThroughText(double fs) {
  return CUnitFilter::StrToDbl(CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(fs, 13), 13));
}

// Restores the rounding settings the cases change.
struct RoundingSettings {
  int digits = CUnitFilter::ValidDigit(13);
  int type = CUnitFilter::GetRoundTypeFs();
  int on = CUnitFilter::EnableRoundValue(1);
  ~RoundingSettings() {
    CUnitFilter::SetValidFs(digits);
    CUnitFilter::SetRoundTypeFs(type);
    CUnitFilter::EnableRoundValue(on);
  }
};

TEST(DisplayedFs, SameDoubleAsTheTextRoundTrip) {
  RoundingSettings keep;
  std::vector<double> values = {0.0,    -0.0,     1.0,     -1.0,    0.9995,   1.2345,  -1.2345,  1e-13,
                                -1e-13, -0.0004,  0.0004,  0.0005,  -0.0005,  1.0005,  123.4565, 999999.4,
                                1e6,    -1e6,     2e9,     1e300,   -1e300,   NO_VALUE, 0.1 + 0.2, 1.0 / 3};
  std::mt19937_64 random(26);
  std::uniform_real_distribution<double> wide(-50, 50), narrow(0.5, 2.5);
  for (int i = 0; i < 4000; ++i) values.push_back(i % 2 ? wide(random) : narrow(random));
  // Halves at the cut of every digit count.
  for (int k = 0; k < 200; ++k)
    for (double scale : {1e1, 1e2, 1e3, 1e4, 1e5, 1e6}) values.push_back((k + 0.5) / scale);

  for (int on : {1, 0}) {
    CUnitFilter::EnableRoundValue(on);
    for (int type : {CUnitFilter::ROUND_HALF_UP, CUnitFilter::ROUND_UP, CUnitFilter::ROUND_DOWN}) {
      CUnitFilter::SetRoundTypeFs(type);
      for (int digits : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        CUnitFilter::SetValidFs(digits);
        for (double v : values) {
          const double want = ThroughText(v), got = CCalcBase::DisplayedFs(v);
          ASSERT_EQ(std::bit_cast<std::uint64_t>(want), std::bit_cast<std::uint64_t>(got))
              << "value " << v << " digits " << digits << " type " << type << " rounding " << on << ": " << want
              << " against " << got;
        }
      }
    }
  }
}

}  // namespace
