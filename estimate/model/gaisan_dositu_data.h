// One stratum of the design case as the estimate conditions carry it: its two
// property texts, its colour and its estimating soil class.
#pragma once

#include <cstddef>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CArchive;

class CGaisanDosituData {
 public:
  CString PropName;      // the stratum's first property text
  CString PropText;      // the stratum's second property text
  COLORREF PropColor = 0;  // the stratum's colour
  int DosituKubun = -1;  // estimating soil class; -1 not set

  // Two empty texts and two ints.
  static constexpr std::size_t kMinStoredBytes = 1 + 1 + 4 + 4;

  CGaisanDosituData() = default;
  CGaisanDosituData(const CGaisanDosituData&) = default;
  CGaisanDosituData& operator=(const CGaisanDosituData&) = default;
  virtual ~CGaisanDosituData() = default;

  // The two texts, the colour and the soil class, in every version. A failed
  // read leaves the row as it was. Returns 1.
  virtual int Serialize(CArchive& ar, int version);
};
