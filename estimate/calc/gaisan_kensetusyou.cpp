/*
 * Turns crew sizes, daily outputs and unit prices from the two master tables into yen per 10 m.
 * Keisan clears the tables and flags, runs the steps and adds up what they return. The
 * labour-based steps derive days from an output, let KeisanRoumu price them, reduce the result to
 * a price per unit and multiply it by the quantity in 10 m. With detail 0 the same arithmetic
 * runs, but no rows are built. The steps share m_Err and m_Soukatu and never clear them, so a step
 * called by itself adds to what is already there.
 */
#include "estimate/calc/gaisan_kensetusyou.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "estimate/calc/bar_material_slots.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

namespace {

const char* const kKei4 = "　　　　計";

// Labour grades of a crew: the unit-price index, the row name and the flag of
// a missing day rate.
struct Grade {
  // Indexes both the crew sizes in Hensei and the day rates in RoumuTanka, so the two tables must
  // keep the same order of grades.
  int kind;
  const char* name;
  int flag;
};
// Kinds 1 and 2 take no part in this crew. The flag is 53 plus the kind, so kind 3 gives 56, and
// the order here is the order of the labour rows.
constexpr Grade kGrades[3] = {{0, "世話役", 53}, {3, "特殊作業員", 56}, {4, "普通作業員", 57}};

// Yen added up without leaving the int range.
int AddYen(int a, int b) {
  // The sum is formed in 64 bits because signed int overflow is undefined: 2,000,000,000 +
  // 2,000,000,000 returns 2,147,483,647.
  const long long s = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

// Used before dividing by or multiplying with a master value: NO_VALUE, NaN, infinities, zero and
// negative numbers all fail.
bool Positive(double v) { return v != NO_VALUE && std::isfinite(v) && v > 0.0; }

}  // namespace

// The public steps test this too, since they read both tables without Keisan's check; they then
// return 0 and raise no flag.
bool CGaisanKensetusyou::HasTables() const { return m_pBugaKensetusyou && m_pTanka; }

// Callers pass the total after the percentage minus the subtotal before it, so this row makes up
// the difference however the total was rounded.
void CGaisanKensetusyou::AddZatuhi(CUtiwake& table, int amount, const CString& remark) const {
  AddKoujihi(table.AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, amount, remark, "", -1, 9, 0);
}

// NO_VALUE as the quantity and -1 as the price mark both as not given, leaving the amount as the
// only figure of the row.
void CGaisanKensetusyou::AddKei(CUtiwake& table, int amount, const char* name) const {
  AddKoujihi(table.AryKoujihi, "", name, "", "", "", NO_VALUE, -1, amount, "", "", -1, 10, 0);
}

void CGaisanKensetusyou::Keisan(int detail, int) {
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
  bool stop = !HasTables();
  // With a table missing, stop is already true here and no tier is looked at.
  for (int i = 0; i < GetDansuu() && !stop; ++i) stop = GetKouzaiType(i) == 2;
  if (stop) {
    // A stopped run never reads as computed.
    m_Soukatu.Goukei = -1;
    m_Soukatu.DaysGoukei = NO_VALUE;
    m_Soukatu.KoyomiGoukei = NO_VALUE;
    return;
  }
  const CJoukenGaisan* j = m_pJoukenGaisan;
  m_Soukatu.SetTitle(10, "土木工事積算基準", "鉄筋挿入工 総括表（施工10m当たり）", "", "");
  int sum = 0;
  // Without a condition record the value -1 matches no machine: drilling adds nothing, while the
  // following steps still run.
  const int kikai = j ? j->KikaiKensetusyou : -1;
  // The order of the calls from here on is the order of the rows in the summary table, since each
  // step appends its own.
  if (kikai == 0) sum = AddYen(sum, KeisanSakkouCrane(detail));
  if (kikai == 1) sum = AddYen(sum, KeisanSakkouBoringSkid(detail));
  if (kikai == 2) sum = AddYen(sum, KeisanSakkouBoringCrawler(detail));
  sum = AddYen(sum, KeisanSounyuu(detail));
  sum = AddYen(sum, KeisanZairyou(detail));
  sum = AddYen(sum, KeisanTyuunyuu(detail));
  sum = AddYen(sum, KeisanSyori(detail));
  // Relocation belongs to the skid machine alone, so the option is ignored for the other two
  // drilling methods.
  if (kikai == 1 && j && j->IsIsetu) sum = AddYen(sum, KeisanIsetu(detail));
  if (j && j->IsAsiba) sum = AddYen(sum, KeisanAsiba(detail));
  // An unset whole-works rate (-1) adds no miscellaneous costs.
  const int p = std::max(m_pBugaKensetusyou->ZentaiZatuhi, 0);
  // The sum is passed twice, as the amount to be raised and as the base of the percentage;
  // KeisanTyuunyuu shows a case where the two differ.
  const int total = KeisanGoukei(sum, sum, p);
  m_Soukatu.Goukei = total;
  if (detail) {
    AddZatuhi(m_Soukatu, AddYen(total, -sum), Format("工事費全体の%d％", p));
    AddKei(m_Soukatu, total, kKei4);
  }
}

// Days times crew size gives man-days, and these times the day rate give the cost: 0.5 days with a
// crew of 2 at 20,000 yen is 1 man-day and 20,000 yen. Callers without a valid output pass 0 days,
// which costs nothing and lists no row, but a missing day rate is flagged even then.
int CGaisanKensetusyou::KeisanRoumu(double d, CUtiwake* table) {
  int cost = 0;
  for (const Grade& g : kGrades) {
    const int crew = m_pBugaKensetusyou->Hensei[g.kind];
    // An unset crew size counts as nobody and raises no flag; without the test, -1 would produce
    // negative man-days.
    const double q = crew == -1 ? 0.0 : RoundSekou(crew * d);
    int price = m_pTanka->RoumuTanka[g.kind];
    if (price == -1) {
      m_Err[g.flag] = 1;
      price = 0;
    }
    const int amount = RoundKingaku(price * q);
    cost = AddYen(cost, amount);
    if (table && q != 0.0) AddKoujihi(table->AryKoujihi, "", g.name, "", "", "人", q, price, amount, "", "", 0, -1, 0);
  }
  return cost;
}

// Bars inserted per day by insertion length: below 1 m, below 2 m, below 3 m,
// up to 5 m, above.
static int SounyuuClass(double l) {
  if (l < 1.0) return 0;
  if (l < 2.0) return 1;
  if (l < 3.0) return 2;
  // This bound includes its limit, unlike the ones above: 2.0 m is already class 2, but 5.0 m is
  // still class 3. The class indexes SounyuuNouritu, which therefore needs five entries in this
  // order.
  if (l <= 5.0) return 3;
  return 4;
}

// Prices the labour for ten bars of one tier: an output of 20 bars a day gives 10 / 20 = 0.5 days
// for KeisanRoumu. The tier must exist, as its record is read without a null test.
int CGaisanKensetusyou::TierSounyuu(int tier, CUtiwake* table) {
  const CSakkoutyou* s = GetSakkoutyou(tier);
  const int out = m_pBugaKensetusyou->SounyuuNouritu[SounyuuClass(s->SakkouL)];
  double d = 0.0;
  if (out > 0)
    d = RoundSekou(10.0 / out);
  else
    m_Err[13] = 1;  // unset (or no output at all)
  return KeisanRoumu(d, table);
}

// Returns the material cost of ten bars with miscellaneous costs included, which KeisanPerTier
// brings down to one bar. That is why the quantities below carry a factor of 10.
int CGaisanKensetusyou::TierZairyou(int tier, CUtiwake* table) {
  const CSakkoutyou* s = GetSakkoutyou(tier);
  const double l = s->SakkouL;
  const double zenL = s->ZenL;
  const CJoukenGaisan* j = m_pJoukenGaisan;
  int sum = 0;
  // One priced item: the price used (-1 gives 0 and the flag), the amount; a
  // row only when the stored price is not 0.
  auto item = [&](const CString& name, const CString& spec, const CString& unit, int stored, double q, int flag,
                  bool row, const CString& remark) {
    int price = stored;
    if (price == -1) {
      m_Err[flag] = 1;
      price = 0;
    }
    const int amount = RoundKingaku(price * q);
    sum = AddYen(sum, amount);
    // The stored price is tested, not the replaced one, so a missing price still gets a row,
    // written with -1. The row argument hides the line only; the amount has already been added.
    if (table && row && stored != 0)
      AddKoujihi(table->AryKoujihi, "", name, spec, "", unit, q, stored == -1 ? -1 : price, amount, remark, "", 3, -1,
                 0);
  };
  // The steel item.
  if (const CDataKouzai* k = GetDataKouzai(tier)) {
    // Stock pieces for ten bars: a full length of 6 m cut from 3 m pieces needs 6 / 3 * 10 = 20.
    // Without a usable piece length the quantity stays 0.
    double q = 0.0;
    if (Positive(k->Nagasa) && zenL != NO_VALUE)
      q = RoundSekou(zenL / k->Nagasa * 10.0);
    else
      m_Err[88] = 1;
    item(k->Meisyou, k->Kikaku, k->Tani, k->Tanka, q, 88, true, "");
  } else {
    m_Err[88] = 1;
  }
  // Attached materials by their place in the steel record's list, then the
  // grout pipe between the spacer and the angle base.
  auto material = [&](int slot, double q, int flag, bool row = true, const CString& remark = "") {
    // A material the tier has no record for is skipped without a flag; a record with the price -1
    // raises one, even at quantity 0.
    if (const CDataZairyou* z = GetDataZairyou(slot, tier)) item(z->Meisyou, z->Kikaku, z->Tani, z->Tanka, q, flag, row, remark);
  };
  material(CKouzai::kBitDosya, 10.0, 89);
  const double kp = GetKapplerPitch();
  const bool kpSet = kp != NO_VALUE;
  // The row needs a pitch that is set and shorter than the full length, so a bar too short for the
  // pitch shows no line.
  material(CKouzai::kKappler, kpSet ? RoundSekou(10.0 * CalcKappler(zenL, -1)) : 0.0, 90, kpSet && kp < zenL,
           GetKapplerPitchMoji());
  material(CKouzai::kSheath, 10.0, 91);
  // An unset pitch leaves 0 spacers and raises 117, separate from flag 92 for a missing price.
  double spacer = 0.0;
  if (GetSpacerPitch() != NO_VALUE)
    spacer = RoundSekou(10.0 * CalcSpacer(l));
  else
    m_Err[117] = 1;
  material(CKouzai::kSpacer, spacer, 92, true, GetSpacerPitchMoji());
  if (const CDataZairyou* pipe = GetDataZairyou(CKouzai::kPipe, tier)) {
    // A negative allowance counts as 0. With 0.5 m of allowance and 3.0 m of insertion a bar takes
    // 3.5 m of pipe, ten bars 35 m. When the pipe is switched off the quantity is 0, but its price
    // is still checked and a priced pipe keeps its row.
    const double yotyou = std::max(m_pTanka->Zairyou.PipeYotyou, 0.0);
    const bool used = j && j->TyuunyuuPipe;
    item("注入パイプ", m_pTanka->Zairyou.PipeKikaku, "m", pipe->Tanka, used ? RoundSekou((yotyou + l) * 10.0) : 0.0, 93,
         true, Format("%.3lfm/本", yotyou + l));
  }
  for (const BarMaterialSlot& m : kHeadMaterialSlots) material(m.slot, 10.0, m.flag);
  material(CKouzai::kBousei, 10.0, 100);
  const int rate = m_pBugaKensetusyou->SounyuuZatuhi;
  const int t = KeisanGoukei(sum, sum, rate);
  if (table) AddZatuhi(*table, AddYen(t, -sum), Format("材料費の%d％", rate));
  return t;
}

// Builds a table per tier for ten bars, a collecting table with one row per tier, and one summary
// row that holds the collecting table. The materials argument selects both the wording and the
// tier method.
int CGaisanKensetusyou::KeisanPerTier(int detail, bool materials) {
  if (!HasTables()) return 0;
  const char* summaryName = materials ? "鉄筋材料" : "鉄筋挿入工";
  const CDataKouzai* first = GetDansuu() > 0 ? GetDataKouzai(0) : nullptr;
  const CString steelName = first ? first->Meisyou : CString();
  const CString steelSpec = first ? first->Kikaku : CString();
  CUtiwake collect;
  if (detail)
    collect.SetTitle(10, "", materials ? "鉄筋材料 集計表（施工10m当たり）" : "鋼材挿入工 集計表（施工10m当たり）",
                     "使用鋼材 : " + steelName, steelSpec);
  int amount = 0;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* s = GetSakkoutyou(i);
    CUtiwake tierTable;
    const int t = materials ? TierZairyou(i, detail ? &tierTable : nullptr) : TierSounyuu(i, detail ? &tierTable : nullptr);
    // Integer division drops the fraction of a yen: 12,345 for ten bars becomes 1,234 per bar.
    const int perBar = t / 10;
    // A spacing of 0 (or unset) places no bars rather than dividing by it.
    const bool spaced = Positive(s->Pitch);
    // Bars of this tier in 10 m of length: a pitch of 2.0 m gives 5.
    const double b = spaced ? RoundSekou(10.0 / s->Pitch) : 0.0;
    const int tierAmount = RoundKingaku(perBar * b);
    amount = AddYen(amount, tierAmount);
    // Added up unrounded and rounded once for the text, so the total shown can differ slightly
    // from the sum of the tiers' own counts. It does not enter the amount.
    if (spaced) bars += 10.0 / s->Pitch;
    // Whatever affects the returned amount must stay above this line, or the result would depend
    // on detail.
    if (!detail) continue;
    const CString lText = Format("挿入長 %.3lfm", s->SakkouL);
    const CString zText = Format("全長 %.3lfm", s->ZenL);
    tierTable.SetTitle(10, "",
                       Format(materials ? "鉄筋材料10本当たり単価表（%d段目）" : "鉄筋挿入10本当たり単価表（%d段目）", i + 1),
                       lText, zText);
    AddKei(tierTable, t, kKei4);
    CKoujihiData* row = AddKoujihi(collect.AryKoujihi, "", Format("%d段目", i + 1), lText + "、" + zText, "", "本", b,
                                   perBar, tierAmount, "", "", -1, 1, 1);
    // The tier table is handed over only now, with its title, rows and closing line all in place.
    row->Utiwake.Copy(tierTable);
  }
  if (detail) {
    AddKoujihi(collect.AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, amount, "", "", 10, -1, 0);
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", summaryName, steelName,
                                   steelSpec + Format("、総本数 = %.3lf本", RoundSekou(bars)), "式", 1.0, -1, amount, "",
                                   "", -1, 1, 1);
    row->Utiwake.Copy(collect);
  }
  return amount;
}

