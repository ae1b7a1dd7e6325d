/*
 * Holds nine safety factors and their source text as one record. InitData and Default both go
 * through SetData, so a new factor must be added there, in Serialize and, if required, in IsValid.
 */
#include "facing/products/data_anzen.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataAnzen::InitData() {
  SetData(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, "");
}

void CDataAnzen::Default() {
  SetData(1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2,
          "のり枠工の設計・施工指針(改訂版第3版) 　(社)全国特定法面保護協会 平成25年10月 P.付4");
}

// Nine adjacent doubles: the compiler does not notice two swapped factors, so callers must keep
// this order.
void CDataAnzen::SetData(double gammaC, double gammaS, double gammaBMud, double gammaBVcd, double gammaBVsd,
                         double gammaBVwcd, double gammaA, double gammaF, double gammaI, const CString& comment) {
  m_dGammaC = gammaC;
  m_dGammaS = gammaS;
  m_dGammaBMud = gammaBMud;
  m_dGammaBVcd = gammaBVcd;
  m_dGammaBVsd = gammaBVsd;
  m_dGammaBVwcd = gammaBVwcd;
  m_dGammaA = gammaA;
  m_dGammaF = gammaF;
  m_dGammaI = gammaI;
  m_strComment = comment;
}

int CDataAnzen::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_dGammaC);
  Field(ar, m_dGammaS);
  Field(ar, m_dGammaBMud);
  Field(ar, m_dGammaBVcd);
  Field(ar, m_dGammaBVsd);
  Field(ar, m_dGammaBVwcd);
  Field(ar, m_dGammaA);
  Field(ar, m_dGammaF);
  Field(ar, m_dGammaI);
  Field(ar, m_strComment);
  return 1;
}

bool CDataAnzen::IsValid(bool stirrupsConsidered) const {
  if (m_dGammaC == NO_VALUE || m_dGammaS == NO_VALUE || m_dGammaBMud == NO_VALUE || m_dGammaBVcd == NO_VALUE ||
      m_dGammaA == NO_VALUE || m_dGammaF == NO_VALUE || m_dGammaI == NO_VALUE)
    return false;
  // The Vsd and Vwcd factors matter only with stirrups: a set lacking just those two passes for
  // false and fails for true.
  return !stirrupsConsidered || (m_dGammaBVsd != NO_VALUE && m_dGammaBVwcd != NO_VALUE);
}
