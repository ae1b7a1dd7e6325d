/*
 * Prices soil nailing per 10 m of construction and, on request, counts its working and calendar
 * days. Keisan checks the input, clears the last run, calls the work steps in a fixed order and
 * closes the summary with their sum. A typical step builds a unit-price table for a round
 * quantity, divides its total down to one unit, multiplies by the quantity per 10 m and hands the
 * result to AddWorkRow. The steps share the summary, the error flags and the two day totals, so
 * those totals must be zeroed before the first step runs.
 */
#include "estimate/calc/gaisan_soil_nails.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

namespace {

const char* const kKei4 = "　　　　計";
// Indexed by labour grade 0-4, in step with kGradeFlags, the master's labour prices and the crew
// arrays; a change of order here has to be made in each of them.
const char* const kGradeNames[5] = {"世話役", "とび工", "法面工", "特殊作業員", "普通作業員"};
const int kGradeFlags[5] = {53, 54, 55, 56, 57};
const char* const kHousiki[2] = {"部分二重管＋二方向加圧注入", "全長二重管、無加圧充填"};
const char* const kKikai[4] = {"クローラドリル（空気式非搭乗式）", "バックホウ式ドリル", "クレーン式ドリル",
                               "ボーリングマシン（軽量型）"};
const char* const kAsiba[2] = {"ロープ足場", "単管足場"};

// Adds in 64 bits and stops at the int limits, so 2147483647 + 1 stays 2147483647. Callers that
// subtract widen the value before negating it, because -INT_MIN does not fit an int.
int AddYen(int a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX)); }
// Guards divisors: NO_VALUE, NaN, infinities, zero and negative values are refused alike.
bool Positive(double v) { return v != NO_VALUE && std::isfinite(v) && v > 0.0; }
// A crew entry of -1 or NO_VALUE is no crew.
double Crew(double v) { return v == NO_VALUE || v < 0.0 ? 0.0 : v; }

}  // namespace

// The argument may be an estimate of another method; the cast then yields null and this object
// keeps the day totals it had.
CGaisanBase& CGaisanSoilNails::operator=(const CGaisanBase& other) {
  CGaisanBase::operator=(other);
  if (const auto* s = dynamic_cast<const CGaisanSoilNails*>(&other)) {
    m_DaysGoukei = s->m_DaysGoukei;
    m_KoyomiGoukei = s->m_KoyomiGoukei;
  }
  return *this;
}

CGaisanSoilNails& CGaisanSoilNails::operator=(const CGaisanSoilNails& other) {
  // The cast selects the base overload; without it this operator would call itself without end.
  operator=(static_cast<const CGaisanBase&>(other));
  return *this;
}

// Covers the two price tables but not the conditions, which is why the steps test m_pJoukenGaisan
// separately before reading it.
bool CGaisanSoilNails::HasTables() const { return m_pBugaSoilNails && m_pTanka; }

void CGaisanSoilNails::AddKei(CUtiwake& table, int amount, const char* name) const {
  AddKoujihi(table.AryKoujihi, "", name, "", "", "", NO_VALUE, -1, amount, "", "", -1, 10, 0);
}

// Grade 2 without a price, for example, raises m_Err[55] and is then priced at 0, so the run goes
// on.
int CGaisanSoilNails::RoumuPrice(int grade) {
  const int price = m_pTanka->RoumuTanka[grade];
  if (price != -1) return price;
  m_Err[kGradeFlags[grade]] = 1;
  return 0;
}

// The crew array is indexed by grade, not by position in the list: with grades {0, 2, 3, 4},
// crew[1] is never read. A null table gives the same cost without rows.
int CGaisanSoilNails::AddRoumu(CUtiwake* table, const int* grades, int count, const double* crew) {
  int labour = 0;
  for (int i = 0; i < count; ++i) {
    const int g = grades[i];
    // The price is fetched before the crew is looked at, so an unset price raises its flag even
    // where this grade has no crew.
    const int price = RoumuPrice(g);
    const double q = Crew(crew[g]);
    const int amount = RoundKingaku(price * q);
    labour = AddYen(labour, amount);
    if (table && q != 0.0) AddKoujihi(table->AryKoujihi, "", kGradeNames[g], "", "", "人", q, price, amount, "", "", 0, -1, 0);
  }
  return labour;
}

