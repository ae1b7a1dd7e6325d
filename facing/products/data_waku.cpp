#include "facing/products/data_waku.h"

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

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
  m_dH = h;
  m_dD = d;
  m_dHaitiL = placementLength;
  m_dSinKaburi = centreCover;
}

void CDataWaku::SetTekkin(int smallest, int largest, int largestCount) {
  m_nTekkinMin = smallest;
  m_nTekkinMax = largest;
  m_nHonsuMax = largestCount;
}

void CDataWaku::SetStirrup(int use, int bar, int count, double smallest, double largest) {
  m_Stirrup.SetData(use, bar, count, smallest, largest);
}

void CDataWaku::SetTanka(int correction, int cost) {
  m_nHosei = correction;
  m_nKouji = cost;
}

void CDataWaku::SetSekouryou(double rate) { m_dSekou = rate; }

int CDataWaku::Serialize(CArchive& ar, int version) {
  Field(ar, m_bKentou);
  Field(ar, m_dB);
  Field(ar, m_dH);
  Field(ar, m_dD);
  Field(ar, m_dHaitiL);
  Field(ar, m_dSinKaburi);
  Field(ar, m_nTekkinMin);
  Field(ar, m_nTekkinMax);
  Field(ar, m_nHonsuMax);
  Field(ar, m_nHosei);
  Field(ar, m_nKouji);
  if (ar.IsStoring() || version >= 902) Field(ar, m_dSekou);
  m_Stirrup.Serialize(ar, version);
  return 1;
}

bool CDataWaku::IsValid(int placementMode) const {
  if (m_bKentou == 0) return true;
  if (m_dB == NO_VALUE || m_dH == NO_VALUE || m_dD == NO_VALUE) return false;
  if (placementMode == 0 && m_dHaitiL == NO_VALUE) return false;
  if (placementMode == 1 && m_dSinKaburi == NO_VALUE) return false;
  if (m_nTekkinMin == -1 || m_nTekkinMax == -1) return false;
  return m_Stirrup.IsValid();
}

bool CDataWaku::Check_hd(double allowance) const {
  if (m_dH == NO_VALUE || m_dD == NO_VALUE) return true;
  const double a = allowance == NO_VALUE ? 0.0 : allowance;
  return m_dD + a < m_dH;
}

bool CDataWaku::CheckTekkin() const { return m_nTekkinMax >= m_nTekkinMin; }

bool CDataWaku::CheckStirrup() const {
  if (m_Stirrup.m_bUse == 0) return true;
  return m_Stirrup.m_dKankakuMax + 0.000001 >= m_Stirrup.m_dKankakuMin;
}

double CDataWaku::CalcDanmenA() const { return m_dB * m_dH; }

double CDataWaku::GetHaitiL(int placementMode, double barDiameter) const {
  if (placementMode == 0) return m_dHaitiL;
  if (placementMode == 1) return f8_45(m_dB - 2.0 * m_dSinKaburi + barDiameter, 1.0);
  return NO_VALUE;
}
