#include "facing/check/han_result_daik.h"

#include "facing/check/frame_math.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"

using namespace talverd::frame;

CHanJoukenDaik* CHanResultDaik::Daik() const { return m_pJouken ? &m_pJouken->m_Daik : nullptr; }

CHanJoukenFrm* CHanResultDaik::Conditions() const { return Daik(); }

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

void CHanResultDaik::InitKekka() {
  InitFrameKekka();
  RemoveAll();
  m_TekkinSeinou.InitKekkaData();
  m_TekkinKyoyou.InitKekkaData();
}

void CHanResultDaik::RemoveAll() { m_aryTekkin.clear(); }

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
  if (ar.IsLoading() && !m_pJouken) CArchive::ThrowBadSchema("trapezoid-frame result read without its conditions");
  CHanResult::Serialize(ar, version);
  m_ResDaik.Serialize(ar, version);
  if (ar.IsLoading()) ZeroOverhangs(version, false);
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
  CHanResTekkinDaik* rt = Active();
  if (!Daik() || !m_pDBWaku || !m_ResDaik.CheckDaik(true)) {
    rt->InitKekkaData();
    RemoveAll();
    m_MV.InitData();
    return;
  }
  CalcToubunpu(To);
  CalcMmax();
  CalcSmax();
  if (IsSeinou()) CalcSeinouJouken();
  auto countLoop = [&](auto* bars) { return bars->CalcLoop(m_pJouken, m_pDBWaku, &m_ResDaik, &m_MV, &m_Judge); };
  auto checkOne = [&](auto* bars) { return bars->CalcOne(m_pJouken, m_pDBWaku, &m_ResDaik, &m_MV, &m_Judge); };
  auto make = [&] { return CHanResTekkinDaik::CreateNewElement(Daik()->m_nKeisan); };
  CalcBarSizes(rt, m_aryTekkin, m_ResDaik.m_Daik.m_nTekkinMin, m_ResDaik.m_Daik.m_nTekkinMax, automatic, withList, make,
               countLoop, checkOne);
  CalcChecks(To);
}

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
  TakeConditions();
  for (int row = 0; row < CAryDaik::kRows; ++row) {
    const CDataDaik* section = j->GetDataDaik(row);
    if (!section->IsValid(m_ResDaik.m_nHaitiMode) || section->m_bKentou == 0) continue;
    m_ResDaik.SetDataDaik(&j->m_AryDaik, row);
    CalcDaik(To, Td, 1, 1);
    if (GetAllJudge(nullptr) == 1) break;
  }
}

CHanResTekkinDaik* CHanResultDaik::GetResTekkin(int i) {
  if (i == -1) return Active();
  if (i < 0 || i >= GetAryTekkinSize()) return nullptr;
  return m_aryTekkin[i].get();
}

void CHanResultDaik::SelectResTekkin(int i) {
  if (CHanResTekkinDaik* e = GetResTekkin(i); e && i >= 0) Active()->Copy(e);
}

CString CHanResultDaik::GetTekkinName() const { return Active()->GetTekkinName(m_pDBWaku); }

const CDataDaik* CHanResultDaik::GetNearDaikDanmen() const {
  CHanJoukenDaik* j = Daik();
  if (!j) return nullptr;
  for (int row = 0; row < CAryDaik::kRows; ++row)
    if (m_ResDaik.CheckSameDaikDanmen(j->GetDataDaik(row))) return j->GetDataDaik(row);
  const double area = m_ResDaik.CalcDanmenA();
  for (int row = 0; row < CAryDaik::kRows; ++row) {
    const CDataDaik* r = j->GetDataDaik(row);
    if (IsSet(r->m_dTateHaba) && IsSet(r->m_dH) && IsSet(r->m_dJoumen) && IsSet(r->m_dKamen) &&
        r->CalcDanmenA() > area)
      return r;
  }
  return nullptr;
}

CString CHanResultDaik::GetHanSizeName() const {
  return Format("%.0lf×%.0lf  %s", m_ResDaik.Get_b(), m_ResDaik.Get_h(), GetTekkinName().c_str());
}

double CHanResultDaik::GetHanSizeMaxPrm() const {
  for (double v : {m_ResDaik.Get_b(), m_ResDaik.Get_b1(), m_ResDaik.Get_b2(), m_ResDaik.Get_h()})
    if (!IsSet(v)) return NO_VALUE;
  const CHanResTekkinDaik* rt = Active();
  double v = m_ResDaik.CalcDanmenA();
  if (rt->m_nTekkin > 0 && rt->m_nHonsu >= 0) v += rt->m_nTekkin * 0.01 + rt->m_nHonsu * 0.0001;
  return v;
}

void CHanResultDaik::SetGaisanParam(double* /*positions*/, CString* s1, CString* s2, CString* s3, double* d1,
                                    double* d2, double* d3, double* d4, int* i1, int* i2, int* /*i3*/,
                                    int* /*i4*/, int* /*i5*/, double* e1, double* /*e2*/, double* /*e3*/) {
  SetGaisanCommon(s1, s2, s3, d1, d2, d3, d4, m_ResDaik.CalcTotalL10());
  if (i1) *i1 = m_ResDaik.m_Daik.m_nHosei;
  if (i2) *i2 = m_ResDaik.m_Daik.m_nKouji;
  if (e1) *e1 = m_ResDaik.m_Daik.m_dSekou;
}

void CHanResultDaik::GetDrawSpan(long* count, double* span, double* w1, double* w2) {
  const double b1 = m_ResDaik.Get_b1();
  const double b2 = m_ResDaik.Get_b2();
  if (count) *count = m_ResDaik.m_nSpan[0];
  if (span) *span = m_ResDaik.m_dSpan[0];
  if (w1) *w1 = IsSet(b1) ? b1 / 1000.0 : NO_VALUE;
  if (w2) *w2 = IsSet(b2) ? b2 / 1000.0 : NO_VALUE;
}
