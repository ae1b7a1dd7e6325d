// The arc type dialog: the single-arc slip surface from a centre and a
// radius cut against the planned ground (worked by hand), its refusals, the
// style buttons, and the replacement of a tangent arc by a three-point arc.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/section/suberi.h"
#include "input/shapes/arc_type_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/slip_case.h"

namespace {

using slipcase::Env;
using slipcase::XY;

void ExpectPoints(const CShape& s, const std::vector<XY>& pts, const char* name) {
  ASSERT_EQ(s.GetSize(), static_cast<int>(pts.size())) << name;
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_NEAR(s.GetAt(static_cast<int>(i))->x, pts[i].x, 1e-6) << name << " point " << i;
    EXPECT_NEAR(s.GetAt(static_cast<int>(i))->y, pts[i].y, 1e-6) << name << " point " << i;
  }
}

TEST(SingleArc, TheLowerHalfCutAgainstTheGroundByHand) {
  struct Case {
    const char* name;
    std::vector<XY> ground;
    double x, y, r;
    std::vector<XY> points;  // empty: no surface
    int arcPoint;            // the point with style 1
  };
  const Case cases[] = {
      // Ground y = 10, circle (20, 12) r 5: the lower half meets y = 10 at
      // x = 20 -+ sqrt(25 - 2^2) = 20 -+ 4.582576 (angles pi + asin 0.4 =
      // 3.553109 and 2pi - 0.411517 = 5.871668); the middle is at 3pi/2: (20, 7).
      {"both sides", {{0, 10}, {40, 10}}, 20, 12, 5, {{15.417424, 10}, {20, 7}, {24.582576, 10}}, 0},
      // Ground y = 10 + x/2, circle (20, 20) r 5: u = x - 20 gives
      // u^2 + (u/2)^2 = 25, u = -+4.472136; only u < 0 is on the lower half:
      // (15.527864, 17.763932) at pi + atan 0.5 = 3.605240. The left end
      // (15, 20) is above the ground (17.5), the right end under it (22.5),
      // so the arc runs to the right end and on up to the ground at (25, 22.5).
      // Middle at (3.605240 + 2pi) / 2 = 3pi/2 + 0.231824:
      // x = 20 + 5 sin 0.231824 = 21.148765, y = 20 - 5 cos 0.231824 = 15.133755.
      {"one crossing, ground above the right end",
       {{0, 10}, {40, 30}},
       20,
       20,
       5,
       {{15.527864, 17.763932}, {21.148765, 15.133755}, {25, 20}, {25, 22.5}},
       0},
      // The mirror: ground y = 30 - x/2; the crossing (24.472136, 17.763932)
      // at 2pi - 0.463648 = 5.819538 ends the arc, which starts at the left
      // end under the ground at (15, 22.5); middle at (pi + 5.819538) / 2 =
      // 4.480565: (18.851235, 15.133755).
      {"one crossing, ground above the left end",
       {{0, 30}, {40, 10}},
       20,
       20,
       5,
       {{15, 22.5}, {15, 20}, {18.851235, 15.133755}, {24.472136, 17.763932}},
       1},
      // The whole half under the ground: both verticals meet it.
      {"under the ground", {{0, 10}, {40, 10}}, 20, 0, 5, {{15, 10}, {15, 0}, {20, -5}, {25, 0}, {25, 10}}, 1},
      // Above the ground, and a circle without a radius: nothing.
      {"not reaching the ground", {{0, 10}, {40, 10}}, 20, 30, 5, {}, -1},
      {"zero radius", {{0, 10}, {40, 10}}, 20, 5, 0, {}, -1},
  };
  for (const Case& c : cases) {
    CShape ground;
    for (const XY& p : c.ground) ground.Add(p.x, p.y);
    std::unique_ptr<CSpSuberi> slip(CArcTypeDlg::CreateSingleArc(c.x, c.y, c.r, &ground));
    if (c.points.empty()) {
      EXPECT_EQ(slip, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(slip, nullptr) << c.name;
    ExpectPoints(*slip, c.points, c.name);
    for (int i = 0; i < slip->GetSize(); ++i)
      EXPECT_EQ(slip->GetStyle(i), i == c.arcPoint ? 1u : 0u) << c.name << " style " << i;
    EXPECT_EQ(slip->GetStrengthSize(), slip->GetSize()) << c.name;
    double x, y, r;
    slip->GetOR(&x, &y, &r);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(r, c.r);
  }
}

struct ArcDialog : ::testing::Test {
  Env env;
  CShape ground;
  CSpSuberi slip;
  ArcDialog() {
    ground.Add(0, 10);
    ground.Add(40, 10);
  }
  std::unique_ptr<CArcTypeDlg> Open(int style, int point, CShape* terrain) {
    auto dlg = std::make_unique<CArcTypeDlg>();
    dlg->SetShapes(&slip, terrain);
    dlg->SetStyle(style, point);
    EXPECT_TRUE(dlg->Create(CArcTypeDlg::IDD));
    return dlg;
  }
};

TEST_F(ArcDialog, SingleArcRefusalsKeepTheDialogOpen) {
  struct Case {
    const char* x;
    const char* y;
    const char* r;
    bool terrain;
    const char* message;  // null: the dialog ends with the single arc
  };
  const Case cases[] = {
      {"20", "12", "5", false, "地形がないため、すべり面を作成できません。"},
      {"20", "", "5", true, "項目を入力してください。"},
      {"20", "30", "5", true, "すべり面が作成できません。\n入力値を確認してください。"},
      {"20", "12", "-5", true, "すべり面が作成できません。\n入力値を確認してください。"},
      {"20", "12", "5", true, nullptr},
  };
  CShape empty;
  for (const Case& c : cases) {
    auto dlg = Open(0, 0, c.terrain ? &ground : &empty);
    DialogDriver d(*dlg);
    ASSERT_TRUE(d.Fill(CArcTypeDlg::IDC_X, c.x));
    ASSERT_TRUE(d.Fill(CArcTypeDlg::IDC_Y, c.y));
    ASSERT_TRUE(d.Fill(CArcTypeDlg::IDC_R, c.r));
    env.ui->ClearShown();
    ASSERT_TRUE(d.Click(CArcTypeDlg::IDC_SINGLE_ARC));
    if (c.message) {
      ASSERT_EQ(env.ui->Shown().size(), 1u) << c.message;
      EXPECT_EQ(env.ui->Shown()[0].text, c.message);
      EXPECT_FALSE(d.Ended());
    } else {
      EXPECT_TRUE(env.ui->Shown().empty());
      EXPECT_TRUE(d.Ended());
      EXPECT_EQ(d.Result(), CArcTypeDlg::IDC_SINGLE_ARC);
      std::unique_ptr<CSpSuberi> again(dlg->CreateSingleArc());
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(again->GetSize(), 3);
    }
    EXPECT_EQ(slip.GetSize(), 0) << "the dialog builds nothing into the surface";
    dlg->DestroyWindow();
  }
}

TEST_F(ArcDialog, StyleButtonsAnswerTheirStyleAndTheEditsShowTheStoredCircle) {
  const int ids[6] = {6106, 6105, 6101, 6102, 6103, 6104};
  for (int style = 0; style < 6; ++style) {
    slip.SetOR(20, NO_VALUE, 7.5);
    auto dlg = Open(style, 0, &ground);
    DialogDriver d(*dlg);
    EXPECT_EQ(dlg->GetFocus(), dlg->GetDlgItem(ids[style]));
    EXPECT_EQ(d.Text(CArcTypeDlg::IDC_X), "20.000");
    EXPECT_EQ(d.Text(CArcTypeDlg::IDC_Y), "");
    EXPECT_EQ(d.Text(CArcTypeDlg::IDC_R), "7.500");
    ASSERT_TRUE(d.Click(ids[style]));
    EXPECT_EQ(d.Result(), 100 + style);
    dlg->DestroyWindow();
  }
  // A style outside 0-5 is kept as 5; Enter in an edit moves on.
  CArcTypeDlg dlg;
  dlg.SetStyle(9, 0);
  EXPECT_EQ(dlg.GetStyle(), 5);
  auto open = Open(0, 0, &ground);
  DialogDriver d(*open);
  ASSERT_TRUE(d.Focus(CArcTypeDlg::IDC_X));
  d.Enter();
  EXPECT_FALSE(d.Ended());
  EXPECT_EQ(open->GetFocus(), open->GetDlgItem(CArcTypeDlg::IDC_Y));
  open->DestroyWindow();
}

TEST_F(ArcDialog, ThreePointReplacementOnlyForTangentArcsBeforeTheLastPoint) {
  for (double x : {0.0, 10.0, 20.0}) slip.Add(x, 5);
  struct Case {
    int style, point;
    bool enabled;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{2, 0, true}, Case{3, 1, true}, Case{4, 1, true},
                        Case{5, 1, true}, Case{2, 2, false}}) {
    auto dlg = Open(c.style, c.point, &ground);
    EXPECT_EQ(DialogDriver(*dlg).Enabled(CArcTypeDlg::IDC_REPLACE_3P), c.enabled) << c.style << "/" << c.point;
    dlg->DestroyWindow();
  }
}

TEST_F(ArcDialog, ThreePointReplacementInsertsTheRoundedMiddleOfTheArc) {
  // Style 3 at point 1: the arc from (10, 5) to (20, 15) tangent at (10, 5)
  // to the line from (0, 5), so its centre is straight above (10, 5):
  // (10 - 20)^2 + (15 - k)^2 = (5 - k)^2 gives k = 15, radius 10. The middle
  // at 7pi/4: (10 + 10 cos 45°, 15 - 10 sin 45°) = (17.0710678, 7.9289322),
  // rounded to three decimals (17.071, 7.929).
  slip.Add(0, 5);
  slip.Add(10, 5);
  slip.Add(20, 15);
  slip.SetStyle(1, 3);
  slip.SetStrengthType(1, STRENGTH_SPEC2);
  slip.SetStrengthIndex(1, 7);
  slip.SetOR(1, 2, 3);
  const char* text =
      "現在の円弧区間を３点に置換します。\n\n 2. x=10.000 y=5.000 \n 3. x=17.071 y=7.929\n 4. x=20.000 y=15.000";
  {
    // Cancel of the question: the dialog stays, the surface as it was.
    auto dlg = Open(3, 1, &ground);
    env.ui->ScriptAnswers({IDCANCEL});
    ASSERT_TRUE(DialogDriver(*dlg).Click(CArcTypeDlg::IDC_REPLACE_3P));
    ASSERT_EQ(env.ui->Shown().size(), 1u);
    EXPECT_EQ(env.ui->Shown()[0].text, text);
    EXPECT_FALSE(dlg->HasEnded());
    EXPECT_EQ(slip.GetSize(), 3);
    EXPECT_EQ(slip.GetStyle(1), 3u);
    dlg->DestroyWindow();
  }
  auto dlg = Open(3, 1, &ground);
  env.ui->ClearShown();
  env.ui->ScriptAnswers({IDOK});
  ASSERT_TRUE(DialogDriver(*dlg).Click(CArcTypeDlg::IDC_REPLACE_3P));
  EXPECT_EQ(dlg->Result(), CArcTypeDlg::IDC_REPLACE_3P);
  ExpectPoints(slip, {{0, 5}, {10, 5}, {17.071, 7.929}, {20, 15}}, "replaced");
  EXPECT_EQ(slip.GetStyle(1), 1u);
  EXPECT_EQ(slip.GetStyle(2), 3u);
  EXPECT_EQ(slip.GetStrengthType(2), STRENGTH_SPEC2);
  EXPECT_EQ(slip.GetStrengthIndex(2), 7);
  double x, y, r;
  slip.GetOR(&x, &y, &r);
  EXPECT_EQ(x, NO_VALUE);
  EXPECT_EQ(y, NO_VALUE);
  EXPECT_EQ(r, NO_VALUE);
  dlg->DestroyWindow();
  // A straight surface has no arc to replace there.
  CSpSuberi straight;
  straight.Add(0, 5);
  straight.Add(10, 5);
  straight.Add(20, 5);
  straight.SetStyle(0, 2);
  CArcTypeDlg lineDlg;
  lineDlg.SetShapes(&straight, &ground);
  lineDlg.SetStyle(2, 0);
  ASSERT_TRUE(lineDlg.Create(CArcTypeDlg::IDD));
  env.ui->ClearShown();
  DialogDriver(lineDlg).Click(CArcTypeDlg::IDC_REPLACE_3P);
  ASSERT_EQ(env.ui->Shown().size(), 1u);
  EXPECT_EQ(env.ui->Shown()[0].text, "この区間を３点に置換できませんでした。");
  EXPECT_EQ(straight.GetSize(), 3);
  lineDlg.DestroyWindow();
}

}  // namespace
