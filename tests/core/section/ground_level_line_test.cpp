#include <gtest/gtest.h>

#include <memory>

#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "tests/support/section_test_util.h"

using section_test::ExpectCoords;
using section_test::Make;

namespace {

// A cut in a slope rising to the right: the present ground leaves the
// planned ground at (10, 0) and meets it again at (30, 20).
std::unique_ptr<CSpTikei> RisingPresent() { return Make<CSpTikei>({{0, 0}, {10, 0}, {30, 20}, {40, 20}}); }
std::unique_ptr<CSpTikei> RisingPlan() { return Make<CSpTikei>({{0, 0}, {20, 0}, {30, 20}, {40, 20}}); }

TEST(LevelLineTest, BenchAtTheLevelBetweenPresentAndPlannedGround) {
  // Level 10: the present ground crosses it at x = 20 (on (10,0)-(30,20)),
  // the planned ground at x = 25 (on (20,0)-(30,20)). Rising to the right:
  // present ground up to the bench, the bench, planned ground beyond.
  auto present = RisingPresent();
  auto plan = RisingPlan();
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 10, true));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->WhatKind(), 1);
  ExpectCoords(*line, {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {30, 20}, {40, 20}});
  EXPECT_EQ(line->GetPolyArray(), nullptr);
  // The inputs are untouched.
  ExpectCoords(*present, {{0, 0}, {10, 0}, {30, 20}, {40, 20}});
}

TEST(LevelLineTest, SlopeRisingToTheLeft) {
  // Mirror image: present crosses level 10 at x = 20, plan at x = 15; the
  // planned ground comes first, the present ground last.
  auto present = Make<CSpTikei>({{0, 20}, {10, 20}, {30, 0}, {40, 0}});
  auto plan = Make<CSpTikei>({{0, 20}, {10, 20}, {20, 0}, {40, 0}});
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 10, false));
  ASSERT_NE(line, nullptr);
  ExpectCoords(*line, {{0, 20}, {10, 20}, {15, 10}, {20, 10}, {30, 0}, {40, 0}});
}

TEST(LevelLineTest, VerticalEndsOfThePresentGroundAreIgnored) {
  // Without trimming, the first crossing of level 10 would be the vertical
  // start at x = 0.
  auto present = Make<CSpTikei>({{0, 15}, {0, 0}, {10, 0}, {30, 20}, {40, 20}, {40, 25}});
  auto plan = RisingPlan();
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 10, true));
  ASSERT_NE(line, nullptr);
  ExpectCoords(*line, {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {30, 20}, {40, 20}});
}

TEST(LevelLineTest, LevelAboveTheCutGivesACopyWithItsPolygons) {
  auto present = RisingPresent();
  present->SetHataage(1, "旗");
  auto* arr = new CShapeArray;
  auto poly = Make<CSpTisoPoly>({{0, 0}, {40, 0}, {40, -10}, {0, -10}, {0, 0}});
  poly->m_prop.m_name = "岩";
  arr->Add(poly.release());
  present->SetPolyArray(arr);
  auto plan = RisingPlan();
  // Highest parting point 20: anything above 20.001 excavates nothing.
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 20.002, true));
  ASSERT_NE(line, nullptr);
  ExpectCoords(*line, {{0, 0}, {10, 0}, {30, 20}, {40, 20}});
  EXPECT_EQ(line->GetHataage(1), "旗");
  ASSERT_NE(line->GetPolyArray(), nullptr);
  ASSERT_NE(line->GetPolyArray(), present->GetPolyArray());
  ASSERT_EQ(line->GetPolyArray()->GetSize(), 1);
  EXPECT_EQ(static_cast<CSpTisoPoly*>(line->GetPolyArray()->GetAt(0))->m_prop.m_name, "岩");
}

TEST(LevelLineTest, NoCrossingOrNoPlanGivesNull) {
  auto present = RisingPresent();
  auto plan = RisingPlan();
  EXPECT_EQ(present->CreateLevelLine(plan.get(), -5, true), nullptr);
  EXPECT_EQ(present->CreateLevelLine(nullptr, 10, true), nullptr);
  CSpTikei empty;
  EXPECT_EQ(empty.CreateLevelLine(plan.get(), 10, true), nullptr);
  EXPECT_EQ(present->CreateLevelLine2(nullptr, 10), nullptr);
}

TEST(LevelLineTest, PlannedGroundLeavingTheLevelTwiceCutsOneBench) {
  // Flat present ground at 10; the plan digs two trenches down to 0. At
  // level 5 the plan crosses at 7.5, 12.5, 27.5 and 32.5 and rises to 10
  // between its second and third crossing: the general method takes the
  // plan down to its first crossing, the level from 7.5 to 32.5 (it lies
  // under the present ground) and the plan from its last crossing.
  auto present = Make<CSpTikei>({{0, 10}, {40, 10}});
  auto plan = Make<CSpTikei>({{0, 10}, {5, 10}, {10, 0}, {15, 10}, {25, 10}, {30, 0}, {35, 10}, {40, 10}});
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 5, true));
  ASSERT_NE(line, nullptr);
  ExpectCoords(*line, {{0, 10}, {5, 10}, {7.5, 5}, {32.5, 5}, {35, 10}, {40, 10}});

  std::unique_ptr<CSpTikei> direct(present->CreateLevelLine2(plan.get(), 5));
  ASSERT_NE(direct, nullptr);
  ExpectCoords(*direct, {{0, 10}, {5, 10}, {7.5, 5}, {32.5, 5}, {35, 10}, {40, 10}});

  // A level where the plan never departs from the present ground: no bench.
  EXPECT_EQ(present->CreateLevelLine2(plan.get(), 20), nullptr);
}

TEST(LevelLineTest, StrataAreCutByTheNewLine) {
  auto present = RisingPresent();
  auto* arr = new CShapeArray;
  auto poly = Make<CSpTisoPoly>({{0, 0}, {10, 0}, {30, 20}, {40, 20}, {40, -10}, {0, -10}, {0, 0}});
  poly->m_prop.m_name = "砂";
  arr->Add(poly.release());
  present->SetPolyArray(arr);
  auto plan = RisingPlan();
  std::unique_ptr<CSpTikei> line(present->CreateLevelLine(plan.get(), 10, true));
  ASSERT_NE(line, nullptr);
  ExpectCoords(*line, {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {30, 20}, {40, 20}});
  ASSERT_NE(line->GetPolyArray(), nullptr);
  ASSERT_NE(line->GetPolyArray(), present->GetPolyArray());
  EXPECT_GE(line->GetPolyArray()->GetSize(), 1);
  // The excavated soil above the bench is gone: (22, 15) lies above the level
  // line and inside the present stratum.
  CDPoint removed(22, 15);
  CDPoint kept(20, 5);
  EXPECT_EQ(line->GetPolyArray()->FindPolygon(&removed), nullptr);
  EXPECT_NE(line->GetPolyArray()->FindPolygon(&kept), nullptr);
}

}  // namespace
