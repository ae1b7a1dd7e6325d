// One member of a trapezoid frame's limit-state bar result, seen as the bar
// result of a frame of one member kind: the checks the cast and RT frames
// share (reinforcement ratio, bending, shear) then read it unchanged. The
// trapezoid frame has no stirrups, so the stirrup values are never there.
#pragma once

#include "facing/check/han_res_tekkin_daik.h"
#include "platform/core/no_value.h"

namespace hanword {

struct DkfMemberBars {
  DkfMemberBars(const CHanResTekkinDaikSeinou& b, int i)
      : bars(b), member(i), m_M(b.m_M), m_V(b.m_V), m_dAs(b.m_dAs) {}

  bool IsJudge_p(const CDataSeinouJudge* judge) const { return bars.IsJudge_p(judge, member); }
  bool IsJudge_Mud(const CDataSeinouJudge* judge) const { return bars.IsJudge_Mud(judge, member); }
  bool IsJudge_Vyd(const CDataSeinouJudge* judge) const { return bars.IsJudge_Vyd(judge, member); }
  // Without stirrups there is no diagonal-compression check to fail.
  bool IsJudge_Vwcd(const CDataSeinouJudge*) const { return true; }

  const CHanResTekkinDaikSeinou& bars;
  int member;
  const CDataSyukyokuM& m_M;
  const CDataSyukyokuV& m_V;
  double m_dAs;
  double m_dKankaku = NO_VALUE;
  double m_dAw = NO_VALUE;
};

}  // namespace hanword
