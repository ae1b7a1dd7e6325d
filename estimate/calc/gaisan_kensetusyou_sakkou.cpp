// Drilling of the ministry-standard estimate: crane and drifter (one table for
// the whole drilling length) and the boring machines (one table per soil
// class drilled).
#include <algorithm>
#include <climits>
#include <cmath>

#include "estimate/calc/gaisan_kensetusyou.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

namespace {

const char* const kKei4 = "　　　　計";
const char* const kKei3 = "　　　計";  // closes the per-day tables of the crane step
// Indexed by the soil class of the loop in KeisanSakkouBoring, so the order must match the class
// columns of the drilling and wear tables.
const char* const kSoilNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
const char* const kHouhouNames[2] = {"単管削孔", "二重管削孔"};

// Limits the result to the int range like AddYen. With a negated second argument it adds:
// Diff(12000, 10000) is 2000, Diff(5000, -3000) is 8000.
int Diff(int total, int part) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(total) - part, INT_MIN, INT_MAX));
}

}  // namespace

// Works out the days for 10 m, prices labour and three machines for those days, adds the
// percentage and brings the total down to one metre. That price is multiplied by the drilling
// length in 10 m. At 40 m a day, d is 10 / 40 = 0.25.
int CGaisanKensetusyou::KeisanSakkouCrane(int detail) {
  if (!HasTables()) return 0;
  const CBugaKensetusyou& b = *m_pBugaKensetusyou;
  const CTanka& tk = *m_pTanka;
  // Days per 10 m; an unset or zero daily length is reported, not divided by.
  double d = 0.0;
  if (b.SakkouCrane > 0)
    d = RoundSekou(10.0 / b.SakkouCrane);
  else
    m_Err[1] = 1;
  CUtiwake table;
  CUtiwake* t = detail ? &table : nullptr;
  const CString phi = Format("φ%.1lfmm", GetSakkoukei());
  if (t) t->SetTitle(10, "", "削孔10m当たり単価表", phi, "");
  const int labour = KeisanRoumu(d, t);

  // Drifter with guide cell, per day.
  int charge = 0;
  int d1 = 0;
  // The checks are chained, so when both the factor and the price are missing only flag 6 is
  // raised. In either case the drifter costs 0.
  if (b.DrifterSonryou == NO_VALUE) {
    m_Err[6] = 1;
  } else if (tk.KikaiTanka[11] == -1) {
    m_Err[67] = 1;
  } else {
    charge = RoundKingaku(tk.KikaiTanka[11] * b.DrifterSonryou);
    d1 = KeisanGoukei(charge, charge, b.DrifterZatuhi);
  }
  // Rough-terrain crane, rented.
  int d2 = tk.KikaiTanka[49];
  if (d2 == -1) {
    m_Err[81] = 1;
    d2 = 0;
  }
  // Air compressor, per day.
  const int diesel = tk.Zairyou.NenryouTanka;
  int fuel = 0;
  // Litres per day times the price of a litre. Both are ints, so the product is formed in 64 bits
  // and limited before it is stored.
  if (b.CompNenryou == -1)
    m_Err[8] = 1;
  else if (diesel == -1)
    m_Err[101] = 1;
  else
    fuel = static_cast<int>(std::clamp<long long>(static_cast<long long>(b.CompNenryou) * diesel, INT_MIN, INT_MAX));
  int rental = 0;
  if (b.CompChinryou == NO_VALUE)
    m_Err[9] = 1;
  else if (tk.KikaiTanka[37] == -1)
    m_Err[69] = 1;
  else
    rental = RoundKingaku(tk.KikaiTanka[37] * b.CompChinryou);
  // The negated argument makes this the sum of fuel and rental, on which the compressor's own
  // percentage is then taken.
  const int fr = Diff(fuel, -rental);
  const int d3 = KeisanGoukei(fr, fr, b.CompZatuhi);

  const int m1 = RoundKingaku(d1 * d);
  const int m2 = RoundKingaku(d2 * d);
  const int m3 = RoundKingaku(d3 * d);
  // Kept in 64 bits until labour has been added, so the limit is applied once to the whole sum
  // rather than to partial sums.
  const long long m = static_cast<long long>(m1) + m2 + m3;
  const int lm = static_cast<int>(std::clamp<long long>(labour + m, INT_MIN, INT_MAX));
  const int total = KeisanGoukei(lm, lm, b.SakkouZatuhi[0]);
  // Per metre, with the fraction of a yen dropped: 123,456 for 10 m becomes 12,345.
  const int u = total / 10;
  const double sigma = GetSigmaLB10();
  // An unset or infinite length, such as a division by a zero pitch would give, counts as 0 and so
  // prices nothing.
  const double q = sigma == NO_VALUE || !std::isfinite(sigma) ? 0.0 : RoundSekou(sigma);
  const int amount = RoundKingaku(u * q);
  // All amounts and flags are settled by now; the rest only builds rows from them.
  if (!t) return amount;

  const char* drifterSpec = "空気式150kg級、フィード長4.0m";
  CKoujihiData* drifter = AddKoujihi(t->AryKoujihi, "", "ドリフタ（ガイドセル含む）損料", drifterSpec, "", "日", d, d1, m1,
                                     "", "", 1, -1, 1);
  CUtiwake& dt = drifter->Utiwake;
  dt.SetTitle(1, "", "ドリフタ（ガイドセル含む）運転１日当たり単価表", "", "");
  // Shows the stored factor and price as they are, while the amount is the checked one, so a
  // missing value appears beside an amount of 0.
  AddKoujihi(dt.AryKoujihi, "", "機械損料", drifterSpec, "", "供用日", b.DrifterSonryou, tk.KikaiTanka[11], charge, "", "",
             1, -1, 0);
  AddZatuhi(dt, Diff(d1, charge), Format("全体の%d％", b.DrifterZatuhi));
  AddKei(dt, d1, kKei3);

  AddKoujihi(t->AryKoujihi, "", "ラフテレーンクレーン賃料", "油圧伸縮ジブ型25t吊、排出ガス対策型", "", "日", d, d2, m2, "",
             "", 1, -1, 0);

  const char* compSpec1 = "可搬式スクリュー・エンジン掛";
  const char* compSpec2 = "18～19m^3/min、排出ガス対策型";
  CKoujihiData* comp = AddKoujihi(t->AryKoujihi, "", "空気圧縮機運転", compSpec1, compSpec2, "日", d, d3, m3, "", "", 1, -1, 1);
  CUtiwake& ct = comp->Utiwake;
  ct.SetTitle(1, "", "空気圧縮機運転１日当たり単価表", "", "");
  AddKoujihi(ct.AryKoujihi, "", "燃料費", "軽油", "", "l", static_cast<double>(b.CompNenryou), diesel, fuel, "", "", 3, -1,
             0);
  AddKoujihi(ct.AryKoujihi, "", "賃料", compSpec1, compSpec2, "供用日", b.CompChinryou, tk.KikaiTanka[37], rental, "", "",
             1, -1, 0);
  AddZatuhi(ct, Diff(d3, fr), Format("全体の%d％", b.CompZatuhi));
  AddKei(ct, d3, kKei3);

  AddZatuhi(*t, Diff(total, lm), Format("労務費、機械経費の%d％", b.SakkouZatuhi[0]));
  AddKei(*t, total, kKei4);
  CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "削孔工", "クレーンとドリフタの組合せ、" + phi, "", "m", q, u,
                                 amount, "", "", -1, 0, 1);
  // Copied last, after the machine rows have received their own tables and the closing lines are
  // in.
  row->Utiwake.Copy(table);
  return amount;
}

