// One material of a special head part: whether the part replaces the bar's
// own attached material in this place, and with what (name, specification,
// unit, price, remarks). An applied record with an empty name removes the
// material.
#pragma once

#include <cstddef>

#include "platform/core/cstring.h"

class CArchive;

class CDataParts {
 public:
  int Tekiyou = 0;  // 0 keep the bar's own material, else replace it
  CString Meisyou;  // name; empty with Tekiyou set = the material is removed
  CString Kikaku;   // specification
  CString Tani;     // unit
  int Tanka = -1;   // yen per unit; -1 = not set
  CString Bikou;    // remarks

  // Fewest bytes a stored record takes: two ints and four empty texts.
  static constexpr std::size_t kMinStoredBytes = 4 + 1 + 1 + 1 + 4 + 1;

  CDataParts() = default;
  CDataParts(const CDataParts&) = default;
  CDataParts& operator=(const CDataParts&) = default;
  virtual ~CDataParts() = default;

  void SetData(int apply, const CString& name, const CString& spec, const CString& unit, int price,
               const CString& remarks);
  // 1 when all six fields are equal.
  int IsSame(const CDataParts& other) const;
  // Flag (int), name, specification, unit (texts), price (int), remarks
  // (text). Reading, a name "( 未使用 )" becomes empty; a failed read leaves
  // the record as it was. Returns 1.
  int Serialize(CArchive& ar);
};
