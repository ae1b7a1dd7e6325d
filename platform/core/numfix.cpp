#include "platform/core/numfix.h"

#include <cmath>

namespace {

enum class Mode { HalfUp, Up, Down, HalfEven };

// The multiple n * step as a double, computed as n / (1 / step) when the step
// is the inverse of a whole number (0.1, 0.001, ...) so the result is the
// double nearest to the decimal value.
double Multiple(double n, double step) {
  if (step < 1.0) {
    double inv = 1.0 / step;
    double r = std::round(inv);
    if (std::fabs(inv - r) < 1e-9 * r) return n / r;
  }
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

double Apply(double value, double step, Mode mode) {
  if (!(step > 0.0) || !std::isfinite(value) || !std::isfinite(step)) return value;
  const double mag = std::fabs(value);
  double q = mag / step;
  if (q >= 9.0e15) return value;  // already a whole number of steps at this size
  const double nearest = std::round(q);
  const double hair = Hair(q);
  double n;
  if (std::fabs(q - nearest) <= hair) {
    n = nearest;
  } else {
    const double fl = std::floor(q);
    const double frac = q - fl;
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
  double r = Multiple(n, step);
  return value < 0.0 ? -r : r;
}

}  // namespace

double f8_45(double value, double step) { return Apply(value, step, Mode::HalfUp); }
double RoundUp(double value, double step) { return Apply(value, step, Mode::Up); }
double RoundDown(double value, double step) { return Apply(value, step, Mode::Down); }
double RoundJIS(double value, double step) { return Apply(value, step, Mode::HalfEven); }
