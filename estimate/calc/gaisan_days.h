// The part the calculators that count construction days share: the working-
// and calendar-day totals of one run, the days of one work item from its daily
// output, the start of a run and its clean stop, and the per-10-m counts that
// must not divide by a zero or missing spacing.
#pragma once

#include "estimate/model/gaisan_base.h"
#include "estimate/model/koujihi_data.h"

class CGaisanDays : public CGaisanBase {
 public:
  double m_DaysGoukei = 0.0;    // working days of the run so far
  double m_KoyomiGoukei = 0.0;  // calendar days of the run so far

  // The base part (CGaisanBase::operator=), then both day totals.
  CGaisanDays& operator=(const CGaisanDays& other);
  using CGaisanBase::operator=;

  // Days per unit, working days and calendar days of one work item.
  struct SDays {
    double rate = talcost::NO_VALUE;
    double days = talcost::NO_VALUE;
    double koyomi = talcost::NO_VALUE;
  };
  // The days of quantity units at perDay units a day: days per unit
  // RoundSekou(1 / perDay) (0 and day flag daysErr when the output is not
  // set or not positive), working days RoundDays(quantity x rate), calendar
  // days RoundDays(calendar rate x working days) (0 without a calendar rate).
  // Added to the run's totals.
  SDays KeisanDays(double quantity, double perDay, int daysErr);
  // Calendar days of the given working days.
  double KoyomiOf(double days) const;

  // A priced row appended to table, with the day values when withDays.
  CKoujihiData* AddRow(CUtiwake& table, const CString& name, const CString& kikaku1, const CString& kikaku2,
                       const CString& tani, double suuryou, int tanka, int kingaku, const CString& bikou1,
                       const CString& bikou2, int syurui, int koumoku, int withDays, const SDays& d) const;

 protected:
  // A run begins: day totals 0, summary rows removed, cost flags cleared.
  void BeginRun();
  // A run that stops on its entry checks: no rows, total -1, days unset.
  void StopRun();
  // The summary's day totals from the run's (withDays), or unset.
  void CloseDays(int withDays);
  // The total of sum with the miscellaneous costs at rate percent of it; with
  // makeRows the rows "諸雑費" and "　　　　計" (with the run's days when
  // withDays). Sets the summary's total and day totals. Without misc: the
  // plain sum and no miscellaneous row.
  void CloseSummary(int sum, int rate, int makeRows, int withDays, bool misc = true);
  // Grout per 10 m over all tiers: (d / 1000)^2 x pi / 4 x L x 10 / s x (1 + c), to 0.001 m3.
  double GroutVolume(double c) const;
  // Net or facing laid per metre of construction: the sum of the slope-face
  // rows' second measure (m2/m); 0 without rows.
  double GetFusetu() const;
  // Moves per 10 m: (tiers + 1) x 10 / the construction length per move, to
  // 0.001; 0 without a length.
  double IsetuKaisuu() const;
  // One work item of a summary: price per unit (-1: 0 and cost flag err) x
  // quantity, rounded down; its days at perDay units a day (day flag
  // daysErr) when withDays; with makeRows its row in the summary. Returns the amount.
  int KeisanItemRow(int makeRows, int withDays, int price, int err, double quantity, double perDay, int daysErr,
                    const CString& name, const CString& kikaku1, const char* unit, int koumoku);
  // The scaffold row "足場工" at price per 空m^3 (-1: 0 and flag err), with its
  // days at perDay 空m^3 a day (day flag daysErr) when withDays. Returns the amount.
  int KeisanAsibaRow(int price, int err, int makeRows, int withDays, double perDay, int daysErr);
};

namespace talcost {
// Units per 10 m at a spacing: 10 / spacing to 0.001; 0 for a spacing that is
// missing, zero or negative.
double PerTenMetres(double spacing);
// 10 / spacing unrounded, with the same guard.
double PerTenMetresRaw(double spacing);
// A value that may be the no-value double, counted as 0.
inline double OrZero(double v) { return v == NO_VALUE ? 0.0 : v; }
}  // namespace talcost
