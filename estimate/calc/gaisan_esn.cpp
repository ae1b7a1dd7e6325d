/*
 * Prices the ES-net work items per 10 m and, on request, counts their days. Keisan matches the bar
 * type to the machine, refuses holes that are too wide, adds the amounts of the items and closes
 * with the plain sum. Items go through KeisanItem, which gives them a common price flag, while the
 * day flag passed in tells them apart. The item methods read the condition and price tables
 * unchecked, so they depend on the tests at the start of Keisan.
 */
#include "estimate/calc/gaisan_esn.h"

#include <algorithm>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_esn.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrEsn = 139;        // a price of the table not set
constexpr int kErrSakkoukei = 140;  // drilling diameter above 90 mm
constexpr int kDaysErrSakkoukei = 35;
constexpr double kPi = 3.1415926536;
const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
}  // namespace

// Used as a table row, so each SagyouAsiba other than 0 counts as 1. The pointer must have been
// checked by the caller.
int CGaisanEsn::Asiba() const { return m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1; }

void CGaisanEsn::Keisan(int makeRows, int withDays) {
  BeginRun();
  // Must come before the diameter check, which sets a day flag of its own.
  std::fill(std::begin(m_DaysErr), std::end(m_DaysErr), 0);
  if (!m_pJoukenGaisan || !m_pBugaEsn) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  // A rock drill sets self-drilling bars, a boring machine standard bars.
  const bool jisen = j.KikaiEsn == 0 || j.KikaiEsn == 1;
  for (int i = 0; i < GetDansuu(); ++i) {
    const int t = GetKouzaiType(i);
    // The bars of all tiers must suit the machine: type 1 for machines 0 and 1, type 0 for the
    // others. One tier that differs stops the run.
    if (t == 2 || (jisen ? t != 1 : t != 0)) return StopRun();
  }
  const double D = GetSakkoukei();
  // The small allowance keeps a computed diameter that lies a hair above 90 from being refused:
  // 90.0 passes, 90.1 stops. A diameter that is not set passes too and counts as 0 later.
  if (D != NO_VALUE && D - 0.000000001 > 90.0) {
    // Set after the clearing above and kept by StopRun, so the caller can tell this stop from one
    // without a message.
    m_Err[kErrSakkoukei] = 1;
    m_DaysErr[kDaysErrSakkoukei] = 1;
    return StopRun();
  }
  m_Soukatu.SetTitle(10, "ESネット工法", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  int sum = KeisanSindasi(makeRows, withDays);
  if (jisen)
    sum += KeisanSakkouJisen(makeRows, withDays);
  else
    sum += KeisanSakkouTasen(makeRows, withDays) + KeisanSounyuu(makeRows, withDays);
  sum += KeisanKouzai(makeRows, withDays);
  sum += KeisanTyuunyuu(makeRows, withDays);
  sum += KeisanCable(makeRows, withDays);
  sum += KeisanEsPlate(makeRows, withDays);
  sum += KeisanSiken(makeRows, withDays);
  // Rope scaffolding (condition 0) never prices a scaffold.
  if (j.KikaiEsn != 0 && j.IsAsiba) sum += KeisanAsiba(makeRows, withDays);
  // Only the boring machines are relocated; a rock drill never adds this item, even with IsIsetu
  // set.
  if ((j.KikaiEsn == 2 || j.KikaiEsn == 3) && j.IsIsetu) sum += KeisanBoring(makeRows, withDays);
  CloseSummary(sum, 0, makeRows, withDays, false);
}

// All unset prices handled here raise the same flag 139, so it says that the table has a gap, not
// where.
int CGaisanEsn::KeisanItem(int makeRows, int withDays, int price, double quantity, double perDay, int daysErr,
                           const CString& name, const CString& kikaku1, const char* unit, int koumoku) {
  return KeisanItemRow(makeRows, withDays, price, kErrEsn, quantity, perDay, daysErr, name, kikaku1, unit, koumoku);
}

int CGaisanEsn::KeisanSindasi(int makeRows, int withDays) {
  return KeisanItem(makeRows, withDays, m_pBugaEsn->SindasiTanka, f8_45(GetFusetu() * 10.0, 1.0),
                    m_pBugaEsn->SindasiNouritu, 26, "芯出し工", "", "m^2", 11);
}

// Prices and outputs must come from the same row of their grids. A class without drilling is
// passed over before its price is read, so its gaps raise no flag.
int CGaisanEsn::KeisanSakkou(int makeRows, int withDays, const int prices[5], const double outputs[5]) {
  const CString phi = Format("φ%.1lfmm", OrZero(GetSakkoukei()));
  int sum = 0;
  for (int s = 0; s < 5; ++s) {
    if (!(GetTotalLB(s) > 0.0)) continue;
    sum += KeisanItem(makeRows, withDays, prices[s], OrZero(GetTotalLB10(s)), outputs[s], 27, "削孔工",
                      CString(kDosituNames[s]) + "、" + phi, "m", 0);
  }
  return sum;
}

// The table keeps the self-drilling grid (rope / single-pipe rows) under
// SakkouTanka and the boring-machine grid (without / with casing) under
// JisenkouTanka, in the order of its file.
int CGaisanEsn::KeisanSakkouJisen(int makeRows, int withDays) {
  const int a = Asiba();
  return KeisanSakkou(makeRows, withDays, m_pBugaEsn->SakkouTanka[a], m_pBugaEsn->SakkouNouritu[a]);
}

int CGaisanEsn::KeisanSakkouTasen(int makeRows, int withDays) {
  // Machine 3 is the one with casing; any other machine that gets here takes row 0.
  const int casing = m_pJoukenGaisan->KikaiEsn == 3 ? 1 : 0;
  return KeisanSakkou(makeRows, withDays, m_pBugaEsn->JisenkouTanka[casing], m_pBugaEsn->JisenkouNouritu[casing]);
}

int CGaisanEsn::KeisanSounyuu(int makeRows, int withDays) {
  // Insertion is charged over the full drilled length of all classes at a single price.
  // Self-drilling bars have no such item, since Keisan calls this only for standard bars.
  return KeisanItem(makeRows, withDays, m_pBugaEsn->SounyuuTanka, OrZero(GetSigmaLB10()), m_pBugaEsn->SounyuuNouritu,
                    28, "鉄筋挿入工", "", "m", 1);
}

int CGaisanEsn::KeisanKouzai(int makeRows, int withDays) {
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::Esn());
  return m.Keisan(makeRows, withDays, nullptr);
}

