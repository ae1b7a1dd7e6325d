// The points page's refusal of a ground that crosses itself or of a stratum
// above the ground (checked before anything is written), its grid's context
// menu and the water-line commentary.
#include "core/geometry/shape_array.h"
#include "input/shapes/ground_check.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/kaisetu_suii_dlg.h"
#include "platform/core/grid_driver.h"
#include "tests/input/input_dialog_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using P = CInputPointsDlg;
using inp::Line;
constexpr double NV = NO_VALUE;

TEST(GroundCheck, CrossingsAreProperCrossingsOnly) {
  struct Case {
    const char* name;
    Line line;
    bool crossing;
  };
  const Case cases[] = {
      // (0,0)-(10,0) and (0,5)-(10,-5) cross at (5,0).
      {"zigzag back over itself", {{0, 0}, {10, 0}, {0, 5}, {10, -5}}, true},
      {"a plain cut slope", {{0, 10}, {10, 10}, {20, 20}, {40, 20}}, false},
      // The last segment ends at (5,0) on the first one: touching, not crossing.
      {"touching", {{0, 0}, {10, 0}, {10, 5}, {5, 0}}, false},
      {"back along itself", {{0, 0}, {10, 0}, {5, 0}}, false},
      {"an overhang", {{0, 0}, {10, 0}, {12, 5}, {8, 10}, {20, 10}}, false},
      // The point without Y is left out: (10,0)-(0,5) then crosses nothing, (0,5)-(10,-5) crosses the first.
      {"a point without Y left out", {{0, 0}, {10, 0}, {3, NV}, {0, 5}, {10, -5}}, true},
      {"the same point twice", {{0, 0}, {10, 0}, {10, 0}, {20, 5}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(inp::IsSelfCrossing(c.line), c.crossing) << c.name;
}

TEST(GroundCheck, AStratumAboveTheHigherGroundWhereBothAreDrawn) {
  const Line planned = {{0, 10}, {10, 10}, {20, 20}, {40, 20}};
  const Line original = {{0, 15}, {40, 25}};
  struct Case {
    const char* name;
    Line stratum;
    std::vector<Line> grounds;
    bool above;
  };
  const Case cases[] = {
      {"below", {{0, 5}, {40, 12}}, {planned}, false},
      {"on the ground", planned, {planned}, false},
      // At x = 40 the stratum is at 25, the ground at 20.
      {"above at its end", {{0, 5}, {40, 25}}, {planned}, true},
      // Both ends below; at the ground's vertex x = 10 the stratum is 9 + 10.5 * 10 / 20 = 14.25 > 10.
      {"above between its points", {{0, 9}, {20, 19.5}}, {planned}, true},
      {"beside the ground", {{50, 30}, {60, 30}}, {planned}, false},
      {"half a millimetre above", {{0, 10.0005}, {10, 10.0005}}, {planned}, false},
      // Above the planned ground at x = 0 (12 > 10) but below the original (15); at x = 40, 18 < 20.
      {"between the two grounds", {{0, 12}, {40, 18}}, {planned, original}, false},
      {"above the planned ground alone", {{0, 12}, {40, 18}}, {planned}, true},
      {"no ground yet", {{0, 12}, {40, 18}}, {Line{}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(inp::IsAboveGround(c.stratum, c.grounds), c.above) << c.name;
}

class PointsChecks : public inputtest::InputDialog {
 protected:
  // Types the points into the page of the tab, row by row from the first.
  void TypePoints(int tab, const Line& pts) {
    GridDriver g(Tab(tab), P::IDC_GRID);
    long row = 1;
    for (const CDPoint& p : pts) {
      ASSERT_TRUE(g.Type(1, row, Format("%g", p.x))) << row;
      ASSERT_TRUE(g.Type(2, row, Format("%g", p.y))) << row;
      ++row;
    }
  }
  CShape* Shape(int kind) { return Case()->GetActiveShape(kind); }
};

// Tab in the last column of a terrain (ハタ上げ) goes on to the first column
// of the next row; Shift+Tab in the first
// column back to the last of the row before.
TEST_F(PointsChecks, TabFromTheLastColumnGoesOnToTheNextRow) {
  TypePoints(1, {{0, 10}, {10, 10}});
  GridDriver g(Tab(1), P::IDC_GRID);
  ASSERT_EQ(g.Grid()->GetMaxCols(), 3);
  EXPECT_EQ(g.Text(3, 0), "ハタ上げ");
  ASSERT_TRUE(g.MoveTo(3, 1));
  ASSERT_TRUE(g.Key(VK_TAB));
  EXPECT_EQ(g.ActiveCol(), 1);
  EXPECT_EQ(g.ActiveRow(), 2);
  ASSERT_TRUE(g.Key(VK_TAB));  // within the row as before
  EXPECT_EQ(g.ActiveCol(), 2);
  EXPECT_EQ(g.ActiveRow(), 2);
  ASSERT_TRUE(g.Key(VK_TAB));
  ASSERT_TRUE(g.Key(VK_TAB));
  EXPECT_EQ(g.ActiveCol(), 1);
  EXPECT_EQ(g.ActiveRow(), 3);
  ASSERT_TRUE(g.Key(VK_TAB, 1));
  EXPECT_EQ(g.ActiveCol(), 3);
  EXPECT_EQ(g.ActiveRow(), 2);
}

TEST_F(PointsChecks, ACrossingGroundIsRefusedBeforeItIsWritten) {
  TypePoints(1, {{0, 0}, {10, 0}, {0, 5}});
  CShape* ground = Shape(SHAPE_PLANNED_GROUND);
  ASSERT_EQ(ground->GetSize(), 3);
  const CString before = Case()->GetShapeDataXY();
  main_.ClearMessages();
  ui_->ClearShown();
  GridDriver g(*dlg_.GetPage(1), P::IDC_GRID);
  // X of the fourth point alone makes no segment yet; its Y = -5 would cross (0,0)-(10,0).
  ASSERT_TRUE(g.Type(1, 4, "10"));
  ASSERT_EQ(ground->GetSize(), 4);
  main_.ClearMessages();
  ASSERT_TRUE(g.Type(2, 4, "-5"));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "この座標では計画地形の線が交差します。\n入力は取り消されました。");
  for (const WindowMessage& m : main_.Messages()) EXPECT_NE(m.message, UM_SET_POINT);
  EXPECT_EQ(ground->GetAt(3)->y, NO_VALUE);
  // The grid shows the case again.
  EXPECT_EQ(g.Text(2, 4), "");
  // Y = 10 instead: (0,5)-(10,10) crosses nothing.
  ASSERT_TRUE(g.Type(2, 4, "10"));
  EXPECT_DOUBLE_EQ(ground->GetAt(3)->y, 10);
  EXPECT_NE(Case()->GetShapeDataXY(), before);
}

TEST_F(PointsChecks, AStratumAboveTheGroundIsRefusedFromEitherSide) {
  TypePoints(1, {{0, 10}, {10, 10}, {20, 20}, {40, 20}});
  TypePoints(2, {{0, 5}, {40, 12}});
  CShape* stratum = Shape(SHAPE_STRATUM_LINE);
  CShape* ground = Shape(SHAPE_PLANNED_GROUND);
  ui_->ClearShown();
  // The stratum's end raised to 25 > 20.
  GridDriver s(*dlg_.GetPage(2), P::IDC_GRID);
  ASSERT_TRUE(s.Type(2, 2, "25"));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text,
            Format("この座標では地層境界「%s」が地形より上になります。\n入力は取り消されました。", stratum->GetName()));
  EXPECT_DOUBLE_EQ(stratum->GetAt(1)->y, 12);
  EXPECT_EQ(s.Text(2, 2), "12.000");
  // Raised onto the ground (20) is allowed.
  ASSERT_TRUE(s.Type(2, 2, "20"));
  EXPECT_DOUBLE_EQ(stratum->GetAt(1)->y, 20);
  // The ground's crest lowered to 15 would leave the stratum's end (20) above it.
  GridDriver g(Tab(1), P::IDC_GRID);
  ASSERT_TRUE(g.Type(2, 4, "15"));
  ASSERT_EQ(ui_->Shown().size(), 2u);
  EXPECT_DOUBLE_EQ(ground->GetAt(3)->y, 20);
  // A fault already in the case does not block mending it: lift the stratum
  // above the ground by hand, then lower it in two steps.
  stratum->GetAt(0)->y = 30;  // above the ground at x = 0 (10)
  ASSERT_TRUE(GridDriver(Tab(2), P::IDC_GRID).Type(2, 1, "20"));
  EXPECT_DOUBLE_EQ(stratum->GetAt(0)->y, 20);
  ASSERT_TRUE(GridDriver(*dlg_.GetPage(2), P::IDC_GRID).Type(2, 1, "5"));
  EXPECT_DOUBLE_EQ(stratum->GetAt(0)->y, 5);
  EXPECT_EQ(ui_->Shown().size(), 2u);
}

TEST_F(PointsChecks, APasteIsCheckedWholeNotRowByRow) {
  TypePoints(1, {{0, 10}, {10, 10}, {20, 20}});
  CShape* ground = Shape(SHAPE_PLANNED_GROUND);
  GridDriver g(*dlg_.GetPage(1), P::IDC_GRID);
  ui_->ClearShown();
  // A new ground of four points pasted over the three old ones: checked and written.
  ASSERT_TRUE(g.MoveTo(1, 1));
  ASSERT_TRUE(g.Paste("0\t0\n10\t0\n30\t12\n40\t12\n"));
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_EQ(ground->GetSize(), 4);
  EXPECT_DOUBLE_EQ(ground->GetAt(2)->x, 30);
  EXPECT_DOUBLE_EQ(ground->GetAt(3)->y, 12);
  // Two rows pasted at row 3 give (0,0) (10,0) (0,5) (10,-5), which crosses
  // itself: refused whole, neither row is written.
  ASSERT_TRUE(g.MoveTo(1, 3));
  ASSERT_TRUE(g.Paste("0\t5\n10\t-5\n"));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ground->GetSize(), 4);
  EXPECT_DOUBLE_EQ(ground->GetAt(2)->x, 30);
  EXPECT_EQ(g.Text(1, 3), "30.000");
  // The context menu's paste takes the same path.
  plat::PutClipboardText("0\t5\n10\t-5\n");
  popups_->ScriptChoice(33005);
  dlg_.GetPage(1)->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(ui_->Shown().size(), 2u);
  EXPECT_DOUBLE_EQ(ground->GetAt(3)->y, 12);
}

TEST_F(PointsChecks, TheContextMenuOpensOnlyOnAnEnabledGrid) {
  TypePoints(4, {{0, 3}, {40, 8}});
  CBaseDlg& water = *dlg_.GetPage(4);
  // From the mouse at its point; from the keyboard at the page's corner + (5, 5).
  water.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(200, 150));
  water.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
  ASSERT_EQ(popups_->Menus().size(), 2u);
  EXPECT_EQ(popups_->Menus()[0].ids, (std::vector<UINT>{33001, 33002, 33003, 33004, 33005}));
  EXPECT_EQ(popups_->Menus()[0].at, CPoint(200, 150));
  CPoint corner(0, 0);
  water.ClientToScreen(&corner);
  EXPECT_EQ(popups_->Menus()[1].at, CPoint(corner.x + 5, corner.y + 5));
  // Insert from the menu at row 2, then copy the block and delete it (OK).
  GridDriver g(water, P::IDC_GRID);
  ASSERT_TRUE(g.Click(1, 2));
  popups_->ScriptChoice(33001);
  water.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(1, 1));
  CShape* line = Shape(SHAPE_WATER);
  ASSERT_EQ(line->GetSize(), 3);
  EXPECT_EQ(line->GetAt(1)->x, NO_VALUE);
  ASSERT_TRUE(g.Click(1, 3));
  popups_->ScriptChoice(33003);
  ui_->ScriptAnswers({IDOK});
  water.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(1, 1));
  ASSERT_EQ(line->GetSize(), 2);
  EXPECT_EQ(plat::ClipboardText(), "40.000\r\n");
  // The original ground's grid is disabled while the original ground is not used: no menu.
  ASSERT_FALSE(Case()->IsEnableHaraTikei());
  const size_t shown = popups_->Menus().size();
  Tab(0).SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(popups_->Menus().size(), shown);
}

TEST_F(PointsChecks, TheWaterCommentaryOpensWithItsCloseButton) {
  desktop_->ScriptDialog(CKaisetuSuiiDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "解説 ： 水位線");
    EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
    d.Click(IDCANCEL);
  });
  ASSERT_TRUE(DialogDriver(Tab(4)).Click(P::IDC_WATER_HELP));
  ASSERT_EQ(desktop_->Dialogs().size(), 1u);
  EXPECT_EQ(desktop_->Dialogs()[0].templateId, static_cast<UINT>(CKaisetuSuiiDlg::IDD));
  EXPECT_TRUE(desktop_->Dialogs()[0].scripted);
  EXPECT_EQ(main_.Modified(), 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
