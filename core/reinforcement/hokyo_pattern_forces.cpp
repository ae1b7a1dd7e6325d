// The design forces of a reinforcement pattern: each row's forces seen
// through the pattern, their sums on the current slip, the resistance ΣSr
// the slice method adds, the slip angle α preset per slip, the rows that
// count for a slip and the force each must carry, the check of the
// reinforced safety factors, and the settings handed to every row.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/fs_tally.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/stages/stg2_engine.h"

namespace {

// Answers questions about forces by asking the member rows and combining what they return, with
// NO_VALUE standing for a missing result throughout. The single-row methods pass a row index on to
// that row, and the sums run over the rows on the slip the case currently shows. PresetAlpha
// writes an angle into each row for each slip, in radians, whereas Calc_Beta reports degrees. The
// counts of rows crossing a slip rest on Calc_Beta and in turn feed Calc_TRd and Calc_Tr_Need.
// Settings are written alike to every row, so the pattern reads them back from the first.
constexpr double kPi = 3.1415926536;

bool IsSet(double v) { return v != NO_VALUE; }

// A sum over the rows of one row value on the case's current slip; missing
// values add nothing, and without a case the sum is empty.
template <class F>
double SumRows(const CTypedPtrArray<CPtrArray, CHokyozai*>& rows, CCase* c, F value) {
  double sum = 0.0;
  if (!c) return sum;
  // The slip is read once, so every row of one sum is evaluated on the same slip.
  const int slip = c->GetCurABC();
  for (const CHokyozai* row : rows) {
    const double v = value(*row, slip);
    if (IsSet(v)) sum += v;
  }
  return sum;
}

}  // namespace

// ---- One row ----

double CHokyoPattern::Calc_Tpa(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Tpa(slip, c, condition) : NO_VALUE;
}

// The row takes slip before condition, the reverse of this method's own order. Both are plain
// integers, so swapping them would still compile and quietly pick another slip and condition.
double CHokyoPattern::Calc_T1pa(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_T1pa(slip, condition, c) : NO_VALUE;
}

double CHokyoPattern::Calc_T2pa(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_T2pa(slip, condition, c) : NO_VALUE;
}

double CHokyoPattern::Calc_Tsa(int row, int condition, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Tsa(condition, c) : NO_VALUE;
}

double CHokyoPattern::Calc_Td(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Td(slip, c, condition) : NO_VALUE;
}

double CHokyoPattern::Calc_Tm(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Tm(slip, c, condition) : NO_VALUE;
}

double CHokyoPattern::Calc_Sh(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Sh(slip, c, condition) : NO_VALUE;
}

double CHokyoPattern::Calc_Ss(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_Ss(slip, c, condition) : NO_VALUE;
}

double CHokyoPattern::Calc_Tau(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_tau(slip, c, condition) : NO_VALUE;
}

double CHokyoPattern::Calc_TRd_Hiki(int row, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_TRd_Hiki(slip, c) : NO_VALUE;
}

double CHokyoPattern::Calc_TRd_Sime(int row, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->Calc_TRd_Sime(slip, c) : NO_VALUE;
}

double CHokyoPattern::Calc_TRd(int row, int condition, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  if (!r) return NO_VALUE;
  // The pattern keeps required forces for slips 0-2 and the stage-3 one;
  // slips 4 and 5 have none.
  const double P = slip == 3 || slip == 6 ? GetPrSt3(condition) : GetPr(condition, slip);
  // The row also needs to know how many rows share the slip, which GetDansuuAlpha counts, besides
  // the required force P.
  return r->Calc_TRd(slip, c, condition, GetDansuuAlpha(slip, c), P);
}

double CHokyoPattern::Calc_Beta(int row, int slip, CCase* c) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  // The slip is checked against the range before it is used to fetch a surface, so an index
  // outside it gives NO_VALUE.
  if (!r || !c || slip < 0 || slip >= CHokyozai::kSlipCount) return NO_VALUE;
  CSpSuberi* surface = c->GetSuberi(slip);
  if (!surface) return NO_VALUE;
  const double beta = r->Calc_Beta(slip, surface);
  // Tested before the conversion, because a scaled and rounded NO_VALUE would no longer be
  // recognised as missing. A set angle of 0.5236 rad becomes about 30 degrees.
  if (!IsSet(beta)) return NO_VALUE;
  return CUnitFilter::RoundUnit(beta * 180.0 / kPi, 48);
}

