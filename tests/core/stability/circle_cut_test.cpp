// The cutting of trial circles on the flattened ground: for every circle the
// pieces are those of the search's general fitting (the three-point trial
// half circle fitted by CorrectSlideObj with the arcs closed upwards), record
// for record and bit for bit, or the circle is handed back (-1) to the
// general way; the working surface made from a piece, and its extreme points,
// are those of the fitting's own piece.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/circle_cut.h"
#include "core/stability/circle/circle_types.h"
#include "tests/support/cut_section.h"

namespace {

using circle::Piece;

bool SamePoint(const CDPoint& a, const CDPoint& b) {
  return std::memcmp(&a.x, &b.x, sizeof(double)) == 0 && std::memcmp(&a.y, &b.y, sizeof(double)) == 0 &&
         a.flag == b.flag;
}

// The general fitting of one circle, as the search does it.
struct General {
  CSpTikei* ground;
  WORD strength;
  CSpSuberi trial;
  CShapeArray pieces;

  General(CSpTikei* g, WORD s) : ground(g), strength(s) {
    for (int i = 0; i < 3; ++i) trial.Add(CDPoint(0, 0));
    trial.SetStyle(0, 1);
    trial.SetStrengthType(0, strength);
    trial.SetStrengthType(1, strength);
  }
  int Fit(const CDPoint& centre, double r) {
    CArc arc;
    arc.SetParam(&centre, r, 3.1415926536, 0);
    *trial.GetAt(0) = arc.GetStart();
    *trial.GetAt(1) = arc.GetMid(0.5);
    *trial.GetAt(2) = arc.GetEnd();
    pieces.DeleteAll();
    return trial.CorrectSlideObj(ground, &pieces, true);
  }
  CSpSuberiWork* Work(int k) { return static_cast<CSpSuberiWork*>(pieces.GetAt(k)); }
};

// Cut beside the general fitting for one circle: the first difference, empty
// when there is none or when Cut hands the circle back (counted).
struct Compare {
  General general;
  circle::Cutter cutter;
  std::vector<Piece> pieces;
  long circles = 0, fallbacks = 0, withPieces = 0;

  Compare(CSpTikei* ground, WORD strength) : general(ground, strength), cutter(ground, strength) {}

