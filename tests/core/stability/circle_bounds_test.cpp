// The circle path's working slip and slice boundaries: for every piece of
// every trial circle of a search grid on the cut of tests/support/cut_section.h,
// exactly (bit for bit) what the slice list of the search builds from the
// piece: the working slip CreateSlice makes of the case's slip surface, and
// the boundaries SetXArray finds with it. Few pieces may be left to the
// general way; none may differ.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/center_mesh.h"
#include "core/stability/circle/circle_bounds.h"
#include "core/stability/circle/circle_cut.h"
#include "core/stability/rep_engine.h"
#include "core/stability/slice_list.h"
#include "platform/core/no_value.h"
#include "tests/support/cut_section.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using cut_section::Grid;
using cut_section::Soil;

// The program-wide regular spacing, put back when the test ends.
class Spacing {
 public:
  Spacing(int mode, double d) : m_mode(CSliceList::GetEnRegDist()), m_d(CSliceList::GetRegDist()) {
    CSliceList::SetEnRegDist(mode);
    CSliceList::SetRegDist(d);
  }
  ~Spacing() {
    CSliceList::SetEnRegDist(m_mode);
    CSliceList::SetRegDist(m_d);
  }

 private:
  int m_mode;
  double m_d;
};

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
  return true;
}

// The general way, as SearchValues::Compute takes it: the piece made the
// case's working slip, the list's working slip and boundaries. False when
// the list makes no working slip of records.
bool GeneralWay(CCase* c, CSliceList& list, CSpSuberiWork* p, circle::Piece* general, std::vector<double>* expected) {
  c->SetSuberiRep(p->TransSpSlide(0xFFFFFFFFu));
  list.CreateSlice(c, nullptr, nullptr, nullptr);
  if (!list.GetWorkSlip() || !circle::PieceOf(*list.GetWorkSlip(), general)) return false;
  list.SetXArray(c, nullptr, nullptr, nullptr);
  expected->clear();
  for (int i = 0; i < list.GetXSize(); ++i) expected->push_back(list.GetX(i));
  return true;
}

struct Tally {
  int pieces = 0;      // pieces compared
  int searched = 0;    // of them, pieces the search's area test keeps
  int fallbacks = 0;   // pieces Build left to the general way
  int searchedFallbacks = 0;
  int differences = 0;
  int boundaries = 0;  // boundaries compared, all pieces together
};

// Every piece of every circle of the grid (the search's trial circle, cut
// as the search cuts it), the general path's working slip and boundaries
// beside Build's.
Tally CompareGrid(cut_section::Section& s, const Grid& g) {
  CCase* c = s.c.get();
  auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  CShapeArray* strata = ground->GetPolyArray();
  const CDPoint bottom = strata->Bottom(), left = strata->Left(), right = strata->Right();

  CSpSuberi trial;
  for (int i = 0; i < 3; ++i) trial.Add(CDPoint(0, 0));
  trial.SetStyle(0, 1);
  const WORD strength = static_cast<WORD>(s.Engine()->GetStrenType());
  trial.SetStrengthType(0, strength);
  trial.SetStrengthType(1, strength);

  // As SearchValues keeps its list through a run.
  CSliceList list;
  list.SetCorrectSlip(false);
  list.SetSteadySection(true);
  circle::Bounds bounds(c);
  circle::Piece piece, general, work;
  std::vector<double> expected, xs;
  Tally t;
  CShapeArray pieces;
  // The search's centres and radii (the last radius is the end of the range).
  const CCenterMesh& mesh = s.Engine()->GetArcSet(0)->m_CenterMesh;
  const std::vector<double> radii = TrialSequence(g.r0 - g.dr, g.r1, g.dr);
  for (int ix = 0; ix < mesh.GetCountX(); ++ix)
    for (int iy = 0; iy < mesh.GetCountY(); ++iy)
      for (double r : radii) {
        const CDPoint centre = mesh.IndexToPosition(ix, iy);
        const double cx = centre.x, cy = centre.y;
        CArc arc;
        arc.SetParam(&centre, r, 3.1415926536, 0);
        *trial.GetAt(0) = arc.GetStart();
        *trial.GetAt(1) = arc.GetMid(0.5);
        *trial.GetAt(2) = arc.GetEnd();
        trial.CorrectSlideObj(ground, &pieces, true);
        for (CShape* shape : pieces) {
          auto* p = dynamic_cast<CSpSuberiWork*>(shape);
          if (!p || !circle::PieceOf(*p, &piece)) continue;
          if (!GeneralWay(c, list, p, &general, &expected)) continue;

          ++t.pieces;
          const bool searched = !(p->Bottom().y < bottom.y + 0.01) && !(p->Left().x < left.x + 0.01) &&
                                !(p->Right().x > right.x - 0.01);
          t.searched += searched;
          if (!bounds.Build(piece, &work, &xs)) {
            ++t.fallbacks;
            t.searchedFallbacks += searched;
            continue;
          }
          t.boundaries += static_cast<int>(xs.size());
          const std::string diff = circle::DiffPieces(general, work);
          if (!diff.empty() || !SameBits(expected, xs)) {
            if (++t.differences <= 3)
              ADD_FAILURE() << "centre " << cx << ", " << cy << " r " << r << ": "
                            << (diff.empty() ? "boundaries differ" : diff) << " (" << expected.size() << " vs "
                            << xs.size() << " boundaries)";
          }
        }
        pieces.DeleteAll();
      }
  c->SetSuberiRep(nullptr);
  return t;
}

