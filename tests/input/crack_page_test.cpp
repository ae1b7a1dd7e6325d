// The tension-crack page of the terrain input dialog: typed and clicked
// values land in the case's crack with its top on the ground and its bottom
// recomputed; refused text leaves the crack as it was; the strength comes
// from the crack-strength dialog.
#include <gtest/gtest.h>

#include "core/geometry/dpoint.h"
#include "core/section/crack.h"
#include "input/shapes/input_crack_dlg.h"
#include "input/strength/kiretu_kyoudo_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/input_test_env.h"

namespace {

using inputtest::InputEnv;
using P = CInputKiretuDlg;

class CrackPage : public InputEnv {
 protected:
  void SetUp() override {
    InputEnv::SetUp();
    // Planned ground rising to the right from x 0 to 40; the original ground
    // reaches further, from x -20 to 70.
    for (auto [x, y] : {std::pair{0.0, 10.0}, {10.0, 10.0}, {20.0, 20.0}, {40.0, 20.0}})
      case_.GetActiveShape(SHAPE_PLANNED_GROUND)->Add(x, y);
    for (auto [x, y] : {std::pair{-20.0, 5.0}, {70.0, 25.0}}) case_.GetActiveShape(SHAPE_EXISTING_GROUND)->Add(x, y);
    ASSERT_TRUE(case_.IsRightUpper());
    ASSERT_TRUE(page_.Create(P::IDD));
    page_.SetCase(&case_);
    ClearSent();
  }
  void TearDown() override {
    page_.DestroyWindow();
    InputEnv::TearDown();
  }
  CSpKiretu& Crack() { return *dynamic_cast<CSpKiretu*>(case_.GetActiveShape(SHAPE_CRACK)); }
  void TurnOn() {
    ASSERT_EQ(d_.Check(P::IDC_NONE), 1);
    ASSERT_TRUE(d_.Click(P::IDC_NONE));
  }

