// The forces of one slice after a calculation, and, in the same layout, the
// totals of a slice list. A new record is unset (every value NO_VALUE);
// before a calculation the totals are cleared to 0.
#pragma once

#include "platform/core/no_value.h"

struct RESULTSLICE {
  double Fai = NO_VALUE;  // friction angle of the base (degrees)
  double C = NO_VALUE;    // cohesion of the base
  double A = NO_VALUE;    // area
  double W = NO_VALUE;    // weight
  double Alpha = NO_VALUE;  // base inclination (radians), positive where the base falls in the sliding direction
  double L = NO_VALUE;    // base length
  double T = NO_VALUE;    // driving force, ordinary loads
  double Tq = NO_VALUE;   // driving force with the earthquake-condition loads
  double Te = NO_VALUE;   // seismic driving term
  double N = NO_VALUE;    // normal force, ordinary loads
  double Nq = NO_VALUE;   // normal force with the earthquake-condition loads
  double Ne = NO_VALUE;   // seismic reduction of the normal force
  double U = NO_VALUE;    // pore-water force on the base
  double S = NO_VALUE;    // resisting force
  double Se = NO_VALUE;   // resisting force in earthquake
  // Load blocks: for every load on the slice the sums of P cos β, P sin β
  // (counted in the seismic normal reduction), P sin β (counted in the
  // seismic driving term), P sin(β - α) (added to N) and P cos(β - α)
  // (added to T).
  double Kaju[5] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};    // ordinary loads
  double KajuQ[5] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};   // earthquake loads
  double GyakuL = NO_VALUE;   // back-analysis: l of the slices whose strength is found
  double GyakuNU = NO_VALUE;  // back-analysis: N - U of those slices
  double GyakuS = NO_VALUE;   // back-analysis: S of the other slices

  // Every value to v (NO_VALUE: unset, 0: cleared).
  void Fill(double v);
  // The normal force of the earthquake condition (kind 1, before the seismic
  // reduction) or of the ordinary one.
  double GetN(int kind) const { return kind == 1 ? Nq : N; }
  // The resisting force of the earthquake condition (kind 1) or of the
  // ordinary one.
  double GetS(int kind) const { return kind == 1 ? Se : S; }
  // Whether load block kind (1 earthquake, other ordinary) holds a load: a
  // component that is set and not zero.
  bool HasKaju(int kind) const;
  // Kind 1: N of the earthquake loads minus Ne; otherwise N. NO_VALUE when a
  // part is unset.
  double GetNNe(int kind) const;
  // Kind 1: T of the earthquake loads plus Te; otherwise T.
  double GetTTe(int kind) const;
  // The strength key of a strength-group sum: c into C, fai into Fai.
  void SetCFKey(double c, double fai) {
    C = c;
    Fai = fai;
  }
  // Adds the summable values of other (L, T, Tq, Te, N, Nq, Ne, U, S, Se);
  // an unset value adds nothing and an unset sum takes the other's value.
  void Add(const RESULTSLICE& other);
};
