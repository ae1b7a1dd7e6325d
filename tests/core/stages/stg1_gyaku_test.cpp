// The stage-1 back-analysis of C and φ over listed circles, the forces from
// entered moments, the back-analysed strata flags and the slice lists of
// the stage-1 reports.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "tests/core/stability/search_case.h"
#include "tests/core/stages/stg1_fixtures.h"

namespace {

// Rounding on (the digits at their defaults: C 2, φ 4, tan φ 6, Fs 3).
using Rounding = stg1_test::RoundingOn;

struct Circle {
  double c0, tanFai0;
  double so, l, nu, t;  // ΣS outside, Σl and Σ(N - U) inside the strata, ΣT
};

// A back-analysis result as the search leaves it (φ0 from tan φ0).
CRepPointGyaku* Point(const Circle& k) {
  auto* p = new CRepPointGyaku;
  p->m_C0 = k.c0;
  p->m_TanFai0 = k.tanFai0;
  p->m_Fai0 = std::atan(k.tanFai0) * 180 / 3.1415926536;
  p->m_SumSFixed = k.so;
  p->m_SumL = k.l;
  p->m_SumNU = k.nu;
  p->m_SumT = k.t;
  return p;
}

// The circles as the listed results of the back-analysis engine, in order.
void SetResults(CStg1Engine& e, const std::vector<Circle>& circles) {
  CRepEngine* g = e.GetGyakuEngine();
  auto* mesh = new CRepMesh(1, 1);
  mesh->SetRepType(REPTYPE_GYAKU);
  auto* node = new CRepPointGyaku;
  for (const Circle& k : circles) node->AddChild(Point(k));
  mesh->SetRepPoint(0, 0, node);
  g->DeleteResultAll();
  g->SetResultMesh(mesh);
  g->GetSerial(true);
}

CRepPointGyaku* At(CStg1Engine& e, int i) { return dynamic_cast<CRepPointGyaku*>(e.GetGyakuEngine()->GetSerialAt(i)); }

// A: the worked example. B: a weaker circle that needs more strength.
// C: a circle without driving force. D: C0 = 0, which needs no strength.
const std::vector<Circle> kCircles = {
    {20, 0.5, 50, 10, 200, 100},
    {40, 0.5, 40, 8, 160, 100},
    {30, 0.5, 10, 1, 10, 0.000001},
    {0, 0.5, 10, 1, 10, 10},
};

TEST(Stg1Gyaku, CFixedAdoptsTheLargestPhiAndRecomputesTheSafetyFactors) {
  Rounding r;
  CStg1Engine e;
  SetResults(e, kCircles);
  ASSERT_EQ(e.GetGyakuEngine()->GetSerialSize(), 4);
  e.GyakuKotei = 0;
  e.GyakuInC = 10;
  e.GyakuRepNQK = 1;  // the earthquake case: safety factors go to load case 1
  e.CalcGyakuCFai();

  // A: tan φ = (1 - 10/20)·0.5 = 0.25; φ = atan 0.25 = 14.03624°, 4 decimals 14.0362.
  // B: tan φ = (1 - 10/40)·0.5 = 0.375; φ = atan 0.375 = 20.55605°, 20.5560.
  EXPECT_NEAR(At(e, 0)->GetTanfai(), 0.25, 1e-9);
  EXPECT_NEAR(At(e, 0)->GetFai(), 14.0362, 1e-9);
  EXPECT_NEAR(At(e, 1)->GetTanfai(), 0.375, 1e-9);
  EXPECT_NEAR(At(e, 1)->GetFai(), 20.556, 1e-9);
  EXPECT_EQ(At(e, 1)->GetC(), 10);
  // D (C0 = 0) takes no part.
  EXPECT_EQ(At(e, 3)->GetC(), NO_VALUE);
  EXPECT_EQ(At(e, 3)->GetFai(), NO_VALUE);
  // The largest φ is adopted and written back into the given values.
  EXPECT_NEAR(e.GyakuOutFai, 20.556, 1e-9);
  EXPECT_NEAR(e.GyakuOutTanFai, 0.375, 1e-9);
  EXPECT_EQ(e.GyakuOutC, 10);
  EXPECT_EQ(e.GyakuInFai, e.GyakuOutFai);
  EXPECT_EQ(e.GyakuInTanFai, e.GyakuOutTanFai);

  // With C 10 and tan φ 0.375 (every listed circle, D included):
  // A: Scf = 200·0.375 + 10·10 = 175; Fs = (50 + 175) / 100 = 2.25.
  // B: Scf = 160·0.375 + 10·8 = 140; Fs = (40 + 140) / 100 = 1.80.
  // C: T = 0.000001 gives none.
  // D: Scf = 10·0.375 + 10·1 = 13.75; Fs = (10 + 13.75) / 10 = 2.375.
  EXPECT_NEAR(At(e, 0)->GetFs(1), 2.25, 1e-9);
  EXPECT_NEAR(At(e, 1)->GetFs(1), 1.80, 1e-9);
  EXPECT_EQ(At(e, 2)->GetFs(1), NO_VALUE);
  EXPECT_NEAR(At(e, 3)->GetFs(1), 2.375, 1e-9);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(e, i)->GetFs(0), NO_VALUE) << i;
  EXPECT_NEAR(e.GyakuMinFs, 1.80, 1e-9);
  // B governs: its Fs is the minimum and its φ the adopted one.
  EXPECT_EQ(e.GetGyakuMinFsID(), 1);

