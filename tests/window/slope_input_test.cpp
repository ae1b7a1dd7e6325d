// The slope input by gradients opened from the terrain input dialog's
// planned-ground page: slope faces and berms typed as heights, gradients,
// widths and falls become the ground line's points through the main frame;
// a step through the original ground offers the crossing; "削除" takes the
// last point back; the window goes with the terrain input dialog.
#include <utility>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/geometry/shape_array.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/slope/input_slope_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;
using S = CInputSlopeDlg;
using Points = std::vector<std::pair<double, double>>;
const char* const kCrossQuestion = "原地形に到達しました。交点座標を採用しますか？";

class SlopeInput : public ShellFixture {
 protected:
  // The terrain input dialog on its planned-ground page, then the slope input from the page's button.
  CInputSlopeDlg* Open() {
    Command(shell::ID_INPUT_TERRAIN);
    input_ = frame_->InputShapesDlg();
    EXPECT_NE(input_, nullptr);
    DialogDriver(*input_).Select(CInputShapesDlg::IDC_TAB, 1);
    DialogDriver(*input_->GetPage(1)).Click(CInputPointsDlg::IDC_SLOPE_AID);
    CInputSlopeDlg* s = frame_->InputSlopeDlg();
    EXPECT_NE(s, nullptr);
    EXPECT_TRUE(s->IsWindowVisible());
    return s;
  }
  CShape* Planned() { return ActiveCase()->GetActiveShape(SHAPE_PLANNED_GROUND); }
  static void Start(DialogDriver& d, double x, double y) {
    d.Fill(S::IDC_START_X, Format("%g", x));
    d.Fill(S::IDC_START_Y, Format("%g", y));
  }
  static void Slope(DialogDriver& d, double n, double h) {
    d.Fill(S::IDC_GRADIENT, Format("%g", n));
    d.Fill(S::IDC_HEIGHT, Format("%g", h));
    d.Click(S::IDC_SLOPE);
  }
  static void Berm(DialogDriver& d, double w, double i) {
    d.Fill(S::IDC_BERM_WIDTH, Format("%g", w));
    d.Fill(S::IDC_BERM_FALL, Format("%g", i));
    d.Click(S::IDC_BERM);
  }
  void ExpectPoints(const Points& expected) {
    CShape* s = Planned();
    ASSERT_EQ(s->GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < s->GetSize(); ++i) {
      EXPECT_NEAR(s->GetAt(i)->x, expected[static_cast<size_t>(i)].first, 1e-9) << "point " << i;
      EXPECT_NEAR(s->GetAt(i)->y, expected[static_cast<size_t>(i)].second, 1e-9) << "point " << i;
    }
  }
  CInputShapesDlg* input_ = nullptr;
};

