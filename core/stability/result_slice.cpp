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
