// The calculation conditions of the chart that derives the facing reduction
// coefficient μ from the member length or the member spacing. Every case
// embeds one; the reference-value dialog of μ edits it directly.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/object.h"

class CArchive;

class CSlopeReduction : public CObject {
 public:
  CSlopeReduction() { InitData(); }
  ~CSlopeReduction() override = default;
  CSlopeReduction(const CSlopeReduction&) = default;
  CSlopeReduction& operator=(const CSlopeReduction&) = default;

  // Mode 0 and every range, step and area unset.
  void InitData();

  // The record is stored through the versioned form only: this one writes
  // and reads nothing.
  void Serialize(CArchive&) override {}
  // int mode, then the seven doubles in field order; the same layout at every
  // version. Reading is all or nothing: a short archive raises
  // CArchiveException and leaves the record as it was.
  void Serialize(CArchive& ar, int version);

  // 0: the spacing is fixed and μ is computed over a range of member lengths;
  // 1: the length is fixed and μ is computed over a range of average spacings.
  int m_mode = 0;
  double m_lenFrom = NO_VALUE;    // member length L, start of the range (m)
  double m_lenTo = NO_VALUE;      // member length L, end of the range (m)
  double m_lenPitch = NO_VALUE;   // step of L (m)
  double m_spanFrom = NO_VALUE;   // average member spacing S, start of the range (m)
  double m_spanTo = NO_VALUE;     // average member spacing S, end of the range (m)
  double m_spanPitch = NO_VALUE;  // step of S (m)
  double m_area = NO_VALUE;       // pressure-receiving area per member A (m2)
};
