// The rows the facing-works estimate writes: one facing row in the summary
// table, its tally table "… 集計表（施工10m当たり）" of tier rows, and under each
// tier row its unit-price table (and day table) of priced lines, every table
// closed by "　　　　計".
#pragma once

#include <memory>

#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/koujihi_data.h"

namespace hanrows {

inline constexpr const char* kKei = "　　　　計";

// Fills a row with its day values (SetDataDays) when days is set, else
// without (SetData); then the four codes.
void Fill(CKoujihiData& row, const CString& name, const CString& kikaku1, const CString& kikaku2,
          const CString& tani, double suuryou, int tanka, int kingaku, bool days, const CGaisanHanBase::Days& d,
          const CString& bikou1, int syurui, int koumoku, int isUtiwake, int isDays);
// Appends a closing "計" row: no quantity, no unit price, the amount and,
// with days, the day sums.
void AddTotal(CUtiwake& table, long long kingaku, bool days, double workDays, double koyomi, int syurui,
              int koumoku);

// The facing row of one product while it is priced. Without tables (detail
// 0) every call does nothing.
class Facing {
 public:
  Facing(int detail, const CString& name);
  bool HasTable() const { return m_row != nullptr; }
  // A new tier row whose child table is titled with base quantity 1: with
  // titleDays non-empty as a cost and a day table, else as a cost table.
  std::unique_ptr<CKoujihiData> NewTier(const CString& title, const CString& titleDays) const;
  // Fills the tier row (name, specs, unit "式" and quantity 1 unless given
  // otherwise by the caller beforehand), codes -1, 12, 1, isDays, and
  // appends it to the tally table.
  void AddTier(std::unique_ptr<CKoujihiData> tier);
  CUtiwake* Table() const { return m_row ? &m_row->Utiwake : nullptr; }
  // Closes the tally table with its "計", fills the facing row (unit "式",
  // quantity 1, no unit price) and appends it to the summary table.
  void Finish(CUtiwake& summary, const CString& kikaku1, const CString& kikaku2, const CGaisanHanBase::Sums& s,
              bool days, int isDays);

 private:
  CString m_name;
  std::unique_ptr<CKoujihiData> m_row;
};

// A tier row of the usual form: name, specs, unit "式", quantity 1, no unit
// price, the tier amount and (with days) the tier's day sums.
void FillTier(CKoujihiData& tier, const CString& name, const CString& kikaku1, const CString& kikaku2,
              const CGaisanHanBase::Sums& s, bool days, int isDays);

}  // namespace hanrows
