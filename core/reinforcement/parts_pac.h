// A reinforcement pattern's private copy of the special head part its rows
// use: the product (without sizes), the size chosen for the pattern's bar, and
// whether no size fitted (the size then keeps its constructed values).
#pragma once

#include <cstddef>

#include "core/reinforcement/parts_peculiar_kei.h"
#include "core/reinforcement/parts_peculiar_zai.h"

class CArchive;

class PartsPac {
 public:
  // Fewest bytes of a stored pack: a product (one count, id, empty name) and a
  // size.
  static constexpr std::size_t kMinStoredBytes = 4 + 4 + 1 + CPartsPeculiarKei::kMinStoredBytes;

  CPartsPeculiarZai Zai;
  CPartsPeculiarKei Kei;
  int NoKei = 0;  // 1 when no size fitted the bar's diameter

  PartsPac() = default;
  PartsPac(const PartsPac& src) { *this = src; }
  PartsPac& operator=(const PartsPac& src);
  // The same product kind and the same size limit (diameter).
  bool IsSamePart(const PartsPac* other) const { return Zai.m_nId == other->Zai.m_nId && Kei.m_dD == other->Kei.m_dD; }

  // Product and size in their project layouts, then (from 1113) the no-size
  // flag; older packs get 0. A failed read leaves the pack as it was.
  void Serialize(CArchive& ar);
};
