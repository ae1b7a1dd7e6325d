// The rounding rules are program-wide, and every project read sets them from
// its file: a test that changes them, or opens a project, leaves them as it
// found them by holding one of these.
#pragma once

#include "core/geometry/unit_filter.h"

namespace testutil {

class ScopedRoundingRules {
 public:
  ScopedRoundingRules() = default;
  ScopedRoundingRules(const ScopedRoundingRules&) = delete;
  ScopedRoundingRules& operator=(const ScopedRoundingRules&) = delete;
  ~ScopedRoundingRules() {
    using U = CUnitFilter;
    U::m_bSIUnit = si_;
    U::m_bRoundValue = round_;
    U::m_RoundType = mode_;
    U::m_RoundTypeFs = modeFs_;
    U::m_RoundTypePr = modePr_;
    U::m_ValidCoef = coef_;
    U::m_ValidFs = fs_;
    U::m_ValidPr = pr_;
    U::m_ValidC = c_;
    U::m_ValidFAI = fai_;
    U::m_ValidKh = kh_;
    U::m_ValidMesh = mesh_;
  }

 private:
  using U = CUnitFilter;
  int si_ = U::m_bSIUnit, round_ = U::m_bRoundValue, mode_ = U::m_RoundType;
  int modeFs_ = U::m_RoundTypeFs, modePr_ = U::m_RoundTypePr, coef_ = U::m_ValidCoef;
  int fs_ = U::m_ValidFs, pr_ = U::m_ValidPr, c_ = U::m_ValidC, fai_ = U::m_ValidFAI;
  int kh_ = U::m_ValidKh, mesh_ = U::m_ValidMesh;
};

}  // namespace testutil
