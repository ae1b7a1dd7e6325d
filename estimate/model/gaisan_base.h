// The common base of the calculators of the estimate standards. It holds the
// summary table ("総括表") a calculator fills, borrows the calculation
// conditions, the construction quantities and the thirteen master tables it
// prices from, keeps the error flags the error viewer lists, and offers the
// shared roundings, the total with miscellaneous costs and the quantity
// accessors. A calculator derives from it and overrides Keisan.
#pragma once

#include "estimate/model/data_kouzai.h"
#include "estimate/model/data_zairyou.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/jouken_sekou.h"
#include "estimate/model/master_tables.h"
#include "estimate/model/utiwake.h"
#include "platform/core/object.h"

class CArchive;

class CGaisanBase : public CObject, public CEstyTablePointers {
 public:
  static constexpr int kErrCount = 170;      // cost error flags; 0 is never listed
  static constexpr int kDaysErrCount = 50;   // construction-day error flags; 0 is never listed

  CUtiwake m_Soukatu;  // the summary table: its total is the estimate total
  // Borrowed, like the thirteen master tables (m_pBugaSijoTanka ... m_pSettei,
  // inherited): the conditions and the quantities of the pattern. The base
  // never frees them.
  CJoukenGaisan* m_pJoukenGaisan = nullptr;
  CJoukenSekou* m_pJoukenSekou = nullptr;
  int m_Err[kErrCount] = {};          // cost error i raised when non-zero
  int m_DaysErr[kDaysErrCount] = {};  // construction-day error j raised when non-zero

  CGaisanBase() = default;
  CGaisanBase(const CGaisanBase&) = delete;
  ~CGaisanBase() override = default;

  // Runs the estimate: detail non-zero builds every breakdown row and child
  // table, days non-zero also computes construction days. The base does nothing.
  virtual void Keisan(int detail, int days);
  // False for a calculator whose pricing is not in the program yet.
  virtual bool IsBuilt() const { return true; }
  // Copies the conditions pointer, the thirteen table pointers and the cost
  // flags; not the quantities pointer, the summary table or the day flags.
  virtual CGaisanBase& operator=(const CGaisanBase& other);
  // Stores the summary header, the 170 cost flags and the 50 day flags.
  // Loading reads what the project-file version holds: below 350 first the
  // conditions, below 420 then the quantities (older files kept them inside
  // the estimate; without a linked record they are read into a scratch one),
  // the header, then 170 cost flags from 1105, 150 from 300, 100 from 162 and
  // none before, and 50 day flags from 1006. Flags not read keep their values.
  // A short or corrupt stream throws CArchiveException and changes nothing.
  // Returns 1.
  virtual int Serialize(CArchive& ar, int version);
  using CObject::Serialize;

  // How many cost and day flags a project file of this version holds.
  static int StoredErrCount(int version);
  static int StoredDaysErrCount(int version);

  // Links.
  void SetJoukenGaisan(CJoukenGaisan* jouken) { m_pJoukenGaisan = jouken; }
  void SetTables(const CEstyTablePointers& tables) { static_cast<CEstyTablePointers&>(*this) = tables; }
  const CEstyTablePointers& GetTables() const { return *this; }

  // The summary table.
  void Clear() { m_Soukatu.Clear(); }
  void RemoveAllUti() { m_Soukatu.RemoveAllKoujihi(); }
  int GetGoukei() const { return m_Soukatu.Goukei; }
  CString GetGoukeiMoji() const;
  int GetDataRows() const { return m_Soukatu.GetSize(); }
  double GetDaysGoukei() const { return m_Soukatu.DaysGoukei; }
  double GetKoyomiGoukei() const { return m_Soukatu.KoyomiGoukei; }
  CString GetDaysGoukeiMoji() const;
  CString GetKoyomiGoukeiMoji() const;
  // 1 when any cost flag, or any day flag, is raised.
  int CheckGaisanErr() const;
  int CheckGaisanDaysErr() const;

  // Money down to whole yen. A value that is not finite or lies outside the
  // int range (a price times a missing quantity, a division by zero) is
  // priced as 0.
  int RoundKingaku(double kingaku) const;
  // Quantities half up to 0.001, days half up to 0.1.
  double RoundSekou(double suuryou) const;
  double RoundDays(double days) const;
  // The total of a table whose last priced line is the miscellaneous costs at
  // rate percent of base: subtotal plus those costs, rounded down to the
  // thousands, hundreds or tens only as far as the costs absorb the cut and
  // the settings' rounding mode allows (without settings: never rounded).
  int KeisanGoukei(int subtotal, int base, int rate) const;
  int KeisanGoukei(int subtotal, double base, int rate) const;

  // A new row appended to rows (which takes it): a summary row when the work
  // type is not empty, else a priced row. Returns the row.
  CKoujihiData* AddKoujihi(CTypedPtrArray<CPtrArray, CKoujihiData*>& rows, const CString& kousyu,
                           const CString& name, const CString& kikaku1, const CString& kikaku2,
                           const CString& tani, double suuryou, int tanka, int kingaku, const CString& bikou1,
                           const CString& bikou2, int syurui, int koumoku, int isUtiwake) const;

  // The construction quantities, by tier (a used member, 0 to GetDansuu() - 1).
  // Without linked quantities: no tiers, no rows, lengths 0 and totals NO_VALUE.
  int GetDansuu() const;
  CSakkoutyou* GetSakkoutyou(int tier) const;
  // Steel type of the tier's steel entry; -1 without one.
  int GetKouzaiType(int tier) const;
  CDataKouzai* GetDataKouzai(int tier) const;
  // The material of slot 0-13 of the tier's steel entry; slot 5 is the one
  // injection-pipe record of the quantities for every tier. Null outside the
  // steel list or the slots.
  CDataZairyou* GetDataZairyou(int material, int tier) const;
  double GetDosituL(int kind, double zenL) const;
  double GetDosituL10(int kind, double zenL) const;
  double GetTotalLB(int kind) const;
  double GetTotalLB10(int kind) const;
  double GetTotalL() const;
  double GetTotalL10() const;
  double GetMaxL() const;
  double GetSigmaLB10() const;
  int GetHanDansuu() const;
  double GetSakkoukei() const;       // mm
  double GetKapplerPitch() const;    // m, of the quantities
  double GetSpacerPitch() const;     // m, of the conditions

  // Couplers on a bar of this length: (length - 0.001) / pitch rounded down.
  int CalcKappler(double length, int ignored = 0) const;
  // "%.3lfmピッチ" with the coupler pitch; empty under method 6.
  CString GetKapplerPitchMoji() const;
  // Spacers on a bar of this length, by the construction method.
  int CalcSpacer(double length) const;
  // "%.3lfmピッチ" with the spacer pitch; empty under methods 2 and 6.
  CString GetSpacerPitchMoji() const;
  // The scaffold quantity per 10 m (空m^3): tiers x area per tier x 10 to a
  // whole number, or the section's scaffold areas x 10 to 0.1; NO_VALUE when
  // the input it needs is missing.
  double GetTotalAsibaArea() const;

 private:
  // subtotal + misc, rounded as the settings allow.
  int RoundGoukei(int subtotal, int misc) const;
};
