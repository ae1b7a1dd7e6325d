// Slicing of a sliding mass: where the slice boundaries fall, the lines and
// layers of a slice, void layers, water, areas, unit weights and weights,
// strength of the base, groups, names and points, the stored spacing
// settings and the drawing of the slice information.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/case/show_info.h"
#include "core/geometry/arc.h"
#include "core/section/suberi_work.h"
#include "core/stability/slice_list.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/section_test_util.h"
#include "tests/support/test_util.h"

namespace {

using namespace slope_test;

std::vector<double> Boundaries(CSliceList& list) {
  std::vector<double> out;
  for (int i = 0; i < list.GetSize(); ++i) out.push_back(list.GetSlicePtr(i)->GetLeftX());
  if (list.GetSize() > 0) out.push_back(list.GetSlicePtr(list.GetSize() - 1)->GetRightX());
  return out;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-6) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "boundary " << i;
}

// Two strata split by the line y = 6 from x = 0 to the ground at x = 14, with
// a vertex of that line at (8, 6).
Section TwoStrata() {
  Section s;
  Soil upper;
  upper.name = "表土";
  Soil lower;
  lower.name = "基盤";
  lower.gammaT = 19;
  lower.gammaSat = 21;
  lower.c = 20;
  lower.phi = 35;
  s.strata = {{{{0, 10}, {10, 10}, {14, 6}, {8, 6}, {0, 6}}, upper},
              {{{0, 6}, {8, 6}, {14, 6}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, lower}};
  s.slip = {{4, 10}, {16, 4}};
  return s;
}

// ---- Boundaries ----

TEST(SliceBoundaries, VerticesOverTheSlipCrossingsAndEnds) {
  SettingsGuard guard;
  SlopeCase c(TwoStrata());
  CSliceList list;
  ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 4);
  // 4 and 16 the slip ends; 10 the crest vertex and 14 the vertex (14, 6),
  // both over the slip; 12 the slip crossing y = 6. The vertex (8, 6) lies
  // below the slip (8 there) and bounds no slice.
  ExpectNear(Boundaries(list), {4, 10, 12, 14, 16});
  EXPECT_FALSE(list.IsRightUpper());
}

TEST(SliceBoundaries, NearCandidatesBecomeOne) {
  SettingsGuard guard;
  struct Row {
    double loadStart;
    std::vector<double> want;
  } rows[] = {
      {10.000004, {4, 10, 12, 14, 16}},          // within 1e-5 of the crest vertex
      {10.00002, {4, 10, 10.00002, 12, 14, 16}},  // apart
  };
  for (const Row& r : rows) {
    SlopeCase c(TwoStrata());
    CSpKaju* load = c.AddLoad();
    load->m_type = CSpKaju::TYPE_BUNPU;
    load->m_x1 = r.loadStart;
    load->m_x2 = 12;
    load->m_q1 = load->m_q2 = 10;
    CSliceList list;
    list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
    ExpectNear(Boundaries(list), r.want, 1e-7);
  }
}

