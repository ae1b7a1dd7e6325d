/*
 * Keeps one material's values together with its owned sizes and carries them through copies,
 * comparisons and the file layouts. Plain assignment leaves out sizes, size count and method
 * flags, so Copy and TakeRead bring those over themselves. Serialize follows the document version,
 * Serializekkk the version passed in. Writing first sets the size count from the list; reading
 * fills a temporary material, which TakeRead moves in once the last size has been read.
 */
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
  // The stress and flag arrays have no initialisers in the class, so the constructor relies on
  // this method to give them values.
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
  if (src == this) return;
  *this = *src;
  for (const CKikakuKei* k : *src) {
    auto copy = std::make_unique<CKikakuKei>(*k);
    Add(copy.get());
    copy.release();
  }
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = src->m_nKoho[i];
  // Sizes already held stay in front of the copied ones; the count tells all.
  m_nKeiCount = GetSize();
}

// Doubles are compared exactly, with no tolerance. List order matters too: two differing sizes
// held in swapped order give 0.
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

// Matches exact values for condition 0 only; the stresses of conditions 1 and 2, the allowance and
// the sizes play no part.
int CKikakuZai::IsSameNNS490Rod() const {
  return m_strName == "NNS490ロッド" && m_dSigmaSa[0] == 250 && m_dTauSa[0] == 160 && m_nUseFushoku == 0 ? 1 : 0;
}

int CKikakuZai::IsSameNNSRod() const {
  return m_strName == "NNSロッド" && m_dSigmaSa[0] == 296.5 && m_dTauSa[0] == 120 && m_nUseFushoku == 0 ? 1 : 0;
}

void CKikakuZai::TakeRead(CKikakuZai& read) {
  DeleteKeiData();
  m_nKeiCount = read.m_nKeiCount;
  *this = read;
  // The assignment above leaves the method flags out, so without this loop the old ones would
  // survive the read.
  for (int i = 0; i < kKohoCount; ++i) m_nKoho[i] = read.m_nKoho[i];
  // The sizes read change hands whole (see CKikaku::TakeFrom).
  vec().swap(read.vec());
}

// Storing walks this material's list and ignores target and minSizeBytes. Loading takes the count
// already read into target and appends there; if a size throws, the unique_ptr frees the one in
// hand and target still owns those added before.
void CKikakuZai::SerializeKei(CArchive& ar, CKikakuZai& target, std::size_t minSizeBytes,
                              const std::function<void(CKikakuKei&)>& size) {
  if (ar.IsStoring()) {
    for (CKikakuKei* k : *this) size(*k);
    return;
  }
  const int count = ar.CheckCount(target.m_nKeiCount, minSizeBytes);
  for (int i = 0; i < count; ++i) {
    auto k = std::make_unique<CKikakuKei>();
    size(*k);
    target.Add(k.get());
    k.release();
  }
}

void CKikakuZai::Serialize(CArchive& ar) {
  // Version 715 itself still takes the old layout; 716 is the first to stay here.
  if (_talGetDocVer() <= 715) {
    Serialize7(ar);
    return;
  }
  auto size = [&ar](CKikakuKei& k) { k.Serialize(ar); };
  if (ar.IsStoring()) {
    m_nKeiCount = GetSize();
    ar << m_nKeiCount << m_strName;
    for (double s : m_dSigmaSa) ar << s;
    for (double t : m_dTauSa) ar << t;
    ar << m_dFushokuSiro << m_nUseFushoku;
    SerializeKei(ar, *this, CKikakuKei::kMinStoredBytes, size);
    return;
  }
  // Remarks and method flags are not stored: a material read from a project
  // has empty remarks and only method 0.
  CKikakuZai read;
  ar >> read.m_nKeiCount >> read.m_strName;
  for (double& s : read.m_dSigmaSa) ar >> s;
  for (double& t : read.m_dTauSa) ar >> t;
  ar >> read.m_dFushokuSiro >> read.m_nUseFushoku;
  SerializeKei(ar, read, CKikakuKei::kMinStoredBytes, size);
  TakeRead(read);
}

