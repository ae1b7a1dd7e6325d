// The L1 and L2 lengths of a member row on a slip surface, read from its
// interval lists.
#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/numfix.h"

double CHokyozai::GetKukanLength(int slip, int k, bool lessNoEffect) const {
  const CHkKukan* r = GetKukanObj(slip, k);
  if (!r) return NO_VALUE;
  double len = r->GetLength();
  if (lessNoEffect && len > 0) len -= r->m_dNoEffect;
  return CUnitFilter::RoundUnit(len, 57);
}

// Unlike GetKukanLength this does not round. An index outside the slip list gives NO_VALUE, while
// an interval on the other side gives 0.0, so one side can be summed straight over the whole list.
double CHokyozai::GetKukanSide(int slip, int k, int side, bool lessNoEffect) const {
  if (k < 0 || k >= GetKukanSize(slip)) return NO_VALUE;
  const CHkKukan* r = m_aryKukan[slip].GetAt(k);
  if (r->m_nSide != side) return 0.0;
  double len = r->GetLength();
  if (lessNoEffect && len > 0) len -= r->m_dNoEffect;
  return len;
}

double CHokyozai::GetKukanL1(int slip, int k, bool lessNoEffect) const { return GetKukanSide(slip, k, 0, lessNoEffect); }

double CHokyozai::GetKukanL2(int slip, int k, bool lessNoEffect) const { return GetKukanSide(slip, k, 1, lessNoEffect); }

// L1 (side 0) or L2 (side 1): from the head or to the bottom.
double CHokyozai::GetSideLength(int slip, int side) const {
  const CDPoint& end = side == 0 ? m_ptTop : m_ptBottom;
  if (!end.IsValidPoint()) return NO_VALUE;
  const CDPoint cross = FindSlideCrossPoint(slip);
  // Without a crossing there is no point to measure to, so the interval lengths of that side are
  // summed instead; a sum that is not positive comes back as 0.0.
  if (!cross.IsValidPoint()) {
    double L[2] = {0.0, 0.0};
    GetEachL1L2(slip, -1, L[0], L[1]);
    return L[side] > 0 ? L[side] : 0.0;
  }
  return Hypot(&end, &cross);
}

double CHokyozai::GetMoveLength(int slip) const { return GetSideLength(slip, 0); }

double CHokyozai::GetBaseLength(int slip) const { return GetSideLength(slip, 1); }

int CHokyozai::GetEachL1L2(int slip, int k, double& L1, double& L2) const {
  L1 = L2 = 0.0;
  if (k == -1) {
    // k runs over the master list, so the two halves of a split interval count as one. With master
    // A, B, C and B split, the slip list is A0, B0, B1, C1: k = 1 gives B0 as L1 and B1 as L2,
    // while k = 2 lands on B1, counts as shifted and so reads C1.
    for (int i = 0; i < m_aryKukanMaster.GetSize(); ++i) {
      double a = 0.0, b = 0.0;
      GetEachL1L2(slip, i, a, b);
      L1 += a;
      L2 += b;
    }
    return 1;
  }
  const int n = GetKukanSize(slip);
  if (k < 0 || k >= n) return 0;
  const CHkKukanArray& list = m_aryKukan[slip];
  const CHkKukan* r = list.GetAt(k);
  if (r->m_nSide == 0) {
    L1 = GetKukanLength(slip, k);
    // The L2 half of an interval split at the crossing.
    if (k + 1 < n && list.GetAt(k + 1)->m_nSide == 1 && list.GetAt(k + 1)->m_nTiso == r->m_nTiso)
      L2 = GetKukanLength(slip, k + 1);
    return 1;
  }
  // Past a split the slip list is one longer than the master list.
  const CHkKukan* before = k > 0 ? list.GetAt(k - 1) : nullptr;
  const bool shifted = list.GetAt(0)->m_nSide == 0 && before && (before->m_nSide == 1 || before->m_nTiso == r->m_nTiso);
  L2 = GetKukanLength(slip, shifted ? k + 1 : k);
  return 1;
}

// Picks the interval to carry the rounding difference between the total and its parts. A total of
// 5.000 against three rounded parts of 1.667 gives diff -0.001 and the first of them, since a tie
// keeps the earlier one. Intervals outside the strata reduce the rest but are not chosen; if no
// other has length, the result is -1 with diff still set.
int CHokyozai::GetGosaKukan(int slip, int side, double& diff) const {
  diff = 0.0;
  const double total = side == 0 ? GetMoveLength(slip) : GetBaseLength(slip);
  if (total == NO_VALUE) return -1;
  double rest = f8_45(total, 0.001);
  int best = -1;
  double bestLength = 0.0;
  for (int k = 0; k < GetKukanSize(slip); ++k) {
    const double part = GetKukanSide(slip, k, side, false);
    if (part == NO_VALUE) continue;
    const double rounded = f8_45(part, 0.001);
    rest -= rounded;
    if (m_aryKukan[slip].GetAt(k)->m_nTiso != -1 && rounded > bestLength) {
      best = k;
      bestLength = rounded;
    }
  }
  // Less than half a step of 0.001 is only floating-point residue, so diff stays 0.
  if (std::fabs(rest) < 0.0005) return -1;
  diff = rest;
  return best;
}

int CHokyozai::GetGosaKukanL1(int slip, double& diff) const { return GetGosaKukan(slip, 0, diff); }

int CHokyozai::GetGosaKukanL2(int slip, double& diff) const { return GetGosaKukan(slip, 1, diff); }

bool CHokyozai::GetLengthNoEffectZone(int slip, double& L1zone, double& L2zone) const {
  double sum[2] = {0.0, 0.0};
  for (int k = 0; k < GetKukanSize(slip); ++k) {
    const CHkKukan* r = m_aryKukan[slip].GetAt(k);
    if (r->m_nTiso != -1 && (r->m_nSide == 0 || r->m_nSide == 1)) sum[r->m_nSide] += r->m_dNoEffect;
  }
  // With no zone on either side both outputs are NO_VALUE; if only one side has a zone, the other
  // reports 0.
  if (!(sum[0] > 0) && !(sum[1] > 0)) {
    L1zone = L2zone = NO_VALUE;
    return false;
  }
  L1zone = sum[0];
  L2zone = sum[1];
  return true;
}
