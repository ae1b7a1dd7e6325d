/*
 * Gives one condition row its defaults, its archive order and its validity rule.
 */
#include "facing/products/data_psn.h"

#include "facing/archive_fields.h"
#include "platform/core/no_value.h"

using talverd::Field;

void CDataPsn::InitData() {
  Seal = 1;
  Tpr = 10;
  FutanF = 0.25;
  WireType = 0;
}

int CDataPsn::Serialize(CArchive& ar, int version) {
  Field(ar, Seal);
  Field(ar, Tpr);
  Field(ar, FutanF);
  // A row read from an older archive keeps the WireType it already held, 0 after InitData.
  if (ar.IsStoring() || version >= 1207) Field(ar, WireType);
  return 1;
}

// Tpr is required only for type 0 with Seal set.
bool CDataPsn::IsValid() const { return (WireType != 0 || Seal == 0 || Tpr != NO_VALUE) && FutanF != NO_VALUE; }
