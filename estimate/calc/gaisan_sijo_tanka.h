// The estimate of the market unit-price standard ("市場単価方式"), the
// standard of a new case: bar insertion at one market price per metre by site
// condition, the bar materials tier by tier, grout material, the drilling
// machine's moves up and down and the temporary scaffold, per 10 m of
// construction, with construction days.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanSijoTanka : public CGaisanDays {
 public:
  CGaisanSijoTanka() = default;
  ~CGaisanSijoTanka() override = default;
  using CGaisanDays::operator=;

  void Keisan(int makeRows, int withDays) override;

  // The work items; each returns its amount per 10 m and appends its summary
  // row when makeRows is set.
  int KeisanGenba(int makeRows);
  int KeisanKouzai(int makeRows, int withDays);
  int KeisanTyuunyuu(int makeRows);
  int KeisanIsetu(int makeRows, int withDays);
  int KeisanAsiba(int makeRows, int withDays);
};
