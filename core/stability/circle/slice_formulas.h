// The formulas of a slice and of the slice sums, on plain values: the layer
// thicknesses, areas, unit weights, weights and centroid, the inclination
// and length of the base, the pore-water force, the strength of the base,
// the forces of the calculation and their sums. CSlice and the calculators
// work through them, and so does the circle path of the search on its plain
// slice records: one definition for both, so that both give the same doubles.
//
// The lines of a slice are read through a small view (Ys) with n, L(k) and
// R(k) (the elevations of line k at the left and right edge), Hang(k),
// NoShape(k) (the line has no shape), IsWater(k) (its shape is a water line),
// Stratum(k) (the stratum polygon of line k: a handle, false-like when the
// shape is none) and GammaT(h), GammaSat(h) of a handle.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/geometry/arc.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_round.h"
#include "core/section/load.h"
#include "core/stability/result_slice.h"
#include "platform/core/no_value.h"

class CCase;
class CSpTisoPoly;

namespace slice_formula {

constexpr int kArea = 1;
constexpr int kWidth = 5;
constexpr int kWaterDepth = 18;
constexpr int kThickness = 19;
constexpr int kBaseLength = 22;
constexpr int kSafety = 13;
constexpr int kNormal = 24;
constexpr int kRestraint = 25;
constexpr int kResist = 28;
constexpr int kDrive = 29;
constexpr int kPoreWater = 31;
constexpr int kWeight = 32;
constexpr double kPi = 3.1415926536;
// How far the water may lie below the base and still count as over it.
constexpr double kWaterTol = 1e-5;

// Rounded by the unit rules, or (kRound false, as the centroid works) only
// the no-value check of the rounding.
template <bool kRound>
[[gnu::always_inline]] inline double Rnd(double v, int code) {
  if constexpr (kRound)
    return unit_round::Round(v, code);
  else
    return unit_round::Unrounded(v);
}

// ---- Layers ----

// xR - xL by unit code 5; 0 when an edge is unset.
template <bool kRound>
inline double Width(double xL, double xR) {
  if (xL == NO_VALUE || xR == NO_VALUE) return 0;
  return Rnd<kRound>(xR - xL, kWidth);
}

// The thickness between an upper and a lower line (unit code 19).
template <bool kRound>
inline double Thickness(double upper, double lower) {
  return Rnd<kRound>(upper - lower, kThickness);
}

// Thickness of layer i at the left or right edge; 0 outside the layers 0 to
// n-2.
template <bool kRound, class Ys>
inline double ThickL(const Ys& y, int i) {
  if (i < 0 || i > y.n - 2) return 0;
  return Thickness<kRound>(y.L(i), y.L(i + 1));
}
template <bool kRound, class Ys>
inline double ThickR(const Ys& y, int i) {
  if (i < 0 || i > y.n - 2) return 0;
  return Thickness<kRound>(y.R(i), y.R(i + 1));
}

// The segment between the chord and the arc of the base (unit code 1), from
// CArc::GetKoArea.
template <bool kRound>
inline double KoArea(double raw) {
  return Rnd<kRound>(raw, kArea);
}

// The area of a trapezoid of thicknesses hL and hR at its edges (unit code 1).
template <bool kRound>
inline double TrapezoidArea(double hL, double hR, double width) {
  return Rnd<kRound>((hL + hR) * width * 0.5, kArea);
}

// Area of layer i: index n-1 is the segment below the chord (koArea, 0 for a
// straight base), beyond it nothing.
template <bool kRound, class Ys>
inline double LayerArea(const Ys& y, int i, double width, double koArea) {
  if (i >= y.n) return 0;
  if (i == y.n - 1) return koArea;
  return TrapezoidArea<kRound>(ThickL<kRound>(y, i), ThickR<kRound>(y, i), width);
}

// The weight of a layer of that unit weight and area (unit code 32): a layer
// whose stratum has no unit weight weighs nothing only when it has no area.
template <bool kRound>
inline double WeightOf(double gamma, double area) {
  if (gamma == NO_VALUE) return area == 0 ? 0 : NO_VALUE;
  return Rnd<kRound>(gamma * area, kWeight);
}

// From line i upwards, the stratum of the first line on a stratum polygon.
template <class Ys>
inline auto StratumFrom(const Ys& y, int i) {
  for (int k = std::min(i, y.n - 1); k >= 0; --k)
    if (auto p = y.Stratum(k)) return p;
  return decltype(y.Stratum(0))();
}

// Whether layer i lies above the water level (wL, wR; unset without water).
template <class Ys>
inline bool IsMoist(const Ys& y, int i, double wL, double wR) {
  if (wL == NO_VALUE && wR == NO_VALUE) return true;
  if (i < 0 || i >= y.n) return true;
  if (y.IsWater(i)) return false;
  if (y.L(i) == wL && y.R(i) == wR) return false;
  return y.L(i) + y.R(i) > wL + wR;
}

// The unit weight of layer i (the segment below the chord is the layer above
// it): type 0 by the water level, 1 wet, 2 saturated; 0 for a void layer, no
// stratum or no layer.
template <class Ys>
inline double Gamma(const Ys& y, int i, double wL, double wR, double gammaW, int type = 0) {
  const int n = y.n;
  if (i == n - 1) i = n - 2;
  if (i < 0 || i > n - 2) return 0;
  if (y.Hang(i)) return 0;
  if (y.NoShape(i)) {
    // A line without a stratum is the water.
    const bool water = wL != NO_VALUE || wR != NO_VALUE;
    if (water && y.L(i) + y.R(i) <= wL + wR) return gammaW;
    return 0;
  }
  const auto p = StratumFrom(y, i);
  if (!p) return 0;
  switch (type) {
    case 0:
      return IsMoist(y, i, wL, wR) ? y.GammaT(p) : y.GammaSat(p);
    case 1:
      return y.GammaT(p);
    case 2:
      return y.GammaSat(p);
    default:
      return 0;
  }
}

// The unit weight of every layer for the weight and the centroid: the
// segment (n-1) is weightless below a straight base, else it takes the unit
// weight of the layer above it (Gamma of n-1 is Gamma of n-2).
template <class Ys>
inline void Gammas(const Ys& y, bool arc, double wL, double wR, double gammaW, double* gamma) {
  const int n = y.n;
  for (int k = 0; k < n - 1; ++k) gamma[k] = Gamma(y, k, wL, wR, gammaW);
  if (n > 0) gamma[n - 1] = arc && n >= 2 ? gamma[n - 2] : 0;
}

// Area of the slice with the segment, and its weight (unit code 32; NO_VALUE
// when a layer with area has no unit weight): the layers top down (LayerArea,
// each line read once), the segment last.
template <class Ys>
inline void AreaAndWeight(const Ys& y, bool arc, double width, double koArea, const double* gamma, double* area,
                          double* weight) {
  const int n = y.n;
  double areaSum = 0, weightSum = 0;
  bool weighed = true;
  auto add = [&](double a, bool weightless, double g) {
    areaSum += a;
    if (!weighed) return;
    const double w = weightless ? 0 : WeightOf<true>(g, a);
    weighed = w != NO_VALUE;
    weightSum += weighed ? w : 0;
  };
  if (n > 1) {
    double l0 = y.L(0), r0 = y.R(0);
    for (int k = 0; k < n - 1; ++k) {
      const double l1 = y.L(k + 1), r1 = y.R(k + 1);
      add(TrapezoidArea<true>(Thickness<true>(l0, l1), Thickness<true>(r0, r1), width), false, gamma[k]);
      l0 = l1;
      r0 = r1;
    }
  }
  if (n > 0) add(koArea, !arc, gamma[n - 1]);
  if (area) *area = areaSum;
  if (weight) *weight = weighed ? unit_round::Round(weightSum, kWeight) : NO_VALUE;
}

// ---- Arc bases ----

// The arc's arithmetic (core/geometry/arc.h), the one definition CArc's
// methods use too: the circle path takes the ends of neighbouring slices'
// bases once for both.
using ::ArcCentroid;
using ::ArcEnd;
using ::ArcEndAt;
using ::ArcEnds;
using ::ArcEndsOf;
using ::ArcLength;
using ::ArcSegmentArea;

// Inclination of an arc base at x (radians, positive where it rises to the
// right): of the radius to the arc's point over x (the lower of two), else
// to an end within 0.1 mm of x, else to the nearer end. The crossing is
// CArc::CrossVertical's (ArcCrossVertical), the sweep decided by the ends.
inline double ArcBaseAngle(const CArc& arc, double x, const ArcEnds& ends) {
  // The ends' directions decide the sweep where they are those of the arc's
  // own angles (not raised by a full turn).
  const bool ownAngles = arc.m_start >= 0 && arc.m_end >= 0;
  auto endsOf = [&](double, double) { return ownAngles ? &ends : nullptr; };
  CDPoint first, second;
  const int k = ArcCrossVertical(arc, x, endsOf, first, second);
  CDPoint at;
  if (k == 1) {
    at = first;
  } else if (k == 2) {
    at = first.y <= second.y ? first : second;
  } else {
    const CDPoint& s = ends.start.p;
    const CDPoint& e = ends.end.p;
    if (std::fabs(s.x - x) <= 1e-4) at = s;
    if (std::fabs(e.x - x) <= 1e-4) at = e;
    if (!at.IsValidPoint()) at = std::fabs(s.x - x) <= std::fabs(e.x - x) ? s : e;
  }
  return MyAtan(&arc.m_center, &at) + QUARTER_TURN;
}
inline double ArcBaseAngle(const CArc& arc, double x) { return ArcBaseAngle(arc, x, ArcEndsOf(arc)); }

// ---- Centroids ----

// The centroid of a trapezoid between xL and xR of thicknesses hL and hR at
// its edges, its upper line at l0 and r0 and its lower line at l1 and r1
// (its middle when it has no thickness).
inline CDPoint TrapezoidOf(double xL, double xR, double hL, double hR, double l0, double l1, double r0, double r1) {
  const double w = xR - xL;
  if ((hL >= 1e-8 || hR >= 1e-8) && hL + hR > 0) {
    const double x = xL + (2 * hR + hL) / (3 * (hR + hL)) * w;
    const double midL = (l0 + l1) / 2;
    const double midR = (r0 + r1) / 2;
    const double yy = w != 0 ? midL + (x - xL) / w * (midR - midL) : midL;
    return CDPoint(x, yy);
  }
  return CDPoint((xL + xR) / 2, (l0 + r0) / 2);
}

// The centroid of the trapezoid of layer i (TrapezoidOf); the no-value point
// outside the layers.
template <bool kRound, class Ys>
inline CDPoint Trapezoid(const Ys& y, int i, double xL, double xR) {
  if (i < 0 || i > y.n - 2) return CDPoint();
  return TrapezoidOf(xL, xR, ThickL<kRound>(y, i), ThickR<kRound>(y, i), y.L(i), y.L(i + 1), y.R(i), y.R(i + 1));
}

// Base elevation at mid-width.
template <class Ys>
inline double CenterBottomY(const Ys& y, const CArc* arc) {
  if (arc) return arc->GetMid(0.5).y;
  const double l = y.n > 0 ? y.L(y.n - 1) : NO_VALUE, r = y.n > 0 ? y.R(y.n - 1) : NO_VALUE;
  if (l == NO_VALUE || r == NO_VALUE) return NO_VALUE;
  return (l + r) / 2;
}

// Base elevation at x.
template <class Ys>
inline double BottomY(const Ys& y, const CArc* arc, double xL, double xR, double x) {
  const double w = xR - xL;
  const double t = w != 0 ? (x - xL) / w : 0;
  if (arc) return arc->GetMid(t).y;
  const double l = y.n > 0 ? y.L(y.n - 1) : NO_VALUE, r = y.n > 0 ? y.R(y.n - 1) : NO_VALUE;
  if (l == NO_VALUE || r == NO_VALUE) return NO_VALUE;
  return l + t * (r - l);
}

// The centroid of the layers from first down, weighted by their weights
// without value rounding; koAreaRaw is CArc::GetKoArea of the base (unused
// for a straight base), ends the ends of an arc base when they are known. A
// slice without weight gives its middle point. The layers above the base are
// trapezoids (LayerArea, WeightOf and Trapezoid unrounded, each line read
// once); the segment below the chord of an arc base comes last.
template <class Ys>
inline CDPoint Centroid(const Ys& y, int first, double xL, double xR, const CArc* arc, double koAreaRaw,
                        const double* gamma, const ArcEnds* ends = nullptr) {
  const int n = y.n;
  if (n == 0) return CDPoint();
  const double yBL = y.L(n - 1);
  const double width = Width<false>(xL, xR);
  double sumW = 0, sumX = 0, sumY = 0;
  auto add = [&](double w, const CDPoint& g) {
    if (g.x == NO_VALUE || g.y == NO_VALUE) return;  // CDPoint::IsValidPoint
    sumW += w;
    sumX += w * (g.x - xL);
    sumY += w * (g.y - yBL);
  };
  const int top = std::max(first, 0);
  if (top < n - 1) {
    double l0 = y.L(top), r0 = y.R(top);
    for (int k = top; k < n - 1; ++k) {
      const double l1 = y.L(k + 1), r1 = y.R(k + 1);
      const double hL = Thickness<false>(l0, l1), hR = Thickness<false>(r0, r1);
      const double w = WeightOf<false>(gamma[k], TrapezoidArea<false>(hL, hR, width));
      if (w != NO_VALUE && w != 0) add(w, TrapezoidOf(xL, xR, hL, hR, l0, l1, r0, r1));
      l0 = l1;
      r0 = r1;
    }
  }
  if (arc && top <= n - 1) {
    const double w = WeightOf<false>(gamma[n - 1], KoArea<false>(koAreaRaw));
    if (w != NO_VALUE && w != 0) add(w, ArcCentroid(*arc, ends ? *ends : ArcEndsOf(*arc)));
  }
  if (sumW > 0) return CDPoint(xL + sumX / sumW, yBL + sumY / sumW);
  // Without weight the middle of the slice stands for its centroid.
  const double topY = (y.L(0) + y.R(0)) / 2;
  const double bottom = CenterBottomY(y, arc);
  return CDPoint((xL + xR) / 2, bottom != NO_VALUE ? (topY + bottom) / 2 : topY);
}

// ---- Base ----

// Inclination of a straight base from its left to its right end.
inline double LineBaseAngle(double xL, double yL, double xR, double yR) {
  const CDPoint a(xL, yL);
  const CDPoint b(xR, yR);
  return MyAtan(&a, &b);
}

// Base length (unit code 22): the arc's length or the chord.
inline double ArcBaseLength(const CArc& arc) { return unit_round::Round(ArcLength(arc), kBaseLength); }
inline double LineBaseLength(double xL, double yL, double xR, double yR) {
  const CDPoint a(xL, yL);
  const CDPoint b(xR, yR);
  return unit_round::Round(Hypot(&a, &b), kBaseLength);
}

// ---- Water ----

// Mean water depth over the base (unit code 18): the wet area over the width
// (the segment koArea, rounded, counted under an arc base); -1 without water
// over the base.
inline double DepthWtoS(double wL, double wR, double yBL, double yBR, double xL, double xR, bool arc,
                        double koArea) {
  if (wL == NO_VALUE || wR == NO_VALUE) return -1;
  const double hL = wL - yBL;
  const double hR = wR - yBR;
  if (hL <= -kWaterTol || hR <= -kWaterTol) return -1;
  const double w = xR - xL;
  if (!(w > 0)) return -1;
  double area = unit_round::Round((hL + hR) / 2 * w, kArea);
  if (arc) area += koArea;
  return unit_round::Round(area / w, kWaterDepth);
}

// Pore-water force on the base by the formula code (unit code 31):
// 0 U = u l, 1 U = u b cos θ, 2 U = u b, with u = γw h; 0 for other codes.
// length() and angle() are asked only by the formula that needs them.
template <class Length, class Angle>
inline double PoreWater(int formula, double gammaW, double h, double width, Length length, Angle angle) {
  double u;
  switch (formula) {
    case 0:
      u = gammaW * h * length();
      break;
    case 1:
      u = gammaW * h * width * std::cos(angle());
      break;
    case 2:
      u = gammaW * h * width;
      break;
    default:
      return 0;
  }
  return unit_round::Round(u, kPoreWater);
}

// ---- Strength ----

// The cohesion of a stratum at the base elevation y: with the strength
// increase, C0 + k (Yref - y) below the reference elevation and C0 above it.
inline double StratumC(bool useCoef, double c, double c0, double k, double ref, double y) {
  if (!useCoef) return c;
  if (c0 == NO_VALUE || k == NO_VALUE || ref == NO_VALUE || y == NO_VALUE) return c0;
  const double depth = ref - y;
  return depth > 0 ? c0 + k * depth : c0;
}

// What the strength of a base is found from, besides its strength kind.
struct StrengthSource {
  double gyakuC = NO_VALUE, gyakuFai = NO_VALUE;  // the case's back-analysis values (kinds 0, 1)
  double fixC[2] = {NO_VALUE, NO_VALUE}, fixFai[2] = {NO_VALUE, NO_VALUE};  // kinds 4, 5
  double repC = NO_VALUE, repFai = NO_VALUE;      // kinds 6, 7
  int gyakuRepeat = 0;
  double inC = NO_VALUE, inFai = NO_VALUE;        // the adopted back-analysed strength
};

// The stratum under the base: whether there is one, whether a back-analysis
// determines it, and its strength.
struct StratumStrength {
  bool present = false, marked = false, useCoef = false;
  double c = NO_VALUE, c0 = NO_VALUE, k = NO_VALUE, ref = NO_VALUE, phi = NO_VALUE;
};

// The strength of a stratum polygon (none for null), and what the strengths
// of a case are found from (slice_strength.cpp).
StratumStrength StrengthOf(const CSpTisoPoly* p);
StrengthSource StrengthSourceOf(CCase* c);

// C and φ (degrees) of a base of strength kind `kind`; false when the kind is
// unknown or a stratum kind finds no stratum (both are then NO_VALUE).
// bottomY() is the base elevation under the slice's centroid, asked only
// with the strength increase. *copyCleared is set when the back-analysed
// stratum gives the strength of a kind 6 or 7.
template <class BottomY>
inline bool Strength(int kind, const StrengthSource& src, const StratumStrength& p, BottomY bottomY, double* C,
                     double* fai, bool* copyCleared) {
  double cv = NO_VALUE, fv = NO_VALUE;
  bool known = true;
  switch (kind) {
    case 0:
      cv = src.gyakuC;
      fv = src.gyakuFai;
      break;
    case 1:
      cv = 0;
      fv = src.gyakuFai;
      break;
    case 2:
    case 3:
      if (!p.present) {
        known = false;
      } else if (p.marked) {
        cv = src.inC;
        fv = src.inFai;
      } else {
        cv = kind == 3 ? 0 : p.useCoef ? StratumC(true, p.c, p.c0, p.k, p.ref, bottomY())
                                       : StratumC(false, p.c, p.c0, p.k, p.ref, 0);
        fv = p.phi;
      }
      break;
    case 4:
    case 5:
      cv = src.fixC[kind - 4];
      fv = src.fixFai[kind - 4];
      break;
    case 6:
    case 7:
      if (src.gyakuRepeat == 0 || (p.present && !p.marked)) {
        cv = kind == 7 ? 0 : src.repC;
        fv = src.repFai;
      } else if (!p.present) {
        known = false;
      } else {
        cv = src.inC;
        fv = src.inFai;
        if (copyCleared) *copyCleared = true;
      }
      break;
    default:
      known = false;
      break;
  }
  if (!known) cv = fv = NO_VALUE;
  *C = cv;
  *fai = fv;
  return cv > NO_VALUE && fv > NO_VALUE;
}

// Degrees to radians, as the calculation turns φ.
inline double Radians(double degrees) { return degrees / 180 * kPi; }

// ---- Loads ----

// Adds the share of one load on the slice xL..xR (of that width and base
// inclination alpha) into the ordinary (kaju) and earthquake (kajuQ) load
// blocks, by the load's conditions; in the temporary condition only its
// temporary flag counts. Only a concentrated load when onlyPoint.
inline void AddLoad(CSpKaju* load, bool temporary, bool rightUpper, int stage, double xL, double xR, double width,
                    double alpha, bool onlyPoint, double* kaju, double* kajuQ) {
  if (!load || (onlyPoint && !load->IsSyutyu())) return;
  // A load off the slice gives nothing (CalcQ asks the same first).
  if (!load->IsInRange(xL, xR)) return;
  tagKAJU k;
  if (!load->CalcQ(rightUpper, xL, xR, width, alpha, k, stage)) return;
  const double part[5] = {k.H, k.VS, k.VT, k.N, k.T};
  auto add = [&](double* block) {
    for (int j = 0; j < 5; ++j)
      if (part[j] != NO_VALUE) block[j] += part[j];
  };
  if (temporary) {
    if (load->m_bCase[2]) add(kaju);
  } else {
    if (load->m_bCase[0]) add(kaju);
    if (load->m_bCase[1]) add(kajuQ);
  }
}

// ---- Forces ----

inline bool Finite(double v) { return std::isfinite(v) && v != NO_VALUE; }

// Bit for bit the same double.
inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The sine and cosine of a slice's inclination, worked out once for the
// forces and the seismic terms.
struct Inclination {
  double sin = 0, cos = 0;
  explicit Inclination(double alpha) : sin(std::sin(alpha)), cos(std::cos(alpha)) {}
};

// The driving and normal forces of a slice from its weight, inclination (a,
// of r.Alpha) and load blocks (the seismic and resisting terms cleared);
// false when the slice's values do not come out as numbers, which leaves it
// without forces.
inline bool BaseForces(RESULTSLICE& r, const Inclination& a) {
  if (!Finite(r.A) || !Finite(r.W) || !Finite(r.Alpha) || !Finite(r.L) || !Finite(r.U)) return false;
  const double ws = r.W * a.sin;
  const double wc = r.W * a.cos;
  // The earthquake case's sums are mostly the ordinary ones (no load, or
  // the same load in both): a sum the same to the bit is rounded once.
  const double t = ws + r.Kaju[4], tq = ws + r.KajuQ[4];
  const double n = wc + r.Kaju[3], nq = wc + r.KajuQ[3];
  r.T = unit_round::Round(t, kDrive);
  r.Tq = SameBits(tq, t) ? r.T : unit_round::Round(tq, kDrive);
  r.N = unit_round::Round(n, kNormal);
  r.Nq = SameBits(nq, n) ? r.N : unit_round::Round(nq, kNormal);
  r.Te = r.Ne = r.S = r.Se = 0;
  return true;
}

// The effective normal force N - U (kind 0) or Nq - Ne - U; with nu0 (the
// no-tension switch) U is lowered to N (Nq) where it exceeds it.
inline double NetNormal(RESULTSLICE* r, int kind, bool nu0) {
  if (!r) return NO_VALUE;
  if (kind == 0) {
    if (r->N == NO_VALUE || r->U == NO_VALUE) return NO_VALUE;
    if (!nu0 || r->U <= r->N) return r->N - r->U;
    r->U = r->N;
    return 0;
  }
  if (r->Nq == NO_VALUE || r->Ne == NO_VALUE || r->U == NO_VALUE) return NO_VALUE;
  if (!nu0 || r->U <= r->Nq) return r->Nq - r->Ne - r->U;
  r->U = r->Nq;
  return -r->Ne;
}

// The seismic terms of a slice with the seismic coefficient kh: Ne, and Te
// as the moment of the horizontal force about the arc's centre (cy, radius)
// over the radius, taken at the slice's centroid height yg, or along a
// straight base. a is of r.Alpha. False for an arc without radius.
inline bool SeismicTerms(RESULTSLICE& r, const Inclination& a, double kh, bool arc, double cy, double radius,
                         double yg) {
  r.Ne = unit_round::Round(kh * (r.W + r.KajuQ[1]) * a.sin, kNormal);
  if (arc) {
    if (!(radius > 0)) return false;
    r.Te = unit_round::Round(kh * (r.W + r.KajuQ[2]) * (cy - yg) / radius, kDrive);
  } else {
    r.Te = unit_round::Round(kh * (r.W + r.KajuQ[2]) * a.cos, kDrive);
  }
  return true;
}

// The resisting forces of a slice of strength C, tan φ into r and the
// totals: S, and Se in the earthquake condition.
inline void ResistingForces(RESULTSLICE& r, RESULTSLICE& total, double C, double tanFai, bool quake, bool nu0) {
  r.S = unit_round::Round(NetNormal(&r, 0, nu0) * tanFai + C * r.L, kResist);
  total.S += r.S;
  if (quake) {
    const double nu = NetNormal(&r, 1, nu0);
    if (nu != NO_VALUE) {
      r.Se = unit_round::Round(nu * tanFai + C * r.L, kResist);
      total.Se += r.Se;
    }
  }
}

// Adds the slice's summed values to the totals.
inline void AddToTotals(const RESULTSLICE& r, RESULTSLICE& total) {
  total.A += r.A;
  total.L += r.L;
  total.T += r.T;
  total.Tq += r.Tq;
  total.U += r.U;
  total.N += r.N;
  total.Nq += r.Nq;
  total.Ne += r.Ne;
}

// Whether a driving sum (ΣT, or ΣTq + ΣTe) moves the mass down the slope: a
// sum of zero or one that pulls it back up gives no safety factor, as a
// ratio S / T of a mass that does not slide means nothing.
inline bool Slides(double drivingSum) { return drivingSum > 1e-9; }

// The restraining force that brings the driving force T and the resisting
// force S to the planned safety factor fsp (unit code 25): T - S / fsp when
// the case's formula divides, else fsp T - S.
inline double RequiredForce(bool divide, double T, double S, double fsp) {
  return unit_round::Round(divide ? T - S / fsp : fsp * T - S, kRestraint);
}

// A safety factor and a required force as a search's result point keeps
// them: the safety factor's size by unit code 13, the force by code 25.
inline double ResultFs(double fs) { return unit_round::Round(std::fabs(fs), kSafety); }
inline double ResultPr(double pr) { return unit_round::Round(pr, kRestraint); }

}  // namespace slice_formula
