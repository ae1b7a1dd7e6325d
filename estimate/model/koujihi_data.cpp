/*
 * Fills and deep-copies one cost row. The shorter setters forward to the fuller ones:
 * SetSoukatuDays builds on SetSoukatu, while SetData and SetDataDays end in SetDataDaysTani. The
 * type codes and breakdown flags are set separately through SetType, and no setter touches the
 * child table. Fields a setter does not assign keep their earlier values, which matters when a row
 * is reused.
 */
#include "estimate/model/koujihi_data.h"

namespace {
// The unit of a summary row.
const char* const kSiki = "式";
}  // namespace

CKoujihiData::CKoujihiData(const CKoujihiData& other) { Copy(other); }

CKoujihiData& CKoujihiData::operator=(const CKoujihiData& other) {
  Copy(other);
  return *this;
}

void CKoujihiData::SetType(int syurui, int koumoku, int isUtiwake, int isDays) {
  Syurui = syurui;
  Koumoku = koumoku;
  IsUtiwake = isUtiwake;
  IsDays = isDays;
}

// The second specification and remarks parts, DaysRate, Days and Koyomi stay as they were;
// SetSoukatuDays sets the last two afterwards.
void CKoujihiData::SetSoukatu(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                              const CString& bikou) {
  Kousyu = kousyu;
  Meisyou = name;
  Kikaku[0] = kikaku;
  Tani = kSiki;
  Suuryou = 1.0;
  Kingaku = kingaku;
  DaysTani = kSiki;
  DaysSuuryou = 1.0;
  Bikou[0] = bikou;
}

void CKoujihiData::SetSoukatuDays(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                                  double days, double koyomi, const CString& bikou) {
  SetSoukatu(kousyu, name, kikaku, kingaku, bikou);
  Days = days;
  Koyomi = koyomi;
}

void CKoujihiData::SetData(const CString& name, const CString& kikaku1, const CString& kikaku2, const CString& tani,
                           double suuryou, int tanka, int kingaku, const CString& bikou1, const CString& bikou2) {
  // The row's own DaysRate, Days and Koyomi are passed back in, so they come out unchanged. The
  // unit and quantity go in twice: a quantity of 12.5 becomes both Suuryou and DaysSuuryou.
  SetDataDaysTani(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, tani, suuryou, DaysRate, Days, Koyomi,
                  bikou1, bikou2);
}

void CKoujihiData::SetDataDays(const CString& name, const CString& kikaku1, const CString& kikaku2,
                               const CString& tani, double suuryou, int tanka, int kingaku, double daysRate,
                               double days, double koyomi, const CString& bikou1, const CString& bikou2) {
  SetDataDaysTani(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, tani, suuryou, daysRate, days, koyomi,
                  bikou1, bikou2);
}

// Kousyu, the type codes, the flags and the child table are left alone, so a row can be priced
// before or after SetType.
void CKoujihiData::SetDataDaysTani(const CString& name, const CString& kikaku1, const CString& kikaku2,
                                   const CString& tani, double suuryou, int tanka, int kingaku,
                                   const CString& daysTani, double daysSuuryou, double daysRate, double days,
                                   double koyomi, const CString& bikou1, const CString& bikou2) {
  Meisyou = name;
  Kikaku[0] = kikaku1;
  Kikaku[1] = kikaku2;
  Tani = tani;
  Suuryou = suuryou;
  Tanka = tanka;
  Kingaku = kingaku;
  DaysTani = daysTani;
  DaysSuuryou = daysSuuryou;
  DaysRate = daysRate;
  Days = days;
  Koyomi = koyomi;
  Bikou[0] = bikou1;
  Bikou[1] = bikou2;
}

// The copy constructor and assignment both rely on this list; a new field missing here would be
// lost from every copy without an error.
void CKoujihiData::Copy(const CKoujihiData& o) {
  if (this == &o) return;
  Syurui = o.Syurui;
  Koumoku = o.Koumoku;
  Kousyu = o.Kousyu;
  Meisyou = o.Meisyou;
  Kikaku[0] = o.Kikaku[0];
  Kikaku[1] = o.Kikaku[1];
  Tani = o.Tani;
  Suuryou = o.Suuryou;
  Tanka = o.Tanka;
  Kingaku = o.Kingaku;
  DaysTani = o.DaysTani;
  DaysSuuryou = o.DaysSuuryou;
  DaysRate = o.DaysRate;
  Days = o.Days;
  Koyomi = o.Koyomi;
  Bikou[0] = o.Bikou[0];
  Bikou[1] = o.Bikou[1];
  IsUtiwake = o.IsUtiwake;
  IsDays = o.IsDays;
  IsSuuryou = o.IsSuuryou;
  // Last: the deep copy may replace the subtree other lies in.
  Utiwake.Copy(o.Utiwake);
}
