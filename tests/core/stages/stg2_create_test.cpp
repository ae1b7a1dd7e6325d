// The arrangement of one stage-2 trial: vertical pitch, rows and first row of
// an area, the perpendicular driving angle, the member rows on the areas in
// priority order with their facing records, the shortening to the least
// anchorage and the length rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using rowfix::XY;

// atan(2) in degrees: the angle of a member perpendicular to a 1:2 face
// (the face rises 1 in 2, at atan(1/2) = 26.565 degrees; 90 - 26.565).
constexpr double kPerpendicular = 63.43494882292201;

// A case whose planned ground runs through pts, with one stratum polygon
// under it so that members point into the ground.
struct SlopeCase {
  explicit SlopeCase(std::initializer_list<XY> pts) {
    c = std::make_unique<CCase>();
    c->CreateBasicShapeSet();
    auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    rowfix::SetPoints(ground, pts);
    auto* poly = new CSpTisoPoly;
    for (const XY& p : pts) poly->Add(p.x, p.y);
    const CDPoint* last = ground->GetLastPt();
    const CDPoint* first = ground->GetFirstPt();
    poly->Add(last->x, -40.0);
    poly->Add(first->x, -40.0);
    poly->Add(first->x, first->y);
    poly->GetPropPtr()->m_name = "地山";
    poly->GetPropPtr()->m_tauP = 0.1;
    poly->GetPropPtr()->m_phi = 30.0;
    auto* strata = new CShapeArray;
    strata->Add(poly);
    ground->SetPolyArray(strata);
    c->SetRepeatCase(0);
    e = c->GetStg2EnginePtr();
    // Insertion length L, no extra length, lengths rounded to 0.5 m.
    e->NagasaMode = 0;
    e->YochoOn = 0;
    e->MarumeOn = 1;
    e->MarumeTani = 0.5;
    e->SetSakukouVal(65.0);
  }
  CShape* Ground() { return c->GetShape(SHAPE_PLANNED_GROUND, 0); }
  void SetArea(int i, XY lower, XY upper, int lineType = CHokyoArea::LINE_STRAIGHT) {
    CHokyoArea& a = e->Area[i];
    a.LowerPt.SetData(lower.x, lower.y, 0);
    a.UpperPt.SetData(upper.x, upper.y, 0);
    a.LineType = lineType;
    a.NoriLength = std::hypot(upper.x - lower.x, upper.y - lower.y);
  }

  rowfix::StaticGuard guard;
  std::unique_ptr<CCase> c;
  CStg2Engine* e = nullptr;
  KikakuPac spec;
};

// A 1:2 slope rising to the right: (0, 0) to (20, 10).
SlopeCase RisingRight() { return SlopeCase({{-10, 0}, {0, 0}, {20, 10}, {30, 10}}); }

}  // namespace

// ---- Vertical pitch ----

TEST(Stg2Create, VerticalSpacing) {
  CStg2Engine e;
  struct Case {
    int tateMode;
    double bairitu, kotei;
    long method;
    double SH, SV;
  };
  const Case cases[] = {
      {0, 1.0, NO_VALUE, 0, 1.5, 1.5},
      {0, 1.125, NO_VALUE, 0, 1.5, 1.69},  // 1.5 x 1.125 = 1.6875, to 0.01 half up: 1.69
      {1, 1.0, 1.75, 0, 1.5, 1.75},        // fixed
      {1, 1.0, NO_VALUE, 0, 1.5, NO_VALUE},  // fixed but not set: no spacing
      {0, 1.0, NO_VALUE, 0, NO_VALUE, NO_VALUE},
      // The non-frame table, looked up exactly, whatever the mode.
      {1, 1.0, 1.75, 6, 1.73, 2.0},
      {0, 1.0, NO_VALUE, 6, 1.65, 1.9},
      {0, 1.0, NO_VALUE, 6, 1.56, 1.8},
      {0, 1.0, NO_VALUE, 6, 1.47, 1.7},
      {0, 1.0, NO_VALUE, 6, 1.39, 1.6},
      {0, 1.0, NO_VALUE, 6, 1.30, 1.5},
      {0, 1.0, NO_VALUE, 6, 1.0, 1.15},  // 2 x 1.0 / sqrt(3) = 1.1547 -> 1.15
      {0, 1.0, NO_VALUE, 6, 1.5, 1.73},  // 2 x 1.5 / sqrt(3) = 1.7321 -> 1.73
  };
  for (const Case& k : cases) {
    e.TateMode = k.tateMode;
    e.TateBairitu = k.bairitu;
    e.TateKotei = k.kotei;
    EXPECT_DOUBLE_EQ(e.GetTateKankaku(k.method, k.SH), k.SV) << k.method << " SH " << k.SH;
    if (k.method != 6) {
      EXPECT_DOUBLE_EQ(e.GetTateKankaku(k.SH), k.SV);
    }
  }
}

