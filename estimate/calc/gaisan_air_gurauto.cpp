/*
 * Prices the air-grout works per 10 m of construction length as a chain of cost steps run by
 * Keisan. KeisanSagyouTime goes first: its days drive labour, machines, water and fuel, and the
 * two grout volumes it leaves in the object feed KeisanTyuunyuu and KeisanYousui. The steps return
 * yen and, with detail, append their rows to m_Soukatu, so the order of the calls is also the
 * order of the rows. Missing prices and rates count as 0, in most cases with a flag in m_Err, so
 * one gap does not stop the run.
 */
#include "estimate/calc/gaisan_air_gurauto.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "estimate/master/buga_air_gurauto.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {

const char* const kKei4 = "　　　　計";
const double kPi = 3.1415926536;

// The sum is formed in 64 bits and held at the int limits, so INT_MAX plus 1 stays INT_MAX.
// Callers that subtract widen before negating, because negating INT_MIN as an int would overflow.
int AddYen(int a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX)); }

// Unset, NaN, infinite, zero and negative values all fail, so a value that passes can be used as a
// divisor.
bool Positive(double v) { return v != NO_VALUE && std::isfinite(v) && v > 0.0; }

}  // namespace

// The pointer form of dynamic_cast gives null for another kind of estimate; the grout volumes here
// then keep their old values.
CGaisanBase& CGaisanAirGurauto::operator=(const CGaisanBase& other) {
  CGaisanBase::operator=(other);
  if (const auto* a = dynamic_cast<const CGaisanAirGurauto*>(&other)) {
    SakkouTyuunyuuRyou = a->SakkouTyuunyuuRyou;
    TyuunyuuRyou = a->TyuunyuuRyou;
  }
  return *this;
}

// The cast picks the overload for the base type, which also copies the volumes. Without it this
// operator would call itself without end.
CGaisanAirGurauto& CGaisanAirGurauto::operator=(const CGaisanAirGurauto& other) {
  operator=(static_cast<const CGaisanBase&>(other));
  return *this;
}

// Most cost steps repeat this check and return 0, so they can also be called outside Keisan.
bool CGaisanAirGurauto::HasTables() const { return m_pBugaAirGurauto && m_pTanka; }

// The row carries an amount alone: NO_VALUE and -1 stand for no quantity and no unit price.
void CGaisanAirGurauto::AddKei(CUtiwake& table, int amount) const {
  AddKoujihi(table.AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, amount, "", "", -1, 10, 0);
}

// Rows and flags are cleared before the check for a stop, so a stopped run keeps nothing of an
// earlier one.
void CGaisanAirGurauto::Keisan(int detail, int) {
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
  bool stop = !HasTables();
  for (int i = 0; i < GetDansuu() && !stop; ++i) stop = GetKouzaiType(i) != 0;
  if (stop) {
    // A stopped run never reads as computed.
    m_Soukatu.Goukei = -1;
    m_Soukatu.DaysGoukei = NO_VALUE;
    m_Soukatu.KoyomiGoukei = NO_VALUE;
    return;
  }
  const CBugaAirGurauto& b = *m_pBugaAirGurauto;
  m_Soukatu.SetTitle(10, "エアグラウトドリル工法", "エアグラウトドリル工法 総括表（施工10m当たり）", "直接工事費のみ", "");
  // Has to come before the cost steps, since it resets and refills the grout volumes they read.
  const double days = KeisanSagyouTime();
  const int r = KeisanRoumu(detail, days);
  const int s = KeisanSonmou(detail);
  const int u = KeisanUnten(detail, days);
  int d = AddYen(AddYen(r, s), u);
  d = AddYen(d, KeisanTyuunyuu(detail));
  d = AddYen(d, KeisanKouzai(detail));
  d = AddYen(d, KeisanYousui(detail, days));
  d = AddYen(d, KeisanNenryou(detail, days));
  // The drilling works' miscellaneous costs are a share of labour,
  // consumables and machines only.
  const int p1 = std::max(b.Zatuhi, 0);
  // The share is taken on r + s + u but added to the whole of d. The row shows d1 - d, so whatever
  // KeisanGoukei adds or rounds ends up there and the rows still lead to d1.
  const int d1 = KeisanGoukei(d, AddYen(AddYen(r, s), u), p1);
  if (detail)
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "諸雑費", "", "式", 1.0, -1, AddYen(d1, -static_cast<long long>(d)),
               "労務費、消耗材料費、", Format("機械損料の%d％", p1), -1, 9, 0);
  int t = d1;
  t = AddYen(t, KeisanSlime(detail));
  t = AddYen(t, KeisanSyori(detail));
  t = AddYen(t, KeisanSimetuke(detail));
  t = AddYen(t, KeisanSiken(detail));
  t = AddYen(t, KeisanTokkyo(detail));
  // Here -1 means no overall share: the total stays t and the row is left out. For p1 a -1 becomes
  // 0 % and its row is still listed.
  const int p2 = b.ZentaiZatuhi;
  const int total = p2 == -1 ? t : KeisanGoukei(t, t, p2);
  m_Soukatu.Goukei = total;
  if (detail) {
    if (p2 != -1)
      AddKoujihi(m_Soukatu.AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, AddYen(total, -static_cast<long long>(t)),
                 Format("工事費全体の%d％", p2), "", -1, 9, 0);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "直接工事費計", "", "", "", NO_VALUE, -1, total, "", "", -1, 10, 0);
  }
}

