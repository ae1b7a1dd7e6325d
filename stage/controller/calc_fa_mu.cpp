/*
 * Holds the rows of the fa-μ chart and converts chart units to device pixels. The arrays and the
 * row count are set separately, so readers go through At or UsableCount, which limit them to what
 * is allocated.
 */
#include "stage/controller/calc_fa_mu.h"

#include <algorithm>
#include <cmath>

#include "platform/core/no_value.h"

CCalcFaMu::CCalcFaMu()
    : m_dMuMin(NO_VALUE),
      m_dMuMax(NO_VALUE),
      m_dArea(NO_VALUE),
      m_dLEnd(NO_VALUE),
      m_dLStart(NO_VALUE),
      m_dSEnd(NO_VALUE),
      m_dSStart(NO_VALUE),
      m_dSPitti(NO_VALUE),
      m_dLPitti(NO_VALUE) {}

// With n = 0 the arrays count as present but are empty; a negative n removes them. m_nCalcCount is
// left as it was.
void CCalcFaMu::NewDataArrayMemory(long n) {
  m_fa.clear();
  m_mu.clear();
  m_value.clear();
  m_bArrays = n >= 0;
  if (!m_bArrays) return;
  m_fa.assign(static_cast<size_t>(n), NO_VALUE);
  m_mu.assign(static_cast<size_t>(n), NO_VALUE);
  m_value.assign(static_cast<size_t>(n), NO_VALUE);
}

double CCalcFaMu::At(const std::vector<double>& values, long i) const {
  if (!m_bArrays || i < 0 || static_cast<size_t>(i) >= values.size()) return NO_VALUE;
  return values[static_cast<size_t>(i)];
}

long CCalcFaMu::UsableCount() const {
  if (!m_bArrays || m_nCalcCount <= 0) return 0;
  return std::min<long>(m_nCalcCount, static_cast<long>(m_fa.size()));
}

int CCalcFaMu::pX(double x) const { return m_rcDraw.left + static_cast<int>(std::trunc(m_rcDraw.Width() * x / 100)); }

// Device y grows downwards, so the height is subtracted: bottom 210, height 200 and y 25 give 160.
int CCalcFaMu::pY(double y) const {
  return m_rcDraw.bottom - static_cast<int>(std::trunc(m_rcDraw.Height() * y / 100));
}

int CCalcFaMu::pW(double w) const { return static_cast<int>(std::trunc(m_rcDraw.Width() * w / 100)); }

// For example, fa = 100 gives 1.401 - 0.91006 = 0.49094.
double CCalcFaMu::MuOfFa(double fa) {
  if (fa == NO_VALUE || fa <= 0) return NO_VALUE;
  return 1.401 - 0.45503 * std::log10(fa);
}