TEST(Stg2Create, PitchOfStaggeredRows) {
  CCase c;
  CStg2Engine* e = c.GetStg2EnginePtr();
  struct Case {
    int method, staggered;
    double pitch;  // for SV 2.0
  };
  const Case cases[] = {
      {0, 0, 2.0}, {0, 1, 1.0},  // staggered rows stand half a spacing apart
      {3, 1, 1.0}, {8, 1, 2.0},  // these methods stagger within a row: the full spacing
      {11, 1, 2.0}, {12, 1, 2.0}, {13, 1, 2.0}, {14, 1, 2.0}, {8, 0, 2.0},
  };
  for (const Case& k : cases) {
    c.SetKohoType(k.method);
    e->HaitiKousei = k.staggered;
    EXPECT_EQ(e->GetTateTidori(&c, 2.0), k.pitch) << "method " << k.method << " staggered " << k.staggered;
  }
  EXPECT_EQ(e->GetTateTidori(nullptr, 2.0), 2.0);
}

// ---- Rows of an area ----

TEST(Stg2Create, RowsAndFirstRowOfAnArea) {
  // A straight area of 9.0 m: lower (0, 0), upper (5.4, 7.2) (0.6 and 0.8 of 9).
  SlopeCase sc({{-10, 0}, {0, 0}, {5.4, 7.2}, {20, 7.2}});
  struct Case {
    const char* what;
    int startType;
    double startValue;
    int jogai;
    double top, bottom;
    int maxCount, method;
    double pitch;
    int rows;
    double first;
  };
  const Case cases[] = {
      // m = 9; rows trunc(9 / 2) + 1 = 5; span 8; first (9 - 8) / 2.
      {"centred", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 5, 0.5},
      // offset 1.0: m 8, 5 rows; first 9 - (1.0 + 8).
      {"fixed from the top", 1, 1.0, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 5, 0.0},
      // first at the fixed 1.0.
      {"fixed from the bottom", 2, 1.0, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 5, 1.0},
      // offset 2.0 x 0.5 = 1.0: first 9 - (1.0 + 8).
      {"pitches from the top", 3, 0.5, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 5, 0.0},
      // first 2.0 x 0.5.
      {"pitches from the bottom", 4, 0.5, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 5, 1.0},
      // m = 9 - 1.0 - 0.5 = 7.5: trunc(3.75) + 1 = 4; span 6; first 0.5 + (7.5 - 6) / 2.
      {"exclusions", 0, NO_VALUE, 1, 1.0, 0.5, -1, 0, 2.0, 4, 1.25},
      // m = 9 - 0.5 - 1.0 = 7.5: 4 rows; first 0.5 + 1.0.
      {"exclusion below a fixed start", 2, 1.0, 1, NO_VALUE, 0.5, -1, 0, 2.0, 4, 1.5},
      {"exclusions switched off", 0, NO_VALUE, 0, 1.0, 0.5, -1, 0, 2.0, 5, 0.5},
      // limit 3: span 4, first (9 - 4) / 2.
      {"limit of 3", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, 3, 0, 2.0, 3, 2.5},
      {"limit of 0", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, 0, 0, 2.0, 0, 4.5},
      // m exactly 0 and m = 5e-10 below 1e-9: no row.
      {"nothing left", 2, 9.0, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 0, 9.0},
      {"less than 1e-9 left", 2, 8.9999999995, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 0, 8.9999999995},
      {"1 mm left", 2, 8.999, 0, NO_VALUE, NO_VALUE, -1, 0, 2.0, 1, 8.999},
      // SERAC: only the top exclusion of a bottom start; m = 9 - 1.0 - 1.0 = 7,
      // trunc(3.5) + 1 = 4; first 0 + 1.0.
      {"SERAC", 2, 1.0, 1, 1.0, 0.5, -1, 3, 2.0, 4, 1.0},
      {"SERAC, centred", 0, NO_VALUE, 1, 1.0, 0.5, -1, 3, 2.0, 5, 0.5},
      // Pitches no arrangement can use: no rows, never a division by zero.
      {"pitch 0", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, -1, 0, 0.0, 0, 4.5},
      {"negative pitch", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, -1, 0, -2.0, 0, 4.5},
      {"pitch not set", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, -1, 0, NO_VALUE, 0, 4.5},
      // A pitch tiny beside the area: as many rows as an int holds.
      {"tiny pitch", 0, NO_VALUE, 0, NO_VALUE, NO_VALUE, -1, 0, 1e-300, 2147483647, 0.0},
  };
  for (const Case& k : cases) {
    sc.e->ClearAreaData();
    sc.SetArea(0, {0, 0}, {5.4, 7.2});
    CHokyoArea& a = sc.e->Area[0];
    a.StartType = k.startType;
    if (k.startType >= 1) a.StartValue[k.startType - 1] = k.startValue;
    a.Jogai = k.jogai;
    a.JogaiUpper = k.top;
    a.JogaiLower = k.bottom;
    a.MaxCount = k.maxCount;
    const int rows = sc.e->GetMaxDanOfArea(sc.Ground(), 0, k.pitch, k.method);
    EXPECT_EQ(rows, k.rows) << k.what;
    if (k.rows < 1000) {
      EXPECT_NEAR(sc.e->GetFirstHkPos(0, sc.Ground(), k.pitch, rows, k.method), k.first, 1e-9) << k.what;
    }
  }

  // Along the ground: (0, 0) - (3, 4) - (3, 8), 5 + 4 = 9 m: 5 rows from 0.5.
  SlopeCase kinked({{-10, 0}, {0, 0}, {3, 4}, {3, 8}, {13, 8}});
  kinked.SetArea(0, {0, 0}, {3, 8}, CHokyoArea::LINE_GROUND);
  EXPECT_EQ(kinked.e->GetMaxDanOfArea(kinked.Ground(), 0, 2.0, 0), 5);
  EXPECT_NEAR(kinked.e->GetFirstHkPos(0, kinked.Ground(), 2.0, 5, 0), 0.5, 1e-9);
  // An area not set, or an id outside the ten, takes no rows.
  EXPECT_EQ(kinked.e->GetMaxDanOfArea(kinked.Ground(), 1, 2.0, 0), 0);
  EXPECT_EQ(kinked.e->GetMaxDanOfArea(kinked.Ground(), -1, 2.0, 0), 0);
  EXPECT_EQ(kinked.e->GetMaxDanOfArea(kinked.Ground(), 10, 2.0, 0), 0);
  EXPECT_EQ(kinked.e->GetFirstHkPos(-1, kinked.Ground(), 2.0, 5, 0), 0.0);
}