// Adds up the minutes one bar takes in each tier, then turns them into days for that tier's bars
// per 10 m. An unset time adds no minutes and raises flag 106, while the other times still count.
double CGaisanAirGurauto::KeisanSagyouTime() {
  // Zeroed before the table check, so an early return leaves no volumes from a previous run.
  SakkouTyuunyuuRyou = 0.0;
  TyuunyuuRyou = 0.0;
  if (!m_pBugaAirGurauto) return 0.0;
  const CBugaAirGurauto& b = *m_pBugaAirGurauto;
  auto set = [](double v) { return v != NO_VALUE; };
  double days = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* s = GetSakkoutyou(i);
    const double l = s->SakkouL;
    // A tier without bars (no spacing) takes no time and no grout.
    if (!Positive(s->Pitch) || l == NO_VALUE) continue;
    const double bars = 10.0 / s->Pitch;
    double t = 0.0;
    if (set(b.RodSet))
      t += b.RodSet;
    else
      m_Err[106] = 1;
    // Taking off 0.001 keeps an exact multiple of 4 m just under the whole number: 8.0 m gives
    // 1.99975 before rounding.
    const int joints = RoundKingaku((l - 0.001) / 4.0);
    // The upper bounds belong to the lower class: 3.0 m is class 0, 10.0 m is class 1, and 10.1 m
    // is class 2.
    const int c = l > 10.0 ? 2 : l > 3.0 ? 1 : 0;
    if (!set(b.SakkouJikan[c]) || !set(b.RodSetuzoku))
      m_Err[106] = 1;
    else
      t += b.SakkouJikan[c] * l + joints * b.RodSetuzoku;
    double vg = 0.0;
    if (!set(b.SakkouWarimasi) || !set(b.TyuunyuuWarimasi)) {
      m_Err[106] = 1;
    } else {
      // Drilling minutes times 0.0025 give the grout used while drilling: 2 min/m over 5 m with a
      // factor of 1 makes 0.025 m3 per bar. An unset drilling time makes this 0 but leaves the
      // injected volume below in place.
      const double vd = set(b.SakkouJikan[c]) ? b.SakkouJikan[c] * l * 0.0025 * b.SakkouWarimasi : 0.0;
      // The diameter is in millimetres and the volume in m3, hence the 1000. A 65 mm hole 5 m long
      // with a factor of 1 takes about 0.0166 m3, which at 0.005 m3 a minute adds about 3.3
      // minutes below.
      const double dm = s->Sakkoukei == NO_VALUE ? 0.0 : s->Sakkoukei / 1000.0;
      vg = dm * dm * kPi / 4.0 * l * b.TyuunyuuWarimasi;
      SakkouTyuunyuuRyou += bars * vd;
      TyuunyuuRyou += bars * vg;
    }
    if (set(b.RodSetudan))
      t += vg / 0.005 + joints * b.RodSetudan;
    else
      m_Err[106] = 1;
    // A bar with k couplers consists of k + 1 pieces, so k = 2 means three insertions and two
    // connections.
    const int k = CalcKappler(s->ZenL, -1);
    if (!set(b.TekkinSounyuu) || !set(b.TekkinSetuzoku))
      m_Err[106] = 1;
    else
      t += (k + 1) * b.TekkinSounyuu + k * b.TekkinSetuzoku;
    if (set(b.Senjou))
      t += b.Senjou;
    else
      m_Err[106] = 1;
    // A tier without any minutes adds no days; it must not reach the division by t below. Its
    // grout, if any, is already counted.
    if (t == 0.0) continue;
    // Hours of an unusable value leave the tier without days and say so.
    if (!Positive(b.SagyouJikan)) {
      m_Err[106] = 1;
      continue;
    }
    // With a pitch of 2.0 m there are 5 bars per 10 m; at 60 minutes a bar and 6 hours a day, 6
    // bars are done daily, so the tier adds 5 / 6 = 0.833 days.
    days += bars / (60.0 * b.SagyouJikan / t);
  }
  // Rounding waits until all tiers are summed, so rounding errors of single tiers do not add up.
  SakkouTyuunyuuRyou = RoundSekou(SakkouTyuunyuuRyou);
  TyuunyuuRyou = RoundSekou(TyuunyuuRyou);
  return RoundSekou(days);
}