// The days per unit are the inverse of the output per day: an output of 4 and a quantity of 10
// give 0.25 and 2.5 working days before rounding. Returns null when no rows are wanted, so callers
// test the result before attaching a table.
CKoujihiData* CGaisanSoilNails::AddWorkRow(int makeRows, int withDays, const CString& name, const CString& k1,
                                           const CString& k2, const CString& tani, double q, int tanka, int kingaku,
                                           double output, int daysFlag, int koumoku, int isUtiwake) {
  double rate = NO_VALUE, wd = NO_VALUE, cd = NO_VALUE;
  if (withDays) {
    rate = 0.0;
    if (Positive(output))
      rate = RoundSekou(1.0 / output);
    else
      m_DaysErr[daysFlag] = 1;
    // The rounded days are what the row shows and what the totals add up, so the closing row
    // agrees with the rows above it.
    wd = RoundDays(q * rate);
    const double koyomi = m_pJoukenGaisan ? m_pJoukenGaisan->GetKoyomiRate() : NO_VALUE;
    // Without a usable calendar rate the calendar days are 0, while the working days still count.
    cd = koyomi == NO_VALUE || !std::isfinite(koyomi) ? 0.0 : RoundDays(koyomi * wd);
    m_DaysGoukei += wd;
    m_KoyomiGoukei += cd;
  }
  // The day totals are already updated here, so a run without rows still yields its days.
  if (!makeRows) return nullptr;
  CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", name, k1, k2, tani, q, tanka, kingaku, "", "", -1, koumoku, isUtiwake);
  if (withDays) row->SetDataDays(name, k1, k2, tani, q, tanka, kingaku, rate, wd, cd, "", "");
  return row;
}

void CGaisanSoilNails::Keisan(int makeRows, int withDays) {
  // Rows and flags go before the checks, so that a stopped run shows nothing of the previous one.
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
  CJoukenGaisan* j = m_pJoukenGaisan;
  // Evaluated first because the checks below lean on it: once stop is set, the conditions pointer
  // is not followed.
  bool stop = !HasTables() || !j;
  for (int i = 0; i < GetDansuu() && !stop; ++i) stop = GetKouzaiType(i) == 2;
  if (!stop && j->DasetuHousiki == 1) {
    m_Err[131] = 1;
    // This changes the conditions object itself, so the setting outlasts the call.
    j->DasetuHousiki = 0;  // the next run estimates the partial double pipe
    stop = true;
  }
  if (stop) {
    // A stopped run never reads as computed.
    m_Soukatu.Goukei = -1;
    m_Soukatu.DaysGoukei = NO_VALUE;
    m_Soukatu.KoyomiGoukei = NO_VALUE;
    return;
  }
  const int machine = j->KikaiSoilNails;
  m_DaysGoukei = 0.0;
  m_KoyomiGoukei = 0.0;
  // The first method name is fixed because method 1 has already stopped the run above.
  m_Soukatu.SetTitle(10, "SPソイルネイル工法", "SPソイルネイル工法 総括表（施工10m当たり）", kHousiki[0],
                     machine >= 0 && machine < 4 ? kKikai[machine] : "");
  // One drilling row per distinct full length, in order of first use.
  std::vector<std::unique_ptr<CSakkoutyou>> owned;
  CPtrArray lengths;
  // Lengths are compared exactly, so two tiers share a row only if their values are identical. The
  // first tier of a length supplies the rest of the copied data.
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* s = GetSakkoutyou(i);
    bool seen = false;
    for (const auto& o : owned) seen = seen || o->ZenL == s->ZenL;
    if (seen) continue;
    owned.push_back(std::make_unique<CSakkoutyou>(*s));
    // The list holds plain pointers into copies owned by the vector; they stay valid as the vector
    // grows, because only the unique_ptrs move.
    lengths.Add(owned.back().get());
  }
  int sum = 0;
  switch (machine) {
    case 0: sum = KeisanSakkouCrawler(makeRows, withDays, &lengths); break;
    case 1: sum = KeisanSakkouBackhow(makeRows, withDays, &lengths); break;
    case 2: sum = KeisanSakkouCrane(makeRows, withDays, &lengths); break;
    case 3: sum = KeisanSakkouBoringLight(makeRows, withDays, &lengths); break;
    default: break;  // no drilling machine: no drilling priced
  }
  // Relocation is priced for the boring machine alone, even if the condition is set with another
  // machine.
  if (machine == 3 && j->IsIsetu) sum = AddYen(sum, KeisanIsetu(makeRows, withDays));
  sum = AddYen(sum, KeisanSinzai(makeRows, &lengths));
  // The pointers are dropped before the copies they point to are destroyed; no later step uses the
  // list.
  lengths.RemoveAll();
  owned.clear();
  sum = AddYen(sum, KeisanTyuunyuu(makeRows, withDays));
  if (j->IsSRType) sum = AddYen(sum, KeisanWedge(makeRows, withDays));
  sum = AddYen(sum, KeisanSyori(makeRows, withDays));
  if (j->IsSiken) sum = AddYen(sum, KeisanSiken(makeRows, withDays));
  if (j->IsAsiba) sum = AddYen(sum, KeisanAsiba(makeRows, withDays));
  // No miscellaneous share: the total is the plain sum, never rounded.
  const int total = KeisanGoukei(sum, 0, sum);
  m_Soukatu.Goukei = total;
  if (withDays) {
    m_Soukatu.DaysGoukei = m_DaysGoukei;
    m_Soukatu.KoyomiGoukei = m_KoyomiGoukei;
  }
  if (makeRows) {
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, total, "", "", -1, 10, 0);
    if (withDays) row->SetDataDays(kKei4, "", "", "", NO_VALUE, -1, total, NO_VALUE, m_DaysGoukei, m_KoyomiGoukei, "", "");
  }
}

