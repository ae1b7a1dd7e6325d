// The estimate base in the project file, and its assignment.
#include <algorithm>
#include <iterator>

#include "estimate/model/gaisan_base.h"
#include "platform/core/archive.h"

CGaisanBase& CGaisanBase::operator=(const CGaisanBase& other) {
  if (this == &other) return *this;
  m_pJoukenGaisan = other.m_pJoukenGaisan;
  SetTables(other.GetTables());
  std::copy(std::begin(other.m_Err), std::end(other.m_Err), m_Err);
  return *this;
}

int CGaisanBase::StoredErrCount(int version) {
  if (version >= 1105) return 170;
  if (version >= 300) return 150;
  if (version >= 162) return 100;
  return 0;
}

int CGaisanBase::StoredDaysErrCount(int version) { return version >= 1006 ? kDaysErrCount : 0; }

int CGaisanBase::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    m_Soukatu.Serialize(ar, version);
    for (int flag : m_Err) ar << flag;
    for (int flag : m_DaysErr) ar << flag;
    return 1;
  }
  // Everything is read into copies and put in place only when all was read.
  const bool withJouken = version < 350;
  const bool withSekou = version < 420;
  CJoukenGaisan jouken;
  if (withJouken) {
    if (m_pJoukenGaisan) jouken = *m_pJoukenGaisan;
    jouken.Serialize(ar, version);
  }
  CJoukenSekou sekou;
  if (withSekou) {
    if (m_pJoukenSekou) sekou = *m_pJoukenSekou;
    sekou.Serialize(ar, version);
  }
  CUtiwake header;
  header.CopyHeader(m_Soukatu);
  header.Serialize(ar, version);
  int err[kErrCount];
  int daysErr[kDaysErrCount];
  std::copy(std::begin(m_Err), std::end(m_Err), err);
  std::copy(std::begin(m_DaysErr), std::end(m_DaysErr), daysErr);
  for (int i = 0; i < StoredErrCount(version); ++i) ar >> err[i];
  for (int i = 0; i < StoredDaysErrCount(version); ++i) ar >> daysErr[i];

  // Older files kept the conditions and quantities inside the estimate; with
  // nothing linked to take them they were read only to pass over them.
  if (withJouken && m_pJoukenGaisan) m_pJoukenGaisan->Swap(jouken);
  if (withSekou && m_pJoukenSekou) m_pJoukenSekou->Swap(sekou);
  m_Soukatu.CopyHeader(header);
  std::copy(std::begin(err), std::end(err), m_Err);
  std::copy(std::begin(daysErr), std::end(daysErr), m_DaysErr);
  return 1;
}
