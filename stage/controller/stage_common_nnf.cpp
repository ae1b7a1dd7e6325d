/*
 * Keeps three pairs of per-member arrays, one array for the normal and one for the earthquake
 * case, that are sized and dropped together. At and Put test the shared flag and the index, so a
 * bad index reads NO_VALUE and stores nothing.
 */
#include "stage/controller/stage_common_nnf.h"

#include <cstddef>

#include "platform/core/no_value.h"

void CStageCommonNNF::Init() {
  m_pPattern = nullptr;
  m_nSlip = 0;
  m_pr[0] = m_pr[1] = NO_VALUE;
  m_tr[0] = m_tr[1] = NO_VALUE;
  m_bQuake = false;
  // Forgotten, not released: the caller releases before a new Init.
  m_bArrays = false;
}

void CStageCommonNNF::Release() {
  for (Pair* arrays : {&m_pri, &m_lca, &m_lpa}) {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    for (auto& values : *arrays) std::vector<double>().swap(values);
  }
  m_bArrays = false;
}

void CStageCommonNNF::SetSize(int n) {
  if (n < 0) return;
  for (Pair* arrays : {&m_pri, &m_lca, &m_lpa}) {
    for (auto& values : *arrays) values.assign(static_cast<std::size_t>(n), NO_VALUE);
  }
  m_bArrays = true;
}

double CStageCommonNNF::At(const Pair& arrays, int i, int kase) const {
  // Index yields only 0 or 1, so choosing the array is valid before the checks.
  const std::vector<double>& values = arrays[Index(kase)];
  if (!m_bArrays || i < 0 || static_cast<std::size_t>(i) >= values.size()) return NO_VALUE;
  return values[static_cast<std::size_t>(i)];
}

void CStageCommonNNF::Put(Pair& arrays, int i, int kase, double value) {
  std::vector<double>& values = arrays[Index(kase)];
  if (!m_bArrays || i < 0 || static_cast<std::size_t>(i) >= values.size()) return;
  values[static_cast<std::size_t>(i)] = value;
}