// Grout is priced by soil class, so GroutVolume, which takes whole hole lengths, does not fit
// here. Each class adds up its own length in every tier and is rounded once. A 65 mm hole with 2 m
// in the class at a 2 m pitch gives 0.0033183 x 2 x 5 = 0.0332, so 0.033 m^3.
int CGaisanEsn::KeisanTyuunyuu(int makeRows, int withDays) {
  const int a = Asiba();
  const CString phi = Format("φ%.1lfmm", OrZero(GetSakkoukei()));
  int sum = 0;
  for (int s = 0; s < 5; ++s) {
    // The same test as for drilling, so grout is charged for exactly the classes that are drilled.
    if (!(GetTotalLB(s) > 0.0)) continue;
    double V = 0.0;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* t = GetSakkoutyou(i);
      const double d = OrZero(t->Sakkoukei) / 1000.0;
      V += d * d * kPi / 4.0 * t->DosituL[s] * talcost::PerTenMetresRaw(t->Pitch);
    }
    sum += KeisanItem(makeRows, withDays, m_pBugaEsn->TyuunyuuTanka[a][s], f8_45(V, 0.001),
                      m_pBugaEsn->TyuunyuuNouritu[a][s], 29, "注入打設工", CString(kDosituNames[s]) + "、" + phi,
                      "m^3", 2);
  }
  return sum;
}

int CGaisanEsn::KeisanCable(int makeRows, int withDays) {
  // Uses the same rounded area as the centring item, so both rows show the same quantity.
  return KeisanItem(makeRows, withDays, m_pBugaEsn->CableTanka, f8_45(GetFusetu() * 10.0, 1.0),
                    m_pBugaEsn->CableNouritu, 30, "ケーブル設置工", "", "m^2", 11);
}

// One plate per bar: the bars per 10 m are added up unrounded over the tiers and rounded once for
// the row.
int CGaisanEsn::KeisanEsPlate(int makeRows, int withDays) {
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return KeisanItem(makeRows, withDays, m_pBugaEsn->PlateTanka, f8_45(n, 0.001), m_pBugaEsn->PlateNouritu, 31,
                    "ESプレート設置工", "", "箇所", 3);
}

int CGaisanEsn::KeisanSiken(int makeRows, int withDays) {
  const int a = Asiba();
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  n = f8_45(n * 0.03, 0.001);
  // The minimum is applied after rounding, so the quantity is never below 3, even without tiers.
  // With 150 bars, 4.5 tests are charged.
  if (n < 3.0) n = 3.0;
  return KeisanItem(makeRows, withDays, m_pBugaEsn->SikenTanka[a], n, m_pBugaEsn->SikenNouritu[a], 32, "確認試験工",
                    "", "本", 5);
}

int CGaisanEsn::KeisanAsiba(int makeRows, int withDays) {
  // Shares price flag 139 with the other items, while day flag 33 belongs to the scaffold alone.
  return KeisanAsibaRow(m_pBugaEsn->AsibaTanka, kErrEsn, makeRows, withDays, m_pBugaEsn->AsibaNouritu, 33);
}

int CGaisanEsn::KeisanBoring(int makeRows, int withDays) {
  return KeisanItem(makeRows, withDays, m_pBugaEsn->IsetuTanka, IsetuKaisuu(), m_pBugaEsn->IsetuNouritu, 34,
                    "ボーリングマシン移設工", Format("実施施工延長 %.1lfm 毎", OrZero(m_pJoukenGaisan->IsetuKyori)),
                    "回", 7);
}
