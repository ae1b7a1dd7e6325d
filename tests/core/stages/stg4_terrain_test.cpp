// The construction-time terrain of the stage-4 engine on hand-made sections:
// the stretch where existing and planned terrain differ, the terrain and
// water line of a step, the excavation elevation of a member head and the
// toe of an excavation face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stages/stg4_engine.h"
#include "tests/core/stages/stg4_fixtures.h"

using stg4_test::CutCase;
using stg4_test::SetPoints;
using stg4_test::Step;
using stg4_test::XY;

namespace {

CSpTikei* Planned(CCase& c) { return static_cast<CSpTikei*>(c.GetShape(SHAPE_PLANNED_GROUND, 0)); }

double YAt(CShape* s, double x) { return s ? s->GetY(x) : NO_VALUE; }

}  // namespace

TEST(Stg4TerrainTest, StretchWhereTheTerrainsDiffer) {
  auto c = CutCase();
  CStg4Engine* e = c->GetStg4EnginePtr();
  CDPoint low, high;
  e->FindDiffPosRange(low, high);
  // Lowest planned point at the first differing vertex, highest where the
  // planned ground meets the existing one again.
  EXPECT_EQ(low.x, 10.0);
  EXPECT_EQ(low.y, 0.0);
  EXPECT_EQ(high.x, 30.0);
  EXPECT_EQ(high.y, 10.0);
  double x1 = 0, x2 = 0;
  e->FindDiffPosRangeX(x1, x2);
  EXPECT_EQ(x1, 10.0);
  EXPECT_EQ(x2, 30.0);

  // The orientation of the shapes does not matter.
  c->GetShape(SHAPE_PLANNED_GROUND, 0)->Reverse();
  e->FindDiffPosRange(low, high);
  EXPECT_EQ(low.y, 0.0);
  EXPECT_EQ(high.y, 10.0);
}

