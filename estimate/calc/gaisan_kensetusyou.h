// The estimate after the ministry civil-works estimating standard (standard
// 1): the reinforcing-bar insertion works priced per 10 m of construction
// length, item by item: drilling (crane and drifter, or a boring machine of
// the skid or crawler type, class by class), insertion, bar materials,
// grouting, head treatment, relocation of the skid machine and scaffolding.
// A missing labour-table value or price raises its cost flag and prices that
// part at 0; the run still completes.
#pragma once

#include "estimate/model/gaisan_base.h"

class CBugaKensetusyou;
class CTanka;

class CGaisanKensetusyou : public CGaisanBase {
 public:
  CGaisanKensetusyou() = default;
  ~CGaisanKensetusyou() override = default;
  using CGaisanBase::operator=;

  // Every row only with detail; days is not used by this standard. A tier
  // whose steel the estimate cannot price (type 2), or missing tables, stops
  // the run with no rows, no flags, total -1 and the days unset.
  void Keisan(int detail, int days) override;

  // The steps: each returns its amount in yen per 10 m of construction length
  // and, with detail, appends its row(s) to the summary table.
  int KeisanSakkouCrane(int detail);
  int KeisanSakkouBoringSkid(int detail);
  int KeisanSakkouBoringCrawler(int detail);
  int KeisanSounyuu(int detail);
  int KeisanZairyou(int detail);
  int KeisanTyuunyuu(int detail);
  int KeisanSyori(int detail);
  int KeisanIsetu(int detail);
  int KeisanAsiba(int detail);

 private:
  bool HasTables() const;
  // The three labour rows of d days (foreman, special, ordinary worker):
  // returns their cost; with a table, the rows whose quantity is not 0.
  int KeisanRoumu(double d, CUtiwake* table);
  int KeisanSakkouBoring(int detail, bool crawler);
  // The per-tier steps' three levels; materials false prices insertion.
  int KeisanPerTier(int detail, bool materials);
  int TierSounyuu(int tier, CUtiwake* table);
  int TierZairyou(int tier, CUtiwake* table);
  // The closing rows of a table.
  void AddZatuhi(CUtiwake& table, int amount, const CString& remark) const;
  void AddKei(CUtiwake& table, int amount, const char* name) const;
};
