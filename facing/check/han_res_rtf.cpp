/*
 * Wraps the RT section row held in m_Rtf with the frame layout of the base class. SetDataRtf
 * copies a table row in, and the area and check methods then read the dimensions through the
 * getters.
 */
#include "facing/check/han_res_rtf.h"

#include <algorithm>

#include "facing/check/frame_math.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/ary_rtf.h"

using namespace talverd::frame;

void CHanResRtf::InitData() {
  InitFrame();
  m_Rtf.InitData();
}

void CHanResRtf::SetDataRtf(const CAryRtf* table, int row) {
  // A null table or a row outside the table leaves the present section as it was.
  if (!table || row < 0 || row >= CAryRtf::kRows) return;
  m_Rtf = *table->GetDataRtf(row);
}

double CHanResRtf::CalcDanmenA() const {
  if (!IsSet(Get_b()) || !IsSet(Get_h())) return NO_VALUE;
  return m_Rtf.CalcDanmenA();
}

double CHanResRtf::CalcSiatuA() const {
  const double b1 = Get_b1();
  if (!IsSet(b1)) return NO_VALUE;
  if (m_bHakonukiKoujo == 1) {
    if (!IsSet(m_dHakonukiD)) return NO_VALUE;
    // With b1 = 300 and a void of 100 this is 90000 - 7853.98 = 82146.02 before rounding.
    return R45(b1 * b1 - kPi * m_dHakonukiD * m_dHakonukiD / 4.0, 1.0);
  }
  return R45(b1 * b1, 1.0);
}

bool CHanResRtf::CheckRtf(bool /*unused*/) const {
  for (double v : {Get_b(), Get_h(), Get_d()})
    if (!IsSet(v)) return false;
  if (!m_Rtf.IsValid() || !CheckLayout()) return false;
  if (!IsTekkinIndex(m_Rtf.m_nTekkin)) return false;
  // The stirrup bar index matters only when stirrups are in use.
  return m_Rtf.m_Stirrup.m_bUse == 0 || IsTekkinIndex(m_Rtf.m_Stirrup.m_nKei);
}

bool CHanResRtf::CheckInRtf(double areaL, double /*hariU*/, double /*hariD*/) const {
  const double b = Get_b();
  const double b2 = Get_b2();
  // The wider of the two widths governs; if either is missing, NO_VALUE is passed on.
  return CheckInFrame(areaL, IsSet(b) && IsSet(b2) ? std::max(b, b2) : NO_VALUE);
}

bool CHanResRtf::CheckSameRtfDanmen(const CDataRtf* row) const {
  return row && row->m_strName == m_Rtf.m_strName && row->m_dYukouHaba == m_Rtf.m_dYukouHaba &&
         row->m_dH == m_Rtf.m_dH && row->m_dJoumen == m_Rtf.m_dJoumen && row->m_dKamen == m_Rtf.m_dKamen;
}

int CHanResRtf::Serialize(CArchive& ar, int version) {
  // This order is the archive layout, so reordering breaks reading.
  SerializeLayout(ar, version);
  SerializePlate(ar, version);
  m_Rtf.Serialize(ar, version);
  return 1;
}
