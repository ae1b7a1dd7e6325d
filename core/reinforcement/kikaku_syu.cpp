/*
 * Moves a named list of owned materials between memory and the project and spec files, and copies
 * and compares it. The serializers differ only in version test, least material size and the
 * material routine they pass on; Transfer does the ordered work for them. Reading fills a
 * temporary kind first, so an exception on the way leaves the held list alone. A unique_ptr owns a
 * new material until the list has taken it.
 */
#include "core/reinforcement/kikaku_syu.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

CKikakuSyu& CKikakuSyu::operator=(const CKikakuSyu& src) {
  if (this != &src) m_strName = src.m_strName;
  return *this;
}

void CKikakuSyu::DeleteZaiData() {
  for (CKikakuZai* z : *this) {
    z->DeleteKeiData();
    delete z;
  }
  RemoveAll();
}

void CKikakuSyu::Copy(const CKikakuSyu* src) {
  // Without this test the loop would append to the list it is walking.
  if (src == this) return;
  m_strName = src->m_strName;
  for (const CKikakuZai* z : *src) {
    auto copy = std::make_unique<CKikakuZai>();
    copy->Copy(z);
    Add(copy.get());
    copy.release();
  }
  // Materials already held stay in front of the copied ones; the count tells
  // all.
  m_nZaiCount = GetSize();
}

int CKikakuSyu::IsSame(const CKikakuSyu* other) const {
  if (m_strName != other->m_strName || m_nZaiCount != other->m_nZaiCount) return 0;
  for (int i = 0; i < m_nZaiCount; ++i) {
    const CKikakuZai* a = i < GetSize() ? GetAt(i) : nullptr;
    const CKikakuZai* b = i < other->GetSize() ? other->GetAt(i) : nullptr;
    // With equal counts of 3 but 2 materials on both sides, index 2 gives null twice and the
    // result 1; a single null gives 0.
    if (!a || !b) return a == b ? 1 : 0;
    if (!a->IsSame(b)) return 0;
  }
  return 1;
}

CKikakuZai* CKikakuSyu::GetZaisitu(const CString& name) const {
  for (CKikakuZai* z : *this)
    if (z->m_strName == name) return z;
  return nullptr;
}

void CKikakuSyu::Serialize(CArchive& ar) {
  if (_talGetDocVer() <= 715) {
    Serialize7(ar);
    return;
  }
  Transfer(ar, false, CKikakuZai::kMinStoredBytes, [&ar](CKikakuZai& z) { z.Serialize(ar); });
}

void CKikakuSyu::Serialize7(CArchive& ar) {
  // Version 0 does not count as old here: it skips nothing, while 1 to 103 skip 29 doubles.
  const int v = _talGetDocVer();
  // Files before 104 carry 29 values after the name that nothing uses.
  Transfer(ar, v > 0 && v < 104, CKikakuZai::kMinStoredBytes, [&ar](CKikakuZai& z) { z.Serialize(ar); });
}

void CKikakuSyu::Serializekkk(CArchive& ar, int version) {
  Transfer(ar, false, CKikakuZai::MinFileBytes(version),
           [&ar, version](CKikakuZai& z) { z.Serializekkk(ar, version); });
}

void CKikakuSyu::Transfer(CArchive& ar, bool skipOldValues, std::size_t minMaterialBytes,
                          const std::function<void(CKikakuZai&)>& material) {
  if (ar.IsStoring()) {
    m_nZaiCount = GetSize();
    ar << m_nZaiCount << m_strName;
    for (CKikakuZai* z : *this) material(*z);
    return;
  }
  CKikakuSyu read;
  ar >> read.m_nZaiCount >> read.m_strName;
  if (skipOldValues) {
    double skipped;
    for (int i = 0; i < 29; ++i) ar >> skipped;
  }
  const int count = ar.CheckCount(read.m_nZaiCount, minMaterialBytes);
  for (int i = 0; i < count; ++i) {
    auto z = std::make_unique<CKikakuZai>();
    material(*z);
    read.Add(z.get());
    z.release();
  }
  // The archive is not read any further, so the old materials can go; the swap then leaves the
  // temporary an empty list.
  DeleteZaiData();
  m_nZaiCount = read.m_nZaiCount;
  m_strName = read.m_strName;
  // The materials read change hands whole (see CKikaku::TakeFrom).
  vec().swap(read.vec());
}
