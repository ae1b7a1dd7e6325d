// The system-wide rounding rules: every rounded quantity carries a numbered
// code (1 to 68) that gives its digit count after the decimal point and, by
// its group, its round type. The settings are process-wide static values that
// the application loads from its configuration and the project file.
#pragma once

#include "platform/core/cstring.h"

class CArchive;

class CUnitFilter {
 public:
  // Round types.
  enum { ROUND_UP = 0, ROUND_DOWN = 1, ROUND_HALF_UP = 2 };

  CUnitFilter() = default;
  CUnitFilter(const CUnitFilter&) = default;
  // The class holds no instance data: assigning one to another changes nothing.
  CUnitFilter& operator=(const CUnitFilter&) { return *this; }

  // Rounding of intermediate values by the code's digits and round type.
  // The no-value double (and anything below it) and +9e32 give the no-value
  // double; with rounding switched off the value comes back unchanged.
  static double RoundUnit(double value, int code);
  // Rounds by the code's digits and round type even when rounding is off.
  static double RoundUnit2(double value, int code);
  // Rounds up or down to the code's digits, whatever the settings.
  static double RoundUnitUp(double value, int code);
  static double RoundUnitDown(double value, int code);

  // Digits after the decimal point of a code (0 for unknown codes).
  static int ValidDigit(int code);
  // The display text of a value with the code's digits (cut, not rounded);
  // "" for no value and for an infinity or NaN (as DblToStr).
  static CString ValidValStr(double value, int code);
  // Six decimals without trailing zeros: 2.5 -> "2.5", 3.0 -> "3".
  static CString DblToStr(double value);
  // A plain decimal number ("+-.0123456789" only) or the no-value double.
  static double StrToDbl(const CString& text);

  // SI units are always in force; the stored switch only steers CnvSi.
  static int IsEnableSIUnit() { return 1; }
  static int EnableSIUnit(int on);
  static int IsEnableRoundValue() { return m_bRoundValue; }
  static int EnableRoundValue(int on);

  static void SetRoundType(int type) { m_RoundType = type; }
  static int GetRoundType() { return m_RoundType; }
  static void SetRoundTypeFs(int type) { m_RoundTypeFs = type; }
  static int GetRoundTypeFs() { return m_RoundTypeFs; }
  static void SetRoundTypePr(int type) { m_RoundTypePr = type; }
  static int GetRoundTypePr() { return m_RoundTypePr; }

  static void SetValidFs(int digits) { m_ValidFs = digits; }
  static void SetValidPr(int digits) { m_ValidPr = digits; }
  static void SetValidC(int digits) { m_ValidC = digits; }
  static void SetValidFAI(int digits) { m_ValidFAI = digits; }
  static void SetValidKh(int digits) { m_ValidKh = digits; }
  static void SetValidMesh(int digits) { m_ValidMesh = digits; }

  static void SetCoefDigit(int which) { m_ValidCoef = which; }
  static int GetCoefDigit() { return m_ValidCoef; }
  // Gravity coefficient for converting old force units: 9.8 ... 9.80665, else 10.
  static double GetCoefValue();

  // Converts a value between the old force units and SI units and rounds it.
  static void CnvSi(double& value, int code);

  // The twelve settings as ints; older documents lack the last one or two.
  static void Serialize(CArchive& ar);

  static inline int m_bSIUnit = 0;
  static inline int m_bRoundValue = 1;
  static inline int m_RoundType = ROUND_HALF_UP;
  static inline int m_ValidCoef = -1;
  static inline int m_ValidFs = 3;
  static inline int m_ValidPr = 1;
  static inline int m_ValidC = 2;
  static inline int m_ValidFAI = 4;
  static inline int m_ValidKh = 2;
  static inline int m_RoundTypeFs = ROUND_DOWN;
  static inline int m_RoundTypePr = ROUND_UP;
  static inline int m_ValidMesh = 0;

 private:
  static int RoundTypeOf(int code);
  static double Step(int code);
};
