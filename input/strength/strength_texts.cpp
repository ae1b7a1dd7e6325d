/*
 * Turns strength codes and values into dialog texts.
 */
#include "input/strength/strength_texts.h"

#include "core/geometry/unit_filter.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"

namespace inp {
namespace {
// The index is the strength code, so the order must not change.
const char* const kTexts[kStrengthCodes] = {"逆算", "逆算 C = 0", "地層値", "地層値 C = 0", "指定値１", "指定値２"};

// Rounding and formatting take the same rule, so the text shows exactly the decimals the value was
// rounded to.
CString ByRule(double v, int rule) { return CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(v, rule), rule); }
}  // namespace

CString StrengthText(int code) { return code >= 0 && code < kStrengthCodes ? CString(kTexts[code]) : CString(); }

CString CohesionText(double c) { return ByRule(c, 3); }

CString FrictionText(double fai) { return ByRule(fai, 10); }

bool IsPairSet(const Ccf& cf) { return cf.C != NO_VALUE && cf.Fai != NO_VALUE; }
}  // namespace inp
