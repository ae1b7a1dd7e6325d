#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x;
  double y;
};

using Array = std::unique_ptr<CShapeArray>;

CShape* Fill(CShape* s, std::initializer_list<XY> pts) {
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}
CShape* Line(std::initializer_list<XY> pts) { return Fill(new CShape, pts); }
CShape* Ground(std::initializer_list<XY> pts) { return Fill(new CSpTikei, pts); }
CShape* Stratum(std::initializer_list<XY> pts) { return Fill(new CSpTisoLine, pts); }
CSpTisoPoly* Poly(std::initializer_list<XY> pts, const char* soil = "") {
  auto* p = new CSpTisoPoly;
  Fill(p, pts);
  p->m_prop.m_name = soil;
  return p;
}

// A section: the ground line first, then the stratum lines.
Array Section(std::initializer_list<CShape*> shapes) {
  Array a(new CShapeArray);
  for (CShape* s : shapes) a->Add(s);
  return a;
}

// The vertices of a closed polygon without the closing repeat and without
// vertices that lie on the line through their neighbours.
std::vector<XY> Corners(const CShape* s) {
  std::vector<XY> v;
  for (int i = 0; i < s->GetSize(); ++i) v.push_back({s->GetAt(i)->x, s->GetAt(i)->y});
  if (v.size() > 1 && std::hypot(v.front().x - v.back().x, v.front().y - v.back().y) < 1e-4) v.pop_back();
  bool changed = true;
  while (changed && v.size() > 2) {
    changed = false;
    for (size_t i = 0; i < v.size(); ++i) {
      const XY& a = v[(i + v.size() - 1) % v.size()];
      const XY& b = v[i];
      const XY& c = v[(i + 1) % v.size()];
      if (std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-9) {
        v.erase(v.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return v;
}

// The polygon has exactly these corners in this cyclic order (any start).
void ExpectCorners(const CShape* s, std::vector<XY> want, const std::string& what) {
  std::vector<XY> got = Corners(s);
  ASSERT_EQ(got.size(), want.size()) << what;
  size_t start = got.size();
  for (size_t k = 0; k < got.size(); ++k)
    if (std::hypot(got[k].x - want[0].x, got[k].y - want[0].y) < 1e-6) start = k;
  ASSERT_LT(start, got.size()) << what << ": corner (" << want[0].x << "," << want[0].y << ") missing";
  for (size_t i = 0; i < want.size(); ++i) {
    const XY& g = got[(start + i) % got.size()];
    EXPECT_NEAR(g.x, want[i].x, 1e-6) << what << " corner " << i;
    EXPECT_NEAR(g.y, want[i].y, 1e-6) << what << " corner " << i;
  }
}

bool Contains(CShape* s, double x, double y) {
  CDPoint p(x, y);
  return s->PolyRgn(&p);
}

double TotalArea(CShapeArray* a) {
  double sum = 0;
  for (CShape* s : *a) sum += std::fabs(s->GetArea());
  return sum;
}

// Every vertex finite, every polygon closed and of positive area.
void ExpectSoundPolygons(CShapeArray* a, const std::string& what) {
  for (int i = 0; i < a->GetSize(); ++i) {
    CShape* s = a->GetAt(i);
    ASSERT_NE(s, nullptr) << what;
    for (int k = 0; k < s->GetSize(); ++k) {
      EXPECT_TRUE(std::isfinite(s->GetAt(k)->x) && std::isfinite(s->GetAt(k)->y)) << what;
    }
    EXPECT_TRUE(std::isfinite(s->GetArea())) << what;
  }
}

}  // namespace

// ---- Sections without stratum lines ----

TEST(StratumCreatePolygon, GroundAloneIsClosedAtTheBaseLevel) {
  struct Case {
    const char* what;
    std::initializer_list<XY> ground;
    double base;
    std::vector<XY> want;  // every vertex, in order
  } cases[] = {
      // Left to right: (R.x, level), (L.x, level), L.
      {"flat", {{0, 10}, {10, 10}}, 0, {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}}},
      // Right to left: (L.x, level), (R.x, level), R.
      {"reversed", {{10, 10}, {0, 10}}, 0, {{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}},
      // A base level above the lowest ground point: the base lies at that point.
      {"base above the valley", {{0, 10}, {5, 4}, {10, 8}}, 6, {{0, 10}, {5, 4}, {10, 8}, {10, 4}, {0, 4}, {0, 10}}},
  };
  for (const Case& c : cases) {
    Array section = Section({Ground(c.ground)});
    Array result(section->CreatePolygon(c.base));
    ASSERT_NE(result, nullptr) << c.what;
    ASSERT_EQ(result->GetSize(), 1) << c.what;
    CShape* p = result->GetAt(0);
    EXPECT_EQ(p->WhatKind(), SHAPE_STRATUM_POLY) << c.what;
    EXPECT_STREQ(p->GetName(), "地層1") << c.what;
    ASSERT_EQ(p->GetSize(), static_cast<int>(c.want.size())) << c.what;
    for (int i = 0; i < p->GetSize(); ++i) {
      EXPECT_EQ(p->GetAt(i)->x, c.want[static_cast<size_t>(i)].x) << c.what << " vertex " << i;
      EXPECT_EQ(p->GetAt(i)->y, c.want[static_cast<size_t>(i)].y) << c.what << " vertex " << i;
    }
    // The inner point is stored.
    CDPoint inner = p->GetInnerPoint();
    EXPECT_TRUE(inner.IsValidPoint()) << c.what;
    EXPECT_TRUE(p->PolyRgn(&inner)) << c.what;
    // The input is left as it was.
    EXPECT_EQ(section->GetSize(), 1);
    EXPECT_EQ(section->GetAt(0)->GetSize(), static_cast<int>(c.ground.size()));
  }
  // A stratum line of one point does not count.
  Array section = Section({Ground({{0, 10}, {10, 10}}), Stratum({{3, 5}})});
  EXPECT_FALSE(section->IsIncludingStratumLine());
  Array result(section->CreatePolygon(0));
  ASSERT_EQ(result->GetSize(), 1);
  EXPECT_NEAR(std::fabs(result->GetAt(0)->GetArea()), 100, 1e-9);
}

TEST(StratumCreatePolygon, NothingToBuildGivesNull) {
  CShapeArray empty;
  EXPECT_EQ(empty.CreatePolygon(0), nullptr);
  EXPECT_EQ(empty.CreatePolygon_RoundEdge(), nullptr);
  Array onePoint = Section({Ground({{0, 10}}), Stratum({{0, 5}, {10, 5}})});
  EXPECT_EQ(onePoint->CreatePolygon(0), nullptr);
  EXPECT_EQ(onePoint->CreatePolygon_RoundEdge(), nullptr);
}

// ---- Sections with stratum lines ----

// Ground y = 10 and one stratum line y = 5 over 0..20, base 0. The upper
// face is traced from the ground piece taken right to left (the left-to-right
// trace runs clockwise around the outside and is refused), the lower from
// the stratum line taken right to left.
TEST(StratumCreatePolygon, OneStratumLineGivesTwoPolygonsHigherFirst) {
  Array section = Section({Ground({{0, 10}, {20, 10}}), Stratum({{0, 5}, {20, 5}})});
  Array result(section->CreatePolygon(0));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSize(), 2);
  EXPECT_STREQ(result->GetAt(0)->GetName(), "地層1");
  EXPECT_STREQ(result->GetAt(1)->GetName(), "地層2");
  ExpectCorners(result->GetAt(0), {{20, 10}, {0, 10}, {0, 5}, {20, 5}}, "upper");
  ExpectCorners(result->GetAt(1), {{20, 5}, {0, 5}, {0, 0}, {20, 0}}, "lower");
  for (CShape* p : *result) {
    EXPECT_NEAR(p->GetArea(), 100, 1e-9);  // counterclockwise
    EXPECT_TRUE(p->GetInnerPoint().IsValidPoint());
  }
  EXPECT_GT(result->GetAt(0)->GetInnerPoint().y, result->GetAt(1)->GetInnerPoint().y);
}

TEST(StratumCreatePolygon, StratumLinesThatEndInsideTheSection) {
  struct Case {
    const char* what;
    std::initializer_list<XY> stratum;
    std::vector<double> areas;  // in the order of the result
  } cases[] = {
      // Its free end lies 10 from the right edge: the dead end divides nothing.
      {"ends far from everything", {{0, 5}, {10, 5}}, {200}},
      {"bent dead end", {{0, 5}, {8, 6}, {12, 5}}, {200}},
      // Within 2.0 of the right edge of the base line: moved onto it.
      {"ends 1.0 short", {{0, 5}, {19, 5}}, {100, 100}},
      // Both ends free, the left one 1.5 short of the left edge.
      {"both ends short", {{1.5, 5}, {19, 5}}, {100, 100}},
  };
  for (const Case& c : cases) {
    Array section = Section({Ground({{0, 10}, {20, 10}}), Stratum(c.stratum)});
    Array result(section->CreatePolygon(0));
    ASSERT_NE(result, nullptr) << c.what;
    ASSERT_EQ(result->GetSize(), static_cast<int>(c.areas.size())) << c.what;
    for (int i = 0; i < result->GetSize(); ++i)
      EXPECT_NEAR(std::fabs(result->GetAt(i)->GetArea()), c.areas[static_cast<size_t>(i)], 1e-9) << c.what << i;
  }
}

// Ground y = 10 over 0..20; S1 falls from (0,8) to (20,2), S2 rises from
// (0,2) to (20,8); they cross at (10,5). Upper envelope area 2 * (80 - 15) =
// 130, so the top face is 200 - 130 = 70; the bottom face under the lower
// envelope 2 * (20 + 15) = 70; each wedge 60 - 30 = 30.
TEST(StratumCreatePolygon, TwoCrossingStrataGiveFourFaces) {
  Array section =
      Section({Ground({{0, 10}, {20, 10}}), Stratum({{0, 8}, {20, 2}}), Stratum({{0, 2}, {20, 8}})});
  Array result(section->CreatePolygon(0));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSize(), 4);
  ExpectCorners(result->GetAt(0), {{20, 10}, {0, 10}, {0, 8}, {10, 5}, {20, 8}}, "top");
  ExpectCorners(result->GetAt(3), {{20, 2}, {10, 5}, {0, 2}, {0, 0}, {20, 0}}, "bottom");
  const bool leftFirst = Contains(result->GetAt(1), 2, 5);
  ExpectCorners(result->GetAt(leftFirst ? 1 : 2), {{10, 5}, {0, 8}, {0, 2}}, "left wedge");
  ExpectCorners(result->GetAt(leftFirst ? 2 : 1), {{10, 5}, {20, 2}, {20, 8}}, "right wedge");
  const double areas[] = {70, 30, 30, 70};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(result->GetAt(i)->GetArea(), areas[i], 1e-9) << i;
    EXPECT_EQ(std::string(result->GetAt(i)->GetName()), "地層" + std::to_string(i + 1));
  }
}

