#include "estimate/calc/gaisan_days.h"

#include <algorithm>

#include "platform/core/numfix.h"

using talcost::NO_VALUE;

CGaisanDays& CGaisanDays::operator=(const CGaisanDays& other) {
  if (this == &other) return *this;
  CGaisanBase::operator=(other);
  m_DaysGoukei = other.m_DaysGoukei;
  m_KoyomiGoukei = other.m_KoyomiGoukei;
  return *this;
}

double CGaisanDays::KoyomiOf(double days) const {
  const double rate = m_pJoukenGaisan ? m_pJoukenGaisan->GetKoyomiRate() : NO_VALUE;
  if (rate == NO_VALUE) return 0.0;
  return RoundDays(rate * days);
}

CGaisanDays::SDays CGaisanDays::KeisanDays(double quantity, double perDay, int daysErr) {
  SDays d;
  if (perDay == NO_VALUE || perDay <= 0.0) {
    d.rate = 0.0;
    if (daysErr > 0 && daysErr < kDaysErrCount) m_DaysErr[daysErr] = 1;
  } else {
    d.rate = RoundSekou(1.0 / perDay);
  }
  d.days = RoundDays(talcost::OrZero(quantity) * d.rate);
  d.koyomi = KoyomiOf(d.days);
  m_DaysGoukei += d.days;
  m_KoyomiGoukei += d.koyomi;
  return d;
}

void CGaisanDays::BeginRun() {
  m_DaysGoukei = 0.0;
  m_KoyomiGoukei = 0.0;
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
}

void CGaisanDays::StopRun() {
  RemoveAllUti();
  m_Soukatu.Goukei = -1;
  m_Soukatu.DaysGoukei = NO_VALUE;
  m_Soukatu.KoyomiGoukei = NO_VALUE;
}

void CGaisanDays::CloseDays(int withDays) {
  m_Soukatu.DaysGoukei = withDays ? m_DaysGoukei : NO_VALUE;
  m_Soukatu.KoyomiGoukei = withDays ? m_KoyomiGoukei : NO_VALUE;
}

CKoujihiData* CGaisanDays::AddRow(CUtiwake& table, const CString& name, const CString& kikaku1,
                                  const CString& kikaku2, const CString& tani, double suuryou, int tanka,
                                  int kingaku, const CString& bikou1, const CString& bikou2, int syurui,
                                  int koumoku, int withDays, const SDays& d) const {
  CKoujihiData* row =
      withDays ? table.AddDataDays(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, d.rate, d.days, d.koyomi,
                                   bikou1, bikou2)
               : table.AddData(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, bikou1, bikou2);
  row->SetType(syurui, koumoku, 0, 0);
  return row;
}

namespace talcost {
double PerTenMetresRaw(double spacing) {
  if (spacing == NO_VALUE || !(spacing > 0.0)) return 0.0;
  return 10.0 / spacing;
}
double PerTenMetres(double spacing) { return f8_45(PerTenMetresRaw(spacing), 0.001); }
}  // namespace talcost
