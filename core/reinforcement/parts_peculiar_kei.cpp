#include "core/reinforcement/parts_peculiar_kei.h"

#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"

void CPartsPeculiarKei::Serialize(CArchive& ar) {
  const int v = _talGetDocVer();
  if (ar.IsStoring()) {
    ar << m_dD;
    m_TankaParts.Serialize(ar, v);
    return;
  }
  CPartsPeculiarKei read;
  ar >> read.m_dD;
  read.m_TankaParts.Serialize(ar, v);
  *this = read;
}
