// Dragging a block of the grid: only where drag and drop is allowed, the
// event with both corners and the overwrite flag, the texts moved or copied
// unless the handler cancels, nothing past the table's edge.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "tests/support/grid_dialog.h"

using namespace testgrid;

namespace {
struct Drop {
  long col, row, col2, row2, newCol, newRow, newCol2, newRow2;
  BOOL overwrite;
  short action;
};

// The test dialog with drag and drop on, rows 1-2 of the note column and
// row 5 of the X column filled, each drop logged; cancel decides the answer.
void WithDragGrid(bool cancel, const std::function<void(GridDriver&, std::vector<Drop>&)>& script) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  GridDlg dlg;
  std::vector<Drop> drops;
  desktop->ScriptDialog(IDD_GRID, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), IDC_GRID);
    CSpreadSheet60& s = *g.Grid();
    EXPECT_FALSE(g.DragDrop(COL_NOTE, 1, COL_NOTE, 1, COL_NOTE, 3));  // not allowed by the design
    s.SetAllowDragDrop(TRUE);
    for (long r : {1, 2}) {
      s.SetCol(COL_NOTE), s.SetRow(r);
      s.SetText(r == 1 ? "一" : "二");
    }
    s.SetCol(COL_NOTE), s.SetRow(5);
    s.SetText("五");
    s.Events().dragDropBlock = [&](long c, long r, long c2, long r2, long nc, long nr, long nc2, long nr2, BOOL over,
                                   short action, BOOL* dataOnly, BOOL* cancelled) {
      drops.push_back({c, r, c2, r2, nc, nr, nc2, nr2, over, action});
      *dataOnly = TRUE;
      *cancelled = cancel ? TRUE : FALSE;
    };
    script(g, drops);
    d.Cancel();
  });
  dlg.DoModal();
}
}  // namespace

TEST(GridDragDrop, MovesTheTextsUnlessCancelled) {
  WithDragGrid(false, [](GridDriver& g, std::vector<Drop>& drops) {
    // Rows 2-1 (given backwards) of the note column to rows 4-5: row 5 has text.
    ASSERT_TRUE(g.DragDrop(COL_NOTE, 2, COL_NOTE, 1, COL_NOTE, 4));
    ASSERT_EQ(drops.size(), 1u);
    const Drop& d = drops[0];
    EXPECT_EQ((std::array<long, 8>{d.col, d.row, d.col2, d.row2, d.newCol, d.newRow, d.newCol2, d.newRow2}),
              (std::array<long, 8>{COL_NOTE, 1, COL_NOTE, 2, COL_NOTE, 4, COL_NOTE, 5}));
    EXPECT_TRUE(d.overwrite);
    EXPECT_EQ(d.action, GRID_DROP_MOVE);
    EXPECT_EQ(g.Text(COL_NOTE, 1), "");
    EXPECT_EQ(g.Text(COL_NOTE, 4), "一");
    EXPECT_EQ(g.Text(COL_NOTE, 5), "二");
    // Past the last row (20): refused before the event.
    EXPECT_FALSE(g.DragDrop(COL_NOTE, 4, COL_NOTE, 5, COL_NOTE, 20));
    EXPECT_EQ(drops.size(), 1u);
    // One row down over its own block: nothing written over.
    ASSERT_TRUE(g.DragDrop(COL_NOTE, 4, COL_NOTE, 5, COL_NOTE, 5));
    EXPECT_FALSE(drops.back().overwrite);
    EXPECT_EQ(g.Text(COL_NOTE, 4), "");
    EXPECT_EQ(g.Text(COL_NOTE, 6), "二");
  });
}

TEST(GridDragDrop, ACancelledDropLeavesTheTexts) {
  WithDragGrid(true, [](GridDriver& g, std::vector<Drop>& drops) {
    ASSERT_TRUE(g.DragDrop(COL_NOTE, 1, COL_NOTE, 1, COL_NOTE, 3));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FALSE(drops[0].overwrite);
    EXPECT_EQ(g.Text(COL_NOTE, 1), "一");
    EXPECT_EQ(g.Text(COL_NOTE, 3), "");
  });
}
