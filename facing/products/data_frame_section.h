// What a cast-frame section (CDataWaku) and a trapezoid-frame section
// (CDataDaik) share: the candidate flag, the height and effective height, the
// bar placement (entered length or centre cover), the range of main bars, the
// prices and the daily construction rate (mm, yen/m, m/day). Each kind adds
// its widths and its bar count (the cast frame also its stirrups), and stores
// them in its own order between the shared fields.
#pragma once

#include "facing/archive_fields.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"

class CDataFrameSection {
 public:
  virtual ~CDataFrameSection() = default;

  void SetTanka(int correction, int cost) {
    m_nHosei = correction;
    m_nKouji = cost;
  }
  void SetSekouryou(double rate) { m_dSekou = rate; }
  // d plus the allowance below h (true while h or d is missing).
  bool Check_hd(double allowance) const {
    if (m_dH == NO_VALUE || m_dD == NO_VALUE) return true;
    const double a = allowance == NO_VALUE ? 0.0 : allowance;
    return m_dD + a < m_dH;
  }
  bool CheckTekkin() const { return m_nTekkinMin <= m_nTekkinMax; }

  int m_bKentou = 0;
  double m_dH = NO_VALUE;
  double m_dD = NO_VALUE;
  double m_dHaitiL = NO_VALUE;
  double m_dSinKaburi = NO_VALUE;
  int m_nTekkinMin = -1;
  int m_nTekkinMax = -1;
  int m_nHosei = -1;  // price correction, yen/m
  int m_nKouji = -1;  // construction cost, yen/m
  double m_dSekou = NO_VALUE;

 protected:
  void SetHeights(double h, double d, double placementLength, double centreCover) {
    m_dH = h;
    m_dD = d;
    m_dHaitiL = placementLength;
    m_dSinKaburi = centreCover;
  }
  // The heights, the placement the mode needs (0 the length, 1 the centre
  // cover) and the range of main bars are entered.
  bool IsSharedValid(int placementMode) const {
    if (m_dH == NO_VALUE || m_dD == NO_VALUE) return false;
    if (placementMode == 0 && m_dHaitiL == NO_VALUE) return false;
    if (placementMode == 1 && m_dSinKaburi == NO_VALUE) return false;
    return m_nTekkinMin != -1 && m_nTekkinMax != -1;
  }
  // The placement length of the mode: entered (0) or across width from the
  // centre cover (1); otherwise unset.
  double HaitiLAcross(int placementMode, double width, double barDiameter) const {
    if (placementMode == 0) return m_dHaitiL;
    if (placementMode == 1) return f8_45(width - 2.0 * m_dSinKaburi + barDiameter, 1.0);
    return NO_VALUE;
  }
  // The stored fields from the height to the largest main bar.
  void SerializeHeightsAndBars(CArchive& ar) {
    for (double* v : {&m_dH, &m_dD, &m_dHaitiL, &m_dSinKaburi}) talverd::Field(ar, *v);
    talverd::Field(ar, m_nTekkinMin);
    talverd::Field(ar, m_nTekkinMax);
  }
  // The prices, and the rate from version 902 on (an older file keeps it).
  void SerializePrices(CArchive& ar, int version) {
    talverd::Field(ar, m_nHosei);
    talverd::Field(ar, m_nKouji);
    if (ar.IsStoring() || version >= 902) talverd::Field(ar, m_dSekou);
  }
};
