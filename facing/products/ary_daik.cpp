/*
 * Fills, stores and checks ten section rows that share one minimum cover; a row whose candidate
 * flag is 0 may stay blank.
 */
#include "facing/products/ary_daik.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CAryDaik::Default() {
  for (CDataDaik& row : m_Data) row.InitData();
  // Row 0 and rows 3 to 9 stay blank.
  m_Data[1].SetDaik(0, 150, 250, 200, 200, 155, 120, NO_VALUE);
  m_Data[1].SetTekkin(0, 1, 2);
  m_Data[1].SetTanka(0, 12205);
  m_Data[1].SetSekouryou(20.0);
  m_Data[2].SetDaik(1, 200, 400, 300, 300, 235, 186, NO_VALUE);
  m_Data[2].SetTekkin(1, 2, 2);
  m_Data[2].SetTanka(0, 19520);
  m_Data[2].SetSekouryou(11.0);
  m_dKaburiMin = 36.0;
}

int CAryDaik::Serialize(CArchive& ar, int version) {
  for (CDataDaik& row : m_Data) row.Serialize(ar, version);
  Field(ar, m_dKaburiMin);
  return 1;
}

bool CAryDaik::IsValidDaik(int placementMode) const {
  bool valid = true;
  // Check_hd also covers non-candidates, so an unused row with d = h fails the table.
  for (const CDataDaik& row : m_Data)
    if (!row.IsValid(placementMode) || !row.Check_hd(0.0)) valid = false;
  return valid && m_dKaburiMin != NO_VALUE;
}
