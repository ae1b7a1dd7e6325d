#include "facing/check/han_result_waku.h"

#include <utility>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/check/frame_result_steps.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"

using talverd::Field;
using namespace talverd::frame;

CHanJoukenWaku* CHanResultWaku::Waku() const { return m_pJouken ? &m_pJouken->m_Waku : nullptr; }

CHanJoukenFrm* CHanResultWaku::Conditions() const { return Waku(); }

const CHanResTekkin* CHanResultWaku::Active() const {
  if (IsSeinou()) return &m_TekkinSeinou;
  return &m_TekkinKyoyou;
}

void CHanResultWaku::InitData() {
  CHanResult::InitData();
  m_ResWaku.InitData();
  m_TekkinSeinou.InitData(-1);
  m_TekkinKyoyou.InitData(-1);
}

void CHanResultWaku::InitKekka() {
  InitFrameKekka();
  RemoveAll();
  m_TekkinSeinou.InitKekkaData();
  m_TekkinKyoyou.InitKekkaData();
}

void CHanResultWaku::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  if (const auto* o = dynamic_cast<const CHanResultWaku*>(other)) {
    m_ResWaku = o->m_ResWaku;
    m_TekkinSeinou.Copy(&o->m_TekkinSeinou);
    m_TekkinKyoyou.Copy(&o->m_TekkinKyoyou);
    CopyFrameKekka(*o);
    CopyBarList(m_aryTekkin, o->m_aryTekkin);
  }
  CHanResult::Copy(other);
}

int CHanResultWaku::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !m_pJouken) CArchive::ThrowBadSchema("cast-frame result read without its conditions");
  if (ar.IsStoring() || version >= 700) {
    CHanResult::Serialize(ar, version);
    m_ResWaku.Serialize(ar, version);
    if (ar.IsLoading()) ZeroOverhangs(version, false);
  } else {
    if (version >= 363) {
      Field(ar, m_dAreaL);
      Field(ar, m_dHariU);
      Field(ar, m_dHariD);
    }
    m_ResWaku.Serialize(ar, version);
    m_nHokyoNum = m_ResWaku.m_nCompSpan + 1;
    ZeroOverhangs(version, false);
  }
  Active()->Serialize(ar, version);
  return 1;
}

void CHanResultWaku::TakeConditions() {
  if (CHanJoukenWaku* j = Waku()) {
    m_ResWaku.m_dHakonukiD = j->m_dHakonukiD;
    m_ResWaku.m_nHaitiMode = j->m_nHaitiMode;
  }
}

void CHanResultWaku::CalcToubunpu(double To) { m_MV.CalcToubunpu(To, Waku(), &m_ResWaku); }
void CHanResultWaku::CalcMmax() { m_MV.CalcMmax(Waku(), &m_ResWaku); }
void CHanResultWaku::CalcSmax() { m_MV.CalcSmax(Waku(), &m_ResWaku); }

void CHanResultWaku::CalcSeinouJouken() {
  m_Judge.Calc_pb(Waku());
  m_Judge.Calc_Vwcd(Waku(), &m_ResWaku.m_Waku);
}

void CHanResultWaku::CalcWaku(double To, double /*TdDash*/, int loop, int makeList) {
  const bool ready = Waku() && m_pDBWaku && m_ResWaku.CheckWaku(true);
  auto make = [&] { return CHanResTekkin::CreateNewElement(Waku()->m_nKeisan); };
  CalcWithBars(*this, &m_ResWaku, ready, Active(), m_aryTekkin, m_ResWaku.m_Waku.m_nTekkinMin,
               m_ResWaku.m_Waku.m_nTekkinMax, ready && IsSeinou(), To, loop, makeList, make, [&] { CalcChecks(To); });
}

void CHanResultWaku::CalcSame(double To, double TdDash, int row) {
  CHanJoukenWaku* j = Waku();
  if (!j) return;
  TakeConditions();
  m_ResWaku.SetDataWaku(&j->m_AryWaku, row);
  CalcWaku(To, TdDash, 1, 1);
}

void CHanResultWaku::CalcLoop(double To, double TdDash) {
  CHanJoukenWaku* j = Waku();
  if (!j) return;
  TakeConditions();
  TrySections(
      *this, CAryWaku::kRows,
      [&](int row) {
        const CDataWaku* section = j->GetDataWaku(row);
        return section->IsValid(m_ResWaku.m_nHaitiMode) && section->m_bKentou != 0;
      },
      [&](int row) {
        m_ResWaku.SetDataWaku(&j->m_AryWaku, row);
        CalcWaku(To, TdDash, 1, 1);
      });
}

CString CHanResultWaku::GetStirrupName() const { return Active()->GetStirrupName(m_pDBWaku); }

const CDataWaku* CHanResultWaku::GetNearWakuDanmen() const {
  CHanJoukenWaku* j = Waku();
  if (!j) return nullptr;
  return NearestSection<CDataWaku>(
      CAryWaku::kRows, [&](int row) { return j->GetDataWaku(row); },
      [&](const CDataWaku* row) { return m_ResWaku.CheckSameWakuDanmen(row); }, m_ResWaku.CalcDanmenA(),
      [](const CDataWaku& row) { return IsSet(row.m_dB) && IsSet(row.m_dH); });
}

double CHanResultWaku::GetHanSizeMaxPrm() const {
  const double b = m_ResWaku.Get_b();
  const double h = m_ResWaku.Get_h();
  if (!IsSet(b) || !IsSet(h)) return NO_VALUE;
  return WithStirrups(WithBars(b * h, *Active()), *Active());
}

double CHanResultWaku::GaisanLength() const { return m_ResWaku.CalcTotalL10(); }

void CHanResultWaku::GaisanPrices(int* correction, int* cost, double* rate) const {
  if (correction) *correction = m_ResWaku.m_Waku.m_nHosei;
  if (cost) *cost = m_ResWaku.m_Waku.m_nKouji;
  if (rate) *rate = m_ResWaku.m_Waku.m_dSekou;
}
