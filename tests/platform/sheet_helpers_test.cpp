// The spreadsheet helpers over a grid of four columns and three rows: the
// number, int and empty conventions, colours, blocks, button and number
// cells, the focus moving on and the last used row.
#include <gtest/gtest.h>

#include "platform/core/sheet_helpers.h"

namespace {
struct Sheet {
  CSpreadSheet60 g;
  Sheet() {
    GridDesign d;
    d.rows = 3;
    d.columns.assign(4, GridColumn{});
    g.ApplyDesign(d);
  }
};

TEST(SheetHelpers, NumbersIntsAndEmptyCells) {
  Sheet s;
  auto& g = s.g;
  // Reading: empty gives the default, else the leading number of the text.
  struct Read {
    const char* text;
    double number;
    int whole;
  };
  const Read reads[] = {{"12.50", 12.5, 12}, {"1,234", 1.0, 1234}, {"abc", 0.0, 0}, {"-3.5e1", -35.0, -3}};
  for (const Read& r : reads) {
    SCOPED_TRACE(r.text);
    sheet::SetText(g, 1, 1, CString(r.text));
    EXPECT_DOUBLE_EQ(sheet::GetText(g, 1, 1, 7.0), r.number);
    EXPECT_EQ(sheet::GetTextInt(g, 1, 1), r.whole);
  }
  sheet::SetText(g, 1, 1, CString());
  EXPECT_EQ(sheet::GetText(g, 1, 1, 7.0), 7.0);
  EXPECT_EQ(sheet::GetText(g, 1, 1), NO_VALUE);
  EXPECT_EQ(sheet::GetTextInt(g, 1, 1), sheet::kNoInt);
  EXPECT_EQ(sheet::GetTextInt(g, 1, 1, 5), 5);

  // Writing: fixed decimals, NO_VALUE and kNoInt empty, "none" empty.
  sheet::SetText(g, 2, 1, 2.5, 2);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "2.50");
  sheet::SetText(g, 2, 1, 0.0, 3);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "0.000");
  sheet::SetText(g, 2, 1, NO_VALUE, 2);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "");
  sheet::SetText(g, 2, 1, 9e32, 0);
  EXPECT_NE(sheet::GetTextStr(g, 2, 1), "");
  sheet::SetText(g, 2, 1, sheet::kNoInt);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "");
  sheet::SetText(g, 2, 1, 4, 4);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "");
  sheet::SetText(g, 2, 1, 4, -1);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 1), "4");
  // The coloured int form writes the empty int as a number.
  sheet::SetTextAndColor(g, 2, 2, RGB(255, 0, 0), sheet::kNoInt);
  EXPECT_EQ(sheet::GetTextStr(g, 2, 2), "-32768");
  EXPECT_EQ(sheet::GetForeColor(g, 2, 2), RGB(255, 0, 0));
  sheet::SetTextAlign(g, 3, 2, sheet::kNoInt, GRID_ALIGN_RIGHT);
  EXPECT_EQ(sheet::GetTextStr(g, 3, 2), "");
  g.SetCol(3);
  g.SetRow(2);
  EXPECT_EQ(g.GetTypeHAlign(), GRID_ALIGN_RIGHT);
}

TEST(SheetHelpers, BlocksCellsAndButtons) {
  Sheet s;
  auto& g = s.g;
  sheet::SetForeColorBlock(g, 1, 1, 2, 2, RGB(0, 0, 255));
  EXPECT_FALSE(g.GetBlockMode());
  EXPECT_EQ(sheet::GetForeColor(g, 2, 2), RGB(0, 0, 255));
  EXPECT_NE(sheet::GetForeColor(g, 3, 2), RGB(0, 0, 255));
  sheet::SetLock(g, 1, 1, 4, 1, true);
  EXPECT_FALSE(g.GetBlockMode());
  EXPECT_TRUE(sheet::GetLock(g, 4, 1));
  EXPECT_FALSE(sheet::GetLock(g, 4, 2));

  sheet::SetHyphen(g, 1, 3);
  EXPECT_EQ(sheet::GetTextStr(g, 1, 3), "－");
  EXPECT_EQ(g.GetCellType(), GRID_TYPE_EDIT);
  EXPECT_EQ(g.GetTypeHAlign(), GRID_ALIGN_CENTER);
  sheet::SetTypeNum(g, 2, 3, 2, 0.0, 10.0);
  EXPECT_EQ(g.GetCellType(), GRID_TYPE_NUMBER);
  EXPECT_EQ(g.GetTypeNumberDecPlaces(), 2);
  EXPECT_EQ(g.GetTypeNumberMax(), 10.0);

  g.SetCol(4);
  g.SetRow(3);
  g.SetCellType(GRID_TYPE_BUTTON);
  sheet::SetButtonTextAndColor(g, 4, 3, RGB(1, 2, 3), "詳細");
  sheet::SetButtonColor(g, 4, 3, RGB(4, 5, 6));
  EXPECT_EQ(sheet::GetButtonTextStr(g, 4, 3), "詳細");
  EXPECT_EQ(g.GetTypeButtonTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(g.GetTypeButtonColor(), RGB(4, 5, 6));

  sheet::SetColHidden(g, 3, true);
  sheet::SetRowHidden(g, 2, true);
  EXPECT_TRUE(g.IsColHidden(3));
  EXPECT_TRUE(g.IsRowHidden(2));

  // A block dragged from (5, 7) to (2, 3) on a larger sheet comes back ordered.
  g.SetMaxCols(6);
  g.SetMaxRows(8);
  g.SetSelection(5, 7, 2, 3);
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(g, &c1, &r1, &c2, &r2);
  EXPECT_EQ((std::vector<long>{c1, r1, c2, r2}), (std::vector<long>{2, 3, 5, 7}));
}

TEST(SheetHelpers, FocusMovesOnAndTheLastUsedRow) {
  Sheet s;
  auto& g = s.g;
  struct Move {
    long col, row;
    bool across;
    long toCol, toRow;
  };
  const Move moves[] = {{1, 1, true, 2, 1}, {4, 1, true, 1, 2}, {4, 3, true, 1, 1},
                        {1, 1, false, 1, 2}, {1, 3, false, 2, 1}, {4, 3, false, 1, 1}};
  for (const Move& m : moves) {
    g.SetActiveCell(m.col, m.row);
    sheet::MoveActiveCell(g, m.across);
    EXPECT_EQ(g.GetActiveCol(), m.toCol) << m.col << "," << m.row << " " << m.across;
    EXPECT_EQ(g.GetActiveRow(), m.toRow) << m.col << "," << m.row << " " << m.across;
  }
  // Only column 3 holds text: with two columns looked at, no row is used.
  sheet::SetText(g, 3, 3, CString("x"));
  EXPECT_EQ(sheet::SearchValidRow(g, 2), 1);
  EXPECT_EQ(sheet::SearchValidRow(g, 3), 3);
  sheet::SetText(g, 1, 2, CString("abc"));  // letters count as used
  EXPECT_EQ(sheet::SearchValidRow(g, 2), 2);
}
}  // namespace
