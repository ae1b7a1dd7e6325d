/*
 * Adds trapezoid widths and a bar count to the shared frame section, and derives area, placement
 * length and width at a given depth from them.
 */
#include "facing/products/data_daik.h"

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

void CDataDaik::InitData() {
  SetDaik(0, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
  // The bar range is unset, but the count starts at 2.
  SetTekkin(-1, -1, 2);
  SetTanka(-1, -1);
  SetSekouryou(NO_VALUE);
}

void CDataDaik::SetDaik(int check, double top, double bottom, double verticalWidth, double h, double d,
                        double placementLength, double centreCover) {
  m_bKentou = check;
  m_dJoumen = top;
  m_dKamen = bottom;
  m_dTateHaba = verticalWidth;
  SetHeights(h, d, placementLength, centreCover);
}

void CDataDaik::SetTekkin(int smallest, int largest, int count) {
  m_nTekkinMin = smallest;
  m_nTekkinMax = largest;
  m_nHonsu = count;
}

int CDataDaik::Serialize(CArchive& ar, int version) {
  Field(ar, m_bKentou);
  Field(ar, m_dJoumen);
  Field(ar, m_dKamen);
  Field(ar, m_dTateHaba);
  // The shared fields sit between the widths and the bar count; this order is the file layout.
  SerializeHeightsAndBars(ar);
  Field(ar, m_nHonsu);
  SerializePrices(ar, version);
  return 1;
}

bool CDataDaik::IsValid(int placementMode) const {
  // Non-candidates pass even when blank.
  if (m_bKentou == 0) return true;
  if (m_dJoumen == NO_VALUE || m_dKamen == NO_VALUE || m_dTateHaba == NO_VALUE) return false;
  // The top of the trapezoid is narrower than its bottom.
  return m_dJoumen < m_dKamen && IsSharedValid(placementMode);
}

// Mean width times height: widths 150 and 250 with h 200 give 40000 mm2.
double CDataDaik::CalcDanmenA() const { return (m_dJoumen + m_dKamen) * m_dH / 2.0; }

double CDataDaik::GetHaitiL(int placementMode, double barDiameter) const {
  return HaitiLAcross(placementMode, m_dTateHaba, barDiameter);
}

// Needs both widths, h and d set, and h nonzero. For 150, 250, h 200 and d 155 it is 150 + 100 *
// 45 / 200 = 172.5, rounded to 173.
double CDataDaik::Get_bd() const {
  return f8_45(m_dJoumen + (m_dKamen - m_dJoumen) * (m_dH - m_dD) / m_dH, 1.0);
}
