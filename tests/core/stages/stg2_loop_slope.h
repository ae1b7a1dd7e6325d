// The hand-worked reinforced slope set up for the stage-2 design loops: the
// slope face (16, 4)-(10, 10) above the toe of the slip as area 0, spacings
// 1.5 and 2.0 m at a fixed vertical spacing 2.0 m, 2 rows at 30°, total
// length 6 m (2 trials), drilling diameter 65 mm, no shear check.
#pragma once

#include <cmath>
#include <initializer_list>

#include "core/case/case.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/cast_frame_conditions.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace stg2_loop {

inline void SetTrials(CStg2Engine* e) {
  CHokyoArea& a = e->Area[0];
  a.LowerPt.SetData(16.0, 4.0, 0);
  a.UpperPt.SetData(10.0, 10.0, 0);
  a.LineType = CHokyoArea::LINE_STRAIGHT;
  a.NoriLength = std::hypot(6.0, 6.0);
  a.Priority = 1;
  e->KankakuNini = 0;
  e->KankakuFrom = 1.5;
  e->KankakuTo = 2.0;
  e->KankakuPitch = 0.5;
  e->TateMode = 1;
  e->TateKotei = 2.0;
  e->DanFrom = e->DanTo = 2;
  e->DanPitch = 1;
  e->KakudoChokkaku = 0;
  e->KakudoFrom = e->KakudoTo = 30.0;
  e->KakudoPitch = 5.0;
  e->NagasaMode = 0;
  e->LFrom = e->LTo = 6.0;
  e->LPitch = 1.0;
  e->L2Saiteki = 0;
  e->MarumeOn = 0;
  e->SetSakukouVal(65.0);
  e->SetTypeSendan(1);
}

// A material of the catalogue without corrosion (sizes 19, 20, ... mm with
// As of d / 10 cm2, σsa 200 and τsa 120 N/mm2 in every load case).
inline CKikakuZai* Material(const char* name, std::initializer_list<const char*> sizes) {
  CKikakuZai* z = cattest::NewZai(name, sizes);
  z->m_nUseFushoku = 0;
  for (int q = 1; q < 3; ++q) {
    z->m_dSigmaSa[q] = z->m_dSigmaSa[0];
    z->m_dTauSa[q] = z->m_dTauSa[0];
  }
  return z;
}

// The slope of the hand-worked tests with the trials set.
struct LoopSlope {
  LoopSlope() { SetTrials(e); }
  plat::ScopedHeadlessUi ui;
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CStg2Engine* e = c->GetStg2EnginePtr();
  CKikaku catalogue;
};

// The slope with one specification (material A, size S0) and the cast
// frame checked with sections 2 (h raised to 350 mm) and 3 ticked: two
// facing-thickness candidates.
struct FramedSlope : LoopSlope {
  CHanDBWaku db;
  FramedSlope() {
    cattest::AddSyu(catalogue, cattest::NewSyu("K", {Material("A", {"S0"})}));
    e->AddMatName("K", "A", "S0", "S0");
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = &db;
    CHanJouken& j = han->m_Jouken;
    reinforced::SetCastFrame(j, db);
    for (int r = 0; r < CAryWaku::kRows; ++r) j.m_Waku.GetDataWaku(r)->m_bKentou = r == 2 || r == 3 ? 1 : 0;
    j.m_Waku.GetDataWaku(2)->m_dH = 350.0;
  }
};

}  // namespace stg2_loop