  // In the normal case (GyakuRepNQK 0) the values go to load case 0.
  e.GyakuInC = 10;
  e.GyakuRepNQK = 0;
  e.CalcGyakuCFai();
  EXPECT_NEAR(At(e, 0)->GetFs(0), 2.25, 1e-9);
  EXPECT_EQ(At(e, 0)->GetFs(1), NO_VALUE);
  EXPECT_EQ(e.GetGyakuMinFsID(), 1);
}

TEST(Stg1Gyaku, WithoutAnAdoptableStrengthNothingIsComputed) {
  Rounding r;
  CStg1Engine e;
  SetResults(e, kCircles);
  // C fixed above every C0: every φ is negative (A: (1 - 50/20)·0.5 = -0.75).
  e.GyakuKotei = 0;
  e.GyakuInC = 50;
  e.CalcGyakuCFai();
  EXPECT_LT(At(e, 0)->GetTanfai(), 0);
  EXPECT_EQ(e.GyakuOutFai, NO_VALUE);
  EXPECT_EQ(e.GyakuOutTanFai, NO_VALUE);
  EXPECT_EQ(e.GyakuInFai, NO_VALUE);
  EXPECT_EQ(e.GyakuMinFs, NO_VALUE);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(e, i)->GetFs(0), NO_VALUE) << i;
  EXPECT_EQ(e.GetGyakuMinFsID(), -1);

  // C fixed without a given C: nothing adopted, the results of the run before cleared.
  e.GyakuInC = 10;
  e.CalcGyakuCFai();
  ASSERT_NE(e.GyakuMinFs, NO_VALUE);
  e.GyakuInC = NO_VALUE;
  e.CalcGyakuCFai();
  EXPECT_EQ(At(e, 1)->GetC(), NO_VALUE);
  EXPECT_EQ(At(e, 1)->GetFs(0), NO_VALUE);
  EXPECT_EQ(e.GyakuMinFs, NO_VALUE);

  // φ fixed without a given tan φ: no C, and the given C is overwritten.
  e.GyakuKotei = 1;
  e.GyakuInC = 5;
  e.GyakuInTanFai = NO_VALUE;
  e.CalcGyakuCFai();
  EXPECT_EQ(e.GyakuOutC, NO_VALUE);
  EXPECT_EQ(e.GyakuInC, NO_VALUE);
  EXPECT_EQ(e.GyakuMinFs, NO_VALUE);
}