TEST(Stg2Create, DirectionOfAWalkAlongTheFace) {
  CStg2Engine e;
  CShape face;  // (0, 0) - (4, 0) - (4, 4), in vertex order
  face.Add(0, 0);
  face.Add(4, 0);
  face.Add(4, 4);
  CDPoint a(1, 0), b(3, 0), c(4, 2);
  EXPECT_FALSE(e.IsMoveBefore(&face, &a, &c));  // segment 0 to segment 1: forwards
  EXPECT_TRUE(e.IsMoveBefore(&face, &c, &a));   // segment 1 to segment 0: backwards
  EXPECT_FALSE(e.IsMoveBefore(&face, &a, &b));  // same segment, start nearer its first vertex
  EXPECT_TRUE(e.IsMoveBefore(&face, &b, &a));
  EXPECT_FALSE(e.IsMoveBefore(nullptr, &a, &b));
}

// ---- The arrangement ----

TEST(Stg2Create, PerpendicularMembersPointIntoTheGround) {
  // The straight area from (0, 0) up to (2, 1) on a slope rising to the
  // right. The face direction (2, 1) lies at atan(1/2) = 26.565 degrees; a
  // member perpendicular to it, into the ground, runs down at 90 - 26.565 =
  // 63.435 degrees, along (1, -2) / sqrt(5). Taken from the lower end up the
  // rule gave |(-153.435) - 90| = 243.435 degrees, a member out of the ground.
  struct Case {
    const char* what;
    std::initializer_list<XY> ground;
    XY lower, upper;
    int lineType;
    double dx, dy;  // the member direction
  };
  const Case cases[] = {
      {"rising right, straight", {{-10, 0}, {0, 0}, {20, 10}, {30, 10}}, {0, 0}, {2, 1}, 0, 1, -2},
      {"rising right, along the ground", {{-10, 0}, {0, 0}, {20, 10}, {30, 10}}, {0, 0}, {2, 1}, 1, 1, -2},
      // The mirror image: the face rises to the left, the member runs down to the left.
      {"rising left, straight", {{-30, 10}, {-20, 10}, {0, 0}, {10, 0}}, {0, 0}, {-2, 1}, 0, -1, -2},
      {"rising left, along the ground", {{-30, 10}, {-20, 10}, {0, 0}, {10, 0}}, {0, 0}, {-2, 1}, 1, -1, -2},
  };
  for (const Case& k : cases) {
    SlopeCase sc(k.ground);
    sc.SetArea(0, k.lower, k.upper, k.lineType);
    sc.e->KakudoChokkaku = 1;
    // Length sqrt(5) = 2.236, pitch 1.0: trunc(2.236) + 1 = 3 rows, first at
    // (2.236 - 2) / 2 = 0.118 from the lower end.
    std::unique_ptr<CHokyoPattern> p(sc.e->CreatePattern(sc.c.get(), &sc.spec, 1.5, 1.0, 3, NO_VALUE, 3.0));
    ASSERT_TRUE(p) << k.what;
    ASSERT_EQ(p->GetSize(), 3) << k.what;
    for (int i = 0; i < 3; ++i) {
      const CHokyozai* row = p->GetHokyozaiPtr(i);
      EXPECT_NEAR(row->GetSita(), kPerpendicular, 0.01) << k.what;
      const CDPoint top = row->GetTopPoint();
      const CDPoint bottom = row->GetBottomPoint();
      const double len = std::hypot(bottom.x - top.x, bottom.y - top.y);
      EXPECT_NEAR((bottom.x - top.x) / len, k.dx / std::sqrt(5.0), 1e-3) << k.what;
      EXPECT_NEAR((bottom.y - top.y) / len, k.dy / std::sqrt(5.0), 1e-3) << k.what;
      EXPECT_NEAR(len, 3.0, 1e-9) << k.what;  // L 3.0 with no extra length
    }
  }
}