// ---- Sums on the current slip ----

double CHokyoPattern::Calc_SigmaTau(int condition, CCase* c) const {
  return SumRows(m_aryHokyozai, c, [&](const CHokyozai& r, int slip) { return r.Calc_tau(slip, c, condition); });
}

double CHokyoPattern::Calc_SigmaSh(int condition, CCase* c) const {
  return SumRows(m_aryHokyozai, c, [&](const CHokyozai& r, int slip) { return r.Calc_Sh(slip, c, condition); });
}

double CHokyoPattern::Calc_SigmaSs(int condition, CCase* c) const {
  return SumRows(m_aryHokyozai, c, [&](const CHokyozai& r, int slip) { return r.Calc_Ss(slip, c, condition); });
}

double CHokyoPattern::Calc_SigmaTb(int condition, CCase* c) const {
  return SumRows(m_aryHokyozai, c, [&](const CHokyozai& r, int slip) { return r.Calc_Tb(slip, condition, c); });
}

double CHokyoPattern::Calc_SigmaTm(int condition, CCase* c) const {
  return SumRows(m_aryHokyozai, c,
                 [&](const CHokyozai& r, int slip) { return r.Calc_Tm_NonFrame(slip, condition, c); });
}

// Method 6 takes the smaller of the Tb and Tm sums per metre of the horizontal spacing. The other
// methods from 0 to 14 add the Sh and Ss sums as the case's resistance type selects, and anything
// outside those ranges adds no resistance.
double CHokyoPattern::Calc_SigmaSr(int condition, CCase* c) const {
  if (!c) return 0.0;
  const int method = c->GetKohoType();
  if (method < 0 || method > 14) return 0.0;
  if (method == 6) return Calc_SigmaTr_perMeter(condition, c, m_dSuiheiKankaku);
  switch (c->GetStg2TeikoType()) {
    case 0:
      return Calc_SigmaSh(condition, c) + Calc_SigmaSs(condition, c);
    case 1:
      return Calc_SigmaSh(condition, c);
    case 2:
      return Calc_SigmaSs(condition, c);
    default:
      return 0.0;
  }
}

double CHokyoPattern::Calc_SigmaTr(int condition, CCase* c) const {
  const double tb = Calc_SigmaTb(condition, c);
  const double tm = Calc_SigmaTm(condition, c);
  if (!IsSet(tb) || !IsSet(tm)) return 0.0;
  // The smaller is chosen between the two totals, not row by row. With Tb of 30 and 50 and Tm of
  // 40 and 20 the totals are 80 and 60, so the result is 60, where row-by-row minimums would give
  // 50.
  return tb < tm ? tb : tm;
}

double CHokyoPattern::Calc_SigmaTr_perMeter(int condition, CCase* c, double width) const {
  const double tr = Calc_SigmaTr(condition, c);
  // A width of zero has no metre to share the force over: the sum itself.
  const double v = IsSet(width) && width != 0 ? tr / width : tr;
  return CUnitFilter::RoundUnit(v, 51);
}

// Returns the first row that has both Tb and Tm on the current slip, or null when none has. The
// pointer refers to the pattern's own row, not to a copy.
CHokyozai* CHokyoPattern::Get_CanCalcHokyozai(int condition, CCase* c) const {
  if (!c) return nullptr;
  const int slip = c->GetCurABC();
  for (CHokyozai* row : m_aryHokyozai)
    if (IsSet(row->Calc_Tb(slip, condition, c)) && IsSet(row->Calc_Tm_NonFrame(slip, condition, c))) return row;
  return nullptr;
}

// ---- α ----

