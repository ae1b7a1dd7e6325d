// The estimate of the non-frame method ("ノンフレーム工法"): built-up unit
// prices per work item times their quantities per 10 m of construction, by
// site condition, working scaffold, steel type (standard or self-drilling)
// and soil class. It counts no construction days.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanNnf : public CGaisanDays {
 public:
  CGaisanNnf() = default;
  ~CGaisanNnf() override = default;
  using CGaisanDays::operator=;

  // The second argument is not used: this standard has no days.
  void Keisan(int makeRows, int withDays) override;

  // The work items; each returns its amount per 10 m and appends its rows to
  // the summary when makeRows is set.
  int KeisanItigime(int makeRows);
  int KeisanSakkouTankan(int makeRows);
  int KeisanSakkouNiju(int makeRows);
  int KeisanSakkouJisen(int makeRows);
  int KeisanSeisou(int makeRows);
  int KeisanSounyuu(int makeRows);
  int KeisanIsetu(int makeRows);
  int KeisanTyuunyuu(int makeRows);
  int KeisanSiken(int makeRows);
  int KeisanSetti(int makeRows);
  int KeisanRenketu(int makeRows);
  int KeisanAsiba(int makeRows);
  int KeisanKouzai(int makeRows);

  // Bars (holes, heads) per 10 m: the sum over the tiers of 10 / spacing, to 0.001.
  double GetHonsuu() const;

 private:
  int Asiba() const;  // the working-scaffold row: 0 rope, 1 single pipe
  int KeisanPerHole(int makeRows, int price, double quantity, const char* name, const char* unit, int koumoku);
  int KeisanSakkou(int makeRows, const int prices[5]);
};
