// The strength (C and φ) of a slice base by its strength kind, shared by
// CSlice::GetCF and the circle path of the search: the case's values read
// once into a record, the stratum of the base described by the caller.
#pragma once

#include "platform/core/no_value.h"

class CCase;

namespace base_strength {

// The values of a case that a base may take.
struct CaseValues {
  bool valid = false;  // there is a case
  double gyakuC = NO_VALUE, gyakuFai = NO_VALUE;            // back-analysis, ordinary case
  double fixC[2] = {NO_VALUE, NO_VALUE}, fixFai[2] = {NO_VALUE, NO_VALUE};  // the two given ones
  double repC = NO_VALUE, repFai = NO_VALUE;                // the given one of the search
  int gyakuRepeat = 0;                                      // the search back-analyses
  double inC = NO_VALUE, inFai = NO_VALUE;                  // adopted by a back-analysis
};

// The values of c (not valid for null). Defined in slice_strength.cpp.
CaseValues Of(CCase* c);

// C and φ (degrees) of a base of the given kind into C and fai (NO_VALUE
// for what is unknown); true when both are known. found: a stratum polygon
// lies over the base; marked: that stratum is back-analysed; phi its friction
// angle; cohesion() its cohesion at the base, asked only when needed.
// clearCopy becomes true where a back-analysed stratum gives the values of
// a search strength (the copy of the kind is then cleared).
template <class Cohesion>
bool Resolve(int kind, bool found, bool marked, double phi, Cohesion cohesion, const CaseValues& cs, double* C,
             double* fai, bool* clearCopy) {
  double cv = NO_VALUE, fv = NO_VALUE;
  bool known = cs.valid;
  if (cs.valid) {
    switch (kind) {
      case 0:
        cv = cs.gyakuC;
        fv = cs.gyakuFai;
        break;
      case 1:
        cv = 0;
        fv = cs.gyakuFai;
        break;
      case 2:
      case 3:
        if (!found) {
          known = false;
        } else if (marked) {
          cv = cs.inC;
          fv = cs.inFai;
        } else {
          cv = kind == 3 ? 0 : cohesion();
          fv = phi;
        }
        break;
      case 4:
      case 5:
        cv = cs.fixC[kind - 4];
        fv = cs.fixFai[kind - 4];
        break;
      case 6:
      case 7:
        if (cs.gyakuRepeat == 0 || (found && !marked)) {
          cv = kind == 7 ? 0 : cs.repC;
          fv = cs.repFai;
        } else if (!found) {
          known = false;
        } else {
          cv = cs.inC;
          fv = cs.inFai;
          *clearCopy = true;
        }
        break;
      default:
        known = false;
        break;
    }
  }
  if (!known) cv = fv = NO_VALUE;
  *C = cv;
  *fai = fv;
  return cv > NO_VALUE && fv > NO_VALUE;
}

}  // namespace base_strength