TEST(Stg2Create, UnitNetTiltsThePerpendicularAngle) {
  struct Case {
    int method, katamuki;
    double minimum, sita;
  };
  const Case cases[] = {
      {8, 1, 5.0, kPerpendicular - 15.0},  // 63.435 - 15 = 48.435
      {8, 1, 50.0, 50.0},                  // below the least angle: the least angle
      {8, 0, 50.0, kPerpendicular},        // switched off
      {0, 1, 50.0, kPerpendicular},        // only the unit net tilts
  };
  for (const Case& k : cases) {
    SlopeCase sc = RisingRight();
    sc.SetArea(0, {0, 0}, {2, 1});
    sc.c->SetKohoType(k.method);
    sc.e->KakudoChokkaku = 1;
    sc.e->UtnKatamuki = k.katamuki;
    sc.e->UtnKatamukiKakudo = 15.0;
    sc.e->UtnKakudoMin = k.minimum;
    std::unique_ptr<CHokyoPattern> p(sc.e->CreatePattern(sc.c.get(), &sc.spec, 1.5, 1.0, 1, NO_VALUE, 3.0));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->GetHokyozaiPtr(0)->GetSita(), k.sita, 0.01) << k.method << " " << k.katamuki << " " << k.minimum;
  }
}

TEST(Stg2Create, RowsOnTheAreasAndTheirFacingRecords) {
  SlopeCase sc = RisingRight();
  CStg2Engine* e = sc.e;
  // Area 3 (priority 1): (0, 0) - (2, 1), 2.236 m, at most 2 rows.
  // Area 0 (priority 2): (4, 2) - (8, 4), 4.472 m.
  sc.SetArea(3, {0, 0}, {2, 1});
  sc.SetArea(0, {4, 2}, {8, 4});
  e->Area[3].Priority = 1;
  e->Area[3].MaxCount = 2;
  e->Area[3].ExtendFrame = 0;
  e->Area[0].Priority = 2;
  // Area 2 (priority 3): (10, 5) - (12, 6), reached with no row left.
  sc.SetArea(2, {10, 5}, {12, 6});
  e->KakudoChokkaku = 0;
  e->SetTypeSendan(0);

  // Pitch 1.0, 4 rows at 20 degrees, L 3.0.
  std::unique_ptr<CHokyoPattern> p(e->CreatePattern(sc.c.get(), &sc.spec, 1.5, 1.0, 4, 20.0, 3.0));
  ASSERT_TRUE(p);
  ASSERT_EQ(p->GetSize(), 4);
  EXPECT_EQ(p->GetTateKankaku(), 1.0);
  EXPECT_EQ(p->GetSuiheiKankaku(), 1.5);
  EXPECT_EQ(p->GetDansuu(), 4);
  EXPECT_EQ(p->GetKakudo(), 20.0);
  EXPECT_EQ(p->GetKentouL(), 3.0);
  EXPECT_EQ(p->GetTypeSendan(), 0);
  EXPECT_EQ(p->GetUseCount(), 4);
  ASSERT_NE(p->GetKikakuPacPtr(0), nullptr);
  // Sorted from the top row down; each row at the given angle, drilled 65 mm.
  for (int i = 0; i < 4; ++i) {
    const CHokyozai* row = p->GetHokyozaiPtr(i);
    EXPECT_EQ(row->GetSita(), 20.0);
    EXPECT_EQ(row->GetSakkou(), 65.0);
    if (i > 0) {
      EXPECT_GT(p->GetTopPoint(i - 1).y, p->GetTopPoint(i).y);
    }
  }
  // Area 0 takes 5 rows at most, the 2 left: span 1, first (4.472 - 1) / 2 = 1.736 up
  // from (4, 2) along (2, 1) / sqrt(5): the top row at 2.736 m, (6.447, 3.224).
  EXPECT_NEAR(p->GetTopPoint(0).x, 4 + 2.7360680 * 2 / std::sqrt(5.0), 1e-6);
  EXPECT_NEAR(p->GetTopPoint(0).y, 2 + 2.7360680 / std::sqrt(5.0), 1e-6);

  const CHanArea& r3 = e->HanArea[3];
  EXPECT_EQ(r3.m_nHokyoNum, 2);
  EXPECT_DOUBLE_EQ(r3.m_dL, 2.236);  // sqrt(5) to 0.001
  EXPECT_EQ(r3.m_dTateKankaku, 1.0);
  // 2 rows: span 1, first (2.236 - 1) / 2 = 0.618.
  EXPECT_DOUBLE_EQ(r3.m_dHariD, 0.618);
  EXPECT_EQ(r3.m_nAreaFlag, 0);
  EXPECT_NE(r3.m_dHariU, NO_VALUE);  // the spans above the top row were computed
  const CHanArea& r0 = e->HanArea[0];
  EXPECT_EQ(r0.m_nHokyoNum, 2);
  EXPECT_DOUBLE_EQ(r0.m_dL, 4.472);
  EXPECT_DOUBLE_EQ(r0.m_dHariD, 1.736);
  EXPECT_EQ(r0.m_nAreaFlag, 1);
  // The area reached with no row left gets its record and the overhang of a
  // range without rows: 0 rows, first at 2.236 / 2 = 1.118 (span 0), and
  // the whole range above it, 2.236 - 1.118, as its frame is extended.
  const CHanArea& r2 = e->HanArea[2];
  EXPECT_EQ(r2.m_nHokyoNum, 0);
  EXPECT_DOUBLE_EQ(r2.m_dHariD, 1.118);
  EXPECT_NEAR(r2.m_dHariU, 2.236 - 1.118, 1e-12);
  // Areas not placed on: reset, with no member count unless a slope length is set.
  EXPECT_EQ(e->HanArea[5].m_nHokyoNum, -1);
  EXPECT_EQ(e->HanArea[5].m_dL, NO_VALUE);
}

