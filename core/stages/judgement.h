// Whether a design judgement can be stated, and its words. A safety factor
// judged against a planned safety factor Fsp, or a restraining force Στ
// against a required force Pr, has a basis only when both values are there:
// an Fsp left blank in its dialog or read as no value from a file (and a Pr
// worked out from it) judges nothing either way, so no page, report or window
// writes OK, NG or OUT for it and no colour says passing or failing.
#pragma once

#include "platform/core/no_value.h"

namespace judge {

// Both the value judged and the basis it is judged against have a value.
inline bool HasBasis(double value, double basis) { return value != NO_VALUE && basis != NO_VALUE; }

// "OK" when Fs reaches Fsp, "OUT" when it falls short, none without a basis.
inline const char* FsVerdict(double fs, double fsp, const char* none) {
  if (!HasBasis(fs, fsp)) return none;
  return fsp > fs ? "OUT" : "OK";
}

// "OUT" when Pr exceeds Στ, "OK" when Στ holds it, none without a basis.
inline const char* ForceVerdict(double pr, double tau, const char* none) {
  if (!HasBasis(tau, pr)) return none;
  return pr > tau ? "OUT" : "OK";
}

}  // namespace judge