struct GridCase {
  const char* name;
  Grid grid;
  Soil soil;
  bool moreLoads;
  int spacingMode;  // the program-wide regular spacing
  double spacing;
  double shift = 0;  // the whole section and grid moved this far in x
};

// The section and the search grid moved by dx: the ground, its strata, the
// water line and the loads.
void Shift(cut_section::Section& s, double dx) {
  auto* ground = static_cast<CSpTikei*>(s.c->GetShape(SHAPE_PLANNED_GROUND, 0));
  ground->ShiftShape(dx, 0);
  for (CShape* poly : *ground->GetPolyArray()) poly->ShiftShape(dx, 0);
  s.c->GetShape(SHAPE_WATER, 0)->ShiftShape(dx, 0);
  for (CShape* shape : *s.c->GetSpArray(SHAPE_LOAD)) {
    auto* load = static_cast<CSpKaju*>(shape);
    load->m_x1 += dx;
    load->m_x2 += dx;
  }
  CCenterMesh& mesh = s.Engine()->GetArcSet(0)->m_CenterMesh;
  mesh.m_dXStart += dx;
  mesh.m_dXEnd += dx;
}

TEST(CircleBounds, EveryPieceOfTheSearchGridsIsExact) {
  const Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const GridCase cases[] = {
      // The fingerprint test's grids: circles through every stratum and the
      // water line, regular boundaries under arcs every 2 m (the default).
      {"five strata, pitch 3", coarse, Soil::kFiveStrata, false, 1, 2.0},
      {"five strata, pitch 2.5", {20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5}, Soil::kFiveStrata, false, 1, 2.0},
      {"five strata, near the toe", {30, 39, 1, 22, 31, 1, 12, 31, 1}, Soil::kFiveStrata, false, 1, 2.0},
      {"homogeneous", coarse, Soil::kHomogeneous, false, 1, 2.0},
      // The ends of a second distributed load on the bench.
      {"more loads", coarse, Soil::kFiveStrata, true, 1, 2.0},
      // Regular boundaries in every gap, at an odd spacing; and none.
      {"spacing everywhere", coarse, Soil::kFiveStrata, false, 2, 0.7},
      {"no spacing", coarse, Soil::kFiveStrata, false, 0, 2.0},
      // x = 0 in the middle of the slope: pieces wholly left of it, across
      // it and wholly right of it (the boundaries of a piece that leaves
      // x = 0 out are gathered by x, the others in the list's own order).
      {"across x = 0", coarse, Soil::kFiveStrata, true, 1, 2.0, -30},
      {"across x = 0, spacing everywhere", coarse, Soil::kFiveStrata, false, 2, 0.7, -30},
  };
  for (const GridCase& x : cases) {
    SCOPED_TRACE(x.name);
    Spacing spacing(x.spacingMode, x.spacing);
    cut_section::Section s(x.grid, x.soil);
    if (x.moreLoads) cut_section::MoreLoads(s);
    if (x.shift != 0) Shift(s, x.shift);
    const Tally t = CompareGrid(s, x.grid);
    std::printf("[ %s ] pieces %d (search keeps %d), fallbacks %d (%d kept by the search), boundaries %d\n", x.name,
                t.pieces, t.searched, t.fallbacks, t.searchedFallbacks, t.boundaries);
    EXPECT_GT(t.searched, 500);
    EXPECT_EQ(t.differences, 0);
    // Well under one in a hundred pieces goes the general way.
    EXPECT_LE(t.searchedFallbacks * 200, t.searched);
  }
}

// A piece of two or three vertices; arc k (given by its centre and radius,
// from angle a0 to a1) on vertex k when r > 0.
circle::Piece MakePiece(std::vector<CDPoint> pts, std::vector<circle::Arc> arcs) {
  circle::Piece p;
  p.n = static_cast<int>(pts.size());
  for (int i = 0; i < p.n && i < circle::Piece::kMaxPoints; ++i) {
    p.pts[i] = pts[static_cast<size_t>(i)];
    p.pts[i].flag = i < static_cast<int>(arcs.size()) && arcs[static_cast<size_t>(i)].r > 0 ? i : -1;
  }
  p.nArcs = static_cast<int>(arcs.size());
  for (int i = 0; i < p.nArcs; ++i) p.arcs[i] = arcs[static_cast<size_t>(i)];
  p.nStrengths = p.n < circle::Piece::kMaxPoints ? p.n : circle::Piece::kMaxPoints;
  return p;
}

