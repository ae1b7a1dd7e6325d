#include "facing/products/data_daik.h"

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

void CDataDaik::InitData() {
  SetDaik(0, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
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
  m_dH = h;
  m_dD = d;
  m_dHaitiL = placementLength;
  m_dSinKaburi = centreCover;
}

void CDataDaik::SetTekkin(int smallest, int largest, int count) {
  m_nTekkinMin = smallest;
  m_nTekkinMax = largest;
  m_nHonsu = count;
}

void CDataDaik::SetTanka(int correction, int cost) {
  m_nHosei = correction;
  m_nKouji = cost;
}

void CDataDaik::SetSekouryou(double rate) { m_dSekou = rate; }

int CDataDaik::Serialize(CArchive& ar, int version) {
  Field(ar, m_bKentou);
  Field(ar, m_dJoumen);
  Field(ar, m_dKamen);
  Field(ar, m_dTateHaba);
  Field(ar, m_dH);
  Field(ar, m_dD);
  Field(ar, m_dHaitiL);
  Field(ar, m_dSinKaburi);
  Field(ar, m_nTekkinMin);
  Field(ar, m_nTekkinMax);
  Field(ar, m_nHonsu);
  Field(ar, m_nHosei);
  Field(ar, m_nKouji);
  if (ar.IsStoring() || version >= 902) Field(ar, m_dSekou);
  return 1;
}

bool CDataDaik::IsValid(int placementMode) const {
  if (m_bKentou == 0) return true;
  if (m_dJoumen == NO_VALUE || m_dKamen == NO_VALUE || m_dTateHaba == NO_VALUE || m_dH == NO_VALUE ||
      m_dD == NO_VALUE)
    return false;
  if (!(m_dJoumen < m_dKamen)) return false;
  if (placementMode == 0 && m_dHaitiL == NO_VALUE) return false;
  if (placementMode == 1 && m_dSinKaburi == NO_VALUE) return false;
  return m_nTekkinMin != -1 && m_nTekkinMax != -1;
}

bool CDataDaik::Check_hd(double hd) const {
  if (m_dH == NO_VALUE || m_dD == NO_VALUE) return true;
  const double a = hd == NO_VALUE ? 0.0 : hd;
  return m_dD + a < m_dH;
}

bool CDataDaik::CheckTekkin() const { return m_nTekkinMin <= m_nTekkinMax; }

double CDataDaik::CalcDanmenA() const { return (m_dJoumen + m_dKamen) * m_dH / 2.0; }

double CDataDaik::GetHaitiL(int placementMode, double barDiameter) const {
  if (placementMode == 0) return m_dHaitiL;
  if (placementMode == 1) return f8_45(m_dTateHaba - 2.0 * m_dSinKaburi + barDiameter, 1.0);
  return NO_VALUE;
}

double CDataDaik::Get_bd() const {
  return f8_45(m_dJoumen + (m_dKamen - m_dJoumen) * (m_dH - m_dD) / m_dH, 1.0);
}