// Prices the crew for one day, then multiplies by the days. One worker at 20,000, one at 18,000
// and two at 15,000 make 68,000 a day, or 34,000 for 0.5 days.
int CGaisanAirGurauto::KeisanRoumu(int detail, double days) {
  if (!HasTables()) return 0;
  struct Grade {
    int kind;
    const char* name;
    int flag;
  };
  // kind indexes both the crew table and the wage table; flag is the m_Err entry for a missing
  // wage.
  static constexpr Grade kGrades[3] = {{0, "世話役", 53}, {3, "特殊作業員", 56}, {4, "普通作業員", 57}};
  CUtiwake table;
  table.SetTitle(1, "", "労務費1日当たり単価表", "", "");
  int daily = 0;
  for (const Grade& g : kGrades) {
    // A missing crew count (-1) is taken as 0. Such a grade gets no row, yet its missing wage is
    // still flagged.
    const int count = std::max(m_pBugaAirGurauto->Hensei[g.kind], 0);
    int rate = m_pTanka->RoumuTanka[g.kind];
    if (rate == -1) {
      m_Err[g.flag] = 1;
      rate = 0;
    }
    const int amount = RoundKingaku(static_cast<double>(rate) * count);
    daily = AddYen(daily, amount);
    if (detail && count != 0)
      AddKoujihi(table.AryKoujihi, "", g.name, "", "", "人", count, rate, amount, "", "", 0, -1, 0);
  }
  const int cost = RoundKingaku(daily * days);
  if (detail) {
    // The closing row has to be in the table before Copy hands it to the summary row, because the
    // table is local to this call.
    AddKei(table, daily);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "削孔・注入・鉄筋挿入工", "労務費", "", "日", days, daily, cost, "", "", -1, 0, 1)
        ->Utiwake.Copy(table);
  }
  return cost;
}