void CKikakuZai::Serialize7(CArchive& ar) {
  const int v = _talGetDocVer();
  // Every lower bound of the old layout is also met by version 0.
  auto since = [v](int first) { return v == 0 || v >= first; };
  auto size = [&ar](CKikakuKei& k) { k.Serialize(ar); };
  if (ar.IsStoring()) {
    m_nKeiCount = GetSize();
    ar << m_nKeiCount << m_strName;
    int n = 8;
    if (since(152)) {
      n = 12;
      ar << n;
    }
    // Placeholder pairs: 16 values for versions 1 to 151, 24 for version 0 and from 152 on.
    for (int i = 0; i < 2 * n; ++i) ar << NO_VALUE;
    // This layout has room for conditions 0 and 1 only, so the stresses of condition 2 are
    // NO_VALUE after a read.
    ar << m_dSigmaSa[0] << m_dSigmaSa[1] << m_dTauSa[0] << m_dTauSa[1] << m_dFushokuSiro;
    ar << m_nUseFushoku << m_strBikou;
    SerializeKei(ar, *this, CKikakuKei::kMinStoredBytes, size);
    return;
  }
  CKikakuZai read;
  ar >> read.m_nKeiCount >> read.m_strName;
  int n = 8;
  if (since(152)) ar >> n;
  // Versions 1 to 103 skip this block, and the stresses keep NO_VALUE and the allowance 1.0 from
  // the constructor. Otherwise n pairs are passed over first: n = 12 drops 24 doubles.
  if (since(104)) {
    n = ar.CheckCount(n, 2 * 8);
    double skipped;
    for (int i = 0; i < 2 * n; ++i) ar >> skipped;
    ar >> read.m_dSigmaSa[0] >> read.m_dSigmaSa[1] >> read.m_dTauSa[0] >> read.m_dTauSa[1] >> read.m_dFushokuSiro;
  }
  if (since(300)) ar >> read.m_nUseFushoku;
  else read.m_nUseFushoku = 1;
  if (since(415)) ar >> read.m_strBikou;
  SerializeKei(ar, read, CKikakuKei::kMinStoredBytes, size);
  TakeRead(read);
}

// Writing and reading both bound their flag loop by this number and MinFileBytes counts with it,
// so changing a value changes the file layout. The result must not exceed kKohoCount, the length
// of m_nKoho.
int CKikakuZai::MethodFlagCount(int version) {
  if (version <= 100) return 9;
  switch (version) {
    case 101: return 10;
    case 102: return 11;
    case 103: return 12;
    case 104:
    case 105: return 14;
    default: return kKohoCount;
  }
}

std::size_t CKikakuZai::MinFileBytes(int version) {
  // Count, empty name, six stresses and the allowance, the corrosion flag,
  // empty remarks, the flags and version 104's extra int.
  const std::size_t flags = static_cast<std::size_t>(MethodFlagCount(version)) + (version == 104 ? 1 : 0);
  // Version 100 gives 66 + 4 * 9 = 102 bytes, version 104 gives 66 + 4 * (14 + 1) = 126.
  return 4 + 1 + 7 * 8 + 4 + 1 + 4 * flags;
}

void CKikakuZai::Serializekkk(CArchive& ar, int version) {
  const int flags = MethodFlagCount(version);
  auto size = [&ar, version](CKikakuKei& k) { k.Serializekkk(ar, version); };
  if (ar.IsStoring()) {
    m_nKeiCount = GetSize();
    ar << m_nKeiCount << m_strName;
    for (double s : m_dSigmaSa) ar << s;
    for (double t : m_dTauSa) ar << t;
    ar << m_dFushokuSiro << m_nUseFushoku << m_strBikou;
    for (int i = 0; i < flags; ++i) ar << m_nKoho[i];
    if (version == 104) ar << 0;
    SerializeKei(ar, *this, CKikakuKei::kMinFileBytes, size);
    return;
  }
  CKikakuZai read;
  ar >> read.m_nKeiCount >> read.m_strName;
  for (double& s : read.m_dSigmaSa) ar >> s;
  for (double& t : read.m_dTauSa) ar >> t;
  ar >> read.m_dFushokuSiro >> read.m_nUseFushoku >> read.m_strBikou;
  // A version 100 file fills flags 0 to 8; flags 9 to 14 stay 0 from InitData.
  for (int i = 0; i < flags; ++i) ar >> read.m_nKoho[i];
  if (version == 104) {
    int unused;
    ar >> unused;
  }
  SerializeKei(ar, read, CKikakuKei::kMinFileBytes, size);
  TakeRead(read);
}