// The table prices 10 m^3 of grouting: labour, grout and a share on the labour. The quantity then
// comes from the hole volume of the tiers, weighted by two coefficients.
int CGaisanSoilNails::KeisanTyuunyuu(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  // Rope scaffold is 0; any other setting, and absent conditions, take the pipe scaffold's crew
  // and output.
  const int k = m_pJoukenGaisan && m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1;
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "注入打設工10m^3当たり単価表", CString(kAsiba[k]) + "、部分二重管方式", "");
  static constexpr int kGrades[4] = {0, 2, 3, 4};
  const int labour = AddRoumu(t, kGrades, 4, b.TyuunyuuHensei[k]);
  const int stored = m_pTanka->Zairyou.TyuunyuuTanka;
  const int price = stored == -1 ? 0 : stored;
  const int grout = RoundKingaku(price * 10.0);
  const int sub = AddYen(labour, grout);
  const int total = KeisanGoukei(sub, labour, b.TyuunyuuZatuhi);
  // Integer division drops the remainder: a total of 123,456 gives 12,345 per m^3.
  const int u = total / 10;
  const double a1 = b.TyuunyuuWarimasi[0];
  const double a2 = b.TyuunyuuWarimasi[1];
  double v = 0.0;
  CString k1, k2;
  // Both coefficients are needed; if either is unset the volume stays 0 and the flag is raised.
  if (a1 == NO_VALUE || a2 == NO_VALUE) {
    m_Err[126] = 1;
  } else {
    const double lp = m_pJoukenGaisan ? m_pJoukenGaisan->SentoukanTyou : NO_VALUE;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* s = GetSakkoutyou(i);
      if (!Positive(s->Pitch) || s->Sakkoukei == NO_VALUE || s->ZenL == NO_VALUE || lp == NO_VALUE) continue;
      // The diameter is divided by 1000 to get metres: 90 mm gives an area of about 0.00636 m^2.
      const double area = 3.1415926536 * (s->Sakkoukei / 1000.0) * (s->Sakkoukei / 1000.0) / 4.0;
      // A length of 5.0 with lp 1.5 splits into l1 = 3.5 and l2 = 1.4. With a1 = 2.0, a2 = 1.0 and
      // a pitch of 1.25, this tier adds 0.00636 x (1.4 + 7.0) x 8, about 0.43 m^3.
      double l1 = s->ZenL - lp;
      double l2 = lp - 0.1;
      // A bar shorter than lp has no second part: a length of 1.0 gives l1 = 0 and l2 = 0.9, where
      // the plain formula would make l1 negative.
      if (l1 < 0.0) {
        l1 = 0.0;
        l2 = s->ZenL - 0.1;
      }
      v += area * (l2 * a2 + l1 * a1) * 10.0 / s->Pitch;
    }
    // Rounded once over the tiers, before pricing, so the row's amount follows from the quantity
    // it shows.
    v = RoundSekou(v);
    k1 = Format("追討ち部割増係数 a=%.1lf", a1);
    k2 = Format("2重管部増係数 a=%.1lf", a2);
  }
  const int amount = RoundKingaku(u * v);
  if (t) {
    if (price != 0)
      AddKoujihi(t->AryKoujihi, "", "注入材料", m_pTanka->Zairyou.TyuunyuuKikaku, "", "m^3", 10.0, price, grout, "", "", 3,
                 -1, 0);
    // The sundries are the total less the items above, so they take up any rounding in
    // KeisanGoukei and the table adds up.
    AddKoujihi(t->AryKoujihi, "", "諸雑費", "二方向加圧注入", "", "式", 1.0, -1, AddYen(total, -static_cast<long long>(sub)),
               Format("労務費の%d％", b.TyuunyuuZatuhi), "", -1, 9, 0);
    AddKei(*t, total, kKei4);
  }
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "注入打設工", k1, k2, "m^3", v, u, amount, b.TyuunyuuNouritu[k], 8, 2, 1))
    row->Utiwake.Copy(table);
  return amount;
}

