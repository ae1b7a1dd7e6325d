/*
 * Keeps the sizes of one product as owned raw pointers in three lists and moves them between
 * products and archives. Assignment carries plain values only, so Copy clones the sizes after it,
 * while TakeRead takes over the pointers themselves. Both readers fill a separate product and call
 * TakeRead last, so an exception partway leaves this one untouched. The stored counts run beside
 * the lists: both writers refresh them first, but AddKei and RemoveKei leave them alone.
 */
#include "core/reinforcement/parts_peculiar_zai.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

CPartsPeculiarZai& CPartsPeculiarZai::operator=(const CPartsPeculiarZai& src) {
  if (this == &src) return *this;
  for (int t = 0; t < kTypeCount; ++t) m_nKeiCount[t] = src.m_nKeiCount[t];
  m_nId = src.m_nId;
  m_strName = src.m_strName;
  m_strMaker = src.m_strMaker;
  m_strFeature = src.m_strFeature;
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = src.m_nKoho[i];
  return *this;
}

void CPartsPeculiarZai::InitData() {
  for (int& c : m_nKeiCount) c = 0;
  m_nId = 0;
  m_strName.Empty();
  m_strMaker.Empty();
  m_strFeature.Empty();
  for (int& f : m_nKoho) f = 0;
}

void CPartsPeculiarZai::DeleteKeiData() {
  for (auto& list : m_aryKei) {
    for (CPartsPeculiarKei* k : list) delete k;
    list.RemoveAll();
  }
}

void CPartsPeculiarZai::Copy(const CPartsPeculiarZai* src) {
  // Copying onto itself would delete the sizes before they could be cloned.
  if (src == this) return;
  *this = *src;
  DeleteKeiData();
  for (int t = 0; t < kTypeCount; ++t)
    for (const CPartsPeculiarKei* k : src->m_aryKei[t]) {
      auto copy = std::make_unique<CPartsPeculiarKei>(*k);
      m_aryKei[t].Add(copy.get());
      copy.release();
    }
}

// Sizes are compared by position, so the same sizes in another order differ. The stored counts
// take part too: after AddKei without a count update, products with equal lists can still compare
// unequal.
int CPartsPeculiarZai::IsSame(const CPartsPeculiarZai* other) const {
  for (int t = 0; t < kTypeCount; ++t)
    if (m_nKeiCount[t] != other->m_nKeiCount[t]) return 0;
  if (m_nId != other->m_nId || m_strName != other->m_strName || m_strMaker != other->m_strMaker ||
      m_strFeature != other->m_strFeature)
    return 0;
  for (int i = 0; i < kKohoCount; ++i)
    if (m_nKoho[i] != other->m_nKoho[i]) return 0;
  for (int t = 0; t < kTypeCount; ++t) {
    if (m_aryKei[t].GetSize() != other->m_aryKei[t].GetSize()) return 0;
    for (int i = 0; i < m_aryKei[t].GetSize(); ++i)
      if (!m_aryKei[t][i]->IsSame(other->m_aryKei[t][i])) return 0;
  }
  return 1;
}

// The search returns the first match in list order, which is the nearest larger size only while
// the list ascends. With 19.1, 22.2, 25.4 and 28.6, d 20 gives the 22.2 size and d 30 gives null.
CPartsPeculiarKei* CPartsPeculiarZai::GetPartsPeculiarKei(int type, double d) const {
  // Written as a negation, the test also turns away a not-a-number d.
  if (!IsType(type) || !(d > 0)) return nullptr;
  for (CPartsPeculiarKei* k : m_aryKei[type])
    if (k->m_dD >= d) return k;
  return nullptr;
}

// The list takes ownership, and DeleteKeiData later deletes the size. A bad type is ignored, and
// the size then stays with the caller.
void CPartsPeculiarZai::AddKei(int type, CPartsPeculiarKei* kei) {
  if (IsType(type) && kei) m_aryKei[type].Add(kei);
}

CPartsPeculiarKei* CPartsPeculiarZai::GetKei(int type, int i) const {
  if (!IsType(type) || i < 0 || i >= m_aryKei[type].GetSize()) return nullptr;
  return m_aryKei[type][i];
}

int CPartsPeculiarZai::GetSizeKei(int type) const { return IsType(type) ? m_aryKei[type].GetSize() : 0; }

// Ownership passes to the caller, who must fetch the pointer with GetKei beforehand. Later entries
// move down by one index.
void CPartsPeculiarZai::RemoveKei(int type, int i) {
  if (!IsType(type) || i < 0 || i >= m_aryKei[type].GetSize()) return;
  m_aryKei[type].RemoveAt(i);
}

