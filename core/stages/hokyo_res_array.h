// The list of trial arrangements of a stage-2 design run, with the one the
// user selected.
#pragma once

#include "platform/core/arrays.h"

class CHokyoPattern;

class CHokyoResArray : public CTypedPtrArray<CPtrArray, CHokyoPattern*> {
 public:
  CHokyoResArray() = default;
  CHokyoResArray(const CHokyoResArray&) = delete;
  CHokyoResArray& operator=(const CHokyoResArray&) = delete;

  // Deletes every arrangement and empties the list.
  void DeleteItemAll();
  CHokyoPattern* GetHokyoPtn(int i) const;
  void SetSelectResult(int i) { SelectResult = i; }
  int GetSelectResultId() const { return SelectResult; }
  // Null when the selection is not an index of the list.
  CHokyoPattern* GetSelectResultPtr() const;

  int SelectResult = -1;
};