TEST_F(SlopeInput, StepsOfHeightsGradientsAndBermsGiveTheGroundOfTheirFormulas) {
  CInputSlopeDlg* s = Open();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Planned()->GetSize(), 0);
  DialogDriver d(*s);
  // No point yet: the start is typed.
  EXPECT_TRUE(d.Enabled(S::IDC_START_X));
  EXPECT_EQ(d.Text(S::IDC_START_X), "");
  EXPECT_TRUE(s->IsNewStart());
  g_bProjectModified = 0;
  Start(d, 10, 20);
  // A slope face ends at (x + h·n, y + h); a berm at (x + w, y + w·i/100).
  struct Step {
    bool slope;
    double a, b;  // slope: n, h; berm: w, i (%)
    double x, y;  // the new point, by hand
  };
  const Step steps[] = {
      {true, 1.5, 5, 17.5, 25},     // 10 + 5 × 1.5 = 17.5, 20 + 5 = 25
      {false, 2, 5, 19.5, 25.1},    // 17.5 + 2 = 19.5, 25 + 2 × 5 / 100 = 25.1
      {true, 0.8, 3, 21.9, 28.1},   // 19.5 + 3 × 0.8 = 21.9, 25.1 + 3 = 28.1
      {false, 1.5, -4, 23.4, 28.04},  // 21.9 + 1.5 = 23.4, 28.1 + 1.5 × (−4) / 100 = 28.04
      {true, 1.2, 2.5, 26.4, 30.54},  // 23.4 + 2.5 × 1.2 = 26.4, 28.04 + 2.5 = 30.54
  };
  Points expected = {{10, 20}};
  for (const Step& k : steps) {
    if (k.slope) Slope(d, k.a, k.b);
    else Berm(d, k.a, k.b);
    expected.emplace_back(k.x, k.y);
    ExpectPoints(expected);
    // The main frame offers the new point as the next start, not to be typed over.
    EXPECT_NEAR(d.Value(S::IDC_START_X), k.x, 1e-9);
    EXPECT_NEAR(d.Value(S::IDC_START_Y), k.y, 1e-9);
    EXPECT_FALSE(d.Enabled(S::IDC_START_X));
    EXPECT_FALSE(s->IsNewStart());
  }
  // The points page shows them row by row, the next row active.
  GridDriver g(*input_->GetPage(1), CInputPointsDlg::IDC_GRID);
  EXPECT_EQ(g.Text(1, 1), "10.000");
  EXPECT_EQ(g.Text(2, 5), "28.040");
  EXPECT_EQ(g.Text(1, 6), "26.400");
  EXPECT_EQ(g.ActiveRow(), 7);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_EQ(ActiveCase()->IsModify1(), 1);
  EXPECT_EQ(ActiveCase()->IsModify2(), 1);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(SlopeInput, ABermToTheLeftKeepsItsFall) {
  CInputSlopeDlg* s = Open();
  ASSERT_NE(s, nullptr);
  DialogDriver d(*s);
  Start(d, 17.5, 25);
  // w = −2 turns the fall round: i = −5, end (17.5 − 2, 25 + (−2) × (−5) / 100) = (15.5, 25.1).
  Berm(d, -2, 5);
  ExpectPoints({{17.5, 25}, {15.5, 25.1}});
}

// A step that passes through the original ground: the crossing nearest the
// start is offered; Yes takes it, No keeps the computed point; a crossing at
// the start itself is no crossing.
TEST_F(SlopeInput, AStepThroughTheOriginalGroundOffersTheCrossing) {
  struct Case {
    const char* name;
    double startY;
    int answer;  // 0: no question
    Points ground;
  };
  const Case cases[] = {
      // The slope from (10, 20) to (17.5, 25) meets y = 24 at x = 10 + 4 × 1.5 = 16.
      {"yes", 20, IDYES, {{10, 20}, {16, 24}}},
      {"no", 20, IDNO, {{10, 20}, {17.5, 25}}},
      // From (10, 24) on the ground itself: the crossing at distance 0 is skipped.
      {"at the start", 24, 0, {{10, 24}, {17.5, 29}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CCase* c = ActiveCase();
    CShape* original = c->GetActiveShape(SHAPE_EXISTING_GROUND);
    ASSERT_NE(original, nullptr);
    original->DeleteAll();
    original->Add(0, 24);
    original->Add(40, 24);
    CInputSlopeDlg* s = Open();
    ASSERT_NE(s, nullptr);
    Planned()->DeleteAll();
    c->SetCurPointId1(0);
    s->SetBasePoint();
    DialogDriver d(*s);
    Start(d, 10, k.startY);
    ui_->ClearShown();
    if (k.answer) ui_->ScriptAnswers({k.answer});
    Slope(d, 1.5, 5);
    if (k.answer) {
      ASSERT_EQ(ui_->Shown().size(), 1u);
      EXPECT_EQ(ui_->Shown()[0].text, kCrossQuestion);
      EXPECT_EQ(ui_->Shown()[0].type & 0xF, static_cast<UINT>(MB_YESNO));
    } else {
      EXPECT_TRUE(ui_->Shown().empty());
    }
    ExpectPoints(k.ground);
  }
}

TEST_F(SlopeInput, DeleteTakesTheLastPointBackOnlyWhenTheDeletionIsConfirmed) {
  CInputSlopeDlg* s = Open();
  ASSERT_NE(s, nullptr);
  DialogDriver d(*s);
  Start(d, 0, 0);
  Slope(d, 1, 2);  // (2, 2)
  Slope(d, 1, 2);  // (4, 4)
  ExpectPoints({{0, 0}, {2, 2}, {4, 4}});
  // The points page asks; Cancel keeps the point and the place of the next one.
  ui_->ScriptAnswers({IDCANCEL});
  d.Click(S::IDC_BACK);
  ExpectPoints({{0, 0}, {2, 2}, {4, 4}});
  EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_X), 4);
  Berm(d, 1, 0);  // (5, 4), after the kept point
  ExpectPoints({{0, 0}, {2, 2}, {4, 4}, {5, 4}});
  // OK removes it; the start goes back to the point before.
  ui_->ScriptAnswers({IDOK});
  d.Click(S::IDC_BACK);
  ExpectPoints({{0, 0}, {2, 2}, {4, 4}});
  EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_X), 4);
  EXPECT_EQ(ActiveCase()->GetCurPointId1(), 3);
  Slope(d, 0.5, 2);  // (4 + 2 × 0.5, 4 + 2) = (5, 6)
  ExpectPoints({{0, 0}, {2, 2}, {4, 4}, {5, 6}});
}