int CGaisanKensetusyou::KeisanSounyuu(int detail) { return KeisanPerTier(detail, false); }
int CGaisanKensetusyou::KeisanZairyou(int detail) { return KeisanPerTier(detail, true); }

// Prices one cubic metre of grout, then multiplies it by the volume needed in 10 m. Days per cubic
// metre are the inverse of the daily output: 4 m^3 a day gives 0.25 days.
int CGaisanKensetusyou::KeisanTyuunyuu(int detail) {
  if (!HasTables()) return 0;
  const CBugaKensetusyou& b = *m_pBugaKensetusyou;
  CUtiwake table;
  CUtiwake* t = detail ? &table : nullptr;
  double d = 0.0;
  if (Positive(b.TyuunyuuNouritu))
    d = RoundSekou(1.0 / b.TyuunyuuNouritu);
  else
    m_Err[14] = 1;
  if (t) t->SetTitle(1, "", "グラウト注入1m^3当たり単価表", "", "");
  const int labour = KeisanRoumu(d, t);
  const int stored = m_pTanka->Zairyou.TyuunyuuTanka;
  const int price = stored == -1 ? 0 : stored;
  const int grout = RoundKingaku(price * 1.0);
  // The percentage is taken on labour alone; the grout joins the total but not the base, matching
  // the remark on the row below.
  const int u = KeisanGoukei(AddYen(labour, grout), labour, b.TyuunyuuZatuhi);
  double v = 0.0;
  if (b.TyuunyuuHosei != NO_VALUE) {
    double sum = 0.0;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* s = GetSakkoutyou(i);
      // A tier without a pitch, diameter or length is left out of the volume and raises no flag.
      if (!Positive(s->Pitch) || s->Sakkoukei == NO_VALUE || s->SakkouL == NO_VALUE) continue;
      // The hole diameter, converted from millimetres to metres. A 100 mm hole 4 m long at a 2 m
      // pitch with a correction of 0.5 adds 0.1 * 0.1 * 3.1416 / 4 * 4 * 10 / 2 * 1.5, about 0.236
      // m^3.
      const double r = s->Sakkoukei / 1000.0;
      sum += r * r * 3.1415926536 / 4.0 * s->SakkouL * 10.0 / s->Pitch * (1.0 + b.TyuunyuuHosei);
    }
    v = RoundSekou(sum);
  } else {
    m_Err[15] = 1;
  }
  const int amount = RoundKingaku(u * v);
  if (t) {
    if (price != 0)
      AddKoujihi(t->AryKoujihi, "", "注入材料", m_pTanka->Zairyou.TyuunyuuKikaku, "", "m^3", 1.0, price, grout, "", "",
                 3, -1, 0);
    AddZatuhi(*t, AddYen(u, -AddYen(labour, grout)), Format("労務費の%d％", b.TyuunyuuZatuhi));
    AddKei(*t, u, kKei4);
    const CString spec = b.TyuunyuuHosei != NO_VALUE && b.TyuunyuuHosei != 0.0 ? Format("補正係数 1＋%.1lf", b.TyuunyuuHosei)
                                                                                : CString();
    CKoujihiData* row =
        AddKoujihi(m_Soukatu.AryKoujihi, "", "グラウト注入工", spec, "", "m^3", v, u, amount, "", "", -1, 2, 1);
    row->Utiwake.Copy(table);
  }
  return amount;
}

