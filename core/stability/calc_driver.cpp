#include "core/stability/calc_driver.h"

#include <initializer_list>

#include "platform/core/no_value.h"
#include "platform/core/not_built.h"

CCalcDriver::~CCalcDriver() { delete m_pCalc; }

CCalcBase* CCalcDriver::CreateCalc(CCase*) {
  NotBuiltYet("安定計算");
  return nullptr;
}

void CCalcDriver::KeisanFsPr(double* out1, double* out2, double* out3, double* out4, double, double, CSliceList*,
                             CHokyoPattern*, double* fsNormal, double* fsQuake, int) {
  for (double* p : {out1, out2, out3, out4, fsNormal, fsQuake})
    if (p) *p = NO_VALUE;
  NotBuiltYet("安定計算");
}
