/*
 * Runs the method estimate and the facing-works estimate of one pattern over one shared set of
 * quantities and merges their results. CreateGaisan has to come first, since Keisan and Copy do
 * nothing and Serialize throws without both estimates. Both estimates reach m_JoukenSekou through
 * raw pointers, so creating or copying them ends by pointing them at this run's own quantities.
 * Totals and error flags are asked of the two estimates on demand rather than cached here.
 */
#include "estimate/model/gaisan_res.h"

#include <typeinfo>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/dialogs/moji.h"
#include "estimate/master/tanka.h"
#include "platform/core/archive.h"

CGaisanRes::~CGaisanRes() {
  m_pGaisan.reset();
  m_pGaisanHan.reset();
}

void CGaisanRes::PointQuantities() {
  if (m_pGaisan) m_pGaisan->m_pJoukenSekou = &m_JoukenSekou;
  if (m_pGaisanHan) m_pGaisanHan->m_pJoukenSekou = &m_JoukenSekou;
}

void CGaisanRes::CreateGaisan(int standard) {
  std::unique_ptr<CGaisanBase> method = MakeGaisan(standard);
  if (!method) return;
  m_pGaisan = std::move(method);
  m_createdKijun = standard;
  m_pGaisanHan = std::make_unique<CGaisanHanBase>();
  PointQuantities();
}

void CGaisanRes::Keisan(int detail, int days) {
  if (!m_pGaisan || !m_pGaisanHan) return;
  if (m_isKouzaiKonzai) {
    m_pGaisan->Clear();
    m_pGaisanHan->Clear();
    return;
  }
  m_pGaisan->Keisan(detail, days);
  m_pGaisanHan->Keisan(detail, days);
  if (!m_pGaisan->IsBuilt()) {
    m_pGaisan->Clear();
    // Clearing the facing summary too keeps GetGoukei from reporting the facing amount alone as
    // the whole cost.
    m_pGaisanHan->Clear();
  }
  // Set after both runs, even when the summaries were just cleared, so a missing part still shows
  // through its own flag.
  if (m_isPartsErr) m_pGaisan->m_Err[151] = 1;
  // One counter per table kind, shared by both summaries in one level, so the facing tables
  // continue the method's numbers instead of restarting at 1.
  int counters[4] = {1, 1, 1, 1};
  const std::vector<CUtiwake*> level = {&m_pGaisan->m_Soukatu, &m_pGaisanHan->m_Soukatu};
  if (days)
    SetTankahyoNumDays(level, counters);
  else
    SetTankahyoNum(level, counters);
}

int CGaisanRes::Serialize(CArchive& ar, int version) {
  if (!m_pGaisan || !m_pGaisanHan)
    throw CArchiveException(CArchiveException::generic, "an estimate run without its estimates");
  // Storing and loading share this limit, as it decides whether the quantities come first in the
  // stream.
  if (version > 430) m_JoukenSekou.Serialize(ar, version);
  m_pGaisan->Serialize(ar, version);
  if (version > 430) m_pGaisanHan->Serialize(ar, version);
  return 1;
}

void CGaisanRes::Copy(const CGaisanRes* other) {
  if (!other || other == this || !m_pGaisan || !m_pGaisanHan || !other->m_pGaisan || !other->m_pGaisanHan) return;
  // Dereferenced so that typeid compares the calculators' runtime classes rather than the declared
  // base.
  const CGaisanBase& mine = *m_pGaisan;
  const CGaisanBase& theirs = *other->m_pGaisan;
  if (typeid(mine) != typeid(theirs)) return;  // runs of different methods do not copy
  *m_pGaisan = *other->m_pGaisan;
  *m_pGaisanHan = *other->m_pGaisanHan;
  m_JoukenSekou = other->m_JoukenSekou;
  // The facing estimate's assignment copies the other run's quantities pointer, which would dangle
  // once that run is gone.
  PointQuantities();
}

void CGaisanRes::RemoveAllUti() {
  if (m_pGaisan) m_pGaisan->RemoveAllUti();
  if (m_pGaisanHan) m_pGaisanHan->RemoveAllUti();
}

CJoukenGaisan* CGaisanRes::GetJoukenGaisan() const { return m_pGaisan ? m_pGaisan->m_pJoukenGaisan : nullptr; }

int CGaisanRes::GetSekisanKijun() const {
  const CJoukenGaisan* j = GetJoukenGaisan();
  return j ? j->SekisanKijun : -1;
}

CTankaZairyou* CGaisanRes::GetTankaZairyou() const {
  return m_pGaisan && m_pGaisan->m_pTanka ? &m_pGaisan->m_pTanka->Zairyou : nullptr;
}

