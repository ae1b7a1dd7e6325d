/*
 * Applies clicks on the check cells to two parallel tables, the slot of each row and its six
 * cells. Click checks the position, matches the table sizes and passes on to the single or the
 * paired rules. A row has room for one slot number, so a result registered for both slots of a
 * pair stores the first, and only its ticked second cell tells of the other. Holder then finds
 * nobody for the second slot, which is what the paired rules branch on.
 */
#include "stage/search/reg_marks.h"

int RegMarks::Holder(int s) const {
  for (int i = 0; i < Rows(); ++i)
    if (slot[i] == s) return i;
  return -1;
}

bool RegMarks::AnyCell(int column) const {
  for (const auto& c : cell)
    if (c[column - 1]) return true;
  return false;
}

bool RegMarks::AnySlot() const {
  for (int s : slot)
    if (s != -1) return true;
  return false;
}

std::array<bool, 6> RegMarks::CellsOfSlot(int s, bool paired, int pairFirst, bool secondFree) {
  std::array<bool, 6> cells{};
  if (s >= 0 && s < 6) cells[s] = true;
  // With pairFirst 4 and nobody on slot 5, slot 4 ticks cells 4 and 5, the list's columns 5 and 6.
  if (paired && secondFree && s == pairFirst) cells[pairFirst + 1] = true;
  return cells;
}

void RegMarks::CellsFromSlots(bool paired, int pairFirst) {
  cell.assign(slot.size(), {});
  const bool secondFree = Holder(pairFirst + 1) < 0;
  for (int i = 0; i < Rows(); ++i) cell[i] = CellsOfSlot(slot[i], paired, pairFirst, secondFree);
}

void RegMarks::Click(int column, int row, bool paired, int pairFirst) {
  if (row < 0 || row >= Rows() || column < 1 || column > 6) return;
  // Lets a click come before CellsFromSlots; added rows start unticked.
  if (static_cast<int>(cell.size()) != Rows()) cell.resize(slot.size());
  if (paired) ClickPaired(column, row, pairFirst);
  else ClickSingle(column, row);
}

void RegMarks::ClickSingle(int column, int row) {
  const int s = column - 1;
  if (cell[row][s]) {
    cell[row][s] = false;
    slot[row] = -1;
    return;
  }
  const int holder = Holder(s);
  if (holder >= 0) {
    slot[holder] = -1;
    cell[holder][s] = false;
  }
  // One slot per row here: a row on slot 1 that takes slot 0 loses its tick in cell 1.
  if (slot[row] >= 0 && slot[row] < 6) cell[row][slot[row]] = false;
  cell[row][s] = true;
  slot[row] = s;
}

void RegMarks::ClickPaired(int column, int row, int first) {
  const int second = first + 1;
  const int c = column - 1;
  if (c != first && c != second) return;
  const int hf = Holder(first);
  const int hs = Holder(second);
  const bool ticked = cell[row][c];
  if (hf < 0 && hs < 0) {
    // Nobody is registered: the row takes both at once.
    cell[row][first] = cell[row][second] = true;
    slot[row] = first;
    return;
  }
  // Two different rows hold the pair, as a row stores one slot.
  if (hf >= 0 && hs >= 0) {
    if (ticked) {
      cell[row][c] = false;
      slot[row] = -1;
      return;
    }
    cell[row][c] = true;
    if (c == first) {
      cell[hf][first] = false;
      if (hf != row) slot[hf] = -1;
      slot[row] = first;
    } else {
      cell[hs][second] = false;
      if (hs != row) slot[hs] = -1;
      // The holder of the first slot that takes the second too stays stored under the first; its
      // ticks show both.
      slot[row] = cell[row][first] ? first : second;
    }
    return;
  }
  // One slot is held: the clicked cell toggles.
  cell[row][c] = !ticked;
  if (hf >= 0) {
    if (c == first && ticked) {
      slot[row] = cell[row][second] ? second : -1;
    } else if (c == first && row != hf) {
      cell[hf][first] = false;
      slot[row] = first;
      // A former holder of both falls back to the second: with pair 0, a row on slot 0 with both
      // ticks moves to slot 1.
      slot[hf] = cell[hf][second] ? second : -1;
    } else if (c == second && !ticked && row != hf) {
      cell[hf][second] = false;
      slot[row] = second;
    }
    return;
  }
  if (c == second && ticked) {
    slot[row] = -1;
  } else if (c == second && row != hs) {
    cell[hs][second] = false;
    slot[row] = second;
    slot[hs] = -1;
  } else if (c == first && !ticked) {
    // On the row that already holds the second slot this makes it the holder of both, its second
    // tick staying.
    slot[row] = first;
  }
}
