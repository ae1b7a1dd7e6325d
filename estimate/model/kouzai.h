// One steel entry of the construction quantities: the steel type, the steel
// price record and the materials attached to the bars of one used member.
#pragma once

#include <cstddef>

#include "estimate/model/data_kouzai.h"
#include "estimate/model/data_zairyou.h"

class CArchive;

class CKouzai {
 public:
  // Material slots 0-13; slot 5 (the injection pipe) is the quantities' own
  // record and not part of an entry.
  enum Slot {
    kBitDosya = 0,    // bit for soil
    kBitGanban = 1,   // bit for rock
    kKappler = 2,     // coupler
    kSheath = 3,      // sheath
    kSpacer = 4,      // spacer
    kPipe = 5,        // injection pipe (not in the entry)
    kNut = 6,         // nut
    kPlate = 7,       // head plate
    kBuhin1 = 8,      // part 1
    kBuhin2 = 9,      // part 2
    kBuhin3 = 10,     // part 3
    kDaiza = 11,      // angle pedestal
    kHeadCap = 12,    // head cap
    kBousei = 13,     // corrosion-protection material
  };
  static constexpr int kSlotCount = 14;
  static constexpr int kZairyouCount = 13;

  int KouzaiType = 0;  // 0 standard, 1 self-drilling, 2 other (outside the estimate)
  CDataKouzai Kouzai;  // the steel record
  // The material records of slots 0-4 and 6-13, in slot order.
  CDataZairyou Zairyou[kZairyouCount];

  static constexpr std::size_t kMinStoredBytes =
      4 + CDataKouzai::kMinStoredBytes + kZairyouCount * CDataZairyou::kMinStoredBytes;

  CKouzai() { InitData(); }
  CKouzai(const CKouzai&) = default;
  CKouzai& operator=(const CKouzai&) = default;
  virtual ~CKouzai() = default;

  // Type 0, an empty steel record and every material record emptied.
  void InitData();
  // The material record of a slot; null for slot 5 and slots outside 0-13.
  CDataZairyou* GetZairyou(int slot);
  const CDataZairyou* GetZairyou(int slot) const;
  // 1 when the types and all thirteen material records are equal; the steel
  // record is not compared.
  int IsSame(const CKouzai& other) const;

  // Type, steel record, then the material records of slots 0, 1, 2, 3, 4, 11,
  // 7, 8, 9, 10, 6, 12, 13 in that order, whatever the version. A failed read
  // leaves the entry as it was. Returns 1.
  int Serialize(CArchive& ar, int version);
};
