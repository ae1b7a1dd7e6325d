/*
 * Stores and restores strength records, singly and as a list that owns them. The list writes its
 * count and lets each record write itself; reading takes the same path into records held apart,
 * which then replace the old ones. The archive gets bare values without names, so both branches of
 * a record must keep the same field order.
 */
#include "core/section/kyoudo.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/archive.h"

void CKyoudo::Copy(const CKyoudo* source) {
  if (!source) return;
  m_c = source->m_c;
  m_tanFai = source->m_tanFai;
  m_fai = source->m_fai;
  m_bikou = source->m_bikou;
}

void CKyoudo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_c << m_tanFai << m_fai << m_bikou;
  } else {
    double c = 0, tanFai = 0, fai = 0;
    CString bikou;
    ar >> c >> tanFai >> fai >> bikou;
    m_c = c;
    m_tanFai = tanFai;
    m_fai = fai;
    m_bikou = bikou;
  }
}

CKyoudoArray::~CKyoudoArray() { DeleteAll(); }

CKyoudo* CKyoudoArray::GetKyoudo(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return static_cast<CKyoudo*>(GetAt(index));
}

void CKyoudoArray::DeleteAll() {
  for (CObject* o : *this) delete o;
  // The pointers dangle after the loop, so the list is emptied at once; a repeated call then finds
  // nothing to delete.
  RemoveAll();
}

void CKyoudoArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(GetSize());
    for (int i = 0; i < GetSize(); ++i) GetKyoudo(i)->Serialize(ar);
    return;
  }
  std::int32_t count = 0;
  ar >> count;
  // Each element takes at least three doubles and a one-byte string length.
  const int n = ar.CheckCount(count, 3 * 8 + 1);
  std::vector<std::unique_ptr<CKyoudo>> read;
  read.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto k = std::make_unique<CKyoudo>();
    k->Serialize(ar);
    read.push_back(std::move(k));
  }
  // Room for them first: none is let go of before the array holds it.
  vec().reserve(read.size());
  DeleteAll();
  for (auto& k : read) Add(k.release());
}
