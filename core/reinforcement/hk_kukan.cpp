/*
 * Stores, copies and compares the intervals of a member row. The list owns its intervals through
 * raw pointers, so each new one is held by a unique_ptr until the list has taken it. Reading
 * builds a separate list first and exchanges it for the old one at the end.
 */
#include "core/reinforcement/hk_kukan.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "core/geometry/plane_geometry.h"
#include "platform/core/archive.h"

double CHkKukan::GetLength() const { return Hypot(&m_ptStart, &m_ptEnd); }

void CHkKukan::Serialize(CArchive& ar) {
  const int v = _talGetDocVer();
  if (ar.IsStoring()) {
    // All fields are written without asking v, so they read back in full only at a document
    // version of 726 or later.
    ar << m_dTauP << m_dTanF << m_ptStart.x << m_ptStart.y << m_ptEnd.x << m_ptEnd.y << m_nSide << m_nTiso;
    ar << m_dNoEffect;
    return;
  }
  // Starting from a copy lets fields that an older layout lacks keep their present values: at
  // version 25 the stratum index is read, the no-effect length is not.
  CHkKukan r(*this);
  ar >> r.m_dTauP >> r.m_dTanF >> r.m_ptStart.x >> r.m_ptStart.y >> r.m_ptEnd.x >> r.m_ptEnd.y >> r.m_nSide;
  if (v >= 25) ar >> r.m_nTiso;
  if (v >= 726) ar >> r.m_dNoEffect;
  *this = r;
}

void CHkKukanArray::DeleteAll() {
  for (CHkKukan* k : *this) delete k;
  RemoveAll();
}

void CHkKukanArray::CopyFrom(const CHkKukanArray& src) {
  if (&src == this) return;
  DeleteAll();
  // Each copy has one owner at every moment (a growth that fails deletes it).
  for (const CHkKukan* k : src) {
    auto copy = std::make_unique<CHkKukan>(*k);
    Add(copy.get());
    copy.release();
  }
}

namespace {
bool SamePoint(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

bool CHkKukanArray::IsSameData(const CHkKukanArray& other) const {
  if (GetSize() != other.GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i) {
    const CHkKukan& a = *GetAt(i);
    const CHkKukan& b = *other.GetAt(i);
    if (a.m_dTauP != b.m_dTauP || a.m_dTanF != b.m_dTanF || !SamePoint(a.m_ptStart, b.m_ptStart) ||
        !SamePoint(a.m_ptEnd, b.m_ptEnd) || a.m_nSide != b.m_nSide || a.m_dNoEffect != b.m_dNoEffect ||
        a.m_nTiso != b.m_nTiso)
      return false;
  }
  return true;
}

void CHkKukanArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << GetSize();
    for (CHkKukan* k : *this) k->Serialize(ar);
    return;
  }
  int n = 0;
  ar >> n;
  n = ar.CheckCount(n, CHkKukan::kMinStoredBytes);
  // When an interval fails to read, this local list frees those already read.
  CHkKukanArray read;
  for (int i = 0; i < n; ++i) {
    auto k = std::make_unique<CHkKukan>();
    k->Serialize(ar);
    read.Add(k.get());
    k.release();
  }
  DeleteAll();
  // The local list is left with the emptied vector, so its destructor deletes nothing.
  vec().swap(read.vec());
}
