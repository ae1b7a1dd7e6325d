// The rules by which a click on a registration cell moves slip surfaces A,
// B and C (and the SERAC pair) between the listed results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/search/reg_marks.h"

namespace {

// Rows written as their slots and their cells: "A." is slot 0 with the
// first cell ticked; cells are six characters, '1' ticked.
struct MarkRow {
  int slot;
  const char* cells;
};

// Slots and cells are taken over independently and not checked against each other, so a case can
// start from any state. Each cells string must have at least six characters, because six are read
// whatever its length.
RegMarks MakeMarks(const std::vector<MarkRow>& rows) {
  RegMarks m;
  for (const MarkRow& r : rows) {
    m.slot.push_back(r.slot);
    std::array<bool, 6> c{};
    for (int i = 0; i < 6; ++i) c[i] = r.cells[i] == '1';
    m.cell.push_back(c);
  }
  return m;
}

// Turns the whole list into one string, so a single comparison covers slots and cells together.
// The last row also ends in a space, which the expected strings must repeat: slot 0 with its first
// two cells ticked gives "0:110000 ".
std::string ShowMarks(const RegMarks& m) {
  std::string out;
  for (int i = 0; i < m.Rows(); ++i) {
    out += std::to_string(m.slot[i]) + ":";
    for (bool b : m.cell[i]) out += b ? '1' : '0';
    out += " ";
  }
  return out;
}

// The column counts from 1 and the row from 0. The first column of a pair counts from 0: 0 pairs
// columns 1 and 2, 4 pairs columns 5 and 6.
struct MarkClick {
  const char* what;
  std::vector<MarkRow> before;
  int column, row;
  bool paired;
  int pairFirst;
  const char* after;
};

// A click on column n gives the row slot n - 1, and -1 means no slot. In paired mode one row may
// hold both columns and then carries the first slot, 0:110000. When A is clicked on another row,
// that row becomes 0:100000 and the old holder drops to slot 1 with 010000.
TEST(RegMarks, ClicksMoveSlotsByTheRules) {
  const MarkClick cases[] = {
      // One result per slot.
      {"A on an empty list", {{-1, "000000"}, {-1, "000000"}}, 1, 0, false, 0, "0:100000 -1:000000 "},
      {"A on a second row moves A", {{0, "100000"}, {-1, "000000"}}, 1, 1, false, 0, "-1:000000 0:100000 "},
      {"B on the row of A moves it to B", {{0, "100000"}, {-1, "000000"}}, 2, 0, false, 0, "1:010000 -1:000000 "},
      {"a ticked cell unticks", {{2, "001000"}, {0, "100000"}}, 3, 0, false, 0, "-1:000000 0:100000 "},
      {"C to another row leaves A", {{0, "100000"}, {2, "001000"}}, 3, 0, false, 0, "2:001000 -1:000000 "},
      {"stage 3 slot", {{-1, "000000"}, {3, "000100"}}, 4, 0, false, 0, "3:000100 -1:000000 "},
      // SERAC with earthquake: A and B (stage 1) as one pair.
      {"either column of an empty list ticks both", {{-1, "000000"}, {-1, "000000"}}, 2, 1, true, 0,
       "-1:000000 0:110000 "},
      {"column C changes nothing", {{-1, "000000"}}, 3, 0, true, 0, "-1:000000 "},
      {"A to another row: the holder keeps B", {{0, "110000"}, {-1, "000000"}}, 1, 1, true, 0,
       "1:010000 0:100000 "},
      {"unticking A of the holder keeps B", {{0, "110000"}}, 1, 0, true, 0, "1:010000 "},
      {"B to another row: the holder keeps A", {{0, "110000"}, {-1, "000000"}}, 2, 1, true, 0,
       "0:100000 1:010000 "},
      {"both held: A to a third row", {{0, "100000"}, {1, "010000"}, {-1, "000000"}}, 1, 2, true, 0,
       "-1:000000 1:010000 0:100000 "},
      {"both held: unticking B", {{0, "100000"}, {1, "010000"}}, 2, 1, true, 0, "0:100000 -1:000000 "},
      {"only B held: B to another row", {{1, "010000"}, {-1, "000000"}}, 2, 1, true, 0, "-1:000000 1:010000 "},
      {"only B held: A on the holder", {{1, "010000"}}, 1, 0, true, 0, "0:110000 "},
      // Stage 3 pair: columns 5 and 6.
      {"stage 3 pair on an empty list", {{-1, "000000"}}, 6, 0, true, 4, "4:000011 "},
      {"stage 3 pair ignores column 4", {{-1, "000000"}}, 4, 0, true, 4, "-1:000000 "},
  };
  for (const MarkClick& k : cases) {
    SCOPED_TRACE(k.what);
    RegMarks m = MakeMarks(k.before);
    m.Click(k.column, k.row, k.paired, k.pairFirst);
    EXPECT_EQ(ShowMarks(m), k.after);
  }
}

TEST(RegMarks, CellsFollowTheSlotsAndAHolderOfAStandsForBAlone) {
  RegMarks m;
  // Only the slots are filled here, so the call has to size the cells as well as tick them. Slot 2
  // lies outside the pair and ticks just its own cell.
  m.slot = {0, -1, 2};
  m.CellsFromSlots(true, 0);
  EXPECT_EQ(ShowMarks(m), "0:110000 -1:000000 2:001000 ");
  // With slot 1 on a row of its own, slot 0 no longer stands for both columns.
  m.slot = {0, 1, -1};
  m.CellsFromSlots(true, 0);
  EXPECT_EQ(ShowMarks(m), "0:100000 1:010000 -1:000000 ");
  m.slot = {0, -1};
  m.CellsFromSlots(false, 0);
  EXPECT_EQ(ShowMarks(m), "0:100000 -1:000000 ");
}

TEST(RegMarks, ClicksOutsideTheListChangeNothing) {
  RegMarks m = MakeMarks({{0, "100000"}});
  // Row 5 is past the single row, and columns 0 and 7 lie just outside the valid 1 to 6.
  m.Click(1, 5, false, 0);
  m.Click(0, 0, false, 0);
  m.Click(7, 0, false, 0);
  EXPECT_EQ(ShowMarks(m), "0:100000 ");
}

}  // namespace