// Labour for ten sets is cut down to one set by integer division and multiplied by the sets in 10
// m, one per bar. No miscellaneous costs are added in this step.
int CGaisanKensetusyou::KeisanSyori(int detail) {
  if (!HasTables()) return 0;
  const int out = m_pBugaKensetusyou->SyoriNouritu;
  double d = 0.0;
  if (out > 0)
    d = RoundSekou(10.0 / out);
  else
    m_Err[16] = 1;
  CUtiwake table;
  CUtiwake* t = detail ? &table : nullptr;
  if (t) t->SetTitle(10, "", "頭部処理10組当たり単価表", "", "");
  const int labour = KeisanRoumu(d, t);
  const int perSet = labour / 10;
  double sets = 0.0;
  // Tiers are summed before rounding, unlike KeisanPerTier, which rounds each tier's count before
  // pricing it.
  for (int i = 0; i < GetDansuu(); ++i)
    if (Positive(GetSakkoutyou(i)->Pitch)) sets += 10.0 / GetSakkoutyou(i)->Pitch;
  const double h = RoundSekou(sets);
  const int amount = RoundKingaku(perSet * h);
  if (t) {
    AddKei(*t, labour, kKei4);
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "頭部処理工", "", "", "組", h, perSet, amount, "", "", -1, 4, 1);
    row->Utiwake.Copy(table);
  }
  return amount;
}

