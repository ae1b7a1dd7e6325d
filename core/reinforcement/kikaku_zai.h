// One material (材質) of a member kind: its allowable tensile and shear
// stresses per design condition (0 normal, 1 earthquake, 2 temporary), the
// corrosion allowance and whether corrosion is considered, remarks, the
// construction methods it may be used with, and its nominal sizes (owned).
#pragma once

#include <cstddef>
#include <functional>

#include "core/reinforcement/kikaku_kei.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CKikakuZai : public CTypedPtrArray<CObArray, CKikakuKei*> {
 public:
  static constexpr int kKohoCount = 15;
  // Fewest bytes a material takes in a project file (the oldest layout: a
  // count and an empty name).
  static constexpr std::size_t kMinStoredBytes = 4 + 1;

  int m_nKeiCount = 0;  // size count: the list size after a read, copy or write
  CString m_strName;
  double m_dSigmaSa[3];  // allowable tensile stress σsa, N/mm2
  double m_dTauSa[3];    // allowable shear stress τsa, N/mm2
  double m_dFushokuSiro = 1.0;  // corrosion allowance, mm
  int m_nUseFushoku = 1;        // 腐食しろを考慮する
  CString m_strBikou;           // remarks
  int m_nKoho[kKohoCount];      // 1 = usable with construction method i

  CKikakuZai() { InitData(); }
  // Deletes the sizes still in the list.
  ~CKikakuZai() override { DeleteKeiData(); }
  CKikakuZai(const CKikakuZai&) = delete;
  // Name, allowance, σsa, τsa, corrosion flag and remarks; not the size
  // count, the method flags or the sizes.
  CKikakuZai& operator=(const CKikakuZai& src);

  // Size count 0, name empty, stresses NO_VALUE, allowance 1.0, corrosion
  // considered, only method 0, remarks empty. The sizes stay.
  void InitData();
  // Deletes every size and empties the list.
  void DeleteKeiData();
  // Takes src's values and flags and appends deep copies of its sizes; the
  // size count then tells the sizes held.
  void Copy(const CKikakuZai* src);
  int IsSame(const CKikakuZai* other) const;

  double GetSigmaSa(int condition) const { return m_dSigmaSa[condition]; }
  double GetTauSa(int condition) const { return m_dTauSa[condition]; }
  // Index of the first size of that name, -1 when none.
  int GetIDfromName(const CString& name) const;
  // Null outside 0..size-1.
  CKikakuKei* GetPtrFromID(int i) const;
  int IsSameNNS490Rod() const;
  int IsSameNNSRod() const;

  // The project layout of the document version: the current one above 715,
  // else Serialize7. Reading replaces the sizes by those read; a failed read
  // leaves the material as it was.
  void Serialize(CArchive& ar) override;
  void Serialize7(CArchive& ar);
  // The material in a spec file of that version: its values, remarks and as
  // many method flags as the version holds (MethodFlagCount; version 104
  // follows them with one unused int), then the sizes. Flags the file does
  // not hold keep the defaults. Reading as above.
  void Serializekkk(CArchive& ar, int version);
  static int MethodFlagCount(int version);
  // Fewest bytes a material takes in a spec file of that version.
  static std::size_t MinFileBytes(int version);

 private:
  // Takes the values of a material just read and its sizes in place of ours.
  void TakeRead(CKikakuZai& read);
  // Writing: the sizes of this material. Reading: count sizes appended to
  // target. One size goes through size().
  void SerializeKei(CArchive& ar, CKikakuZai& target, std::size_t minSizeBytes,
                    const std::function<void(CKikakuKei&)>& size);
};