TEST(SliceBoundaries, RegularSpacing) {
  SettingsGuard guard;
  // Flat ground at 10; an arc slip (the lower half of the circle about
  // (10, 10) of radius 5), or a straight V through the same points. The
  // slip vertices 5, 10, 15 leave two gaps of 5 m.
  Section arc;
  arc.ground = {{0, 10}, {30, 10}};
  arc.strata = {{{{0, 10}, {30, 10}, {30, -10}, {0, -10}}, Soil()}};
  arc.slip = {{5, 10}, {10, 5}, {15, 10}};
  arc.styles = {1, 0, 0};
  Section straight = arc;
  straight.styles = {};
  struct Row {
    const char* what;
    const Section* section;
    int mode;
    double spacing;
    std::vector<double> want;
  } rows[] = {
      {"arc, spacing under arcs", &arc, 1, 2.0, {5, 7, 9, 10, 12, 14, 15}},
      {"arc, no spacing", &arc, 0, 2.0, {5, 10, 15}},
      {"arc, a spacing equal to the gap gives none", &arc, 1, 5.0, {5, 10, 15}},
      {"arc, half the gap", &arc, 1, 2.5, {5, 7.5, 10, 12.5, 15}},
      {"arc, a spacing of zero gives none", &arc, 1, 0.0, {5, 10, 15}},
      {"straight, spacing under arcs only", &straight, 1, 2.0, {5, 10, 15}},
      {"straight, spacing everywhere", &straight, 2, 2.0, {5, 7, 9, 10, 12, 14, 15}},
      {"a spacing far below the gap is not applied", &straight, 2, 1e-6, {5, 10, 15}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CSliceList::SetEnRegDist(r.mode);
    CSliceList::SetRegDist(r.spacing);
    SlopeCase c(*r.section);
    CSliceList list;
    list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
    ExpectNear(Boundaries(list), r.want);
  }
}

TEST(SliceBoundaries, SpacingSettingsStored) {
  SettingsGuard guard;
  CSliceList::SetRegDist(2.0);
  CSliceList::SetEnRegDist(1);
  struct Block {
    void Serialize(CArchive& ar) { CSliceList::SerializeStaticMember(ar); }
  } block;
  // The spacing as a double, then the mode as a 32-bit int.
  const std::string initial = testutil::Hex("00 00 00 00 00 00 00 40 01 00 00 00");
  EXPECT_EQ(testutil::ToHex(testutil::Store(block)), testutil::ToHex(initial));

  const std::string bytes = testutil::Hex("00 00 00 00 00 00 f8 3f 02 00 00 00");  // 1.5, everywhere
  testutil::Load(block, bytes);
  EXPECT_EQ(CSliceList::GetRegDist(), 1.5);
  EXPECT_EQ(CSliceList::GetEnRegDist(), 2);

  // A short block changes nothing.
  CMemFile f(initial.substr(0, initial.size() - 1));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(CSliceList::SerializeStaticMember(ar), CArchiveException);
  EXPECT_EQ(CSliceList::GetRegDist(), 1.5);
  EXPECT_EQ(CSliceList::GetEnRegDist(), 2);
}

// ---- Lines and layers ----

TEST(SliceLayers, StratumBoundaryIsTheTopLineOfThePolygonBelow) {
  SettingsGuard guard;
  SlopeCase c(TwoStrata());
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  // Slice 12..14: the ground, the boundary at 6 (the upper polygon's bottom
  // edge and the lower one's top edge coincide; one is kept) and the base.
  CSlice* s = list.GetSlicePtr(2);
  ASSERT_EQ(s->GetDEVYsize(), 3);
  EXPECT_EQ(s->GetDEVY(0)->shape, c.Strata()->GetAt(0));
  EXPECT_EQ(s->GetDEVY(1)->shape, c.Strata()->GetAt(1));
  EXPECT_EQ(s->GetTisoCount(), 2);
  EXPECT_EQ(s->GetTisoName(0), "表土");
  EXPECT_EQ(s->GetTisoName(1), "基盤");
  EXPECT_EQ(s->GetTishituName(1), "砂質土");
  EXPECT_EQ(s->GetTisoName(2), "-");
  EXPECT_EQ(s->GetTisoName(-1), "-");
  // Heights: ground 8..6, boundary 6..6, base 6..5.
  EXPECT_NEAR(s->GetTisoHtLeft(0), 2, 1e-9);
  EXPECT_NEAR(s->GetTisoHtRight(0), 0, 1e-9);
  EXPECT_NEAR(s->GetTisoHtRight(1), 1, 1e-9);
  EXPECT_EQ(s->GetTisoHtLeft(2), 0);
  EXPECT_NEAR(s->GetDepthLeft(), 2, 1e-9);
  EXPECT_NEAR(s->GetDepthRight(), 1, 1e-9);
  // Areas: (2 + 0) / 2 * 2 = 2 and (0 + 1) / 2 * 2 = 1; weights 18 * 2 and
  // 19 * 1 (both above the water, which there is none of).
  EXPECT_DOUBLE_EQ(s->GetArea(0), 2);
  EXPECT_DOUBLE_EQ(s->GetArea(1), 1);
  EXPECT_DOUBLE_EQ(s->GetArea(2), 0);  // no segment under a straight base
  EXPECT_DOUBLE_EQ(s->GetArea(-1), 3);
  EXPECT_DOUBLE_EQ(s->GetWeight(c.get(), 0), 36);
  EXPECT_DOUBLE_EQ(s->GetWeight(c.get(), 1), 19);
  EXPECT_DOUBLE_EQ(s->GetWeight(c.get(), -1), 55);
  EXPECT_DOUBLE_EQ(s->GetGamma(c.get(), 1, 2), 21);
  // The base lies in the lower stratum.
  double C, fai;
  EXPECT_TRUE(list.GetCF(2, &C, &fai));
  EXPECT_EQ(C, 20);
  EXPECT_EQ(fai, 35);
  EXPECT_EQ(s->m_C, 20);
  // Points on the edges.
  CDPoint pts[2];
  EXPECT_EQ(s->GetPointLeft(c.Strata()->GetAt(1), pts, 2), 1);
  EXPECT_NEAR(pts[0].y, 6, 1e-9);
  EXPECT_EQ(s->GetPointRight(c->GetShape(SHAPE_PLANNED_GROUND, 0), pts), 1);
  EXPECT_NEAR(pts[0].y, 6, 1e-9);
  EXPECT_EQ(s->GetPointLeft(5).x, 9e32);
  EXPECT_NEAR(s->GetPointRight(2).y, 5, 1e-6);
}

TEST(SliceLayers, VoidUnderAStratumThatEndsAboveAnother) {
  SettingsGuard guard;
  // Stratum A (y 7..10, x 0..10) ends above stratum B (top at 5): between
  // them lies empty space.
  Section s;
  Soil a;
  a.name = "A";
  Soil b;
  b.name = "B";
  s.strata = {{{{0, 10}, {10, 10}, {10, 7}, {0, 7}}, a},
              {{{0, 5}, {15, 5}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, b}};
  s.slip = {{1, 10}, {6, 3}, {17, 3}};
  SlopeCase c(s);
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  // 1, 17 and 6 the slip vertices; 10 and 15 vertices over the slip;
  // 3.142857 and 4.571429 the crossings with y = 7 and y = 5.
  ExpectNear(Boundaries(list), {1, 1 + 15.0 / 7, 1 + 25.0 / 7, 6, 10, 15, 17});
  CSlice* slice = list.GetSlicePtr(3);  // 6..10
  ASSERT_EQ(slice->GetDEVYsize(), 4);   // A top, A bottom, B top, base
  EXPECT_FALSE(slice->IsHang(0));
  EXPECT_TRUE(slice->IsHang(1));
  EXPECT_FALSE(slice->IsHang(2));
  EXPECT_FALSE(slice->IsHang(4));
  EXPECT_EQ(slice->GetGamma(c.get(), 1, 0), 0);
  EXPECT_EQ(slice->GetWeight(c.get(), 1), 0);
  // 18 * (3 * 4) for A and 18 * (2 * 4) for B; the void weighs nothing.
  EXPECT_DOUBLE_EQ(slice->GetArea(1), 8);
  EXPECT_DOUBLE_EQ(slice->GetWeight(c.get(), -1), 216 + 144);
}

// The one-pass area and weight of a slice are exactly those of GetArea(-1)
// and GetWeight(c, -1): over two strata on a straight base, over a void,
// with a segment under an arc base, and with a stratum that has no unit
// weight (no weight at all, but its area still counts).
TEST(SliceLayers, AreaAndWeightInOnePassAreThoseApart) {
  SettingsGuard guard;
  Section voidUnder;
  Soil a;
  a.name = "A";
  voidUnder.strata = {{{{0, 10}, {10, 10}, {10, 7}, {0, 7}}, a},
                      {{{0, 5}, {15, 5}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()}};
  voidUnder.slip = {{1, 10}, {6, 3}, {17, 3}};
  Section arc;
  arc.ground = {{0, 10}, {30, 10}};
  arc.strata = {{{{0, 10}, {30, 10}, {30, -10}, {0, -10}}, Soil()}};
  arc.slip = {{5, 10}, {10, 5}, {15, 10}};
  arc.styles = {1};
  Section weightless = arc;
  Soil none;
  none.gammaT = none.gammaSat = NO_VALUE;
  weightless.strata = {{{{0, 10}, {30, 10}, {30, -10}, {0, -10}}, none}};
  const struct {
    const char* name;
    Section section;
    bool weighed;
  } cases[] = {{"two strata", TwoStrata(), true},
               {"void under a stratum", voidUnder, true},
               {"arc base", arc, true},
               {"no unit weight", weightless, false}};
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    SlopeCase c(x.section);
    CSliceList list;
    ASSERT_GT(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 0);
    for (int i = 0; i < list.GetSize(); ++i) {
      const CSlice* s = list.GetSlicePtr(i);
      double area = 0, weight = 0;
      s->GetAreaAndWeight(c.get(), &area, &weight);
      EXPECT_EQ(area, s->GetArea(-1));
      EXPECT_EQ(weight, s->GetWeight(c.get(), -1));
      EXPECT_GT(area, 0);
      EXPECT_EQ(weight != NO_VALUE, x.weighed);
    }
  }
}

TEST(SliceLayers, SegmentBelowTheChordOfAnArcBase) {
  SettingsGuard guard;
  CUnitFilter::EnableRoundValue(0);
  CSliceList::SetEnRegDist(0);
  Section s;
  s.ground = {{0, 10}, {30, 10}};
  s.strata = {{{{0, 10}, {30, 10}, {30, -10}, {0, -10}}, Soil()}};
  s.slip = {{5, 10}, {10, 5}, {15, 10}};
  s.styles = {1};
  SlopeCase c(s);
  CSliceList list;
  ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 2);
  CSlice* slice = list.GetSlicePtr(0);  // 5..10, a quarter circle of radius 5
  ASSERT_NE(slice->m_pArc, nullptr);
  const int n = slice->GetDEVYsize();
  // Quarter-circle segment: r^2 / 2 (pi/2 - 1) = 7.1349540.
  const double segment = 12.5 * (3.1415926536 / 2 - 1);
  EXPECT_NEAR(slice->GetArea(n - 1), segment, 1e-6);
  // Above the chord from (5, 10) to (10, 5): a triangle of 12.5.
  EXPECT_NEAR(slice->GetArea(-1), 12.5 + segment, 1e-6);
  EXPECT_NEAR(slice->GetWeight(c.get(), -1), 18 * (12.5 + segment), 1e-5);
  EXPECT_NEAR(slice->GetLength(), 5 * 3.1415926536 / 2, 1e-6);
  // The segment takes the unit weight of the layer above it.
  EXPECT_EQ(slice->GetGamma(c.get(), n - 1, 0), 18);
}

// ---- Water ----

TEST(SliceWater, LevelOnAStratumBoundaryMakesALayerOfNoArea) {
  SettingsGuard guard;
  Section s = TwoStrata();
  s.water = {{0, 6}, {30, 6}};
  SlopeCase c(s);
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  CSlice* slice = list.GetSlicePtr(2);  // 12..14
  ASSERT_NEAR(slice->GetLeftX(), 12, 1e-6);
  ASSERT_EQ(slice->GetDEVYsize(), 4);
  EXPECT_EQ(slice->GetDEVY(2)->shape, c.Strata()->GetAt(1));
  EXPECT_EQ(slice->GetArea(1), 0);
  // The lower stratum is under water: saturated.
  EXPECT_EQ(slice->GetGamma(c.get(), 2, 0), 21);
  EXPECT_EQ(slice->GetGamma(c.get(), 0, 0), 18);
}

// A slice 0..2 with a straight base from (0, yl) to (2, yr), the ground at
// 10 and the water at wl..wr.
struct HandSlice {
  CSlice s;
  HandSlice(double yl, double yr, double wl, double wr) {
    s.SetLeftRightX(0, 2);
    s.AddDEVY(new DEVY{10, 10, nullptr, false});
    s.AddDEVY(new DEVY{yl, yr, nullptr, false});
    CPtrArray water;
    DEVY w{wl, wr, nullptr, false};
    if (wl != NO_VALUE) water.Add(&w);
    s.SetWaterLev(&water);
  }
};

TEST(SliceWater, PoreWaterForceByTheThreeFormulas) {
  SettingsGuard guard;
  CUnitFilter::EnableRoundValue(0);
  Section none;
  none.slip = {{4, 10}, {16, 4}};
  SlopeCase c(none);
  // b = 2, base rising at 30 degrees, water 1.5 above it at both edges.
  const double rise = 2 * std::tan(30 / 180.0 * 3.1415926536);
  HandSlice h(0, rise, 1.5, rise + 1.5);
  EXPECT_NEAR(h.s.GetDepthWtoS(), 1.5, 1e-9);
  struct Row {
    int formula;
    double u;
  } rows[] = {
      {0, 34.641016},  // γw h l = 10 * 1.5 * 2 / cos 30
      {1, 25.980762},  // γw h b cos α = 10 * 1.5 * 2 * cos 30
      {2, 30.0},       // γw h b = 10 * 1.5 * 2
  };
  for (const Row& r : rows) {
    c->SetKeisanSiki(r.formula);
    EXPECT_NEAR(h.s.GetU(c.get()), r.u, 1e-6) << r.formula;
  }
  // Rounded to two decimals.
  CUnitFilter::EnableRoundValue(1);
  c->SetKeisanSiki(2);
  EXPECT_DOUBLE_EQ(h.s.GetU(c.get()), 30.0);
  // Water pressure switched off for the case.
  c->SetSuiatu1(0);
  EXPECT_EQ(h.s.GetU(c.get()), 0);
}

TEST(SliceWater, NoPoreWaterForce) {
  SettingsGuard guard;
  Section none;
  none.slip = {{4, 10}, {16, 4}};
  SlopeCase c(none);
  c->SetKeisanSiki(2);
  // The base 1e-5 above the water at the right edge.
  HandSlice above(0, 2.00001, 1, 2);
  EXPECT_EQ(above.s.GetDepthWtoS(), -1);
  EXPECT_EQ(above.s.GetU(c.get()), 0);
  // A hair less is still under water.
  HandSlice under(0, 2.000009, 1, 2);
  EXPECT_GT(under.s.GetU(c.get()), 0);
  // No water.
  HandSlice dry(0, 0, NO_VALUE, NO_VALUE);
  EXPECT_EQ(dry.s.GetU(c.get()), 0);
  EXPECT_FALSE(dry.s.IsSuibotu());
  // No width.
  CSlice thin;
  thin.SetLeftRightX(3, 3);
  thin.AddDEVY(new DEVY{10, 10, nullptr, false});
  thin.AddDEVY(new DEVY{0, 0, nullptr, false});
  CPtrArray water;
  DEVY w{5, 5, nullptr, false};
  water.Add(&w);
  thin.SetWaterLev(&water);
  EXPECT_EQ(thin.GetU(c.get()), 0);
}

// The secondary water operations on a slice 0..2 with the ground at 10..8
// and the base at 4..2.
TEST(SliceWater, RemainingAreaAndLevelsSetFromOutside) {
  SettingsGuard guard;
  CSpTisoPoly stratum;
  auto make = [&](CSlice& s) {
    s.SetLeftRightX(0, 2);
    s.AddDEVY(new DEVY{10, 8, &stratum, false});
    s.AddDEVY(new DEVY{4, 2, nullptr, false});
  };
  CPtrArray none;
  {
    CSlice s;
    make(s);
    s.SetRemainArea(20, 0);  // the whole slice: 2 · (6 + 6) / 2
    EXPECT_DOUBLE_EQ(s.GetRemainArea(), 12);
    s.SetRemainArea(9, 3);  // between the two levels: 2 · 6
    EXPECT_DOUBLE_EQ(s.GetRemainArea(), 12);
    s.SetRemainArea(3, 9);
    EXPECT_EQ(s.GetRemainArea(), 0);
    s.SetRemainArea(20, 11);  // the lower level above the ground
    EXPECT_EQ(s.GetRemainArea(), 0);
    // Water at 5 raises the lower level: 2 · (5 + 3) / 2.
    CDPoint right(3, 5);
    s.SetWaterLevCrWL(&none, &right);
    EXPECT_TRUE(s.IsExtendedWater());
    EXPECT_EQ(s.GetDEVYsize(), 3);  // the layer was split at the water
    s.SetRemainArea(20, 0);
    EXPECT_DOUBLE_EQ(s.GetRemainArea(), 8);
  }
  {
    // A point on the left side with flag 0 sets no level.
    CSlice s;
    make(s);
    CDPoint left(-1, 5);
    s.SetWaterLevCrWL(&none, &left);
    EXPECT_FALSE(s.HasWater());
    EXPECT_EQ(s.GetDEVYsize(), 2);
  }
  {
    // A level inside the slice splits it.
    CSlice s;
    make(s);
    s.SetWaterLevStWL(&none, 6, false);
    EXPECT_EQ(s.GetDEVYsize(), 3);
    EXPECT_FALSE(s.IsSuibotu());
    EXPECT_EQ(s.GetTansuiArea(), 0);
  }
  {
    // A level over the ground stands on it as ponded water, 2 · (2 + 4) / 2.
    CSlice s;
    make(s);
    s.SetWaterLevStWL(&none, 12, true);
    ASSERT_EQ(s.GetDEVYsize(), 3);
    EXPECT_EQ(s.GetDEVY(0)->shape, nullptr);
    EXPECT_TRUE(s.IsSuibotu());
    EXPECT_DOUBLE_EQ(s.GetTansuiArea(), 6);
    EXPECT_EQ(s.GetGamma(nullptr, 0, 0), CCase::GetGammaW());
    EXPECT_EQ(s.GetTisoName(0), "水");
  }
}

TEST(SliceListCheck, CalculableCase) {
  SettingsGuard guard;
  plat::ScopedHeadlessUi ui;
  SlopeCase ready(Straight());
  CSliceList list;
  EXPECT_EQ(list.CheckFsCalculatable(ready.get()), 0);
  EXPECT_EQ(list.GetSize(), 2);
  Section above;
  above.slip = {{0, 20}, {30, 15}};
  SlopeCase high(above);
  EXPECT_EQ(list.CheckFsCalculatable(high.get()), 8);  // no slices
  Section noSlip;
  SlopeCase missing(noSlip);
  EXPECT_EQ(list.CheckFsCalculatable(missing.get()), 1);  // the case's own check
  EXPECT_EQ(ui->Shown().size(), 1u);
}

// ---- Strength ----

TEST(SliceStrength, ByStrengthKind) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  SlopeCase c(s);
  c->SetGyakuC(7, 0);
  c->SetGyakuFai(25, 0);
  Ccf spec1;
  spec1.C = 3;
  spec1.Fai = 33;
  c->SetFixCF(0, &spec1);
  Ccf spec2;
  spec2.C = 4;
  spec2.Fai = 34;
  c->SetFixCF(1, &spec2);
  c->SetRepCF(6, 36);
  struct Row {
    int kind;
    bool ok;
    double C, fai;
  } rows[] = {
      {0, true, 7, 25},  {1, true, 0, 25},  {2, true, 10, 30}, {3, true, 0, 30},
      {4, true, 3, 33},  {5, true, 4, 34},  {6, true, 6, 36},  {7, true, 0, 36},
      {8, false, NO_VALUE, NO_VALUE},
  };
  for (const Row& r : rows) {
    auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
    for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, static_cast<WORD>(r.kind));
    CSliceList list;
    ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(list.GetSlicePtr(0)->m_strengthKind, r.kind);
    double C = 1, fai = 1;
    EXPECT_EQ(list.GetCF(0, &C, &fai), r.ok) << r.kind;
    EXPECT_EQ(C, r.C) << r.kind;
    EXPECT_EQ(fai, r.fai) << r.kind;
    EXPECT_EQ(list.IsValidCFai(c.get()), r.ok ? 1 : 0) << r.kind;
    EXPECT_EQ(list.GetSlicePtr(0)->IsGyaku(), r.kind <= 1 ? 1 : 0) << r.kind;
  }
}

