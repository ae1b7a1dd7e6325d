#include "core/stability/result_slice.h"

void RESULTSLICE::Fill(double v) {
  Fai = C = A = W = Alpha = L = T = Tq = Te = N = Nq = Ne = U = S = Se = v;
  for (int i = 0; i < 5; ++i) Kaju[i] = KajuQ[i] = v;
  GyakuL = GyakuNU = GyakuS = v;
}
