// What the frame checks share: π of every facing calculation, and the
// roundings of a value that may be missing. A missing input (NO_VALUE) or a
// value that is not a finite number (a division by zero on damaged input)
// rounds to NO_VALUE, so a value that cannot be formed stays unset and every
// value formed from it too.
#pragma once

#include <cmath>

#include "platform/core/no_value.h"
#include "platform/core/numfix.h"

namespace talverd::frame {

constexpr double kPi = 3.1415926536;

inline bool IsSet(double v) { return v != NO_VALUE; }

inline bool Usable(double v) { return v != NO_VALUE && std::isfinite(v); }

inline double R45(double v, double step) { return Usable(v) ? f8_45(v, step) : NO_VALUE; }
inline double RUp(double v, double step) { return Usable(v) ? RoundUp(v, step) : NO_VALUE; }
inline double RDown(double v, double step) { return Usable(v) ? RoundDown(v, step) : NO_VALUE; }

// a ≤ b with both set (the checks of this library pass at equality).
inline bool AtMost(double a, double b) { return IsSet(a) && IsSet(b) && a <= b; }

// The lap-length factor of a confinement index kc.
inline double LapAlpha(double kc) {
  if (!IsSet(kc)) return NO_VALUE;
  if (kc > 2.5) return 0.6;
  if (kc > 2.0) return 0.7;
  if (kc > 1.5) return 0.8;
  if (kc > 1.0) return 0.9;
  return 1.0;
}

// The design bond strength fbod = 0.28·f'ck^(2/3)/γc (unlimited).
inline double BondStrength(double fck, double gammaC) {
  if (!IsSet(fck) || !IsSet(gammaC) || gammaC == 0.0 || fck < 0.0) return NO_VALUE;
  return R45(0.28 * std::pow(fck, 0.6666666666666666) / gammaC, 0.001);
}

// The lap length φ·fyd·α / (4·fbod) rounded up to 1 mm; fbod as limited.
inline double LapLength(double phi, double fyd, double alpha, double fbod) {
  if (!IsSet(alpha) || !IsSet(fyd) || !IsSet(fbod) || fbod <= 0.0) return NO_VALUE;
  return RUp(phi * fyd * alpha / (4.0 * fbod), 1.0);
}

// The count loop of a bar design: 2, 4, 6 ... up to the largest count, the
// first count whose check passes; the count keeps the last one tried.
template <class Bars, class... Args>
int EvenCountLoop(Bars& bars, int largest, Args... args) {
  for (int count = 2; count <= largest; count += 2) {
    bars.m_nHonsu = count;
    if (bars.Calc(args...)) return 1;
  }
  return 0;
}

// The fields every frame's bar design has (judgement, main bar, count, As,
// lap length), and those of the frames with stirrups (stirrup bar and count,
// Aw, placed, spacing), copied from another design of the family.
template <class Bars>
void CopyBarFields(Bars& to, const Bars& from) {
  to.m_nJudge = from.m_nJudge;
  to.m_nTekkin = from.m_nTekkin;
  to.m_nHonsu = from.m_nHonsu;
  to.m_dAs = from.m_dAs;
  to.m_dTugite = from.m_dTugite;
}
template <class Bars>
void CopyStirrupFields(Bars& to, const Bars& from) {
  to.m_nStirrup = from.m_nStirrup;
  to.m_nStirrupHonsu = from.m_nStirrupHonsu;
  to.m_dAw = from.m_dAw;
  to.m_bStirrup = from.m_bStirrup;
  to.m_dKankaku = from.m_dKankaku;
}

// A bar design's count loop after its largest count (largest() sets
// m_nHonsuMax): the judgement of the first count that passes.
template <class Bars, class Largest, class... Args>
int LargestThenCountLoop(Bars& bars, Largest largest, Args... args) {
  bars.m_nJudge = 0;
  largest();
  bars.m_nJudge = EvenCountLoop(bars, bars.m_nHonsuMax, args...);
  return bars.m_nJudge;
}

// A bar design checked with its present count: fails when the count exceeds
// the largest that fits.
template <class Bars, class Largest, class... Args>
int PresentCountCheck(Bars& bars, Largest largest, Args... args) {
  bars.InitKekkaData();
  largest();
  bars.m_nJudge = bars.Calc(args...);
  if (bars.m_nHonsuMax < bars.m_nHonsu) bars.m_nJudge = 0;
  return bars.m_nJudge;
}

}  // namespace talverd::frame
