/*
 * Fills a steel price record and writes it to or reads it from an archive.
 */
#include "estimate/model/data_kouzai.h"

#include "platform/core/archive.h"

void CDataKouzai::SetData(const CString& name, const CString& spec, const CString& unit, int price, double length) {
  Meisyou = name;
  Kikaku = spec;
  Tani = unit;
  Tanka = price;
  Nagasa = length;
}

int CDataKouzai::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Meisyou << Kikaku << Tani << Nagasa << Tanka;
    return 1;
  }
  CDataKouzai r;
  // Length comes before price, unlike in SetData; both directions must keep this order.
  ar >> r.Meisyou >> r.Kikaku >> r.Tani >> r.Nagasa >> r.Tanka;
  *this = r;
  return 1;
}
