/*
 * Prices each work item of the estimate per 10 m and adds the amounts up into the summary table
 * m_Soukatu. Keisan picks the items by steel type and machine. Most of them reduce to price times
 * quantity in KeisanPerHole, drilling and grouting loop over the five soil classes, and the bar
 * materials go through CBarMaterials. A price of -1 means not set: these helpers price it as 0 and
 * raise the shared flag kErrNnf, so the run carries on. The item methods read the conditions and
 * prices without testing the pointers and rely on the check at the head of Keisan.
 */
#include "estimate/calc/gaisan_nnf.h"

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrNnf = 135;  // a price of the table not set
constexpr double kPi = 3.1415926536;
// Indexed by soil class, so the order must match DosituL and the five-entry price rows.
const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
}  // namespace

// Any non-zero condition gives 1, so the result can index only row 0 or 1 of a price table.
int CGaisanNnf::Asiba() const { return m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1; }

// Rounds once, after the sum: three tiers at spacing 3 give 3 x 3.3333 = 10.000, while rounding
// each tier first would give 9.999.
double CGaisanNnf::GetHonsuu() const {
  double h = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) h += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return f8_45(h, 0.001);
}

void CGaisanNnf::Keisan(int makeRows, int) {
  BeginRun();
  if (!m_pJoukenGaisan || !m_pBugaNnf) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  // The first tier's steel decides; a run without tiers prices standard bars.
  const bool standard = GetDansuu() == 0 || GetKouzaiType(0) == 0;
  // Self-drilling bars are not priced with double-tube drilling.
  if (!standard && j.KikaiNnf == 2) return StopRun();
  m_Soukatu.SetTitle(10, "ノンフレーム工法", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  // Each item appends its row while it is priced, so the order of these calls is the row order of
  // the summary.
  int sum = KeisanItigime(makeRows);
  if (standard) {
    sum += j.KikaiNnf == 2 ? KeisanSakkouNiju(makeRows) : KeisanSakkouTankan(makeRows);
    sum += KeisanSounyuu(makeRows);
  } else {
    sum += KeisanSakkouJisen(makeRows);
    sum += KeisanSeisou(makeRows);
  }
  sum += KeisanKouzai(makeRows);
  if (j.IsIsetu) sum += KeisanIsetu(makeRows);
  sum += KeisanTyuunyuu(makeRows);
  sum += KeisanSiken(makeRows);
  sum += KeisanSetti(makeRows);
  sum += KeisanRenketu(makeRows);
  // Rope scaffolding (condition 0) never prices a scaffold.
  if ((j.KikaiNnf == 1 || j.KikaiNnf == 2) && j.IsAsiba) sum += KeisanAsiba(makeRows);
  CloseSummary(sum, m_pBugaNnf->ZentaiZatuhi, makeRows, 0);
}

// Despite the name, the quantity may also be metres, as for the insertion. The amount is rounded
// here per row, so the total is the sum of the amounts shown.
int CGaisanNnf::KeisanPerHole(int makeRows, int price, double quantity, const char* name, const char* unit,
                              int koumoku) {
  // Without the reset to 0, the -1 would be multiplied by the quantity and lower the total. The
  // flag is raised whether or not rows are built.
  if (price == -1) {
    price = 0;
    m_Err[kErrNnf] = 1;
  }
  const int amount = RoundKingaku(price * quantity);
  if (makeRows) AddRow(m_Soukatu, name, "", "", unit, quantity, price, amount, "", "", -1, koumoku, 0, {});
  return amount;
}

int CGaisanNnf::KeisanItigime(int makeRows) {
  return KeisanPerHole(makeRows, m_pBugaNnf->IchigimeTanka, GetHonsuu(), "位置決め工", "孔", 11);
}

int CGaisanNnf::KeisanSeisou(int makeRows) {
  return KeisanPerHole(makeRows, m_pBugaNnf->SeisouTanka[Asiba()], GetHonsuu(), "孔内清掃工", "孔", 11);
}

int CGaisanNnf::KeisanSetti(int makeRows) {
  return KeisanPerHole(makeRows, m_pBugaNnf->SiatubanTanka, GetHonsuu(), "支圧板設置工", "箇所", 11);
}

int CGaisanNnf::KeisanRenketu(int makeRows) {
  return KeisanPerHole(makeRows, m_pBugaNnf->RenketuTanka, GetHonsuu(), "頭部連結材取付工", "本", 11);
}

int CGaisanNnf::KeisanSiken(int makeRows) {
  // 3 % of the bars, at least three tests.
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  n = f8_45(n * 0.03, 0.001);
  // The minimum takes hold below 100 bars per 10 m: 20 bars give 0.6 and are raised to 3, 120 bars
  // give 3.6 and stay. A run without tiers is priced with 3 tests as well.
  if (n < 3.0) n = 3.0;
  return KeisanPerHole(makeRows, m_pBugaNnf->SikenTanka[Asiba()], n, "確認試験工", "箇所", 5);
}

// The three drilling methods differ only in the price row they pass. It must hold five entries in
// soil class order; the compiler does not check the length of the array parameter.
int CGaisanNnf::KeisanSakkou(int makeRows, const int prices[5]) {
  const double D = OrZero(GetSakkoukei());
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    if (!(GetTotalLB(k) > 0.0)) continue;  // an undrilled class is not looked at
    int price = prices[k];
    if (price == -1) {
      price = 0;
      m_Err[kErrNnf] = 1;
    }
    const double L = OrZero(GetTotalLB10(k));
    const int amount = RoundKingaku(price * L);
    sum += amount;
    if (makeRows)
      AddRow(m_Soukatu, "削孔工", CString(kDosituNames[k]) + "、" + Format("φ%.1lfmm", D), "", "m", L, price, amount,
             "", "", -1, 0, 0, {});
  }
  return sum;
}

