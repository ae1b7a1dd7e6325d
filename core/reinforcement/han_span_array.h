// The member heads of each facing range with their distance along the slope
// face from the start of the range: the figures anchor the bearing elements
// on them, and the stage-2 engine lays the facing ranges of a pattern out
// with them. The array owns its items.
#pragma once

#include "platform/core/arrays.h"

struct HanSpanItem {
  int m_nArea = -1;        // facing range 0-9
  int m_nHokyo = -1;       // member row of the pattern
  double m_dDist = 0.0;    // distance of the head from the start of the range
};

class CHanSpanArray : public CTypedPtrArray<CPtrArray, HanSpanItem*> {
 public:
  CHanSpanArray() = default;
  ~CHanSpanArray() override { DeleteAll(); }
  CHanSpanArray(const CHanSpanArray&) = delete;
  CHanSpanArray& operator=(const CHanSpanArray&) = delete;

  // Appends an item; returns its index.
  int AddItem(int area, int row, double dist);
  // Appends unless the last item has the same range and a smaller distance,
  // so that within a run of one range the distances never rise.
  void AddDescending(int area, int row, double dist);
  // Orders the items by range, then distance, by pairwise exchange (not
  // stable); false when they were in order already.
  bool Sort();
  // The n-th item (from 1, in array order) of the range; null when none.
  HanSpanItem* FindNth(int area, int n) const;
  void DeleteAll();
};
