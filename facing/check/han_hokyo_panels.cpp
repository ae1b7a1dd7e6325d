// The panel judgements of a member row: the SERAC panel (one-hole S or
// two-hole D panel, or the user's own) by the pressure under it, and the HALU
// panel (standard or half) by the force on it.
#include <algorithm>
#include <cmath>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/numfix.h"

namespace {

// The SERAC and HALU kinds of the secondary-product database.
constexpr int kKindSerac = 22;
constexpr int kKindHalu = 37;

// The panel spacing of the one-hole S panel and of the standard HALU panel;
// any other value, however near, is the other panel's spacing.
constexpr double kFullSpacing = 1.8;

// The allowable values of a panel by examined state: normal, earthquake,
// temporary (the temporary state is judged against the earthquake value).
struct Limits {
  double at[3];
  bool known;
};

Limits LimitsOf(const CDataNiji* row) {
  if (!row) return {{0, 0, 0}, false};
  return {{row->TA[0], row->TA[1], row->TA[1]}, true};
}

// A value compared with a limit: it must be a finite value of its own, not
// NO_VALUE, and the limit must be known.
bool Within(double value, const Limits& limits, int state) {
  if (!limits.known || value == NO_VALUE || !std::isfinite(value) || value < 0.0) return false;
  const double limit = limits.at[state];
  return limit != NO_VALUE && value <= limit;
}

// To of a Td through the conditions' force chain, rounded up to 0.001.
double ForceOnFacing(const CHanJouken& j, double td) { return RoundUp(j.CalcTo(j.CalcTd_Dash(td)), 0.001); }

}  // namespace

int CHanHokyo::GetParameterSVL(CHanJouken* conditions, sHanParamSVL& p) {
  if (!conditions) {
    p.Init("");
    p.m_nType = 9;
    p.SetTypeStr();
    return 0;
  }
  const CDataSvl& own = conditions->m_Niji.m_Svl;
  p.Init(own.KikakuName);

  // The S and D rows: the user's panel stands for both, otherwise rows 0 and 1
  // of the database. Without either there is nothing to judge against.
  CDataNiji dbS, dbD;
  const CDataNiji* rowS = nullptr;
  const CDataNiji* rowD = nullptr;
  if (own.Custom) {
    rowS = rowD = &own;
  } else if (m_pDBNiji) {
    dbS = m_pDBNiji->GetNijiData(kKindSerac, 0);
    dbD = m_pDBNiji->GetNijiData(kKindSerac, 1);
    rowS = &dbS;
    rowD = &dbD;
  }
  const Limits limS = LimitsOf(rowS);
  const Limits limD = LimitsOf(rowD);

  int floor;
  int members;
  double area;
  if (own.Custom) {
    floor = 2;
    members = own.AnaSu;
    area = own.A;
  } else if (m_dSuihei == kFullSpacing) {
    floor = 0;
    members = 1;
    area = rowS ? rowS->A : NO_VALUE;
  } else {
    floor = 1;
    members = 2;
    area = rowD ? rowD->A : NO_VALUE;
  }
  if (m_dTd == NO_VALUE && m_dTdQuake == NO_VALUE) {
    p.m_nType = floor;
    p.SetTypeStr();
    return 1;
  }

  // The pressure n·To / A; a panel without a positive area has none, and a
  // row without one is re-checked.
  auto judge = [&](double td, int state, double& to, double& pa) {
    if (td == NO_VALUE) return 0;
    to = ForceOnFacing(*conditions, td);
    pa = (area != NO_VALUE && area > 0.0 && to != NO_VALUE) ? RoundUp(members * to / area, 0.01) : NO_VALUE;
    if (Within(pa, limS, state)) return 0;
    if (Within(pa, limD, state)) return 1;
    return 9;
  };
  const int normal = judge(m_dTd, m_nKentouNQK == 2 ? 2 : 0, p.m_dTo, p.m_dPa);
  const int quake = judge(m_dTdQuake, 1, p.m_dToQuake, p.m_dPaQuake);
  p.m_nType = std::max({normal, quake, floor});
  p.SetTypeStr();
  return p.m_nType <= floor ? 1 : 0;
}

int CHanHokyo::GetParameterHal(CHanJouken* conditions, sHanParamHal& p, double tdNormal, double tdQuake) {
  p.Init();
  const int half = m_dSuihei == kFullSpacing ? 0 : 1;
  if (tdNormal == NO_VALUE && tdQuake == NO_VALUE) {
    p.m_nType = half;
    p.SetTypeStr();
    return 1;
  }
  if (!conditions) {
    p.m_nType = 9;
    p.SetTypeStr();
    return 0;
  }

  // Each spacing is judged against its own panel only; without the database
  // there is no panel to judge against.
  CDataNiji panel;
  if (m_pDBNiji) panel = m_pDBNiji->GetNijiData(kKindHalu, half);
  const Limits limits = LimitsOf(m_pDBNiji ? &panel : nullptr);
  auto judge = [&](double td, int state, double& to) {
    if (td == NO_VALUE) return 0;
    to = ForceOnFacing(*conditions, td);
    return Within(to, limits, state) ? half : 9;
  };
  const int normal = judge(tdNormal, m_nKentouNQK == 2 ? 2 : 0, p.m_dTo);
  const int quake = judge(tdQuake, 1, p.m_dToQuake);
  p.m_nType = std::max({normal, quake, half});
  p.SetTypeStr();
  return p.m_nType <= half ? 1 : 0;
}
