// A design case for the tests of a member row's geometry and forces, with
// every number chosen so that the row can be worked out by hand.
//
// Planned ground (0, 10) - (10, 10) - (20, 0) - (30, 0): the slope falls to
// the right, so members run down to the left. Two closed stratum polygons:
// 0 "表土" above y = 5 (τp 0.1 MN/m2, φ 30°) and 1 "基盤" below it (τp 0.4,
// φ 35°). The slip surface (specified, not a repeated search) is the line
// y = 16.6 - 2x from (1.4, 13.8) to (11.4, -6.2), strength "地層値".
//
// The row's head is H = (12, 8) on the slope face, its inclination θ =
// atan(3/4) = 36.8699° below the horizontal, so its axis runs along
// (-0.8, -0.6): at distance t from the head it is at (12 - 0.8t, 8 - 0.6t).
// It meets y = 5 at t = 5, (8, 5), and the slip line where
// 8 - 0.6t = 16.6 - 2(12 - 0.8t), that is t = 7, at (6.4, 3.8).
// A length of 10 puts the bottom at (4, 2).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"

namespace rowfix {

struct XY {
  double x;
  double y;
};

// atan(3/4) in degrees.
inline constexpr double kSita = 36.86989764584402;
inline const CDPoint kHead(12, 8);

inline void SetPoints(CShape* s, std::initializer_list<XY> pts) {
  s->DeleteAll();
  for (const XY& p : pts) s->Add(p.x, p.y);
}

inline CSpTisoPoly* Stratum(const char* name, double tauP, double phi, std::initializer_list<XY> pts) {
  auto* poly = new CSpTisoPoly;
  for (const XY& p : pts) poly->Add(p.x, p.y);
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = name;
  prop.m_tauP = tauP;
  prop.m_phi = phi;
  return poly;
}

// The slip surface through the points with strength type st; with arc set,
// the first vertex starts an arc through the first three.
inline CSpSuberi* MakeSlip(std::initializer_list<XY> pts, bool arc = false, WORD st = STRENGTH_STRATUM) {
  auto* s = new CSpSuberi;
  for (const XY& p : pts) s->Add(p.x, p.y);
  for (int i = 0; i < s->GetSize(); ++i) s->SetStrengthType(i, st);
  if (arc) s->SetStyle(0, SUBERI_ARC_3P);
  return s;
}

// The slip surfaces of the tests. The straight one above; an arc of radius
// 13 about (11.4, 15.8) through its lowest point (11.4, 2.8), which the
// axis meets at the same (6.4, 3.8) (the 5-12-13 triangle); a line through
// the stratum boundary point (8, 5).
inline std::initializer_list<XY> kStraightSlip = {{1.4, 13.8}, {11.4, -6.2}};
inline std::initializer_list<XY> kArcSlip = {{-0.6, 10.8}, {11.4, 2.8}, {23.4, 10.8}};
inline std::initializer_list<XY> kBoundarySlip = {{3, 15}, {13, -5}};

// The program-wide options the rows read, restored afterwards.
class StaticGuard {
 public:
  StaticGuard() : zone_(CHokyozai::GetNoEffectZone()), round_(CUnitFilter::EnableRoundValue(1)) {
    for (int i = 0; i < 3; ++i) taisho_[i] = CHokyozai::GetTaisyoSuberi(i);
    roundType_ = CUnitFilter::GetRoundType();
    CUnitFilter::SetRoundType(CUnitFilter::ROUND_HALF_UP);
  }
  ~StaticGuard() {
    CHokyozai::SetTaisyoSuberi(taisho_);
    CHokyozai::SetNoEffectZone(zone_);
    CUnitFilter::EnableRoundValue(round_);
    CUnitFilter::SetRoundType(roundType_);
  }
  StaticGuard(const StaticGuard&) = delete;
  StaticGuard& operator=(const StaticGuard&) = delete;