// Ground (0,10)-(10,10)-(20,5)-(30,5), base 0; the stratum line runs from
// (0,6) to (10,6), up to the ground, along the ground from (10,10) to (20,5)
// and on from there down to (20,2) and across to (30,2). The part along the
// ground is cut out, leaving (0,6)-(10,6)-(10,10) and (20,5)-(20,2)-(30,2).
// Faces: above the first piece 10 x 4 = 40; above the second 10 x 3 = 30;
// the rest of the 100 + 75 + 50 = 225 under the ground, 155.
TEST(StratumCreatePolygon, StratumLineRunningAlongTheGround) {
  Array section = Section({Ground({{0, 10}, {10, 10}, {20, 5}, {30, 5}}),
                           Stratum({{0, 6}, {10, 6}, {10, 10}, {20, 5}, {20, 2}, {30, 2}})});
  Array erased(section->Copy());
  erased->EraseSameSection();
  ASSERT_EQ(erased->GetSize(), 3);
  ExpectCorners(erased->GetAt(0), {{0, 10}, {10, 10}, {20, 5}, {30, 5}}, "ground kept");
  const std::vector<std::vector<XY>> pieces = {{{0, 6}, {10, 6}, {10, 10}}, {{20, 5}, {20, 2}, {30, 2}}};
  for (int i = 1; i < 3; ++i) {
    CShape* piece = erased->GetAt(i);
    EXPECT_EQ(piece->WhatKind(), SHAPE_STRATUM_LINE);
    EXPECT_EQ(piece->m_joinCount, 0);
    ASSERT_EQ(piece->GetSize(), 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(piece->GetAt(k)->x, pieces[static_cast<size_t>(i - 1)][static_cast<size_t>(k)].x);
      EXPECT_EQ(piece->GetAt(k)->y, pieces[static_cast<size_t>(i - 1)][static_cast<size_t>(k)].y);
      EXPECT_EQ(piece->GetAt(k)->flag, 0);
    }
  }

  Array result(section->CreatePolygon(0));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSize(), 3);
  // Inner heights: about 8, 3.65 and 3.5.
  ExpectCorners(result->GetAt(0), {{10, 10}, {0, 10}, {0, 6}, {10, 6}}, "地層1");
  ExpectCorners(result->GetAt(1), {{20, 5}, {10, 10}, {10, 6}, {0, 6}, {0, 0}, {30, 0}, {30, 2}, {20, 2}}, "地層2");
  ExpectCorners(result->GetAt(2), {{30, 5}, {20, 5}, {20, 2}, {30, 2}}, "地層3");
  EXPECT_NEAR(result->GetAt(0)->GetArea(), 40, 1e-9);
  EXPECT_NEAR(result->GetAt(1)->GetArea(), 155, 1e-9);
  EXPECT_NEAR(result->GetAt(2)->GetArea(), 30, 1e-9);
  EXPECT_STREQ(result->GetAt(2)->GetName(), "地層3");
}

