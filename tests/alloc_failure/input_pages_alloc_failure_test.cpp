// The terrain input pages' edits while the memory runs out, one allocation
// failing at each step of an edit: the grid shows the shape's points again
// and the next cell typed reaches the shape.
#include <gtest/gtest.h>

#include <vector>

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/point_grid.h"
#include "input/shapes/shape_name_dlg.h"
#include "platform/core/cstring.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/input/input_dialog_fixture.h"

namespace {

using P = CInputPointsDlg;

class InputPagesAllocFailure : public inputtest::InputDialog {
 protected:
  CShape* Shape(int kind) { return Case()->GetActiveShape(kind); }
  // The active shape of the kind made anew with these points (its lists
  // as long as they are, with no room kept from an edit before), and its
  // page showing them.
  void Give(CBaseDlg& page, int kind, const std::vector<CDPoint>& points) {
    CShapeArray* a = Case()->GetSpArray(kind);
    ASSERT_NE(a, nullptr);
    const int at = a->GetActiveShapeId();
    ASSERT_TRUE(at >= 0 && at < a->GetSize());
    CShape* fresh = CShape::CreateNewElement(kind);
    fresh->SetName(a->GetAt(at)->GetName());
    delete a->GetAt(at);
    a->SetAt(at, fresh);
    for (const CDPoint& p : points) fresh->Add(p.x, p.y);
    page.UpdateFromCase();
  }
  // The kind's shapes made anew, count of them with names too long to be
  // kept without an allocation of their own, the last one active with the
  // points given, and the page showing them.
  void Shapes(CBaseDlg& page, int kind, int count, const std::vector<CDPoint>& points) {
    CShapeArray* a = Case()->GetSpArray(kind);
    ASSERT_NE(a, nullptr);
    while (a->GetSize() > 0) {
      delete a->GetAt(a->GetSize() - 1);
      a->RemoveAt(a->GetSize() - 1);
    }
    for (int i = 1; i <= count; ++i) {
      CShape* s = CShape::CreateNewElement(kind);
      s->SetName(Format("長い名前の形状 No.%d", i));
      a->Add(s);
    }
    a->SetActiveShapeId(count - 1);
    for (const CDPoint& p : points) Shape(kind)->Add(p.x, p.y);
    page.SetCase(Case());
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
    if (line->GetSize() == points + 1) {
      EXPECT_EQ(line->GetAt(points)->x, 50) << "allocation " << n;
    }
    return made;
  };
  const long total = pasteFailingAt(0);
  ASSERT_GT(total, 0);
  for (long n = 1; n <= total; ++n) pasteFailingAt(n);
}

// A row inserted before the second point of the planned ground (each point
// with its raised-edge text) and of a sketch, as the Insert key does.
TEST_F(InputPagesAllocFailure, AFailedInsertLeavesEachRowOnItsPoint) {
  struct Page {
    int tab, kind;
  };
  for (const Page& on : {Page{1, SHAPE_PLANNED_GROUND}, Page{7, SHAPE_SKETCH}}) {
    CBaseDlg& page = Tab(on.tab);
    GridDriver g(page, P::IDC_GRID);
    const std::vector<CDPoint> points = {{0, 10}, {10, 10}, {20, 20}, {30, 20}};
    const char* const raised[] = {"A", "B", "C", "D"};
    auto insertFailingAt = [&](long n) {
      Give(page, on.kind, points);
      auto* ground = dynamic_cast<CSpTikei*>(Shape(on.kind));
      if (ground)
        for (int i = 0; i < 4; ++i) ground->SetHataage(i, raised[i]);
      page.UpdateFromCase();
      EXPECT_TRUE(g.MoveTo(1, 2));
      const long made = alloc_rows::RunFailingAt(n, [&] { g.Key(VK_INSERT); });
      CShape* s = Shape(on.kind);
      ExpectRowsShow(g, *s, n);
      // Each point keeps its own text, the row inserted none.
      for (int i = 0; ground && i < s->GetSize(); ++i) {
        const int was = s->GetAt(i)->x == NO_VALUE ? -1 : static_cast<int>(s->GetAt(i)->x / 10);
        const CString text = was < 0 ? CString() : CString(raised[was]);
        EXPECT_EQ(ground->GetHataage(i), text) << "allocation " << n << ", point " << i;
        EXPECT_EQ(inp::CellText(*g.Grid(), 3, i + 1), text) << "allocation " << n << ", row " << i + 1;
      }
      return made;
    };
    const long total = insertFailingAt(0);
    ASSERT_EQ(Shape(on.kind)->GetSize(), 5) << on.tab;
    for (long n = 1; n <= total; ++n) insertFailingAt(n);
  }
}

// A shape added or deleted on the page that names them: the stratum
// boundaries' page and the loads' page, each to show the shape made active
// however the change ends.
TEST_F(InputPagesAllocFailure, AFailedAddOrDeleteLeavesThePageShowingTheActiveShape) {
  const std::vector<CDPoint> points = {{0, 5}, {40, 12}};
  struct Change {
    const char* name;
    int tab, kind, shapes, button;
  };
  const Change changes[] = {
      {"a stratum boundary added", 2, SHAPE_STRATUM_LINE, 1, P::IDC_ADD},
      {"a load added", 5, SHAPE_LOAD, 1, CInputKajuDlg::IDC_ADD},
      {"a stratum boundary deleted", 2, SHAPE_STRATUM_LINE, 2, P::IDC_DELETE},
  };
  for (const Change& c : changes) {
    CBaseDlg& page = Tab(c.tab);
    DialogDriver d(page);
    auto changeFailingAt = [&](long n) {
      Shapes(page, c.kind, c.shapes, points);
      if (auto* load = dynamic_cast<CSpKaju*>(Shape(c.kind))) {
        load->m_x1 = 3;
        load->m_q1 = 10;
        page.UpdateFromCase();
      }
      desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& name) { name.OK(); });
      ui_->ScriptAnswers({IDOK});
      const long made = alloc_rows::RunFailingAt(n, [&] { d.Click(c.button); });
      if (auto* load = dynamic_cast<CSpKaju*>(Shape(c.kind))) {
        EXPECT_EQ(d.Value(CInputKajuDlg::IDC_X1), load->m_x1) << c.name << ", allocation " << n;
        EXPECT_EQ(d.Value(CInputKajuDlg::IDC_Q1), load->m_q1) << c.name << ", allocation " << n;
      } else {
        GridDriver g(page, P::IDC_GRID);
        ExpectRowsShow(g, *Shape(c.kind), n);
      }
      return made;
    };
    const long total = changeFailingAt(0);
    ASSERT_NE(Case()->GetSpArray(c.kind)->GetSize(), c.shapes) << c.name;
    for (long n = 1; n <= total; ++n) changeFailingAt(n);
  }
}

}  // namespace
