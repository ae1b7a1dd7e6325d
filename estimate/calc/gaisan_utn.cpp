/*
 * Prices the unit-net method per 10 m, one routine per work item, and adds the items up into a
 * summary. Keisan checks the inputs, then takes one of two branches by site condition: the
 * method's own work data, or market unit prices for insertion with the grout as a material. Nearly
 * all items pass through KeisanItem, which turns a price and a quantity into an amount, a row and
 * construction days, and the drilling variants differ only in the row of the price table they
 * read. The routines dereference the conditions and the price table unchecked, so they rely on
 * Keisan having tested both pointers first.
 */
#include "estimate/calc/gaisan_utn.h"

#include <algorithm>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_utn.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrUtn = 136;          // a price of the table not set
constexpr int kErrSakkoukei = 137;    // drilling diameter above 65 mm
constexpr int kErrKei = 138;          // nominal diameter above 22.2 mm
constexpr int kDaysErrSakkoukei = 24;
constexpr int kDaysErrKei = 25;
constexpr int kDaysErrSijo = 18;
const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
const char* const kSijoNames[3] = {"現場条件Ⅰ", "現場条件Ⅱ", "現場条件Ⅲ"};
}  // namespace

int CGaisanUtn::Asiba() const { return m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1; }

// Conditions 0 and 1 give -1, 3 gives 1 and 4 gives 2; 2 and any other value fall to 0, so a
// result that is not negative can index the three-entry market tables.
int CGaisanUtn::SijoJouken() const {
  const int g = m_pJoukenGaisan->KikaiUtn;
  if (g == 0 || g == 1) return -1;
  return (g == 3 || g == 4) ? g - 2 : 0;
}