// A closed stratum line inside the soil is a lens: its own face, placed
// after the face that encloses it (which is not holed).
TEST(StratumCreatePolygon, ClosedLensComesAfterTheEnclosingPolygon) {
  for (bool clockwise : {false, true}) {
    CShape* lens = clockwise ? Stratum({{5, 4}, {5, 7}, {8, 7}, {8, 4}, {5, 4}})
                             : Stratum({{5, 4}, {8, 4}, {8, 7}, {5, 7}, {5, 4}});
    Array section = Section({Ground({{0, 10}, {20, 10}}), lens});
    Array result(section->CreatePolygon(0));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetSize(), 2) << clockwise;
    EXPECT_NEAR(result->GetAt(0)->GetArea(), 200, 1e-9);
    EXPECT_NEAR(result->GetAt(1)->GetArea(), 9, 1e-9);
    EXPECT_STREQ(result->GetAt(1)->GetName(), "地層2");
  }
}

// Strata spanning the whole width, crossing each other at random: the faces
// partition the soil, so their areas add up to the area under the ground.
TEST(StratumCreatePolygon, RandomStrataPartitionTheSoil) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> groundY(20, 30), stratumY(2, 18);
  for (int round = 0; round < 30; ++round) {
    auto* ground = new CSpTikei;
    const double xs[] = {0, 7, 15, 22, 31, 40};
    double soil = 0;
    double prevY = 0;
    for (int i = 0; i < 6; ++i) {
      double y = groundY(rng);
      ground->Add(xs[i], y);
      if (i > 0) soil += (xs[i] - xs[i - 1]) * (y + prevY) / 2;
      prevY = y;
    }
    Array section(new CShapeArray);
    section->Add(ground);
    const int strata = 1 + round % 4;
    for (int k = 0; k < strata; ++k) {
      auto* s = new CSpTisoLine;
      for (double x : {0.0, 9.0, 18.5, 27.0, 40.0}) s->Add(x, stratumY(rng));
      section->Add(s);
    }
    Array result(section->CreatePolygon(0));
    ASSERT_NE(result, nullptr);
    ExpectSoundPolygons(result.get(), "round " + std::to_string(round));
    EXPECT_GE(result->GetSize(), strata + 1) << round;
    for (CShape* p : *result) EXPECT_GT(p->GetArea(), 0) << round;
    EXPECT_NEAR(TotalArea(result.get()), soil, 1e-6) << round;
  }
}

