// The estimate of the SP soil-nail method (standard 4): drilling by one of
// four machines with its machine set, bar materials, grouting of the partial
// double-pipe method, wedges of the SR type, relocation, head treatment,
// confirmation tests and scaffolding, per 10 m of construction length, with
// working and calendar days in construction-day mode. The total is the plain
// sum of the steps.
#pragma once

#include "estimate/model/gaisan_base.h"
#include "platform/core/arrays.h"

class CBugaSoilNails;
class CSakkoutyou;

class CGaisanSoilNails : public CGaisanBase {
 public:
  // Working and calendar days of one run, added up by the steps in
  // construction-day mode.
  double m_DaysGoukei = 0.0;
  double m_KoyomiGoukei = 0.0;

  CGaisanSoilNails() = default;
  ~CGaisanSoilNails() override = default;
  // The base part, and the two day totals when other is one of these.
  CGaisanBase& operator=(const CGaisanBase& other) override;
  CGaisanSoilNails& operator=(const CGaisanSoilNails& other);

  // A tier the estimate cannot price (steel type 2), the full-length
  // double-pipe method (flag 131; the method is set back to partial for the
  // next run) or missing tables stop the run with no rows, total -1 and the
  // days unset.
  void Keisan(int makeRows, int withDays) override;

  // Drilling by machine; the list holds one drilling row per distinct full length.
  int KeisanSakkouCrawler(int makeRows, int withDays, CPtrArray* lengths);
  int KeisanSakkouBackhow(int makeRows, int withDays, CPtrArray* lengths);
  int KeisanSakkouCrane(int makeRows, int withDays, CPtrArray* lengths);
  int KeisanSakkouBoringLight(int makeRows, int withDays, CPtrArray* lengths);
  int KeisanSakkouSonmou(int makeRows, CKoujihiData* row, int soilClass, double length);
  // Running cost of one day of a machine set or an auxiliary machine.
  int KeisanUntenCrawler(int makeRows, CKoujihiData* row);
  int KeisanUntenBackhow(int makeRows, CKoujihiData* row);
  int KeisanUntenCrane(int makeRows, CKoujihiData* row);
  int KeisanUntenBoringLight(int makeRows, CKoujihiData* row);
  int KeisanUntenHatuden(int makeRows, CKoujihiData* row);
  int KeisanUntenAssyuku(int makeRows, CKoujihiData* row);
  int KeisanUntenBackhow2(int makeRows, CKoujihiData* row);

  int KeisanSinzai(int makeRows, CPtrArray* lengths);
  int KeisanTyuunyuu(int makeRows, int withDays);
  int KeisanWedge(int makeRows, int withDays);
  int KeisanIsetu(int makeRows, int withDays);
  int KeisanSyori(int makeRows, int withDays);
  int KeisanSiken(int makeRows, int withDays);
  int KeisanAsiba(int makeRows, int withDays);

 private:
  bool HasTables() const;
  int KeisanSakkou(int makeRows, int withDays, CPtrArray* lengths, int machine);
  int KeisanUntenSet(int makeRows, CKoujihiData* row, int machine);
  int KeisanUntenAux(int makeRows, CKoujihiData* row, int aux);
  // A labour price of grade 0-4; -1 counts 0 and raises the grade's flag.
  int RoumuPrice(int grade);
  // Labour rows of the grades with crews per base quantity (a crew of -1 or
  // NO_VALUE is none); returns their cost.
  int AddRoumu(CUtiwake* table, const int* grades, int count, const double* crew);
  // A work's summary row, with day values in construction-day mode (days per
  // unit from the output per day; flag when the output is unset), the days
  // added to the totals.
  CKoujihiData* AddWorkRow(int makeRows, int withDays, const CString& name, const CString& k1, const CString& k2,
                           const CString& tani, double q, int tanka, int kingaku, double output, int daysFlag,
                           int koumoku, int isUtiwake);
  void AddKei(CUtiwake& table, int amount, const char* name) const;
};