void CPartsPeculiarZai::TakeRead(CPartsPeculiarZai& read) {
  DeleteKeiData();
  *this = read;
  for (int t = 0; t < kTypeCount; ++t) {
    for (CPartsPeculiarKei* k : read.m_aryKei[t]) m_aryKei[t].Add(k);
    // Emptied so that read's destructor does not delete sizes this product now owns.
    read.m_aryKei[t].RemoveAll();
  }
}

void CPartsPeculiarZai::Serialize(CArchive& ar) {
  const bool allLists = _talGetDocVer() >= 1112;
  const int lists = allLists ? kTypeCount : 1;
  if (ar.IsStoring()) {
    for (int t = 0; t < kTypeCount; ++t) m_nKeiCount[t] = m_aryKei[t].GetSize();
    ar << m_nKeiCount[0];
    if (allLists) ar << m_nKeiCount[1] << m_nKeiCount[2];
    ar << m_nId << m_strName;
    for (int t = 0; t < lists; ++t)
      for (CPartsPeculiarKei* k : m_aryKei[t]) k->Serialize(ar);
    return;
  }
  CPartsPeculiarZai read;
  // Brings along maker, feature and method flags, which this layout lacks; TakeRead would
  // otherwise blank them.
  read = *this;
  ar >> read.m_nKeiCount[0];
  if (allLists) ar >> read.m_nKeiCount[1] >> read.m_nKeiCount[2];
  else read.m_nKeiCount[1] = read.m_nKeiCount[2] = 0;
  ar >> read.m_nId >> read.m_strName;
  for (int t = 0; t < lists; ++t) {
    const int count = ar.CheckCount(read.m_nKeiCount[t], CPartsPeculiarKei::kMinStoredBytes);
    for (int i = 0; i < count; ++i) {
      auto k = std::make_unique<CPartsPeculiarKei>();
      k->Serialize(ar);
      read.m_aryKei[t].Add(k.get());
      k.release();
    }
  }
  TakeRead(read);
}

// From version 101 on this is 12 + 4 + 3 + 60 = 79 bytes, before that 71.
std::size_t CPartsPeculiarZai::MinPatsBytes(int version) {
  // The counts, id, three empty texts and the flags (with the unused int).
  return (version >= 101 ? 3 * 4 : 4) + 4 + 3 * 1 + (kKohoCount * 4);
}

void CPartsPeculiarZai::SerializePats(CArchive& ar, int version) {
  const int lists = version >= 101 ? kTypeCount : 1;
  const int flags = version >= 102 ? kKohoCount : kKohoCount - 1;
  if (ar.IsStoring()) {
    for (int t = 0; t < kTypeCount; ++t) m_nKeiCount[t] = m_aryKei[t].GetSize();
    ar << m_nKeiCount[0];
    if (lists > 1) ar << m_nKeiCount[1] << m_nKeiCount[2];
    ar << m_nId << m_strName << m_strMaker << m_strFeature;
    for (int i = 0; i < flags; ++i) ar << m_nKoho[i];
    // Fills the place of the flag left out, so the flags take 15 ints in every version.
    if (flags < kKohoCount) ar << 0;
    for (int t = 0; t < lists; ++t)
      for (CPartsPeculiarKei* k : m_aryKei[t]) k->SerializePats(ar, version);
    return;
  }
  // Flags the file does not hold keep the values they had.
  CPartsPeculiarZai read;
  read = *this;
  ar >> read.m_nKeiCount[0];
  if (lists > 1) ar >> read.m_nKeiCount[1] >> read.m_nKeiCount[2];
  else read.m_nKeiCount[1] = read.m_nKeiCount[2] = 0;
  ar >> read.m_nId >> read.m_strName >> read.m_strMaker >> read.m_strFeature;
  for (int i = 0; i < flags; ++i) ar >> read.m_nKoho[i];
  if (flags < kKohoCount) {
    int unused;
    ar >> unused;
  }
  for (int t = 0; t < lists; ++t) {
    const int count = ar.CheckCount(read.m_nKeiCount[t], CPartsPeculiarKei::kMinStoredBytes);
    for (int i = 0; i < count; ++i) {
      auto k = std::make_unique<CPartsPeculiarKei>();
      k->SerializePats(ar, version);
      read.m_aryKei[t].Add(k.get());
      k.release();
    }
  }
  TakeRead(read);
}