void CHokyoPattern::PresetAlpha(CCase* c) {
  if (!c || GetSize() == 0) return;
  const CStg2Engine* e = c->GetStg2EnginePtr();
  const int rule = e->GetAlfaType();
  for (int slip = 0; slip < CHokyozai::kSlipCount; ++slip) {
    // Stays NO_VALUE under rule 0, where each row uses its own angle, and under a rule number not
    // handled below. The fixed angles of rules 3 and 4 are given in degrees and stored in radians:
    // 30 becomes about 0.5236.
    double common = NO_VALUE;
    if (rule == 1) common = Calc_AlphaAve1(slip, c);
    else if (rule == 2) common = Calc_AlphaAve2(slip, c);
    else if (rule == 3) common = IsSet(e->GetFixedAlfa()) ? e->GetFixedAlfa() * kPi / 180.0 : NO_VALUE;
    else if (rule == 4)
      common = IsSet(e->GetFixedAlfaCenterSlide()) ? e->GetFixedAlfaCenterSlide() * kPi / 180.0 : NO_VALUE;
    for (CHokyozai* row : m_aryHokyozai) {
      double a = rule == 0 ? row->Calc_Alpha(slip, c) : common;
      // A row that does not cross this slip gets no angle, even when the rule supplies a common or
      // fixed one.
      if (row->FindSlideCrossId(slip) == -1) a = NO_VALUE;
      row->SetAlpha(slip, a);
    }
  }
}

// Plain mean over the first m_nUseCount rows, capped at the rows that exist. Rows that are not
// usable or have no angle drop out of both the sum and the count: 0.4, missing and 0.6 give 0.5.
double CHokyoPattern::Calc_AlphaAve1(int slip, CCase* c) const {
  const int n = std::min(m_nUseCount, GetSize());
  double sum = 0.0;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    const double a = row->Calc_Alpha(slip, c);
    if (!IsSet(a) || !row->IsUseable()) continue;
    sum += a;
    ++count;
  }
  return count > 0 ? sum / count : NO_VALUE;
}

// Takes the inclination of the straight line joining the slip crossings of the first and last
// qualifying rows, so the rows between them have no influence.
double CHokyoPattern::Calc_AlphaAve2(int slip, CCase* c) const {
  if (!c) return NO_VALUE;
  const int n = std::min(m_nUseCount, GetSize());
  auto qualifies = [&](int i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    return row->FindSlideCrossPoint(slip).IsValidPoint() && row->IsUseable();
  };
  // When no row qualifies there is no line to take the angle of.
  int first = -1;
  for (int i = 0; i < n && first < 0; ++i)
    if (qualifies(i)) first = i;
  int last = -1;
  for (int i = GetSize() - 1; i >= 0 && last < 0; --i)
    if (qualifies(i)) last = i;
  if (first < 0 || last < 0) return NO_VALUE;
  CDPoint p1 = m_aryHokyozai.GetAt(first)->FindSlideCrossPoint(slip);
  CDPoint p2 = m_aryHokyozai.GetAt(last)->FindSlideCrossPoint(slip);
  // With a single qualifying row both ends are the same point and the line has no direction, so
  // that row's own angle is used.
  if (p1 == p2) return m_aryHokyozai.GetAt(last)->Calc_Alpha(slip, c);
  double a = NormalizeAngle(MyAtan(&p2, &p1));
  // Mirrors the angle for a slope rising to the other side, so both orientations are measured the
  // same way: 2.618 becomes about 0.5236.
  if (!c->IsRightUpper()) a = kPi - a;
  return a;
}

// Averages GetSita over the same leading rows as Calc_AlphaAve1, but a row must also cross the
// slip to count.
double CHokyoPattern::Calc_DeltaAve(int slip) const {
  const int n = std::min(m_nUseCount, GetSize());
  double sum = 0.0;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    if (!row->FindSlideCrossPoint(slip).IsValidPoint() || !IsSet(row->GetSita()) || !row->IsUseable()) continue;
    sum += row->GetSita();
    ++count;
  }
  return count > 0 ? sum / count : NO_VALUE;
}

// ---- Rows that count for a slip ----

int CHokyoPattern::GetDansuuAlpha(int slip, CCase* c) const {
  int n = 0;
  for (int i = 0; i < GetSize(); ++i)
    if (IsSet(Calc_Beta(i, slip, c))) ++n;
  return n;
}

int CHokyoPattern::GetCountCrossingSlide(int slip, CCase* c, bool all) const {
  const double limit = GetHoseiAngle();
  int n = 0;
  for (int i = 0; i < GetSize(); ++i) {
    const double beta = Calc_Beta(i, slip, c);
    if (!IsSet(beta)) continue;
    // A row at or beyond the limit is left out unless all is set. With a limit of 10, a beta of 80
    // is skipped and 79.9 is counted; the small tolerance keeps the exact boundary on the skipped
    // side. Without a limit every row that has a beta counts.
    if (!all && IsSet(limit) && beta > 90.0 - limit - 1e-9) continue;
    ++n;
  }
  return n;
}