TEST(SliceStrength, BackAnalysedStratumAndStrengthIncrease) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  SlopeCase c(s);
  CStg1Engine* e = c->GetStg1EnginePtr();
  e->GyakuInC = 12;
  e->GyakuInFai = 22;
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  CSpTisoPoly* poly = static_cast<CSpTisoPoly*>(c.Strata()->GetAt(0));
  CSlice* slice = list.GetSlicePtr(0);
  double C, fai;

  // Strength increasing with depth below 12: at the base under the
  // centroid of slice 4..10 (x = 8, base 8), C = 5 + 2 * (12 - 8) = 13.
  c.Prop(0).m_bUseCoef = 1;
  c.Prop(0).m_c0 = 5;
  c.Prop(0).m_coefK = 2;
  c.Prop(0).m_baseLevel = 12;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_NEAR(C, 13, 1e-6);
  // Above the reference elevation: C0.
  c.Prop(0).m_baseLevel = 5;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_EQ(C, 5);
  c.Prop(0).m_bUseCoef = 0;

  // A marked stratum takes the engine's values.
  poly->m_bGyaku = 1;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_EQ(C, 12);
  EXPECT_EQ(fai, 22);
  EXPECT_EQ(slice->IsGyaku(), 1);

  // Kind 6: the repeated strength while the back-analysis switch is off;
  // with it on, the engine's values for a marked stratum (and the copy of
  // the kind is cleared).
  c->SetRepCF(6, 36);
  slice->m_strengthKind = slice->m_strengthKindCopy = 6;
  e->GyakuRepeat = 0;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_EQ(C, 6);
  EXPECT_EQ(slice->m_strengthKindCopy, 6);
  e->GyakuRepeat = 1;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_EQ(C, 12);
  EXPECT_EQ(slice->m_strengthKindCopy, 0);
  poly->m_bGyaku = 0;
  slice->m_strengthKind = 7;
  ASSERT_TRUE(list.GetCF(0, &C, &fai));
  EXPECT_EQ(C, 0);
  EXPECT_EQ(fai, 36);
}

