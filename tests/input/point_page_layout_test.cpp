// What the point pages do as windows: the status texts of the grid's
// context menu, the focus in the grid when a page shows, the grid that
// stretches with the page as the container sizes it, and the keypad's
// interpolation of a coordinate.
#include <cstdlib>

#include "core/geometry/shape_array.h"
#include "core/section/sketch.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_sketch_dlg.h"
#include "input/shapes/point_grid.h"
#include "platform/core/command_prompts.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "tests/input/input_dialog_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using P = CInputPointsDlg;
using S = CInputCartoonDlg;

class PointPages : public inputtest::InputDialog {
 protected:
  // Types the points of the tab's page row by row; NO_VALUE leaves a cell empty.
  void TypePoints(int tab, const std::vector<CDPoint>& pts) {
    GridDriver g(Tab(tab), P::IDC_GRID);
    long row = 1;
    for (const CDPoint& p : pts) {
      if (p.x != NO_VALUE) {
        ASSERT_TRUE(g.Type(1, row, Format("%g", p.x))) << row;
      }
      if (p.y != NO_VALUE) {
        ASSERT_TRUE(g.Type(2, row, Format("%g", p.y))) << row;
      }
      ++row;
    }
  }
  // The height of a control of a page.
  static int Height(CDialog& page, int id) {
    CRect rc;
    page.GetDlgItem(id)->GetWindowRect(&rc);
    return rc.Height();
  }
};

TEST_F(PointPages, ContextMenuItemsCarryTheirStatusTexts) {
  TypePoints(4, {{0, 3}, {40, 8}});
  dlg_.GetPage(4)->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(200, 150));
  ASSERT_EQ(popups_->Menus().size(), 1u);
  EXPECT_EQ(popups_->Menus()[0].statusTexts,
            (std::vector<CString>{"座標を挿入します", "座標を削除します",
                                  "選択された座標を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。",
                                  "選択された座標をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。",
                                  "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付けます。"}));
  EXPECT_EQ(plat::CommandTipText(inp::ID_POINT_COPY), "座標のｺﾋﾟ-");
}

TEST_F(PointPages, AShownPageGivesItsGridTheFocus) {
  CBaseDlg& water = Tab(4);
  // The focus left the grid for a button; another tab, then back.
  ASSERT_TRUE(DialogDriver(water).Focus(P::IDC_WATER_HELP));
  ASSERT_NE(water.GetFocus(), water.GetDlgItem(P::IDC_GRID));
  Tab(1);
  Tab(4);
  EXPECT_EQ(water.GetFocus(), water.GetDlgItem(P::IDC_GRID));
}

TEST_F(PointPages, TheGridStretchesWithThePage) {
  CBaseDlg& page = Tab(2);
  CRect before, grid;
  page.GetClientRect(&before);
  page.GetDlgItem(P::IDC_GRID)->GetWindowRect(&grid);
  page.ScreenToClient(&grid);
  page.PlacePage(0, 0, before.Width(), before.Height() + 120);
  CRect after;
  page.GetDlgItem(P::IDC_GRID)->GetWindowRect(&after);
  page.ScreenToClient(&after);
  EXPECT_EQ(after.Height(), grid.Height() + 120);
  EXPECT_EQ(after.TopLeft(), grid.TopLeft());
  EXPECT_EQ(after.Width(), grid.Width());
  page.PlacePage(0, 0, before.Width(), before.Height() - 40);
  EXPECT_EQ(Height(page, P::IDC_GRID), grid.Height() - 40);
}

// The keypad's multiply key puts the active coordinate on the line through
// the two neighbouring points, into the cell and into the shape.
struct InterpolationCase {
  const char* name;
  std::vector<CDPoint> points;
  long col, row;
  double expected;  // NO_VALUE: nothing happens
};
constexpr double kNoCoord = NO_VALUE;
const InterpolationCase kInterpolations[] = {
    // Row 1 from rows 3 (20,30) and 2 (10,20): X = 20 + (10-20)(10-30)/(20-30) = 0.
    {"FirstRow", {{kNoCoord, 10}, {10, 20}, {20, 30}}, 1, 1, 0.0},
    // The last row from the two above, (0,0) and (10,5): Y = 0 + 5(20-0)/10 = 10.
    {"LastRow", {{0, 0}, {10, 5}, {20, kNoCoord}}, 2, 3, 10.0},
    // A middle row from either side, (0,0) and (10,20): Y = 0 + 20(2.5-0)/10 = 5.
    {"MiddleRow", {{0, 0}, {2.5, kNoCoord}, {10, 20}}, 2, 2, 5.0},
    // Neighbours with the same Y give no X; with the same X no Y.
    {"SameY", {{0, 4}, {kNoCoord, 7}, {10, 4}}, 1, 2, kNoCoord},
    {"SameX", {{3, 0}, {8, kNoCoord}, {3, 10}}, 2, 2, kNoCoord},
};

class KeypadInterpolation : public PointPages, public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(KeypadInterpolation, PutsTheCoordinateOnTheNeighboursLine) {
  const InterpolationCase& c = GetParam();
  TypePoints(4, c.points);
  GridDriver g(*dlg_.GetPage(4), P::IDC_GRID);
  ASSERT_TRUE(g.MoveTo(c.col, c.row));
  g.Key(VK_MULTIPLY);
  const CDPoint* p = Case()->GetActiveShape(SHAPE_WATER)->GetAt(static_cast<int>(c.row - 1));
  const double got = c.col == 1 ? p->x : p->y;
  if (c.expected == kNoCoord) {
    EXPECT_EQ(got, kNoCoord);
    EXPECT_EQ(g.Text(c.col, c.row), "");
  } else {
    EXPECT_NEAR(got, c.expected, 1e-9);
    // The cell shows it at the grid's decimals.
    EXPECT_NEAR(std::atof(g.Text(c.col, c.row).c_str()), c.expected, 1e-9);
    EXPECT_NE(g.Text(c.col, c.row), "");
  }
}
INSTANTIATE_TEST_SUITE_P(PointPages, KeypadInterpolation, ::testing::ValuesIn(kInterpolations),
                         [](const ::testing::TestParamInfo<InterpolationCase>& i) { return i.param.name; });

using SketchPageWindow = PointPages;

TEST_F(SketchPageWindow, TheGridOfTheSketchTakesTheFocusAndThePointGridStretches) {
  CBaseDlg& page = Tab(7);
  ASSERT_TRUE(DialogDriver(page).Focus(S::IDC_ADD));
  Tab(1);
  Tab(7);
  EXPECT_EQ(page.GetFocus(), page.GetDlgItem(S::IDC_GRID));
  // A circle: its grid takes the focus.
  ASSERT_TRUE(DialogDriver(page).Click(S::IDC_CIRCLE));
  Tab(1);
  Tab(7);
  EXPECT_EQ(page.GetFocus(), page.GetDlgItem(S::IDC_CIRCLE_GRID));
  CRect client;
  page.GetClientRect(&client);
  const int grid = Height(page, S::IDC_GRID);
  page.PlacePage(0, 0, client.Width(), client.Height() + 75);
  EXPECT_EQ(Height(page, S::IDC_GRID), grid + 75);
}
}  // namespace

}  // namespace TALUSK_UNITY_ID
