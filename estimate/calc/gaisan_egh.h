// The estimate of the Eagle Hold method ("イーグルホールド工法"): layout,
// drilling by soil class (rock drill with standard or self-drilling bars, or
// a boring machine), insertion, materials, grouting, bearing plates, facing,
// head tightening, tests, scaffold and relocation, per 10 m of construction,
// with construction days; the total is the plain sum.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanEgh : public CGaisanDays {
 public:
  CGaisanEgh() = default;
  ~CGaisanEgh() override = default;
  using CGaisanDays::operator=;

  void Keisan(int makeRows, int withDays) override;

  // The scaffold column: the work-scaffold kind under site condition 0, the
  // single-pipe column under 1-3, else the rope column.
  int GetAsibaID() const;

  // The work items; each returns its amount per 10 m, appends its row when
  // makeRows is set and counts its days when withDays is set.
  int KeisanWarituke(int makeRows, int withDays);
  int KeisanSakkouTasen(int makeRows, int withDays);
  int KeisanSakkouTasenBoring(int makeRows, int withDays);
  int KeisanSakkouJisen(int makeRows, int withDays);
  int KeisanSounyuu(int makeRows, int withDays);
  int KeisanKouzai(int makeRows, int withDays);
  int KeisanTyuunyuu(int makeRows, int withDays);
  int KeisanPlate(int makeRows, int withDays);
  int KeisanFusetu(int makeRows, int withDays);
  int KeisanSimetuke(int makeRows, int withDays);
  int KeisanSiken(int makeRows, int withDays);
  int KeisanAsiba(int makeRows, int withDays);
  int KeisanBoring(int makeRows, int withDays);

 private:
  int KeisanSakkou(int makeRows, int withDays, const int prices[5], const double outputs[5]);
  double Bars() const;  // bars per 10 m over all tiers, to 0.001
};
