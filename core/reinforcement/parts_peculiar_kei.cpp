#include "core/reinforcement/parts_peculiar_kei.h"

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

namespace {

// d, then the parts list (the same in project and parts files); reading goes
// through a new size, so a failed read leaves k as it was.
void Transfer(CArchive& ar, CPartsPeculiarKei& k, int version) {
  CPartsPeculiarKei read;
  CPartsPeculiarKei& target = ar.IsStoring() ? k : read;
  if (ar.IsStoring()) ar << target.m_dD;
  else ar >> target.m_dD;
  target.m_TankaParts.Serialize(ar, version);
  if (ar.IsLoading()) k = read;
}

}  // namespace

void CPartsPeculiarKei::Serialize(CArchive& ar) { Transfer(ar, *this, _talGetDocVer()); }

void CPartsPeculiarKei::SerializePats(CArchive& ar, int version) { Transfer(ar, *this, version); }
