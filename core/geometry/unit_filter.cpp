#include "core/geometry/unit_filter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "core/geometry/dpoint.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_round.h"
#include "platform/core/archive.h"
#include "platform/core/numfix.h"

namespace {

// The mark of a missing value: the no-value double and anything below it.
constexpr double kNoValueLimit = -9e32;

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

int CUnitFilter::RoundTypeOf(int code) { return unit_round::RoundType(code); }

// The step of a code: the double 0.1 raised to the digit count.
double CUnitFilter::Step(int code) { return unit_round::Step(code); }

double CUnitFilter::RoundUnit(double value, int code) { return unit_round::Round(value, code); }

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

int CUnitFilter::ValidDigit(int code) { return unit_round::Digits(code); }

CString CUnitFilter::ValidValStr(double value, int code) {
  if (value <= kNoValueLimit) return CString();
  if (!std::isfinite(value)) return CString();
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
  if (!std::isfinite(value)) return CString();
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
