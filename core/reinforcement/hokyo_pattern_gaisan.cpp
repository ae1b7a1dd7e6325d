// A reinforcement pattern's cost estimate: the run it owns, the construction
// quantities it fills from its member rows, the strata, the scaffolding and
// the facing check, and the totals it reads back by part (0 the method
// estimate, 1 the facing works, any other the whole run).
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/section/stratum_poly.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/numfix.h"

void CHokyoPattern::CalcGaisanKoujihi(CCase* c) {
  if (!c) return;
  if (!m_pGaisanRes) m_pGaisanRes = new CGaisanRes;
  CEstyManager* esty = c->GetEstyManager();
  m_pGaisanRes->CreateGaisan(esty->GetJoukenGaisanCalc().SekisanKijun);
  esty->LinkPointer(m_pGaisanRes);
  SetGaisanJoukenSekou(c);
  const int days = esty->GetJoukenGaisan().IsDaysKijun() ? esty->IsDays() : 0;
  m_pGaisanRes->Keisan(0, days);
}

namespace {

// The estimate's soil class (0-4) of a stratum polygon; -1 for none.
int SoilClass(CCase* c, int stratum) {
  if (stratum < 0) return -1;
  auto* poly = dynamic_cast<CSpTisoPoly*>(c->GetShape(SHAPE_STRATUM_POLY, stratum));
  const int cls = poly ? poly->GetPropInt(TISO_PROP_EST_CLASS) : -1;
  return cls >= 0 && cls < CJoukenSekou::kSoilClasses ? cls : -1;
}

}  // namespace

void CHokyoPattern::SetGaisanJoukenSekou(CCase* c) {
  if (!m_pGaisanRes || !c) return;
  CGaisanRes& run = *m_pGaisanRes;
  CJoukenSekou& q = run.GetJoukenSekou();
  q.Sakkoukei = GetKikakuPacSakkoukei();
  q.DeleteSakkoutyou();
  q.Kei = GetKikakuPacKousyoutyokukei();
  // The drilling length of every row in use, split by the soil class of the
  // strata its intervals lie in.
  int used = 0;
  for (const CHokyozai* row : m_aryHokyozai) {
    if (!row->GetUse2()) continue;
    ++used;
    double lengths[CJoukenSekou::kSoilClasses] = {0.0, 0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < row->GetKukanSize(); ++k) {
      const CHkKukan* part = row->GetKukanObj(k);
      const int cls = part ? SoilClass(c, part->m_nTiso) : -1;
      if (cls == -1) continue;
      lengths[cls] = f8_45(lengths[cls] + part->GetLength(), 0.001);
    }
    const double thickness = row->GetHanAtusa();
    q.AddSakkoutyou(f8_45(row->GetLength(), 0.001), lengths, RoundUp(thickness + row->GetYotyoLength(), 0.001),
                    thickness, row->GetSuiheiKankaku(), row->GetSakkou());
  }
  // The scaffold of every tier that has one.
  CreateAsiba(c);
  q.DeleteAsiba();
  for (CShape* s : m_aryAsiba) {
    if (!s || s->GetSize() < 3) continue;
    const double width = f8_45(std::fabs(s->GetAt(1)->x - s->GetAt(0)->x), 0.001);
    const double height = f8_45(std::fabs(s->GetAt(1)->y - s->GetAt(2)->y), 0.001);
    q.AddAsiba(width, height, f8_45(std::fabs(s->GetArea()), 0.01));
  }
  q.SigmaLB10 = GetSigmaLB();
  q.Dansuu = used;
  SetSyamenKoubai(c);
  run.SetKouzaiKonzai(IsDifferHokyo());
  // The steel of every row in use, with its special part.
  q.DeleteKouzai();
  run.SetPartsErr(false);
  for (const CHokyozai* row : m_aryHokyozai) {
    if (!row->GetUse2()) continue;
    const KikakuPac* spec = row->GetKikakuPacPtr();
    const PartsPac* parts = row->GetPartsPacPtr();
    run.SetKouzai(spec ? &spec->Kei.m_TankaKouzai : nullptr, parts ? &parts->Kei.m_TankaParts : nullptr);
    if (parts && parts->NoKei == 1) run.SetPartsErr(true);
  }
  run.PreJoukenSekou();
  SetGaisanNorimen(c);
}

