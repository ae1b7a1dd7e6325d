/*
 * Sets up, stores, copies and checks the cast-frame conditions, adding the section table m_AryWaku
 * to the common block that CHanJoukenFrm handles.
 */
#include "facing/check/han_jouken_waku.h"

#include "facing/products/ary_daik.h"
#include "platform/core/archive.h"

void CHanJoukenWaku::InitData() {
  CHanJoukenFrm::InitData();
  m_AryWaku.Default();
}

int CHanJoukenWaku::Serialize(CArchive& ar, int version) {
  CHanJoukenFrm::Serialize(ar, version);
  m_AryWaku.Serialize(ar, version);
  if (ar.IsLoading() && version < 710) {
    // A file of version 709 is read into this throwaway table, one of 710 is not; without the
    // read, whatever follows would be taken from the wrong position.
    CAryDaik scratch;
    scratch.Serialize(ar, version);
  }
  return 1;
}

void CHanJoukenWaku::Copy(const CHanJoukenFrm* other) {
  if (!other || other == this) return;
  CHanJoukenFrm::Copy(other);
  if (const auto* waku = dynamic_cast<const CHanJoukenWaku*>(other)) m_AryWaku = waku->m_AryWaku;
}

CString CHanJoukenWaku::CheckInputData() const {
  if (!m_AryWaku.IsValidWaku(m_nHaitiMode)) return "のり枠の断面形状が正しく入力されていません。";
  // The limit-state check is asked first; when neither method is calculated, only the table and
  // the common block are checked.
  if (IsCalcSeinou()) {
    const CString msg = CheckSeinou(IsKentouStirrup(), false);
    if (!msg.IsEmpty()) return msg;
  } else if (IsCalcKyoyou()) {
    if (!m_Ouryoku.IsValid()) return "許容応力度が入力されていません。";
  }
  return CHanJoukenFrm::CheckInputData();
}

bool CHanJoukenWaku::IsSelect() const {
  for (const CDataWaku& row : m_AryWaku.m_Data)
    if (row.m_bKentou != 0) return true;
  return false;
}
