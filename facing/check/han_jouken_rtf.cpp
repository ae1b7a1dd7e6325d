/*
 * Sets up, stores, copies and checks the RT-frame conditions. Each method runs its CHanJoukenFrm
 * counterpart for the common block and adds the section table m_AryRtf, except IsSelect, which
 * reads the table alone.
 */
#include "facing/check/han_jouken_rtf.h"

#include "platform/core/archive.h"

void CHanJoukenRtf::InitData() {
  CHanJoukenFrm::InitData();
  m_AryRtf.Default();
  // These values replace those of the common defaults, so they must follow the base InitData.
  m_Anzen.SetData(1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2, "");
  m_Tokusei.m_dFck = 18.0;
  m_Tokusei.m_dEs = 200.0;
}

int CHanJoukenRtf::Serialize(CArchive& ar, int version) {
  CHanJoukenFrm::Serialize(ar, version);
  m_AryRtf.Serialize(ar, version);
  // The table is read even from an older file, which keeps the archive position right, and only
  // then replaced.
  if (ar.IsLoading() && version < 770) m_AryRtf.Default();
  return 1;
}

void CHanJoukenRtf::Copy(const CHanJoukenFrm* other) {
  if (!other || other == this) return;
  CHanJoukenFrm::Copy(other);
  // Another frame type hands over its common part only; this table then stays as it was.
  if (const auto* rtf = dynamic_cast<const CHanJoukenRtf*>(other)) m_AryRtf = rtf->m_AryRtf;
}

CString CHanJoukenRtf::CheckInputData() const {
  if (!m_AryRtf.IsValidRtf()) return "RTフレームの断面形状が正しく入力されていません。";
  if (!m_Tokusei.IsValidRtf()) return StrengthsMissing(m_Tokusei.MissingRtf());
  if (!m_Anzen.IsValid(IsKentouStirrup())) return "安全係数が入力されていません。";
  return CHanJoukenFrm::CheckInputData();
}

bool CHanJoukenRtf::IsSelect() const {
  for (const CDataRtf& row : m_AryRtf.m_Data)
    if (row.m_bKentou != 0) return true;
  return false;
}

void CHanJoukenRtf::SetTokusei(const CDataRtf* section) {
  if (!section) return;
  m_Tokusei.m_strTekkin = section->GetStrTekkinSD();
  m_Tokusei.m_dFyk = section->GetTekkinSD();
  m_Tokusei.m_strStirrup = section->GetStrStirrupSD();
  m_Tokusei.m_dFwyk = section->GetStirrupSD();
}
