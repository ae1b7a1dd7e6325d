// The estimate of the ES-net method ("ESネット工法"): centring, drilling by
// soil class (self-drilling with a rock drill, or a boring machine with or
// without casing and a separate insertion), materials, grouting by soil
// class, cables, ES plates, tests, scaffold and relocation, per 10 m of
// construction, with construction days; the total is the plain sum.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanEsn : public CGaisanDays {
 public:
  CGaisanEsn() = default;
  ~CGaisanEsn() override = default;
  using CGaisanDays::operator=;

  void Keisan(int makeRows, int withDays) override;

  // The work items; each returns its amount per 10 m, appends its rows when
  // makeRows is set and counts its days when withDays is set.
  int KeisanSindasi(int makeRows, int withDays);
  int KeisanSakkouJisen(int makeRows, int withDays);
  int KeisanSakkouTasen(int makeRows, int withDays);
  int KeisanSounyuu(int makeRows, int withDays);
  int KeisanKouzai(int makeRows, int withDays);
  int KeisanTyuunyuu(int makeRows, int withDays);
  int KeisanCable(int makeRows, int withDays);
  int KeisanEsPlate(int makeRows, int withDays);
  int KeisanSiken(int makeRows, int withDays);
  int KeisanAsiba(int makeRows, int withDays);
  int KeisanBoring(int makeRows, int withDays);

 private:
  int Asiba() const;  // the work-scaffold row: 0 rope, 1 single pipe
  int KeisanItem(int makeRows, int withDays, int price, double quantity, double perDay, int daysErr,
                 const CString& name, const CString& kikaku1, const char* unit, int koumoku);
  int KeisanSakkou(int makeRows, int withDays, const int prices[5], const double outputs[5]);
};