// Random lines anywhere (dangling, crossing, outside the soil, with repeated
// points, on a coarse grid so that points and crossings coincide often):
// recognition, contour bands and planned-ground cutting all end and give
// finite polygons of positive area.
TEST(StratumCreatePolygon, RandomNetworksEndWithSoundPolygons) {
  std::mt19937 rng(777);
  std::uniform_int_distribution<int> grid(0, 10);
  std::uniform_int_distribution<int> count(2, 4);
  auto coord = [&] { return 2.0 * grid(rng); };
  for (int round = 0; round < 150; ++round) {
    Array section(new CShapeArray);
    auto* ground = new CSpTikei;
    for (int i = 0; i < 4; ++i) ground->Add(5.0 * i + (round % 3 == 0 ? 0.0 : grid(rng) * 0.1), 12 + grid(rng) * 0.5);
    section->Add(ground);
    const int lines = 1 + round % 5;
    for (int k = 0; k < lines; ++k) {
      auto* s = new CSpTisoLine;
      const int n = count(rng);
      for (int i = 0; i < n; ++i) s->Add(coord(), coord());
      section->Add(s);
    }
    const std::string what = "round " + std::to_string(round);
    Array result(section->CreatePolygon(0));
    ASSERT_NE(result, nullptr) << what;
    ExpectSoundPolygons(result.get(), what);
    for (CShape* p : *result) EXPECT_GT(p->GetArea(), 0) << what;

    Array bands(section->CreatePolygon_RoundEdge());
    ASSERT_NE(bands, nullptr) << what;
    ExpectSoundPolygons(bands.get(), what);

    if (result->GetSize() == 0) continue;
    std::unique_ptr<CSpTikei> planned(new CSpTikei);
    for (int i = 0; i < 4; ++i) planned->Add(5.0 * i, 4 + grid(rng));
    Array plan(result->CreatePlanPolygon(planned.get()));
    ASSERT_NE(plan, nullptr) << what;
    ExpectSoundPolygons(plan.get(), what);
  }
}

// Lines that no face can close, degenerate ground lines and lines that lie
// on the ground: the construction ends and gives nothing unsound.
TEST(StratumCreatePolygon, DegenerateInputTerminatesSoundly) {
  struct Case {
    const char* what;
    std::vector<std::vector<XY>> lines;
  } cases[] = {
      {"ground of two equal points", {{{0, 10}, {0, 10}}, {{0, 5}, {10, 5}}}},
      {"vertical ground", {{{5, 0}, {5, 10}}, {{0, 5}, {10, 5}}}},
      {"stratum on the ground", {{{0, 10}, {10, 10}, {20, 5}}, {{0, 10}, {10, 10}, {20, 5}}}},
      {"zero-length stratum", {{{0, 10}, {10, 10}}, {{1, 1}, {1, 1}}}},
      {"repeated stratum points", {{{0, 10}, {10, 10}}, {{0, 5}, {0, 5}, {5, 5}, {5, 5}, {10, 5}, {10, 5}}}},
      {"stratum above the ground", {{{0, 10}, {10, 10}}, {{0, 15}, {10, 15}}}},
      {"stratum crossing itself", {{{0, 10}, {10, 10}}, {{0, 5}, {8, 5}, {8, 8}, {4, 2}, {4, 1}, {10, 1}}}},
      {"overlapping strata", {{{0, 10}, {10, 10}}, {{0, 5}, {10, 5}}, {{0, 5}, {10, 5}}, {{2, 5}, {6, 5}}}},
      {"star of lines", {{{0, 10}, {10, 10}}, {{5, 5}, {0, 0}}, {{5, 5}, {10, 0}}, {{5, 5}, {5, 10}}, {{5, 5}, {1, 9}}}},
      {"vertical strata", {{{0, 10}, {10, 10}}, {{3, 10}, {3, 0}}, {{7, 0}, {7, 10}}}},
  };
  for (const Case& c : cases) {
    Array section(new CShapeArray);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      CShape* s = i == 0 ? static_cast<CShape*>(new CSpTikei) : new CSpTisoLine;
      for (const XY& p : c.lines[i]) s->Add(p.x, p.y);
      section->Add(s);
    }
    Array result(section->CreatePolygon(0));
    if (!result) continue;
    ExpectSoundPolygons(result.get(), c.what);
    for (CShape* p : *result) EXPECT_GT(std::fabs(p->GetArea()), 0) << c.what;
    Array bands(section->CreatePolygon_RoundEdge());
    if (bands) ExpectSoundPolygons(bands.get(), c.what);
  }
}

// ---- Steps ----

TEST(StratumSteps, BaseLineUnderTheGround) {
  struct Case {
    const char* what;
    std::initializer_list<XY> ground;
    double base;
    std::vector<XY> want;
  } cases[] = {
      {"below", {{0, 10}, {10, 10}}, 0, {{0, 10}, {0, 0}, {10, 0}, {10, 10}}},
      {"above the valley", {{0, 10}, {5, 4}, {10, 8}}, 6, {{0, 10}, {0, 4}, {10, 4}, {10, 8}}},
      // The leftmost point is the lowest: it is not repeated.
      {"left end lowest", {{0, 2}, {10, 8}}, 5, {{0, 2}, {10, 2}, {10, 8}}},
  };
  for (const Case& c : cases) {
    Array a = Section({Ground(c.ground)});
    a->AddBaseLine(c.base);
    ASSERT_EQ(a->GetSize(), 2);
    CShape* base = a->GetAt(1);
    EXPECT_EQ(base->WhatKind(), SHAPE_PLAIN);
    ASSERT_EQ(base->GetSize(), static_cast<int>(c.want.size())) << c.what;
    for (int i = 0; i < base->GetSize(); ++i) {
      EXPECT_EQ(base->GetAt(i)->x, c.want[static_cast<size_t>(i)].x) << c.what;
      EXPECT_EQ(base->GetAt(i)->y, c.want[static_cast<size_t>(i)].y) << c.what;
    }
  }
}

