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
  // feature and method flags are not stored. Reading appends the sizes; a
  // failed read leaves the product as it was.
  void Serialize(CArchive& ar) override;

 private:
  static bool IsType(int type) { return type >= 0 && type < kTypeCount; }
};
