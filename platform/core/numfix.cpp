#include "platform/core/numfix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

enum class Mode { HalfUp, Up, Down, HalfEven };

// The multiple n * step as a double, computed as n / (1 / step) when the step
// is the inverse of a whole number (0.1, 0.001, ...; wholeInverse, that
// number, is then above 0) so the result is the double nearest to the
// decimal value.
double Multiple(double n, double step, double wholeInverse) {
  if (wholeInverse > 0.0) return n / wholeInverse;
  return n * step;
}

// The hair in steps: 1e-9 of the quotient, but never more than a millionth
// of a step, so that a real fraction of a step in a large value (12345678.995
// on a step of 1) is never taken for binary error; plus a few units of the
// quotient's last place for quotients so large that these units exceed it.
double Hair(double q) {
  const double relative = 1e-9 * (q > 1.0 ? q : 1.0);
  return (relative < 1e-6 ? relative : 1e-6) + 1e-15 * q;
}

// wholeInverse is WholeInverseOf(step).
double Apply(double value, double step, Mode mode, double wholeInverse) {
  if (!(step > 0.0) || !std::isfinite(value) || !std::isfinite(step)) return value;
  const double mag = std::fabs(value);
  double q = mag / step;
  if (q >= 9.0e15) return value;  // already a whole number of steps at this size
  // std::floor and std::round of q (0 <= q < 9e15 < 2^63): the integer
  // conversion drops the fraction, q - fl is exact, and a fraction of a half
  // or more goes up as std::round takes halves away from zero.
  const double fl = static_cast<double>(static_cast<long long>(q));
  const double frac = q - fl;
  const double nearest = frac >= 0.5 ? fl + 1.0 : fl;
  const double hair = Hair(q);
  // Up and down are directions on the number line: on a magnitude they swap
  // for a negative value.
  if (value < 0.0 && (mode == Mode::Up || mode == Mode::Down)) mode = mode == Mode::Up ? Mode::Down : Mode::Up;
  double n;
  if (std::fabs(q - nearest) <= hair) {
    n = nearest;
  } else {
    switch (mode) {
      case Mode::Up: n = fl + 1.0; break;
      case Mode::Down: n = fl; break;
      case Mode::HalfUp: n = (frac >= 0.5 - hair) ? fl + 1.0 : fl; break;
      case Mode::HalfEven:
        if (std::fabs(frac - 0.5) <= hair) n = (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1.0;
        else n = frac > 0.5 ? fl + 1.0 : fl;
        break;
      default: n = fl; break;
    }
  }
  if (n == 0.0) return 0.0;  // never a negative zero, which would print as "-0.00"
  double r = Multiple(n, step, wholeInverse);
  return value < 0.0 ? -r : r;
}

}  // namespace

double WholeInverseOf(double step) {
  if (step < 1.0) {
    double inv = 1.0 / step;
    double r = std::round(inv);
    if (std::fabs(inv - r) < 1e-9 * r) return r;
  }
  return 0.0;
}

double f8_45(double value, double step) { return Apply(value, step, Mode::HalfUp, WholeInverseOf(step)); }
double RoundUp(double value, double step) { return Apply(value, step, Mode::Up, WholeInverseOf(step)); }
double RoundDown(double value, double step) { return Apply(value, step, Mode::Down, WholeInverseOf(step)); }
double RoundJIS(double value, double step) { return Apply(value, step, Mode::HalfEven, WholeInverseOf(step)); }
double f8_45(double value, double step, double wholeInverse) { return Apply(value, step, Mode::HalfUp, wholeInverse); }
double RoundUp(double value, double step, double wholeInverse) { return Apply(value, step, Mode::Up, wholeInverse); }
double RoundDown(double value, double step, double wholeInverse) {
  return Apply(value, step, Mode::Down, wholeInverse);
}

char* NumToStr(double value, double step, char* buffer) {
  std::strcpy(buffer, "#");
  if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(value)) return buffer;
  // Decimal places of the step: 0.001 has three, 1 and above none.
  int places = 0;
  for (double s = step; s < 1.0 - 1e-12 && places < 30; s *= 10.0) ++places;
  const double rounded = f8_45(value, step);
  if (std::fabs(rounded) >= 1e200) return buffer;
  char text[400];
  const int n = std::snprintf(text, sizeof text, "%.*f", places, rounded);
  if (n <= 0 || n >= 256) return buffer;
  std::memcpy(buffer, text, static_cast<size_t>(n) + 1);
  return buffer;
}

namespace {

// text right-aligned in width into buffer, or '#'s when longer.
char* Field(const std::string& text, int width, char* buffer) {
  if (width > 255) width = 255;
  std::string out;
  if (static_cast<int>(text.size()) > width) out.assign(static_cast<size_t>(std::max(width, 1)), '#');
  else out = std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
  std::memcpy(buffer, out.c_str(), out.size() + 1);
  return buffer;
}

}  // namespace

char* AdjustPointNum(double value, int width, int points, char* buffer) {
  const int decimals = points > 1 ? std::min(points - 1, 30) : 0;
  if (!std::isfinite(value) || std::fabs(value) >= 1e200) return Field(std::string(256, '#'), width, buffer);
  const double step = std::pow(10.0, -decimals);
  const double rounded = f8_45(value, step);
  char text[400];
  std::snprintf(text, sizeof text, points >= 1 ? "%#.*f" : "%.*f", decimals, rounded);
  return Field(text, width, buffer);
}

char* AdjustPointNumBlank(double value, int width, int points, double blank, char* buffer) {
  if (value == blank) {
    buffer[0] = '\0';
    return buffer;
  }
  return AdjustPointNum(value, width, points, buffer);
}

char* AdjustPointInt(int value, int width, int /*mode*/, char* buffer) {
  return Field(std::to_string(value), width, buffer);
}

char* NumToValidStr(double value, int n, char* buffer) {
  n = std::max(1, std::min(n, 15));
  if (!std::isfinite(value) || std::fabs(value) >= 1e200) {
    std::strcpy(buffer, "#");
    return buffer;
  }
  if (value == 0.0) {
    // "0" with n - 1 zero decimals.
    const std::string zero = n > 1 ? "0." + std::string(static_cast<size_t>(n - 1), '0') : std::string("0");
    std::memcpy(buffer, zero.c_str(), zero.size() + 1);
    return buffer;
  }
  int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  int decimals = std::max(0, n - 1 - magnitude);
  double rounded = f8_45(value, std::pow(10.0, -decimals));
  // Rounding may carry into a new digit (9.996 to 10.0): one decimal fewer.
  if (std::floor(std::log10(std::fabs(rounded))) > magnitude && decimals > 0) {
    --decimals;
    rounded = f8_45(value, std::pow(10.0, -decimals));
  }
  std::snprintf(buffer, 256, "%.*f", decimals, rounded);
  return buffer;
}

double NumToValidNum(double value, int n) {
  char buffer[256];
  NumToValidStr(value, n, buffer);
  return buffer[0] == '#' ? value : std::strtod(buffer, nullptr);
}