// Prices ten moves of the machine from labour and crane hire, then multiplies the price of one
// move by the moves that fall on 10 m. Keisan calls it only for the skid machine.
int CGaisanKensetusyou::KeisanIsetu(int detail) {
  if (!HasTables()) return 0;
  const CBugaKensetusyou& b = *m_pBugaKensetusyou;
  double d = 0.0;
  if (Positive(b.IsetuNouritu))
    d = RoundSekou(10.0 / b.IsetuNouritu);
  else
    m_Err[17] = 1;
  CUtiwake table;
  CUtiwake* t = detail ? &table : nullptr;
  if (t) t->SetTitle(10, "", "ボーリングマシン移設10回当たり単価表", "", "");
  const int labour = KeisanRoumu(d, t);
  const double c = RoundSekou(d);
  int crane = m_pTanka->KikaiTanka[49];
  if (crane == -1) {
    m_Err[81] = 1;
    crane = 0;
  }
  const int k = RoundKingaku(crane * c);
  const int lk = AddYen(labour, k);
  // Labour and crane together are the base of the percentage here, so lk is passed for both
  // arguments.
  const int a = KeisanGoukei(lk, lk, b.IsetuZatuhi);
  const int perMove = a / 10;
  const double kyori = m_pJoukenGaisan ? m_pJoukenGaisan->IsetuKyori : NO_VALUE;
  // An unset or zero interval counts no relocation.
  const double n = Positive(kyori) ? RoundSekou((GetDansuu() + 1) * 10.0 / kyori) : 0.0;
  const int amount = RoundKingaku(perMove * n);
  if (t) {
    AddKoujihi(t->AryKoujihi, "", "ラフテレーンクレーン賃料", "油圧伸縮ジブ型25t吊、排出ガス対策型", "", "日", c, crane, k,
               "", "", 1, -1, 0);
    AddZatuhi(*t, AddYen(a, -lk), Format("全体の%d％", b.IsetuZatuhi));
    AddKei(*t, a, kKei4);
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "ボーリングマシン移設工", Format("実施施工延長 %.1lfm 毎", kyori),
                                   "", "回", n, perMove, amount, "", "", -1, 7, 1);
    row->Utiwake.Copy(table);
  }
  return amount;
}