TEST(Stg2Create, TrialsThatCannotBeLaidOutGiveNoArrangement) {
  SlopeCase sc = RisingRight();
  CStg2Engine* e = sc.e;
  sc.SetArea(0, {0, 0}, {2, 1});  // 3 rows at pitch 1.0
  struct Case {
    const char* what;
    std::function<void(CStg2Engine&)> change;
    double SV;
    int n;
    double alpha;
  };
  const Case cases[] = {
      {"more rows than the areas take", [](CStg2Engine&) {}, 1.0, 4, 20.0},
      {"vertical spacing 0", [](CStg2Engine&) {}, 0.0, 1, 20.0},
      {"negative vertical spacing", [](CStg2Engine&) {}, -1.0, 1, 20.0},
      // A fixed vertical spacing that is not set reaches the arrangement as NO_VALUE.
      {"fixed spacing not set", [](CStg2Engine& x) { x.TateMode = 1; }, -1.0, 1, 20.0},
      {"angle not set", [](CStg2Engine&) {}, 1.0, 1, NO_VALUE},
      // The priority-1 area is not set: the walk ends before area 0 (priority 2).
      {"first priority not valid",
       [](CStg2Engine& x) {
         x.Area[0].Priority = 2;
         x.Area[1].Priority = 1;
       },
       1.0, 1, 20.0},
      // No area holds priority 1 at all (a damaged file): the walk ends.
      {"no area of the first priority",
       [](CStg2Engine& x) {
         for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) x.Area[i].Priority = 5;
         x.Area[0].Priority = 2;
       },
       1.0, 1, 20.0},
  };
  for (const Case& k : cases) {
    e->ClearAreaData();
    sc.SetArea(0, {0, 0}, {2, 1});
    e->TateMode = 0;
    k.change(*e);
    const double SV = k.SV < 0 && e->TateMode == 1 ? e->GetTateKankaku(1.5) : k.SV;
    EXPECT_EQ(e->CreatePattern(sc.c.get(), &sc.spec, 1.5, SV, k.n, k.alpha, 3.0), nullptr) << k.what;
  }
  // Three rows fit; without a case nothing is made.
  e->ClearAreaData();
  sc.SetArea(0, {0, 0}, {2, 1});
  std::unique_ptr<CHokyoPattern> p(e->CreatePattern(sc.c.get(), &sc.spec, 1.5, 1.0, 3, 20.0, 3.0));
  EXPECT_TRUE(p);
  EXPECT_EQ(e->CreatePattern(nullptr, &sc.spec, 1.5, 1.0, 3, 20.0, 3.0), nullptr);
  // A failed trial leaves only its facing records behind.
  std::unique_ptr<CHokyoPattern> none(e->CreatePattern(sc.c.get(), &sc.spec, 1.5, 1.0, 4, 20.0, 3.0));
  EXPECT_FALSE(none);
  EXPECT_EQ(e->HanArea[0].m_nHokyoNum, 3);
  EXPECT_EQ(e->GetResultCount(), 0);
}

