/*
 * Keeps ten cast-frame rows and three detailing settings, which load, store and validate as one
 * unit. Default clears the rows before filling some of them, so no earlier edits survive it.
 */
#include "facing/products/ary_waku.h"

#include "facing/archive_fields.h"

using talverd::Field;

// Only the rows are reset. The three settings remain NO_VALUE, so IsValidWaku fails until SetData
// or Default supplies them.
CAryWaku::CAryWaku() {
  for (CDataWaku& row : m_Data) row.InitData();
}

void CAryWaku::Default() {
  for (CDataWaku& row : m_Data) row.InitData();
  struct Row {
    int check;
    double b, h, d, length;
    int barMin, barMax, count;
    int stUse, stBar, stCount;
    double stMin, stMax;
    int cost;
    double rate;
  };
  static const Row kFactory[] = {
      {1, 200, 200, 155, 120, 0, 1, 2, 0, -1, -1, NO_VALUE, NO_VALUE, 10300, 77.0},
      {1, 300, 300, 235, 186, 1, 2, 2, 0, 0, 2, 250, 250, 15800, 51.0},
      {1, 400, 400, 315, 286, 2, 3, 4, 1, 1, 2, 250, 300, 25700, 30.0},
      {0, 500, 500, 410, 366, 2, 5, 4, 1, 1, 2, 250, 400, 35000, 26.0},
      {0, 600, 600, 510, 456, 4, 5, 4, 1, 2, 2, 250, 500, 46700, 20.0},
  };
  // Filling starts at index 1: the five entries land in rows 1 to 5, and rows 0 and 6 to 9 stay
  // blank. More than nine entries would run past m_Data.
  int i = 1;
  for (const Row& r : kFactory) {
    CDataWaku& row = m_Data[i++];
    row.SetWaku(r.check, r.b, r.h, r.d, r.length, NO_VALUE);
    row.SetTekkin(r.barMin, r.barMax, r.count);
    row.SetStirrup(r.stUse, r.stBar, r.stCount, r.stMin, r.stMax);
    row.SetTanka(0, r.cost);
    row.SetSekouryou(r.rate);
  }
  SetData(36.0, 40.0, 50.0);
}

void CAryWaku::SetData(double minimumCover, double minimumClearSpacing, double stirrupRounding) {
  m_dKaburiMin = minimumCover;
  m_dAkiMin = minimumClearSpacing;
  m_dStirrupMarume = stirrupRounding;
}

int CAryWaku::Serialize(CArchive& ar, int version) {
  for (CDataWaku& row : m_Data) row.Serialize(ar, version);
  // The settings follow the rows without tags, so changing this order makes existing files read
  // wrongly.
  Field(ar, m_dKaburiMin);
  Field(ar, m_dAkiMin);
  Field(ar, m_dStirrupMarume);
  return 1;
}

bool CAryWaku::IsValidWaku(int placementMode) const {
  bool valid = true;
  for (const CDataWaku& row : m_Data)
    if (!row.IsValid(placementMode) || !row.Check_hd(0.0)) valid = false;
  return valid && m_dKaburiMin != NO_VALUE && m_dAkiMin != NO_VALUE && m_dStirrupMarume != NO_VALUE;
}

bool CAryWaku::IsKentouStirrup() const {
  bool any = false;
  for (const CDataWaku& row : m_Data)
    if (row.m_bKentou == 1 && row.m_Stirrup.m_bUse == 1) any = true;
  return any;
}