// ---- Groups ----

TEST(SliceGroups, OneRowPerBasePieceAndStrength) {
  SettingsGuard guard;
  // Straight 1..4 and 4..10 (of another strength), an arc from 10 to 16
  // through (13, 1), cut at 12 and 15 by the regular spacing, and straight
  // again to the ground at 19.
  Section s;
  s.slip = {{1, 10}, {4, 8}, {10, 3}, {13, 1}, {16, 3}, {19, 1}};
  s.styles = {0, 0, 1, 0, 0, 0};
  SlopeCase c(s);
  auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
  slip->SetStrengthType(1, 4);
  Ccf given;
  given.C = 1;
  given.Fai = 20;
  c->SetFixCF(0, &given);
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  ExpectNear(Boundaries(list), {1, 4, 10, 12, 13, 15, 16, 19});
  EXPECT_EQ(list.GetKukanSize(), 4);
  EXPECT_TRUE(list.IsGroupHead(0));
  EXPECT_TRUE(list.IsGroupHead(1));
  EXPECT_TRUE(list.IsGroupHead(2));
  EXPECT_FALSE(list.IsGroupHead(3));
  int first = -1, last = -1;
  CDPoint left, right;
  bool isArc = false;
  CArc arc;
  ASSERT_TRUE(list.GetKukanInfo(2, &first, &last, &left, &right, &isArc, &arc));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 5);
  EXPECT_TRUE(isArc);
  EXPECT_NEAR(left.x, 10, 1e-9);
  EXPECT_NEAR(left.y, 3, 1e-6);
  EXPECT_NEAR(right.x, 16, 1e-9);
  EXPECT_NEAR(right.y, 3, 1e-6);
  EXPECT_NEAR(arc.GetStart().x, 10, 1e-6);
  EXPECT_NEAR(arc.GetEnd().x, 16, 1e-6);
  EXPECT_FALSE(list.GetKukanInfo(4, &first, &last, &left, &right, &isArc, &arc));

  // A range of slices is a group of its own.
  list.SetRange(3, 4);
  EXPECT_EQ(list.GetKukanSize(), 6);
  list.SetSeparateRange(false);
  EXPECT_EQ(list.GetKukanSize(), 4);
}