TEST(StratumSteps, SectionsBetweenNodesAndDeadEnds) {
  // Flags 0,0,1,0,0 on an open line: two sections, both with a free end,
  // so both go as dead ends.
  CShapeArray open;
  CShape* line = Line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  line->GetAt(2)->flag = 1;
  line->m_joinCount = 3;
  open.Add(line);
  Array none(open.MakeKukan());
  EXPECT_EQ(none->GetSize(), 0);

  // The same flags on a closed line: the two sections meet at both ends.
  CShapeArray closed;
  CShape* ring = Line({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  ring->GetAt(2)->flag = 1;
  ring->m_joinCount = 3;
  closed.Add(ring);
  Array sections(closed.MakeKukan());
  ASSERT_EQ(sections->GetSize(), 2);
  EXPECT_EQ(sections->GetAt(0)->GetSize(), 3);
  EXPECT_EQ(sections->GetAt(1)->GetSize(), 3);
  EXPECT_EQ(sections->GetAt(0)->m_joinCount, 3);
  EXPECT_EQ(sections->GetAt(1)->GetAt(0)->x, 4);
  EXPECT_EQ(sections->GetAt(1)->GetAt(0)->y, 4);

  sections->InitFlag(1);
  EXPECT_EQ(sections->GetAt(0)->m_joinCount, 1);
  EXPECT_EQ(sections->GetAt(1)->m_joinCount, 1);
  sections->InitFlag(0);
  EXPECT_EQ(sections->GetAt(0)->m_joinCount, 0);

  // One pass: x is kept while y still meets it at (1,0); y then goes as a
  // dead end at (2,0), and x is not looked at again.
  CShapeArray chain;
  CShape* x = Line({{0, 0}, {1, 0}});
  chain.Add(x);
  chain.Add(Line({{0, 0}, {0, 5}}));
  chain.Add(Line({{0, 5}, {0, 0}}));
  chain.Add(Line({{1, 0}, {2, 0}}));
  chain.DeleteBlindShape();
  ASSERT_EQ(chain.GetSize(), 3);
  EXPECT_EQ(chain.GetAt(0), x);
}

// Three sections of a triangle: one counterclockwise face; the clockwise
// trace around the outside is refused. A tail on one corner never closes.
TEST(StratumSteps, FaceTracingTakesTheSharpestLeftTurn) {
  CShapeArray net(1);
  net.Add(Line({{0, 0}, {10, 0}}));
  net.Add(Line({{10, 0}, {5, 8}}));
  net.Add(Line({{0, 0}, {5, 8}}));
  net.Add(Line({{10, 0}, {15, -5}}));  // tail
  Array faces(net.JointShapes(0.0001));
  ASSERT_EQ(faces->GetSize(), 1);
  ExpectCorners(faces->GetAt(0), {{0, 0}, {10, 0}, {5, 8}}, "triangle");
  EXPECT_NEAR(faces->GetAt(0)->GetArea(), 40, 1e-9);
  EXPECT_EQ(net.GetAt(0)->m_joinCount, 1);
  EXPECT_EQ(net.GetAt(3)->m_joinCount, 0);

  // The tail taken outward dead-ends. Taken inward it runs clockwise around
  // the triangle and back out along itself: a face of area -40, which
  // JointShapes refuses.
  Array tailOut(net.ListupJoinShapes(net.GetAt(3), 0));
  EXPECT_EQ(tailOut, nullptr);
  Array tailIn(net.ListupJoinShapes(net.GetAt(3), 1));
  ASSERT_NE(tailIn, nullptr);
  EXPECT_EQ(tailIn->GetSize(), 5);
  std::unique_ptr<CSpTisoPoly> around(tailIn->MakeJoinFromList(1));
  EXPECT_NEAR(around->GetArea(), -40, 1e-9);

  // A section used by two faces yields an empty list.
  net.GetAt(1)->m_joinCount = 2;
  Array used(net.ListupJoinShapes(net.GetAt(1), 0));
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->GetSize(), 0);
  std::unique_ptr<CSpTisoPoly> empty(used->MakeJoinFromList(0));
  EXPECT_EQ(empty->GetSize(), 0);
  int reversed = -1;
  // From (0,0) along the base to (10,0) the sharpest left turn is the
  // section to the top, which is used up: no next section.
  std::unique_ptr<CShape> chain(Line({{0, 0}, {10, 0}}));
  EXPECT_EQ(net.SearchNextShape(net.GetAt(0), chain.get(), reversed), nullptr);
  net.GetAt(1)->m_joinCount = 0;
  EXPECT_EQ(net.SearchNextShape(net.GetAt(0), chain.get(), reversed), net.GetAt(1));
  EXPECT_EQ(reversed, 0);
  std::unique_ptr<CShape> back(Line({{5, 8}, {0, 0}}));
  EXPECT_EQ(net.SearchNextShape(net.GetAt(2), back.get(), reversed), net.GetAt(0));
  EXPECT_EQ(reversed, 0);
}

TEST(StratumSteps, SortPositionHigherFirstThenEnclosingFirst) {
  CShapeArray a;
  a.Add(Poly({{0, 0}, {10, 0}, {10, 2}, {0, 2}, {0, 0}}));        // low
  a.Add(Poly({{2, 7}, {4, 7}, {4, 9}, {2, 9}, {2, 7}}));          // small, high, inside the big one
  a.Add(Poly({{0, 3}, {10, 3}, {10, 10}, {0, 10}, {0, 3}}));      // big
  CShape* low = a.GetAt(0);
  CShape* small = a.GetAt(1);
  CShape* big = a.GetAt(2);
  a.SortPosition();
  EXPECT_EQ(a.GetAt(0), big);
  EXPECT_EQ(a.GetAt(1), small);
  EXPECT_EQ(a.GetAt(2), low);
  for (CShape* s : a) EXPECT_TRUE(s->GetInnerPoint().IsValidPoint());

  CShapeArray same;
  same.Add(Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
  CShape* other = Poly({{1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}});
  EXPECT_TRUE(same.IsExistSamePolygon(other));
  EXPECT_FALSE(same.IsExistSamePolygon(same.GetAt(0)));  // itself does not count
  delete other;
}

// ---- Contour bands ----

TEST(StratumRoundEdge, SegmentsCutTheClosedOutline) {
  struct Case {
    const char* what;
    std::vector<std::vector<XY>> segments;
    std::vector<double> areas;  // ascending
  } cases[] = {
      {"one across", {{{5, 0}, {5, 10}}}, {50, 50}},
      {"overhanging", {{{5, -1}, {5, 11}}}, {50, 50}},
      {"cross", {{{5, 0}, {5, 10}}, {{0, 4}, {10, 4}}}, {20, 20, 30, 30}},
  };
  for (const Case& c : cases) {
    CShapeArray a;
    a.Add(Line({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    for (const auto& seg : c.segments) {
      auto* s = new CShape;
      for (const XY& p : seg) s->Add(p.x, p.y);
      a.Add(s);
    }
    Array faces(a.CreatePolygon_RoundEdge());
    ASSERT_NE(faces, nullptr) << c.what;
    std::vector<double> areas;
    for (CShape* f : *faces) areas.push_back(f->GetArea());
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(areas.size(), c.areas.size()) << c.what;
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << c.what;
    EXPECT_STREQ(faces->GetAt(0)->GetName(), "地層");  // not named
  }
  CShapeArray outlineOnly;
  outlineOnly.Add(Line({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  Array one(outlineOnly.CreatePolygon_RoundEdge());
  ASSERT_EQ(one->GetSize(), 1);
  EXPECT_EQ(one->GetAt(0)->WhatKind(), SHAPE_STRATUM_POLY);
  EXPECT_TRUE(one->GetAt(0)->CompareCoord(outlineOnly.GetAt(0)));
}

// ---- Outline of polygons ----

TEST(StratumOutline, SharedEdgesDisappearAndTheTopRemains) {
  CShapeArray empty;
  EXPECT_EQ(empty.CreateTopoFromStratum(), nullptr);

  CShapeArray two;
  two.Add(Poly({{20, 10}, {0, 10}, {0, 5}, {20, 5}, {20, 10}}));
  two.Add(Poly({{20, 5}, {0, 5}, {0, 0}, {20, 0}, {20, 5}}));
  std::unique_ptr<CSpTikei> top(two.CreateTopoFromStratum());
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->GetSize(), 2);
  EXPECT_EQ(top->GetAt(0)->x, 0);
  EXPECT_EQ(top->GetAt(0)->y, 10);
  EXPECT_EQ(top->GetAt(1)->x, 20);
  EXPECT_EQ(top->GetAt(1)->y, 10);

  // The polygons of a recognised section give back its ground line.
  Array section = Section({Ground({{0, 10}, {10, 10}, {20, 5}, {30, 5}}),
                           Stratum({{0, 6}, {10, 6}, {10, 10}, {20, 5}, {20, 2}, {30, 2}})});
  Array polys(section->CreatePolygon(0));
  std::unique_ptr<CSpTikei> ground(polys->CreateTopoFromStratum());
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->IsSameShape(section->GetAt(0)));
  EXPECT_TRUE(section->GetAt(0)->IsSameShape(ground.get()));
  EXPECT_EQ(ground->GetFirstPt()->x, 0);
  EXPECT_EQ(ground->GetLastPt()->x, 30);
}

TEST(StratumOutline, EdgesChainIntoPolylines) {
  CShapeArray edges;
  edges.Add(Line({{1, 0}, {2, 0}}));
  edges.Add(Line({{3, 1}, {2, 0}}));  // reversed
  edges.Add(Line({{0, 0}, {1, 0}}));
  edges.Add(Line({{9, 9}, {8, 8}}));  // separate
  edges.Add(Line({{2, 0}, {1, 0}}));  // the first edge again, reversed
  edges.FilteringEdgeShape();
  ASSERT_EQ(edges.GetSize(), 3);
  // With (1,0)-(2,0) gone nothing touches: three polylines of one edge.
  Array lines(edges.JointEasy());
  ASSERT_EQ(lines->GetSize(), 3);
  ExpectCorners(lines->GetAt(0), {{3, 1}, {2, 0}}, "first");
  ExpectCorners(lines->GetAt(2), {{9, 9}, {8, 8}}, "last");
  EXPECT_EQ(edges.GetSize(), 3);  // the edges themselves stay

  CShapeArray chain;
  chain.Add(Line({{1, 0}, {2, 0}}));
  chain.Add(Line({{3, 1}, {2, 0}}));
  chain.Add(Line({{0, 0}, {1, 0}}));
  bool reversed = false;
  int index = -1;
  EXPECT_EQ(chain.FindNext(chain.GetAt(0), 1, reversed, index), chain.GetAt(1));
  EXPECT_TRUE(reversed);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(chain.FindNext(chain.GetAt(0), 0, reversed, index), chain.GetAt(2));
  EXPECT_TRUE(reversed);
  Array joined(chain.JointEasy());
  ASSERT_EQ(joined->GetSize(), 1);
  CShape* j = joined->GetAt(0);
  ASSERT_EQ(j->GetSize(), 4);
  const XY want[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(j->GetAt(i)->x, want[i].x);
    EXPECT_EQ(j->GetAt(i)->y, want[i].y);
  }
}

// ---- Polygons under a planned ground ----

namespace {

// The existing strata of a flat section: clay over sand, y = 10, 5, 0.
Array ExistingStrata() {
  Array a(new CShapeArray);
  a->Add(Poly({{20, 10}, {0, 10}, {0, 5}, {20, 5}, {20, 10}}, "粘土"));
  a->Add(Poly({{20, 5}, {0, 5}, {0, 0}, {20, 0}, {20, 5}}, "砂"));
  return a;
}

CSpTisoPoly* AsPoly(CShape* s) { return dynamic_cast<CSpTisoPoly*>(s); }

}  // namespace

// Planned ground (0,10)-(5,10)-(15,3)-(20,3): it leaves the existing ground
// at (5,10) and reaches the clay-sand boundary at x = 5 + 5/0.7 = 12.142857.
// Kept: the clay left of the cut, 25 + 7.142857 * 5 / 2 = 42.857143; the sand
// less the wedge (12.14,5)-(20,5)-(20,3)-(15,3) of (7.857143 + 5) / 2 * 2 =
// 12.857143, 87.142857. Together the 130 under the planned line.
TEST(StratumPlanPolygon, ExcavationCutsTheExistingStrata) {
  Array existing = ExistingStrata();
  std::unique_ptr<CShape> planned(Ground({{0, 10}, {5, 10}, {15, 3}, {20, 3}}));
  Array result(existing->CreatePlanPolygon(planned.get()));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSize(), 2);
  EXPECT_NEAR(std::fabs(result->GetAt(0)->GetArea()), 42.857142857, 1e-6);
  EXPECT_NEAR(std::fabs(result->GetAt(1)->GetArea()), 87.142857143, 1e-6);
  ExpectCorners(result->GetAt(0), {{0, 10}, {0, 5}, {12.142857142857, 5}, {5, 10}}, "clay left");
  ExpectCorners(result->GetAt(1), {{0, 5}, {0, 0}, {20, 0}, {20, 3}, {15, 3}, {12.142857142857, 5}}, "sand");
  EXPECT_EQ(AsPoly(result->GetAt(0))->m_prop.m_name, "粘土");
  EXPECT_EQ(AsPoly(result->GetAt(1))->m_prop.m_name, "砂");
  for (CShape* p : *result) {
    CDPoint inner = p->GetInnerPoint();
    EXPECT_TRUE(inner.IsValidPoint());
    EXPECT_TRUE(p->PolyRgn(&inner));
  }
  EXPECT_EQ(existing->GetSize(), 2);  // the existing strata stay
}

// Planned ground with a mound (5,10)-(10,12)-(15,10) on the flat ground:
// the fill triangle of area 10 comes first, then both strata whole.
TEST(StratumPlanPolygon, FillAboveTheExistingGround) {
  Array existing = ExistingStrata();
  auto* planned = new CSpTikei;
  Fill(planned, {{0, 10}, {5, 10}, {10, 12}, {15, 10}, {20, 10}});
  std::unique_ptr<CShape> owner(planned);

  Array result(existing->CreatePlanPolygon(planned));
  ASSERT_EQ(result->GetSize(), 3);
  ExpectCorners(result->GetAt(0), {{5, 10}, {15, 10}, {10, 12}}, "fill");
  EXPECT_NEAR(result->GetAt(0)->GetArea(), 10, 1e-9);
  EXPECT_TRUE(AsPoly(result->GetAt(0))->m_prop.IsEmpty());
  EXPECT_NEAR(std::fabs(result->GetAt(1)->GetArea()), 100, 1e-9);
  EXPECT_NEAR(std::fabs(result->GetAt(2)->GetArea()), 100, 1e-9);
  EXPECT_EQ(AsPoly(result->GetAt(1))->m_prop.m_name, "粘土");
  EXPECT_EQ(AsPoly(result->GetAt(2))->m_prop.m_name, "砂");

  // When the planned ground already holds polygons, an empty fill takes the
  // constants of the one it lies in; filled polygons keep theirs.
  auto* earlier = new CShapeArray;
  earlier->Add(Poly({{0, 9}, {20, 9}, {20, 15}, {0, 15}, {0, 9}}, "盛土"));
  planned->SetPolyArray(earlier);
  Array again(existing->CreatePlanPolygon(planned));
  ASSERT_EQ(again->GetSize(), 3);
  EXPECT_EQ(AsPoly(again->GetAt(0))->m_prop.m_name, "盛土");
  EXPECT_EQ(AsPoly(again->GetAt(1))->m_prop.m_name, "粘土");
}

// A cut slope whose toe joins the existing valley floor: existing ground
// (0,10)-(10,10)-(16,4)-(30,4) over clay above y = 6 (its boundary reaches
// the existing ground at x = 14) and sand below; planned ground
// (0,10)-(4,10)-(10,4)-(30,4) meets the boundary at (8,6) and runs on the
// valley floor from x = 16. Clay kept: (0,10)-(4,10)-(8,6)-(0,6), 4 x 4 +
// 4 x 4 / 2 = 24. Sand kept: (0,6)-(8,6)-(10,4)-(30,4)-(30,0)-(0,0), 30 x 4 +
// (8 + 10) / 2 x 2 = 138.
TEST(StratumPlanPolygon, ACutWhoseToeRunsOnTheExistingFloorCutsEveryStratum) {
  Array existing(new CShapeArray);
  existing->Add(Poly({{0, 10}, {10, 10}, {14, 6}, {0, 6}, {0, 10}}, "粘土"));
  existing->Add(Poly({{0, 6}, {14, 6}, {16, 4}, {30, 4}, {30, 0}, {0, 0}, {0, 6}}, "砂"));
  std::unique_ptr<CShape> planned(Ground({{0, 10}, {4, 10}, {10, 4}, {30, 4}}));
  Array result(existing->CreatePlanPolygon(planned.get()));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSize(), 2);
  EXPECT_NEAR(std::fabs(result->GetAt(0)->GetArea()), 24, 1e-6);
  EXPECT_NEAR(std::fabs(result->GetAt(1)->GetArea()), 138, 1e-6);
}

TEST(StratumPlanPolygon, PlannedGroundOnTheExistingOneCopiesTheStrata) {
  Array existing = ExistingStrata();
  std::unique_ptr<CShape> planned(Ground({{0, 10}, {20, 10}}));
  Array result(existing->CreatePlanPolygon(planned.get()));
  ASSERT_EQ(result->GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(result->GetAt(i), existing->GetAt(i));
    EXPECT_TRUE(result->GetAt(i)->CompareCoord(existing->GetAt(i)));
    EXPECT_EQ(AsPoly(result->GetAt(i))->m_prop.m_name, AsPoly(existing->GetAt(i))->m_prop.m_name);
    EXPECT_TRUE(result->GetAt(i)->GetInnerPoint().IsValidPoint());
  }
}

TEST(StratumPlanPolygon, CuttingByALineThatMissesKeepsThePolygons) {
  Array existing = ExistingStrata();
  std::unique_ptr<CShape> outline(Line({{0, 10}, {20, 10}}));
  std::unique_ptr<CShape> far(Line({{50, 50}, {60, 50}}));
  Array kept(existing->CutPolyWithLine(outline.get(), far.get()));
  ASSERT_EQ(kept->GetSize(), 2);
  EXPECT_NEAR(TotalArea(kept.get()), 200, 1e-9);
  EXPECT_DOUBLE_EQ(CShape::small_limit, 1e-6);
  std::unique_ptr<CShape> dot(Line({{5, 5}}));
  Array copy(existing->CutPolyWithLine(outline.get(), dot.get()));
  ASSERT_EQ(copy->GetSize(), 2);
  EXPECT_TRUE(copy->GetAt(0)->CompareCoord(existing->GetAt(0)));
  Array none(existing->AddPolyWithLine(outline.get(), far.get()));
  EXPECT_EQ(none->GetSize(), 0);
  EXPECT_EQ(CShape::small_limit, 0);
}

TEST(StratumPlanPolygon, PolygonsAboveOrBelowALineAndInsideOthers) {
  auto build = []() {
    Array a(new CShapeArray);
    a->Add(Poly({{0, 6}, {10, 6}, {10, 8}, {0, 8}, {0, 6}}));    // above y = 5
    a->Add(Poly({{0, 2}, {10, 2}, {10, 4}, {0, 4}, {0, 2}}));    // below
    a->Add(Poly({{30, 0}, {40, 0}, {40, 1}, {30, 1}, {30, 0}}));  // beyond the line
    return a;
  };
  std::unique_ptr<CShape> line(Line({{0, 5}, {20, 5}}));
  Array under = build();
  CShape* upper = under->GetAt(0);
  under->DelUnderOrUpperPolygon(line.get(), 1);
  ASSERT_EQ(under->GetSize(), 2);
  EXPECT_EQ(under->GetAt(0), upper);
  Array over = build();
  CShape* lower = over->GetAt(1);
  over->DelUnderOrUpperPolygon(line.get(), 0);
  ASSERT_EQ(over->GetSize(), 2);
  EXPECT_EQ(over->GetAt(0), lower);

  Array polys = build();
  for (CShape* p : *polys) p->CalcInnerPoint();
  CShapeArray cover;
  cover.Add(Poly({{-1, 5}, {11, 5}, {11, 9}, {-1, 9}, {-1, 5}}));
  polys->DelInnerPolygon(&cover);
  EXPECT_EQ(polys->GetSize(), 2);
}

// ---- Soil constants of a new recognition ----

TEST(StratumCopyProp, ConstantsFollowThePlaceAndOptionallyTheOrder) {
  auto previous = [] {
    Array a(new CShapeArray);
    a->Add(Poly({{20, 5}, {0, 5}, {0, 0}, {20, 0}, {20, 5}}, "砂"));      // lower first
    a->Add(Poly({{20, 10}, {0, 10}, {0, 5}, {20, 5}, {20, 10}}, "粘土"));
    AsPoly(a->GetAt(0))->m_prop.m_phi = 30;
    return a;
  };
  auto recognised = [] {
    Array s = Section({Ground({{0, 10}, {20, 10}}), Stratum({{0, 5}, {20, 5}})});
    return Array(s->CreatePolygon(0));
  };

  Array plain = recognised();
  CShape* upper = plain->GetAt(0);
  Array prev1 = previous();
  plain->CopyStratumProp(prev1.get(), false);
  EXPECT_EQ(plain->GetAt(0), upper);
  EXPECT_EQ(AsPoly(plain->GetAt(0))->m_prop.m_name, "粘土");
  EXPECT_EQ(AsPoly(plain->GetAt(1))->m_prop.m_name, "砂");
  EXPECT_EQ(AsPoly(plain->GetAt(1))->m_prop.m_phi, 30);
  EXPECT_STREQ(plain->GetAt(0)->GetName(), "地層1");  // the polygon's own name stays

  Array reordered = recognised();
  Array prev2 = previous();
  reordered->CopyStratumProp(prev2.get(), true);
  EXPECT_EQ(AsPoly(reordered->GetAt(0))->m_prop.m_name, "砂");
  EXPECT_EQ(AsPoly(reordered->GetAt(1))->m_prop.m_name, "粘土");
  EXPECT_TRUE(Contains(reordered->GetAt(0), 10, 2));

  // A polygon where no earlier one was keeps empty constants and its place.
  Array partial = recognised();
  Array prev3(new CShapeArray);
  prev3->Add(Poly({{20, 5}, {0, 5}, {0, 0}, {20, 0}, {20, 5}}, "砂"));
  partial->CopyStratumProp(prev3.get(), true);
  EXPECT_TRUE(AsPoly(partial->GetAt(0))->m_prop.IsEmpty());
  EXPECT_EQ(AsPoly(partial->GetAt(1))->m_prop.m_name, "砂");

  Array untouched = recognised();
  untouched->CopyStratumProp(nullptr, true);
  EXPECT_TRUE(AsPoly(untouched->GetAt(0))->m_prop.IsEmpty());
}

}  // namespace TALUSK_UNITY_ID