// Bars per 10 m over all tiers, unrounded; a tier without spacing has none.
static double Bars(const CGaisanBase& g) {
  // Tiers at pitches of 1.25 and 2.0 give 8 + 5 = 13 bars. Callers round the result themselves,
  // since the test step first takes a percentage of it.
  double n = 0.0;
  for (int i = 0; i < g.GetDansuu(); ++i)
    if (Positive(g.GetSakkoutyou(i)->Pitch)) n += 10.0 / g.GetSakkoutyou(i)->Pitch;
  return n;
}

int CGaisanSoilNails::KeisanWedge(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "PC挿入及びウェッジ圧入工10本当たり単価表", "", "");
  static constexpr int kGrades[3] = {0, 3, 4};
  const int labour = AddRoumu(t, kGrades, 3, b.WedgeHensei);
  int price = m_pTanka->KikaiTanka[24];
  if (price == -1) {
    m_Err[78] = 1;
    price = 0;
  }
  // Crew also serves for machine days here: unset or negative becomes 0.
  const double days = Crew(b.WedgeTorque);
  const int wrench = RoundKingaku(price * days);
  const int sub = AddYen(labour, wrench);
  // The share is taken on labour only; the wrench is in the sum but not in the base of the share.
  const int total = KeisanGoukei(sub, labour, b.WedgeZatuhi);
  const int u = total / 10;
  const double n = RoundSekou(Bars(*this));
  const int amount = RoundKingaku(u * n);
  if (t) {
    AddKoujihi(t->AryKoujihi, "", "トルクレンチ損料", "特殊品、ウェッジ用", "", "日", days, price, wrench, "", "", 1, -1, 0);
    AddKoujihi(t->AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, AddYen(total, -static_cast<long long>(sub)),
               Format("労務費の%d％", b.WedgeZatuhi), "", -1, 9, 0);
    AddKei(*t, total, kKei4);
  }
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "PC挿入及びウェッジ圧入工", "", "", "本", n, u, amount, b.WedgeNouritu, 9, 7, 1))
    row->Utiwake.Copy(table);
  return amount;
}

int CGaisanSoilNails::KeisanIsetu(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "移設工10回当たり単価表", "", "");
  static constexpr int kGrades[3] = {0, 3, 4};
  const int labour = AddRoumu(t, kGrades, 3, b.IsetuHensei);
  // Entries 44 and 40 are the 25 t and 4.9 t cranes of the price list that KeisanUntenSet reads as
  // 40 plus the crane size.
  const bool big = m_pJoukenGaisan && m_pJoukenGaisan->TuriageTakasa == 1;
  int price = m_pTanka->KikaiTanka[big ? 44 : 40];
  if (price == -1) {
    m_Err[80] = 1;
    price = 0;
  }
  const double days = Crew(b.CraneChinryou);
  const int crane = RoundKingaku(price * days);
  // This table carries no share, so both its base and its rate are 0.
  const int total = KeisanGoukei(AddYen(labour, crane), 0, 0);
  const int u = total / 10;
  // Three tiers and an interval of 20 give (3 + 1) x 10 / 20 = 2 relocations.
  const double lr = m_pJoukenGaisan ? m_pJoukenGaisan->IsetuKyori : NO_VALUE;
  // An unset or zero interval counts no relocation.
  const double r = Positive(lr) ? RoundSekou((GetDansuu() + 1) * 10.0 / lr) : 0.0;
  const int amount = RoundKingaku(u * r);
  if (t) {
    AddKoujihi(t->AryKoujihi, "", "トラッククレーン賃料", big ? "油圧式、25ｔ吊" : "油圧式、4.8～4.9ｔ吊", "", "日", days, price,
               crane, "", "", 1, -1, 0);
    AddKei(*t, total, kKei4);
  }
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "移設工", Format("実施施工延長 %.1lfm 毎", lr), "", "回", r, u,
                                     amount, b.IsetuNouritu, 12, 7, 1))
    row->Utiwake.Copy(table);
  return amount;
}

