#include "core/geometry/numeric_text.h"

#include <cmath>
#include <cstdlib>

#include "core/geometry/dpoint.h"
#include "platform/core/ui.h"

namespace {

// The rounding behind RoundValue and RoundAnyValue: x scaled, a half added,
// and the floor taken, with the allowance e for halves that the binary form
// of x puts a hair below (or, for negative x, a hair above) a whole number.
double RoundScaled(double x, double scale, double e, double zeroLimit) {
  if (x > 0.0) {
    double t = x * scale + 0.5;
    if (t - std::floor(t) > 0.999999999) t += e;
    return std::floor(t) / scale;
  }
  if (x < 0.0) {
    if (zeroLimit > -x) return 0.0;
    double t = std::fabs(x * scale + 0.5);
    if (t - std::floor(t) < 1e-9) t -= e;
    t = -t;
    return std::floor(t) / scale;
  }
  return x;  // zero (and NaN) unchanged
}

}  // namespace

double RoundValue(double x, long n) {
  if (x == 0.0) return 0.0;
  const double scale = std::pow(10.0, static_cast<double>(n));
  const double e = 5.0 * std::pow(10.0, static_cast<double>(n) - 14.0);
  return RoundScaled(x, scale, e, 0.5 * std::pow(10.0, -static_cast<double>(n)));
}

double RoundAnyValue(double x, double step) {
  if (x == 0.0) return 0.0;
  if (step <= 0.0) return NO_VALUE;
  const double scale = 1.0 / step;
  const double e = 5e-14 * scale;
  return RoundScaled(x, scale, e, step * 0.5);
}

bool IsInRange(double a, double b, double x, double tol) {
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  return lo - tol <= x && x <= hi + tol;
}

double ClampInRange(double a, double b, double x) {
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  if (x < lo) return lo;
  if (x > hi) return hi;
  return x;
}

CString IntStr(int value) { return Format("%d", value); }

bool IsNoValueMark(double value) { return value == -9e32 || value == 9e32; }

CString FixedStr(double value, int decimals) {
  if (IsNoValueMark(value)) return CString();
  // Never "inf" or "nan" on a page: no number, no text.
  if (!std::isfinite(value)) return CString();
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  return Format("%.*f", decimals, value);
}

CString FixedStrInBrackets(double value, int decimals) {
  if (IsNoValueMark(value) || !std::isfinite(value)) return CString();
  return "(" + FixedStr(value, decimals) + ")";
}

CString CountStr(int count) { return count < 0 ? CString() : Format("%d", count); }

CString RangeStr(const CString& from, const CString& to) {
  if (from == to || to.IsEmpty()) return from;
  if (from.IsEmpty()) return to;
  return from + " ～ " + to;
}

CString ExpStr(double value, int digits, bool truncate) {
  if (IsNoValueMark(value)) return CString();
  if (digits < 0) digits = 0;
  CString text;
  CString mantissa;
  if (truncate) {
    // "%.13e" carries thirteen decimals: more cannot be kept.
    if (digits > 13) digits = 13;
    text = Format("%.13e", value);
    const int e = text.Find('e');
    const int point = text.Find('.');
    if (e < 0 || point < 0) return CString();
    mantissa = text.Left(digits >= 1 ? point + digits + 1 : point + digits);
  } else {
    const CString format = "%." + IntStr(digits) + "e";
    text = Format(format.c_str(), value);
    const int e = text.Find('e');
    if (e < 0) return CString();
    mantissa = text.Left(e);
  }
  const int e = text.Find('e');
  const int exponent = std::atoi(text.Mid(e + 1).c_str());
  return mantissa + "E" + IntStr(exponent);
}

CString Trim(const CString& text) {
  CString t = text;
  t.Trim();
  return t;
}

CString GetSpace(int count, const CString& unit) {
  CString text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

CString RightStr(const CString& text, int width) {
  // The width of %s counts Shift-JIS bytes; a negative width aligns left.
  return Format("%*s", width, text);
}

CString FloatFmtStr(int width, int precision, const CString& suffix) {
  CString format = "%";
  if (width != -1) format += IntStr(width);
  format += "." + IntStr(precision) + "f";
  format += suffix;
  return format;
}

void DoEventsVC() { plat::Ui().PumpMessages(); }
