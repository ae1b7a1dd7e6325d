// A case's specified-slip Fs and Pr stored as its slip gives them now, as
// an earlier opening of 指定すべり計算 without results from stage 2 stored
// them: a test that gives a case a new specified slip under its results
// stores them so, and the dialog then opens without its question.
#pragma once

#include "core/case/case.h"
#include "core/stability/calc_driver.h"
#include "platform/core/no_value.h"

namespace testutil {

inline void StoreSpecifiedSlipWorkedOut(CCase* c) {
  CCalcDriver calc;
  calc.CreateCalc(c);
  calc.CreateSliceList(-1);
  const int first = c->IsKasetu() ? 2 : 0;
  double fs = NO_VALUE, fse = NO_VALUE, pr = NO_VALUE, pre = NO_VALUE;
  calc.KeisanFsPr(&fs, &fse, &pr, &pre, c->GetPFs(first), c->GetPFs(1), nullptr, nullptr, nullptr, nullptr, 1);
  c->SetSiteiFs(fs, first);
  c->SetSiteiPr(pr, first);
  if (first == 2) return;
  c->SetSiteiFs(fse, 1);
  c->SetSiteiPr(pre, 1);
}

}  // namespace testutil
