// A member row built from its head point: the axis cut at the strata, the
// slip intervals at straight and circular slip surfaces, the deepest design
// crossing, the length rules of the factory, the no-effect zone and the
// rebuilding at a new length, against geometry worked out by hand (see
// row_case_fixture.h).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/core/reinforcement/row_case_fixture.h"

using namespace rowfix;

namespace {

struct Expected {
  CDPoint start, end;
  int side, tiso;
};

void ExpectIntervals(const CHokyozai& r, int slip, std::initializer_list<Expected> want) {
  ASSERT_EQ(r.GetKukanSize(slip), static_cast<int>(want.size())) << "slip " << slip;
  int k = 0;
  for (const Expected& w : want) {
    const CHkKukan* got = r.GetKukanObj(slip, k);
    ExpectPoint(got->m_ptStart, w.start.x, w.start.y);
    ExpectPoint(got->m_ptEnd, w.end.x, w.end.y);
    EXPECT_EQ(got->m_nSide, w.side) << "slip " << slip << " interval " << k;
    EXPECT_EQ(got->m_nTiso, w.tiso) << "slip " << slip << " interval " << k;
    ++k;
  }
}

}  // namespace

TEST(HokyozaiKukan, RowThroughTwoStrataAndAStraightSlip) {
  RowCase rc;
  auto r = rc.Row();
  // 10 m from H along (-0.8, -0.6): bottom (4, 2); total 10 + 0.1 + 0.05.
  ExpectPoint(r->GetTopPoint(), 12, 8);
  ExpectPoint(r->GetBottomPoint(), 4, 2);
  EXPECT_NEAR(r->GetTotalLength(), 10.15, 1e-9);

  // Master: cut at y = 5, the boundary of the strata, at t = 5.
  ASSERT_EQ(r->GetKukanSize(), 2);
  const CHkKukan* upper = r->GetKukanObj(0);
  const CHkKukan* lower = r->GetKukanObj(1);
  ExpectPoint(upper->m_ptEnd, 8, 5);
  EXPECT_EQ(upper->m_nTiso, 0);
  EXPECT_EQ(upper->m_dTauP, 0.1);
  EXPECT_NEAR(upper->m_dTanF, 0.57735, 1e-12);  // tan 30° = 0.5773503 to six decimals
  EXPECT_EQ(lower->m_nTiso, 1);
  EXPECT_EQ(lower->m_dTauP, 0.4);
  EXPECT_NEAR(lower->m_dTanF, 0.700208, 1e-12);  // tan 35° = 0.7002075
  EXPECT_EQ(upper->m_nSide, 0);
  EXPECT_EQ(lower->m_nSide, 0);

  // The slip list splits the lower interval at (6.4, 3.8), t = 7. The case
  // uses a specified slip, so slips 0-2 are the same surface; it has no
  // stage-3 surfaces.
  for (int n = 0; n < 3; ++n)
    ExpectIntervals(*r, n, {{Along(0), Along(5), 0, 0}, {Along(5), Along(7), 0, 1}, {Along(7), Along(10), 1, 1}});
  for (int n = 3; n < CHokyozai::kSlipCount; ++n) EXPECT_EQ(r->GetKukanSize(n), 0);
  EXPECT_EQ(r->FindSlideCrossId(0), 2);
  ExpectPoint(r->FindSlideCrossPoint(0), 6.4, 3.8);
  EXPECT_NEAR(r->GetMoveLength(0), 7.0, 1e-9);
  EXPECT_NEAR(r->GetBaseLength(0), 3.0, 1e-9);
  double L1, L2;
  r->GetEachL1L2(0, 1, L1, L2);
  EXPECT_DOUBLE_EQ(L1, 2.0);
  EXPECT_DOUBLE_EQ(L2, 3.0);
}