// Prices the wearing parts per metre, then multiplies by the length from GetSigmaLB10. A part at
// 12,000 with a wear rate of 0.02 costs 240 a metre, or 9,600 over 40 m.
int CGaisanAirGurauto::KeisanSonmou(int detail) {
  if (!HasTables()) return 0;
  CUtiwake table;
  table.SetTitle(1, "", "消耗材料費1m当たり単価表", Format("φ%.1lfmm", GetSakkoukei()), "");
  int perM = 0;
  for (int k = 0; k < 6; ++k) {
    double rate = m_pBugaAirGurauto->Syoumouritu[k];
    if (rate == NO_VALUE) {
      m_Err[108] = 1;
      rate = 0.0;
    }
    const CDataZairyou& rec = m_pTanka->Sonmou.SonmouBuhin[40 + k];
    // A record without a name is an unused place and costs nothing. Its wear rate has been checked
    // by then, so flag 108 can still come from it.
    if (rec.Meisyou.IsEmpty()) continue;
    int price = rec.Tanka;
    if (price == -1) {
      m_Err[105] = 1;
      price = 0;
    }
    const int amount = RoundKingaku(price * rate);
    perM = AddYen(perM, amount);
    if (!detail) continue;
    // The first five parts list their wear rate as the quantity. The sixth is listed as a lump
    // sum, with rate and price written out in the text.
    if (k < 5)
      AddKoujihi(table.AryKoujihi, "", rec.Meisyou, rec.Kikaku, "", rec.Tani, rate, price, amount, "", "", 2, -1, 0);
    else
      AddKoujihi(table.AryKoujihi, "", rec.Meisyou,
                 Format("%.6lf%s/m×%d円/%s", rate, rec.Tani.c_str(), price, rec.Tani.c_str()), rec.Kikaku, "式", 1.0, -1,
                 amount, "", "", 2, -1, 0);
  }
  const double sigma = GetSigmaLB10();
  // An unset or non-finite length counts as 0 here, so it cannot spread into the cost.
  const double length = sigma == NO_VALUE || !std::isfinite(sigma) ? 0.0 : RoundSekou(sigma);
  const int cost = RoundKingaku(perM * length);
  if (detail) {
    AddKei(table, perM);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "消耗材料費", "", "m", length, perM, cost, "", "", -1, 0, 1)->Utiwake.Copy(table);
  }
  return cost;
}

// Charges one of each machine for every working day, whatever the tiers look like. A machine
// without a price is flagged and still listed, at 0.
int CGaisanAirGurauto::KeisanUnten(int detail, double days) {
  if (!HasTables()) return 0;
  struct Machine {
    const char* name;
    const char* spec;
    const char* remark;
    int index;
    int flag;
  };
  // index is the place in KikaiTanka and flag the m_Err entry, so the order of the lines affects
  // just the order of the rows.
  static constexpr Machine kMachines[8] = {
      {"デュアルモードドリル", "油圧式、75kW", "空気圧縮機付", 10, 102},
      {"グラウトミキサー", "2kW、200l×2槽式", "", 14, 72},
      {"グラウトポンプ", "4.0kW、2～20l/分", "", 17, 73},
      {"給水ポンプ", "口径50mm、揚程10m、0.8kW", "", 18, 76},
      {"発動発電機", "25kVA、23kW", "", 32, 70},
      {"グラウト流量圧力測定装置", "60l/分", "", 38, 103},
      {"高圧洗浄機", "3.7kW", "", 39, 104},
      {"水槽", "5m^3", "", 21, 77},
  };
  CUtiwake table;
  table.SetTitle(1, "", "機械損料1日当たり単価表", "", "");
  int daily = 0;
  for (const Machine& m : kMachines) {
    int price = m_pTanka->KikaiTanka[m.index];
    if (price == -1) {
      m_Err[m.flag] = 1;
      price = 0;
    }
    const int amount = RoundKingaku(price * 1.0);
    daily = AddYen(daily, amount);
    if (detail) AddKoujihi(table.AryKoujihi, "", m.name, m.spec, "", "日", 1.0, price, amount, m.remark, "", 1, -1, 0);
  }
  const int cost = RoundKingaku(daily * days);
  if (detail) {
    AddKei(table, daily);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "機械損料", "", "日", days, daily, cost, "", "", -1, 0, 1)->Utiwake.Copy(table);
  }
  return cost;
}

