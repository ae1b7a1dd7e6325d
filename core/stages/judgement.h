// Whether a design judgement can be stated, and its words. A safety factor
// judged against a planned safety factor Fsp, or a restraining force Στ
// against a required force Pr, has a basis only when both values are there:
// an Fsp left blank in its dialog or read as no value from a file (and a Pr
// worked out from it) judges nothing either way, so no page, report or window
// writes OK, NG or OUT for it and no colour says passing or failing; a
// member's force or stress worked from a Tr that was never worked out is no
// value either, and is judged by the same rule.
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

// A line's sign and verdict of a need against what meets it (Fsp against
// Fs, a member's Pri against its Tsa, τ against τsa): the held sign and "OK"
// when the need does not exceed it, the exceeded sign and "OUT" when it does,
// both empty when either value is unset.
struct Line {
  const char* sign;
  const char* verdict;
};
inline Line NeedMet(double need, double met, const char* held, const char* exceeded) {
  if (!HasBasis(need, met)) return {"", ""};
  return need > met ? Line{exceeded, "OUT"} : Line{held, "OK"};
}

// The colour of a listed Fs: none without an Fsp to judge it by, short of
// Fsp below it, meets otherwise (an Fs with no value, a mass that does not
// slide, meets any Fsp).
template <class Colour>
Colour FsColour(double fs, double fsp, Colour none, Colour shortOf, Colour meets) {
  if (fsp == NO_VALUE) return none;
  return fs != NO_VALUE && fsp > fs ? shortOf : meets;
}

}  // namespace judge
