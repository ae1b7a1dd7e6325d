// The reinforced slope with one cast-frame facing range over the three
// member heads: the frame of the conditions' factory table on a grid of 3
// spans of 2.0 m, allowable stresses of the database's source 0 row 1, D 48.
#pragma once

#include "facing/check/han_manager.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "tests/core/reinforcement/cast_frame_conditions.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace faced {
// A facing range of the kind of the conditions, with member rows.
inline CHanResult* Range(CHanJouken* j, CHanDBWaku* db, int rows) {
  CHanResult* r = CHanResult::CreateHanResult(j ? j->GetHanType() : 5);
  r->SetData(j, db, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = rows;
  return r;
}

// The slope with the cast frame of the conditions' factory table on a grid of
// 3 spans of 2.0 m, allowable stresses of the database's source 0 row 1, D 48.
struct FacedSlope : reinforced::ReinforcedSlope {
  CHanDBWaku db;
  FacedSlope() {
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = &db;
    CHanJouken& j = han->m_JoukenCalc;
    reinforced::SetCastFrame(j, db);
    for (int k = 0; k < 3; ++k) p->GetHanResultArray(k)->m_pJouken = &j;
  }
  CHanJouken* Conditions() { return &c->GetHanManager()->m_JoukenCalc; }
  // The rows handed to set 0: three rows 2.0 m apart.
  CHanResultArray* HandRows() {
    p->SetTateKankaku(2.0);
    p->SetDansuu(3);
    p->SetHanResultInfo(c.get(), 0);
    return p->GetHanResultArray(0);
  }
  // Range 0 of set k: a frame laid out and sized 300×300.
  CHanResultWaku* AddFrame(int k) {
    auto* r = static_cast<CHanResultWaku*>(Range(Conditions(), &db, 3));
    CHanResWaku& g = r->m_ResWaku;
    g.SetDataWaku(&Conditions()->m_Waku.m_AryWaku, 2);
    for (int i = 0; i < 2; ++i) {
      g.m_nSpan[i] = 3;
      g.m_dSpan[i] = 2.0;
      g.m_dLa[i] = g.m_dLb[i] = 0.0;
    }
    g.m_nCompSpan = 3;
    g.m_dCompLa = g.m_dCompLb = 0.0;
    p->GetHanResultArray(k)->Add(r);
    return r;
  }
};

}  // namespace faced
