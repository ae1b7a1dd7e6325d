// One scaffold row of the construction quantities: the width, height and area
// of one scaffold shape drawn in the cross-section.
#pragma once

#include "estimate/model/no_value.h"

class CArchive;

class CAsibaData {
 public:
  double Haba = talcost::NO_VALUE;     // width, m (to 0.001)
  double Takasa = talcost::NO_VALUE;   // height, m (to 0.001)
  double Menseki = talcost::NO_VALUE;  // area, m2 (to 0.01)

  static constexpr int kStoredBytes = 3 * 8;

  CAsibaData() = default;
  CAsibaData(double width, double height, double area) : Haba(width), Takasa(height), Menseki(area) {}
  CAsibaData(const CAsibaData&) = default;
  CAsibaData& operator=(const CAsibaData&) = default;
  virtual ~CAsibaData() = default;

  // Width, height and area as three doubles in every version. Returns 1.
  int Serialize(CArchive& ar, int version);
};
