// The estimate of the HALU panel method ("HALUパネル工法"): marking blocks,
// panels, back grout, double-tube drilling by soil class, anchoring grout,
// bar insertion, acceptance tests, head treatment, crest and backfill
// concrete, formwork and the bar materials, per 10 m of construction, with
// construction days; the total is the plain sum.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanHal : public CGaisanDays {
 public:
  CGaisanHal() = default;
  ~CGaisanHal() override = default;
  using CGaisanDays::operator=;

  void Keisan(int makeRows, int withDays) override;

  // Bars per 10 m of the slope-face rows at 0.9 m spacing (their second
  // measure), at the other spacing (their first), and both.
  double GetBolutNum09() const;
  double GetBolutNum18() const;
  double GetBolutNumTotal() const { return GetBolutNum09() + GetBolutNum18(); }

  // The work items; each returns its amount per 10 m, appends its rows when
  // makeRows is set and counts its days when withDays is set.
  int KeisanSumidasi(int makeRows, int withDays);
  int KeisanPanel(int makeRows, int withDays);
  int KeisanHaimen(int makeRows, int withDays);
  int KeisanSakkou(int makeRows, int withDays);
  int KeisanTyuunyuu(int makeRows, int withDays);
  int KeisanSounyuu(int makeRows, int withDays);
  int KeisanSiken(int makeRows, int withDays);
  int KeisanSimetuke(int makeRows, int withDays);
  int KeisanTenbaConc(int makeRows, int withDays);
  int KeisanUmeConc(int makeRows, int withDays);
  int KeisanKatawaku(int makeRows, int withDays);
  int KeisanKouzai(int makeRows, int withDays);

 private:
  int Item(int makeRows, int withDays, int price, double quantity, double perDay, const CString& name,
           const CString& kikaku1, const char* unit, int koumoku);
  // 1 + k of a correction coefficient; 0 with flags when k is not set.
  double Hosei(double k, int withDays);
  double BarsRaw() const;  // bars per 10 m over all tiers, unrounded
};