int CGaisanRes::GetGoukei() const {
  if (m_isKouzaiKonzai) return -1;
  const int method = m_pGaisan ? m_pGaisan->GetGoukei() : -1;
  const int han = m_pGaisanHan ? m_pGaisanHan->GetGoukei() : -1;
  if (method == -1 && han == -1) return -1;
  // An unset side counts 0: 120000 with -1 gives 120000, not 119999.
  return (method == -1 ? 0 : method) + (han == -1 ? 0 : han);
}

namespace {
// NO_VALUE on one side counts 0, so 3.5 days beside an unset facing give 3.5; on both sides it
// stays NO_VALUE.
double SumSet(double a, double b) {
  if (a == talcost::NO_VALUE && b == talcost::NO_VALUE) return talcost::NO_VALUE;
  return (a == talcost::NO_VALUE ? 0.0 : a) + (b == talcost::NO_VALUE ? 0.0 : b);
}
}  // namespace

double CGaisanRes::GetDaysGoukei() const {
  if (m_isKouzaiKonzai) return talcost::NO_VALUE;
  return SumSet(m_pGaisan ? m_pGaisan->GetDaysGoukei() : talcost::NO_VALUE,
                m_pGaisanHan ? m_pGaisanHan->GetDaysGoukei() : talcost::NO_VALUE);
}

double CGaisanRes::GetKoyomiGoukei() const {
  if (m_isKouzaiKonzai) return talcost::NO_VALUE;
  return SumSet(m_pGaisan ? m_pGaisan->GetKoyomiGoukei() : talcost::NO_VALUE,
                m_pGaisanHan ? m_pGaisanHan->GetKoyomiGoukei() : talcost::NO_VALUE);
}

CString CGaisanRes::GetGoukeiMoji() const { return GetKingakuMoji(GetGoukei(), -1); }
CString CGaisanRes::GetDaysGoukeiMoji() const { return GetValueMoji(GetDaysGoukei(), 1, talcost::NO_VALUE); }
CString CGaisanRes::GetKoyomiGoukeiMoji() const { return GetValueMoji(GetKoyomiGoukei(), 1, talcost::NO_VALUE); }

int CGaisanRes::GetDataRows() const {
  return (m_pGaisan ? m_pGaisan->GetDataRows() : 0) + (m_pGaisanHan ? m_pGaisanHan->GetDataRows() : 0) + 1;
}

void CGaisanRes::SetErr(int index, int value) {
  if (m_pGaisan && index >= 0 && index < CGaisanBase::kErrCount) m_pGaisan->m_Err[index] = value;
}

int CGaisanRes::IsGaisanErr() const {
  if (m_pGaisan && m_pGaisan->CheckGaisanErr()) return 1;
  // Facing flags count only while the quantities carry a facing, so one left from an earlier
  // facing is ignored.
  return IsHan() && m_pGaisanHan && m_pGaisanHan->CheckGaisanErr() ? 1 : 0;
}

int CGaisanRes::IsGaisanDaysErr() const {
  if (m_pGaisan && m_pGaisan->CheckGaisanDaysErr()) return 1;
  return IsHan() && m_pGaisanHan && m_pGaisanHan->CheckGaisanDaysErr() ? 1 : 0;
}

int CGaisanRes::IsGaisanErrSakkouUtn() const { return m_pGaisan ? m_pGaisan->m_Err[137] : 0; }

int CGaisanRes::IsDaiza() const {
  const CJoukenGaisan* j = GetJoukenGaisan();
  return j ? j->Daiza : 0;
}

bool CGaisanRes::IsTyuunyuuPipe() const {
  const CJoukenGaisan* j = GetJoukenGaisan();
  return j && j->TyuunyuuPipe && m_JoukenSekou.GetKouzaiType(0) == 0;
}

void CGaisanRes::PreJoukenSekou() {
  const CTankaZairyou* z = GetTankaZairyou();
  // Assigned in either case, so an earlier price drops to 0 once pipes are off or no unit-price
  // table is linked.
  m_JoukenSekou.TyuunyuuPipe.Tanka = IsTyuunyuuPipe() && z ? z->PipeTanka : 0;
}

CString CGaisanRes::GetKouzaiName() const {
  const CKouzai* k = m_JoukenSekou.GetKouzaiEntry(0);
  return k ? k->Kouzai.Meisyou : CString();
}

CString CGaisanRes::GetKouzaiKind() const {
  const CKouzai* k = m_JoukenSekou.GetKouzaiEntry(0);
  return k ? k->Kouzai.Kikaku : CString();
}
