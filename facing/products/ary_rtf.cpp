/*
 * Loads five factory sections into a fixed table, stores them in row order and answers questions
 * about the whole table. Rows are looked up by name, so names should stay distinct.
 */
#include "facing/products/ary_rtf.h"


void CAryRtf::Default() {
  struct Row {
    const char* name;
    double top, bottom, height, effWidth, effHeight, cover;
    int bar, grade;
    int prices[6];
    double rates[6];
  };
  constexpr double N = NO_VALUE;
  // Prices and rates pair up by column: where a price is -1, the rate is N, meaning neither is
  // given.
  static const Row kFactory[kRows] = {
      {"RTⅡ型", 130, 400, 150, 220, 105, 40, 0, 0, {9800, 8800, 7300, 6700, 6000, -1}, {26.7, 29.7, 35.7, 41.0, 43.3, N}},
      {"RTⅢ型A", 150, 450, 170, 260, 125, 40, 0, 0, {-1, 10800, 9000, 8100, 7200, -1}, {N, 23.8, 28.7, 33.2, 36.2, N}},
      {"RTⅢ型B", 150, 450, 170, 260, 125, 37, 1, 1, {-1, 12300, 10300, 9200, 8200, -1}, {N, 19.5, 23.4, 26.9, 29.7, N}},
      {"RTⅣ型", 200, 500, 250, 320, 205, 37, 1, 1, {-1, 17700, 15100, 13200, 11600, -1}, {N, 14.4, 17.3, 20.2, 22.4, N}},
      {"RTⅣ型S", 200, 500, 250, 320, 195, 47, 1, 1, {-1, 19700, 16600, 14400, 12500, -1}, {N, 12.9, 15.4, 18.6, 21.0, N}},
  };
  for (int i = 0; i < kRows; ++i) {
    const Row& r = kFactory[i];
    CDataRtf& row = m_Data[i];
    row.InitData();
    row.SetRtf(1, r.name, r.top, r.bottom, r.height, r.effWidth, r.effHeight, r.cover);
    row.SetTekkin(r.bar, r.grade, 2);
    // The last row alone gets stirrups; the others get use flag 0 and unset details, so
    // IsKentouStirrup does not count them.
    if (i == 4)
      row.SetStirrup(1, 0, 0, 2, 200.0);
    else
      row.SetStirrup(0, -1, -1, -1, NO_VALUE);
    row.SetTanka(r.prices[0], r.prices[1], r.prices[2], r.prices[3], r.prices[4], r.prices[5]);
    row.SetSekou(r.rates[0], r.rates[1], r.rates[2], r.rates[3], r.rates[4], r.rates[5]);
  }
}

int CAryRtf::Serialize(CArchive& ar, int version) {
  for (CDataRtf& row : m_Data) row.Serialize(ar, version);
  return 1;
}

bool CAryRtf::IsValidRtf() const {
  bool valid = true;
  for (const CDataRtf& row : m_Data)
    if (!row.IsValid()) valid = false;
  return valid;
}

bool CAryRtf::IsKentouStirrup() const {
  bool any = false;
  for (const CDataRtf& row : m_Data)
    if (row.m_bKentou != 0 && row.m_Stirrup.m_bUse != 0) any = true;
  return any;
}

// A result of 0 can mean a null row, an unknown name or a real match on the first row, so it does
// not prove that the name exists.
int CAryRtf::GetID(const CDataRtf* row) const {
  if (!row) return 0;
  for (int i = 0; i < kRows; ++i)
    if (m_Data[i].m_strName == row->m_strName) return i;
  return 0;
}