TEST(Stg2Create, FacingRecordsStartEmpty) {
  CStg2Engine e;
  e.Area[2].NoriLength = 6.0;
  e.HanArea[2].SetData(1, 2, 3, 4, 9, 1);
  e.HanArea[4].SetData(1, 2, 3, 4, 9, 1);
  e.InitHanArea();
  EXPECT_EQ(e.HanArea[2].m_nHokyoNum, 0);  // an area with a slope length
  EXPECT_EQ(e.HanArea[2].m_dL, NO_VALUE);
  EXPECT_EQ(e.HanArea[4].m_nHokyoNum, -1);
  EXPECT_EQ(e.HanArea[4].m_nAreaFlag, 0);
}

// ---- Shortening ----

TEST(Stg2Create, ShorteningNeverLengthensAMember) {
  // No slip surface is crossed: the need is the least L2 (when shorter than
  // the member), rounded so that need + extra is a whole number of units.
  rowfix::RowCase rc;
  rc.Slip()->DeleteAll();
  CStg2Engine* e = rc.c->GetStg2EnginePtr();
  e->L2Saiteki = 1;
  e->YochoOn = 1;
  e->YochoVal = 0.1;  // h = 0.1 (no facing thickness in trial)
  struct Case {
    const char* what;
    int marumeOn;
    double lmin, l2min, length, expected;
  };
  const Case cases[] = {
      // need 2.95; 2.95 + 0.1 = 3.05 -> up to 3.5 in 0.5 m -> 3.5 - 0.1 = 3.4.
      {"shortened", 1, 2.0, 2.95, 5.0, 3.4},
      // The rounded 3.4 is longer than 3.2: the member keeps its length.
      {"rounding would lengthen", 1, 2.0, 2.95, 3.2, 3.2},
      // need = the member's own 2.5 (not above 2.95): nothing to do.
      {"already shorter", 1, 2.0, 2.95, 2.5, 2.5},
      // 2.95 + 0.1 < Lmin 4.0: need 3.9; 4.0 is on the 0.5 m grid.
      {"least total length", 1, 4.0, 2.95, 5.0, 3.9},
      // Rounding off: unit 0.1; 3.05 -> 3.1 - 0.1 = 3.0.
      {"unit of 0.1", 0, 2.0, 2.95, 5.0, 3.0},
  };
  for (const Case& k : cases) {
    e->MarumeOn = k.marumeOn;
    e->MarumeTani = 0.5;
    e->Lmin = k.lmin;
    e->L2min = k.l2min;
    CHokyoPattern p;
    p.Add(CHokyozai::CreateHkObject(rc.c.get(), 0, -1, rowfix::kHead, rowfix::kSita, 0, k.length, 0, 0, 0, 0, 0, 0));
    e->OptimizingL2(rc.c.get(), &p);
    const CHokyozai* row = p.GetHokyozaiPtr(0);
    EXPECT_NEAR(row->GetLength(), k.expected, 1e-9) << k.what;
    // The head stays, the direction stays.
    rowfix::ExpectPoint(row->GetTopPoint(), 12, 8);
    EXPECT_NEAR(row->GetAngleDeg(), rowfix::kSita - 180.0, 1e-8) << k.what;
  }

  // Across the slip, 7 m from the head: the anchorage already holds at the
  // member's 20 m, so the need is 20; the least L2 of 15 m beyond the
  // crossing makes it 7 + 15 = 22, longer than the member, which keeps its
  // 20 m. A least L2 of 1 m (7 + 1 below 20) leaves the need at 20: kept too.
  rowfix::RowCase crossing;
  const int designed[3] = {1, 1, 1};  // the specified surface counts
  CHokyozai::SetTaisyoSuberi(designed);
  CStg2Engine* f = crossing.c->GetStg2EnginePtr();
  f->L2Saiteki = 1;
  f->Lmin = 2.0;
  f->MarumeOn = 1;
  f->MarumeTani = 0.5;
  for (double l2min : {15.0, 1.0}) {
    f->L2min = l2min;
    CHokyoPattern p;
    p.Add(crossing.Row(20.0).release());
    CHokyozai* row = p.GetHokyozaiPtr(0);
    CDPoint cross[6];
    ASSERT_EQ(CHokyozai::GetDeepestCrossPoint(crossing.c.get(), row->GetTopPoint(), row->GetAngleRad(), cross), 0);
    rowfix::ExpectPoint(cross[0], 6.4, 3.8);
    ASSERT_EQ(row->GetMaxL2Length(crossing.c.get(), row->GetAngleRad(), 0, 0.5), 20.0);
    f->OptimizingL2(crossing.c.get(), &p);
    EXPECT_NEAR(row->GetLength(), 20.0, 1e-9) << l2min;
  }
}