int CGaisanSoilNails::KeisanSyori(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  const int k = m_pJoukenGaisan && m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1;
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "頭部処理工10本当たり単価表", CString(kAsiba[k]) + "、頭部点検型", "");
  static constexpr int kGrades[3] = {0, 2, 4};
  const int labour = AddRoumu(t, kGrades, 3, b.SyoriHensei[k]);
  // Labour is the table's one cost item, so it is both the sum and the base of the share.
  const int total = KeisanGoukei(labour, labour, b.SyoriZatuhi);
  const int u = total / 10;
  const double n = RoundSekou(Bars(*this));
  const int amount = RoundKingaku(u * n);
  if (t) {
    AddKoujihi(t->AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, AddYen(total, -static_cast<long long>(labour)),
               Format("労務費の%d％", b.SyoriZatuhi), "", -1, 9, 0);
    AddKei(*t, total, kKei4);
  }
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "頭部処理工", "", "", "本", n, u, amount, b.SyoriNouritu[k], 10, 4, 1))
    row->Utiwake.Copy(table);
  return amount;
}

int CGaisanSoilNails::KeisanSiken(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  const int machine = m_pJoukenGaisan ? m_pJoukenGaisan->KikaiSoilNails : 0;
  const int cycle = m_pJoukenGaisan && m_pJoukenGaisan->SikenCycle == 1 ? 1 : 0;
  // Records 0 and 1 are single and multiple cycle; the backhoe and crane drills use 2 and 3. A
  // backhoe drill with multiple cycles reads record 3.
  const int r = cycle + (machine == 1 || machine == 2 ? 2 : 0);
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "確認試験工3本当たり単価表",
                 CString(machine >= 0 && machine < 4 ? kKikai[machine] : "") + "、" + (cycle ? "多サイクル" : "単サイクル"),
                 "");
  static constexpr int kGrades[4] = {0, 2, 3, 4};
  const int labour = AddRoumu(t, kGrades, 4, b.SikenHensei[r]);
  int price = m_pTanka->KikaiTanka[25];
  if (price == -1) {
    m_Err[79] = 1;
    price = 0;
  }
  const double days = Crew(b.JackSonryou[r]);
  const int jack = RoundKingaku(price * days);
  const int sub = AddYen(labour, jack);
  const int total = KeisanGoukei(sub, labour, b.SikenZatuhi);
  // The table covers three tests, hence the division by 3 where the other tables use 10.
  const int u = total / 3;
  double q = 0.0;
  if (b.SikenMaxRitu == -1 || b.SikenMinHonsuu == -1) {
    m_Err[129] = 1;
  } else {
    // With 13 bars and a rate of 3 percent this gives 0.39; a minimum of 3 then raises it to 3.
    q = RoundSekou(b.SikenMaxRitu * Bars(*this) / 100.0);
    if (b.SikenMinHonsuu > q) q = b.SikenMinHonsuu;
  }
  const int amount = RoundKingaku(u * q);
  if (t) {
    AddKoujihi(t->AryKoujihi, "", "ジャッキ手動ポンプ損料", "", "", "日", days, price, jack, "", "", 1, -1, 0);
    AddKoujihi(t->AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, AddYen(total, -static_cast<long long>(sub)),
               Format("労務費の%d％", b.SikenZatuhi), "", -1, 9, 0);
    AddKei(*t, total, kKei4);
  }
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "確認試験", "", "", "本", q, u, amount, b.SikenNouritu[r], 11, 5, 1))
    row->Utiwake.Copy(table);
  return amount;
}

// Priced straight from one market price per unit of scaffold, without a unit-price table of its
// own.
int CGaisanSoilNails::KeisanAsiba(int makeRows, int withDays) {
  if (!HasTables()) return 0;
  const double s = GetTotalAsibaArea();
  int price = m_pBugaSoilNails->AsibaTanka;
  if (price == -1) {
    m_Err[52] = 1;
    price = 0;
  }
  // An unset scaffold quantity prices nothing and takes no days.
  const double q = s == NO_VALUE ? 0.0 : s;
  const int amount = RoundKingaku(price * q);
  const CJoukenGaisan* j = m_pJoukenGaisan;
  // In this mode the row refers to a quantity sheet through its remark, its flag and the title of
  // its attached table.
  const bool sheet = j && j->AsibaKeisan == 1;
  const CString spec = j && j->AsibaHaba != NO_VALUE ? Format("足場幅 %.1lfm", j->AsibaHaba) : CString();
  if (CKoujihiData* row = AddWorkRow(makeRows, withDays, "足場工", spec, "", "空m^3", q, price, amount,
                                     m_pBugaSoilNails->AsibaNouritu, 13, 8, 0)) {
    row->Bikou[0] = sheet ? "第1号数量表" : "";
    row->IsSuuryou = sheet ? 1 : 0;
    if (sheet) row->Utiwake.SetTitle(row->Utiwake.Kijun, "", "足場工", "", "");
  }
  return amount;
}
