// The stirrups of one frame section: whether they are placed, the bar, the
// number of legs and the smallest and largest spacing (mm).
#pragma once

#include "platform/core/no_value.h"

class CArchive;

class CDataStirrup {
 public:
  CDataStirrup() = default;
  virtual ~CDataStirrup() = default;
  CDataStirrup(const CDataStirrup&) = default;
  CDataStirrup& operator=(const CDataStirrup&) = default;

  void SetData(int use, int bar, int count, double smallest, double largest);
  // Use, bar, count (ints), smallest and largest spacing (doubles); every version.
  int Serialize(CArchive& ar, int version);
  // Unused stirrups are always valid; used ones need bar, count and both spacings.
  bool IsValid() const;
  // The spacing s kept within the two limits and rounded down to a multiple of step.
  double AdjustKankaku(double spacing, double step) const;
  // value / step rounded up (or down) to a whole number, times step, rounded to unit.
  static double Marume(double value, double step, double unit, bool up);

  int m_bUse = 0;
  int m_nKei = -1;     // index into the deformed-bar table
  int m_nHonsu = -1;   // number of legs
  double m_dKankakuMin = NO_VALUE;
  double m_dKankakuMax = NO_VALUE;
};
