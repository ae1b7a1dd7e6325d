// One interval of a member row's axis: the part inside one stratum, with the
// stratum's ultimate skin friction τp and tan φ, its end points, the side of
// the slip surface it lies on (0 in the sliding mass, 1 beyond) and the part
// of it inside the no-effect zone at the head. CHkKukanArray is an owning
// list of them.
#pragma once

#include <cstddef>

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"
#include "platform/core/object.h"

class CArchive;

class CHkKukan : public CObject {
 public:
  // Fewest bytes of a stored interval: six doubles and the side (the oldest
  // layout has no stratum index or no-effect length).
  static constexpr std::size_t kMinStoredBytes = 6 * 8 + 4;

  double m_dTauP = NO_VALUE;  // τp, MN/m2
  double m_dTanF = NO_VALUE;  // tan φ
  CDPoint m_ptStart;          // head-side end
  CDPoint m_ptEnd;            // bottom-side end
  int m_nSide = 0;            // 0 L1 side, 1 L2 side
  double m_dNoEffect = 0.0;   // length inside the no-effect zone, m
  int m_nTiso = -1;           // stratum polygon index, -1 none

  CHkKukan() = default;
  CHkKukan(const CHkKukan&) = default;
  CHkKukan& operator=(const CHkKukan&) = default;

  // Distance from start to end.
  double GetLength() const;

  // τp, tan φ, start x, y, end x, y, side, stratum index (from 25), no-effect
  // length (from 726) at the document version. A failed read leaves the
  // interval as it was.
  void Serialize(CArchive& ar) override;
};

// An owning list of intervals, head first.
class CHkKukanArray : public CTypedPtrArray<CPtrArray, CHkKukan*> {
 public:
  CHkKukanArray() = default;
  ~CHkKukanArray() override { DeleteAll(); }
  CHkKukanArray(const CHkKukanArray&) = delete;
  CHkKukanArray& operator=(const CHkKukanArray&) = delete;

  // Deletes every interval and empties the list.
  void DeleteAll();
  // Our intervals become copies of src's.
  void CopyFrom(const CHkKukanArray& src);
  // Equal count and every interval equal in every field.
  bool IsSameData(const CHkKukanArray& other) const;
  // Count, then each interval. Reading replaces the list only when the whole
  // list was read.
  void Serialize(CArchive& ar) override;
};
