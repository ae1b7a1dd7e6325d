// The estimate of the civil-works standard unit prices ("土木工事積算標準単価"):
// every work item a standard unit price times its quantity per 10 m of
// construction: drilling by machine and soil class, bar insertion with its
// parts, grout, head treatment, relocation of the skid boring machine and
// scaffolding. It counts no construction days.
#pragma once

#include "estimate/calc/gaisan_days.h"

class CGaisanDobokuTanka : public CGaisanDays {
 public:
  CGaisanDobokuTanka() = default;
  ~CGaisanDobokuTanka() override = default;
  using CGaisanDays::operator=;

  // The second argument is not used: this standard has no days.
  void Keisan(int makeRows, int withDays) override;

  // The work items; each returns its amount per 10 m and appends its rows to
  // the summary when makeRows is set.
  int KeisanSakkouCrane(int makeRows);
  int KeisanSakkouBoringSkid(int makeRows);
  int KeisanSakkouBoringCrawler(int makeRows);
  int KeisanSounyuu(int makeRows);
  int KeisanTyuunyuu(int makeRows);
  int KeisanSyori(int makeRows);
  int KeisanIsetu(int makeRows);
  int KeisanAsiba(int makeRows);

  // The insertion class of a drilling length: 0 below 1.0 m, 1 below 2.0 m,
  // 2 below 3.0 m, 3 up to 5.0 m, 4 above.
  static int SounyuuKubun(double L);

 private:
  int KeisanSakkouBoring(int makeRows, const int prices[5], const char* kikaku);
};
