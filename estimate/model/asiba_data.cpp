/*
 * Stores and reads back one scaffold row, replacing it only after a complete read.
 */
#include "estimate/model/asiba_data.h"

#include "platform/core/archive.h"

int CAsibaData::Serialize(CArchive& ar, int) {
  if (ar.IsStoring()) {
    ar << Haba << Takasa << Menseki;
    return 1;
  }
  CAsibaData r;
  ar >> r.Haba >> r.Takasa >> r.Menseki;
  *this = r;
  return 1;
}
