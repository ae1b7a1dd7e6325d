#include "estimate/model/gaisan_han_base.h"

#include "platform/core/archive.h"
#include "platform/core/not_built.h"

CGaisanHanBase& CGaisanHanBase::operator=(const CGaisanHanBase& other) {
  m_pJoukenGaisan = other.m_pJoukenGaisan;
  m_pJoukenSekou = other.m_pJoukenSekou;
  return *this;
}

void CGaisanHanBase::Keisan(int, int) {
  m_Soukatu.RemoveAllKoujihi();
  m_Err = 0;
  m_DaysErr = 0;
  if (IsBuilt()) {
    m_Soukatu.Goukei = -1;
    m_Soukatu.DaysGoukei = talcost::NO_VALUE;
    m_Soukatu.KoyomiGoukei = talcost::NO_VALUE;
    return;
  }
  NotBuiltYet("CGaisanHanBase::Keisan のり面工の概算工事費");
}

int CGaisanHanBase::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring() || version > 440) m_Soukatu.Serialize(ar, version);
  return 1;
}

CNorimen* CGaisanHanBase::GetNorimen(int index) const {
  if (!m_pJoukenSekou || index < 0 || index >= m_pJoukenSekou->GetHanDansuu()) return nullptr;
  return m_pJoukenSekou->GetNorimen(index);
}

int CGaisanHanBase::GetHanDansuu() const { return m_pJoukenSekou ? m_pJoukenSekou->GetHanDansuu() : 0; }

double CGaisanHanBase::GetSakkoukei() const { return m_pJoukenSekou ? m_pJoukenSekou->Sakkoukei : talcost::NO_VALUE; }