int CGaisanNnf::KeisanSakkouTankan(int makeRows) { return KeisanSakkou(makeRows, m_pBugaNnf->SakkouTankan[Asiba()]); }
// Double-tube drilling has a single price row, so the scaffold plays no part here.
int CGaisanNnf::KeisanSakkouNiju(int makeRows) { return KeisanSakkou(makeRows, m_pBugaNnf->SakkouNijuukan); }
int CGaisanNnf::KeisanSakkouJisen(int makeRows) {
  return KeisanSakkou(makeRows, m_pBugaNnf->SakkouJisenkou[Asiba()]);
}

int CGaisanNnf::KeisanSounyuu(int makeRows) {
  // Entries 0 and 1 go by scaffold, and entry 2 is for double-tube drilling on either scaffold.
  // IsetuTanka is laid out the same way.
  const int price = m_pJoukenGaisan->KikaiNnf == 2 ? m_pBugaNnf->SounyuuTanka[2] : m_pBugaNnf->SounyuuTanka[Asiba()];
  return KeisanPerHole(makeRows, price, OrZero(GetSigmaLB10()), "鉄筋挿入工", "m", 1);
}

int CGaisanNnf::KeisanIsetu(int makeRows) {
  const int price = m_pJoukenGaisan->KikaiNnf == 2 ? m_pBugaNnf->IsetuTanka[2] : m_pBugaNnf->IsetuTanka[Asiba()];
  return KeisanPerHole(makeRows, price, GetHonsuu(), "移設工", "回", 7);
}

int CGaisanNnf::KeisanTyuunyuu(int makeRows) {
  const double D = OrZero(GetSakkoukei());
  // The specification is only text in the row; without m_pTanka it stays empty and the amounts are
  // unchanged.
  const CString kikaku = m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString();
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    if (!(GetTotalLB(k) > 0.0)) continue;
    int price = m_pBugaNnf->TyuunyuuJisenkou[Asiba()][k];
    if (price == -1) {
      price = 0;
      m_Err[kErrNnf] = 1;
    }
    double V = 0.0;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* t = GetSakkoutyou(i);
      // D is in mm, so D * D * pi / 4 is in mm2 and a further 1,000,000 makes it m2. With D = 65,
      // 2 m of this class and 5 bars per 10 m: 0.0033183 x 2 x 5 = 0.033 m3 after rounding.
      V += D * D * kPi / 4000000.0 * t->DosituL[k] * talcost::PerTenMetresRaw(t->Pitch);
    }
    V = f8_45(V, 0.001);
    const int amount = RoundKingaku(price * V);
    sum += amount;
    if (makeRows)
      AddRow(m_Soukatu, "注入工", CString(kDosituNames[k]) + "、" + kikaku, "", "m^3", V, price, amount, "", "", -1, 2,
             0, {});
  }
  return sum;
}

int CGaisanNnf::KeisanAsiba(int makeRows) {
  return KeisanAsibaRow(m_pBugaNnf->AsibaTanka, kErrNnf, makeRows, 0, NO_VALUE, 0);
}

// With withDays 0 and no daysOf, the shared materials code counts no days.
int CGaisanNnf::KeisanKouzai(int makeRows) {
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::Nnf());
  return m.Keisan(makeRows, 0, nullptr);
}
