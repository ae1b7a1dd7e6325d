// One cost row of a cost table: a priced line (labour, machine, tool wear,
// material) or a row that refers to a work item, with its amounts, its day
// values and the child table that holds its own breakdown.
#pragma once

#include "estimate/model/no_value.h"
#include "estimate/model/utiwake.h"
#include "platform/core/cstring.h"

class CKoujihiData {
 public:
  int Syurui = -1;    // kind of a priced line (0 labour, 1 machine, 4 grout and water ...); -1 item rows
  int Koumoku = -1;   // item code of a work-item row (9 "諸雑費", 10 the closing "計"); -1 priced lines
  CString Kousyu;     // work type of an overall summary row ("鉄筋挿入工"); else empty
  CString Meisyou;    // name
  CString Kikaku[2];  // specification on one or two lines
  CString Tani;       // unit; "^" starts a superscript exponent ("空m^3")
  double Suuryou = talcost::NO_VALUE;  // quantity in that unit
  int Tanka = -1;                      // yen per unit
  int Kingaku = -1;                    // amount, yen
  CString DaysTani;                        // unit of the day table's quantity
  double DaysSuuryou = talcost::NO_VALUE;  // quantity of the day table
  double DaysRate = talcost::NO_VALUE;     // working days per unit of the day quantity
  double Days = talcost::NO_VALUE;         // working days of the row
  double Koyomi = talcost::NO_VALUE;       // calendar days of the row
  CString Bikou[2];   // remarks; the run writes a child table's number into the first
  int IsUtiwake = 0;  // the child table is the row's cost breakdown
  int IsDays = 0;     // the child table also carries the row's days breakdown
  CUtiwake Utiwake;   // the child table, owned by the row
  int IsSuuryou = 0;  // the child table is a quantity table

  CKoujihiData() = default;
  // A deep copy, child table included.
  CKoujihiData(const CKoujihiData& other);
  CKoujihiData& operator=(const CKoujihiData& other);
  virtual ~CKoujihiData() = default;

  void SetType(int syurui, int koumoku, int isUtiwake, int isDays);
  // A summary row: unit and day unit "式", quantity and day quantity 1.0, the
  // first specification and remarks parts; the unit price stays.
  void SetSoukatu(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                  const CString& bikou);
  void SetSoukatuDays(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku, double days,
                      double koyomi, const CString& bikou);
  // A priced row; the day unit and day quantity take the unit and quantity.
  // The work type stays.
  void SetData(const CString& name, const CString& kikaku1, const CString& kikaku2, const CString& tani,
               double suuryou, int tanka, int kingaku, const CString& bikou1, const CString& bikou2);
  void SetDataDays(const CString& name, const CString& kikaku1, const CString& kikaku2, const CString& tani,
                   double suuryou, int tanka, int kingaku, double daysRate, double days, double koyomi,
                   const CString& bikou1, const CString& bikou2);
  void SetDataDaysTani(const CString& name, const CString& kikaku1, const CString& kikaku2, const CString& tani,
                       double suuryou, int tanka, int kingaku, const CString& daysTani, double daysSuuryou,
                       double daysRate, double days, double koyomi, const CString& bikou1,
                       const CString& bikou2);
  // Every field of other; the child table becomes a deep copy of other's.
  void Copy(const CKoujihiData& other);
};
