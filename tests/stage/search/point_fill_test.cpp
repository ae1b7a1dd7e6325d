// The points the fill dialogs generate: at an equal pitch along a range and
// one per member row, worked out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "stage/search/hokyozai_dainyu_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/point_fill.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {

std::vector<double> Ys(CShape& s) {
  std::vector<double> out;
  for (int i = 0; i < s.GetSize(); ++i) out.push_back(s.GetAt(i)->y);
  return out;
}

CMultiPointSet Vertical(double upperY, double lowerY, double pitch, int from) {
  CMultiPointSet set;
  set.m_upper = CDPoint(5, upperY);
  set.m_lower = CDPoint(5, lowerY);
  set.m_rangeKind = 0;
  set.m_allocStart = from;
  set.m_pitch = pitch;
  return set;
}

TEST(PitchPoints, TheFarEndIsAlwaysTheLastPoint) {
  struct Case {
    double pitch;
    int from;  // 0 upper end, 1 lower end
    std::vector<double> ys;
  };
  // A vertical range of 10 m from y 10 down to y 0.
  const Case cases[] = {
      {3.0, 1, {0, 3, 6, 9, 10}},          // from the lower end: 0, 3, 6, 9 and the end
      {2.5, 1, {0, 2.5, 5, 7.5, 10}},      // no repeated end point
      {3.0, 0, {10, 7, 4, 1, 0}},          // from the upper end down
      {12.0, 1, {0, 10}},                  // a range shorter than the pitch: its two ends
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.pitch << " from " << k.from);
    CShape out;
    search::MakePitchPoints(Vertical(10, 0, k.pitch, k.from), nullptr, &out);
    const std::vector<double> ys = Ys(out);
    ASSERT_EQ(ys.size(), k.ys.size());
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], k.ys[i], 1e-9);
    for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out.GetAt(i)->x, 5);
  }
}

