/*
 * Supplies the day counting, summary rows and shared quantities that calculators built on this
 * base use for one run. A run starts with BeginRun, prices its items through KeisanItemRow and
 * KeisanAsibaRow, and ends in CloseSummary, or in StopRun when its entry checks fail. Items return
 * their amounts for the caller to add up, while their days accumulate in the two member totals, so
 * the closing step must come after the last item. Price and day problems are raised as flags and
 * the run goes on with zeros.
 */
#include "estimate/calc/gaisan_days.h"

#include <algorithm>

#include "estimate/model/norimen.h"
#include "platform/core/format.h"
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
  // Without a calendar rate the result is 0 rather than NO_VALUE, so it can still be added to the
  // run's total.
  if (rate == NO_VALUE) return 0.0;
  return RoundDays(rate * days);
}

CGaisanDays::SDays CGaisanDays::KeisanDays(double quantity, double perDay, int daysErr) {
  SDays d;
  if (perDay == NO_VALUE || perDay <= 0.0) {
    d.rate = 0.0;
    // Index 0 means that no day flag is wanted; the upper bound keeps the write inside m_DaysErr.
    if (daysErr > 0 && daysErr < kDaysErrCount) m_DaysErr[daysErr] = 1;
  } else {
    d.rate = RoundSekou(1.0 / perDay);
  }
  // The calendar days below come from these rounded working days, so both figures in a row agree
  // with each other.
  d.days = RoundDays(talcost::OrZero(quantity) * d.rate);
  d.koyomi = KoyomiOf(d.days);
  m_DaysGoukei += d.days;
  m_KoyomiGoukei += d.koyomi;
  return d;
}

// KeisanDays only adds, so a run that skipped this would carry on from the previous run's days.
// m_DaysErr is not touched here; a calculator that counts days clears it itself.
void CGaisanDays::BeginRun() {
  m_DaysGoukei = 0.0;
  m_KoyomiGoukei = 0.0;
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
}

// m_Err and m_DaysErr are left as they are, so a flag raised just before the stop still reaches
// the caller.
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

// Without withDays the day values in d are ignored, so callers pass {}. The returned row can be
// altered further, as KeisanAsibaRow does.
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

// The miscellaneous row carries the difference between total and sum, so the rows add up to the
// total whatever rounding KeisanGoukei applies: a sum of 100,000 closed at 110,000 shows 10,000.
void CGaisanDays::CloseSummary(int sum, int rate, int makeRows, int withDays, bool misc) {
  const int total = misc ? KeisanGoukei(sum, rate, sum) : sum;
  m_Soukatu.Goukei = total;
  CloseDays(withDays);
  if (!makeRows) return;
  if (misc)
    AddRow(m_Soukatu, "諸雑費", "", "", "式", 1.0, -1, total - sum, Format("工事費全体の%d％", rate), "", -1, 9, 0, {});
  AddRow(m_Soukatu, "　　　　計", "", "", "", NO_VALUE, -1, total, "", "", -1, 10, withDays,
         {NO_VALUE, m_DaysGoukei, m_KoyomiGoukei});
}

// Rounded once, after all tiers are added. One tier of 65 mm, 3 m long at a 1.5 m pitch with c = 0
// gives 0.0033183 x 3 x 6.6667 = 0.06637, so 0.066.
double CGaisanDays::GroutVolume(double c) const {
  constexpr double kPi = 3.1415926536;
  double v = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* t = GetSakkoutyou(i);
    const double d = talcost::OrZero(t->Sakkoukei) / 1000.0;
    v += d * d * kPi / 4.0 * talcost::OrZero(t->SakkouL) * talcost::PerTenMetresRaw(t->Pitch) * (1.0 + c);
  }
  return f8_45(v, 0.001);
}

double CGaisanDays::GetFusetu() const {
  double sum = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i) {
    const CNorimen* n = m_pJoukenSekou->GetNorimen(i);
    if (n) sum += talcost::OrZero(n->Value[1]);
  }
  return sum;
}

double CGaisanDays::IsetuKaisuu() const {
  const double kyori = m_pJoukenGaisan ? m_pJoukenGaisan->IsetuKyori : NO_VALUE;
  // Three tiers and 20 m per move give 4 x 0.5 = 2 moves.
  return f8_45((GetDansuu() + 1) * talcost::PerTenMetresRaw(kyori), 0.001);
}

// The quantity is multiplied as it stands, so a caller must turn NO_VALUE into 0 first. An unset
// price still yields a row, with price and amount 0.
int CGaisanDays::KeisanItemRow(int makeRows, int withDays, int price, int err, double quantity, double perDay,
                               int daysErr, const CString& name, const CString& kikaku1, const char* unit,
                               int koumoku) {
  if (price == -1) {
    price = 0;
    m_Err[err] = 1;
  }
  const int amount = RoundKingaku(price * quantity);
  SDays d;
  if (withDays) d = KeisanDays(quantity, perDay, daysErr);
  if (makeRows) AddRow(m_Soukatu, name, kikaku1, "", unit, quantity, price, amount, "", "", -1, koumoku, withDays, d);
  return amount;
}

int CGaisanDays::KeisanAsibaRow(int price, int err, int makeRows, int withDays, double perDay, int daysErr) {
  const double A = talcost::OrZero(GetTotalAsibaArea());
  if (price == -1) {
    price = 0;
    m_Err[err] = 1;
  }
  const int amount = RoundKingaku(price * A);
  SDays d;
  if (withDays) d = KeisanDays(A, perDay, daysErr);
  if (makeRows && m_pJoukenGaisan) {
    const CJoukenGaisan& j = *m_pJoukenGaisan;
    const bool fromSection = j.IsAsibaDetail() != 0;
    CKoujihiData* row =
        AddRow(m_Soukatu, "足場工", j.AsibaHaba == NO_VALUE ? CString() : Format("足場幅 %.1lfm", j.AsibaHaba), "",
               "空m^3", A, price, amount, fromSection ? "第1号数量表" : "", "", -1, 8, withDays, d);
    // A scaffold area worked out in detail refers to its own quantity table, so the row is marked
    // and titled for it.
    if (fromSection) {
      row->IsSuuryou = 1;
      row->Utiwake.Title = "足場工";
    }
  }
  return amount;
}

namespace talcost {
// Sums over tiers use this unrounded form: three tiers at 1.5 m give 20.000, where adding the
// rounded 6.667 three times would give 20.001. The negated comparison also turns a NaN spacing
// into 0.
double PerTenMetresRaw(double spacing) {
  if (spacing == NO_VALUE || !(spacing > 0.0)) return 0.0;
  return 10.0 / spacing;
}
double PerTenMetres(double spacing) { return f8_45(PerTenMetresRaw(spacing), 0.001); }
}  // namespace talcost