void CHokyoPattern::SetGaisanNorimen(CCase* c) {
  CJoukenSekou& q = m_pGaisanRes->GetJoukenSekou();
  q.KindHan = -1;
  q.DeleteNorimen();
  if (!IsHan()) return;
  q.KindHan = c->GetKindHan();
  const bool ll = q.KindHan == 8;
  q.KasanOption = ll ? c->GetGaisanKasanOption() : 0;
  q.KasanJumoku = ll ? c->GetGaisanKasanJumoku() : 0;
  // One slope-face row per facing range of the governing slip's results.
  const int governing = GetSuberiNum_MaxTd();
  CHanResultArray* set = GetHanResultArray(governing);
  if (!set) return;
  for (int r = 0; r < set->GetSize(); ++r) {
    const CHanResult* result = set->GetAt(r);
    if (!result || !result->IsValidWakuOnly()) continue;
    CString s[3];
    double d[4] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
    int n[5] = {-1, -1, -1, -1, -1};
    double e[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
    set->SetGaisanParam(r, &s[0], &s[1], &s[2], &d[0], &d[1], &d[2], &d[3], &n[0], &n[1], &n[2], &n[3], &n[4], &e[0],
                        &e[1], &e[2]);
    q.AddNorimen(s[0], s[1], s[2], d[0], d[1], d[2], d[3], n[0], n[1], n[2], n[3], n[4], e[0], e[1], e[2]);
  }
}

void CHokyoPattern::SetSyamenKoubai(CCase* c) {
  if (!m_pGaisanRes) return;
  CTypedPtrArray<CPtrArray, CSakkoutyou*>& rows = m_pGaisanRes->GetArySakkoutyou();
  int k = 0;
  for (const CHokyozai* row : m_aryHokyozai) {
    if (k >= rows.GetSize()) break;
    if (!row->GetUse2()) continue;
    rows.GetAt(k++)->Koubai = row->Calc_SyamenKoubai(c);
  }
}

double CHokyoPattern::GetKikakuPacSakkoukei() const {
  const KikakuPac* pac = GetKikakuPacPtr(0);
  return pac ? pac->Kei.m_dSakkou : NO_VALUE;
}

double CHokyoPattern::GetKikakuPacKousyoutyokukei() const {
  const KikakuPac* pac = GetKikakuPacPtr(0);
  return pac ? pac->Kei.m_dD : NO_VALUE;
}

// ---- Totals ----

namespace {

// A total of the method estimate (part 0), the facing works (1) or the whole
// run (any other part); none without the run or the estimate.
template <class T>
T ByPart(const CGaisanRes* run, int part, T none, T (CGaisanBase::*method)() const,
         T (CGaisanHanBase::*facing)() const, T (CGaisanRes::*whole)() const) {
  if (!run) return none;
  if (part == 0) return run->GetGaisan() ? (run->GetGaisan()->*method)() : none;
  if (part == 1) return run->GetGaisanHan() ? (run->GetGaisanHan()->*facing)() : none;
  return (run->*whole)();
}

}  // namespace

int CHokyoPattern::GetGoukei(int part) const {
  return ByPart<int>(m_pGaisanRes, part, -1, &CGaisanBase::GetGoukei, &CGaisanHanBase::GetGoukei,
                     &CGaisanRes::GetGoukei);
}

CString CHokyoPattern::GetGoukeiMoji(int part) const {
  return ByPart<CString>(m_pGaisanRes, part, "", &CGaisanBase::GetGoukeiMoji, &CGaisanHanBase::GetGoukeiMoji,
                         &CGaisanRes::GetGoukeiMoji);
}

double CHokyoPattern::GetDaysGoukei(int part) const {
  return ByPart<double>(m_pGaisanRes, part, NO_VALUE, &CGaisanBase::GetDaysGoukei, &CGaisanHanBase::GetDaysGoukei,
                        &CGaisanRes::GetDaysGoukei);
}

CString CHokyoPattern::GetDaysGoukeiMoji(int part) const {
  return ByPart<CString>(m_pGaisanRes, part, "", &CGaisanBase::GetDaysGoukeiMoji,
                         &CGaisanHanBase::GetDaysGoukeiMoji, &CGaisanRes::GetDaysGoukeiMoji);
}

double CHokyoPattern::GetKoyomiGoukei(int part) const {
  return ByPart<double>(m_pGaisanRes, part, NO_VALUE, &CGaisanBase::GetKoyomiGoukei,
                        &CGaisanHanBase::GetKoyomiGoukei, &CGaisanRes::GetKoyomiGoukei);
}

CString CHokyoPattern::GetKoyomiGoukeiMoji(int part) const {
  return ByPart<CString>(m_pGaisanRes, part, "", &CGaisanBase::GetKoyomiGoukeiMoji,
                         &CGaisanHanBase::GetKoyomiGoukeiMoji, &CGaisanRes::GetKoyomiGoukeiMoji);
}

int CHokyoPattern::IsDays() const { return m_pGaisanRes && m_pGaisanRes->GetDaysGoukei() != NO_VALUE ? 1 : 0; }

int CHokyoPattern::CheckGaisanErr() const { return m_pGaisanRes ? m_pGaisanRes->IsGaisanErr() : 0; }

int CHokyoPattern::CheckGaisanDaysErr() const { return m_pGaisanRes ? m_pGaisanRes->IsGaisanDaysErr() : 0; }

namespace {

// The error of one part of a run (0 the method estimate, 1 the facing works
// of a run that carries a facing) by the estimates' own check.
int GaisanPartErr(const CGaisanRes& run, int part, int (CGaisanBase::*method)() const,
                  int (CGaisanHanBase::*facing)() const) {
  if (part == 0) return run.GetGaisan() && (run.GetGaisan()->*method)() ? 1 : 0;
  return run.IsHan() && run.GetGaisanHan() && (run.GetGaisanHan()->*facing)() ? 1 : 0;
}

}  // namespace

int CHokyoPattern::CheckGaisanErr(int part) const {
  if (part != 0 && part != 1) return CheckGaisanErr();
  return m_pGaisanRes ? GaisanPartErr(*m_pGaisanRes, part, &CGaisanBase::CheckGaisanErr, &CGaisanHanBase::CheckGaisanErr) : 0;
}

int CHokyoPattern::CheckGaisanDaysErr(int part) const {
  if (part != 0 && part != 1) return CheckGaisanDaysErr();
  return m_pGaisanRes ? GaisanPartErr(*m_pGaisanRes, part, &CGaisanBase::CheckGaisanDaysErr,
                                &CGaisanHanBase::CheckGaisanDaysErr)
                      : 0;
}