TEST(HokyozaiKukan, RowAcrossASlipCircle) {
  // Radius 13 about (11.4, 15.8): |H + t(-0.8, -0.6) - C|² = t² + 8.4t + 61.2
  // = 169 gives t = 7 ahead of the head (and -15.4 behind it).
  RowCase rc(kArcSlip, true);
  auto r = rc.Row();
  ExpectIntervals(*r, 0, {{Along(0), Along(5), 0, 0}, {Along(5), Along(7), 0, 1}, {Along(7), Along(10), 1, 1}});
  ExpectPoint(r->FindSlideCrossPoint(0), 6.4, 3.8, 1e-7);
}

TEST(HokyozaiKukan, SlipAngleAtTheCrossing) {
  // α is the base angle of the surface at the crossing, negated because the
  // slope falls to the right. The line falls 20 over 10: atan2(-20, 10) =
  // -1.1071487; the circle's tangent at (6.4, 3.8), perpendicular to the
  // radius (-5, -12), runs along (12, -5): atan2(-5, 12) = -0.3947911.
  struct Case {
    std::initializer_list<XY> slip;
    bool arc;
    double alpha;
  };
  const Case cases[] = {{kStraightSlip, false, 1.1071487178}, {kArcSlip, true, 0.3947911197}};
  for (const Case& k : cases) {
    RowCase rc(k.slip, k.arc);
    auto r = rc.Row();
    EXPECT_NEAR(r->Calc_Alpha(0, rc.c.get()), k.alpha, 1e-8);
    EXPECT_EQ(r->Calc_Alpha(3, rc.c.get()), NO_VALUE);  // no stage-3 surface
    r->SetUse(0);
    EXPECT_EQ(r->Calc_Alpha(0, rc.c.get()), NO_VALUE);
  }
  // A crossing on a vertical last segment: π/2. The axis passes x = 7.2 at
  // t = 6 (the first segment, y = 12 - x/2, it would meet only at x = 10.4).
  RowCase vertical({{0, 12}, {7.2, 8.4}, {7.2, -10}});
  auto r = vertical.Row();
  ExpectPoint(r->FindSlideCrossPoint(0), 7.2, 4.4);
  EXPECT_EQ(r->Calc_Alpha(0, vertical.c.get()), 1.5707963268);
}

TEST(HokyozaiKukan, CrossingsThatDoNotSplitAnInterval) {
  struct Case {
    const char* what;
    std::initializer_list<XY> slip;
    int crossId;
    double L1, L2;
    int sides[3];
  };
  const Case cases[] = {
      // y = 1 lies under the head but beyond the bottom (t = 11.67): all L1.
      {"beyond the bottom", {{-10, 1}, {20, 1}}, -1, 10, 0, {0, 0, -1}},
      // A surface under the head that the axis never meets: all L1.
      {"missed under the head", {{11, 0}, {13, 0}}, -1, 10, 0, {0, 0, -1}},
      // A surface that does not reach the head's x: all L2.
      {"head outside its extent", {{0, 12}, {2, 13}}, -1, 0, 10, {1, 1, -1}},
  };
  for (const Case& k : cases) {
    RowCase rc(k.slip);
    auto r = rc.Row();
    ASSERT_EQ(r->GetKukanSize(0), 2) << k.what;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(r->GetKukanObj(0, i)->m_nSide, k.sides[i]) << k.what;
    EXPECT_EQ(r->FindSlideCrossId(0), k.crossId) << k.what;
    EXPECT_NEAR(r->GetMoveLength(0), k.L1, 1e-9) << k.what;
    EXPECT_NEAR(r->GetBaseLength(0), k.L2, 1e-9) << k.what;
  }

  // A crossing exactly at the stratum boundary (8, 5): nothing is split,
  // the lower interval starts on the L2 side.
  RowCase rc(kBoundarySlip);
  auto r = rc.Row();
  const CDPoint boundary = r->GetKukanObj(0)->m_ptEnd;
  EXPECT_EQ(r->SetKukakn(0, boundary, rc.Slip()), 2);
  EXPECT_EQ(r->GetKukanObj(0, 0)->m_nSide, 0);
  EXPECT_EQ(r->GetKukanObj(0, 1)->m_nSide, 1);
  EXPECT_EQ(r->FindSlideCrossId(0), 1);
  EXPECT_NEAR(r->GetMoveLength(0), 5, 1e-9);
  EXPECT_NEAR(r->GetBaseLength(0), 5, 1e-9);
}

