/*
 * Checks a range under a trapezoid frame by taking section rows from the conditions through
 * geometry, bar design and the shared frame checks. CalcLoop and CalcSame copy the condition
 * values and a row into m_ResDaik, then CalcDaik works on that geometry. Two bar designs are held,
 * and the conditions' method decides which one the calculation, the size figure and the archive
 * use. The conditions must therefore be set before calculating or reading.
 */
#include "facing/check/han_result_daik.h"

#include "facing/check/frame_math.h"
#include "facing/check/frame_result_steps.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"

using namespace talverd::frame;

CHanJoukenDaik* CHanResultDaik::Daik() const { return m_pJouken ? &m_pJouken->m_Daik : nullptr; }

CHanJoukenFrm* CHanResultDaik::Conditions() const { return Daik(); }

// The choice is made anew at each call, so a change of method in the conditions switches to the
// other record without moving any results. Without conditions IsSeinou is false and m_TekkinKyoyou
// answers.
const CHanResTekkinDaik* CHanResultDaik::Active() const {
  if (IsSeinou()) return &m_TekkinSeinou;
  return &m_TekkinKyoyou;
}

void CHanResultDaik::InitData() {
  CHanResult::InitData();
  m_ResDaik.InitData();
  m_TekkinSeinou.InitData(-1);
  m_TekkinKyoyou.InitData(-1);
}

// Clears results only: the geometry in m_ResDaik stays, so the same section can be calculated
// again.
void CHanResultDaik::InitKekka() {
  InitFrameKekka();
  RemoveAll();
  m_TekkinSeinou.InitKekkaData();
  m_TekkinKyoyou.InitKekkaData();
}

// From a result of another kind only the base copy runs; the geometry, bar designs and list here
// keep their values.
void CHanResultDaik::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  if (const auto* o = dynamic_cast<const CHanResultDaik*>(other)) {
    m_ResDaik = o->m_ResDaik;
    m_TekkinSeinou.Copy(&o->m_TekkinSeinou);
    m_TekkinKyoyou.Copy(&o->m_TekkinKyoyou);
    CopyFrameKekka(*o);
    CopyBarList(m_aryTekkin, o->m_aryTekkin);
  }
  CHanResult::Copy(other);
}

int CHanResultDaik::Serialize(CArchive& ar, int version) {
  // Active and ZeroOverhangs both ask the conditions, so a read without them could fill the wrong
  // bar record. It stops before anything is taken from the archive.
  if (ar.IsLoading() && !m_pJouken) CArchive::ThrowBadSchema("trapezoid-frame result read without its conditions");
  CHanResult::Serialize(ar, version);
  m_ResDaik.Serialize(ar, version);
  // Has to follow the geometry's read, which would otherwise put the file's overhangs back.
  if (ar.IsLoading()) ZeroOverhangs(version, false);
  // Only the design in force is stored, not the other one or the bar list.
  Active()->Serialize(ar, version);
  return 1;
}

void CHanResultDaik::TakeConditions() {
  if (CHanJoukenDaik* j = Daik()) {
    m_ResDaik.m_dHakonukiD = j->m_dHakonukiD;
    m_ResDaik.m_nHaitiMode = j->m_nHaitiMode;
  }
}

void CHanResultDaik::CalcToubunpu(double To) { m_MV.CalcToubunpu(To, Daik(), &m_ResDaik); }
void CHanResultDaik::CalcMmax() { m_MV.CalcMmax(Daik(), &m_ResDaik); }
void CHanResultDaik::CalcSmax() { m_MV.CalcSmax(Daik(), &m_ResDaik); }
void CHanResultDaik::CalcSeinouJouken() { m_Judge.Calc_pb(Daik()); }

void CHanResultDaik::CalcDaik(double To, double /*Td*/, int automatic, int withList) {
  // A run counts as ready only with conditions, a frame database and a geometry that passes
  // CheckDaik. Td plays no part.
  const bool ready = Daik() && m_pDBWaku && m_ResDaik.CheckDaik(true);
  auto make = [&] { return CHanResTekkinDaik::CreateNewElement(Daik()->m_nKeisan); };
  CalcWithBars(*this, &m_ResDaik, ready, Active(), m_aryTekkin, m_ResDaik.m_Daik.m_nTekkinMin,
               m_ResDaik.m_Daik.m_nTekkinMax, ready && IsSeinou(), To, automatic, withList, make,
               [&] { CalcChecks(To); });
}

// Calculates the given row as it stands: unlike CalcLoop, it asks neither IsValid nor m_bKentou.
void CHanResultDaik::CalcSame(double To, double Td, int row) {
  CHanJoukenDaik* j = Daik();
  if (!j) return;
  TakeConditions();
  m_ResDaik.SetDataDaik(&j->m_AryDaik, row);
  CalcDaik(To, Td, 1, 1);
}

void CHanResultDaik::CalcLoop(double To, double Td) {
  CHanJoukenDaik* j = Daik();
  if (!j) return;
  // Must come before the rows are tried, because the row filter below reads m_nHaitiMode from
  // m_ResDaik and not from the conditions.
  TakeConditions();
  TrySections(
      *this, CAryDaik::kRows,
      [&](int row) {
        const CDataDaik* section = j->GetDataDaik(row);
        return section->IsValid(m_ResDaik.m_nHaitiMode) && section->m_bKentou != 0;
      },
      [&](int row) {
        m_ResDaik.SetDataDaik(&j->m_AryDaik, row);
        CalcDaik(To, Td, 1, 1);
      });
}

const CDataDaik* CHanResultDaik::GetNearDaikDanmen() const {
  CHanJoukenDaik* j = Daik();
  if (!j) return nullptr;
  return NearestSection<CDataDaik>(
      CAryDaik::kRows, [&](int row) { return j->GetDataDaik(row); },
      [&](const CDataDaik* row) { return m_ResDaik.CheckSameDaikDanmen(row); }, m_ResDaik.CalcDanmenA(),
      [](const CDataDaik& row) {
        return IsSet(row.m_dTateHaba) && IsSet(row.m_dH) && IsSet(row.m_dJoumen) && IsSet(row.m_dKamen);
      });
}

double CHanResultDaik::GetHanSizeMaxPrm() const {
  // One unset dimension makes the whole figure unset, which keeps NO_VALUE out of the area
  // calculation.
  for (double v : {m_ResDaik.Get_b(), m_ResDaik.Get_b1(), m_ResDaik.Get_b2(), m_ResDaik.Get_h()})
    if (!IsSet(v)) return NO_VALUE;
  return WithBars(m_ResDaik.CalcDanmenA(), *Active());
}

double CHanResultDaik::GaisanLength() const { return m_ResDaik.CalcTotalL10(); }

void CHanResultDaik::GaisanPrices(int* correction, int* cost, double* rate) const {
  if (correction) *correction = m_ResDaik.m_Daik.m_nHosei;
  if (cost) *cost = m_ResDaik.m_Daik.m_nKouji;
  if (rate) *rate = m_ResDaik.m_Daik.m_dSekou;
}
