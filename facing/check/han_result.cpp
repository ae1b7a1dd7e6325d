/*
 * Holds what the result kinds have in common: pointers to the conditions and databases, and the
 * geometry of one range. Pointers and data travel separately: SetData and CopyPtrDB handle the
 * pointers, Copy and Serialize the data. The kind predicates and both validity tests depend on the
 * conditions pointer, so it has to be set before their answers mean anything.
 */
#include "facing/check/han_result.h"

#include "facing/archive_fields.h"
#include "facing/check/han_jouken.h"

using talverd::Field;

void CHanResult::InitData() {
  m_pJouken = nullptr;
  m_pDBWaku = nullptr;
  m_pDBNiji = nullptr;
  m_pDBFuki = nullptr;
  m_pDBCjm = nullptr;
  m_pDBBask = nullptr;
  m_nAreaNo = -1;
  m_nHokyoNum = -1;
  m_dAreaL = NO_VALUE;
  m_dHariU = NO_VALUE;
  m_dHariD = NO_VALUE;
  m_nReserve = 1;
  m_dDrawShift = 0.0;
  // During base construction this virtual call reaches the empty base version, so a derived class
  // must clear its own results in its own constructor.
  InitKekka();
}

int CHanResult::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  Field(ar, m_nAreaNo);
  Field(ar, m_nHokyoNum);
  Field(ar, m_dAreaL);
  Field(ar, m_dHariU);
  Field(ar, m_dHariD);
  // Storing writes both trailing fields whatever the version; loading an older file leaves them as
  // they were.
  if (store || version >= 908) Field(ar, m_nReserve);
  if (store || version >= 1115) Field(ar, m_dDrawShift);
  return 1;
}

void CHanResult::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  m_nAreaNo = other->m_nAreaNo;
  m_nHokyoNum = other->m_nHokyoNum;
  m_dAreaL = other->m_dAreaL;
  m_dHariU = other->m_dHariU;
  m_dHariD = other->m_dHariD;
  m_nReserve = other->m_nReserve;
  m_dDrawShift = other->m_dDrawShift;
}

void CHanResult::SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki, CHanDBCjm* cjm,
                         CHanDBBask* bask) {
  m_pJouken = jouken;
  m_pDBWaku = waku;
  m_pDBNiji = niji;
  m_pDBFuki = fuki;
  m_pDBCjm = cjm;
  m_pDBBask = bask;
}

void CHanResult::CopyPtrDB(const CHanResult* other) {
  // Only addresses are copied, so both results then use the same objects; nothing here deletes
  // them.
  if (!other) return;
  m_pJouken = other->m_pJouken;
  m_pDBWaku = other->m_pDBWaku;
  m_pDBNiji = other->m_pDBNiji;
  m_pDBFuki = other->m_pDBFuki;
  m_pDBCjm = other->m_pDBCjm;
  m_pDBBask = other->m_pDBBask;
}

// The kind predicates ask the conditions; without them every answer is 0.
#define HAN_RESULT_PREDICATE(name) \
  int CHanResult::name() const { return m_pJouken && m_pJouken->name() ? 1 : 0; }
// Any nonzero answer becomes exactly 1.
HAN_RESULT_PREDICATE(IsWaku)
HAN_RESULT_PREDICATE(IsDaik)
HAN_RESULT_PREDICATE(IsRtf)
HAN_RESULT_PREDICATE(IsNiji)
HAN_RESULT_PREDICATE(IsNijiLlh)
HAN_RESULT_PREDICATE(IsNijiKmn)
HAN_RESULT_PREDICATE(IsNijiHdn)
HAN_RESULT_PREDICATE(IsNijiPsn)
HAN_RESULT_PREDICATE(IsNijiUtn)
HAN_RESULT_PREDICATE(IsNijiSvl)
HAN_RESULT_PREDICATE(IsFuki)
HAN_RESULT_PREDICATE(IsNijiPwn)
HAN_RESULT_PREDICATE(IsNijiGtf)
HAN_RESULT_PREDICATE(IsNijiEsn)
HAN_RESULT_PREDICATE(IsNijiEgh)
HAN_RESULT_PREDICATE(IsNijiWds)
HAN_RESULT_PREDICATE(IsCjm)
HAN_RESULT_PREDICATE(IsBask)
HAN_RESULT_PREDICATE(IsNijiHal)
#undef HAN_RESULT_PREDICATE

bool CHanResult::IsValid() const { return m_nHokyoNum > 0 || IsFuki() || IsCjm() || IsBask(); }

bool CHanResult::IsValidWakuOnly() const {
  // Frame kinds pass here without rows: an RT-frame result with m_nHokyoNum 0 fails IsValid but
  // passes this test.
  return m_nHokyoNum > 0 || IsWaku() || IsDaik() || IsRtf() || IsFuki() || IsCjm() || IsBask() || IsNijiGtf();
}
