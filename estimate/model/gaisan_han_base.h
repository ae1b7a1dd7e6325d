// The facing-works estimate the run makes beside every method estimate: the
// slope-face works of one pattern priced per 10 m of slope from the slope-face
// rows the facing check left in the construction quantities. Its summary
// table "のり面工 総括表（施工10m当たり）" holds one facing row (with its tally
// table of tiers and their unit-price tables) and the closing "計"; it counts
// working and calendar days and carries two error flags. A pattern without a
// facing (facing kind -1) has nothing to price.
//
// The product functions live in estimate/calc/gaisan_han_*.cpp; each walks the
// slope-face rows and returns the amount it adds (-1: it cannot price this
// facing and built nothing).
#pragma once

#include <functional>
#include <vector>

#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/jouken_sekou.h"
#include "estimate/model/utiwake.h"

class CArchive;
class CKoujihiData;

// Name, specification and unit of a generic unit-price row.
struct sUti {
  CString m_strName;
  CString m_strKikaku;
  CString m_strTani;
};

class CGaisanHanBase {
 public:
  CUtiwake m_Soukatu;                        // the summary table
  CJoukenGaisan* m_pJoukenGaisan = nullptr;  // borrowed: the calendar-day rate and the unit-net head type
  CJoukenSekou* m_pJoukenSekou = nullptr;    // borrowed: the facing kind and the slope-face rows
  int m_Err = 0;      // "のり面工の単価が設定されていません。"
  int m_DaysErr = 0;  // "のり面工の施工量が設定されていません。"
  double m_dDaysGoukei = 0.0;   // working days the product function added
  double m_dKoyomiGoukei = 0.0; // calendar days the product function added

  static constexpr const char* kErrText = "のり面工の単価が設定されていません。";
  static constexpr const char* kDaysErrText = "のり面工の施工量が設定されていません。";
  static constexpr const char* kSoukatuTitle = "のり面工 総括表（施工10m当たり）";

  CGaisanHanBase() = default;
  CGaisanHanBase(const CGaisanHanBase&) = delete;
  virtual ~CGaisanHanBase() = default;
  // Copies the conditions and quantities pointers only.
  virtual CGaisanHanBase& operator=(const CGaisanHanBase& other);

  // Rebuilds the estimate: detail non-zero builds the tables, days non-zero
  // counts working and calendar days. Without a facing the rows are removed,
  // the flags cleared, the total left -1 and the days unset.
  virtual void Keisan(int detail, int days);

  void Clear() { m_Soukatu.Clear(); }
  void RemoveAllUti() { m_Soukatu.RemoveAllKoujihi(); }
  int GetGoukei() const { return m_Soukatu.Goukei; }
  double GetDaysGoukei() const { return m_Soukatu.DaysGoukei; }
  double GetKoyomiGoukei() const { return m_Soukatu.KoyomiGoukei; }
  CString GetGoukeiMoji() const;
  CString GetDaysGoukeiMoji() const;
  CString GetKoyomiGoukeiMoji() const;
  int GetDataRows() const { return m_Soukatu.GetSize(); }
  int CheckGaisanErr() const { return m_Err; }
  int CheckGaisanDaysErr() const { return m_DaysErr; }

  // The summary header, when storing or loading a version above 440. Returns 1.
  virtual int Serialize(CArchive& ar, int version);

  // The slope-face rows of the quantities (null outside them), their count
  // and the drilling diameter (mm; NO_VALUE without quantities).
  CNorimen* GetNorimen(int index) const;
  int GetHanDansuu() const;
  double GetSakkoukei() const;
  int GetKindHan() const { return m_pJoukenSekou ? m_pJoukenSekou->KindHan : -1; }

  // The texts of the facing kind: the standard text, the product name and
  // unit, and the kind text with the two items of the generic unit-price
  // table (texts a kind does not name keep their values).
  CString GetKijun() const;
  CString GetHanName() const;
  CString GetHanTani() const;
  void GetDataName(CString* kind, sUti* item1, sUti* item2) const;