TEST(CircleBounds, PiecesItCannotTakeGoTheGeneralWay) {
  cut_section::Section s;
  circle::Bounds bounds(s.c.get());
  circle::Piece work;
  std::vector<double> xs;
  // A lower arc of the circle about (30, 25), r 15, from 210 to 330 degrees:
  // ends at 30 -+ 15 cos 30 = 17.0096 / 42.9904, 25 - 15 sin 30 = 17.5.
  constexpr double kPi = 3.14159265358979;
  const circle::Arc low{30, 25, 15, 210 * kPi / 180, 330 * kPi / 180};
  const CDPoint a(30 - 15 * std::cos(kPi / 6), 17.5), b(30 + 15 * std::cos(kPi / 6), 17.5);
  // A zero radius puts the middle point at the centre (30, 17.5), on the
  // line of both ends: no circle runs through the three.
  const circle::Arc flat{30, 17.5, 1e-300, 0, 0};
  const struct {
    const char* name;
    circle::Piece piece;
    bool built;
  } cases[] = {
      {"one arc", MakePiece({a, b}, {low}), true},
      {"an arc and a straight end", MakePiece({a, b, CDPoint(b.x + 1, 20)}, {low}), true},
      {"an arc on the last vertex", MakePiece({CDPoint(10, 17.5), a}, {circle::Arc{}, low}), false},
      {"no circle through the three points", MakePiece({a, b}, {flat}), false},
      {"running from right to left", MakePiece({b, a}, {circle::Arc{30, 25, 15, 330 * kPi / 180, 210 * kPi / 180}}),
       false},
      {"one vertex", MakePiece({a}, {}), false},
      {"more vertices than a piece holds", [&] {
         circle::Piece p = MakePiece({a, b}, {low});
         p.n = circle::Piece::kMaxPoints + 1;
         return p;
       }(), false},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    EXPECT_EQ(bounds.Build(x.piece, &work, &xs), x.built);
  }
}

// Arcs that reach beyond their ends in x (past angle pi at the left, past
// angle 0 at the right): the extent of the slip, and so its boundaries, comes
// from the arc's own extreme there, exactly as the list finds it.
TEST(CircleBounds, ArcsReachingBeyondTheirEndsAreExact) {
  cut_section::Section s;
  CCase* c = s.c.get();
  // A load ending at 44.9, between the second arc's end (44.77) and its
  // rightmost point (45).
  cut_section::AddStripLoad(c, 44.9, 60, 10);
  CSliceList list;
  list.SetCorrectSlip(false);
  list.SetSteadySection(true);
  circle::Bounds bounds(c);
  constexpr double kPi = 3.14159265358979;
  auto at = [&](double degrees) {
    return CDPoint(30 + 15 * std::cos(degrees * kPi / 180), 25 + 15 * std::sin(degrees * kPi / 180));
  };
  const struct {
    const char* name;
    double from, to;     // degrees
    double first, last;  // the first and last boundary, by hand
  } cases[] = {
      // From (30 + 15 cos 170, ...) = (15.228, 27.60) past pi, whose
      // leftmost point 30 - 15 = 15 is the crest load's end; to (37.5, 12.01).
      {"past pi", 170, 300, 15, 37.5},
      // From (15.90, 19.87) past 2 pi to 10 degrees (44.77, 27.60): the
      // rightmost point 30 + 15 = 45 keeps the load's end 44.9.
      {"past 2 pi", 200, 10, 15.90, 44.9},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    const circle::Piece piece =
        MakePiece({at(x.from), at(x.to)}, {circle::Arc{30, 25, 15, x.from * kPi / 180, x.to * kPi / 180}});
    std::unique_ptr<CSpSuberiWork> p(circle::MakeWork(piece));
    circle::Piece general, work;
    std::vector<double> expected, xs;
    ASSERT_TRUE(GeneralWay(c, list, p.get(), &general, &expected));
    ASSERT_TRUE(bounds.Build(piece, &work, &xs));
    EXPECT_EQ(circle::DiffPieces(general, work), "");
    EXPECT_TRUE(SameBits(expected, xs));
    ASSERT_GE(xs.size(), 2u);
    EXPECT_NEAR(xs.front(), x.first, 0.01);
    EXPECT_NEAR(xs.back(), x.last, 0.01);
  }
  c->SetSuberiRep(nullptr);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
