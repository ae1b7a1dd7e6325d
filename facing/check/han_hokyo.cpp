/*
 * Fills and copies the data of a member row and turns the type number of a panel judgement into
 * its display text and colour. The panel judgements start from Init, set m_nType from the row's
 * forces and then call SetTypeStr again, since text and colour do not follow the number by
 * themselves.
 */
#include "facing/check/han_hokyo.h"

#include "facing/check/han_jouken.h"

void sHanParamSVL::Init(const CString& customName) {
  // The name has to be stored before SetTypeStr, which reads it for type 2.
  m_dTo = m_dToQuake = m_dPa = m_dPaQuake = NO_VALUE;
  m_nType = 0;
  m_strCustomName = customName;
  SetTypeStr();
}

void sHanParamSVL::SetTypeStr() {
  // The judgements take the largest of their type numbers, so a higher number is the more severe
  // result: normal 0, earthquake 1 and floor 0 give 1, the D text.
  switch (m_nType) {
    case 0:
      m_strType = "Sタイプ";
      m_Color = RGB(0, 0, 192);
      break;
    case 1:
      m_strType = "Dタイプ";
      m_Color = RGB(0, 160, 96);
      break;
    case 2:
      m_strType = m_strCustomName;
      m_Color = RGB(128, 128, 0);
      break;
    default:
      m_strType = "再検討";
      m_Color = RGB(0, 0, 0);
      break;
  }
}

void sHanParamHal::Init() {
  m_dTo = m_dToQuake = NO_VALUE;
  m_nType = 0;
  SetTypeStr();
}

void sHanParamHal::SetTypeStr() {
  switch (m_nType) {
    case 0:
      m_strType = "標準タイプ";
      m_Color = RGB(0, 0, 0);
      break;
    case 1:
      m_strType = "ハーフタイプ";
      m_Color = RGB(0, 0, 0);
      break;
    // Catches 9, and any other number than 0 or 1.
    default:
      m_strType = "OUT";
      m_Color = RGB(255, 0, 0);
      break;
  }
}

CHanHokyo::CHanHokyo() {
  SetData("", "", "", -1, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, -1, 0);
  SetDataTd(NO_VALUE, NO_VALUE);
  SetDataZai(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
  m_pDBNiji = nullptr;
}

CHanHokyo& CHanHokyo::operator=(const CHanHokyo& other) {
  if (this == &other) return *this;
  // The database pointer belongs to the target row; copy construction, being defaulted, takes over
  // the source's pointer instead. A new member must be added to this list by hand.
  CHanDBNiji* keep = m_pDBNiji;
  m_strZaisitu = other.m_strZaisitu;
  m_strKei = other.m_strKei;
  m_strParts = other.m_strParts;
  m_nPartsNo = other.m_nPartsNo;
  m_dAreaPos = other.m_dAreaPos;
  m_dSuihei = other.m_dSuihei;
  m_dSita = other.m_dSita;
  m_dKeiValue = other.m_dKeiValue;
  m_dLength = other.m_dLength;
  m_dTd = other.m_dTd;
  m_dTdQuake = other.m_dTdQuake;
  m_nAreaNo = other.m_nAreaNo;
  m_nKentouNQK = other.m_nKentouNQK;
  m_dTRd = other.m_dTRd;
  m_dT2pa = other.m_dT2pa;
  m_dTsa = other.m_dTsa;
  m_dTpa = other.m_dTpa;
  m_dSitaZai = other.m_dSitaZai;
  m_dBeta = other.m_dBeta;
  m_dFaiCross = other.m_dFaiCross;
  m_dTRdHiki = other.m_dTRdHiki;
  m_dTRdSime = other.m_dTRdSime;
  m_pDBNiji = keep;
  return *this;
}

void CHanHokyo::SetData(const CString& zaisitu, const CString& kei, const CString& parts, int partsNo,
                        double areaPos, double suihei, double sita, double keiValue, double length, double td,
                        int areaNo, int kentouNQK) {
  m_strZaisitu = zaisitu;
  m_strKei = kei;
  m_strParts = parts;
  m_nPartsNo = partsNo;
  m_dAreaPos = areaPos;
  m_dSuihei = suihei;
  m_dSita = sita;
  m_dKeiValue = keiValue;
  m_dLength = length;
  // Leaves m_dTdQuake as it was; SetDataTd sets both forces and overwrites this one.
  m_dTd = td;
  m_nAreaNo = areaNo;
  m_nKentouNQK = kentouNQK;
}

void CHanHokyo::SetDataTd(double td, double tdQuake) {
  m_dTd = td;
  m_dTdQuake = tdQuake;
}

void CHanHokyo::SetDataZai(double TRd, double T2pa, double Tsa, double Tpa, double sita, double beta,
                           double faiCross, double TRdHiki, double TRdSime) {
  m_dTRd = TRd;
  m_dT2pa = T2pa;
  m_dTsa = Tsa;
  m_dTpa = Tpa;
  // Kept apart from m_dSita, which SetData fills.
  m_dSitaZai = sita;
  m_dBeta = beta;
  m_dFaiCross = faiCross;
  m_dTRdHiki = TRdHiki;
  m_dTRdSime = TRdSime;
}