  P page_;
  DialogDriver d_{page_};
};

TEST_F(CrackPage, ANewCrackIsOffUntilTheBoxIsCleared) {
  const int edits[] = {P::IDC_X, P::IDC_Y, P::IDC_ANGLE, P::IDC_LENGTH};
  EXPECT_EQ(Crack().m_bUse, 0);
  for (int id : edits) EXPECT_FALSE(d_.Enabled(id)) << id;
  EXPECT_FALSE(d_.Type(P::IDC_X, "5"));
  EXPECT_EQ(Crack().m_top.x, NO_VALUE);
  TurnOn();
  EXPECT_EQ(Crack().m_bUse, 1);
  for (int id : edits) EXPECT_TRUE(d_.Enabled(id)) << id;
  EXPECT_EQ(Redraws(), 1);
  ASSERT_TRUE(d_.Click(P::IDC_NONE));
  EXPECT_EQ(Crack().m_bUse, 0);
  for (int id : edits) EXPECT_FALSE(d_.Enabled(id)) << id;
  // The page marks nothing modified itself: the terrain input dialog compares on closing.
  EXPECT_EQ(Modified(), 0);
}

TEST_F(CrackPage, TypedValuesPlaceTheCrackOnThePlannedGround) {
  TurnOn();
  ASSERT_TRUE(d_.Fill(P::IDC_X, "15"));
  // The planned ground at x 15: 10 + (15 - 10) * (20 - 10) / (20 - 10) = 15.
  EXPECT_EQ(Crack().m_top, CDPoint(15.0, 15.0));
  EXPECT_DOUBLE_EQ(d_.Value(P::IDC_Y), 15.0);  // rounded to 0.001: 15000 steps
  ASSERT_TRUE(d_.Fill(P::IDC_ANGLE, "60"));
  ASSERT_TRUE(d_.Fill(P::IDC_LENGTH, "4"));
  EXPECT_EQ(Crack().m_angle, 60.0);
  EXPECT_EQ(Crack().m_depth, 4.0);
  // Rising to the right, the crack runs down towards smaller x:
  // x 15 + 4 cos 240° = 15 - 2 = 13, y 15 + 4 sin 240° = 15 - 3.4641016 = 11.5358984.
  EXPECT_NEAR(Crack().m_bottom.x, 13.0, 1e-6);
  EXPECT_NEAR(Crack().m_bottom.y, 11.5358984, 1e-6);
  // Every typed value redraws the view (and the box before them).
  EXPECT_EQ(Redraws(), 4);
  EXPECT_EQ(Modified(), 0);

  // Exactly 90 degrees: straight down by the length.
  ASSERT_TRUE(d_.Fill(P::IDC_ANGLE, "90"));
  EXPECT_EQ(Crack().m_bottom, CDPoint(15.0, 11.0));
}

TEST_F(CrackPage, RefusedTextLeavesTheCrackAsItWas) {
  TurnOn();
  ASSERT_TRUE(d_.Fill(P::IDC_X, "25"));
  ASSERT_TRUE(d_.Fill(P::IDC_ANGLE, "45"));
  ASSERT_TRUE(d_.Fill(P::IDC_LENGTH, "3"));
  CSpKiretu before;
  before.Copy(&Crack());
  struct Case {
    int id;
    const char* text;
  };
  // Not numbers, an inclination beyond the vertical or below the horizontal,
  // a negative length, and the Y that only the ground gives.
  for (const Case& k : {Case{P::IDC_X, "abc"}, Case{P::IDC_X, "1,5"}, Case{P::IDC_ANGLE, "95"}, Case{P::IDC_ANGLE, "-5"},
                        Case{P::IDC_LENGTH, "-1"}, Case{P::IDC_LENGTH, "x"}, Case{P::IDC_Y, "3"}}) {
    EXPECT_FALSE(d_.Type(k.id, k.text)) << k.id << " " << k.text;
    EXPECT_TRUE(Crack().IsSame(&before)) << k.id << " " << k.text;
  }
}

TEST_F(CrackPage, AClickTakesTheOriginalGroundWhereThePlannedOneEnds) {
  TurnOn();
  ASSERT_TRUE(d_.Fill(P::IDC_ANGLE, "90"));
  ASSERT_TRUE(d_.Fill(P::IDC_LENGTH, "2"));
  CDPoint click(50.0, 99.0);
  page_.SetPointData(&click, 1, 2);
  // x 50 lies beyond the planned ground; the original one there:
  // 5 + (50 + 20) * (25 - 5) / (70 + 20) = 5 + 15.5556 = 20.5556, rounded to 3 decimals 20.556.
  EXPECT_EQ(Crack().m_top.x, 50.0);
  EXPECT_DOUBLE_EQ(Crack().m_top.y, 20.556);
  EXPECT_DOUBLE_EQ(Crack().m_bottom.y, 18.556);
  EXPECT_EQ(d_.Value(P::IDC_X), 50.0);
  // Typed, the same x finds no planned ground and keeps no height.
  ASSERT_TRUE(d_.Fill(P::IDC_X, "50.5"));
  EXPECT_EQ(Crack().m_top, CDPoint(50.5, NO_VALUE));
  EXPECT_EQ(Crack().m_bottom, CDPoint());
  EXPECT_EQ(d_.Text(P::IDC_Y), "");
  // A click on the planned ground uses it.
  CDPoint onPlanned(30.0, 0.0);
  page_.SetPointData(&onPlanned, 1, 2);
  EXPECT_EQ(Crack().m_top, CDPoint(30.0, 20.0));
}

TEST_F(CrackPage, StrengthComesFromTheCrackStrengthDialog) {
  SetPairs(12.0, 30.0, 0.0, 40.0);
  const char* texts[] = {"", "", "", "地層値 C=0.0", "指定値１", "指定値２"};
  for (int code = 0; code < 6; ++code) EXPECT_EQ(P::StrengthText(code), texts[code]);
  EXPECT_EQ(d_.Text(P::IDC_STRENGTH_TEXT), "地層値 C=0.0");  // a new crack's type 3

  // Cancel: nothing changes, nothing is marked.
  desktop_->ScriptDialog(CKiretuKyoudoDlg::IDD, [](DialogDriver& d) {
    d.Click(CKiretuKyoudoDlg::IDC_PAIR2);
    d.Cancel();
  });
  ASSERT_TRUE(d_.Click(P::IDC_STRENGTH));
  EXPECT_EQ(Crack().m_strengthType, 3);
  EXPECT_EQ(Modified(), 0);

  desktop_->ScriptDialog(CKiretuKyoudoDlg::IDD, [](DialogDriver& d) {
    d.Click(CKiretuKyoudoDlg::IDC_PAIR2);
    d.OK();
  });
  ASSERT_TRUE(d_.Click(P::IDC_STRENGTH));
  EXPECT_EQ(Crack().m_strengthType, 5);
  EXPECT_EQ(d_.Text(P::IDC_STRENGTH_TEXT), "指定値２");
  EXPECT_GE(Modified(), 1);
  for (WPARAM w : Sent(UM_SET_MODIFIED)) EXPECT_EQ(w, 1u);

  // Refilled from a case whose crack holds type 0: no text.
  Crack().m_strengthType = 0;
  page_.SetCase(&case_);
  EXPECT_EQ(d_.Text(P::IDC_STRENGTH_TEXT), "");
}

TEST_F(CrackPage, EnterMovesOnAndPressesButtons) {
  TurnOn();
  ASSERT_TRUE(d_.Focus(P::IDC_X));
  d_.Enter();
  EXPECT_EQ(page_.GetFocus(), page_.GetDlgItem(P::IDC_Y));
  d_.Enter();
  EXPECT_EQ(page_.GetFocus(), page_.GetDlgItem(P::IDC_ANGLE));
  ASSERT_TRUE(d_.Focus(P::IDC_NONE));
  d_.Enter();
  EXPECT_EQ(page_.GetFocus(), page_.GetDlgItem(P::IDC_X));
  EXPECT_EQ(Crack().m_bUse, 1);
  ASSERT_TRUE(d_.Focus(P::IDC_STRENGTH));
  d_.Enter();
  ASSERT_EQ(desktop_->Dialogs().size(), 1u);
  EXPECT_EQ(desktop_->Dialogs()[0].templateId, static_cast<UINT>(CKiretuKyoudoDlg::IDD));
}

TEST_F(CrackPage, WithoutACrackThePageShowsNone) {
  case_.GetSpArray(SHAPE_CRACK)->DeleteAll();
  page_.SetCase(&case_);
  EXPECT_EQ(d_.Check(P::IDC_NONE), 1);
  EXPECT_FALSE(d_.Enabled(P::IDC_X));
  CDPoint click(5.0, 5.0);
  page_.SetPointData(&click, 1, 2);  // nothing to place
  ASSERT_TRUE(d_.Click(P::IDC_STRENGTH));
  EXPECT_TRUE(desktop_->Dialogs().empty());
  EXPECT_EQ(Modified(), 0);
}

}  // namespace