TEST(PitchPoints, StraightAndAlongTheGround) {
  // From (0, 0) to (6, 8): 10 m on the straight line, pitch 5 gives the
  // middle (3, 4) and the far end.
  CMultiPointSet set;
  set.m_upper = CDPoint(6, 8);
  set.m_lower = CDPoint(0, 0);
  set.m_rangeKind = 1;
  set.m_allocStart = 1;
  set.m_pitch = 5;
  CShape out;
  search::MakePitchPoints(set, nullptr, &out);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_NEAR(out.GetAt(1)->x, 3, 1e-9);
  EXPECT_NEAR(out.GetAt(1)->y, 4, 1e-9);
  // Along the ground (0,10)-(10,10)-(20,0) from (5, 10) to (20, 0): 5 m flat
  // then 14.142 m of slope; the point at 10 m is 5 m down the slope at 45°:
  // (10 + 5/√2, 10 - 5/√2), then the far end.
  CShape ground;
  ground.Add(0, 10);
  ground.Add(10, 10);
  ground.Add(20, 0);
  set.m_upper = CDPoint(5, 30);  // above the ground: its ground point at x 5
  set.m_lower = CDPoint(20, 0);
  set.m_rangeKind = 2;
  set.m_allocStart = 0;
  set.m_pitch = 10;
  search::MakePitchPoints(set, &ground, &out);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_NEAR(out.GetAt(0)->x, 5, 1e-9);
  EXPECT_NEAR(out.GetAt(0)->y, 10, 1e-9);
  EXPECT_NEAR(out.GetAt(1)->x, 10 + 5 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(out.GetAt(1)->y, 10 - 5 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(out.GetAt(2)->x, 20, 1e-9);
}

TEST(PitchPoints, NothingWithoutAPitchAnEndOrTheGround) {
  CShape ground;
  ground.Add(0, 10);
  ground.Add(10, 10);
  CMultiPointSet noPitch = Vertical(10, 0, NO_VALUE, 1), zero = Vertical(10, 0, 0, 1);
  CMultiPointSet noEnd = Vertical(10, 0, 1, 1);
  noEnd.m_lower = CDPoint();
  CMultiPointSet offGround = Vertical(10, 0, 1, 1);
  offGround.m_rangeKind = 2;
  offGround.m_lower = CDPoint(50, 0);  // no ground at x 50
  for (const CMultiPointSet* s : {&noPitch, &zero, &noEnd, &offGround}) {
    CShape out;
    out.Add(1, 1);
    search::MakePitchPoints(*s, &ground, &out);
    EXPECT_EQ(out.GetSize(), 0);
  }
}

// Members on a ground rising at 45° from (0, 0) to (20, 20).
struct MemberSlope {
  slope_test::SettingsGuard guard;
  CCase c;
  CHokyoPattern pattern;
  MemberSlope() {
    c.CreateBasicShapeSet();
    CShape* ground = c.GetShape(SHAPE_PLANNED_GROUND, 0);
    slope_test::SetPoints(ground, {{-10, 0}, {0, 0}, {20, 20}, {30, 20}});
  }
  void Member(double x, double y, double tipX, double tipY) {
    auto* row = new CHokyozai;
    row->SetTopBottom(CDPoint(x, y), CDPoint(tipX, tipY));
    pattern.Add(row);
  }
};

TEST(MemberPoints, HeightBelowTheHeadRoundedDown) {
  MemberSlope s;
  s.Member(12.3, 12.3, 22.3, 10.3);
  s.Member(6.0, 6.0, 16.0, 4.0);
  CMultiPointSet set;
  set.m_offsetKind = 0;
  set.m_heightH = 1.0;
  set.m_roundStep = 0.5;
  CShape out;
  ASSERT_TRUE(search::MakeMemberPoints(&s.c, &s.pattern, set, &out));
  ASSERT_EQ(out.GetSize(), 2);
  // 12.3 - 1.0 = 11.3, down to a multiple of 0.5: 11.0; the ground (y = x)
  // has that level at x 11.0.
  EXPECT_NEAR(out.GetAt(0)->y, 11.0, 1e-9);
  EXPECT_NEAR(out.GetAt(0)->x, 11.0, 1e-9);
  // 6.0 - 1.0 = 5.0 stays.
  EXPECT_NEAR(out.GetAt(1)->y, 5.0, 1e-9);
  EXPECT_NEAR(out.GetAt(1)->x, 5.0, 1e-9);
}

TEST(MemberPoints, SlopeLengthDownTheGround) {
  MemberSlope s;
  s.Member(10, 10, 20, 8);  // the tip to the right: down the slope to the left
  CMultiPointSet set;
  set.m_offsetKind = 1;
  set.m_slantL = std::sqrt(2.0);
  set.m_roundStep = 0;
  CShape out;
  ASSERT_TRUE(search::MakeMemberPoints(&s.c, &s.pattern, set, &out));
  ASSERT_EQ(out.GetSize(), 1);
  // √2 along 45°: one metre left and one down.
  EXPECT_NEAR(out.GetAt(0)->y, 9.0, 1e-9);
  EXPECT_NEAR(out.GetAt(0)->x, 9.0, 1e-9);
}

TEST(MemberPoints, CrossingsCloserThanATenthOfAMillimetreCountAsOne) {
  MemberSlope s;
  // A narrow notch: the level 15 crosses it at 5.000025 and 5.000075.
  slope_test::SetPoints(s.c.GetShape(SHAPE_PLANNED_GROUND, 0), {{0, 20}, {5, 20}, {5.00005, 10}, {5.0001, 20}, {10, 20}});
  s.Member(6, 16, 8, 14);
  CMultiPointSet set;
  set.m_offsetKind = 0;
  set.m_heightH = 1.0;
  set.m_roundStep = 0;
  CShape out;
  ASSERT_TRUE(search::MakeMemberPoints(&s.c, &s.pattern, set, &out));
  ASSERT_EQ(out.GetSize(), 1);
  // The nearer crossing to the head would be 5.000075: the smaller is taken.
  EXPECT_NEAR(out.GetAt(0)->x, 5.000025, 1e-9);
}

TEST(MemberPoints, BadInputGivesNothingOrNoLevel) {
  MemberSlope s;
  CMultiPointSet set;
  set.m_offsetKind = 0;
  set.m_heightH = 1.0;
  CShape out;
  // A pattern without member rows.
  EXPECT_FALSE(search::MakeMemberPoints(&s.c, &s.pattern, set, &out));
  EXPECT_FALSE(search::MakeMemberPoints(&s.c, nullptr, set, &out));
  // A head above the ground in slope-length mode with H empty gives no point.
  s.Member(5, 40, 10, 38);
  set.m_offsetKind = 1;
  set.m_slantL = 2.0;
  set.m_heightH = NO_VALUE;
  EXPECT_TRUE(search::MakeMemberPoints(&s.c, &s.pattern, set, &out));
  EXPECT_EQ(out.GetSize(), 0);
  // With H the level H below the head, at the head.
  set.m_heightH = 1.5;
  search::MakeMemberPoints(&s.c, &s.pattern, set, &out);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_NEAR(out.GetAt(0)->x, 5, 1e-9);
  EXPECT_NEAR(out.GetAt(0)->y, 38.5, 1e-9);
}

TEST(HokyozaiDainyuDlg, RefusesAMissingValueOfTheChosenKind) {
  struct Case {
    int radio;
    const char* h;
    const char* l;
    const char* message;  // "" accepted
  };
  using H = CStage1_HokyozaiDainyuDlg;
  const Case cases[] = {
      {H::IDC_BY_HEIGHT, "", "2", "比高を入力してください。"},
      {H::IDC_BY_LENGTH, "1", "", "斜長を入力してください。"},
      {H::IDC_BY_HEIGHT, "1.5", "", ""},
  };
  for (const Case& k : cases) {
    cond_test::Env env;
    H dlg;
    dlg.m_Set.m_roundStep = 0.3;  // none of the seven: "なし"
    env.desk->ScriptDialog(H::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(H::IDC_STEP), "なし");
      d.Click(k.radio);
      EXPECT_EQ(d.Enabled(H::IDC_H), k.radio == H::IDC_BY_HEIGHT);
      if (*k.h) d.Type(H::IDC_H, k.h);
      if (*k.l) d.Type(H::IDC_L, k.l);
      d.Select(H::IDC_STEP, 2);
      d.OK();
      EXPECT_EQ(d.Ended(), *k.message == 0);
      if (!d.Ended()) d.Cancel();
    });
    const INT_PTR result = dlg.DoModal();
    if (*k.message) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(env.Box(0), k.message);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(dlg.m_Set.m_heightH, 1.5);
      EXPECT_EQ(dlg.m_Set.m_roundStep, 0.5);
      EXPECT_EQ(dlg.m_Set.m_offsetKind, 0);
    }
  }
}

TEST(PitchDainyuDlg, LowerPointAboveTheUpperIsSwapped) {
  cond_test::Env env;
  CCase c;  // outlives the dialog, whose destructor lets go of the preview
  CStage1_PitchDainyuDlg dlg;
  dlg.SetOwner(nullptr, &c, nullptr);
  dlg.m_Set.m_rangeKind = 1;
  dlg.m_Set.m_pitch = 1;
  dlg.Create(CStage1_PitchDainyuDlg::IDD, nullptr);
  // Picks alternate between the rows: upper first.
  dlg.SetMousePoint(CDPoint(2, 1));
  EXPECT_EQ(dlg.GetNextRow(), 1);
  dlg.SetMousePoint(CDPoint(4, 7));
  EXPECT_EQ(c.m_tmpSimpleShape, dlg.GetPreview());
  DialogDriver(dlg).OK();
  EXPECT_EQ(dlg.m_Set.m_upper.y, 7);
  EXPECT_EQ(dlg.m_Set.m_lower.y, 1);
  EXPECT_EQ(c.m_tmpSimpleShape, nullptr);
  dlg.DestroyWindow();
}
}  // namespace