TEST(Stg4TerrainTest, IdenticalOrMissingTerrainsGiveNoStretch) {
  // Identical grounds, a difference within 0.0001, no existing ground.
  struct Case {
    const char* name;
    std::initializer_list<XY> planned;
    bool dropExisting;
  };
  const Case cases[] = {
      {"identical", {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, false},
      {"within tolerance", {{0, 0}, {10, 0}, {20, 10.00005}, {40, 10}}, false},
      {"no existing ground", {{0, 0}, {10, 0}, {14, 0}, {20, 6}, {40, 10}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = CutCase();
    SetPoints(Planned(*c), k.planned);
    if (k.dropExisting) c->GetSpArray(SHAPE_EXISTING_GROUND)->DeleteAll();
    CStg4Engine* e = c->GetStg4EnginePtr();
    CDPoint low(1, 1), high(1, 1);
    e->FindDiffPosRange(low, high);
    EXPECT_FALSE(low.IsValidPoint());
    EXPECT_FALSE(high.IsValidPoint());
    double x1 = 1, x2 = 1;
    e->FindDiffPosRangeX(x1, x2);
    EXPECT_EQ(x1, NO_VALUE);
    EXPECT_EQ(x2, NO_VALUE);

    // Lists 1-3 keep their steps without terrain; the simple list has its
    // steps on the planned terrain whatever the existing one.
    for (int m = 0; m < 4; ++m) e->AddDanInfo(m, Step(5.0));
    for (int m = 0; m < 4; ++m) e->CreateTikeiOnly(m);
    ASSERT_NE(e->GetDanInfo(0, 0)->Tikei, nullptr);
    EXPECT_EQ(YAt(e->GetDanInfo(0, 0)->Tikei, 15), YAt(Planned(*c), 15));
    for (int m = 1; m < 4; ++m) {
      EXPECT_EQ(e->GetDanInfo(0, m)->Tikei, nullptr) << m;
      EXPECT_EQ(e->GetDanInfo(0, m)->Suii, nullptr) << m;
    }
  }
}

TEST(Stg4TerrainTest, ExcavationTerrainAtTopBottomAndBetween) {
  auto c = CutCase();
  CStg4Engine* e = c->GetStg4EnginePtr();
  e->CurTikeiBackup();
  ASSERT_EQ(e->GetTikeiBackup(), Planned(*c));

  // At or above the top: the existing ground; at or below the bottom: the
  // planned one; always a new object.
  for (double level : {10.0, 12.0, 0.0, -1.0}) {
    SCOPED_TRACE(level);
    std::unique_ptr<CSpTikei> t(e->CreatePlan(level, 10.0, 0.0));
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t.get(), Planned(*c));
    const bool existing = level >= 10.0;
    EXPECT_EQ(t->GetSize(), existing ? 4 : 7);
    EXPECT_EQ(YAt(t.get(), 17), existing ? 7.0 : 3.0);
  }

  // Between them the level line: existing ground below 5 m, a bench at the
  // level, the planned profile above.
  std::unique_ptr<CSpTikei> mid(e->CreatePlan(5.0, 10.0, 0.0));
  ASSERT_NE(mid, nullptr);
  EXPECT_NEAR(YAt(mid.get(), 12), 2.0, 1e-9);
  EXPECT_NEAR(YAt(mid.get(), 17), 5.0, 1e-9);
  EXPECT_NEAR(YAt(mid.get(), 23), 6.0, 1e-9);
  EXPECT_NEAR(YAt(mid.get(), 35), 10.0, 1e-9);

  // Without a saved planned terrain nothing can be built below the top.
  CStg4Engine bare;
  bare.SetCasePtr(c.get());
  EXPECT_EQ(bare.CreatePlan(5.0, 10.0, 0.0), nullptr);
  EXPECT_EQ(bare.CreatePlan(0.0, 10.0, 0.0), nullptr);
}

TEST(Stg4TerrainTest, WaterLineOfAStep) {
  auto c = CutCase();
  CStg4Engine* e = c->GetStg4EnginePtr();
  std::unique_ptr<CSpTikei> terrain(static_cast<CSpTikei*>(Planned(*c)->Copy()));

  // No water line saved, or one of a single point: none in every mode.
  e->CurTikeiBackup();
  for (int mode = 0; mode < 4; ++mode) {
    e->SetCurSyousa(mode);
    EXPECT_EQ(e->CreatePlanSuii(terrain.get()), nullptr) << mode;
  }
  SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, 8}});
  e->CurTikeiBackup();
  for (int mode = 0; mode < 4; ++mode) {
    e->SetCurSyousa(mode);
    EXPECT_EQ(e->CreatePlanSuii(terrain.get()), nullptr) << mode;
  }

  // Water at 8 m stands above the cut ground: the simple check keeps it as
  // saved, the other modes lower it onto the step's ground.
  SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, 8}, {40, 8}});
  e->CurTikeiBackup();
  e->SetCurSyousa(0);
  std::unique_ptr<CSpSuii> kept(e->CreatePlanSuii(terrain.get()));
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept.get(), e->GetSuiiBackup());
  EXPECT_EQ(YAt(kept.get(), 12), 8.0);
  for (int mode = 1; mode < 4; ++mode) {
    e->SetCurSyousa(mode);
    std::unique_ptr<CSpSuii> fitted(e->CreatePlanSuii(terrain.get()));
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(YAt(fitted.get(), 12), 0.0) << mode;
    EXPECT_EQ(YAt(fitted.get(), 35), 8.0) << mode;
  }
  // Water below the ground everywhere needs no fitting: a plain copy.
  SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, -5}, {40, -5}});
  e->CurTikeiBackup();
  std::unique_ptr<CSpSuii> low(e->CreatePlanSuii(terrain.get()));
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->GetSize(), 2);
  EXPECT_EQ(YAt(low.get(), 12), -5.0);
}

