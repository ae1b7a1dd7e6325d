// The strength codes of slip-surface segments, slip extensions and tension
// cracks (0 back-calculated, 1 back-calculated with C = 0, 2 the stratum's
// value, 3 the stratum's value with C = 0, 4 and 5 the case's specified
// pairs 1 and 2) and the texts the strength dialogs show of them.
#pragma once

#include "platform/core/cstring.h"

class Ccf;

namespace inp {
constexpr int kStrengthCodes = 6;
// "逆算" ... "指定値２"; empty for a code outside 0-5.
CString StrengthText(int code);
// A cohesion by unit rule 3 and a friction angle by rule 10, rounded and
// written with the rule's decimals (empty for no value).
CString CohesionText(double c);
CString FrictionText(double fai);
// Whether both values of a specified pair are set.
bool IsPairSet(const Ccf& cf);
}  // namespace inp
