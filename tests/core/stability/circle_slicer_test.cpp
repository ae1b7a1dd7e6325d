// The circle path's slices of a trial piece are the slice list's, bit for
// bit: every piece of every circle of a grid over the cut of
// tests/support/cut_section.h is sliced the way a search slices it (the piece
// made the case's working slip, the list built with the section steady) and
// by circle::Slicer on the same working slip and boundaries, and the two sets
// of records are compared value for value.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/strip_line.h"
#include "core/geometry/plane_geometry.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/circle_bounds.h"
#include "core/stability/circle/circle_slicer.h"
#include "core/stability/slice_list.h"
#include "core/stability/slice_lines.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

namespace {

using cut_section::Grid;
using cut_section::Section;
using cut_section::Soil;

// The start angle of the search's trial circles (the lower half).
constexpr double kSearchStart = 3.1415926536;

struct Tally {
  int pieces = 0;     // pieces the fitting made
  int sliced = 0;     // of them, with slices in the general list
  int compared = 0;   // of them, sliced by the circle path too
  int fallBacks = 0;  // of them, left to the general path (-1)
  long long slices = 0;
  long long slow = 0;  // slices worked out on a slice object
  int hanging = 0;     // slices with a void layer
  int splitAtWater = 0;
  int built = 0;  // pieces that Build (boundaries included) sliced itself
  int halvesFromSlip = 0;  // pieces whose halves were also taken from their slip's points
  int endsFromBounds = 0;  // arcs whose ends the boundaries had worked out
  std::string diff;
};

bool SameHalves(const circle::ArcHalves& a, const circle::ArcHalves& b) {
  if (a.n != b.n) return false;
  for (int i = 0; i < a.n; ++i)
    if (a.halves[i].lo != b.halves[i].lo || a.halves[i].hi != b.halves[i].hi || a.halves[i].type != b.halves[i].type)
      return false;
  return true;
}

// The same point to the bit.
bool SamePointBits(const CDPoint& a, const CDPoint& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

// Every piece of every circle of the grid (the search's trial circle: the
// lower half of the circle as a three-point arc of the given strength, cut
// by the ground), sliced both ways. The search's screens and filters are
// left out: they only drop pieces.
Tally Compare(Section& s, const Grid& g, WORD strength) {
  plat::ScopedHeadlessUi ui;
  CCase* c = s.c.get();
  auto* ground = dynamic_cast<CSpTikei*>(c->GetActiveShape(SHAPE_PLANNED_GROUND));
  CSpSuberi trial;
  for (int i = 0; i < 3; ++i) trial.Add(CDPoint(0, 0));
  trial.SetStyle(0, 1);
  trial.SetStrengthType(0, strength);
  trial.SetStrengthType(1, strength);

  circle::Slicer slicer(c);
  circle::Bounds bounds(c);
  CSliceList list;
  list.SetCorrectSlip(false);
  list.SetSteadySection(true);
  CShapeArray pieces;
  circle::Slices expected, got;
  std::vector<double> xs;
  Tally t;
  for (double x = g.x0; x <= g.x1 + 1e-9; x += g.dx) {
    for (double y = g.y0; y <= g.y1 + 1e-9; y += g.dy) {
      for (double r = g.r0; r <= g.r1 + 1e-9; r += g.dr) {
        const CDPoint centre(x, y);
        CArc arc;
        arc.SetParam(&centre, r, kSearchStart, 0);
        *trial.GetAt(0) = arc.GetStart();
        *trial.GetAt(1) = arc.GetMid(0.5);
        *trial.GetAt(2) = arc.GetEnd();
        trial.CorrectSlideObj(ground, &pieces, true);
        for (int k = 0; k < pieces.GetSize(); ++k) {
          auto* piece = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(k));
          if (!piece) continue;
          ++t.pieces;
          CSpSuberi* slip = piece->TransSpSlide(0xFFFFFFFFu);
          c->SetSuberiRep(slip);
          const int n = list.CreateSlice(c, nullptr, nullptr, nullptr);
          if (n == 0) continue;
          ++t.sliced;
          circle::SlicesOf(list, &expected);
          circle::Piece work, fitted;
          if (!circle::PieceOf(*list.GetWorkSlip(), &work) || !circle::PieceOf(*piece, &fitted)) {
            ++t.fallBacks;
            continue;
          }
          // The halves of the slip surface, read from it and worked out from
          // the piece it was made of.
          circle::ArcHalves halves, ofPiece;
          circle::ArcHalvesOf(*slip, &halves);
          EXPECT_TRUE(circle::ArcHalvesOf(fitted, &ofPiece));
          EXPECT_TRUE(SameHalves(halves, ofPiece)) << "centre " << x << ", " << y << " r " << r;
          // The same from the slip surface the boundaries were found on, its
          // middle points taken over rather than worked out again.
          circle::Piece built;
          std::vector<double> builtXs;
          if (bounds.Build(fitted, &built, &builtXs)) {
            int count = 0;
            const CDPoint* slipPts = bounds.SlipPoints(&count);
            circle::ArcHalves fromSlip;
            EXPECT_TRUE(circle::ArcHalvesOf(fitted, slipPts, count, &fromSlip));
            EXPECT_TRUE(SameHalves(fromSlip, ofPiece)) << "centre " << x << ", " << y << " r " << r;
            ++t.halvesFromSlip;
            // The ends of the working surface's arcs that the boundaries
            // worked out are those GetStart and GetEnd give, to the bit.
            for (int a = 0; a < built.nArcs; ++a) {
              ArcEnds e;
              if (!bounds.WorkEnds(a, &e)) continue;
              const circle::Arc& w = built.arcs[a];
              const CArc arc(w.cx, w.cy, w.r, w.start, w.end);
              EXPECT_TRUE(SamePointBits(e.start.p, arc.GetStart()) && SamePointBits(e.end.p, arc.GetEnd()))
                  << "centre " << x << ", " << y << " r " << r << " arc " << a;
              ++t.endsFromBounds;
            }
          }
          list.SetXArray(c, nullptr, nullptr, nullptr);
          xs.clear();
          for (int i = 0; i < list.GetXSize(); ++i) xs.push_back(list.GetX(i));
          const int m = slicer.BuildFrom(work, halves, xs, &got);
          if (m < 0) {
            ++t.fallBacks;
            continue;
          }
          ++t.compared;
          t.slices += m;
          for (const circle::Slice& sl : expected.slices) {
            for (int j = 0; j < sl.lineCount; ++j)
              if (expected.lines[static_cast<size_t>(sl.firstLine + j)].hang) ++t.hanging;
            if (sl.water.left != NO_VALUE && sl.lineCount > 2) ++t.splitAtWater;
          }
          std::string d = m == n ? circle::DiffSlices(got, expected)
                                 : "slice count " + std::to_string(m) + " vs " + std::to_string(n);
          // The whole of it, from the fitted piece, where the boundaries can
          // be found on the records.
          const int b = slicer.Build(fitted, &got);
          if (b >= 0) {
            ++t.built;
            if (d.empty()) d = b == n ? circle::DiffSlices(got, expected) : "Build's slice count " + std::to_string(b);
          }
          if (!d.empty() && t.diff.empty()) {
            char where[96];
            std::snprintf(where, sizeof where, "centre %g, %g r %g piece %d: ", x, y, r, k);
            t.diff = where + d;
          }
        }
        pieces.DeleteAll();
      }
    }
  }
  c->SetSuberiRep(nullptr);
  t.slow = slicer.SlowSlices();
  std::printf("    %d pieces, %d sliced, %d compared, %d fell back, %lld slices (%lld on a slice object, %d void "
              "lines); %d built from the piece alone\n",
              t.pieces, t.sliced, t.compared, t.fallBacks, t.slices, t.slow, t.hanging, t.built);
  return t;
}

void ExpectSame(const Tally& t) {
  EXPECT_EQ(t.diff, "");
  EXPECT_GT(t.compared, 0);
  EXPECT_GT(t.halvesFromSlip, 0);
  EXPECT_GT(t.endsFromBounds, 0);
  // Every piece the general list slices is sliced here too.
  EXPECT_EQ(t.fallBacks, 0);
  EXPECT_EQ(t.compared, t.sliced);
}

// The strata of the section.
CShapeArray* Strata(Section& s) {
  return dynamic_cast<CSpTikei*>(s.c->GetActiveShape(SHAPE_PLANNED_GROUND))->GetPolyArray();
}

TEST(CircleSlicer, SlicesOfTheSearchGridsAreTheListsOnes) {
  // The search fingerprint test's grids: coarse over the whole slope, full
  // pitch near the toe (circles through every stratum and the water line),
  // the homogeneous soil and the extra loads (more boundaries).
  const Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const Grid toe{30, 39, 1, 22, 31, 1, 12, 31, 1};
  const struct {
    const char* name;
    Grid grid;
    Soil soil;
    bool moreLoads;
  } cases[] = {
      {"five strata, coarse", coarse, Soil::kFiveStrata, false},
      {"five strata, near the toe", toe, Soil::kFiveStrata, false},
      {"homogeneous, coarse", coarse, Soil::kHomogeneous, false},
      {"more loads, pitch 2.5", {20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5}, Soil::kFiveStrata, true},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    std::printf("  %s\n", x.name);
    Section s(x.grid, x.soil);
    if (x.moreLoads) cut_section::MoreLoads(s);
    const Tally t = Compare(s, x.grid, static_cast<WORD>(s.Engine()->GetStrenType()));
    ExpectSame(t);
    EXPECT_GT(t.splitAtWater, 0);
  }
}

TEST(CircleSlicer, VoidsLensesAndEveryStrengthKindAreTheListsOnes) {
  // The five strata without the clay (4 to 10 m): a void under the sand; a
  // lens of gravel inside the sand, over the void's edge, so that lines of
  // one polygon follow each other; the strength increase by depth in the
  // gravel below; the fill back-analysed. Then every strength kind, with
  // values for the case's own strengths.
  const Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  Section s(coarse, Soil::kFiveStrata);
  CShapeArray* strata = Strata(s);
  delete strata->GetAt(2);
  strata->RemoveAt(2);
  auto* lens = new CSpTisoPoly;
  for (const cut_section::XY& p : std::vector<cut_section::XY>{{26, 12}, {34, 13}, {38, 11}, {33, 8}, {26, 12}})
    lens->Add(p.x, p.y);
  CTisoProp& lp = *lens->GetPropPtr();
  lp.m_name = "礫";
  lp.m_gammaT = 20;
  lp.m_gammaSat = 21;
  lp.m_c = 2;
  lp.m_phi = 36;
  strata->Add(lens);
  CTisoProp& gravel = *static_cast<CSpTisoPoly*>(strata->GetAt(2))->GetPropPtr();
  gravel.m_bUseCoef = 1;
  gravel.m_c0 = 5;
  gravel.m_coefK = 2;
  gravel.m_baseLevel = 0;
  static_cast<CSpTisoPoly*>(strata->GetAt(0))->m_bGyaku = 1;
  CCase* c = s.c.get();
  c->SetGyakuC(4, 0);
  c->SetGyakuFai(28, 0);
  c->GetFixCF(0)->C = 7, c->GetFixCF(0)->Fai = 27;
  c->GetFixCF(1)->C = 9, c->GetFixCF(1)->Fai = 29;
  c->GetRepCF()->C = 11, c->GetRepCF()->Fai = 31;
  c->GetStg1EnginePtr()->GyakuRepeat = 1;
  c->GetStg1EnginePtr()->GyakuInC = 3;
  c->GetStg1EnginePtr()->GyakuInFai = 33;
  int voids = 0;
  long long slow = 0;
  for (WORD kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    std::printf("  strength kind %d\n", kind);
    const Tally t = Compare(s, coarse, kind);
    ExpectSame(t);
    voids += t.hanging;
    slow += t.slow;
  }
  // The void and the lens gave void lines and lines of one polygon in a row;
  // the strength increase needed the slice's centroid.
  EXPECT_GT(voids, 0);
  EXPECT_GT(slow, 0);
}

// The ordering of a slice's lines, shared by both ways (so the comparisons
// above cannot see a fault in it): lines as plain elevations at the two
// edges and a stratum name for the shape; the orders worked out by hand.
struct SortLine {
  double left, right;
  const char* shape;
};

struct SortLines {
  std::vector<SortLine> v;
  int Size() const { return static_cast<int>(v.size()); }
  double Left(int i) const { return v[static_cast<size_t>(i)].left; }
  double Right(int i) const { return v[static_cast<size_t>(i)].right; }
  const char* Shape(int i) const { return v[static_cast<size_t>(i)].shape; }
  void Swap(int i, int j) { std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]); }
};

