/*
 * Deletes, deep-copies, compares, looks up and totals the kinds that the catalogue owns. Kinds
 * lead to materials and these to sizes, so a look-up by names goes down level by level and stops
 * at the first miss. m_nSyuCount is a field apart from the list size; Copy and TakeFrom set it
 * again from the list.
 */
#include "core/reinforcement/kikaku.h"

#include <algorithm>
#include <memory>

void CKikaku::DeleteSyuData() {
  for (CKikakuSyu* s : *this) {
    s->DeleteZaiData();
    delete s;
  }
  RemoveAll();
}

void CKikaku::Copy(const CKikaku* src) {
  // Copying onto itself would append to the list while walking it, so it does nothing.
  if (src == this) return;
  m_strFileName = src->m_strFileName;
  m_strFilePath = src->m_strFilePath;
  m_strSetumei = src->m_strSetumei;
  for (const CKikakuSyu* s : *src) {
    auto copy = std::make_unique<CKikakuSyu>();
    copy->Copy(s);
    Add(copy.get());
    copy.release();
  }
  // Kinds already held stay in front of the copied ones; the count tells all.
  m_nSyuCount = GetSize();
}

int CKikaku::IsSame(const CKikaku* other) const {
  if (m_strSetumei != other->m_strSetumei || GetSize() != other->GetSize()) return 0;
  for (int i = 0; i < GetSize(); ++i)
    if (!GetAt(i)->IsSame(other->GetAt(i))) return 0;
  return 1;
}

CKikakuSyu* CKikaku::GetSyubetu(CString name) const {
  for (CKikakuSyu* s : *this)
    if (s->m_strName == name) return s;
  return nullptr;
}

int CKikaku::GetKouzaiType(CString kind, CString material, CString size) const {
  const CKikakuSyu* s = GetSyubetu(kind);
  if (!s) return -1;
  const CKikakuZai* z = s->GetZaisitu(material);
  if (!z) return -1;
  const CKikakuKei* k = z->GetPtrFromID(z->GetIDfromName(size));
  return k ? k->GetKouzaiType() : -1;
}

int CKikaku::GetZaisituNum() const {
  int total = 0;
  // DeleteSyuData empties the list but leaves m_nSyuCount, so the smaller of the two keeps GetAt
  // in range.
  const int kinds = std::min(m_nSyuCount, GetSize());
  for (int i = 0; i < kinds; ++i) total += GetAt(i)->m_nZaiCount;
  return total;
}

int CKikaku::GetYobikeiNum() const {
  int total = 0;
  const int kinds = std::min(m_nSyuCount, GetSize());
  for (int i = 0; i < kinds; ++i) {
    const CKikakuSyu* s = GetAt(i);
    const int materials = std::min(s->m_nZaiCount, s->GetSize());
    for (int j = 0; j < materials; ++j) total += s->GetAt(j)->m_nKeiCount;
  }
  return total;
}

void CKikaku::TakeFrom(CKikaku& read) {
  // Emptied first, so that the swap hands read an empty list and its destructor has no kinds to
  // delete.
  DeleteSyuData();
  m_strSetumei = read.m_strSetumei;
  // The kinds read change hands whole: added one by one, memory that ran
  // out midway would leave both holding some of them.
  vec().swap(read.vec());
  m_nSyuCount = GetSize();
}
