// The stage-2 engine inside its design case: the areas on the case's planned
// ground, the slope direction check, the facing switch and the trial count
// of the case's construction method.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/support/view_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x, y;
};

// A case whose planned ground runs through the given points.
std::unique_ptr<CCase> CaseWithGround(std::initializer_list<XY> pts) {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  ground->DeleteAll();
  for (const XY& p : pts) ground->Add(p.x, p.y);
  return c;
}

void SetArea(CHokyoArea& a, XY upper, XY lower, int lineType = 0) {
  a.UpperPt.SetData(upper.x, upper.y, 0);
  a.LowerPt.SetData(lower.x, lower.y, 0);
  a.LineType = lineType;
}

}  // namespace

TEST(Stg2EngineCase, SlopeDirectionOfTheFirstArea) {
  // Ground rising to the right: (0,0) (10,0) (20,10) (30,10).
  auto c = CaseWithGround({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  CStg2Engine* e = c->GetStg2EnginePtr();
  ASSERT_TRUE(c->IsRightUpper());

  // Area 0 has priority 1 but is not set: it counts as rising to the right.
  EXPECT_TRUE(e->CheckSlideUpper());

  // A face falling to the right on a ground that rises: false.
  SetArea(e->Area[0], {10, 10}, {20, 0});
  EXPECT_FALSE(e->CheckSlideUpper());
  // The same face on a slope declared falling: true.
  c->SetSlopeUp(2);
  EXPECT_TRUE(e->CheckSlideUpper());
  c->SetSlopeUp(0);

  // Rising with the ground: true.
  SetArea(e->Area[0], {20, 10}, {10, 0});
  EXPECT_TRUE(e->CheckSlideUpper());

  // Vertical and level faces pass whatever the slope.
  SetArea(e->Area[0], {10, 10}, {10, 0});
  EXPECT_TRUE(e->CheckSlideUpper());
  SetArea(e->Area[0], {20, 10}, {30, 10});
  EXPECT_TRUE(e->CheckSlideUpper());

  // Only the first area of priority 1 is looked at.
  SetArea(e->Area[0], {10, 10}, {20, 0});
  e->Area[0].Priority = 3;
  e->Area[2].Priority = 1;
  SetArea(e->Area[2], {20, 10}, {10, 0});
  e->Area[5].Priority = 1;
  SetArea(e->Area[5], {10, 10}, {20, 0});
  EXPECT_TRUE(e->CheckSlideUpper());

  // No area of priority 1: true.
  e->Area[2].Priority = 4;
  e->Area[5].Priority = 4;
  EXPECT_TRUE(e->CheckSlideUpper());
}

TEST(Stg2EngineCase, AreasAreDrawnOnThePlannedGround) {
  auto c = CaseWithGround({{0, 10}, {10, 10}, {20, 20}, {30, 20}});
  CStg2Engine* e = c->GetStg2EnginePtr();
  SetArea(e->Area[0], {20, 20}, {10, 10});      // straight
  SetArea(e->Area[1], {30, 20}, {0, 10}, 1);    // along the ground
  e->Area[1].NoriLength = 20.0;

  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 40, 40, 0, 500, 500);
  e->Draw(&view, true);
  // Four end-point marks, the straight face and the ground's three segments,
  // both names.
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Ellipse).size(), 4u);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Line).size(), 4u);
  ASSERT_EQ(dc.OpsOf(DrawOp::Kind::Text).size(), 2u);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Text)[0].text, " 範囲 1 ");
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Text)[1].text, " 範囲 2 ");

  // Without labels; and without a case the face along the ground is not drawn.
  dc.Clear();
  e->DrawArea(&view, false);
  EXPECT_TRUE(dc.OpsOf(DrawOp::Kind::Text).empty());
  CStg2Engine alone;
  alone.Area[1] = e->Area[1];
  dc.Clear();
  alone.DrawArea(&view, true);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Ellipse).size(), 2u);
  EXPECT_TRUE(dc.OpsOf(DrawOp::Kind::Line).empty());
}