TEST_F(SlopeInput, EmptyOrRefusedValuesDoNothing) {
  CInputSlopeDlg* s = Open();
  ASSERT_NE(s, nullptr);
  DialogDriver d(*s);
  g_bProjectModified = 0;
  // No start point: the buttons do nothing.
  d.Fill(S::IDC_GRADIENT, "1.5");
  d.Fill(S::IDC_HEIGHT, "5");
  d.Click(S::IDC_SLOPE);
  // A start, but an empty height or fall.
  Start(d, 10, 20);
  d.Fill(S::IDC_HEIGHT, "");
  d.Click(S::IDC_SLOPE);
  d.Fill(S::IDC_BERM_WIDTH, "2");
  d.Click(S::IDC_BERM);
  EXPECT_TRUE(ui_->Shown().empty());
  // Text that is no number, and a value out of range, are refused as typed,
  // and the user told why.
  EXPECT_FALSE(d.Type(S::IDC_HEIGHT, "abc"));
  EXPECT_FALSE(d.Type(S::IDC_GRADIENT, "1e6"));
  EXPECT_FALSE(d.Type(S::IDC_GRADIENT, "1000000"));
  EXPECT_DOUBLE_EQ(d.Value(S::IDC_GRADIENT), 1.5);
  EXPECT_EQ(Planned()->GetSize(), 0);
  EXPECT_EQ(g_bProjectModified, 0);
  ASSERT_EQ(ui_->Shown().size(), 3u);
  EXPECT_EQ(ui_->Shown()[0].text, "数値を入力してください。");
  EXPECT_EQ(ui_->Shown()[1].text, "数値を入力してください。");
  EXPECT_EQ(ui_->Shown()[2].text, "-100.000 ～ 100.000 の範囲で入力してください。");
}

TEST_F(SlopeInput, OtherShapesLeaveTheStartAsItIsAndClosingTheInputHidesIt) {
  CInputSlopeDlg* s = Open();
  ASSERT_NE(s, nullptr);
  DialogDriver d(*s);
  Start(d, 10, 20);
  Slope(d, 1, 1);
  EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_X), 11);
  // The water-line page: the start stays as it was.
  DialogDriver(*input_).Select(CInputShapesDlg::IDC_TAB, 4);
  frame_->SendMessage(UM_SET_POINT_IDS, 0, static_cast<LPARAM>(-1));
  EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_X), 11);
  EXPECT_FALSE(d.Enabled(S::IDC_START_X));
  // Enter in an edit moves on.
  d.Focus(S::IDC_GRADIENT);
  d.Enter();
  EXPECT_EQ(s->GetFocus(), s->GetDlgItem(S::IDC_HEIGHT));
  EXPECT_TRUE(s->IsWindowVisible());
  // The terrain input dialog closed: the slope input goes with it.
  DialogDriver(*input_).Click(CInputShapesDlg::IDC_CLOSE);
  frame_->RunPosted();
  EXPECT_FALSE(s->IsWindowVisible());
  // Shown again from the button; "閉じる" only hides it.
  s = Open();
  EXPECT_TRUE(s->IsWindowVisible());
  DialogDriver(*s).Click(S::IDC_CLOSE);
  EXPECT_FALSE(s->IsWindowVisible());
  EXPECT_EQ(frame_->InputSlopeDlg(), s);
}

}  // namespace
