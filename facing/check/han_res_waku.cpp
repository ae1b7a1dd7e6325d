/*
 * Looks up bars by checked index, fills a result's section from a table row, derives the ground
 * and bearing areas, and tests whether the section is complete enough to calculate. Input that is
 * not there comes back as null, an empty name or NO_VALUE, which callers have to test. The archive
 * code reads two layouts but writes only the newer one.
 */
#include "facing/check/han_res_waku.h"

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/products/ary_waku.h"
#include "facing/products/han_db_waku.h"

using talverd::DropString;
using talverd::Field;
using namespace talverd::frame;

bool IsTekkinIndex(int index) { return index >= 0 && index < CHanDBWaku::kTekkinRows; }

const CDataTekkin* GetTekkinRow(const CHanDBWaku* db, int index) {
  // The pointer leads into the database, so it is valid only as long as the database is.
  return db && IsTekkinIndex(index) ? &db->m_Tekkin[index] : nullptr;
}

CString TekkinRowName(const CHanDBWaku* db, int index) {
  const CDataTekkin* bar = GetTekkinRow(db, index);
  return bar ? bar->m_strName : CString();
}

double TekkinRowPhi(const CHanDBWaku* db, int index) {
  const CDataTekkin* bar = GetTekkinRow(db, index);
  return bar ? bar->m_dPhi : NO_VALUE;
}

void CHanResWaku::InitData() {
  InitFrame();
  m_nHaitiMode = 0;
  m_Waku.InitData();
  m_dKaburiMin = m_dAkiMin = m_dStirrupMarume = NO_VALUE;
}

void CHanResWaku::SetDataWaku(const CAryWaku* table, int row) {
  // A bad row number leaves the former section in place.
  if (!table || row < 0 || row >= CAryWaku::kRows) return;
  m_Waku = *table->GetDataWaku(row);
  m_dKaburiMin = table->m_dKaburiMin;
  m_dAkiMin = table->m_dAkiMin;
  m_dStirrupMarume = table->m_dStirrupMarume;
}

double CHanResWaku::CalcJibanA() const {
  const double b = Get_b();
  if (!IsSet(b) || !IsSet(m_dSpan[0]) || !IsSet(m_dSpan[1])) return NO_VALUE;
  // Two crossing strips of width b, with the shared square counted once. For b = 300 and spans of
  // 1.5 each: 0.3 * (3.0 - 0.3) = 0.81.
  return R45(b / 1000.0 * (m_dSpan[0] + m_dSpan[1] - b / 1000.0), 0.001);
}

double CHanResWaku::CalcSiatuA() const {
  const double b = Get_b();
  if (!IsSet(b)) return NO_VALUE;
  if (m_bHakonukiKoujo == 1) {
    // With the deduction switched on, an unset diameter gives no area rather than the full square.
    if (!IsSet(m_dHakonukiD)) return NO_VALUE;
    // For b = 300 and a diameter of 100: 90000 - 7853.98, rounded to 82146.
    return R45(b * b - kPi * m_dHakonukiD * m_dHakonukiD / 4.0, 1.0);
  }
  return R45(b * b, 1.0);
}

bool CHanResWaku::CheckWaku(bool full) const {
  // A row without its candidate flag passes IsValid with nothing set.
  if (!IsSet(Get_b()) || !IsSet(Get_h()) || !IsSet(Get_d())) return false;
  if (!m_Waku.IsValid(m_nHaitiMode) || !CheckLayout()) return false;
  if (!full) return true;
  if (!m_Waku.CheckTekkin() || !m_Waku.CheckStirrup()) return false;
  if (!IsTekkinIndex(m_Waku.m_nTekkinMin) || !IsTekkinIndex(m_Waku.m_nTekkinMax)) return false;
  // The stirrup index matters only when stirrups are in use.
  return m_Waku.m_Stirrup.m_bUse == 0 || IsTekkinIndex(m_Waku.m_Stirrup.m_nKei);
}

bool CHanResWaku::CheckInWaku(double areaL, double /*hariU*/, double /*hariD*/) const {
  return CheckInFrame(areaL, Get_b());
}

bool CHanResWaku::CheckSameWakuDanmen(const CDataWaku* row) const {
  // Exact comparison of width and height; the effective depth m_dD may differ.
  return row && row->m_dB == m_Waku.m_dB && row->m_dH == m_Waku.m_dH;
}

int CHanResWaku::Serialize(CArchive& ar, int version) {
  // Storing takes the newer layout whatever version is passed.
  if (ar.IsLoading() && version < 700) {
    Serialize7(ar, version);
    return 1;
  }
  Field(ar, m_nHaitiMode);
  Field(ar, m_dKaburiMin);
  Field(ar, m_dAkiMin);
  Field(ar, m_dStirrupMarume);
  SerializeLayout(ar, version);
  SerializeJiban(ar);
  SerializePlate(ar, version);
  m_Waku.Serialize(ar, version);
  return 1;
}

void CHanResWaku::Serialize7(CArchive& ar, int version) {
  // The string is not kept, but it must be read to reach the next field.
  if (version >= 420) DropString(ar);
  if (version >= 555) Field(ar, m_nHaitiMode);
  if (version >= 551) {
    Field(ar, m_dKaburiMin);
    Field(ar, m_dAkiMin);
    Field(ar, m_dStirrupMarume);
  } else {
    // Files before 551 hold only the three section dimensions here; the bars, stirrups and table
    // values get fixed settings.
    Field(ar, m_Waku.m_dB);
    Field(ar, m_Waku.m_dH);
    Field(ar, m_Waku.m_dD);
    m_Waku.SetTekkin(0, 5, -1);
    m_Waku.SetStirrup(1, 1, 2, 100.0, 300.0);
    m_dKaburiMin = 40.0;
    m_dAkiMin = 40.0;
    m_dStirrupMarume = 50.0;
  }
  for (int i = 0; i < 2; ++i) {
    Field(ar, m_nSpan[i]);
    Field(ar, m_dSpan[i]);
    Field(ar, m_dLa[i]);
    Field(ar, m_dLb[i]);
  }
  // The old layout has no m_nComp fields, so the first direction supplies them.
  m_nCompSpan = m_nSpan[0];
  m_dCompLa = m_dLa[0];
  m_dCompLb = m_dLb[0];
  Field(ar, m_dHakonukiD);
  Field(ar, m_dPlateU);
  SerializeJiban(ar);
  // Older files already gave their section above.
  if (version >= 551) m_Waku.Serialize(ar, version);
}