 private:
  int taisho_[3];
  double zone_;
  int round_;
  int roundType_;
};

// The member spec of the tests: σsa 400/600/600 N/mm2, τsa 100/150/150
// N/mm2, corrosion considered, bar d 25 mm As 4.909 cm2 (corroded 23 mm,
// 4.155 cm2).
inline void SetTestSpec(KikakuPac& pack) {
  const double sigma[3] = {400, 600, 600};
  const double tau[3] = {100, 150, 150};
  for (int i = 0; i < 3; ++i) {
    pack.Zai.m_dSigmaSa[i] = sigma[i];
    pack.Zai.m_dTauSa[i] = tau[i];
  }
  pack.Zai.m_nUseFushoku = 1;
  pack.Kei.m_dD = 25;
  pack.Kei.m_dAs = 4.909;
  pack.Kei.m_dDFushoku = 23;
  pack.Kei.m_dAsFushoku = 4.155;
}

// The stage-2 settings of the tests: Fsa 2.0/1.5/1.5, τca 1.6/2.4/2.4
// N/mm2, the given μ and λ, design standard 2.
inline void SetTestStage2(CStg2Engine* e, double myu, double ramda) {
  const double fsa[3] = {2.0, 1.5, 1.5};
  const double futyaku[3] = {1.6, 2.4, 2.4};
  for (int i = 0; i < 3; ++i) {
    e->SetFsa(i, fsa[i]);
    e->SetFutyaku(i, futyaku[i]);
  }
  e->SetMyu(myu);
  e->SetRamda(ramda);
  e->SetSckId(2);
}

// The case with the ground, the strata and the slip surface `slip`, and a
// member spec: σsa 400/600/600 N/mm2, τsa 100/150/150 N/mm2, corrosion
// considered, bar d 25 mm As 4.909 cm2 (corroded 23 mm, 4.155 cm2). The
// stage-2 engine: Fsa 2.0/1.5/1.5, μ 0.7, λ 0.9, τca 1.6/2.4/2.4 N/mm2, an
// extra length of 0.1 m.
class RowCase {
 public:
  explicit RowCase(std::initializer_list<XY> slip = kStraightSlip, bool arc = false) {
    c = std::make_unique<CCase>();
    c->CreateBasicShapeSet();
    SetPoints(Planned(), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
    auto* strata = new CShapeArray;
    strata->Add(Stratum("表土", 0.1, 30.0, {{0, 10}, {10, 10}, {15, 5}, {0, 5}, {0, 10}}));
    strata->Add(Stratum("基盤", 0.4, 35.0, {{0, 5}, {15, 5}, {20, 0}, {30, 0}, {30, -10}, {0, -10}, {0, 5}}));
    Planned()->SetPolyArray(strata);
    CSpSuberi* s = Slip();
    SetPoints(s, slip);
    for (int i = 0; i < s->GetSize(); ++i) s->SetStrengthType(i, STRENGTH_STRATUM);
    if (arc) s->SetStyle(0, SUBERI_ARC_3P);
    c->SetRepeatCase(0);

    pack = std::make_unique<KikakuPac>();
    SetTestSpec(*pack);
    packs.Add(pack.get());

    CStg2Engine* e = c->GetStg2EnginePtr();
    SetTestStage2(e, 0.7, 0.9);
    e->YochoOn = 1;
    e->YochoVal = 0.1;
  }

  CSpTikei* Planned() { return static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0)); }
  CSpSuberi* Slip() { return static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0)); }

  // The row from H at θ, 10 m into the ground, with 0.1 m extra length and
  // a 0.05 m plate, its settings from the stage-2 engine, spacing 1.5 m,
  // drilling diameter 65 mm and the spec above.
  std::unique_ptr<CHokyozai> Row(double length = 10.0) {
    std::unique_ptr<CHokyozai> r(
        CHokyozai::CreateHkObject(c.get(), 0, -1, kHead, kSita, 0, length, 0.1, 0.05, 0, 0, 0, 0));
    r->SetCalcParam(c.get(), 0, 1.5, 0);
    r->SetKikakuPac(0, &packs);
    r->SetHanAtusa(0.05);
    r->SetSakkou(65.0);
    r->SetKakudo(kSita);
    return r;
  }

  StaticGuard guard;
  std::unique_ptr<CCase> c;
  std::unique_ptr<KikakuPac> pack;
  KikakuPacArray packs;
};

// The point at distance t along the axis from H.
inline CDPoint Along(double t) { return CDPoint(12 - 0.8 * t, 8 - 0.6 * t); }

inline void ExpectPoint(const CDPoint& p, double x, double y, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// The slip-surface angle α (radians) that makes β = θ + α the given angle.
inline double AlphaForBeta(double betaDeg) { return (betaDeg - kSita) * HALF_TURN / 180.0; }

}  // namespace rowfix
