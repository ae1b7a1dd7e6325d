#include "facing/check/han_area.h"

void CHanArea::SetData(double L, double tateKankaku, double hariU, double hariD, int hokyoNum, int areaFlag) {
  m_dL = L;
  m_dTateKankaku = tateKankaku;
  m_dHariU = hariU;
  m_dHariD = hariD;
  m_nHokyoNum = hokyoNum;
  m_nAreaFlag = areaFlag;
}

void CHanArea::CalcHariU(double spacing) {
  if (m_nHokyoNum < 1) {
    m_dHariU = NO_VALUE;
    // A range without rows may still count whole when its area says so; the
    // overhang is then the part of the range above the lower one.
    if (m_nAreaFlag == 1 && m_dL != NO_VALUE && m_dHariD != NO_VALUE) m_dHariU = m_dL - m_dHariD;
    return;
  }
  if (m_dL == NO_VALUE || m_dHariD == NO_VALUE || spacing == NO_VALUE) {
    m_dHariU = NO_VALUE;
    return;
  }
  m_dHariU = (m_dL - m_dHariD) - (m_nHokyoNum - 1) * spacing;
}
