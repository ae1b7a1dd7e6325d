// The priced record of the estimate data: one material or tool with its name,
// specification, unit and price. Tool wear, the material lists, the materials
// attached to a steel and the special parts are all made of it.
#pragma once

#include <cstddef>

#include "estimate/model/no_value.h"
#include "platform/core/cstring.h"

class CArchive;
class CDataParts;

class CDataZairyou {
 public:
  CString Meisyou;                    // name; empty = no material in this place
  CString Kikaku;                     // specification
  CString Tani;                       // unit
  int Tanka = -1;                     // yen per unit; -1 = not set
  double Suuti = talcost::NO_VALUE;   // a real value carried with the record
  CString Bikou;                      // remarks

  // Fewest bytes a stored record takes: three empty texts, an int, a double
  // and an empty text.
  static constexpr std::size_t kMinStoredBytes = 1 + 1 + 1 + 4 + 8 + 1;

  CDataZairyou() = default;
  CDataZairyou(const CDataZairyou&) = default;
  CDataZairyou& operator=(const CDataZairyou&) = default;
  virtual ~CDataZairyou() = default;

  void SetData(const CString& name, const CString& spec, const CString& unit, int price, double value,
               const CString& remarks);
  // A special part in this place: a part whose apply flag is 0 leaves the
  // record as it is; an applied part gives its name, specification, unit,
  // price and remarks (an empty name empties the place) and the real value
  // stays.
  CDataZairyou& operator=(const CDataParts& part);
  // Back to the empty record: empty texts, price -1, no value.
  void Empty();

  // 1 when all six fields are equal (texts exactly, numbers by exact equality).
  int IsSame(const CDataZairyou& other) const;

  // Name, specification, unit (texts), price (int), value (double), remarks
  // (text). Reading, a name "( 未使用 )" becomes an empty name. A failed read
  // leaves the record as it was. Returns 1.
  int Serialize(CArchive& ar);
  // The older record: name, specification, unit, price and, when the
  // library-wide unit-price version is 79 or more, the value; no remarks (they
  // keep their value). Writing writes the full record. Returns 1.
  int Serialize_Old(CArchive& ar);
};
