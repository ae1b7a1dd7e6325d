/*
 * Compares and checks the values of one size and moves them through an archive. Serialize,
 * Serialize7 and Serializekkk share Transfer for the name and values and differ in how they pass
 * on the steel list, by document version or by spec-file version. Serialize hands documents up to
 * version 715 to Serialize7.
 */
#include "core/reinforcement/kikaku_kei.h"

#include <functional>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku_version.h"
#include "platform/core/archive.h"

namespace {

// The field order is the stored layout, so both branches must keep the same one.
void Values(CArchive& ar, CKikakuKei& k) {
  if (ar.IsStoring())
    ar << k.m_strName << k.m_dW << k.m_dD << k.m_dAs << k.m_dDFushoku << k.m_dAsFushoku << k.m_dSakkou;
  else
    ar >> k.m_strName >> k.m_dW >> k.m_dD >> k.m_dAs >> k.m_dDFushoku >> k.m_dAsFushoku >> k.m_dSakkou;
}

// The name and values, then the steel list through list(); reading goes
// through a new size, so a failed read leaves k as it was.
void Transfer(CArchive& ar, CKikakuKei& k, const std::function<void(CTankaKouzai&)>& list) {
  CKikakuKei read;
  CKikakuKei& target = ar.IsStoring() ? k : read;
  Values(ar, target);
  list(target.m_TankaKouzai);
  if (ar.IsLoading()) k = read;
}

}  // namespace

int CKikakuKei::IsSame(const CKikakuKei* other) const {
  return (m_strName == other->m_strName && m_dW == other->m_dW && m_dD == other->m_dD && m_dAs == other->m_dAs &&
          m_dDFushoku == other->m_dDFushoku && m_dAsFushoku == other->m_dAsFushoku &&
          m_dSakkou == other->m_dSakkou && m_TankaKouzai.IsSame(other->m_TankaKouzai))
             ? 1
             : 0;
}

// Only NO_VALUE counts as missing, so a 0 passes; the two Fushoku values are required only when
// corrosion is not 0.
int CKikakuKei::DataCheck(int corrosion) const {
  int ok = 1;
  if (m_strName.IsEmpty() || m_dD == NO_VALUE || m_dAs == NO_VALUE) ok = 0;
  if (corrosion != 0 && (m_dDFushoku == NO_VALUE || m_dAsFushoku == NO_VALUE)) ok = 0;
  return ok;
}

void CKikakuKei::Serialize(CArchive& ar) {
  const int v = _talGetDocVer();
  if (v <= 715) {
    Serialize7(ar);
    return;
  }
  Transfer(ar, *this, [&ar, v](CTankaKouzai& list) { list.Serialize(ar, v); });
}

void CKikakuKei::Serialize7(CArchive& ar) {
  const int v = _talGetDocVer();
  Transfer(ar, *this, [&ar, v](CTankaKouzai& list) {
    // Version 0 goes with the branch for 403 and later. 402 uses the old list form with the
    // current catalogue version, 200 with 299 and 154 with 78; for other versions below 154 the
    // list is not transferred, so a size being read keeps its default one.
    if (v >= 403 || v == 0)
      list.Serialize(ar, _talGetKikakuVer());
    else if (v >= 300)
      list.Serialize_Old(ar, _talGetKikakuVer());
    else if (v >= 155)
      list.Serialize_Old(ar, 299);
    else if (v == 154)
      list.Serialize_Old(ar, 78);
  });
}

void CKikakuKei::Serializekkk(CArchive& ar, int version) {
  Transfer(ar, *this, [&ar, version](CTankaKouzai& list) { list.Serializekkk(ar, version); });
}
