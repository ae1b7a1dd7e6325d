// The registration marks of the repeated-search result list: per listed
// result its registration slot (-1 none, 0-2 slip surfaces A-C of stage 1,
// 3 the stage-3 slip, 4 and 5 the normal and earthquake slips of SERAC) and
// the six check cells the list shows for it. A click on a check cell moves
// slots between results by the rules below; the cells and the slots may
// differ where one result holds A and B (or both SERAC slots) at once.
#pragma once

#include <array>
#include <vector>

struct RegMarks {
  std::vector<int> slot;                  // per row
  std::vector<std::array<bool, 6>> cell;  // per row, columns 1-6

  int Rows() const { return static_cast<int>(slot.size()); }
  // The row that holds slot s, -1 none.
  int Holder(int s) const;
  bool AnyCell(int column) const;  // column 1-6
  bool AnySlot() const;

  // The cells as a list shows the slots: column s + 1 for slot s; with the
  // pair (first slot pairFirst, 0 or 4) a holder of the first slot ticks the
  // second column too while nobody holds the second.
  void CellsFromSlots(bool paired, int pairFirst);
  // The cells of one row with slot s by the same rule; secondFree: no row
  // holds the pair's second slot.
  static std::array<bool, 6> CellsOfSlot(int s, bool paired, int pairFirst, bool secondFree);
  // A click on check column 1-6 of row (0-based). paired: one result may hold
  // both slots of the pair pairFirst, pairFirst + 1 (columns pairFirst + 1
  // and pairFirst + 2); other columns then change nothing.
  void Click(int column, int row, bool paired, int pairFirst);

 private:
  void ClickSingle(int column, int row);
  void ClickPaired(int column, int row, int first);
};
