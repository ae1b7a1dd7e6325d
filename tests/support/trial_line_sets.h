// Three trial sets of a straight-line search, one of each slip shape, their
// slips ending at (12, 8), (14, 6) and (16, 4), at 20° to 40° by 5°.
#pragma once

#include "core/geometry/dpoint.h"
#include "core/stability/arc_set_line.h"

namespace testutil {

inline void AddTrialLineSets(CArcSetLine1& set) {
  for (int i = 0; i < 3; ++i) {
    auto* s = new CLineRepeatSet;
    s->m_ptLast = CDPoint(12 + 2 * i, 8 - 2 * i);
    s->m_dAngleFrom = 20;
    s->m_dAngleTo = 40;
    s->m_dAnglePitch = 5;
    s->m_nLineType = i;
    set.m_aryLine.Add(s);
  }
}

}  // namespace testutil