int CGaisanKensetusyou::KeisanSakkouBoringSkid(int detail) { return KeisanSakkouBoring(detail, false); }
int CGaisanKensetusyou::KeisanSakkouBoringCrawler(int detail) { return KeisanSakkouBoring(detail, true); }

// Runs the whole calculation once per soil class and adds up the amounts; with detail, each class
// drilled gets its own summary row and table. The two public methods differ only in the crawler
// argument, which selects tables, flags, tool records and the way the machine's day price is
// formed.
int CGaisanKensetusyou::KeisanSakkouBoring(int detail, bool crawler) {
  if (!HasTables()) return 0;
  const CBugaKensetusyou& b = *m_pBugaKensetusyou;
  const CTanka& tk = *m_pTanka;
  // Outside its two values the drilling method is read as single tube.
  const int houhou = m_pJoukenGaisan && m_pJoukenGaisan->BoringHouhou == 1 ? 1 : 0;
  const char* machine = crawler ? "ロータリーパーカッション式クローラ型" : "ロータリーパーカッション式スキッド型";
  const char* power = crawler ? "81kW級(エンジン式)" : "55kW級(モーター式)";
  // Entry 0 of the same table is the rate for the crane method.
  const int rate = b.SakkouZatuhi[crawler ? 2 : 1];
  // The tool records form adjoining blocks: 14 to 18 and 19 to 26 for the crawler, 27 to 31 and 32
  // to 39 for the skid type. Changing a count here would run into the next block.
  const int tools = houhou == 0 ? 5 : 8;
  // Crawler tools from record 14 (single) or 19 (double), skid from 27 or 32.
  const int firstTool = (crawler ? 14 : 27) + (houhou == 0 ? 0 : 5);
  int total = 0;
  for (int s = 0; s < 5; ++s) {
    const double lb = GetTotalLB(s);
    // A class without drilling is skipped before any lookup, so values missing for it raise no
    // flags.
    if (lb == NO_VALUE || !(lb > 0.0)) continue;
    // Already days per 10 m, so unlike the crane's daily length it is not divided into 10.
    double d = crawler ? b.SakkouCrawler[houhou][s] : b.SakkouSkid[houhou][s];
    if (d == NO_VALUE) {
      m_Err[crawler ? 3 : 2] = 1;
      d = 0.0;
    }
    CUtiwake table;
    CUtiwake* t = detail ? &table : nullptr;
    if (t) t->SetTitle(10, "", "削孔10m当たり単価表", kSoilNames[s], kHouhouNames[houhou]);
    const int labour = KeisanRoumu(d, t);
    // The machine uses the rounded days, while KeisanRoumu receives d itself and rounds after
    // multiplying by the crew.
    const double md = RoundSekou(d);

    // The machine's day price: built from fuel and charge for the crawler,
    // the charge alone for the skid type.
    const int diesel = tk.Zairyou.NenryouTanka;
    double fuelQ = NO_VALUE;
    int fuel = 0;
    int charge = 0;
    int dayPrice = 0;
    if (crawler) {
      if (diesel == -1)
        m_Err[101] = 1;
      else if (b.BoringNenryou == NO_VALUE)
        m_Err[12] = 1;
      else {
        // Litres per day. The 81.0 repeats the rating in the crawler's power text, so the two must
        // change together; a rate of 0.1 gives 81 * 0.1 * 6.2 = 50.22 before rounding.
        fuelQ = RoundSekou(81.0 * b.BoringNenryou * 6.2);
        fuel = RoundKingaku(diesel * fuelQ);
      }
      charge = tk.KikaiTanka[9];
      if (charge == -1) {
        m_Err[66] = 1;
        charge = 0;
      }
      const int fc = Diff(fuel, -charge);
      dayPrice = KeisanGoukei(fc, fc, b.BoringZatuhi);
    } else {
      // The stored price is used as it is, with no fuel and no percentage, which is why the skid
      // type gets no sub-table below.
      dayPrice = tk.KikaiTanka[8];
      if (dayPrice == -1) {
        m_Err[65] = 1;
        dayPrice = 0;
      }
    }
    const int mAmount = RoundKingaku(dayPrice * md);

    // Tool wear: priced, without miscellaneous costs.
    double wear[8] = {};
    for (int j = 0; j < tools; ++j) {
      const double w = houhou == 0 ? b.SonmouTankan[j][s] : b.SonmouNijuukan[j][s];
      if (w == NO_VALUE)
        m_Err[crawler ? 5 : 4] = 1;
      else
        wear[j] = w;
    }
    int price[8] = {};
    int toolAmount[8] = {};
    long long w = 0;
    for (int j = 0; j < tools; ++j) {
      const CDataZairyou& rec = tk.Sonmou.SonmouBuhin[firstTool + j];
      // A record without a name is an unused place: it adds no amount and its price is not
      // checked.
      if (rec.Meisyou.IsEmpty()) continue;
      price[j] = rec.Tanka;
      if (price[j] == -1) {
        m_Err[87] = 1;
        price[j] = 0;
      }
      toolAmount[j] = RoundKingaku(price[j] * wear[j]);
      w += toolAmount[j];
    }
    const long long lmLong = static_cast<long long>(labour) + mAmount;
    const int lm = static_cast<int>(std::clamp<long long>(lmLong, INT_MIN, INT_MAX));
    const int sub = static_cast<int>(std::clamp<long long>(lmLong + w, INT_MIN, INT_MAX));
    // Tool wear is in the sum but not in the base: the percentage is taken on labour and machine
    // only.
    const int tt = KeisanGoukei(sub, lm, rate);
    const int u = tt / 10;
    const double lb10 = GetTotalLB10(s);
    // A zero spacing upstream gives no finite length: nothing to price.
    const double q = lb10 == NO_VALUE || !std::isfinite(lb10) ? 0.0 : RoundSekou(lb10);
    const int amount = RoundKingaku(u * q);
    // Subtracting the negated amount adds it while keeping the total in the int range.
    total = Diff(total, -amount);
    if (!t) continue;

    CKoujihiData* mrow =
        AddKoujihi(t->AryKoujihi, "", "ボーリングマシン運転", machine, power, "日", md, dayPrice, mAmount, "", "", 1, -1,
                   crawler ? 1 : 0);
    if (crawler) {
      CUtiwake& dt = mrow->Utiwake;
      dt.SetTitle(1, "", "ボーリングマシン運転１日当たり単価表", "", "");
      AddKoujihi(dt.AryKoujihi, "", "燃料費", "", "", "l", fuelQ, diesel, fuel, "", "", 1, -1, 0);
      AddKoujihi(dt.AryKoujihi, "", "機械損料", machine, power, "日", 1.0, tk.KikaiTanka[9], charge, "", "", 1, -1, 0);
      AddZatuhi(dt, Diff(dayPrice, Diff(fuel, -charge)), Format("全体の%d％", b.BoringZatuhi));
      AddKei(dt, dayPrice, kKei4);
    }
    for (int j = 0; j < tools; ++j) {
      const CDataZairyou& rec = tk.Sonmou.SonmouBuhin[firstTool + j];
      // The same test as in the pricing loop, so the rows listed are the tools that were priced.
      if (rec.Meisyou.IsEmpty()) continue;
      AddKoujihi(t->AryKoujihi, "", "削孔材料", rec.Meisyou, rec.Kikaku, rec.Tani, wear[j], price[j], toolAmount[j], "",
                 "", 2, -1, 0);
    }
    AddZatuhi(*t, Diff(tt, sub), Format("労務費、機械経費の%d％", rate));
    AddKei(*t, tt, kKei4);
    CKoujihiData* row =
        AddKoujihi(m_Soukatu.AryKoujihi, "", "削孔工", machine, kSoilNames[s], "m", q, u, amount, "", "", -1, 0, 1);
    row->Utiwake.Copy(table);
  }
  return total;
}