// The day errors are cleared before the first early exit, so a stopped run does not keep flags
// from the run before. The order of the calls below sets the order of the summary rows.
void CGaisanUtn::Keisan(int makeRows, int withDays) {
  BeginRun();
  std::fill(std::begin(m_DaysErr), std::end(m_DaysErr), 0);
  if (!m_pJoukenGaisan || !m_pBugaUtn) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  // Only the first tier's steel is looked at; a run without tiers prices standard bars.
  const int t = GetDansuu() > 0 ? GetKouzaiType(0) : 0;
  if (t != 0 && t != 1) return StopRun();
  const double D = GetSakkoukei();
  // The small allowance lets a diameter through that is 65 mm apart from floating-point noise:
  // 65.0000000001 passes, 65.1 stops the run.
  if (D != NO_VALUE && D - 0.000000001 > 65.0) {
    m_Err[kErrSakkoukei] = 1;
    m_DaysErr[kDaysErrSakkoukei] = 1;
    return StopRun();
  }
  const double kei = m_pJoukenSekou ? m_pJoukenSekou->Kei : NO_VALUE;
  // This limit applies only to the new head type, and unlike the drilling diameter it raises its
  // flags without stopping the estimate.
  if (j.UtnHeadOld == 0 && kei != NO_VALUE && kei > 22.2) {
    m_Err[kErrKei] = 1;
    m_DaysErr[kDaysErrKei] = 1;
  }
  m_Soukatu.SetTitle(10, "ユニットネット工法", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  int sum = KeisanFusetu(makeRows, withDays);
  if (SijoJouken() < 0) {
    sum += t == 0 ? KeisanSakkouTasen(makeRows, withDays) + KeisanSounyuu(makeRows, withDays)
                  : KeisanSakkouJisen(makeRows, withDays);
    sum += KeisanKouzai(makeRows, withDays);
    sum += KeisanTyuunyuu(makeRows, withDays);
    sum += KeisanToubu(makeRows, withDays);
  } else {
    // Self-drilling bars have no market price: no half-built summary is left.
    if (t != 0) return StopRun();
    sum += KeisanSijoSounyuu(makeRows);
    sum += KeisanKouzai(makeRows, withDays);
    sum += KeisanSijoTyuunyuu(makeRows);
  }
  sum += KeisanSetti(makeRows, withDays);
  sum += KeisanSiken(makeRows, withDays);
  if (j.KikaiUtn == 3 && j.IsIsetu) sum += KeisanIsetu(makeRows, withDays);
  // Scaffold applies to conditions 1 and 3, so it can occur in either branch, whereas relocation
  // belongs to condition 3 alone.
  if ((j.KikaiUtn == 1 || j.KikaiUtn == 3) && j.IsAsiba) sum += KeisanAsiba(makeRows, withDays);
  CloseSummary(sum, m_pBugaUtn->ZentaiZatuhi, makeRows, withDays);
}

// An unset price of -1 becomes 0 and raises the shared flag, so the item still gets its row with
// amount 0. The amount is returned even without rows: 1200 at 12.5 adds 15000 to the sum either
// way. Days are computed only when asked for; otherwise the row receives a default SDays.
int CGaisanUtn::KeisanItem(int makeRows, int withDays, int price, double quantity, double perDay, int daysErr,
                           const CString& name, const CString& kikaku1, const char* unit, int syurui, int koumoku) {
  if (price == -1) {
    price = 0;
    m_Err[kErrUtn] = 1;
  }
  const int amount = RoundKingaku(price * quantity);
  SDays d;
  if (withDays) d = KeisanDays(quantity, perDay, daysErr);
  if (makeRows) AddRow(m_Soukatu, name, kikaku1, "", unit, quantity, price, amount, "", "", syurui, koumoku, withDays, d);
  return amount;
}

int CGaisanUtn::KeisanFusetu(int makeRows, int withDays) {
  const double Q = f8_45(GetFusetu() * 10.0, 1.0);
  return KeisanItem(makeRows, withDays, m_pBugaUtn->NetTanka, Q, m_pBugaUtn->NetNouritu, 20, "ネット敷設工", "",
                    "m^2", -1, 11);
}

// row picks the price and output line: 0 and 1 for separately inserted bars, 2 and 3 for
// self-drilling ones, the second of each pair for the simple scaffold. Soil classes without
// drilling length get no row and cannot raise a price error.
int CGaisanUtn::KeisanSakkou(int makeRows, int withDays, int row) {
  const CString phi = Format("φ%.1lfmm", OrZero(GetSakkoukei()));
  int sum = 0;
  // Hard rock is not priced by this standard.
  for (int s = 0; s < 4; ++s) {
    if (!(GetTotalLB(s) > 0.0)) continue;
    sum += KeisanItem(makeRows, withDays, m_pBugaUtn->SakkouTanka[row][s], OrZero(GetTotalLB10(s)),
                      m_pBugaUtn->SakkouNouritu[row][s], 14, "削孔工", CString(kDosituNames[s]) + "、" + phi, "m", -1,
                      0);
  }
  return sum;
}

int CGaisanUtn::KeisanSakkouTasen(int makeRows, int withDays) { return KeisanSakkou(makeRows, withDays, Asiba()); }
int CGaisanUtn::KeisanSakkouJisen(int makeRows, int withDays) {
  return KeisanSakkou(makeRows, withDays, 2 + Asiba());
}

int CGaisanUtn::KeisanSounyuu(int makeRows, int withDays) {
  const int a = Asiba();
  return KeisanItem(makeRows, withDays, m_pBugaUtn->SounyuuTanka[a], OrZero(GetSigmaLB10()),
                    m_pBugaUtn->SounyuuNouritu[a], 15, "鉄筋挿入工", "", "m", -1, 1);
}

// Shared by the grouting work and the market grout material, so both branches price the same
// volume.
double CGaisanUtn::GroutVolumeUtn() const { return GroutVolume(0.0); }

int CGaisanUtn::KeisanTyuunyuu(int makeRows, int withDays) {
  const int a = Asiba();
  return KeisanItem(makeRows, withDays, m_pBugaUtn->TyuunyuuTanka[a], GroutVolumeUtn(),
                    m_pBugaUtn->TyuunyuuNouritu[a], 16, "注入打設工",
                    m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString(), "m^3", -1, 2);
}

int CGaisanUtn::KeisanToubu(int makeRows, int withDays) {
  const int a = Asiba();
  double n = 0.0;
  // Summed unrounded and rounded once afterwards. Three tiers at 1.5 m make 3 * 6.6667 = 20 bars;
  // adding figures already cut to three decimals would drift from that.
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return KeisanItem(makeRows, withDays, m_pBugaUtn->SimetukeTanka[a], f8_45(n, 0.001), m_pBugaUtn->SimetukeNouritu[a],
                    17, "頭部締付工", "", "本", -1, 3);
}

int CGaisanUtn::KeisanSetti(int makeRows, int withDays) {
  const int a = Asiba();
  const int plate = m_pJoukenGaisan->UtnHeadOld ? 0 : 1;  // 0 "UNキャップ[旧]", 1 "CSナット[新]"
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return KeisanItem(makeRows, withDays, m_pBugaUtn->SiatubanTanka[plate][a], f8_45(n, 0.001),
                    m_pBugaUtn->SiatubanNouritu[plate][a], 22, "支圧板設置工", "", "本", -1, 11);
}

int CGaisanUtn::KeisanSiken(int makeRows, int withDays) {
  const int a = Asiba();
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  // Three percent of the bars, but at least 3 tests: 20 bars give 0.6 and are raised to 3, while
  // 120 bars give 3.6, which stays fractional. With no tiers the minimum still applies.
  n = f8_45(n * 0.03, 0.001);
  if (n < 3.0) n = 3.0;
  return KeisanItem(makeRows, withDays, m_pBugaUtn->SikenTanka[a], n, m_pBugaUtn->SikenNouritu[a], 23, "確認試験工",
                    "", "回", -1, 5);
}

int CGaisanUtn::KeisanIsetu(int makeRows, int withDays) {
  // The distance only appears in the row's text here; the quantity comes from IsetuKaisuu().
  return KeisanItem(makeRows, withDays, m_pBugaUtn->IsetuTanka, IsetuKaisuu(), m_pBugaUtn->IsetuNouritu, 19,
                    "移設工", Format("実施施工延長 %.1lfm 毎", OrZero(m_pJoukenGaisan->IsetuKyori)), "回", -1, 7);
}

int CGaisanUtn::KeisanAsiba(int makeRows, int withDays) {
  return KeisanAsibaRow(m_pBugaUtn->AsibaTanka, kErrUtn, makeRows, withDays, m_pBugaUtn->AsibaNouritu, 21);
}

int CGaisanUtn::KeisanSijoSounyuu(int makeRows) {
  // Mapping -1 to 0 keeps the index inside the tables if this is called for a unit-net condition.
  // The days argument is fixed at 0, as KeisanKouzai carries them.
  const int c = SijoJouken() < 0 ? 0 : SijoJouken();
  return KeisanItem(makeRows, 0, m_pBugaUtn->SijoSounyuuTanka[c], OrZero(GetSigmaLB10()), NO_VALUE, 0,
                    "鉄筋挿入工", kSijoNames[c], "m", -1, 0);
}

int CGaisanUtn::KeisanSijoTyuunyuu(int makeRows) {
  return KeisanItem(makeRows, 0, m_pBugaUtn->TyuunyuuZairyou, GroutVolumeUtn(), NO_VALUE, 0, "注入材料",
                    m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString(), "m^3", 3, -1);
}

int CGaisanUtn::KeisanKouzai(int makeRows, int withDays) {
  const int c = SijoJouken();
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::Utn());
  talcost::CBarMaterials::DaysOfTier daysOf;
  // The days of the market-method insertion ride on the materials.
  if (c >= 0)
    daysOf = [this, c](const CSakkoutyou& t, double n) {
      // Bars drilled up to and including 2.0 m use the first output column, longer ones the
      // second: 2.0 takes column 0, 2.5 column 1.
      const double perDay = m_pBugaUtn->SijoSounyuuNouritu[c][OrZero(t.SakkouL) <= 2.0 ? 0 : 1];
      return KeisanDays(n, perDay, kDaysErrSijo);
    };
  return m.Keisan(makeRows, withDays, daysOf);
}