TEST(Stg2EngineCase, FacingThicknessOnlyWithTheFacingCheck) {
  plat::ScopedHeadlessUi ui;
  auto c = CaseWithGround({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  CStg2Engine* e = c->GetStg2EnginePtr();
  CHokyoPattern p;

  // The facing check off: nothing to take over, nothing said.
  e->SetHanAtusa(c.get(), &p);
  e->SetHanAtusa(nullptr, &p);
  EXPECT_TRUE(ui->Shown().empty());

  // On, without rows or facing results: nothing to write, nothing said.
  c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  e->SetHanAtusa(c.get(), &p);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(Stg2EngineCase, TrialCountOfTheCaseMethod) {
  auto c = CaseWithGround({{0, 0}, {30, 10}});
  CStg2Engine* e = c->GetStg2EnginePtr();
  e->KankakuFrom = 1.0;
  e->KankakuTo = 2.0;
  e->KankakuPitch = 0.5;  // 3
  e->DanFrom = e->DanTo = 4;
  e->KakudoChokkaku = 1;
  e->LFrom = e->LTo = 5.0;
  EXPECT_EQ(e->GetPatternSize(), 3);
  c->SetKohoType(8);  // unit net: the registered square patterns instead of SH
  EXPECT_EQ(e->GetPatternSize(), 2);
  CStg2Engine alone;
  EXPECT_EQ(alone.GetPatternSize(), 0);
}

TEST(Stg2EngineCase, SpecificationsTheDesignCanUse) {
  plat::ScopedHeadlessUi ui;
  CCase c;
  CStg2Engine* e = c.GetStg2EnginePtr();
  e->SetSakukouVal(65.0);
  // A complete specification: stresses of the normal case (load case 0),
  // drilling diameter and the nominal area without corrosion.
  auto complete = [] {
    KikakuPac pac;
    pac.Zai.m_dSigmaSa[0] = 200.0;
    pac.Zai.m_dTauSa[0] = 120.0;
    pac.Kei.m_dSakkou = 65.0;
    pac.Kei.m_dAs = 3.87;
    pac.UseFushoku = 0;
    return pac;
  };
  const CString F1 = "選択された補強材の";
  const CString F2 = "の値がありません\n[設定]-[補強材の規格] メニューから設定してください";
  struct Case {
    const char* what;
    std::function<void(KikakuPac&, CStg2Engine&)> change;
    CString message;  // empty: accepted
  };
  const Case cases[] = {
      {"complete", [](KikakuPac&, CStg2Engine&) {}, ""},
      {"no tensile stress", [](KikakuPac& p, CStg2Engine&) { p.Zai.m_dSigmaSa[0] = NO_VALUE; },
       F1 + "許容引張応力度σsa" + F2},
      {"no shear stress, shear not checked", [](KikakuPac& p, CStg2Engine&) { p.Zai.m_dTauSa[0] = 0.0; }, ""},
      {"no shear stress, shear checked",
       [](KikakuPac& p, CStg2Engine& x) {
         p.Zai.m_dTauSa[0] = 0.0;
         x.SetTypeSendan(0);
       },
       F1 + "許容せん断応力度τsa" + F2},
      {"no engine drilling diameter", [](KikakuPac&, CStg2Engine& x) { x.SetSakukouVal(NO_VALUE); },
       "削孔径が設定されていません。\n[補強材の規格・条件]で削孔径を設定してください。"},
      {"no specification drilling diameter", [](KikakuPac& p, CStg2Engine&) { p.Kei.m_dSakkou = 0.0; },
       F1 + "削孔径 D" + F2},
      {"corroded area missing",
       [](KikakuPac& p, CStg2Engine&) {
         p.UseFushoku = 1;  // the corrosive area is read and is not set
       },
       F1 + "公称断面積 As" + F2},
      {"first failure named", [](KikakuPac& p, CStg2Engine&) { p = KikakuPac(); }, F1 + "許容引張応力度σsa" + F2},
  };
  for (const Case& k : cases) {
    KikakuPac pac = complete();
    CStg2Engine& x = *e;
    x.SetTypeSendan(1);
    x.SetSakukouVal(65.0);
    k.change(pac, x);
    ui->ClearShown();
    EXPECT_EQ(x.IsAbleToCalc(&pac), k.message.IsEmpty()) << k.what;
    if (k.message.IsEmpty()) {
      EXPECT_TRUE(ui->Shown().empty()) << k.what;
    } else {
      ASSERT_EQ(ui->Shown().size(), 1u) << k.what;
      EXPECT_EQ(ui->Shown()[0].text, k.message) << k.what;
    }
  }

  // The load case of the case: temporary (model 1) reads index 2.
  KikakuPac pac = complete();
  c.GetStg1EnginePtr()->Model = 1;
  ui->ClearShown();
  EXPECT_FALSE(e->IsAbleToCalc(&pac));
  pac.Zai.m_dSigmaSa[2] = 180.0;
  EXPECT_TRUE(e->IsAbleToCalc(&pac));
  EXPECT_FALSE(e->IsAbleToCalc(nullptr));
}

}  // namespace TALUSK_UNITY_ID
