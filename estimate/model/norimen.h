// One slope-face row of the construction quantities: the values the facing
// check hands to the facing-works estimate for one facing range.
#pragma once

#include <cstddef>

#include "estimate/model/no_value.h"
#include "platform/core/cstring.h"

class CArchive;

class CNorimen {
 public:
  // Range label (such as "範囲 %d"), product or size name, a third text.
  CString Moji[3];
  // Doubles 1-4 of the row.
  double Value[4] = {talcost::NO_VALUE, talcost::NO_VALUE, talcost::NO_VALUE, talcost::NO_VALUE};
  // Ints 1-5 of the row.
  int Kazu[5] = {-1, -1, -1, -1, -1};
  // Doubles 5-7 of the row.
  double Value2[3] = {talcost::NO_VALUE, talcost::NO_VALUE, talcost::NO_VALUE};

  // The oldest stored row: two empty texts, one double and two ints.
  static constexpr std::size_t kMinStoredBytes = 1 + 1 + 8 + 4 + 4;

  CNorimen() = default;
  CNorimen(const CNorimen&) = default;
  CNorimen& operator=(const CNorimen&) = default;
  virtual ~CNorimen() = default;

  void SetData(const CString& text1, const CString& text2, const CString& text3, double d1, double d2, double d3,
               double d4, int i1, int i2, int i3, int i4, int i5, double d5, double d6, double d7);

  // Storing writes the current layout: three texts, four doubles, five ints,
  // three doubles. Loading reads the layout of the version: from 724 text 3
  // from 911, double 3 from 910, int 5 from 1006, doubles 5 and 6 from 902 and
  // double 7 from 910; before 724 the older layout of two texts, doubles 1 and
  // 2 and ints 1 and 2 (3 and 4 too in 723). Values a layout lacks keep theirs.
  // A failed read leaves the row as it was. Returns 1.
  int Serialize(CArchive& ar, int version);
};
