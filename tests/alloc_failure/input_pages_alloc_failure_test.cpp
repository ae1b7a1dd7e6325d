// The terrain input pages' edits while the memory runs out, one allocation
// failing at each step of an edit: the grid shows the shape's points again
// and the next cell typed reaches the shape.
#include <gtest/gtest.h>

#include <vector>

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/point_grid.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/input/input_dialog_fixture.h"

namespace {

using P = CInputPointsDlg;

class InputPagesAllocFailure : public inputtest::InputDialog {
 protected:
  CShape* Shape(int kind) { return Case()->GetActiveShape(kind); }
  // The active shape of the kind given these points, and its page showing them.
  void Give(CBaseDlg& page, int kind, const std::vector<CDPoint>& points) {
    CShape* s = Shape(kind);
    ASSERT_NE(s, nullptr);
    s->DeleteAll();
    for (const CDPoint& p : points) s->Add(p.x, p.y);
    page.UpdateFromCase();
  }
  // Each row of the grid shows the point of its index, and the row after
  // the last point shows none.
  static void ExpectRowsShow(GridDriver& g, const CShape& s, long n) {
    CSpreadSheet60& grid = *g.Grid();
    for (int i = 0; i <= s.GetSize(); ++i) {
      const CDPoint none;
      const CDPoint& p = i < s.GetSize() ? *s.GetAt(i) : none;
      EXPECT_EQ(inp::CellValue(grid, 1, i + 1), p.x) << "allocation " << n << ", row " << i + 1;
      EXPECT_EQ(inp::CellValue(grid, 2, i + 1), p.y) << "allocation " << n << ", row " << i + 1;
    }
  }
};

// Two rows pasted over the water line's two points; then a third point
// typed below them.
TEST_F(InputPagesAllocFailure, AFailedPasteLeavesTheGridOnTheLineAndTheNextTypedCellReachesIt) {
  CBaseDlg& page = Tab(4);
  GridDriver g(page, P::IDC_GRID);
  auto pasteFailingAt = [&](long n) {
    Give(page, SHAPE_WATER, {{0, 3}, {40, 8}});
    EXPECT_TRUE(g.MoveTo(1, 1));
    const long made = alloc_rows::RunFailingAt(n, [&] { g.Paste("1\t2\n3\t4\n"); });
    CShape* line = Shape(SHAPE_WATER);
    ExpectRowsShow(g, *line, n);
    const int points = line->GetSize();
    EXPECT_TRUE(g.Type(1, points + 1, "50")) << "allocation " << n;
    EXPECT_EQ(line->GetSize(), points + 1) << "allocation " << n;
    if (line->GetSize() == points + 1) EXPECT_EQ(line->GetAt(points)->x, 50) << "allocation " << n;
    return made;
  };
  const long total = pasteFailingAt(0);
  ASSERT_GT(total, 0);
  for (long n = 1; n <= total; ++n) pasteFailingAt(n);
}

}  // namespace
