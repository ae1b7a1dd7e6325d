// What the limit-state bar designs of the three frames share: the bending
// and shear capacities, the bond strength and lap factor of the lap length,
// and the judgements of member i (0 the vertical member, 1 the horizontal
// member of the trapezoid frame; the cast and RT frames judge member 0)
// against the range's limits. The web-compression judgement is that of the
// frames with stirrups (cast and RT).
#pragma once

#include <algorithm>

#include "facing/check/data_seinou.h"
#include "facing/check/frame_math.h"

class CFrameSeinouBars {
 public:
  // fbod as the lap length uses it: at most 3.2 N/mm².
  double Get_fbod() const {
    return talverd::frame::IsSet(m_dFbod) ? std::min(m_dFbod, 3.2) : NO_VALUE;
  }
  bool IsSame_fbod() const { return Get_fbod() == m_dFbod; }
  bool IsJudge_p(const CDataSeinouJudge* judge, int i = 0) const {
    return judge && talverd::frame::AtMost(m_M.Get_p(i), judge->Get_075pb());
  }
  bool IsJudge_Mud(const CDataSeinouJudge* judge, int i = 0) const {
    return judge && talverd::frame::AtMost(m_M.Get_syousaMud(i), judge->GetSyousaMud());
  }
  bool IsJudge_Vwcd(const CDataSeinouJudge* judge) const {
    return judge && talverd::frame::AtMost(m_V.Get_Vyd(0), judge->GetSyousaVwcd());
  }
  bool IsJudge_Vyd(const CDataSeinouJudge* judge, int i = 0) const {
    return judge && talverd::frame::AtMost(m_V.Get_syousaVyd(i), judge->GetSyousaVyd());
  }

  CDataSyukyokuM m_M;
  CDataSyukyokuV m_V;
  double m_dFbod = NO_VALUE;
  double m_dAlpha = NO_VALUE;

 protected:
  void InitSeinouKekka() {
    m_M.InitData();
    m_V.InitData();
    m_dFbod = m_dAlpha = NO_VALUE;
  }
  void CopySeinou(const CFrameSeinouBars& other) {
    m_M = other.m_M;
    m_V = other.m_V;
    m_dFbod = other.m_dFbod;
    m_dAlpha = other.m_dAlpha;
  }
  // The lap length of a main bar of diameter phi: fbod of the concrete
  // (f'ck, γc), α of the confinement index kc, whatever the judgement.
  double LapOf(double fck, double gammaC, double fyd, double phi, double kc) {
    m_dFbod = talverd::frame::BondStrength(fck, gammaC);
    m_dAlpha = talverd::frame::LapAlpha(kc);
    return talverd::frame::LapLength(phi, fyd, m_dAlpha, Get_fbod());
  }
};
