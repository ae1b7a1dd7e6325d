// A reinforcement pattern's private copy of the member specification its rows
// use: the kind, the material and the nominal size (without children), the
// corrosion setting taken when the pack was formed, and a spare int.
#pragma once

#include <cstddef>

#include "core/reinforcement/kikaku_kei.h"
#include "core/reinforcement/kikaku_syu.h"
#include "core/reinforcement/kikaku_zai.h"

class CArchive;

class KikakuPac {
 public:
  // Fewest bytes of a stored pack: kind, material, size and the flag.
  static constexpr std::size_t kMinStoredBytes =
      CKikakuSyu::kMinStoredBytes + CKikakuZai::kMinStoredBytes + CKikakuKei::kMinStoredBytes + 4;

  CKikakuSyu Syu;
  CKikakuZai Zai;
  CKikakuKei Kei;
  int UseFushoku = 0;  // corrosion considered, as when the pack was formed
  int Yobi = 0;        // spare: copied, not stored

  KikakuPac() = default;
  KikakuPac(const KikakuPac& src) { *this = src; }
  // Field by field: the components by their own assignment.
  KikakuPac& operator=(const KikakuPac& src);

  // Kind, material and size in their project layouts, then the corrosion
  // flag. A failed read leaves the pack as it was.
  void Serialize(CArchive& ar);
};
