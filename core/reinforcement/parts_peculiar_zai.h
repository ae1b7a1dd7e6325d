// One special head-part product (UFO cap, navel, flat cap, bell cap F): its
// slot id, name, maker, feature, the construction methods it may be used
// with, and its sizes (owned) in three lists by steel type: 0 standard,
// 1 self-drilling, 2 other.
#pragma once

#include <cstddef>

#include "core/reinforcement/parts_peculiar_kei.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;

class CPartsPeculiarZai : public CObject {
 public:
  static constexpr int kKohoCount = 15;
  static constexpr int kTypeCount = 3;

  int m_nKeiCount[kTypeCount];  // size counts of the lists, as stored
  int m_nId = 0;                // product slot 0-3
  CString m_strName;
  CString m_strMaker;    // 企業名
  CString m_strFeature;  // one-line description
  int m_nKoho[kKohoCount];
  CTypedPtrArray<CObArray, CPartsPeculiarKei*> m_aryKei[kTypeCount];

  CPartsPeculiarZai() { InitData(); }
  // Deletes the sizes still in the lists.
  ~CPartsPeculiarZai() override { DeleteKeiData(); }
  CPartsPeculiarZai(const CPartsPeculiarZai&) = delete;
  // Counts, id, the three texts and the method flags; not the sizes.
  CPartsPeculiarZai& operator=(const CPartsPeculiarZai& src);

  // Counts and id 0, texts empty, every method flag 0; the lists stay.
  void InitData();
  // Deletes every size of the three lists and empties them.
  void DeleteKeiData();
  // The values of src, then deep copies of its sizes in place of ours.
  void Copy(const CPartsPeculiarZai* src);
  int IsSame(const CPartsPeculiarZai* other) const;

  // The first size of the type's list whose diameter is at least d; null for
  // another type, d not above 0 or no such size.
  CPartsPeculiarKei* GetPartsPeculiarKei(int type, double d) const;
  void AddKei(int type, CPartsPeculiarKei* kei);
  CPartsPeculiarKei* GetKei(int type, int i) const;
  int GetSizeKei(int type) const;
  // Takes the entry out of the list without deleting the size.
  void RemoveKei(int type, int i);

  // Project layout: the three counts (the last two read from 1112 on), id,
  // name, then the sizes of list 0 and (from 1112) lists 1 and 2. Maker,
  // feature and method flags are not stored. Reading replaces the sizes by
  // those read; a failed read leaves the product as it was.
  void Serialize(CArchive& ar) override;
  // The product in a parts file of that version: the counts (lists 1 and 2
  // from 101 on), id, name, maker, feature, the method flags (before 102:
  // 14 flags and one unused int, flag 14 keeping its value), then the sizes.
  // Reading as above.
  void SerializePats(CArchive& ar, int version);
  // Fewest bytes a product takes in a parts file of that version.
  static std::size_t MinPatsBytes(int version);

  // The built-in products of slots 0 to 3, in place of what the product
  // holds.
  void DefaultUfoCap();
  void DefaultNavel();
  void DefaultFlatCap();
  void DefaultBellCapF();

 private:
  static bool IsType(int type) { return type >= 0 && type < kTypeCount; }
  // Takes the values of a product just read and its sizes in place of ours.
  void TakeRead(CPartsPeculiarZai& read);
};
