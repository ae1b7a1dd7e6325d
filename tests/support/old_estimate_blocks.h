// Archive bytes of the estimate conditions (CJoukenGaisan) and of the
// per-case estimate manager (CEstyManager) at their factory values in the
// layouts of older document versions, written out by hand field by field.
#pragma once

#include <string>

#include "tests/support/archive_bytes.h"

namespace oldblocks {

// The estimate conditions at the document version, factory values but the
// estimate standard as stored (kijun). Layouts: 731 on (the current one, with
// the fields that came later gated), 700 to 730, and below 700.
inline std::string JoukenGaisan(int version, int kijun) {
  // Items every layout of 700 on holds in this order.
  const std::string flags = I(1) + I(1) + I(1) + I(0) + NV + I(-1);  // test, machine, relocation, scaffold, distance, spare
  const std::string site = I(0) + I(0) + I(1) + I(0) + I(0) + I(0) + I(0) + I(3) + I(0) + I(1) + I(0);
  const std::string materials = NV + NV + I(1) + I(0);  // coupler and spacer pitch, grout pipe, base
  const std::string scaffold = NV + D(2.0) + NV + NV;   // area, width, height, inclination
  std::string s;
  if (version >= 731) {
    s += I(0) + I(kijun) + I(0) + NV;                       // method, standard, fixed diameter, diameter
    s += I(0) + I(0) + I(0) + I(0) + I(0) + I(1) + I(0);  // site, machines up to the unit-net one
    if (version >= 915) s += I(2);                          // ES-net machine
    if (version >= 1108) s += I(0);                         // Eagle-hold machine
    s += I(0) + I(0);                                       // no soil rows, no steel rows
    s += flags + site + materials + scaffold;
    s += I(0) + I(0) + D(1.5) + I(1300) + I(6000) + I(0) + D(1.0);  // standard 4 items, SR type, correction
    if (version >= 900) s += I(1) + D(0.0);                          // scaffold from the section, height
    if (version >= 909) s += I(0) + I(20) + I(30) + NV;              // calendar-day rate
    if (version >= 1007) s += I(0);                                  // old head material
    return s;
  }
  if (version >= 700) {
    if (version >= 727) s += I(0);
    s += I(kijun) + I(0) + NV;
    s += I(0) + I(0) + I(0) + I(0) + I(0);
    if (version >= 728) s += I(1);
    if (version >= 722) s += I(0);
    s += I(0) + I(0);
    s += flags + site + materials + scaffold;
    s += I(0) + I(0) + D(1.5) + I(1300) + I(6000) + D(1.0);  // no SR type yet
    return s;
  }
  s += I(kijun) + I(0) + NV;
  if (version >= 420) s += I(0);
  s += I(0) + I(0) + I(0);
  if (version >= 401) s += I(0);
  if (version >= 158) s += I(0) + I(0);
  s += I(1) + I(1) + I(1) + I(0);
  if (version >= 660) s += NV;
  s += I(-1) + I(0) + I(0) + I(1) + I(0) + I(0) + I(0) + I(0) + I(3);
  if (version >= 164) s += I(0);
  if (version >= 165) s += I(1);
  s += I(0);
  if (version >= 163) s += NV;
  if (version >= 300) s += NV + I(1) + I(0);
  if (version >= 401) {
    s += scaffold + I(0) + I(0) + D(1.5) + I(1300);
    if (version >= 571) s += I(6000);
  }
  if (version >= 420) s += D(1.0);
  return s;
}

// The estimate manager at the document version: the estimate option, the
// construction-days option from 902, the input conditions and, from 350, the
// conditions of the last calculation.
inline std::string EstyManager(int version, int kijun = 0) {
  std::string s = I(0);
  if (version >= 902) s += I(0);
  s += JoukenGaisan(version, kijun);
  if (version >= 350) s += JoukenGaisan(version, kijun);
  return s;
}

}  // namespace oldblocks
