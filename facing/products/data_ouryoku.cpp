/*
 * Fills, resets, archives and checks one set of allowable stresses, with NO_VALUE marking a stress
 * that has not been entered.
 */
#include "facing/products/data_ouryoku.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataOuryoku::InitData() { SetData(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, ""); }

void CDataOuryoku::SetData(double sigmaCk, double sigmaCa, double tauCa, double tauPa, double tauOa,
                           double sigmaSa, const CString& note) {
  m_dSigmaCk = sigmaCk;
  m_dSigmaCa = sigmaCa;
  m_dTauCa = tauCa;
  m_dTauPa = tauPa;
  m_dTauOa = tauOa;
  m_dSigmaSa = sigmaSa;
  m_strBikou = note;
}

// Reading and writing share this order, and no version is tested, so moving a field would misread
// existing archives.
int CDataOuryoku::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_dSigmaCk);
  Field(ar, m_dSigmaCa);
  Field(ar, m_dTauCa);
  Field(ar, m_dTauPa);
  Field(ar, m_dTauOa);
  Field(ar, m_dSigmaSa);
  Field(ar, m_strBikou);
  return 1;
}

// Only NO_VALUE fails the check; a stress of 0 counts as set.
bool CDataOuryoku::IsValid() const {
  return m_dSigmaCk != NO_VALUE && m_dSigmaCa != NO_VALUE && m_dTauCa != NO_VALUE && m_dTauOa != NO_VALUE &&
         m_dSigmaSa != NO_VALUE;
}