TEST(Stg1Gyaku, PhiFixedAndBothGiven) {
  Rounding r;
  CStg1Engine e;
  SetResults(e, kCircles);
  e.GyakuKotei = 1;
  e.GyakuInFai = 14.0362;
  e.GyakuInTanFai = 0.25;
  e.CalcGyakuCFai();
  // A: C = (1 - 0.25/0.5)·20 = 10; B: (1 - 0.25/0.5)·40 = 20; D: 0 (not above 0).
  EXPECT_NEAR(At(e, 0)->GetC(), 10, 1e-9);
  EXPECT_NEAR(At(e, 1)->GetC(), 20, 1e-9);
  EXPECT_EQ(At(e, 1)->GetFai(), 14.0362);
  EXPECT_NEAR(e.GyakuOutC, 20, 1e-9);
  EXPECT_EQ(e.GyakuInC, e.GyakuOutC);
  // With C 20 and tan φ 0.25: A (50 + 200·0.25 + 20·10) / 100 = 3.00;
  // B (40 + 160·0.25 + 20·8) / 100 = 2.40; D (10 + 10·0.25 + 20·1) / 10 = 3.25.
  EXPECT_NEAR(At(e, 0)->GetFs(0), 3.0, 1e-9);
  EXPECT_NEAR(At(e, 1)->GetFs(0), 2.4, 1e-9);
  EXPECT_NEAR(At(e, 3)->GetFs(0), 3.25, 1e-9);
  EXPECT_NEAR(e.GyakuMinFs, 2.4, 1e-9);
  EXPECT_EQ(e.GetGyakuMinFsID(), 1);  // B's C is the adopted one

  // Both given: every circle takes the same strength.
  e.GyakuKotei = 2;
  e.GyakuInC = 10;
  e.GyakuInFai = 20.556;
  e.GyakuInTanFai = 0.375;
  e.CalcGyakuCFai();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(At(e, i)->GetC(), 10) << i;
    EXPECT_EQ(At(e, i)->GetTanfai(), 0.375) << i;
  }
  EXPECT_NEAR(At(e, 0)->GetFs(0), 2.25, 1e-9);  // as with C fixed above
  EXPECT_NEAR(e.GyakuMinFs, 1.80, 1e-9);
  EXPECT_EQ(e.GetGyakuMinFsID(), 1);
}

TEST(Stg1Gyaku, OnlyTheListedResultsTakePartAndTheSelectionIsFound) {
  Rounding r;
  CStg1Engine e;
  // The engine's key lists only C0 >= 0: the second circle is not listed.
  SetResults(e, {{20, 0.5, 50, 10, 200, 100}, {-5, 0.5, 1, 1, 1, 1}});
  ASSERT_EQ(e.GetGyakuEngine()->GetSerialSize(), 1);
  CRepPoint* hidden = e.GetGyakuEngine()->GetResultMesh()->GetRepPoint(0, 0)->GetChild(1);
  auto* hiddenGyaku = dynamic_cast<CRepPointGyaku*>(hidden);
  hiddenGyaku->m_C = 99;
  e.GyakuKotei = 0;
  e.GyakuInC = 10;
  e.CalcGyakuCFai();
  EXPECT_EQ(hiddenGyaku->m_C, 99);

  EXPECT_EQ(e.GetGyakuSelectID(), -1);
  e.GetGyakuEngine()->SetRepPointSelect(At(e, 0));
  EXPECT_EQ(e.GetGyakuSelectID(), 0);
  e.GetGyakuEngine()->SetRepPointSelect(hidden);
  EXPECT_EQ(e.GetGyakuSelectID(), -1);
}