// Prices both grout volumes together. They come from KeisanSagyouTime and are 0 if it has not run.
int CGaisanAirGurauto::KeisanTyuunyuu(int detail) {
  if (!HasTables()) return 0;
  int price = m_pTanka->Zairyou.TyuunyuuTanka;
  if (price == -1) {
    m_Err[116] = 1;
    price = 0;
  }
  const double volume = RoundSekou(SakkouTyuunyuuRyou + TyuunyuuRyou);
  const int cost = RoundKingaku(price * volume);
  if (detail) {
    CUtiwake table;
    table.SetTitle(1, "", "注入材料費1m^3当たり単価表", "", "");
    AddKoujihi(table.AryKoujihi, "", "注入材料", m_pTanka->Zairyou.TyuunyuuKikaku, "", "m^3", 1.0, price, price, "", "", 4,
               -1, 0);
    AddKei(table, price);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "注入材料費", "", "m^3", volume, price, cost, "", "", -1, 0, 1)
        ->Utiwake.Copy(table);
  }
  return cost;
}

// Adds the water mixed into the grout, which follows the grout volumes, to the cleaning water,
// which follows the days. Either rate being unset drops its part and raises the same flag, 109.
int CGaisanAirGurauto::KeisanYousui(int detail, double days) {
  if (!HasTables()) return 0;
  const CBugaAirGurauto& b = *m_pBugaAirGurauto;
  double wg = 0.0;
  if (b.Suiryou != NO_VALUE)
    wg = RoundSekou((SakkouTyuunyuuRyou + TyuunyuuRyou) * b.Suiryou);
  else
    m_Err[109] = 1;
  double ww = 0.0;
  if (b.SenjouYousui != NO_VALUE)
    ww = RoundSekou(days * b.SenjouYousui);
  else
    m_Err[109] = 1;
  // An unset water price counts 0 without a flag.
  const int price = m_pTanka->Zairyou.YousuiTanka == -1 ? 0 : m_pTanka->Zairyou.YousuiTanka;
  const int a1 = RoundKingaku(price * wg);
  const int a2 = RoundKingaku(price * ww);
  // Priced from the combined volume, so it can differ slightly from a1 + a2, which are rounded
  // separately.
  const int cost = RoundKingaku(price * (wg + ww));
  if (detail) {
    CUtiwake table;
    table.SetTitle(10, "", "用水費内訳書（施工10m当たり）", "", "");
    AddKoujihi(table.AryKoujihi, "", "注入材中の水量",
               Format("(%.3lf+%.3lf)×%.2lf", SakkouTyuunyuuRyou, TyuunyuuRyou, b.Suiryou), "", "m^3", wg, price, a1, "",
               "", 4, -1, 0);
    AddKoujihi(table.AryKoujihi, "", "洗浄及び清掃用水", Format("%.3lf×%.3lf", b.SenjouYousui, days), "", "m^3", ww, price,
               a2, "", "", 4, -1, 0);
    AddKei(table, cost);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "用水費", "", "m^3", wg + ww, price, cost, "", "", -1, 0, 1)
        ->Utiwake.Copy(table);
  }
  return cost;
}

// Litres are power times rate times hours a day times days: 75 kW at 0.1 for 6 hours over 0.5 days
// is 22.5 l.
int CGaisanAirGurauto::KeisanNenryou(int detail, double days) {
  if (!HasTables()) return 0;
  const CBugaAirGurauto& b = *m_pBugaAirGurauto;
  const double h = b.SagyouJikan;
  struct Source {
    double kw;
    double rate;
    const char* name;
    const char* spec;
    const char* remark;
  };
  // The remarks are format strings that take the rate and then the hours, both as doubles. The
  // power also appears in the texts, so a changed kw means changing spec and remark too.
  const Source sources[3] = {
      {75.0, b.DrillNenryou, "軽油", "デュアルモードドリルの動力 油圧式、75kW", "75kW×%.3lf×%.1lfh"},
      {22.0, b.CompNenryou, "", "デュアルモードドリルの空気圧縮機 22kW", "22kW×%.3lf×%.1lfh"},
      {23.0, b.GeneNenryou, "", "発動発電機 25kVA、23kW", "23kW×%.3lf×%.1lfh"},
  };
  int price = m_pTanka->Zairyou.NenryouTanka;
  if (price == -1) {
    m_Err[101] = 1;
    price = 0;
  }
  double f[3] = {};
  int a[3] = {};
  for (int k = 0; k < 3; ++k) {
    // An unset rate drops one source; unset hours drop all three.
    if (sources[k].rate == NO_VALUE || h == NO_VALUE)
      m_Err[110] = 1;
    else
      f[k] = RoundSekou(sources[k].kw * sources[k].rate * h * days);
    a[k] = RoundKingaku(price * f[k]);
  }
  const double sum = f[0] + f[1] + f[2];
  const int cost = RoundKingaku(price * sum);
  if (detail) {
    CUtiwake table;
    table.SetTitle(10, "", "燃料費内訳書（施工10m当たり）", "", "");
    for (int k = 0; k < 3; ++k)
      AddKoujihi(table.AryKoujihi, "", sources[k].name, sources[k].spec, "", "l", f[k], price, a[k],
                 Format(sources[k].remark, sources[k].rate, h), "×施工日数", 4, -1, 0);
    AddKei(table, cost);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "燃料費", "", "l", sum, price, cost, "", "", -1, 0, 1)->Utiwake.Copy(table);
  }
  return cost;
}

