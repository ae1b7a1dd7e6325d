// The neutral-axis ratio k = x/d of the trapezoidal horizontal member, the
// root in (0, 1) of k^3 + b k^2 + c k + d = 0 found by the trigonometric
// method, with every intermediate value kept for the report.
#pragma once

#include "platform/core/no_value.h"

class CDataDaikYokoSyousa {
 public:
  CDataDaikYokoSyousa() { Init(); }
  virtual ~CDataDaikYokoSyousa() = default;
  CDataDaikYokoSyousa(const CDataDaikYokoSyousa&) = default;
  CDataDaikYokoSyousa& operator=(const CDataDaikYokoSyousa&) = default;

  void Init();
  static double pow2(double x) { return x * x; }
  static double pow3(double x) { return x * (x * x); }
  // n the modular ratio, p the steel ratio, beta the width ratio of the
  // trapezoid. NO_VALUE when P >= 0 or no root lies strictly between 0 and 1.
  double CalcK_byQubicEquation(double n, double p, double beta);

  double m_n = NO_VALUE;
  double m_P = NO_VALUE;
  double m_Q = NO_VALUE;
  double m_D = NO_VALUE;
  double m_b = NO_VALUE;
  double m_c = NO_VALUE;
  double m_d = NO_VALUE;
  double m_y[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
  double m_theta = NO_VALUE;
  double m_k[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
};
