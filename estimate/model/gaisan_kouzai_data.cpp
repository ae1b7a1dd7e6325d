/*
 * Writes a steel item directly but reads into a copy, assigned back only at the end, so an
 * exception midway leaves the item untouched.
 */
#include "estimate/model/gaisan_kouzai_data.h"

#include "platform/core/archive.h"

int CGaisanKouzaiData::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << SyubetuName << ZaiName << KeiName;
    Kouzai.Serializekkk(ar, version);
    return 1;
  }
  CGaisanKouzaiData r(*this);
  ar >> r.SyubetuName >> r.ZaiName >> r.KeiName;
  if (version < 403)
    r.Kouzai.Serialize_Old(ar, version);
  else
    r.Kouzai.Serialize(ar, version);
  *this = r;
  return 1;
}
