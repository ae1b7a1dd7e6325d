// The list of trial arrangements (補強材の配置: one CHokyoPattern per accepted
// trial) that a stage-2 design run produces, with the arrangement the user
// selected. It sorts the trials for the result table and copies itself when
// a case is copied.
//
// The list that the stage-2 engine keeps owns its arrangements: the owner
// empties it with DeleteItemAll before deleting it, the destructor does not.
// A filtered list made for the result table holds borrowed pointers and is
// never emptied with DeleteItemAll. The list has no record of its own: the
// engine stores the arrangements one by one.
#pragma once

#include "platform/core/arrays.h"

class CCase;
class CHokyoPattern;

class CHokyoResArray : public CTypedPtrArray<CObArray, CHokyoPattern*> {
 public:
  CHokyoResArray() = default;
  ~CHokyoResArray() override = default;
  CHokyoResArray(const CHokyoResArray&) = delete;
  CHokyoResArray& operator=(const CHokyoResArray&) = delete;

  // Deletes every arrangement, then empties the list. The selection stays.
  void DeleteItemAll();

  // ---- Selection ----
  void SetSelectResult(int i) { SelectResult = i; }
  int GetSelectResultId() const { return SelectResult; }
  // The selected arrangement; null when the selection is negative or not
  // below the count.
  CHokyoPattern* GetSelectResultPtr() const;

  // Arrangement i; null outside the list.
  CHokyoPattern* GetHokyoPtn(int i) const;

  // Gives every member of every arrangement the drilling diameter D (mm),
  // then recomputes the facing check of each arrangement that carries one,
  // except for the non-frame method (type 6).
  void SetD(CCase* c, double D);

  // Sorts by key code key - 1 of the arrangements, read for load model sub:
  // order 0 ascending, any other order descending. Values closer than
  // 0.000001 count as equal and never change places with each other; the
  // sort is not stable.
  void SortCalcResult(int key, int order, int sub);

  // Replaces the contents by deep copies of src's arrangements (their
  // registered flags are not copied, nor the selection). Null src, or this
  // list itself, changes nothing.
  void CopyObject(CHokyoResArray* src);

  int SelectResult = -1;  // index of the selected arrangement, -1 none
};
