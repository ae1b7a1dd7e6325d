#include "core/geometry/unit_filter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "core/geometry/dpoint.h"
#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/numfix.h"

namespace {

// Marks of a missing value: the no-value double and anything below it.
constexpr double kNoValueLimit = -9e32;
constexpr double kPositiveMark = 9e32;

// The document versions that added the mesh digits and the Kh digits.
constexpr int kVersionMesh = 350;
constexpr int kVersionKh = 1020;

// A display text never carries more decimals than this, whatever digit count
// a setting holds.
constexpr int kMaxShownDecimals = 64;

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

int CUnitFilter::RoundTypeOf(int code) {
  if (code == 13 || code == 14) return m_RoundTypeFs;
  if (code == 25) return m_RoundTypePr;
  return m_RoundType;
}

// The step of a code: the double 0.1 raised to the digit count, so two digits
// give 0.010000000000000002 rather than 0.01.
double CUnitFilter::Step(int code) {
  // The steps of the usual digit counts are worked out once: the slice and
  // search loops round every value they compute.
  static const auto table = [] {
    std::array<double, 16> t{};
    for (int n = 0; n < static_cast<int>(t.size()); ++n) t[static_cast<size_t>(n)] = std::pow(0.1, n);
    return t;
  }();
  const int n = ValidDigit(code);
  if (n >= 0 && n < static_cast<int>(table.size())) return table[static_cast<size_t>(n)];
  return std::pow(0.1, n);
}

double CUnitFilter::RoundUnit(double value, int code) {
  if (value <= kNoValueLimit || value == kPositiveMark) return NO_VALUE;
  if (m_bRoundValue == 0) return value;
  const double step = Step(code);
  // A digit count so large that the step vanishes (or overflows) leaves the value as it is.
  if (!(step > 0.0) || !std::isfinite(step)) return value;
  // Truncation in double precision: exact for every quotient an integer
  // conversion could hold, and right for the larger ones too.
  switch (RoundTypeOf(code)) {
    case ROUND_UP:
      if (value >= 0.0) return step * std::trunc(value / step + 0.99999);
      return RoundUp(value, step);
    case ROUND_DOWN:
      if (value >= 0.0) return step * std::trunc(value / step + 0.00001);
      return RoundDown(value, step);
    case ROUND_HALF_UP:
      if (value >= 0.0) return step * std::trunc(value / step + 0.5);
      return f8_45(value, step);
    default:
      return value;
  }
}

double CUnitFilter::RoundUnit2(double value, int code) {
  if (value <= kNoValueLimit) return NO_VALUE;
  const double step = Step(code);
  switch (RoundTypeOf(code)) {
    case ROUND_UP: return RoundUp(value, step);
    case ROUND_DOWN: return RoundDown(value, step);
    case ROUND_HALF_UP: return RoundJIS(value, step);
    default: return value;
  }
}

double CUnitFilter::RoundUnitUp(double value, int code) {
  if (value <= kNoValueLimit) return NO_VALUE;
  return RoundUp(value, Step(code));
}

double CUnitFilter::RoundUnitDown(double value, int code) {
  if (value <= kNoValueLimit) return NO_VALUE;
  return RoundDown(value, Step(code));
}

int CUnitFilter::ValidDigit(int code) {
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
      return m_ValidC;
    case 10:
      return m_ValidFAI;
    case 13: case 14:
      return m_ValidFs;
    case 21:
      return m_ValidKh;
    case 25:
      return m_ValidPr;
    case 60:
      return m_ValidMesh;
    default:
      return 0;
  }
}

CString CUnitFilter::ValidValStr(double value, int code) {
  if (value <= kNoValueLimit) return CString();
  CString text = Format("%f", value);
  const int digits = ValidDigit(code);
  const int point = text.Find('.');
  if (point < 0 || digits <= 0) return text;
  // Cut after the digits-th decimal without rounding again; pad with zeros
  // when more decimals are asked for than "%f" gives.
  const int shown = digits < kMaxShownDecimals ? digits : kMaxShownDecimals;
  text = text.Left(point + 1 + shown);
  const int have = text.GetLength() - point - 1;
  if (have < shown) text += CString('0', shown - have);
  return text;
}

CString CUnitFilter::DblToStr(double value) {
  if (value <= kNoValueLimit) return CString();
  CString text = Format("%lf", value);
  while (text.Find('.') >= 0) {
    const char last = text.GetAt(text.GetLength() - 1);
    if (last != '0' && last != '.') break;
    text = text.Left(text.GetLength() - 1);
  }
  return text;
}

double CUnitFilter::StrToDbl(const CString& text) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return NO_VALUE;
  for (int i = 0; i < t.GetLength(); ++i) {
    if (!std::strchr("+-.0123456789", t.GetAt(i))) return NO_VALUE;
  }
  // The longest leading number, as atof reads it, in the C locale.
  return strtod_l(t.c_str(), nullptr, CLocale());
}

int CUnitFilter::EnableSIUnit(int on) {
  const int previous = m_bSIUnit;
  m_bSIUnit = on;
  return previous;
}

int CUnitFilter::EnableRoundValue(int on) {
  const int previous = m_bRoundValue;
  m_bRoundValue = on;
  return previous;
}

double CUnitFilter::GetCoefValue() {
  switch (m_ValidCoef) {
    case 1: return 9.8;
    case 2: return 9.81;
    case 3: return 9.807;
    case 4: return 9.8067;
    case 5: return 9.80665;
    default: return 10.0;
  }
}

void CUnitFilter::CnvSi(double& value, int code) {
  if (value == NO_VALUE) return;
  if (m_bSIUnit == 1) value = value * GetCoefValue();
  else value = value / GetCoefValue();
  value = RoundUnit(value, code);
}

void CUnitFilter::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << std::int32_t{m_bSIUnit} << std::int32_t{m_bRoundValue} << std::int32_t{m_RoundType}
       << std::int32_t{m_ValidCoef} << std::int32_t{m_ValidFs} << std::int32_t{m_ValidPr}
       << std::int32_t{m_ValidC} << std::int32_t{m_ValidFAI} << std::int32_t{m_RoundTypeFs}
       << std::int32_t{m_RoundTypePr} << std::int32_t{m_ValidMesh} << std::int32_t{m_ValidKh};
    return;
  }
  // Everything is read before anything is taken over, so a short or corrupt
  // stream leaves the settings as they were.
  std::int32_t siUnit, roundValue, roundType, validCoef, validFs, validPr, validC, validFai,
      roundTypeFs, roundTypePr;
  ar >> siUnit >> roundValue >> roundType >> validCoef >> validFs >> validPr >> validC >> validFai >>
      roundTypeFs >> roundTypePr;
  std::int32_t validMesh = m_ValidMesh;
  std::int32_t validKh = 3;
  const int version = _talGetDocVer();
  if (version >= kVersionMesh) ar >> validMesh;
  if (version >= kVersionKh) ar >> validKh;

  m_bSIUnit = siUnit;
  m_bRoundValue = roundValue;
  m_RoundType = roundType;
  m_ValidCoef = validCoef;
  m_ValidFs = validFs;
  m_ValidPr = validPr;
  m_ValidC = validC;
  m_ValidFAI = validFai;
  m_RoundTypeFs = roundTypeFs;
  m_RoundTypePr = roundTypePr;
  m_ValidMesh = validMesh;
  m_ValidKh = validKh;
}
