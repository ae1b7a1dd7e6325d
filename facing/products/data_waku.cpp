#include "facing/products/data_waku.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataWaku::InitData() {
  SetWaku(0, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
  SetTekkin(-1, -1, -1);
  SetStirrup(0, -1, -1, NO_VALUE, NO_VALUE);
  SetTanka(-1, -1);
  SetSekouryou(NO_VALUE);
}

void CDataWaku::SetWaku(int check, double b, double h, double d, double placementLength, double centreCover) {
  m_bKentou = check;
  m_dB = b;
  SetHeights(h, d, placementLength, centreCover);
}

void CDataWaku::SetTekkin(int smallest, int largest, int largestCount) {
  m_nTekkinMin = smallest;
  m_nTekkinMax = largest;
  m_nHonsuMax = largestCount;
}

void CDataWaku::SetStirrup(int use, int bar, int count, double smallest, double largest) {
  m_Stirrup.SetData(use, bar, count, smallest, largest);
}

int CDataWaku::Serialize(CArchive& ar, int version) {
  Field(ar, m_bKentou);
  Field(ar, m_dB);
  SerializeHeightsAndBars(ar);
  Field(ar, m_nHonsuMax);
  SerializePrices(ar, version);
  m_Stirrup.Serialize(ar, version);
  return 1;
}

bool CDataWaku::IsValid(int placementMode) const {
  if (m_bKentou == 0) return true;
  return m_dB != NO_VALUE && IsSharedValid(placementMode) && m_Stirrup.IsValid();
}

bool CDataWaku::CheckStirrup() const {
  if (m_Stirrup.m_bUse == 0) return true;
  return m_Stirrup.m_dKankakuMax + 0.000001 >= m_Stirrup.m_dKankakuMin;
}

double CDataWaku::CalcDanmenA() const { return m_dB * m_dH; }

double CDataWaku::GetHaitiL(int placementMode, double barDiameter) const {
  return HaitiLAcross(placementMode, m_dB, barDiameter);
}