  // Whole yen rounded down (0 for a value outside the int range or not a
  // number); half up to 0.001; half up to 0.1.
  static int RoundKingaku(double kingaku);
  static double RoundSekou(double suuryou);
  static double RoundDays(double days);

  // ---- Product functions (one per facing product) ----
  int KeisanHan(int detail, int days);     // frames, secondary products, sprayed facings
  int KeisanHanRtf(int detail, int days);  // 23 RT frame
  int KeisanHanCjm(int detail, int days);  // 33, 34 long-life reinforced soil
  int KeisanHanBask(int detail, int days); // 35 wide sprayed product
  int KeisanHanHdn(int detail, int days);  // 18 HD net
  int KeisanHanKmn(int detail, int days);  // 9 spider-web net
  int KeisanHanPwn(int detail, int days);  // 24 power net
  int KeisanHanPsn(int detail, int days);  // 19 prest net
  int KeisanHanLlh(int detail, int days);  // 8 LL reinforced soil
  int KeisanHanSvl(int detail);            // 22 SERAC: nothing to price
  int KeisanHanUtn(int detail);            // 20 unit net (-1 above 65 mm)
  int KeisanHanGtf(int detail, int days);  // 25 GTF pressure plate
  int KeisanHanEsn(int detail);            // 28 ES net (-1 above 90 mm)
  int KeisanHanEgh(int detail);            // 31 Eagle Hold
  int KeisanHanWds(int detail, int days);  // 32 wood bar
  int KeisanHanHal(int detail, int days);  // 37 HALU panel

  // ---- Shared by the product functions ----
  // Days per unit of a daily output: 0 and the day flag for an unset output,
  // 0 for one of magnitude below 1e-9, else 1 / output to 0.001.
  double GetSekouTanNiti(double sekou);
  // Days per unit, working days and calendar days of one item.
  struct Days {
    double rate = 0.0;
    double days = 0.0;
    double koyomi = 0.0;
  };
  // The days of a quantity at a daily output; calendar days from the rate of
  // the conditions (0 without a rate).
  Days ItemDays(double suuryou, double sekou);
  double KoyomiOf(double days) const;
  // A quantity as a number to sum: 0 for an unset or non-finite one.
  static double Qty(double suuryou);
  // A price of -1 counts 0 (raising the cost flag when flag is set).
  int PriceOf(int tanka, bool flag);

  // One priced line of a unit-price table.
  struct Item {
    CString name;
    CString kikaku;
    CString tani;
    double suuryou = 0.0;  // as shown
    int tanka = -1;        // as stored, -1 unset
    double sekou = 0.0;    // daily output (read only when the items carry days)
    CString bikou;
  };
  // Sums of a tier or of a facing; the amount in 64 bits.
  struct Sums {
    long long kingaku = 0;
    double days = 0.0;
    double koyomi = 0.0;
  };
  // Prices the items (each amount cut to whole yen), with days per item when
  // withDays, and appends their rows and the closing "計" to table (may be
  // null). flag: an unset price raises the cost flag.
  Sums PriceItems(const std::vector<Item>& items, bool flag, bool withDays, CUtiwake* table);

  // What a tier-by-tier product makes of one slope-face row: its priced
  // lines, the quantity its summary text adds up and the two specs of its
  // tier row.
  struct TierPlan {
    std::vector<Item> items;
    double suuryou = 0.0;
    CString kikaku1;
    CString kikaku2;
  };
  struct TierRule {
    bool flag = false;      // an unset price raises the cost flag
    bool itemDays = false;  // the lines carry days and the tier table is also a day table
    std::function<TierPlan(const CNorimen&)> plan;
    // The facing row's two specs from the summed quantity (rounded to 0.001).
    std::function<void(double suuryou, CString& kikaku1, CString& kikaku2)> facingText;
  };
  // The usual product: per slope-face row a tier table titled
  // name + "10m当たり単価表（" + range + "）" (with days also the day table
  // "10m当たり日数表（…）"), one tier row, the tally total and the facing row.
  // Returns the amount.
  int PriceTiers(const CString& name, int detail, int days, const TierRule& rule);
};

// Clamps a sum of yen to the int range.
int ClampYen(long long kingaku);