TEST(Stg4TerrainTest, StepTerrainsOfEveryList) {
  auto c = CutCase();
  SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, 8}, {40, 8}});
  CStg4Engine* e = c->GetStg4EnginePtr();
  e->SetCurSyousa(1);
  for (double level : {10.0, 5.0, 0.0}) {
    e->AddDanInfo(0, Step(level));
    e->AddDanInfo(1, Step(level));
  }
  // An empty list is left alone, the saved terrain included.
  e->CreateTikeiOnly(2);
  EXPECT_EQ(e->GetTikeiBackup(), nullptr);

  e->CreateTikeiOnly(1);
  EXPECT_EQ(e->GetTikeiBackup(), Planned(*c));
  const double expected[] = {7.0, 5.0, 3.0};  // height at x = 17
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CStg4DanInfo* s = e->GetDanInfo(i, 1);
    ASSERT_NE(s->Tikei, nullptr);
    EXPECT_NEAR(YAt(s->Tikei, 17), expected[i], 1e-9);
    // The water line is fitted to the step's own ground (current mode 1).
    ASSERT_NE(s->Suii, nullptr);
    EXPECT_LE(YAt(s->Suii, 17), expected[i] + 1e-9);
  }
  // The simple list searches on the planned terrain at every elevation.
  e->CreateTikeiOnly(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(YAt(e->GetDanInfo(i, 0)->Tikei, 17), 3.0);

  // Rebuilding replaces the terrains instead of piling them up (the leak
  // checker sees a terrain left behind); the new one is the step's again.
  // Its address says nothing: the allocator may hand the old one back.
  e->CreateTikeiOnly(1);
  ASSERT_NE(e->GetDanInfo(1, 1)->Tikei, nullptr);
  EXPECT_NEAR(YAt(e->GetDanInfo(1, 1)->Tikei, 17), expected[1], 1e-9);
}

// The figure of a step draws the ground as cut at the step. The simple
// check searches every step on the finished slope (its steps hold the
// planned terrain), so its figure gets the terrain of the cut at the step's
// elevation; a step of the other checks is drawn on its own terrain.
TEST(Stg4TerrainTest, StepFigureShowsTheGroundAsCutAtTheStep) {
  {
    SCOPED_TRACE("existing ground apart from the planned one");
    auto c = CutCase();
    CStg4Engine* e = c->GetStg4EnginePtr();
    e->AddDanInfo(0, Step(5.0));
    e->AddDanInfo(1, Step(5.0));
    e->CreateTikeiOnly(0);
    e->SetCurSyousa(1);
    e->CreateTikeiOnly(1);
    e->SetCurSyousa(0);
    // The simple step holds the finished slope: 3 m at x = 17.
    ASSERT_EQ(YAt(e->GetDanInfo(0, 0)->Tikei, 17), 3.0);
    std::unique_ptr<CSpTikei> cut(e->CreateStepFigureTikei(e->GetDanInfo(0, 0)));
    ASSERT_NE(cut, nullptr);
    // The cut to 5 m between the top (10 m) and the bottom (0 m): the
    // existing ground below the level (y = x - 10 at x = 12), the bench at
    // 5 m (x = 17), the planned profile above (6 m at x = 23, 10 m at 35).
    EXPECT_NEAR(YAt(cut.get(), 12), 2.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 17), 5.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 23), 6.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 35), 10.0, 1e-9);
    // A basic step is drawn on its own terrain, already cut.
    e->SetCurSyousa(1);
    EXPECT_EQ(e->CreateStepFigureTikei(e->GetDanInfo(0, 1)), nullptr);
    EXPECT_NEAR(YAt(e->GetDanInfo(0, 1)->Tikei, 17), 5.0, 1e-9);
  }
  {
    SCOPED_TRACE("planned ground only");
    auto c = CutCase();
    c->GetSpArray(SHAPE_EXISTING_GROUND)->DeleteAll();
    CStg4Engine* e = c->GetStg4EnginePtr();
    e->AddDanInfo(0, Step(3.0));
    e->CreateTikeiOnly(0);
    std::unique_ptr<CSpTikei> cut(e->CreateStepFigureTikei(e->GetDanInfo(0, 0)));
    ASSERT_NE(cut, nullptr);
    // The planned line (0,0) (14,0) (20,6) (26,6) (30,10) (40,10) with the
    // floor of the excavation at 3 m over what lies below: it leaves the
    // slope where the slope passes 3 m, at x = 14 + 3 (6 / 6) = 17.
    EXPECT_NEAR(YAt(cut.get(), 5), 3.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 16), 3.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 18), 4.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 23), 6.0, 1e-9);
    EXPECT_NEAR(YAt(cut.get(), 35), 10.0, 1e-9);
    EXPECT_EQ(cut->GetSize(), 8);  // (0,3) (10,3) (14,3) (17,3) (20,6) (26,6) (30,10) (40,10)
    // A step without an elevation has no cut to draw.
    std::unique_ptr<CStg4DanInfo> none(Step(NO_VALUE));
    EXPECT_EQ(e->CreateStepFigureTikei(none.get()), nullptr);
  }
}

