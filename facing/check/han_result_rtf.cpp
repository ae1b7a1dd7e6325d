#include "facing/check/han_result_rtf.h"

#include "facing/check/frame_math.h"
#include "facing/check/frame_result_steps.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"

using namespace talverd::frame;

CHanJoukenRtf* CHanResultRtf::Rtf() const { return m_pJouken ? &m_pJouken->m_Rtf : nullptr; }

CHanJoukenFrm* CHanResultRtf::Conditions() const { return Rtf(); }

void CHanResultRtf::InitData() {
  CHanResult::InitData();
  m_ResRtf.InitData();
  m_TekkinSeinou.InitData(nullptr);
}

void CHanResultRtf::InitKekka() {
  InitFrameKekka();
  RemoveAll();
  m_TekkinSeinou.InitKekkaData();
}

void CHanResultRtf::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  if (const auto* o = dynamic_cast<const CHanResultRtf*>(other)) {
    m_ResRtf = o->m_ResRtf;
    m_TekkinSeinou.Copy(&o->m_TekkinSeinou);
    CopyFrameKekka(*o);
    CopyBarList(m_aryTekkin, o->m_aryTekkin);
  }
  CHanResult::Copy(other);
}

int CHanResultRtf::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !m_pJouken) CArchive::ThrowBadSchema("RT-frame result read without its conditions");
  CHanResult::Serialize(ar, version);
  m_ResRtf.Serialize(ar, version);
  // The RT frame is designed without overhangs, whatever the conditions say.
  if (ar.IsLoading()) ZeroOverhangs(version, true);
  if (IsSeinou()) m_TekkinSeinou.Serialize(ar, version);
  return 1;
}

void CHanResultRtf::CalcToubunpu(double To) { m_MV.CalcToubunpu(To, Rtf(), &m_ResRtf); }
void CHanResultRtf::CalcMmax() { m_MV.CalcMmax(Rtf(), &m_ResRtf); }
void CHanResultRtf::CalcSmax() { m_MV.CalcSmax(Rtf(), &m_ResRtf); }

void CHanResultRtf::CalcSeinouJouken() {
  m_Judge.Calc_pb(Rtf());
  m_Judge.Calc_Vwcd(Rtf(), &m_ResRtf.m_Rtf);
}

void CHanResultRtf::CalcRtf(double To, double /*TdDash*/, int /*unused1*/, int /*unused2*/) {
  CHanJoukenRtf* j = Rtf();
  if (!j || !m_pDBWaku || !m_ResRtf.CheckRtf(true)) {
    m_TekkinSeinou.InitKekkaData();
    RemoveAll();
    m_MV.InitData();
    return;
  }
  j->SetTokusei(&m_ResRtf.m_Rtf);
  CalcToubunpu(To);
  CalcMmax();
  CalcSmax();
  if (IsSeinou()) CalcSeinouJouken();
  m_TekkinSeinou.InitData(&m_ResRtf.m_Rtf);
  m_TekkinSeinou.CalcOne(m_pJouken, m_pDBWaku, &m_ResRtf, &m_MV, &m_Judge);
  CalcChecks(To);
}

void CHanResultRtf::CalcSame(double To, double TdDash, int row) {
  CHanJoukenRtf* j = Rtf();
  if (!j) return;
  m_ResRtf.m_dHakonukiD = j->m_dHakonukiD;
  m_ResRtf.SetDataRtf(&j->m_AryRtf, row);
  CalcRtf(To, TdDash, 1, 1);
}

void CHanResultRtf::CalcLoop(double To, double TdDash) {
  CHanJoukenRtf* j = Rtf();
  if (!j) return;
  m_ResRtf.m_dHakonukiD = j->m_dHakonukiD;
  TrySections(
      *this, CAryRtf::kRows,
      [&](int row) {
        const CDataRtf* section = j->GetDataRtf(row);
        return section->IsValid() && section->m_bKentou != 0;
      },
      [&](int row) {
        m_ResRtf.SetDataRtf(&j->m_AryRtf, row);
        CalcRtf(To, TdDash, 1, 1);
      });
}

CString CHanResultRtf::GetStirrupName() const { return m_TekkinSeinou.GetStirrupName(m_pDBWaku); }

const CDataRtf* CHanResultRtf::GetNearRtfDanmen() const {
  CHanJoukenRtf* j = Rtf();
  if (!j) return nullptr;
  return NearestSection<CDataRtf>(
      CAryRtf::kRows, [&](int row) { return j->GetDataRtf(row); },
      [&](const CDataRtf* row) { return m_ResRtf.CheckSameRtfDanmen(row); }, m_ResRtf.CalcDanmenA(),
      [](const CDataRtf& row) { return IsSet(row.m_dYukouHaba) && IsSet(row.m_dH); });
}

double CHanResultRtf::GetHanSizeMaxPrm() const {
  if (!IsSet(m_ResRtf.Get_b()) || !IsSet(m_ResRtf.Get_h())) return NO_VALUE;
  return WithStirrups(WithBars(m_ResRtf.CalcDanmenA(), m_TekkinSeinou), m_TekkinSeinou);
}

double CHanResultRtf::GaisanLength() const { return m_ResRtf.CalcTotalL(0); }

// The RT table prices by the spans across and down the slope.
void CHanResultRtf::GaisanPrices(int* correction, int* cost, double* rate) const {
  const CDataRtf& row = m_ResRtf.m_Rtf;
  if (correction) *correction = row.GetTankaSpan(m_ResRtf.m_dSpan[1], m_ResRtf.m_dSpan[0]);
  if (cost) *cost = row.GetTanka(m_ResRtf.m_dSpan[1], m_ResRtf.m_dSpan[0]);
  if (rate) *rate = row.GetSekou(m_ResRtf.m_dSpan[1], m_ResRtf.m_dSpan[0]);
}