TEST(CircleSlicer, LinesSortTopDownWithTheUpperPolygonFirstWhereTheyMeet) {
  static const char kFill[] = "fill", kSand[] = "sand", kLens[] = "lens", kA[] = "a", kB[] = "b";
  const struct {
    const char* name;
    std::vector<SortLine> in, out;
  } cases[] = {
      // Top down already, each boundary as the bottom of the polygon above
      // and then the top of the one below: nothing moves.
      {"strata top down",
       {{20, 18, kFill}, {15, 15, kFill}, {15, 15, kSand}, {10, 10, kSand}},
       {{20, 18, kFill}, {15, 15, kFill}, {15, 15, kSand}, {10, 10, kSand}}},
      // Top down, but the boundary's lines the other way round: at line 1
      // the line above is the fill's, line 1 (sand) is not, and lines 1 and
      // 2 agree, so they change places.
      {"a boundary's lines the other way round",
       {{20, 18, kFill}, {15, 15, kSand}, {15, 15, kFill}, {10, 10, kSand}},
       {{20, 18, kFill}, {15, 15, kFill}, {15, 15, kSand}, {10, 10, kSand}}},
      // A lens listed after the stratum it lies in. i = 1: (13, 12.5) - (10,
      // 10) = (3, 2.5), 3 > 0: swap; (11, 11.5) - (13, 12.5) = (-2, -1): no.
      // i = 2: (11, 11.5) - (10, 10) = (1, 1.5), 1.5 > 0: swap.
      {"a lens after its stratum",
       {{15, 15, kSand}, {10, 10, kSand}, {13, 12.5, kLens}, {11, 11.5, kLens}},
       {{15, 15, kSand}, {13, 12.5, kLens}, {11, 11.5, kLens}, {10, 10, kSand}}},
      // Crossing lines: b - a = (6 - 5, 4.5 - 5) = (1, -0.5); the larger
      // difference, 1, is positive, so b goes first.
      {"crossing lines, the lower first", {{5, 5, kA}, {6, 4.5, kB}}, {{6, 4.5, kB}, {5, 5, kA}}},
      // a - b = (-1, 0.5): -1 decides, a stays below.
      {"crossing lines, the upper first", {{6, 4.5, kB}, {5, 5, kA}}, {{6, 4.5, kB}, {5, 5, kA}}},
      // Meeting at the left edge: a - b = (0, 1), 1 > 0: a goes first.
      {"meeting at an edge, the lower first", {{5, 4, kB}, {5, 5, kA}}, {{5, 5, kA}, {5, 4, kB}}},
      {"meeting at an edge, the upper first", {{5, 5, kA}, {5, 4, kB}}, {{5, 5, kA}, {5, 4, kB}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SortLines l{c.in};
    slice_lines::Sort(l);
    ASSERT_EQ(l.v.size(), c.out.size());
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_EQ(l.v[i].left, c.out[i].left) << i;
      EXPECT_EQ(l.v[i].right, c.out[i].right) << i;
      EXPECT_EQ(l.v[i].shape, c.out[i].shape) << i;
    }
  }
}

// The circle path takes an edge's line across a slice from the edge's slope
// and intercept, worked out once per run, where both its ends lie a
// millimetre or more outside the slice or one lies exactly on an edge;
// Across works them out per slice and moves ends within a millimetre onto
// the slice's edges. Where a shortcut answers, the heights must be Across's
// to the bit.
TEST(CircleSlicer, AnEdgesLineFromItsOwnSlopeIsAcrossOnesWhereItsEndsLieClear) {
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  {
    // Given right to left: m = (3 - 8) / (12 - 2) = -0.5, c = 8 + 0.5 * 2 = 9;
    // at 4: 9 - 2 = 7, at 10: 9 - 5 = 4.
    const CDPoint p(12, 3), q(2, 8);
    const strip_line::Segment s = strip_line::SegmentOf(&p, &q);
    EXPECT_EQ(s.lo, 2);
    EXPECT_EQ(s.hi, 12);
    ASSERT_TRUE(strip_line::Clear(s, 4, 10));
    EXPECT_EQ(strip_line::Height(s.m, s.c, 4), 7);
    EXPECT_EQ(strip_line::Height(s.m, s.c, 10), 4);
    // Its left end half a millimetre left of the strip: Across puts it on
    // the edge (height 8 there), the shortcut does not answer.
    EXPECT_FALSE(strip_line::Clear(s, 2.0005, 10));
    double l = 0, r = 0;
    ASSERT_TRUE(strip_line::Across(&p, &q, 2.0005, 10, -1e300, &l, &r));
    EXPECT_EQ(l, 8);
    EXPECT_FALSE(strip_line::EndOnEdge(s, 2.0005, 10, &l, &r));
    // Its left end exactly on the strip's left edge: 8 there, and at 6:
    // 9 - 3 = 6.
    ASSERT_TRUE(strip_line::EndOnEdge(s, 2, 6, &l, &r));
    EXPECT_EQ(l, 8);
    EXPECT_EQ(r, 6);
    // Both ends on the edges: their own heights.
    ASSERT_TRUE(strip_line::EndOnEdge(s, 2, 12, &l, &r));
    EXPECT_EQ(l, 8);
    EXPECT_EQ(r, 3);
  }
  // Ends at distances about the millimetre from strips at several places and
  // widths, both ways round, rising and falling.
  const double offsets[] = {-0.002, -0.0005, 0, 0.0005, 0.001 - 1e-12, 0.001, 0.001 + 1e-12, 0.0011,
                            0.0029, 0.003, 0.0031, 0.5, 7};
  int clear = 0, onEdge = 0, moved = 0;
  for (const double x1 : {4.0, 1234.567, -87.25, 0.1 + 0.2})
    for (const double width : {0.0005, 0.007, 0.5, 3.0})
      for (const double dl : offsets)
        for (const double dr : offsets)
          for (const double rise : {3.3, -1.7, 0.0})
            for (const bool reversed : {false, true}) {
              const double x2 = x1 + width;
              CDPoint p(x1 - dl, 10.25), q(x2 + dr, 10.25 + rise);
              if (reversed) std::swap(p, q);
              const strip_line::Segment s = strip_line::SegmentOf(&p, &q);
              double l = 0, r = 0;
              const bool across = strip_line::Across(&p, &q, x1, x2, -1e300, &l, &r);
              if (strip_line::Outside(s, x1, x2)) {
                EXPECT_FALSE(across);
              }
              SCOPED_TRACE(testing::Message() << x1 << " " << width << " " << dl << " " << dr << " " << rise);
              double el = 0, er = 0;
              if (strip_line::Clear(s, x1, x2)) {
                ++clear;
                el = strip_line::Height(s.m, s.c, x1);
                er = strip_line::Height(s.m, s.c, x2);
              } else if (!strip_line::Outside(s, x1, x2) && strip_line::EndOnEdge(s, x1, x2, &el, &er)) {
                ++onEdge;
              } else {
                moved += across;
                continue;
              }
              ASSERT_TRUE(across);
              EXPECT_EQ(bits(el), bits(l));
              EXPECT_EQ(bits(er), bits(r));
            }
  // Both sides of the shortcut were met.
  EXPECT_GT(clear, 0);
  EXPECT_GT(onEdge, 0);
  EXPECT_GT(moved, 0);
}

}  // namespace
