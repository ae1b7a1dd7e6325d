// The steel price record: one bar length (or the per-metre price) of a steel.
#pragma once

#include <cstddef>

#include "estimate/model/no_value.h"
#include "platform/core/cstring.h"

class CArchive;

class CDataKouzai {
 public:
  CString Meisyou;                    // name
  CString Kikaku;                     // specification
  CString Tani;                       // unit
  double Nagasa = talcost::NO_VALUE;  // bar length, m (per-bar records)
  int Tanka = -1;                     // yen per bar or per metre; -1 = not set

  // Three empty texts, a double and an int.
  static constexpr std::size_t kMinStoredBytes = 1 + 1 + 1 + 8 + 4;

  CDataKouzai() = default;
  CDataKouzai(const CDataKouzai&) = default;
  CDataKouzai& operator=(const CDataKouzai&) = default;
  virtual ~CDataKouzai() = default;

  void SetData(const CString& name, const CString& spec, const CString& unit, int price, double length);

  // Name, specification, unit (texts), length (double), price (int): the real
  // comes before the integer. A failed read leaves the record as it was.
  // Returns 1.
  int Serialize(CArchive& ar);
};