TEST(HokyozaiKukan, NoEffectZoneFromTheHead) {
  RowCase rc;
  auto r = rc.Row();
  // A zone of 6 m: the first interval (5 m) wholly, 1 m of the second.
  CHokyozai::SetNoEffectZone(6.0);
  r->SetKukakn(0, CDPoint(6.4, 3.8), rc.Slip());
  EXPECT_NEAR(r->GetKukanObj(0, 0)->m_dNoEffect, 5.0, 1e-12);
  EXPECT_NEAR(r->GetKukanObj(0, 1)->m_dNoEffect, 1.0, 1e-12);
  EXPECT_EQ(r->GetKukanObj(0, 2)->m_dNoEffect, 0.0);
  double z1, z2;
  EXPECT_TRUE(r->GetLengthNoEffectZone(0, z1, z2));
  EXPECT_NEAR(z1, 6.0, 1e-12);
  EXPECT_EQ(z2, 0.0);

  // A zone of 1.0 over intervals of 0.4 and 0.8 in strata, after one
  // outside every stratum: 0, 0.4, 0.6, 0.
  CHokyozai manual;
  manual.SetTopBottom(CDPoint(0, 0), CDPoint(3, 0));
  const double xs[] = {0, 0.5, 0.9, 1.7, 3};
  const int tiso[] = {-1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    auto* k = new CHkKukan;
    k->m_ptStart = CDPoint(xs[i], 0);
    k->m_ptEnd = CDPoint(xs[i + 1], 0);
    k->m_nTiso = tiso[i];
    manual.GetKukanMaster()->Add(k);
  }
  CHokyozai::SetNoEffectZone(1.0);
  EXPECT_EQ(manual.SetKukakn(0, CDPoint(), nullptr), 4);
  const double want[] = {0, 0.4, 0.6, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(manual.GetKukanObj(0, i)->m_dNoEffect, want[i], 1e-12) << i;
    EXPECT_EQ(manual.GetKukanObj(0, i)->m_nSide, 1);  // no crossing, no surface
  }
  CHokyozai::SetNoEffectZone(0.0);
  manual.SetKukakn(0, CDPoint(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(manual.GetKukanObj(0, i)->m_dNoEffect, 0.0);
}

TEST(HokyozaiKukan, RowWithoutStrataHasIntervalsWithoutStratum) {
  RowCase rc;
  rc.Planned()->SetPolyArray(nullptr);
  // Without stratum polygons the direction is 0 (to the right).
  std::unique_ptr<CHokyozai> r(
      CHokyozai::CreateHkObject(rc.c.get(), 0, -1, kHead, kSita, 0, 4.0, 0, 0, 0, 0, 0, 0));
  ExpectPoint(r->GetBottomPoint(), 16, 8);
  ASSERT_EQ(r->GetKukanSize(), 1);
  EXPECT_EQ(r->GetKukanObj(0)->m_nTiso, -1);
  EXPECT_EQ(r->GetKukanObj(0)->m_dTauP, 0.0);
  EXPECT_EQ(r->GetKukanObj(0)->m_dTanF, 0.0);
  EXPECT_EQ(CHokyozai::SitaToDirection(rc.c.get(), kSita), 0.0);
  EXPECT_EQ(CHokyozai::DirectionToSita(rc.c.get(), 1.0), 0.0);
}

TEST(HokyozaiKukan, DirectionAndInclinationFollowTheSlope) {
  RowCase rc;
  // Falling to the right: θ + π; rising to the right: -θ. Back from the
  // direction of a row's axis (in (-π, π]): the axis of H along (-0.8,
  // -0.6) gives θ again.
  EXPECT_NEAR(CHokyozai::SitaToDirection(rc.c.get(), 30), 30 * HALF_TURN / 180 + HALF_TURN, 1e-15);
  auto r = rc.Row();
  EXPECT_NEAR(CHokyozai::DirectionToSita(rc.c.get(), r->GetAngleRad()), kSita, 1e-8);
  rc.c->SetSlopeUp(1);
  EXPECT_NEAR(CHokyozai::SitaToDirection(rc.c.get(), 30), -30 * HALF_TURN / 180, 1e-15);
  EXPECT_NEAR(CHokyozai::DirectionToSita(rc.c.get(), -30 * HALF_TURN / 180), 30, 1e-12);
}

TEST(HokyozaiKukan, LengthRulesOfTheFactory) {
  // Inputs after the head and θ: length mode, length, extra, thickness,
  // step, minimum total, minimum L2, maximum total; the expected length in
  // the ground (total less extra and thickness).
  struct Case {
    const char* what;
    int mode;
    double b, y, t, step, lmin, l2min, lmax;
    int designed;  // design flag of slip 0
    double L;
  };
  const Case cases[] = {
      {"mode 0: 7.06 + 0.15 = 7.21, to 7.5 by 0.5", 0, 7.06, 0.1, 0.05, 0.5, 0, 0, 0, 1, 7.35},
      {"mode 0: then at most 7.0", 0, 7.06, 0.1, 0.05, 0.5, 0, 0, 7.0, 1, 6.85},
      {"no step, no limits", 0, 7.06, 0.1, 0.05, 0, NO_VALUE, NO_VALUE, NO_VALUE, 1, 7.06},
      // L1 = 7 to the crossing: 0.1 + 7 + 3 = 10.1.
      {"from the slip: L1 + L2", 1, 3, 0.1, 0, 0, 0, 0, 0, 1, 10.0},
      {"L2 raised to the minimum 4", 1, 3, 0.1, 0, 0, 0, 4, 0, 1, 11.0},
      {"11.1 rounded up to 11.5", 1, 3, 0.1, 0, 0.5, 0, 4, 0, 1, 11.4},
      {"raised to the minimum total 12", 1, 3, 0.1, 0, 0, 12, 0, 0, 1, 11.9},
      {"slip not designed: L1 = 0", 1, 3, 0.1, 0, 0, 0, 0, 0, 0, 3.0},
  };
  for (const Case& k : cases) {
    RowCase rc;
    const int flags[3] = {k.designed, 0, 0};
    CHokyozai::SetTaisyoSuberi(flags);
    std::unique_ptr<CHokyozai> r(CHokyozai::CreateHkObject(rc.c.get(), 0, -1, kHead, kSita, k.mode, k.b, k.y, k.t,
                                                           k.step, k.lmin, k.l2min, k.lmax));
    EXPECT_NEAR(r->GetLength(), k.L, 1e-9) << k.what;
    ExpectPoint(r->GetBottomPoint(), Along(k.L).x, Along(k.L).y);
    EXPECT_EQ(r->GetKikakuPacIndex(), 0);
    EXPECT_EQ(r->GetPartsPacIndex(), -1);
    EXPECT_EQ(r->GetSita(), NO_VALUE);  // left to the caller
  }
}

TEST(HokyozaiKukan, LengthToTheEmbedmentLine) {
  // The embedment line x = 2 is met at t = (12 - 2) / 0.8 = 12.5; with a
  // depth of 1 m beyond it the member needs 13.5 unless L1 + L2 is longer.
  struct Case {
    double b;
    double L;
  };
  const Case cases[] = {{3, 13.5}, {8, 15.0}};
  for (const Case& k : cases) {
    RowCase rc;
    const int flags[3] = {1, 0, 0};
    CHokyozai::SetTaisyoSuberi(flags);
    rc.c->SetTypeFixGround(1);
    rc.c->SetDistFixGround(1.0);
    SetPoints(rc.c->GetFixGround(), {{2, 20}, {2, -20}});
    std::unique_ptr<CHokyozai> r(
        CHokyozai::CreateHkObject(rc.c.get(), 0, -1, kHead, kSita, 1, k.b, 0.1, 0, 0, 0, 0, 0));
    EXPECT_NEAR(r->GetLength(), k.L, 1e-9) << k.b;
    // The embedment line lies 12.5 - L1 = 5.5 beyond the crossing.
    EXPECT_NEAR(r->GetFixGroundLength(rc.c.get(), 0), 5.5, 1e-9);
  }
  // Without a hit, or with the line type off, the slip rule alone.
  RowCase rc;
  const int flags[3] = {1, 0, 0};
  CHokyozai::SetTaisyoSuberi(flags);
  rc.c->SetTypeFixGround(1);
  SetPoints(rc.c->GetFixGround(), {{20, 20}, {20, -20}});
  std::unique_ptr<CHokyozai> missed(
      CHokyozai::CreateHkObject(rc.c.get(), 0, -1, kHead, kSita, 1, 3, 0, 0, 0, 0, 0, 0));
  EXPECT_NEAR(missed->GetLength(), 10.0, 1e-9);
  EXPECT_EQ(missed->GetFixGroundLength(rc.c.get(), 0), NO_VALUE);
}

TEST(HokyozaiKukan, DeepestCrossingByStageAndMethod) {
  // Stage-3 surfaces: 3 the straight slip (t = 7), 4 the boundary line
  // (t = 5), 5 the line y = 1 (t = 35/3, at (8/3 + 0.0..., 1)).
  struct Case {
    const char* what;
    int stage, method, quake, model;
    bool has5;
    int deepest;
  };
  const Case cases[] = {
      {"stage 3: surface 3 only", 3, 0, 0, 0, true, 3},
      {"SERAC: 4, and 5 in a permanent earthquake design", 3, 3, 1, 0, true, 5},
      {"SERAC without surface 5", 3, 3, 1, 0, false, 4},
      {"SERAC temporary works: 4 only", 3, 3, 1, 1, true, 4},
      {"stage 0: the stage-1 surfaces by their design flags", 0, 0, 0, 0, true, 0},
  };
  for (const Case& k : cases) {
    RowCase rc;
    int stage = k.stage;
    rc.c->AttachCurStage(&stage);
    rc.c->SetKohoType(k.method);
    rc.c->SetQuake(k.quake);
    rc.c->SetModel(k.model);
    rc.c->SetSuberiST3(3, MakeSlip(kStraightSlip));
    rc.c->SetSuberiST3(4, MakeSlip(kBoundarySlip));
    if (k.has5) rc.c->SetSuberiST3(5, MakeSlip({{-10, 1}, {20, 1}}));
    const int flags[3] = {1, 0, 0};
    CHokyozai::SetTaisyoSuberi(flags);
    CDPoint cross[6];
    const double d = CHokyozai::SitaToDirection(rc.c.get(), kSita);
    EXPECT_EQ(CHokyozai::GetDeepestCrossPoint(rc.c.get(), kHead, d, cross), k.deepest) << k.what;
    if (k.stage == 3) {
      for (int n = 0; n < 3; ++n) EXPECT_FALSE(cross[n].IsValidPoint()) << k.what;  // not looked at
    } else {
      ExpectPoint(cross[0], 6.4, 3.8);
      EXPECT_FALSE(cross[3].IsValidPoint()) << k.what;
    }
    if (k.deepest == 5) ExpectPoint(cross[5], 12 - 0.8 * 35.0 / 3, 1);
    if (k.deepest == 4) ExpectPoint(cross[4], 8, 5);
    rc.c->AttachCurStage(nullptr);
  }
  // Stage 2 of a specified-slip case looks at slip 0 only; no design flag:
  // no deepest surface.
  RowCase rc;
  int stage = 2;
  rc.c->AttachCurStage(&stage);
  CDPoint cross[6];
  const int none[3] = {0, 0, 0};
  CHokyozai::SetTaisyoSuberi(none);
  EXPECT_EQ(CHokyozai::GetDeepestCrossPoint(rc.c.get(), kHead, CHokyozai::SitaToDirection(rc.c.get(), kSita), cross),
            -1);
  ExpectPoint(cross[0], 6.4, 3.8);
  EXPECT_FALSE(cross[1].IsValidPoint());
  rc.c->AttachCurStage(nullptr);
}

TEST(HokyozaiKukan, RebuildingAtANewLength) {
  RowCase rc;
  auto r = rc.Row();
  r->SetUse2(0);
  r->SetTeigen(1);
  const double fsa = r->GetFsa(0);

  // 8.15 in all less 0.1 extra and 0.05 plate: 8 m in the ground.
  r->ResetLengthAngle(rc.c.get(), 2.0, 8.15, NO_VALUE, nullptr);
  ExpectPoint(r->GetBottomPoint(), 5.6, 3.2);
  EXPECT_NEAR(r->GetTotalLength(), 8.15, 1e-9);
  EXPECT_EQ(r->GetSuiheiKankaku(), 2.0);
  EXPECT_EQ(r->GetSita(), kSita);
  EXPECT_EQ(r->GetUse2(), 0);  // kept
  EXPECT_EQ(r->GetTeigen(), 1);
  EXPECT_EQ(r->GetSakkou(), 65.0);
  EXPECT_EQ(r->GetFsa(0), fsa);
  EXPECT_EQ(r->GetKikakuPacPtr(), rc.pack.get());
  EXPECT_EQ(r->GetKukanSize(0), 3);  // crossing at t = 7 still inside

  // A new head (14, 6) at 45°: 8 m along (-1, -1)/√2.
  const CDPoint head(14, 6);
  r->ResetLengthAngle(rc.c.get(), 2.0, 8.15, 45.0, &head);
  ExpectPoint(r->GetBottomPoint(), 14 - 8 / std::sqrt(2.0), 6 - 8 / std::sqrt(2.0));
  EXPECT_EQ(r->GetSita(), 45.0);

  // ResetLength: the thickness 0.15 only shortens the member; the stored
  // plate stays 0.05 and use2 comes back.
  RowCase rc2;
  auto s = rc2.Row();
  s->SetUse2(0);
  s->ResetLength(rc2.c.get(), 1.5, 8.15, 0.15, nullptr);
  EXPECT_NEAR(s->GetLength(), 7.9, 1e-9);
  EXPECT_EQ(s->GetHanAtusa(), 0.05);
  EXPECT_NEAR(s->GetTotalLength(), 8.05, 1e-9);
  EXPECT_EQ(s->GetUse2(), 1);
  s->ResetLength(rc2.c.get(), 1.5, 8.15, NO_VALUE, nullptr);
  EXPECT_NEAR(s->GetLength(), 8.0, 1e-9);
}

TEST(HokyozaiKukan, RebuildingForTheNonFrameMethod) {
  // L1 = 7; a total of 9.15 leaves 9.15 - 0.1 - 7 = 2.05 anchored, short of
  // the minimum 4 by 1.95: total 11.1, in the ground 11.1 - 0.15 = 10.95,
  // and with the plate and extra 11.1 rounded up by 0.5 to 11.5: 11.35.
  RowCase rc;
  rc.c->GetStg2EnginePtr()->L2min = 4.0;
  auto r = rc.Row();
  r->SetUse(0);
  r->ResetLengthAngleNNF(rc.c.get(), 1.5, 9.15, NO_VALUE, nullptr);
  EXPECT_NEAR(r->GetLength(), 11.35, 1e-9);
  EXPECT_NEAR(r->GetTotalLength(), 11.5, 1e-9);
  EXPECT_EQ(r->GetUse(), 1);
  // Long enough already (12.15 - 0.1 - 7 = 5.05): only the rounding of
  // 12.15 up to 12.5.
  r->ResetLengthAngleNNF(rc.c.get(), 1.5, 12.15, NO_VALUE, nullptr);
  EXPECT_NEAR(r->GetTotalLength(), 12.5, 1e-9);
}

TEST(HokyozaiKukan, SettingsFromTheStageEngines) {
  RowCase rc;
  CStg2Engine* e = rc.c->GetStg2EnginePtr();
  e->SetHoseiAngle(-10.0);
  e->SetZeroHosei(1);
  e->SetHokyoHosei(1);
  e->NnfCurAlphaAdj = 1.2;
  e->NnfCurIdoatu = 3.5;
  e->NnfCurAlpha = 0.8;
  e->GetIncident()->TaupTeigen = 1;
  e->GetIncident()->TeigenDan.Add(0);
  e->GetIncident()->TeigenDan.Add(1);

  struct Case {
    int method, yochoOn, row;
    double yotyo;
    int teigen;
  };
  const Case cases[] = {{0, 1, 1, 0.1, 0}, {0, 0, 1, 0.0, 0}, {6, 0, 1, 0.1, 0}, {3, 0, 1, 0.0, 1}, {3, 0, 0, 0.0, 0}};
  for (const Case& k : cases) {
    rc.c->SetKohoType(k.method);
    e->YochoOn = k.yochoOn;
    CHokyozai r;
    r.SetCalcParam(rc.c.get(), 0, 1.2, k.row);
    EXPECT_EQ(r.GetYotyo(), k.yotyo) << k.method;
    EXPECT_EQ(r.GetTeigen(), k.teigen) << k.method << " row " << k.row;
    EXPECT_EQ(r.GetSuiheiKankaku(), 1.2);
    EXPECT_EQ(r.GetKikakuPacIndex(), 0);
    EXPECT_EQ(r.GetFsa(0), 2.0);
    EXPECT_EQ(r.GetSckId(), 2);
    EXPECT_EQ(r.GetMyu(), 0.7);
    EXPECT_EQ(r.GetRamda(), 0.9);
    EXPECT_EQ(r.GetHoseiAngle(), -10.0);
    EXPECT_EQ(r.GetZeroHosei(), 1);
    EXPECT_EQ(r.GetHokyoHosei(), 1);
    EXPECT_EQ(r.GetNnfKeisu(0), 1.2);
    EXPECT_EQ(r.GetNnfKeisu(1), 3.5);
    EXPECT_EQ(r.GetNnfKeisu(2), 0.8);
  }
  // μ follows the pull-out rule: 1.0 when the head side is not considered.
  e->SetHikinukiType(1);
  CHokyozai r;
  r.SetCalcParam(rc.c.get(), 0, 1.2, 0);
  EXPECT_EQ(r.GetMyu(), 1.0);

  // Stage 4 takes its own engine's values and drops the angle rules.
  CStg4Engine* e4 = rc.c->GetStg4EnginePtr();
  e4->SetFsa(0, 2.5);
  e4->SetSckId(7);
  e4->SetMyu(0.5);
  e4->SetRamda(0.8);
  r.SetStageSettings(rc.c.get(), 4);
  EXPECT_EQ(r.GetFsa(0), 2.5);
  EXPECT_EQ(r.GetSckId(), 7);
  EXPECT_EQ(r.GetMyu(), 0.5);
  EXPECT_EQ(r.GetRamda(), 0.8);
  EXPECT_EQ(r.GetHoseiAngle(), NO_VALUE);
  EXPECT_EQ(r.GetNnfKeisu(0), NO_VALUE);
  EXPECT_EQ(r.GetZeroHosei(), 0);
  EXPECT_EQ(r.GetHokyoHosei(), 0);
  // Stage 1 changes nothing; stage 3 takes the stage-2 engine's again.
  r.SetStageSettings(rc.c.get(), 1);
  EXPECT_EQ(r.GetFsa(0), 2.5);
  r.SetStageSettings(rc.c.get(), 3);
  EXPECT_EQ(r.GetFsa(0), 2.0);
  EXPECT_EQ(r.GetHokyoHosei(), 1);
  EXPECT_EQ(r.GetNnfKeisu(0), NO_VALUE);  // the factor is not a stage setting
}
