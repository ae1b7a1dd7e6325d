/*
 * Solves a cubic for its root between 0 and 1, rounding most intermediates before they are reused,
 * so moving a rounding step can change the result.
 */
#include "facing/products/data_daik_yoko_syousa.h"

#include <cmath>

#include "platform/core/numfix.h"

void CDataDaikYokoSyousa::Init() {
  m_n = m_P = m_Q = m_D = NO_VALUE;
  m_b = m_c = m_d = NO_VALUE;
  m_theta = NO_VALUE;
  for (int i = 0; i < 3; ++i) m_y[i] = m_k[i] = NO_VALUE;
}

double CDataDaikYokoSyousa::CalcK_byQubicEquation(double n, double p, double beta) {
  // Clears the previous run, so an early return leaves no stale angle or roots.
  Init();
  m_n = n;
  const double a = 1.0;
  // beta must not be 1. With n 15, p 0.01 and beta 0.6, b is 4.5, c 2.25 and P -1.5, giving k of
  // about 0.483.
  m_b = f8_45(3.0 * beta / (1.0 - beta), 0.001);
  m_c = f8_45(6.0 * n * p / (1.0 - beta), 0.001);
  m_d = -m_c;
  m_P = f8_45((3.0 * a * m_c - pow2(m_b)) / (9.0 * pow2(a)), 0.001);
  m_Q = f8_45((2.0 * pow3(m_b) - 9.0 * a * m_b * m_c + 27.0 * pow2(a) * m_d) / (54.0 * pow3(a)), 0.001);
  m_D = f8_45(pow2(m_Q) + pow3(m_P), 0.001);
  if (!(m_P < 0.0)) return NO_VALUE;  // also a P that could not be formed

  const double r = std::sqrt(-m_P);
  m_theta = f8_45(std::acos(m_Q / (r * m_P)), 0.0001);
  m_y[0] = 2.0 * r * std::cos(m_theta / 3.0);
  m_y[1] = 2.0 * r * std::cos(m_theta / 3.0 + 2.0943951024);
  m_y[2] = 2.0 * r * std::cos(m_theta / 3.0 + 4.1887902048);
  for (int i = 0; i < 3; ++i) m_k[i] = m_y[i] - m_b / (3.0 * a);

  // Sorts a copy, so m_k stays aligned with m_y and the smallest qualifying root is returned.
  double k[3] = {m_k[0], m_k[1], m_k[2]};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (k[i] > k[j]) {
        const double t = k[i];
        k[i] = k[j];
        k[j] = t;
      }
  for (double v : k)
    if (v > 0.0 && v < 1.0) return v;
  return NO_VALUE;
}
