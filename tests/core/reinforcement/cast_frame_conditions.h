// The cast-frame conditions of the facing tests on the reinforced slope: the
// check on, kind 0 (cast frame), Td from the members, the conditions' factory
// sections, allowable stresses of the database's source 0 row 1, punching
// depth 48 mm.
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/products/han_db_waku.h"

namespace reinforced {

inline void SetCastFrame(CHanJouken& j, const CHanDBWaku& db) {
  j.m_bCalc = 1;
  j.m_nKindHan = 0;
  j.m_bToTd = 1;
  j.m_Waku.m_nKeisan = 1;
  j.m_Waku.m_Ouryoku = db.m_Ouryoku[0][1];
  j.m_Waku.m_dHakonukiD = 48;
}

}  // namespace reinforced
