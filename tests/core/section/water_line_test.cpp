#include "core/section/water_line.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/section/ground_line.h"
#include "core/section/stratum_line.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::ExpectCoords;
using section_test::Hex;
using section_test::Load;
using section_test::Make;
using section_test::Store;
using section_test::ToHex;

namespace {

TEST(SpSuiiTest, DefaultsAndPlainShapeLayout) {
  CSpSuii w;
  EXPECT_EQ(w.WhatKind(), 4);
  EXPECT_STREQ(w.GetName(), "水位線");
  w.Add(1, 2);
  // name "水位線", one vertex (1, 2).
  const std::string bytes =
      Hex("06 90 85 88 ca 90 fc 01 00 00 00 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 40");
  EXPECT_EQ(ToHex(Store(w)), ToHex(bytes));
  CSpSuii r;
  Load(r, bytes);
  ExpectCoords(r, {{1, 2}});

  CSpTisoLine s;
  EXPECT_EQ(s.WhatKind(), 2);
  EXPECT_STREQ(s.GetName(), "地層線");
  s.Add(1, 2);
  EXPECT_EQ(ToHex(Store(s)),
            ToHex(Hex("06 92 6e 91 77 90 fc 01 00 00 00 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 00 40")));
}

TEST(SpSuiiTest, CopiesKeepTheirClass) {
  auto w = Make<CSpSuii>({{0, 0}, {1, 1}});
  std::unique_ptr<CShape> wc(w->Copy());
  EXPECT_NE(dynamic_cast<CSpSuii*>(wc.get()), nullptr);
  auto s = Make<CSpTisoLine>({{0, 0}, {1, 1}});
  std::unique_ptr<CShape> sc(s->Copy());
  EXPECT_NE(dynamic_cast<CSpTisoLine*>(sc.get()), nullptr);
}

TEST(SpSuiiTest, CopySuiiReplacesTheVertices) {
  auto src = Make<CSpSuii>({{0, 1}, {5, 2}});
  src->GetAt(1)->flag = 1;
  auto dst = Make<CSpSuii>({{9, 9}, {8, 8}, {7, 7}});
  dst->CopySuii(src.get());
  ExpectCoords(*dst, {{0, 1}, {5, 2}});
  EXPECT_EQ(dst->GetAt(1)->flag, 1);
  dst->GetAt(0)->x = 3;
  EXPECT_EQ(src->GetAt(0)->x, 0);
  dst->CopySuii(dst.get());
  EXPECT_EQ(dst->GetSize(), 2);
  dst->CopySuii(nullptr);
  EXPECT_EQ(dst->GetSize(), 0);
}

TEST(SpSuiiTest, CrossingCheck) {
  auto ground = Make<CSpTikei>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  struct Case {
    std::unique_ptr<CSpSuii> water;
    bool expected;
    const char* why;
  };
  Case cases[] = {
      {Make<CSpSuii>({{0, 5}}), false, "one vertex"},
      {Make<CSpSuii>({}), false, "no vertex"},
      {Make<CSpSuii>({{0, 5}, {30, 5}}), true, "crosses the slope"},
      {Make<CSpSuii>({{0, 12}, {30, 12}}), true, "wholly above"},
      {Make<CSpSuii>({{0, -2}, {30, -2}}), false, "wholly below"},
      {Make<CSpSuii>({{40, 12}, {50, 12}}), false, "beyond the ground: no height there"},
      // Middle vertex (index 1 of 3) above the ground, ends below.
      {Make<CSpSuii>({{0, -1}, {5, 1}, {9, -1}}), true, "middle vertex above"},
  };
  for (Case& c : cases) EXPECT_EQ(c.water->CheckCrossWithTopo(ground.get()), c.expected) << c.why;
  auto w = Make<CSpSuii>({{0, 5}, {30, 5}});
  EXPECT_FALSE(w->CheckCrossWithTopo(nullptr));
}

TEST(SpSuiiTest, FittingLowersTheWaterOntoTheGround) {
  // Ground (0,0) (10,0) (20,10) (30,10), water at 5 from x 0 to 30. The
  // water vertex at x 0 stands above the ground and drops to (0, 0); the
  // ground vertices (0,0) and (10,0) lie under the water and join it; the
  // water meets the slope at (15, 5).
  auto ground = Make<CSpTikei>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  for (bool reversed : {false, true}) {
    auto water = reversed ? Make<CSpSuii>({{30, 5}, {0, 5}}) : Make<CSpSuii>({{0, 5}, {30, 5}});
    CSpSuii fitted;
    ASSERT_TRUE(fitted.CreateFitSuii(ground.get(), water.get()));
    ExpectCoords(fitted, {{0, 0}, {10, 0}, {15, 5}, {30, 5}});
    // The inputs are untouched.
    EXPECT_EQ(water->GetSize(), 2);
    EXPECT_EQ(ground->GetSize(), 4);
  }
}

TEST(SpSuiiTest, FittedVerticesAreRoundedToThreeDecimals) {
  // Water at 5 over flat ground at 1.23456: both water vertices drop onto the
  // ground, their heights rounded to 1.235.
  auto ground = Make<CSpTikei>({{0, 1.23456}, {10, 1.23456}});
  auto water = Make<CSpSuii>({{0, 5}, {10, 5}});
  CSpSuii fitted;
  ASSERT_TRUE(fitted.CreateFitSuii(ground.get(), water.get()));
  ASSERT_GE(fitted.GetSize(), 2);
  EXPECT_EQ(fitted.GetFirstPt()->x, 0);
  EXPECT_NEAR(fitted.GetFirstPt()->y, 1.235, 1e-12);
  EXPECT_EQ(fitted.GetLastPt()->x, 10);
  EXPECT_NEAR(fitted.GetLastPt()->y, 1.235, 1e-12);
}

TEST(SpSuiiTest, CrossingOfARisingVerticalGroundStepFollowsTheStep) {
  // Ground with a vertical step at x = 10 from 0 up to 10; water at 5. The
  // crossing (10, 5) goes after the ground vertex (10, 0), not before it.
  auto ground = Make<CSpTikei>({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  auto water = Make<CSpSuii>({{0, 5}, {20, 5}});
  CSpSuii fitted;
  ASSERT_TRUE(fitted.CreateFitSuii(ground.get(), water.get()));
  ExpectCoords(fitted, {{0, 0}, {10, 0}, {10, 5}, {20, 5}});
}

TEST(SpSuiiTest, WaterBelowTheGroundNeedsNoFitting) {
  auto ground = Make<CSpTikei>({{0, 10}, {10, 10}});
  auto water = Make<CSpSuii>({{0, 5}, {10, 5}});
  CSpSuii fitted;
  EXPECT_FALSE(fitted.CreateFitSuii(ground.get(), water.get()));
  EXPECT_EQ(fitted.GetSize(), 0);
  EXPECT_FALSE(fitted.CreateFitSuii(nullptr, water.get()));
  EXPECT_FALSE(fitted.CreateFitSuii(ground.get(), nullptr));
  CSpSuii empty;
  EXPECT_FALSE(fitted.CreateFitSuii(ground.get(), &empty));
  EXPECT_EQ(fitted.GetSize(), 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