  std::string Circle(const CDPoint& centre, double r) {
    ++circles;
    const int n = general.Fit(centre, r);
    const int k = cutter.Cut(centre, r, &pieces);
    if (k < 0) {
      ++fallbacks;
      return "";
    }
    if (n > 0) ++withPieces;
    if (k != n || static_cast<int>(pieces.size()) != n)
      return "pieces: " + std::to_string(k) + " vs " + std::to_string(n);
    for (int i = 0; i < n; ++i) {
      CSpSuberiWork* work = general.Work(i);
      Piece expected;
      if (!circle::PieceOf(*work, &expected)) return "the fitting's piece does not fit a record";
      std::string d = circle::DiffPieces(pieces[static_cast<size_t>(i)], expected);
      if (!d.empty()) return "piece " + std::to_string(i) + ": " + d;
      // The working surface made from the record, and the extreme points.
      std::unique_ptr<CSpSuberiWork> made(circle::MakeWork(pieces[static_cast<size_t>(i)]));
      Piece again;
      if (!circle::PieceOf(*made, &again)) return "made surface does not fit a record";
      d = circle::DiffPieces(again, expected);
      if (!d.empty()) return "made surface: " + d;
      const Piece& p = pieces[static_cast<size_t>(i)];
      if (!SamePoint(circle::PieceLeft(p), work->Left())) return "left";
      if (!SamePoint(circle::PieceRight(p), work->Right())) return "right";
      if (!SamePoint(circle::PieceBottom(p), work->Bottom())) return "bottom";
      if (!SamePoint(circle::PieceTop(p), work->Top())) return "top";
    }
    return "";
  }
};

CSpTikei* GroundOf(const cut_section::Section& s) {
  return static_cast<CSpTikei*>(s.c->GetShape(SHAPE_PLANNED_GROUND, 0));
}

WORD StrengthOf(const cut_section::Section& s) { return static_cast<WORD>(s.Engine()->GetStrenType()); }

TEST(CircleCut, PiecesOfEveryCircleAreTheFittingsBitForBit) {
  using cut_section::Grid;
  // The fingerprint test's grids (centres over the slope, radii 12..31 at
  // whole and fractional pitches), and a wide grid of centres from inside
  // the ground (below the crest at 20 and the toe at 5, so that the half
  // circle reaches its horizontal diameter inside the ground) up to far
  // above it, with radii that stay in the air, graze the crest, pass
  // through the crest corner (20, 20) and the toe (40, 5), cut the water
  // line, every stratum boundary (15, 10, 4, -6), touch the bottom at -20
  // and reach the sides at 0 and 80.
  const Grid grids[] = {{20, 59, 3, 22, 61, 3, 12, 31, 2},
                        {20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5},
                        {30, 39, 1, 22, 31, 1, 12, 31, 1}};
  for (auto soil : {cut_section::Soil::kFiveStrata, cut_section::Soil::kHomogeneous}) {
    cut_section::Section section(cut_section::Grid(), soil);
    Compare compare(GroundOf(section), StrengthOf(section));
    auto check = [&](double cx, double cy, double r) {
      const std::string d = compare.Circle(CDPoint(cx, cy), r);
      if (!d.empty()) ADD_FAILURE() << "circle (" << cx << ", " << cy << ") r " << r << ": " << d;
      return d.empty();
    };
    for (const Grid& g : grids)
      for (double cx = g.x0; cx <= g.x1 + 1e-9; cx += g.dx)
        for (double cy = g.y0; cy <= g.y1 + 1e-9; cy += g.dy)
          for (double r = g.r0; r <= g.r1 + 1e-9; r += g.dr)
            if (!check(cx, cy, r)) return;
    const long gridCircles = compare.circles, gridFallbacks = compare.fallbacks;
    for (double cx = 2.5; cx <= 77.5; cx += 2.5)
      for (double cy = -5; cy <= 60; cy += 2.5) {
        const double radii[] = {2.0,    3.5,     6.0,          9.0,          13.5,
                                18.0,   24.0,    33.0,         45.0,         cy - 20,
                                cy + 20, cx,     80 - cx,      std::hypot(cx - 20, cy - 20),
                                std::hypot(cx - 40, cy - 5), cy - 12, cy - 15, cy - 10, cy - 4, cy + 6};
        for (double r : radii)
          if (r > 0 && !check(cx, cy, r)) return;
      }
    std::printf("[ cut ] %s: %ld circles, %ld with pieces, %ld handed back; of the search grids' %ld, %ld\n",
                soil == cut_section::Soil::kHomogeneous ? "homogeneous" : "five strata", compare.circles,
                compare.withPieces, compare.fallbacks, gridCircles, gridFallbacks);
    EXPECT_GT(compare.withPieces, compare.circles / 4);
    // Only circles a hair from a vertex or an edge go back: under 0.1 % of
    // the search grids, under 1 % with the radii chosen to pass through the
    // ground's vertices.
    EXPECT_LT(gridFallbacks * 1000, gridCircles);
    EXPECT_LT(compare.fallbacks * 100, compare.circles);
  }
}

TEST(CircleCut, CirclesAtTheEdgesOfTheCases) {
  cut_section::Section section;
  Compare compare(GroundOf(section), StrengthOf(section));
  struct Case {
    const char* name;
    double cx, cy, r;
    int pieces;  // -2: the count is not checked
  };
  const Case cases[] = {
      // Lowest point 30 m up, the crest at 20: nothing, and at once.
      {"in the air", 60, 40, 10, 0},
      // Above the model altogether.
      {"above the model", 40, 90, 30, 0},
      // The lowest point (10, 20) sits on the crest: tangent to the ground.
      {"tangent to the crest", 10, 30, 10, -2},
      // Through the crest corner (20, 20) and the toe (40, 5).
      {"through the crest corner", 30, 30, std::hypot(10.0, 10.0), -2},
      {"through the toe", 45, 25, std::hypot(5.0, 20.0), -2},
      // Centre 5 m under the ground at x = 60 (ground 5): the whole half
      // circle lies in the ground and is closed upwards at both ends.
      {"closed upwards", 60, 0, 3, 1},
      // The circle leaves the model's bottom at -20.
      {"below the bottom", 40, 0, 25, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long before = compare.fallbacks;
    EXPECT_EQ(compare.Circle(CDPoint(c.cx, c.cy), c.r), "");
    if (c.pieces == -2 || compare.fallbacks != before) continue;
    EXPECT_EQ(static_cast<int>(compare.pieces.size()), c.pieces);
  }
  // The closed half circle by hand: the verticals from its ends (57, 0) and
  // (63, 0) meet the ground at y = 5; between them the lower half circle
  // from pi to 2 pi; every vertex holds the search's strength type in both
  // halves of its entry.
  ASSERT_EQ(compare.cutter.Cut(CDPoint(60, 0), 3, &compare.pieces), 1);
  const Piece& p = compare.pieces[0];
  ASSERT_EQ(p.n, 4);
  EXPECT_NEAR(p.pts[0].x, 57, 1e-9);
  EXPECT_NEAR(p.pts[0].y, 5, 1e-9);
  EXPECT_EQ(p.pts[0].flag, -1);
  EXPECT_NEAR(p.pts[1].x, 57, 1e-9);
  EXPECT_NEAR(p.pts[1].y, 0, 1e-9);
  EXPECT_EQ(p.pts[1].flag, 0);
  EXPECT_NEAR(p.pts[2].x, 63, 1e-9);
  EXPECT_NEAR(p.pts[2].y, 0, 1e-9);
  EXPECT_NEAR(p.pts[3].x, 63, 1e-9);
  EXPECT_NEAR(p.pts[3].y, 5, 1e-9);
  ASSERT_EQ(p.nArcs, 1);
  EXPECT_EQ(p.arcs[0].start, HALF_TURN);
  EXPECT_NEAR(p.arcs[0].end, FULL_TURN, 1e-9);
  const UINT s = StrengthOf(section);
  for (int i = 0; i < p.nStrengths; ++i) EXPECT_EQ(p.strengths[i], (s << 16) | s);
  // Its extreme points: the lowest point of the arc (60, -3), the top (57, 5)
  // (the first of the two at 5).
  EXPECT_NEAR(circle::PieceBottom(p).y, -3, 1e-9);
  EXPECT_NEAR(circle::PieceTop(p).x, 57, 1e-9);
}

}  // namespace

namespace {

// The extremes of pieces whose arcs share the circle and the start and part
// at their ends (the extremes of arcs are kept between the filters' calls):
// each piece's own, as its working surface finds them. The vertices lie far
// left and low of the arcs, so that the arcs decide the right end and the top.
TEST(CircleCut, ExtremesOfArcsThatShareTheirStart) {
  constexpr double kPi = 3.14159265358979;
  auto pieceTo = [&](double endDegrees) {
    Piece p;
    p.n = 2;
    p.pts[0] = CDPoint(0, -50);
    p.pts[0].flag = 0;
    p.pts[1] = CDPoint(1, -50);
    p.pts[1].flag = -1;
    p.nArcs = 1;
    p.arcs[0] = circle::Arc{30, 20, 10, 200 * kPi / 180, endDegrees * kPi / 180};
    p.nStrengths = 2;
    return p;
  };
  // Right ends 30 + 10 cos 300 = 35 and 30 + 10 cos 330 = 38.660; tops
  // 20 + 10 sin 200 = 16.580 for both (the start).
  const struct {
    double end, right;
  } cases[] = {{300, 35}, {330, 38.660254}, {300, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    const Piece p = pieceTo(c.end);
    std::unique_ptr<CSpSuberiWork> work(circle::MakeWork(p));
    EXPECT_TRUE(SamePoint(circle::PieceRight(p), work->Right()));
    EXPECT_TRUE(SamePoint(circle::PieceTop(p), work->Top()));
    EXPECT_TRUE(SamePoint(circle::PieceBottom(p), work->Bottom()));
    EXPECT_NEAR(circle::PieceRight(p).x, c.right, 1e-5);
  }
}

}  // namespace