// Works directly from a unit price and the total scaffold quantity, with no labour and no
// miscellaneous costs. The row is added even when the quantity is unset or the price missing.
int CGaisanKensetusyou::KeisanAsiba(int detail) {
  if (!HasTables()) return 0;
  const double q = GetTotalAsibaArea();
  int p = m_pBugaKensetusyou->AsibaTanka;
  if (p == -1) {
    m_Err[52] = 1;
    p = 0;
  }
  // An unset scaffold quantity prices nothing.
  const int amount = q == NO_VALUE ? 0 : RoundKingaku(p * q);
  if (detail) {
    const CJoukenGaisan* j = m_pJoukenGaisan;
    const bool table = j && j->AsibaKeisan == 1;
    const CString spec = j && j->AsibaHaba != NO_VALUE ? Format("足場幅 %.1lfm", j->AsibaHaba) : CString();
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "足場工", spec, "", "空m^3", q, p, amount,
                                   table ? "第1号数量表" : "", "", -1, 8, 0);
    // When the quantity is calculated, the row is marked as having a quantity table and its remark
    // refers to it. Only the title is set here, and passing the table's own Kijun back keeps that
    // value unchanged.
    row->IsSuuryou = table ? 1 : 0;
    if (table) row->Utiwake.SetTitle(row->Utiwake.Kijun, "", "足場工", "", "");
  }
  return amount;
}