TEST(Stg1Gyaku, ForcesFromEnteredMoments) {
  Rounding r;
  CStg1Engine e;
  for (int i = 0; i < 3; ++i) {
    e.KaisekiS[i] = 5;
    e.KaisekiT[i] = 6;
    e.KaisekiMr[i] = 1200;
    e.KaisekiMd[i] = 800;
  }
  e.KaisekiR[0] = 10;
  e.KaisekiR[1] = NO_VALUE;
  e.KaisekiR[2] = 0;
  // Forces entered (TypeKaiseki 0): nothing changes.
  e.CalcKaiseki();
  EXPECT_EQ(e.KaisekiS[0], 5);
  EXPECT_EQ(e.KaisekiT[2], 6);

  e.TypeKaiseki = 1;
  e.CalcKaiseki();
  // S = 1200 / 10 = 120, T = 800 / 10 = 80.
  EXPECT_NEAR(e.KaisekiS[0], 120, 1e-9);
  EXPECT_NEAR(e.KaisekiT[0], 80, 1e-9);
  // No radius: the forces of that load case only are cleared.
  EXPECT_EQ(e.KaisekiS[1], NO_VALUE);
  EXPECT_EQ(e.KaisekiT[1], NO_VALUE);
  // A radius of 0 gives no forces, never infinite ones.
  EXPECT_EQ(e.KaisekiS[2], NO_VALUE);
  EXPECT_EQ(e.KaisekiT[2], NO_VALUE);
  // A moment without value leaves its force without one.
  e.KaisekiMd[0] = NO_VALUE;
  e.CalcKaiseki();
  EXPECT_NEAR(e.KaisekiS[0], 120, 1e-9);
  EXPECT_EQ(e.KaisekiT[0], NO_VALUE);
}

TEST(Stg1Gyaku, StrataFlagsFollowARenumbering) {
  struct Case {
    std::vector<UINT> flags, map, expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, {2, 0, 1}, {0, 0, 1}},
      {{1, 1, 0}, {1}, {0, 1, 0}},        // entries without a new place become 0
      {{1, 1}, {5, 0}, {1, 0}},           // a place past the strata is dropped
      {{1}, {2, 0, 1}, {0, 0, 1}},        // a short list takes the strata's length: the flag stays
      {{}, {1, 0}, {}},                   // an empty array stays empty
  };
  for (const Case& k : cases) {
    CStg1Engine e;
    for (size_t i = 0; i < k.flags.size(); ++i) e.SetSouGyaku(static_cast<int>(i), static_cast<int>(k.flags[i]));
    CUIntArray map;
    for (UINT j : k.map) map.Add(j);
    e.ResetSouGyakuFromReplaceTiso(&map);
    ASSERT_EQ(e.SouGyaku.GetSize(), static_cast<int>(k.expected.size()));
    for (size_t i = 0; i < k.expected.size(); ++i) EXPECT_EQ(e.SouGyaku[static_cast<int>(i)], k.expected[i]) << i;
  }
  CStg1Engine e;
  e.SetSouGyaku(0, 1);
  e.ResetSouGyakuFromReplaceTiso(nullptr);
  EXPECT_EQ(e.GetSouGyaku(0), 1);
  e.SetSouGyaku(-1, 1);  // a negative index does nothing
  EXPECT_EQ(e.SouGyaku.GetSize(), 1);
}