TEST(Stg4TerrainTest, SavedTerrainGoesBackIntoTheCase) {
  auto c = CutCase();
  SetPoints(c->GetShape(SHAPE_WATER, 0), {{0, 8}, {40, 8}});
  CStg4Engine* e = c->GetStg4EnginePtr();
  CShape* planned = Planned(*c);
  CShape* water = c->GetShape(SHAPE_WATER, 0);
  e->CurTikeiBackup();
  EXPECT_EQ(e->GetSuiiBackup(), water);

  // A loop puts a step's terrain and water line in the case...
  auto stepTerrain = std::make_unique<CSpTikei>();
  auto stepWater = std::make_unique<CSpSuii>();
  c->SetShape(SHAPE_PLANNED_GROUND, stepTerrain.get(), 0, false);
  c->SetShape(SHAPE_WATER, stepWater.get(), 0, false);
  // ...and the saved ones come back afterwards.
  e->CurTikeiStore();
  EXPECT_EQ(c->GetShape(SHAPE_PLANNED_GROUND, 0), planned);
  EXPECT_EQ(c->GetShape(SHAPE_WATER, 0), water);

  // Nothing saved: the case keeps what it has rather than an empty slot.
  CStg4Engine bare;
  bare.SetCasePtr(c.get());
  bare.CurTikeiStore();
  EXPECT_EQ(c->GetShape(SHAPE_PLANNED_GROUND, 0), planned);
  EXPECT_EQ(c->GetShape(SHAPE_WATER, 0), water);
}