double CHokyoPattern::Calc_Tr_Need(double Pr, int slip, CCase* c) const {
  const int n = GetCountCrossingSlide(slip, c, false);
  // The check for n also guards the division when no row counts for the slip.
  if (!IsSet(Pr) || !IsSet(m_dSuiheiKankaku) || n == 0) return NO_VALUE;
  // Pr times the spacing is the load on one column of rows, shared equally: 100 at a spacing of
  // 1.5 over 3 rows gives 50 each.
  return CUnitFilter::RoundUnit(Pr * m_dSuiheiKankaku / n, 63);
}

// ---- Checks ----

bool CHokyoPattern::IsFsOK(CCase* c) const {
  // An Fs with no planned factor to meet is not judged as meeting it.
  return TallyFs(*this, c).Meets();
}

bool CHokyoPattern::IsAllZaiRightAngle(CCase* c) const {
  if (!c) return false;
  const int slip = c->GetCurABC();
  CSpSuberi* surface = c->GetSuberi(slip);
  bool any = false;
  for (const CHokyozai* row : m_aryHokyozai) {
    const double t = row->Calc_Thetai(slip, surface, true);
    if (!IsSet(t)) continue;
    any = true;
    if (t != 0.0) return false;
  }
  // Without a single row that has an angle the answer is false, so a pattern that cannot be judged
  // does not pass as perpendicular.
  return any;
}

// ---- Row settings ----

void CHokyoPattern::SetSckFsaMyuRamda(int sckId, const double fsa[3], double myu, double ramda) {
  // Besides the values passed in, this clears the corrections and coefficient 0 of every row. Call
  // it before SetDirectPatternIdoatuHokyokoka, or the factor set there is lost.
  for (CHokyozai* row : m_aryHokyozai) {
    for (int i = 0; i < 3; ++i) row->SetFsa(i, fsa[i]);
    row->SetSckId(sckId);
    row->SetMyu(myu);
    row->SetRamda(ramda);
    row->SetZeroHosei(0);
    row->SetHokyoHosei(0);
    row->SetHoseiAngle(NO_VALUE);
    row->SetNnfKeisu(0, NO_VALUE);
  }
}

// The slots do not follow the parameter order: value2 goes to 1, value3 to 2 and factor to 0.
// GetIdoatu reads slot 1, and GetHokyoKoka reads slot 2 or 0 by its flag.
void CHokyoPattern::SetDirectPatternIdoatuHokyokoka(double value2, double value3, double factor) {
  for (CHokyozai* row : m_aryHokyozai) {
    row->SetNnfKeisu(1, value2);
    row->SetNnfKeisu(2, value3);
    row->SetNnfKeisu(0, factor);
  }
}

double CHokyoPattern::GetHokyoKoka(int flag) const {
  const CHokyozai* row = GetHokyozaiPtr(0);
  if (!row) return NO_VALUE;
  return row->GetNnfKeisu(flag ? 2 : 0);
}

double CHokyoPattern::GetIdoatu() const {
  const CHokyozai* row = GetHokyozaiPtr(0);
  return row ? row->GetNnfKeisu(1) : NO_VALUE;
}

double CHokyoPattern::GetHoseiAngle() const {
  const CHokyozai* row = GetHokyozaiPtr(0);
  // The angle counts only while the first row's correction is switched on. Otherwise NO_VALUE
  // tells GetCountCrossingSlide to apply no limit.
  return row && row->GetHokyoHosei() ? row->GetHoseiAngle() : NO_VALUE;
}

int CHokyoPattern::GetZeroHosei() const {
  const CHokyozai* row = GetHokyozaiPtr(0);
  return row ? row->GetZeroHosei() : 0;
}

// One row whose value is exactly 1 is enough for the whole pattern; other nonzero values do not
// count.
int CHokyoPattern::IsHokyozaiTaupTeigen() const {
  for (const CHokyozai* row : m_aryHokyozai)
    if (row->GetTeigen() == 1) return 1;
  return 0;
}