// ---- Length rules ----

TEST(Stg2Create, LengthRules) {
  CStg2Engine e;
  e.Lmin = 2.0;
  e.L2min = 1.5;
  e.L2Saiteki = 0;
  EXPECT_EQ(e.GetSaiteiTyou(), 0.0);
  e.L2Saiteki = 1;
  e.NagasaMode = 1;
  EXPECT_EQ(e.GetSaiteiTyou(), 1.5);
  e.NagasaMode = 0;
  EXPECT_EQ(e.GetSaiteiTyou(), 2.0);

  struct Case {
    int mode;
    double unit, x, rounded;
  };
  const Case cases[] = {
      {1, 0.5, 2.0, 2.5},  // (2.0 + 0.5) - fmod(2.0, 0.5) = 2.5 - 0: on a multiple, one unit up
      {1, 0.5, 2.1, 2.5},  // (2.1 + 0.5) - fmod(2.1, 0.5) = 2.6 - 0.1
      {1, 0.5, 2.4, 2.5},  // 2.9 - 0.4
      {0, 0.5, 2.1, 2.1},  // insertion-length mode: unchanged
      {1, -1.0, 2.1, 2.1},  // a negative unit: unchanged
      {1, 0.0, 2.1, 2.1},   // a unit of 0: unchanged, never a division by zero
  };
  for (const Case& k : cases) {
    e.NagasaMode = k.mode;
    e.MarumeTani = k.unit;
    EXPECT_NEAR(e.YochoMarume(k.x), k.rounded, 1e-12) << k.mode << " " << k.unit << " " << k.x;
  }
}

}  // namespace TALUSK_UNITY_ID