// A case of two strata (upper "表層", lower "基盤") under the slope, for the
// strata flags and the slice lists.
slope_test::Section TwoLayers() {
  slope_test::Section s;
  slope_test::Soil upper;
  upper.name = "表層";
  slope_test::Soil lower;
  lower.name = "基盤";
  s.strata = {{{{0, 10}, {10, 10}, {15, 5}, {0, 5}}, upper},
              {{{0, 5}, {15, 5}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, lower}};
  s.slip = {{4, 10}, {12, 3}, {22, 0}};
  return s;
}

CSpTisoPoly* Poly(CShapeArray* a, int i) { return static_cast<CSpTisoPoly*>(a->GetAt(i)); }

TEST(Stg1Gyaku, StrataMarksGoToTheSectionAndBack) {
  slope_test::SlopeCase sc(TwoLayers());
  CStg1Engine* e = sc->GetStg1EnginePtr();
  e->SetSouGyaku(1, 1);
  EXPECT_EQ(e->GetStrSouGyaku(), "基盤");
  e->SetSouGyaku(0, 1);
  EXPECT_EQ(e->GetStrSouGyaku(), "表層、基盤");

  // Only a planned ground: its polygons take the marks.
  e->SetSouGyaku(0, 0);
  e->SetTisoToSouGyaku(true);
  EXPECT_EQ(Poly(sc.Strata(), 0)->m_bGyaku, 0);
  EXPECT_EQ(Poly(sc.Strata(), 1)->m_bGyaku, 1);
  e->SetTisoToSouGyaku(false);
  EXPECT_EQ(Poly(sc.Strata(), 1)->m_bGyaku, 0);

  // With an existing ground that has strata, its polygons are marked and the
  // planned ground's polygons follow them by stratum id.
  auto* existing = static_cast<CSpTikei*>(sc->GetShape(SHAPE_EXISTING_GROUND, 0));
  slope_test::SetPoints(existing, {{0, 12}, {30, 2}});
  auto* polys = new CShapeArray;
  for (int id : {7, 8}) {
    auto* p = new CSpTisoPoly;
    p->m_tisoId = id;
    polys->Add(p);
  }
  existing->SetPolyArray(polys);
  Poly(sc.Strata(), 0)->m_tisoId = 8;
  Poly(sc.Strata(), 1)->m_tisoId = 7;
  e->SetTisoToSouGyaku(true);  // flags {0, 1}: the existing polygon of id 8
  EXPECT_EQ(Poly(polys, 0)->m_bGyaku, 0);
  EXPECT_EQ(Poly(polys, 1)->m_bGyaku, 1);
  EXPECT_EQ(Poly(sc.Strata(), 0)->m_bGyaku, 1);
  EXPECT_EQ(Poly(sc.Strata(), 1)->m_bGyaku, 0);
  e->SetTisoToSouGyaku(false);
  EXPECT_EQ(Poly(polys, 1)->m_bGyaku, 0);
  EXPECT_EQ(Poly(sc.Strata(), 0)->m_bGyaku, 0);
}

// The back-analysis sums of a slice list taken straight from its slices.
struct Sums {
  double l = 0, nu = 0, s = 0;
};
// The slices back-analysed with C = 0 (strength kind 1) have no cohesion.
Sums SumsOf(const CSliceList& list, int k, bool allLengths) {
  Sums out;
  for (int i = 0; i < list.GetSize(); ++i) {
    const CSlice* s = list.GetSlicePtr(i);
    const RESULTSLICE& r = s->m_result;
    if (s->IsGyaku()) {
      if (allLengths || s->m_strengthKind != STRENGTH_BACK_C0) out.l += r.L;
      out.nu += (k == 1 ? r.Nq - r.Ne : r.N) - r.U;
    } else {
      out.s += k == 1 ? r.Se : r.S;
    }
  }
  return out;
}

TEST(Stg1Gyaku, SpecifiedSurfaceSlicesCarryTheBackAnalysisSums) {
  slope_test::SettingsGuard guard;
  slope_test::SlopeCase sc(TwoLayers());
  sc->SetKh(0.15);
  sc->SetQuake(1);
  sc->SetPFs(1.2, 0);
  sc->SetPFs(1.0, 1);
  // The lower part of the surface is back-analysed with C = 0: its slices
  // have no cohesion.
  auto* slip = static_cast<CSpSuberi*>(sc->GetShape(SHAPE_SLIP, 0));
  slip->SetStrengthType(1, STRENGTH_BACK_C0);
  CStg1Engine* e = sc->GetStg1EnginePtr();

  struct Case {
    int gyakuNQK, gyakuRepNQK, gyakuType;
  };
  // The load case comes from GyakuNQK; GyakuRepNQK (the repeated
  // back-analysis) plays no part. With GyakuType 1 (C sought) every base
  // length of the back-analysed slices counts, otherwise only those of
  // slices with cohesion (none here).
  std::vector<Sums> got;
  for (const Case& k : {Case{1, 0, 1}, Case{0, 1, 1}, Case{1, 0, 2}}) {
    sc->SetGyakuType(k.gyakuType, k.gyakuNQK);
    e->GyakuRepNQK = k.gyakuRepNQK;
    CSliceList list;
    e->SetSliceListParamSitei(&list);
    ASSERT_GT(list.GetSize(), 2);
    const Sums expected = SumsOf(list, k.gyakuNQK, k.gyakuType == 1);
    int backAnalysed = 0;
    for (int i = 0; i < list.GetSize(); ++i) backAnalysed += list.GetSlicePtr(i)->IsGyaku();
    ASSERT_GT(backAnalysed, 0);
    ASSERT_LT(backAnalysed, list.GetSize());
    const RESULTSLICE& t = list.GetTotal();
    EXPECT_NEAR(t.GyakuL, expected.l, 1e-9);
    EXPECT_NEAR(t.GyakuNU, expected.nu, 1e-9);
    EXPECT_NEAR(t.GyakuS, expected.s, 1e-9);
    EXPECT_GT(t.GyakuNU, 0);
    EXPECT_GT(t.GyakuS, 0);
    if (k.gyakuType == 1) {
      EXPECT_GT(t.GyakuL, 0);
    } else {
      EXPECT_EQ(t.GyakuL, 0);
    }
    got.push_back({t.GyakuL, t.GyakuNU, t.GyakuS});
  }
  // The earthquake sums (Nq - Ne - U, Se) are not the normal ones (N - U, S).
  EXPECT_GT(std::fabs(got[0].nu - got[1].nu), 0.01);
  EXPECT_GT(std::fabs(got[0].s - got[1].s), 0.01);
  EXPECT_EQ(got[0].l, got[1].l);
}

TEST(Stg1Gyaku, SearchResultSlicesAndTheirBadIndexes) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  search_test::SearchCase sc;
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  ASSERT_TRUE(sc.Run());
  CStg1Engine* e = sc.c->GetStg1EnginePtr();
  CRepEngine* enko = e->GetEnkoEngine();
  ASSERT_GT(enko->GetSerialSize(), 1);

  CSliceList list;
  e->SetSliceListParamEnko(&list, 0);
  const int size = list.GetSize();
  ASSERT_GT(size, 0);
  // The slices refer to their slip surface, which lives with the list.
  for (int i = 0; i < size; ++i) EXPECT_FALSE(list.GetSlicePtr(i)->GetTisoName(0).IsEmpty());
  // The safety factor of the slices is the search's for that circle.
  CCalcDriver driver;
  driver.CreateCalc(sc.c.get());
  double fs = NO_VALUE;
  driver.KeisanFsPr(&fs, nullptr, nullptr, nullptr, NO_VALUE, NO_VALUE, &list, nullptr, nullptr, nullptr, 1);
  EXPECT_NEAR(fs, enko->GetSerialAt(0)->GetFs(0), 1e-9);

  // Bad indexes leave the list as it was: below -1, past the list, and -1
  // without a selection.
  for (int index : {-2, enko->GetSerialSize(), -1}) {
    e->SetSliceListParamEnko(&list, index);
    EXPECT_EQ(list.GetSize(), size) << index;
  }
  enko->SetRepPointSelect(enko->GetSerialAt(1));
  e->SetSliceListParamEnko(&list, -1);
  EXPECT_GT(list.GetSize(), 0);

  // The back-analysis list of the same circle: the upper stratum's strength
  // is sought; the marks hold only while the slices are built.
  auto* g = new CRepPointGyaku;
  g->CopyData(enko->GetSerialAt(0));
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPointGyaku;
  node->AddChild(g);
  mesh->SetRepPoint(0, 0, node);
  e->GetGyakuEngine()->SetResultMesh(mesh);
  e->GetGyakuEngine()->m_arySerial.Add(g);
  e->SetSouGyaku(0, 1);
  e->GyakuRepFs = 1.2;
  CSliceList glist;
  for (int index : {-2, 1, -1}) {
    e->SetSliceListParamGyaku(&glist, index);
    EXPECT_EQ(glist.GetSize(), 0) << index;
  }
  e->SetSliceListParamGyaku(&glist, 0);
  EXPECT_EQ(glist.GetSize(), size);
  EXPECT_GT(glist.GetTotal().GyakuL, 0);
  CShapeArray* strata = static_cast<CSpTikei*>(sc.c->GetShape(SHAPE_PLANNED_GROUND, 0))->GetPolyArray();
  for (int i = 0; i < strata->GetSize(); ++i) EXPECT_EQ(Poly(strata, i)->m_bGyaku, 0) << i;
}

}  // namespace
