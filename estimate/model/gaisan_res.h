// The estimate of one reinforcement pattern: its construction quantities and
// two estimates side by side, the method estimate of the chosen standard and
// the facing-works estimate, whose tables are numbered together. The pattern
// owns one, fills the quantities, chooses the standard and asks it to run;
// the case's estimate manager links it to the conditions and master tables.
#pragma once

#include <memory>
#include <vector>

#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/jouken_sekou.h"

class CArchive;
class CTankaKouzai;
class CTankaParts;
class CTankaZairyou;
class CUtiwake;

class CGaisanRes {
 public:
  CGaisanRes() = default;
  CGaisanRes(const CGaisanRes&) = delete;
  CGaisanRes& operator=(const CGaisanRes&) = delete;
  virtual ~CGaisanRes();

  CJoukenSekou& GetJoukenSekou() { return m_JoukenSekou; }
  const CJoukenSekou& GetJoukenSekou() const { return m_JoukenSekou; }
  CTypedPtrArray<CPtrArray, CSakkoutyou*>& GetArySakkoutyou() { return m_JoukenSekou.ArySakkoutyou; }
  // The two estimates; null before CreateGaisan.
  CGaisanBase* GetGaisan() const { return m_pGaisan.get(); }
  CGaisanHanBase* GetGaisanHan() const { return m_pGaisanHan.get(); }

  // Set by the owner when the used members mix standard and self-drilling steel.
  void SetKouzaiKonzai(bool mixed) { m_isKouzaiKonzai = mixed; }
  bool IsKouzaiKonzai() const { return m_isKouzaiKonzai; }
  // Set by the owner when a used member's special part is missing.
  void SetPartsErr(bool missing) { m_isPartsErr = missing; }
  bool IsPartsErr() const { return m_isPartsErr; }
  // The table a breakdown viewer last asked to print (borrowed).
  void SetPrintUtiwake(CUtiwake* table) { m_pPrintUtiwake = table; }
  CUtiwake* GetPrintUtiwake() const { return m_pPrintUtiwake; }

  // Replaces both estimates by the calculator of the standard 0-10 and a new
  // facing-works estimate, both pointed at this run's quantities. Any other
  // number is refused and changes nothing.
  void CreateGaisan(int standard);
  // The standard CreateGaisan made the calculator for; -1 before.
  int GetCreatedKijun() const { return m_createdKijun; }
  // Runs both estimates (detail non-zero: with breakdown rows; days non-zero:
  // with construction days) and numbers their tables. With mixed steel types
  // both summaries are cleared. When the method estimate cannot be priced both
  // are cleared as well, so the run has no total rather than a partial one.
  void Keisan(int detail, int days);
  // Builds the steel entry of one used member from its steel price list (and,
  // under method 0, its special parts) and appends it to the quantities' steel
  // list. Nothing happens without a steel list or without linked conditions.
  void SetKouzai(const CTankaKouzai* steel, const CTankaParts* parts);
  // The price of the shared injection pipe: the unit-price table's grout-pipe
  // price when IsTyuunyuuPipe, else 0.
  void PreJoukenSekou();
  // Assigns the other run's estimates and quantities. Both runs must hold
  // calculators of the same standard; otherwise nothing changes.
  void Copy(const CGaisanRes* other);
  // From version 431 the quantities, then the method estimate, then from 431
  // the facing-works estimate. Both estimates must exist; a run without them
  // throws CArchiveException before anything is written or read. Returns 1.
  int Serialize(CArchive& ar, int version);
  // Deletes the rows of both summary tables.
  void RemoveAllUti();

  // The standard of the linked conditions (-1 without them), the conditions
  // (null without them), the material block of the linked unit-price table
  // (null without one).
  int GetSekisanKijun() const;
  CJoukenGaisan* GetJoukenGaisan() const;
  CTankaZairyou* GetTankaZairyou() const;

  // -1 with mixed steel types or when neither estimate has a total, else the
  // sum of the totals that are set.
  int GetGoukei() const;
  CString GetGoukeiMoji() const;
  // The same over working days and calendar days, with NO_VALUE for none.
  double GetDaysGoukei() const;
  double GetKoyomiGoukei() const;
  CString GetDaysGoukeiMoji() const;
  CString GetKoyomiGoukeiMoji() const;
  // Rows of both summaries plus one.
  int GetDataRows() const;

  // Cost flag index (0-169) of the method estimate; others are ignored.
  void SetErr(int index, int value);
  int IsGaisanErr() const;
  int IsGaisanDaysErr() const;
  // The unit-net drilling diameter is not covered (cost flag 137).
  int IsGaisanErrSakkouUtn() const;
  // The quantities carry a facing.
  bool IsHan() const { return m_JoukenSekou.KindHan != -1; }
  int IsDaiza() const;
  // Injection pipes are used and the first steel entry is of the standard type.
  bool IsTyuunyuuPipe() const;
  // Name and specification of the first steel entry's steel record; empty
  // without one.
  CString GetKouzaiName() const;
  CString GetKouzaiKind() const;

  // The table numbering: unit-price, tally, breakdown and day tables each
  // count from counters[k] through the level and every level below it, breadth
  // first. Exposed for the printed estimate's tests.
  static void SetTankahyoNum(const std::vector<CUtiwake*>& level, int counters[4]);
  static void SetTankahyoNumDays(const std::vector<CUtiwake*>& level, int counters[4]);

 private:
  void PointQuantities();

  CJoukenSekou m_JoukenSekou;
  std::unique_ptr<CGaisanBase> m_pGaisan;
  std::unique_ptr<CGaisanHanBase> m_pGaisanHan;
  CUtiwake* m_pPrintUtiwake = nullptr;
  bool m_isKouzaiKonzai = false;
  bool m_isPartsErr = false;
  int m_createdKijun = -1;
};
