// One size of a special head part: the nominal diameter of the bar it fits
// and the parts list that tells the estimate which of the bar's attached
// materials the part replaces or removes.
#pragma once

#include <cstddef>

#include "estimate/model/tanka_parts.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"

class CArchive;

class CPartsPeculiarKei : public CObject {
 public:
  static constexpr std::size_t kMinStoredBytes = 8 + CTankaParts::kMinStoredBytes;

  // Nominal bar diameter d, mm; not set until whoever creates the size gives it.
  double m_dD = NO_VALUE;
  CTankaParts m_TankaParts;

  CPartsPeculiarKei() = default;
  CPartsPeculiarKei(const CPartsPeculiarKei&) = default;
  // d and the parts list.
  CPartsPeculiarKei& operator=(const CPartsPeculiarKei&) = default;
  void Copy(const CPartsPeculiarKei* src) { *this = *src; }
  // d exactly equal and equal parts lists.
  int IsSame(const CPartsPeculiarKei* other) const {
    return m_dD == other->m_dD && m_TankaParts.IsSame(other->m_TankaParts) ? 1 : 0;
  }

  // Project layout: d, then the parts list. A failed read leaves the size as
  // it was.
  void Serialize(CArchive& ar) override;
  // The same in a parts file of that version.
  void SerializePats(CArchive& ar, int version);
};
