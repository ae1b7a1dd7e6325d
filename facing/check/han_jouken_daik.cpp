/*
 * Extends the common frame conditions with the table of trapezoid sections: resetting, storing and
 * copying run the common part first and then the table, while the input check looks at the table
 * first.
 */
#include "facing/check/han_jouken_daik.h"

void CHanJoukenDaik::InitData() {
  CHanJoukenFrm::InitData();
  m_AryDaik.Default();
  // Must follow the base call, which sets 2.
  m_nKoushiki = 1;
}

int CHanJoukenDaik::Serialize(CArchive& ar, int version) {
  CHanJoukenFrm::Serialize(ar, version);
  m_AryDaik.Serialize(ar, version);
  return 1;
}

void CHanJoukenDaik::Copy(const CHanJoukenFrm* other) {
  if (!other || other == this) return;
  CHanJoukenFrm::Copy(other);
  // Another frame kind as source passes on only the common part; the section table here then stays
  // as it is.
  if (const auto* daik = dynamic_cast<const CHanJoukenDaik*>(other)) m_AryDaik = daik->m_AryDaik;
}

CString CHanJoukenDaik::CheckInputData() const {
  if (!m_AryDaik.IsValidDaik(m_nHaitiMode)) return "台形フレームの断面形状が正しく入力されていません。";
  if (IsCalcSeinou()) {
    const CString msg = CheckSeinou(false, true);
    if (!msg.IsEmpty()) return msg;
  } else if (IsCalcKyoyou()) {
    if (!m_Ouryoku.IsValid()) return "許容応力度が入力されていません。";
  }
  return CHanJoukenFrm::CheckInputData();
}

bool CHanJoukenDaik::IsSelect() const {
  // One row marked for checking is enough.
  for (const CDataDaik& row : m_AryDaik.m_Data)
    if (row.m_bKentou != 0) return true;
  return false;
}
