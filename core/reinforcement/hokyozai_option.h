// The option record of one member row that the facing figures use: a kind
// (1-4, set by the pattern's option builder) and two points with a width
// each. CHokyozaiOptionArray is an owning list of them, one per row. Neither
// is stored.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"

class CHokyozaiOption {
 public:
  CHokyozaiOption() = default;
  CHokyozaiOption(const CHokyozaiOption&) = default;
  CHokyozaiOption& operator=(const CHokyozaiOption&) = default;

  int m_nKind = 0;
  CDPoint m_pt1;
  double m_dWidth1 = NO_VALUE;
  CDPoint m_pt2;
  double m_dWidth2 = NO_VALUE;
};

class CHokyozaiOptionArray : public CTypedPtrArray<CPtrArray, CHokyozaiOption*> {
 public:
  CHokyozaiOptionArray() = default;
  ~CHokyozaiOptionArray() override { Init(); }
  CHokyozaiOptionArray(const CHokyozaiOptionArray&) = delete;
  CHokyozaiOptionArray& operator=(const CHokyozaiOptionArray&) = delete;

  // Deletes every record and empties the list.
  void Init();
};
