// A grid designed with two row-heading columns: the second heading column is
// made before any data column exists, and its texts and joined cells hold.
#include <gtest/gtest.h>

#include "platform/core/grid.h"

TEST(GridHeadingColumns, TwoHeadingColumnsFromTheDesign) {
  const GridDesign design = {
      .rows = 3,
      .columns = {{.heading = "値", .width = 8, .type = GRID_TYPE_STATIC}},
      .rowHeaderCols = 2,
      .rowNumbers = false,
      .texts = {{-1000, 1, "岩盤"}, {-999, 1, "硬岩"}, {-999, 2, "軟岩"}, {1, 1, "1.20"}},
      .spans = {{-1000, 1, 1, 2}},
  };
  CSpreadSheet60 grid;
  grid.ApplyDesign(design);
  EXPECT_EQ(grid.GetRowHeaderCols(), 2);
  EXPECT_EQ(grid.CellText(-1000, 1), "岩盤");
  EXPECT_EQ(grid.CellText(-999, 2), "軟岩");
  EXPECT_EQ(grid.CellText(1, 1), "1.20");
  EXPECT_EQ(grid.CellText(1, 0), "値");
  grid.SetRowHeaderCols(1);
  EXPECT_EQ(grid.CellText(1, 1), "1.20");
}

// Row heights given by the design: the first rows take them, the rest keep
// the grid's default.
TEST(GridHeadingColumns, RowHeightsFromTheDesign) {
  CSpreadSheet60 plain;
  plain.ApplyDesign({.rows = 3, .columns = {{.heading = "値"}}});
  const double usual = plain.GetRowHeight(3);
  CSpreadSheet60 grid;
  grid.ApplyDesign({.rows = 3, .columns = {{.heading = "値"}}, .rowHeights = {42, 30}});
  EXPECT_DOUBLE_EQ(grid.GetRowHeight(1), 42);
  EXPECT_DOUBLE_EQ(grid.GetRowHeight(2), 30);
  EXPECT_DOUBLE_EQ(grid.GetRowHeight(3), usual);
}
