/*
 * Builds the three-level table of a facing: priced lines under a tier row, tier rows under the
 * facing row, and the facing row in the summary. A Facing is made first, then each tier is taken
 * from NewTier, filled by the caller and handed back through AddTier, and Finish ends the
 * sequence. Whether m_row exists decides if rows are written at all, so callers can price the same
 * way with or without detail.
 */
#include "estimate/calc/gaisan_han_rows.h"

#include "estimate/model/no_value.h"

namespace hanrows {

// The day values in d are read only when days is set, so callers without days may pass an empty
// one.
void Fill(CKoujihiData& row, const CString& name, const CString& kikaku1, const CString& kikaku2,
          const CString& tani, double suuryou, int tanka, int kingaku, bool days, const CGaisanHanBase::Days& d,
          const CString& bikou1, int syurui, int koumoku, int isUtiwake, int isDays) {
  if (days)
    row.SetDataDays(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, d.rate, d.days, d.koyomi, bikou1, "");
  else
    row.SetData(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, bikou1, "");
  row.SetType(syurui, koumoku, isUtiwake, isDays);
}

void AddTotal(CUtiwake& table, long long kingaku, bool days, double workDays, double koyomi, int syurui,
              int koumoku) {
  auto row = std::make_unique<CKoujihiData>();
  // A sum over several lines has no single daily rate, hence NO_VALUE.
  const CGaisanHanBase::Days d{talcost::NO_VALUE, workDays, koyomi};
  Fill(*row, kKei, "", "", "", talcost::NO_VALUE, -1, ClampYen(kingaku), days, d, "", syurui, koumoku, 0, 0);
  table.Add(row.get());
  row.release();
}

Facing::Facing(int detail, const CString& name) : m_name(name) {
  if (!detail) return;
  m_row = std::make_unique<CKoujihiData>();
  m_row->Utiwake.SetTitle(10, "", name + " 集計表（施工10m当たり）", "", "");
}

// The new row belongs to the caller until AddTier takes it; if it is dropped before that, it is
// simply freed.
std::unique_ptr<CKoujihiData> Facing::NewTier(const CString& title, const CString& titleDays) const {
  if (!m_row) return nullptr;
  auto tier = std::make_unique<CKoujihiData>();
  if (titleDays.IsEmpty())
    tier->Utiwake.SetTitle(1, "", title, "", "");
  else
    tier->Utiwake.SetTitleDays(1, "", title, titleDays, "", "");
  return tier;
}

void Facing::AddTier(std::unique_ptr<CKoujihiData> tier) {
  if (m_row && tier) m_row->Utiwake.Add(tier.release());
}

// Works once per Facing: after the release m_row is null, so HasTable turns false and a second
// call returns at once.
void Facing::Finish(CUtiwake& summary, const CString& kikaku1, const CString& kikaku2,
                    const CGaisanHanBase::Sums& s, bool days, int isDays) {
  if (!m_row) return;
  // Added before the facing row is filled and handed over, so the total is the last row of the
  // tally table.
  AddTotal(m_row->Utiwake, s.kingaku, days, s.days, s.koyomi, 10, -1);
  const CGaisanHanBase::Days d{talcost::NO_VALUE, s.days, s.koyomi};
  Fill(*m_row, m_name, kikaku1, kikaku2, "式", 1.0, -1, ClampYen(s.kingaku), days, d, "", -1, 1, 1, isDays);
  summary.Add(m_row.get());
  m_row.release();
}

void FillTier(CKoujihiData& tier, const CString& name, const CString& kikaku1, const CString& kikaku2,
              const CGaisanHanBase::Sums& s, bool days, int isDays) {
  const CGaisanHanBase::Days d{talcost::NO_VALUE, s.days, s.koyomi};
  Fill(tier, name, kikaku1, kikaku2, "式", 1.0, -1, ClampYen(s.kingaku), days, d, "", -1, 12, 1, isDays);
}

}  // namespace hanrows
