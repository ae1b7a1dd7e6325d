// The strength column of the slip-surface points: a click opens the strength
// choice, whose code lands on the row's segment or on every segment.
#include <gtest/gtest.h>

#include "core/section/suberi.h"
#include "input/shapes/input_points_dlg.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "tests/input/input_test_env.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using inputtest::InputEnv;
using K = CSuberiKyoudoDlg;

// Sets up the points page on a slip surface of four points. Grid rows count from 1 and segments
// from 0, so row 2 is segment 1.
class SlipStrengthCell : public InputEnv {
 protected:
  void SetUp() override {
    InputEnv::SetUp();
    slip_ = dynamic_cast<CSpSuberi*>(case_.GetActiveShape(SHAPE_SLIP));
    ASSERT_NE(slip_, nullptr);
    for (auto [x, y] : {std::pair{0.0, 10.0}, {5.0, 6.0}, {12.0, 5.0}, {20.0, 12.0}}) {
      CDPoint p(x, y);
      // Appends at the end. The 2 is the strength type that Types() reads back, shown as "地層値".
      slip_->InsertPoint(slip_->GetSize(), &p, 0, 2, 0);
    }
    listSize_ = slip_->GetStrengthSize();
    ASSERT_TRUE(page_.Create(CInputPointsDlg::IDD));
    page_.SetShapeKind(SHAPE_SLIP);
    page_.SetCase(&case_);
    // Messages from filling the page are dropped, so the tests see only what their own clicks
    // send.
    ClearSent();
  }
  void TearDown() override {
    page_.DestroyWindow();
    InputEnv::TearDown();
  }
  // Registers the answer before the click that opens the choice; a button of 0 cancels. The box
  // for all segments is ticked first because a strength button ends the dialog.
  void Choose(int button, bool all) {
    desktop_->ScriptDialog(K::IDD, [=](DialogDriver& d) {
      if (all) d.Click(K::IDC_ALL);
      if (button) d.Click(button);
      else d.Cancel();
    });
  }
  std::vector<int> Types() const {
    std::vector<int> out;
    for (int i = 0; i < slip_->GetSize(); ++i) out.push_back(slip_->GetStrengthType(i));
    return out;
  }
  // The grid reads from its current cell, so this moves the current cell to column 4 of the row
  // and leaves it there.
  CString Caption(long row) {
    CSpreadSheet60& g = page_.Grid();
    g.SetCol(4);
    g.SetRow(row);
    return g.GetTypeButtonText();
  }

  CInputPointsDlg page_;
  // Borrowed from the case, which owns the shape.
  CSpSuberi* slip_ = nullptr;
  int listSize_ = 0;
};

TEST_F(SlipStrengthCell, TheChoiceLandsOnTheRowOrOnEverySegment) {
  GridDriver g(page_, CInputPointsDlg::IDC_GRID);
  EXPECT_EQ(Caption(2), "地層値");

  Choose(K::IDC_PAIR1, false);
  ASSERT_TRUE(g.Click(4, 2));
  // Row 2 changes index 1 only, from 2 to 4.
  EXPECT_EQ(Types(), (std::vector<int>{2, 4, 2, 2}));
  EXPECT_EQ(Caption(2), "指定１");
  EXPECT_EQ(Caption(3), "地層値");
  EXPECT_EQ(Sent(UM_SET_MODIFIED), std::vector<WPARAM>{1});

  ClearSent();
  Choose(K::IDC_BACK_C0, true);
  ASSERT_TRUE(g.Click(4, 3));
  EXPECT_EQ(Types(), (std::vector<int>{1, 1, 1, 1}));
  for (long row = 1; row <= 4; ++row) EXPECT_EQ(Caption(row), "逆算C=0") << row;
  // Four segments changed, but the page reports it once.
  EXPECT_EQ(Sent(UM_SET_MODIFIED), std::vector<WPARAM>{1});
  // The strength list keeps its length.
  EXPECT_EQ(slip_->GetStrengthSize(), listSize_);
}

TEST_F(SlipStrengthCell, CancelAndRowsWithoutAPointChangeNothing) {
  GridDriver g(page_, CInputPointsDlg::IDC_GRID);
  // Ticks the box for all segments and then cancels, so the tick alone must have no effect.
  Choose(0, true);
  ASSERT_TRUE(g.Click(4, 1));
  EXPECT_EQ(Types(), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(Caption(1), "地層値");
  // The choice did open once; the same count after the next click shows that it did not open
  // again.
  ASSERT_EQ(desktop_->Dialogs().size(), 1u);
  // The row after the last point holds no segment: no choice is offered.
  ASSERT_TRUE(g.Click(4, 5));
  EXPECT_EQ(desktop_->Dialogs().size(), 1u);
  EXPECT_EQ(slip_->GetStrengthSize(), listSize_);
  // Index 4 is row 5, past the last point. It reads 0 and not the 2 of the real points.
  EXPECT_EQ(slip_->GetStrengthType(4), 0);
  EXPECT_EQ(Modified(), 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
