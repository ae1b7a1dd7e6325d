// The estimate of the unit-net method ("ユニットネット工法"): the bar work
// either by the method's own data (drilling, insertion, grouting, head
// tightening) or by market unit prices (insertion labour and grout material),
// with the net laying, bearing plates, tests, relocation and scaffold common
// to both, per 10 m of construction, with construction days.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanUtn : public CGaisanDays {
 public:
  CGaisanUtn() = default;
  ~CGaisanUtn() override = default;
  using CGaisanDays::operator=;

  void Keisan(int makeRows, int withDays) override;

  // The work items; each returns its amount per 10 m and appends its rows to
  // the summary when makeRows is set.
  int KeisanFusetu(int makeRows, int withDays);
  int KeisanSakkouTasen(int makeRows, int withDays);
  int KeisanSakkouJisen(int makeRows, int withDays);
  int KeisanSounyuu(int makeRows, int withDays);
  int KeisanKouzai(int makeRows, int withDays);
  int KeisanTyuunyuu(int makeRows, int withDays);
  int KeisanToubu(int makeRows, int withDays);
  int KeisanSetti(int makeRows, int withDays);
  int KeisanSiken(int makeRows, int withDays);
  int KeisanIsetu(int makeRows, int withDays);
  int KeisanAsiba(int makeRows, int withDays);
  // The market-method items; their days are carried by the materials.
  int KeisanSijoSounyuu(int makeRows);
  int KeisanSijoTyuunyuu(int makeRows);

 private:
  int Asiba() const;  // the work-scaffold column: 0 rope, 1 simple scaffold
  // Market condition 0-2 (Ⅰ-Ⅲ) of site conditions 2-4; -1 for the unit-net method.
  int SijoJouken() const;
  double GroutVolumeUtn() const;
  int KeisanItem(int makeRows, int withDays, int price, double quantity, double perDay, int daysErr,
                 const CString& name, const CString& kikaku1, const char* unit, int syurui, int koumoku);
  int KeisanSakkou(int makeRows, int withDays, int row);
};