// Lists the item as subject to separate agreement, without quantity or price, and adds nothing to
// the total.
int CGaisanAirGurauto::KeisanSlime(int detail) {
  if (detail)
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "スライム処理費", "", "m^3", NO_VALUE, -1, -1, "別途協議", "", -1, 0, 0);
  return 0;
}

// The second argument selects the work's line in kWorks, its output, crew, tool and miscellaneous
// share.
int CGaisanAirGurauto::KeisanSyori(int detail) { return KeisanHead(detail, 0); }
int CGaisanAirGurauto::KeisanSimetuke(int detail) { return KeisanHead(detail, 1); }
int CGaisanAirGurauto::KeisanSiken(int detail) { return KeisanHead(detail, 2); }

// Prices a batch of w.per bars, divides down to one bar and multiplies by the bars per 10 m. At 50
// bars a day, 100 bars take 2 days; two workers at 15,000 then cost 60,000, which is 600 a bar and
// 3,000 for 5 bars, before tools and miscellaneous costs.
int CGaisanAirGurauto::KeisanHead(int detail, int work) {
  if (!HasTables()) return 0;
  const CBugaAirGurauto& b = *m_pBugaAirGurauto;
  struct Work {
    int per;
    const char* title;
    const char* name;
    int koumoku;
    int outFlag;
  };
  static constexpr Work kWorks[3] = {
      {100, "頭部処理工100本当たり単価表", "頭部処理工", 4, 112},
      {100, "頭部締付工100本当たり単価表", "頭部締付工", 3, 113},
      {10, "確認試験工10本当たり単価表", "確認試験工", 5, 114},
  };
  const Work& w = kWorks[work];
  // Only the rope (0) and single-tube (1) scaffolds have columns; another
  // value finds no output and no crew.
  const int sa = m_pJoukenGaisan ? m_pJoukenGaisan->SagyouAsiba : -1;
  const bool known = sa == 0 || sa == 1;
  const double out = !known ? NO_VALUE
                     : work == 0 ? b.SyoriNouritu[sa]
                     : work == 1 ? b.SimetukeNouritu[sa]
                                 : b.SikenNouritu[sa];
  double days = 0.0;
  if (Positive(out))
    days = RoundSekou(w.per / out);
  else
    m_Err[w.outFlag] = 1;
  // Points to rows of five counts: the row is the scaffold, the column the grade's kind.
  const int(*crews)[5] = work == 0 ? b.SyoriHensei : work == 1 ? b.SimetukeHensei : b.SikenHensei;
  struct Grade {
    int kind;
    const char* name;
    int flag;
  };
  static constexpr Grade kGrades[4] = {{0, "世話役", 53}, {2, "法面工", 55}, {3, "特殊作業員", 56}, {4, "普通作業員", 57}};
  CUtiwake table;
  table.SetTitle(w.per, "", w.title, known ? (sa == 0 ? "ロープ足場" : "単管足場") : "", "");
  int labour = 0;
  for (const Grade& g : kGrades) {
    if (work != 2 && g.kind == 3) continue;  // the head works have no special worker
    // An unknown scaffold must not index crews, so its count becomes -1, the same as an unset one,
    // and the grade costs nothing.
    const int count = known ? crews[sa][g.kind] : -1;
    const double q = count == -1 ? 0.0 : RoundSekou(count * days);
    int rate = m_pTanka->RoumuTanka[g.kind];
    if (rate == -1) {
      m_Err[g.flag] = 1;
      rate = 0;
    }
    const int amount = RoundKingaku(rate * q);
    labour = AddYen(labour, amount);
    if (detail && q != 0.0) AddKoujihi(table.AryKoujihi, "", g.name, "", "", "人", q, rate, amount, "", "", 0, -1, 0);
  }
  int x = 0;
  // Tightening adds the torque wrench and testing the jack, both charged by the day; treatment
  // uses no tool.
  if (work != 0) {
    const int index = work == 1 ? 23 : 25;
    int price = m_pTanka->KikaiTanka[index];
    if (price == -1) {
      m_Err[work == 1 ? 78 : 79] = 1;
      price = 0;
    }
    x = RoundKingaku(price * days);
    if (detail) {
      if (work == 1)
        AddKoujihi(table.AryKoujihi, "", "トルクレンチ損料", "", "", "日", days, price, x, "", "", 0, -1, 0);
      else
        AddKoujihi(table.AryKoujihi, "", "ジャッキ賃料", "センターホール式", "", "日", days, price, x, "", "", 1, -1, 0);
    }
  }
  const int sub = AddYen(labour, x);
  // The share is taken on labour alone, without the tool cost x. For tightening the value read
  // here goes unused.
  const int rate = work == 0 ? b.SyoriZatuhi : b.SikenZatuhi;
  // Head tightening carries no miscellaneous costs.
  const int sum = work == 1 ? sub : KeisanGoukei(sub, labour, std::max(rate, 0));
  // Integer division drops the fraction of a yen: 60,050 / 100 gives 600.
  const int perUnit = sum / w.per;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i)
    if (Positive(GetSakkoutyou(i)->Pitch)) bars += 10.0 / GetSakkoutyou(i)->Pitch;
  double n = RoundSekou(bars);
  if (work == 2) {
    if (b.SikenMaxRitu == -1 || b.SikenMinHonsuu == -1) {
      n = 0.0;
      m_Err[114] = 1;
    } else {
      // The share is taken on the unrounded bar count and then raised to the minimum: 3 % of 5
      // bars is 0.15, so a minimum of 3 makes it 3 tests.
      n = RoundSekou(b.SikenMaxRitu * bars / 100.0);
      if (b.SikenMinHonsuu > n) n = b.SikenMinHonsuu;
    }
  }
  const int cost = RoundKingaku(perUnit * n);
  if (detail) {
    if (work != 1)
      AddKoujihi(table.AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, AddYen(sum, -static_cast<long long>(sub)),
                 Format("労務費の%d％", std::max(rate, 0)), "", -1, 9, 0);
    AddKei(table, sum);
    AddKoujihi(m_Soukatu.AryKoujihi, "", w.name, "", "", "本", n, perUnit, cost, "", "", -1, w.koumoku, 1)
        ->Utiwake.Copy(table);
  }
  return cost;
}

// Charges the fee per metre on the same length as the consumables. An unset fee is flagged, and
// the row is listed at 0.
int CGaisanAirGurauto::KeisanTokkyo(int detail) {
  if (!HasTables()) return 0;
  const double sigma = GetSigmaLB10();
  const double length = sigma == NO_VALUE || !std::isfinite(sigma) ? 0.0 : RoundSekou(sigma);
  int rate = m_pBugaAirGurauto->Tokkyoryou;
  if (rate == -1) {
    m_Err[115] = 1;
    rate = 0;
  }
  const int cost = RoundKingaku(rate * length);
  if (detail) AddKoujihi(m_Soukatu.AryKoujihi, "", "特許料", "", "", "m", length, rate, cost, "", "", -1, 11, 0);
  return cost;
}
