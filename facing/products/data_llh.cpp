/*
 * Resets the cost options and moves them through an archive, where LlType depends on the version.
 */
#include "facing/products/data_llh.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataLlh::InitData() {
  OpKasan = 0;
  Jumoku = 0;
  LlType = 0;
}

int CDataLlh::Serialize(CArchive& ar, int version) {
  Field(ar, OpKasan);
  Field(ar, Jumoku);
  if (ar.IsStoring() || version >= 806) Field(ar, LlType);
  return 1;
}
