/*
 * Stores one stratum, and loads it through a local record so that a failed read leaves the fields
 * unchanged.
 */
#include "estimate/model/gaisan_dositu_data.h"

#include "platform/core/archive.h"

int CGaisanDosituData::Serialize(CArchive& ar, int) {
  if (ar.IsStoring()) {
    ar << PropName << PropText << static_cast<std::uint32_t>(PropColor) << DosituKubun;
    return 1;
  }
  CGaisanDosituData r;
  std::uint32_t color = 0;
  ar >> r.PropName >> r.PropText >> color >> r.DosituKubun;
  r.PropColor = color;
  *this = r;
  return 1;
}
