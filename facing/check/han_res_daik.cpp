/*
 * Works out the section, ground and bearing areas of a trapezoid-frame member and decides whether
 * its inputs suffice for a calculation. SetDataDaik copies a table row into m_Daik, which the
 * width and area methods then read, while spans and box-out come from the base class. An unset
 * input gives NO_VALUE or false.
 */
#include "facing/check/han_res_daik.h"

#include <algorithm>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/ary_daik.h"

using talverd::Field;
using namespace talverd::frame;

void CHanResDaik::InitData() {
  InitFrame();
  m_nHaitiMode = 0;
  m_Daik.InitData();
  m_dKaburiMin = NO_VALUE;
}

void CHanResDaik::SetDataDaik(const CAryDaik* table, int row) {
  if (!table || row < 0 || row >= CAryDaik::kRows) return;
  m_Daik = *table->GetDataDaik(row);
  m_dKaburiMin = table->m_dKaburiMin;
}

double CHanResDaik::Get_bd() const {
  if (!IsSet(Get_b1()) || !IsSet(Get_b2()) || !IsSet(Get_h()) || !IsSet(Get_d()) || Get_h() == 0.0)
    return NO_VALUE;
  return m_Daik.Get_bd();
}

double CHanResDaik::CalcDanmenA() const {
  if (!IsSet(Get_b1()) || !IsSet(Get_b2()) || !IsSet(Get_h())) return NO_VALUE;
  return m_Daik.CalcDanmenA();
}

double CHanResDaik::CalcJibanA() const {
  const double b = Get_b();
  const double b2 = Get_b2();
  if (!IsSet(b) || !IsSet(b2) || !IsSet(m_dSpan[0]) || !IsSet(m_dSpan[1])) return NO_VALUE;
  // The vertical strip runs the full span and the horizontal one only between verticals, so the
  // crossing counts once. With b 300, b2 400 and spans 2 and 1.5: 0.3 * 2 + 1.2 * 0.4 = 1.08.
  return R45(b / 1000.0 * m_dSpan[0] + (m_dSpan[1] - b / 1000.0) * (b2 / 1000.0), 0.001);
}

double CHanResDaik::CalcSiatuA() const {
  const double b = Get_b();
  const double b1 = Get_b1();
  if (!IsSet(b) || !IsSet(b1)) return NO_VALUE;
  // The box-out diameter is required only when its circle is deducted; otherwise an unset one does
  // no harm.
  if (m_bHakonukiKoujo == 1) {
    if (!IsSet(m_dHakonukiD)) return NO_VALUE;
    return R45(b * b1 - kPi * m_dHakonukiD * m_dHakonukiD / 4.0, 1.0);
  }
  return R45(b * b1, 1.0);
}

bool CHanResDaik::CheckDaik(bool bars) const {
  for (double v : {Get_b(), Get_b1(), Get_b2(), Get_h(), Get_d()})
    if (!IsSet(v)) return false;
  if (!m_Daik.IsValid(m_nHaitiMode) || !CheckLayout()) return false;
  if (!bars) return true;
  return m_Daik.CheckTekkin() && IsTekkinIndex(m_Daik.m_nTekkinMin) && IsTekkinIndex(m_Daik.m_nTekkinMax);
}

bool CHanResDaik::CheckInDaik(double length, double /*hariU*/, double /*hariD*/) const {
  const double b = Get_b();
  const double b2 = Get_b2();
  return CheckInFrame(length, IsSet(b) && IsSet(b2) ? std::max(b, b2) : NO_VALUE);
}

bool CHanResDaik::CheckSameDaikDanmen(const CDataDaik* row) const {
  return row && row->m_dTateHaba == m_Daik.m_dTateHaba && row->m_dH == m_Daik.m_dH &&
         row->m_dJoumen == m_Daik.m_dJoumen && row->m_dKamen == m_Daik.m_dKamen;
}

// The order of these calls is the archive layout, so it must stay the same for storing and
// loading.
int CHanResDaik::Serialize(CArchive& ar, int version) {
  Field(ar, m_nHaitiMode);
  Field(ar, m_dKaburiMin);
  SerializeLayout(ar, version);
  SerializeJiban(ar);
  SerializePlate(ar, version);
  m_Daik.Serialize(ar, version);
  return 1;
}
