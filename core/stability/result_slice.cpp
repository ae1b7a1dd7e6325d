/*
 * Fills, tests and sums slice records in which NO_VALUE marks an unset value, so sums and
 * differences check for that marker before they use a number.
 */
#include "core/stability/result_slice.h"

void RESULTSLICE::Fill(double v) {
  Fai = C = A = W = Alpha = L = T = Tq = Te = N = Nq = Ne = U = S = Se = v;
  for (int i = 0; i < 5; ++i) Kaju[i] = KajuQ[i] = v;
  GyakuL = GyakuNU = GyakuS = v;
}

bool RESULTSLICE::HasKaju(int kind) const {
  const double* block = kind == 1 ? KajuQ : Kaju;
  for (int i = 0; i < 5; ++i)
    if (block[i] != NO_VALUE && block[i] != 0) return true;
  return false;
}

double RESULTSLICE::GetNNe(int kind) const {
  if (kind != 1) return N;
  if (Nq == NO_VALUE || Ne == NO_VALUE) return NO_VALUE;
  return Nq - Ne;
}

double RESULTSLICE::GetTTe(int kind) const {
  if (kind != 1) return T;
  if (Tq == NO_VALUE || Te == NO_VALUE) return NO_VALUE;
  return Tq + Te;
}

void RESULTSLICE::Add(const RESULTSLICE& other) {
  auto add = [](double& sum, double v) {
    if (v == NO_VALUE) return;
    // With L unset, adding 2 gives 2 and adding 3 then gives 5; without the test the marker itself
    // would enter the sum.
    sum = sum == NO_VALUE ? v : sum + v;
  };
  add(L, other.L);
  add(T, other.T);
  add(Tq, other.Tq);
  add(Te, other.Te);
  add(N, other.N);
  add(Nq, other.Nq);
  add(Ne, other.Ne);
  add(U, other.U);
  add(S, other.S);
  add(Se, other.Se);
}