// ---- Extent ----

TEST(SliceListExtent, RectWidthHeightAndThickness) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  SlopeCase c(s);
  CSliceList list;
  double l = 1, t = 1, r = 1, b = 1;
  list.GetRect(&l, &t, &r, &b);
  EXPECT_EQ(l + t + r + b, 0);  // empty
  EXPECT_EQ(list.GetTotalWidth(), 0);
  EXPECT_EQ(list.GetTotalBottom(), 9e32);
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  list.GetRect(&l, &t, &r, &b);
  EXPECT_NEAR(l, 4, 1e-9);
  EXPECT_NEAR(t, 10, 1e-6);
  EXPECT_NEAR(r, 16, 1e-7);
  EXPECT_NEAR(b, 4, 1e-6);
  EXPECT_NEAR(list.GetTotalWidth(), 12, 1e-7);
  EXPECT_NEAR(list.GetTotalHight(), 6, 1e-6);
  // Mean thickness 18 / 12, greatest 3 at x = 10.
  EXPECT_NEAR(list.GetH(0), 1.5, 1e-9);
  EXPECT_NEAR(list.GetH(1), 3, 1e-6);
}

// ---- Drawing ----

TEST(SliceListDraw, LabelsThatTheFlagsSelect) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  SlopeCase c(s);
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  section_test::TestView v;
  SHOWINFO info;
  list.Draw(&v.view, &info);  // nothing shown
  EXPECT_TRUE(v.dc.Ops().empty());
  list.Draw(&v.view, nullptr);
  EXPECT_TRUE(v.dc.Ops().empty());

  info.Show = info.Area = info.Gamma = info.Weight = info.C = info.Fai = info.Theta = info.Length = info.U = 1;
  list.Draw(&v.view, &info);
  std::vector<std::string> texts;
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text.str());
  // Slice 1: area 9, γ 18, weight 162, then C, φ, θ (26.565° falling to
  // the right), L and U.
  const std::vector<std::string> first = {"A 9.00", "γ18.00", "W 162.00", "Ｃ10.000", "φ30.000",
                                          "θ26.565", "L 6.708", "U0.000"};
  ASSERT_GE(texts.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 8), first);
  // Slice labels in dark blue, joined to the base by a red leader.
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Text))
    if (op.text.Find("Ｃ") == 0) {
      EXPECT_EQ(op.color, RGB(0, 0, 128));
    }
  bool leader = false;
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Line)) leader = leader || op.pen.color == RGB(255, 0, 0);
  EXPECT_TRUE(leader);
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Text).front().font.faceName, "ＭＳ ゴシック");
}