TEST(Stg4TerrainTest, ExcavationElevationOfAMemberHead) {
  auto c = CutCase();
  CStg4Engine* e = c->GetStg4EnginePtr();
  CSpTikei* t = Planned(*c);
  const double r2 = std::sqrt(2.0);
  // The head lies on the 45° face at (17, 3); the member points into the
  // slope (down to the right) unless said otherwise.
  struct Case {
    const char* name;
    int type;
    double h;
    double l;
    XY head;
    XY top;
    XY bottom;
    double expected;
    double tol;
  };
  const Case cases[] = {
      // Height difference: the head less H.
      {"height difference", 0, 1.5, 9, {17, 3}, {17, 3}, {27, -2}, 1.5, 0},
      // Slope length with no ground at the head's height: the head less L.
      {"head above the ground", 1, 9, 2.5, {17, 50}, {17, 50}, {27, 45}, 47.5, 0},
      // Down the 45° face by L = √2: one metre lower.
      {"down the face", 1, 9, r2, {17, 3}, {17, 3}, {27, -2}, 2.0, 1e-9},
      // The member's points are moved so that its top is the head.
      {"shifted member", 1, 9, r2, {17, 3}, {18, 4}, {28, -1}, 2.0, 1e-9},
      // A foot within 0.0001 of a vertex takes the vertex's height: to the
      // left the foot lands by (14, 0), to the right nowhere near a vertex.
      {"snapped to a vertex", 1, 9, 3 * r2 + 5e-5, {17, 3}, {17, 3}, {27, -2}, 0.0, 0},
      {"pointing left", 1, 9, 3 * r2 + 5e-5, {17, 3}, {17, 3}, {7, -2}, -5e-5 / r2, 1e-9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    e->SetTypeKussaku(1, k.type);
    e->SetHikou(1, k.h);
    e->SetSyanaga(1, k.l);
    const double y = e->GetHyoukou(1, CDPoint(k.head.x, k.head.y), t, CDPoint(k.top.x, k.top.y),
                                   CDPoint(k.bottom.x, k.bottom.y));
    if (k.tol == 0)
      EXPECT_EQ(y, k.expected);
    else
      EXPECT_NEAR(y, k.expected, k.tol);
  }
  // Only the settings of the mode asked for count.
  e->SetTypeKussaku(2, 0);
  e->SetHikou(2, 0.5);
  EXPECT_EQ(e->GetHyoukou(2, CDPoint(17, 3), t, CDPoint(17, 3), CDPoint(27, -2)), 2.5);

  // The member row gives its own top and bottom.
  CHokyozai member;
  member.SetTopBottom(CDPoint(18, 4), CDPoint(28, -1));
  e->SetSyanaga(1, r2);
  EXPECT_NEAR(e->GetHyoukou(1, CDPoint(17, 3), t, &member), 2.0, 1e-9);
  member.SetTopBottom(CDPoint(17, 3), CDPoint(7, -2));
  e->SetSyanaga(1, 3 * r2 + 5e-5);
  EXPECT_NEAR(e->GetHyoukou(1, CDPoint(17, 3), t, &member), -5e-5 / r2, 1e-9);
  EXPECT_EQ(e->GetHyoukou(1, CDPoint(17, 3), t, nullptr), NO_VALUE);
}

TEST(Stg4TerrainTest, ToeOfAnExcavationFace) {
  auto c = CutCase();
  CStg4Engine* e = c->GetStg4EnginePtr();
  // No saved planned terrain: no toe.
  EXPECT_EQ(e->GetKatanPt(5.0, NO_VALUE, NO_VALUE).x, NO_VALUE);
  e->CurTikeiBackup();

  struct Case {
    const char* name;
    double level;
    double x1;
    double x2;
    double expected;
  };
  const Case cases[] = {
      {"whole terrain", 5.0, NO_VALUE, NO_VALUE, 19.0},
      {"inside the range", 5.0, 10.0, 30.0, 19.0},
      {"range given backwards", 5.0, 30.0, 10.0, 19.0},
      {"edge within 0.0001", 5.0, 19.00005, 30.0, 19.0},
      {"outside the range", 5.0, 20.0, 30.0, NO_VALUE},
      {"below every crossing", -1.0, NO_VALUE, NO_VALUE, NO_VALUE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const CDPoint p = e->GetKatanPt(k.level, k.x1, k.x2);
    if (k.expected == NO_VALUE)
      EXPECT_EQ(p.x, NO_VALUE);
    else
      EXPECT_NEAR(p.x, k.expected, 1e-9);
    EXPECT_EQ(p.y, k.level);
  }

  // A ditch crossed twice: the crossing met first coming down the slope,
  // from the right when it rises to the right.
  SetPoints(Planned(*c), {{0, 5}, {10, 5}, {12, 0}, {14, 0}, {16, 5}, {30, 5}});
  c->SetSlopeUp(1);
  EXPECT_NEAR(e->GetKatanPt(2.0, NO_VALUE, NO_VALUE).x, 14.8, 1e-9);
  c->SetSlopeUp(2);
  EXPECT_NEAR(e->GetKatanPt(2.0, NO_VALUE, NO_VALUE).x, 11.2, 1e-9);
}
