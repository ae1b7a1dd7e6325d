// A reinforced slope worked by hand: the section of the slice tests (ground
// (0,10)-(10,10)-(20,0)-(30,0) over one stratum γt 18, c 10, φ 30°, τp 0.1
// MN/m2) with the straight slip surface (4,10)-(16,4) of the case, and three
// member rows inserted at the heads (11,9), (13,7) and (15,5) on the slope
// face, 6 m long, at θ = atan(3/4) = 36.8699° below the horizontal (axis
// (-0.8, -0.6)), spacing SH 1.5 m, drilling diameter 65 mm.
//
// The slip y = 12 - x/2 meets the axis from (h, 20 - h) at t = 8 - h/2 from
// the head: the rows cross at (9, 7.5), (11.8, 6.1), (14.6, 4.7) with L1 =
// 2.5, 1.5, 0.5 and L2 = 3.5, 4.5, 5.5.
//
// The member spec and the stage-2 settings: bar d 25 mm, As 4.909 cm2
// (corroded 23 mm, 4.155 cm2), σsa 400, τsa 100 N/mm2; Fsa 2.0, μ 1.0 (no
// pull-out of the first kind), λ 0.8, τca 1.6 N/mm2; no extra length, no
// facing check (no plate).
#pragma once

#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/core/stability/slope_case.h"

namespace reinforced {

// atan(3/4) in degrees.
inline constexpr double kSita = 36.86989764584402;
inline constexpr double kHeadX[3] = {11, 13, 15};

// The circle search grid of the slope's searches on arc set 0, selected:
// 5 x 5 centres x 10..18 and y 14..22 by 2, radii 8 to 20 by 3.
inline void SetCircleGrid(CRepEngine* e) {
  CArcSetRadius* s = e->GetArcSet(0);
  CCenterMesh& g = s->m_CenterMesh;
  g.m_dXStart = 10;
  g.m_dXEnd = 18;
  g.m_dXPitch = 2;
  g.m_dYStart = 14;
  g.m_dYEnd = 22;
  g.m_dYPitch = 2;
  s->m_dRadStart = 8;
  s->m_dRadEnd = 20;
  s->m_dRadPitch = 3;
  s->SetFlagByPoly();
  e->SetSelArcSet(0);
}

struct ReinforcedSlope {
  slope_test::SettingsGuard settings;
  rowfix::StaticGuard statics;
  slope_test::SlopeCase c{slope_test::Straight()};
  KikakuPac pack;
  std::unique_ptr<CHokyoPattern> p = std::make_unique<CHokyoPattern>();

  explicit ReinforcedSlope(double length = 6.0) {
    c.stage = 2;
    c.Prop(0).m_tauP = 0.1;
    rowfix::SetTestSpec(pack);
    CStg2Engine* e = c->GetStg2EnginePtr();
    rowfix::SetTestStage2(e, 1.0, 0.8);
    e->YochoOn = 0;

    p->SetSuiheiKankaku(1.5);
    p->SetDansuu(0);
    // Inserted bottom row first, each at the front: Sort2 puts them back in
    // order along the ground from its left end.
    for (int i = 2; i >= 0; --i)
      p->InsertHk(0, c.get(), 0, CDPoint(kHeadX[i], 20 - kHeadX[i]), 1.5, length, kSita, 65.0);
    p->SetCalcParam(c.get(), &pack, 1.5);
    p->SetUseFlag(3, nullptr);
    p->PresetAlpha(c.get());
  }
  CCase* get() { return c.get(); }

  // The case in stage 3 with its pattern, set up for the repeated circle
  // search of the reinforced slope (5 x 5 centres, radii 8 to 20 by 3): the
  // stage-3 engine, ready for CalcLoop.
  CRepEngine* Stage3Search() {
    CCase* cs = get();
    cs->SetHkPattern(p.release(), true);
    cs->SetRepeatCase(1);
    cs->SetRepeatStyleCase(0);
    cs->SetRepKyoudo(2);
    c.stage = 3;
    CRepEngine* e = cs->GetStg3RepEng();
    e->SetCasePtr(cs);
    SetCircleGrid(e);
    return e;
  }
};

// The length optimisation the tests run: step 0.5 m, least total 4.0 m,
// least stable length 0.5 m, one row a group, from the lowest row up.
inline void SetOptimisationConditions(COptimizeLength* o) {
  o->m_dCalcPitch = 0.5;
  o->m_dMinTotal = 4.0;
  o->m_dMinL2Opt = 0.5;
  o->m_nChangeUnit = 1;
  o->m_nAdjustDir = 0;
}

}  // namespace reinforced