TEST(SliceListDraw, ARangeCarriesOneNumber) {
  SettingsGuard guard;
  Section s = TwoStrata();
  SlopeCase c(s);
  CSliceList list;
  ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 4);
  list.SetRange(1, 2);
  section_test::TestView v;
  SHOWINFO info;
  info.Show = info.Number = 1;
  list.Draw(&v.view, &info);
  std::vector<std::string> texts;
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text.str());
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3"}));
  // Five edges less the one inside the range.
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Line).size(), 4u);
}

// Drawn small, the slices of the two-strata section are narrower than their
// numbers (slice 1 spans x 4-8 at 1 unit a metre, its number is 6 units
// wide): each number stays centred over its slice and goes up a line where
// it would come nearer than half a letter (3 units) to its neighbour's.
TEST(SliceListDraw, NumbersOfNarrowSlicesStandApart) {
  SettingsGuard guard;
  Section s = TwoStrata();
  s.slip = {{1, 10}, {4, 5}, {8, 4.5}, {16, 4}};
  SlopeCase c(s);
  CSliceList list;
  ASSERT_GT(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 3);
  section_test::TestView v;
  v.view.m_scale = 1.0;
  SHOWINFO info;
  info.Show = info.Number = 1;
  list.Draw(&v.view, &info);
  struct Box {
    int left, right, top, bottom;
  };
  std::vector<Box> boxes;
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Text)) {
    const int w = std::abs(op.font.width) * op.text.GetLength();  // one byte a digit
    const CPoint p = op.pts.front();
    boxes.push_back({p.x - w / 2, p.x - w / 2 + w, p.y - 12, p.y});
  }
  ASSERT_EQ(boxes.size(), static_cast<size_t>(list.GetSize()));
  bool lifted = false;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const CDPoint mid(list.GetSlicePtr(static_cast<int>(i))->GetCenterX(), 0);
    EXPECT_NEAR((boxes[i].left + boxes[i].right) / 2.0, v.view.LPtoDP(&mid).x, 1.0) << "slice " << i + 1;
    for (size_t k = 0; k < i; ++k) {
      const Box& a = boxes[i];
      const Box& b = boxes[k];
      const bool apart = a.left >= b.right + 3 || b.left >= a.right + 3 || a.top >= b.bottom + 3 || b.top >= a.bottom + 3;
      EXPECT_TRUE(apart) << "numbers " << k + 1 << " and " << i + 1;
      lifted = lifted || a.bottom <= b.top || b.bottom <= a.top;
    }
  }
  EXPECT_TRUE(lifted) << "the fixture's slices are wide enough for their numbers";
}

}  // namespace
