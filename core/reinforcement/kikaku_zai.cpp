#include "core/reinforcement/kikaku_zai.h"

#include <memory>

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

CKikakuZai& CKikakuZai::operator=(const CKikakuZai& src) {
  if (this == &src) return *this;
  m_strName = src.m_strName;
  m_dFushokuSiro = src.m_dFushokuSiro;
  for (int i = 0; i < 3; ++i) {
    m_dSigmaSa[i] = src.m_dSigmaSa[i];
    m_dTauSa[i] = src.m_dTauSa[i];
  }
  m_nUseFushoku = src.m_nUseFushoku;
  m_strBikou = src.m_strBikou;
  return *this;
}

void CKikakuZai::InitData() {
  m_nKeiCount = 0;
  m_strName.Empty();
  for (int i = 0; i < 3; ++i) m_dSigmaSa[i] = m_dTauSa[i] = NO_VALUE;
  m_dFushokuSiro = 1.0;
  m_nUseFushoku = 1;
  m_strBikou.Empty();
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = i == 0 ? 1 : 0;
}

void CKikakuZai::DeleteKeiData() {
  for (CKikakuKei* k : *this) delete k;
  RemoveAll();
}

void CKikakuZai::Copy(const CKikakuZai* src) {
  m_nKeiCount = src->m_nKeiCount;
  *this = *src;
  for (const CKikakuKei* k : *src) Add(new CKikakuKei(*k));
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = src->m_nKoho[i];
}

int CKikakuZai::IsSame(const CKikakuZai* other) const {
  if (m_nKeiCount != other->m_nKeiCount || m_strName != other->m_strName || m_strBikou != other->m_strBikou) return 0;
  for (int i = 0; i < 3; ++i)
    if (m_dSigmaSa[i] != other->m_dSigmaSa[i] || m_dTauSa[i] != other->m_dTauSa[i]) return 0;
  if (m_dFushokuSiro != other->m_dFushokuSiro || m_nUseFushoku != other->m_nUseFushoku) return 0;
  for (int i = 0; i < kKohoCount; ++i)
    if (m_nKoho[i] != other->m_nKoho[i]) return 0;
  for (int i = 0; i < m_nKeiCount; ++i) {
    const CKikakuKei* a = GetPtrFromID(i);
    const CKikakuKei* b = other->GetPtrFromID(i);
    // A count beyond a list compares the missing sizes as different.
    if (!a || !b) return a == b ? 1 : 0;
    if (!a->IsSame(b)) return 0;
  }
  return 1;
}

int CKikakuZai::GetIDfromName(const CString& name) const {
  for (int i = 0; i < GetSize(); ++i)
    if (GetAt(i)->m_strName == name) return i;
  return -1;
}

CKikakuKei* CKikakuZai::GetPtrFromID(int i) const { return i >= 0 && i < GetSize() ? GetAt(i) : nullptr; }

int CKikakuZai::IsSameNNS490Rod() const {
  return m_strName == "NNS490ロッド" && m_dSigmaSa[0] == 250 && m_dTauSa[0] == 160 && m_nUseFushoku == 0 ? 1 : 0;
}

int CKikakuZai::IsSameNNSRod() const {
  return m_strName == "NNSロッド" && m_dSigmaSa[0] == 296.5 && m_dTauSa[0] == 120 && m_nUseFushoku == 0 ? 1 : 0;
}

void CKikakuZai::TakeRead(CKikakuZai& read) {
  m_nKeiCount = read.m_nKeiCount;
  *this = read;
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = read.m_nKoho[i];
  for (CKikakuKei* k : read) Add(k);
  read.RemoveAll();
}

// Writing: the sizes of this material from the list. Reading: count sizes
// appended to target.
void CKikakuZai::SerializeKei(CArchive& ar, CKikakuZai& target) {
  if (ar.IsStoring()) {
    for (CKikakuKei* k : *this) k->Serialize(ar);
    return;
  }
  const int count = ar.CheckCount(target.m_nKeiCount, CKikakuKei::kMinStoredBytes);
  for (int i = 0; i < count; ++i) {
    auto k = std::make_unique<CKikakuKei>();
    k->Serialize(ar);
    target.Add(k.release());
  }
}

void CKikakuZai::Serialize(CArchive& ar) {
  if (_talGetDocVer() <= 715) {
    Serialize7(ar);
    return;
  }
  if (ar.IsStoring()) {
    m_nKeiCount = GetSize();
    ar << m_nKeiCount << m_strName;
    for (double s : m_dSigmaSa) ar << s;
    for (double t : m_dTauSa) ar << t;
    ar << m_dFushokuSiro << m_nUseFushoku;
    SerializeKei(ar, *this);
    return;
  }
  // Remarks and method flags are not stored: a material read from a project
  // has empty remarks and only method 0.
  CKikakuZai read;
  ar >> read.m_nKeiCount >> read.m_strName;
  for (double& s : read.m_dSigmaSa) ar >> s;
  for (double& t : read.m_dTauSa) ar >> t;
  ar >> read.m_dFushokuSiro >> read.m_nUseFushoku;
  SerializeKei(ar, read);
  TakeRead(read);
}

void CKikakuZai::Serialize7(CArchive& ar) {
  const int v = _talGetDocVer();
  // Every lower bound of the old layout is also met by version 0.
  auto since = [v](int first) { return v == 0 || v >= first; };
  if (ar.IsStoring()) {
    m_nKeiCount = GetSize();
    ar << m_nKeiCount << m_strName;
    int n = 8;
    if (since(152)) {
      n = 12;
      ar << n;
    }
    for (int i = 0; i < 2 * n; ++i) ar << NO_VALUE;
    ar << m_dSigmaSa[0] << m_dSigmaSa[1] << m_dTauSa[0] << m_dTauSa[1] << m_dFushokuSiro;
    ar << m_nUseFushoku << m_strBikou;
    SerializeKei(ar, *this);
    return;
  }
  CKikakuZai read;
  ar >> read.m_nKeiCount >> read.m_strName;
  int n = 8;
  if (since(152)) ar >> n;
  if (since(104)) {
    n = ar.CheckCount(n, 2 * 8);
    double skipped;
    for (int i = 0; i < 2 * n; ++i) ar >> skipped;
    ar >> read.m_dSigmaSa[0] >> read.m_dSigmaSa[1] >> read.m_dTauSa[0] >> read.m_dTauSa[1] >> read.m_dFushokuSiro;
  }
  if (since(300)) ar >> read.m_nUseFushoku;
  else read.m_nUseFushoku = 1;
  if (since(415)) ar >> read.m_strBikou;
  SerializeKei(ar, read);
  TakeRead(read);
}
