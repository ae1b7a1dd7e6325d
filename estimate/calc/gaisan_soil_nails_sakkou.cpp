// Drilling of the soil-nail estimate, class by class, with the consumable
// drilling parts and the running cost of the machine set per day.
#include <algorithm>
#include <climits>
#include <cmath>

#include "estimate/calc/gaisan_soil_nails.h"
#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

namespace {

const char* const kKei4 = "　　　　計";
const char* const kKei3 = "　　　計";  // closes the auxiliary machines' tables
// The soil class indexes this list, the drilled lengths and the master's drilling and wear tables
// alike.
const char* const kSoil[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
const char* const kPrefix[4] = {"クローラドリル、", "バックホウ式ドリル、", "クレーン式ドリル、", "ボーリングマシン（軽量型）、"};
// Positions of the five consumable parts in the price list; entry e belongs to row e of the
// master's wear quantities.
const int kSonmouRecords[5] = {46, 47, 50, 52, 53};
const char* const kCompSpec1 = "可搬式・スクリュー・エンジン掛";
const char* const kCompSpec2 = "17.0m^3/min、115kW";
const char* const kGeneSpec = "ディーゼルエンジン駆動、10kVA、13kW";
const char* const kBackhowSpec[4] = {"平積 0.35m^3、60kW", "平積 0.50m^3、74kW", "平積 0.60m^3、104kW", "平積 0.70m^3、116kW"};
// Must match the kW figures in kBackhowSpec, entry by entry, since the fuel quantity is computed
// from these.
const double kBackhowKw[4] = {60, 74, 104, 116};
// In the order of the crane prices from KikaiTanka[40] on, so one size index picks both the text
// and the price.
const char* const kCraneSpec[9] = {"油圧式 4.9t吊り", "油圧式 10～11t吊り", "油圧式 16t吊り", "油圧式 20t吊り", "油圧式 25t吊り",
                                   "油圧式 30t吊り", "油圧式 35t吊り", "油圧式 45t吊り", "油圧式 50t吊り"};

// The second operand is 64-bit so that callers can pass a sum that was never cut to int.
int Diff(int a, long long b) { return static_cast<int>(std::clamp<long long>(a - b, INT_MIN, INT_MAX)); }

}  // namespace

// The four entry points fix the machine index that selects crew, drilling rate, flags and texts: 0
// crawler, 1 backhoe, 2 crane, 3 light boring machine.
int CGaisanSoilNails::KeisanSakkouCrawler(int m, int d, CPtrArray* l) { return KeisanSakkou(m, d, l, 0); }
int CGaisanSoilNails::KeisanSakkouBackhow(int m, int d, CPtrArray* l) { return KeisanSakkou(m, d, l, 1); }
int CGaisanSoilNails::KeisanSakkouCrane(int m, int d, CPtrArray* l) { return KeisanSakkou(m, d, l, 2); }
int CGaisanSoilNails::KeisanSakkouBoringLight(int m, int d, CPtrArray* l) { return KeisanSakkou(m, d, l, 3); }

// For each soil class with drilled length, builds the price of 10 m of drilling from labour, worn
// parts and machine running plus a share, then scales it to the class's length. The return value
// is the sum over the classes.
int CGaisanSoilNails::KeisanSakkou(int makeRows, int withDays, CPtrArray* lengths, int machine) {
  if (!HasTables() || !lengths || lengths->GetSize() == 0) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  static constexpr int kGrades[4] = {0, 2, 3, 4};
  int price[5] = {};
  // Fetched once ahead of the loop, as labour prices do not depend on the soil. Grade 1 has no
  // part in drilling and stays 0.
  for (int g : kGrades) price[g] = RoumuPrice(g);
  const double firstL = static_cast<const CSakkoutyou*>(lengths->GetAt(0))->ZenL;
  const CString phi = Format("φ%.1lfmm", GetSakkoukei());
  const int p = b.SakkouZatuhi;
  int result = 0;
  for (int g = 0; g < 5; ++g) {
    const double raw = GetDosituL10(g, NO_VALUE);
    const double lg = raw == NO_VALUE || !std::isfinite(raw) ? 0.0 : raw;
    // A class without length is passed over before its rate is read, so an unset rate raises no
    // flag for soil that does not occur.
    if (lg == 0.0) continue;
    // This value is used as machine days per 10 m, not as output per day: at 0.5, a crew of 2
    // gives 1.0 person-days, and a daily machine cost of 80,000 gives 40,000.
    double dd = b.SakkouNouritu[machine][g];
    const bool dSet = dd != NO_VALUE;
    if (!dSet) {
      m_Err[118 + machine] = 1;
      dd = 0.0;
    }
    CUtiwake table;
    CUtiwake* t = makeRows ? &table : nullptr;
    table.SetTitle(10, "", "削孔10m当たり単価表（簡易二重管）", CString(kPrefix[machine]) + kSoil[g], "");
    int labour = 0;
    for (int k : kGrades) {
      const int n = b.Hensei[machine][k];
      // The quantity is rounded before it is priced, so the amount follows from the figure shown.
      // A crew of -1 counts as none.
      const double q = n == -1 ? 0.0 : RoundSekou(n * dd);
      const int a = RoundKingaku(price[k] * q);
      labour += a;
      if (t && q != 0.0) {
        static const char* const names[5] = {"世話役", "", "法面工", "特殊作業員", "普通作業員"};
        AddKoujihi(t->AryKoujihi, "", names[k], "", "", "人", q, price[k], a, "", "", 0, -1, 0);
      }
    }
    // The row is added before its cost is known: KeisanSakkouSonmou writes its table into this
    // row, and the price and amount are filled in afterwards.
    CKoujihiData* wearRow =
        t ? AddKoujihi(t->AryKoujihi, "", "損耗部品費", phi, "", "m", 10.0, 0, 0, "", "", 2, -1, 1) : nullptr;
    const int u = KeisanSakkouSonmou(makeRows, wearRow, g, firstL);
    if (wearRow) {
      // u is the cost of 10 m, so the price per metre loses the remainder while the amount keeps
      // it: 12,345 shows as 1,234 and 12,345.
      wearRow->Tanka = u / 10;
      wearRow->Kingaku = u;
    }
    CKoujihiData* machineRow =
        t ? AddKoujihi(t->AryKoujihi, "", "削孔機械運転", "150kg級", "", "日", dd, 0, 0, "", "", 1, -1, 1) : nullptr;
    int c = 0;
    // The daily cost does not vary with the soil, but the call is repeated for each class because
    // each machine row gets its own attached table.
    switch (machine) {
      case 0: c = KeisanUntenCrawler(makeRows, machineRow); break;
      case 1: c = KeisanUntenBackhow(makeRows, machineRow); break;
      case 2: c = KeisanUntenCrane(makeRows, machineRow); break;
      default: c = KeisanUntenBoringLight(makeRows, machineRow); break;
    }
    const int gm = RoundKingaku(c * dd);
    if (machineRow) {
      machineRow->Tanka = c;
      machineRow->Kingaku = gm;
    }
    // The share is of labour and machine running, not of the consumables.
    const long long sub = static_cast<long long>(labour) + u + gm;
    const int n = KeisanGoukei(static_cast<int>(std::min<long long>(sub, INT_MAX)),
                               static_cast<int>(std::min<long long>(static_cast<long long>(labour) + gm, INT_MAX)), p);
    // Taken from the price of 10 m, not from the n / 10 shown on the row: 54,321 over 25 m is
    // 135,802.5 before rounding, whereas 5,432 x 25 would be 135,800.
    const int k = RoundKingaku(n * lg / 10.0);
    result = static_cast<int>(std::clamp<long long>(static_cast<long long>(result) + k, INT_MIN, INT_MAX));
    double rate = NO_VALUE, wd = NO_VALUE, cd = NO_VALUE;
    // Follows AddWorkRow, except that the days per metre come directly from the days per 10 m: 0.5
    // gives 0.05, and 60 m then take 3 days before rounding.
    if (withDays) {
      rate = 0.0;
      if (dSet)
        rate = RoundSekou(dd / 10.0);
      else
        m_DaysErr[4 + machine] = 1;
      wd = RoundDays(rate * lg);
      const double koyomi = m_pJoukenGaisan ? m_pJoukenGaisan->GetKoyomiRate() : NO_VALUE;
      cd = koyomi == NO_VALUE || !std::isfinite(koyomi) ? 0.0 : RoundDays(koyomi * wd);
      m_DaysGoukei += wd;
      m_KoyomiGoukei += cd;
    }
    // Cost and days are already booked, so without rows the loop can move on to the next class.
    if (!t) continue;
    AddKoujihi(t->AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, Diff(n, sub), "労務費、削孔機械運転",
               Format("の%d％", p), -1, 9, 0);
    AddKoujihi(t->AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, n, "", "", -1, 10, 0);
    const CString spec = CString(kSoil[g]) + "、" + phi;
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "削孔工", spec, "", "m", lg, n / 10, k, "", "", -1, 7, 1);
    if (withDays) row->SetDataDays("削孔工", spec, "", "m", lg, n / 10, k, rate, wd, cd, "", "");
    // The table is local to this pass, so its contents have to be copied into the summary row
    // before the pass ends.
    row->Utiwake.Copy(table);
  }
  return result;
}

// Adds up the parts worn per 10 m of drilling in soil class g. Rows go into the caller's row if
// there is one; the cost is the same either way.
int CGaisanSoilNails::KeisanSakkouSonmou(int makeRows, CKoujihiData* row, int g, double) {
  if (!HasTables() || g < 0 || g >= 5) return 0;
  CUtiwake* t = makeRows && row ? &row->Utiwake : nullptr;
  if (t) t->SetTitle(10, "", "消耗部品単価表（削孔10m当たり）", kSoil[g], "");
  int result = 0;
  for (int e = 0; e < 5; ++e) {
    double w = m_pBugaSoilNails->Sonmou[e][g];
    // Tested before the part's name, so an unset quantity raises its flag even for a part that is
    // then skipped.
    if (w == NO_VALUE) {
      m_Err[122] = 1;
      w = 0.0;
    }
    const CDataZairyou& rec = m_pTanka->Sonmou.SonmouBuhin[kSonmouRecords[e]];
    // A part without a name is left out entirely: no cost, no row and no flag for its price.
    if (rec.Meisyou.IsEmpty()) continue;
    int price = rec.Tanka;
    if (price == -1) {
      m_Err[130] = 1;
      price = 0;
    }
    const int a = RoundKingaku(price * w);
    result += a;
    if (t) AddKoujihi(t->AryKoujihi, "", rec.Meisyou, rec.Kikaku, "", rec.Tani, w, price, a, "", "", 2, -1, 0);
  }
  if (t) AddKoujihi(t->AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, result, "", "", -1, 10, 0);
  return result;
}

int CGaisanSoilNails::KeisanUntenCrawler(int m, CKoujihiData* row) { return KeisanUntenSet(m, row, 0); }
int CGaisanSoilNails::KeisanUntenBackhow(int m, CKoujihiData* row) { return KeisanUntenSet(m, row, 1); }
int CGaisanSoilNails::KeisanUntenCrane(int m, CKoujihiData* row) { return KeisanUntenSet(m, row, 2); }
int CGaisanSoilNails::KeisanUntenBoringLight(int m, CKoujihiData* row) { return KeisanUntenSet(m, row, 3); }
// The auxiliary index is 0 for the generator, 1 for the compressor and 2 for the base backhoe.
int CGaisanSoilNails::KeisanUntenHatuden(int m, CKoujihiData* row) { return KeisanUntenAux(m, row, 0); }
int CGaisanSoilNails::KeisanUntenAssyuku(int m, CKoujihiData* row) { return KeisanUntenAux(m, row, 1); }
int CGaisanSoilNails::KeisanUntenBackhow2(int m, CKoujihiData* row) { return KeisanUntenAux(m, row, 2); }

// One day of the machine set is the drill plus its auxiliaries: a compressor for each machine, a
// generator for any but the crawler, a backhoe for the backhoe drill and a truck crane for the
// crane drill.
int CGaisanSoilNails::KeisanUntenSet(int makeRows, CKoujihiData* row, int machine) {
  if (!HasTables()) return 0;
  static constexpr const char* kTitles[4] = {"クローラドリル運転1日当たり単価表", "バックホウ式ドリル運転1日当たり単価表",
                                             "クレーン式ドリル運転1日当たり単価表",
                                             "ボーリングマシン（軽量型）運転1日当たり単価表"};
  static constexpr const char* kNames[4] = {"クローラドリル", "削孔機", "削孔機", "ボーリングマシン"};
  static constexpr const char* kSpecs[4] = {"空気式非搭乗式、150kg級", "ドリフタ、150kg級", "ドリフタ、150kg級",
                                            "軽量型、150kg級"};
  // Price-list positions of the drills. They are not consecutive, unlike the flags 61 to 64, so
  // both mappings are needed.
  static constexpr int kIndex[4] = {2, 3, 4, 7};
  CUtiwake* t = makeRows && row ? &row->Utiwake : nullptr;
  if (t) t->SetTitle(1, "", kTitles[machine], "", "");
  long long sum = 0;
  // Adds to the sum with or without a table. The quantity is one day, so price and amount are
  // equal.
  auto line = [&](const char* name, const CString& k1, const CString& k2, int price, bool own) -> CKoujihiData* {
    sum += price;
    return t ? AddKoujihi(t->AryKoujihi, "", name, k1, k2, "日", 1.0, price, price, "", "", 1, -1, own ? 1 : 0) : nullptr;
  };
  int drill = m_pTanka->KikaiTanka[kIndex[machine]];
  if (drill == -1) {
    m_Err[61 + machine] = 1;
    drill = 0;
  }
  line(kNames[machine], kSpecs[machine], "", drill, false);
  // An auxiliary's row is made first and filled with its cost after.
  auto aux = [&](const char* name, const CString& k1, const CString& k2, int which) {
    CKoujihiData* r = t ? AddKoujihi(t->AryKoujihi, "", name, k1, k2, "日", 1.0, 0, 0, "", "", 1, -1, 1) : nullptr;
    // The auxiliary writes its own table into the row just made; with a null row it returns the
    // cost alone.
    const int cost = KeisanUntenAux(makeRows, r, which);
    sum += cost;
    if (r) r->Tanka = r->Kingaku = cost;
  };
  if (machine != 0) aux("発動発電機", kGeneSpec, "", 0);
  aux("空気圧縮機", kCompSpec1, kCompSpec2, 1);
  if (machine == 1) {
    const int size = m_pJoukenGaisan ? m_pJoukenGaisan->BackhowSize : 0;
    aux("バックホウ", size >= 0 && size < 4 ? kBackhowSpec[size] : "", "", 2);
  }
  if (machine == 2) {
    const int size = m_pJoukenGaisan ? m_pJoukenGaisan->TruckCrane : -1;
    // Checked before either array is indexed. An unknown size ends up like an unset price, with
    // flag 80 and a cost of 0.
    const bool known = size >= 0 && size < 9;
    int crane = known ? m_pTanka->KikaiTanka[40 + size] : -1;
    if (crane == -1) {
      m_Err[80] = 1;
      crane = 0;
    }
    line("トラッククレーン", known ? kCraneSpec[size] : "", "", crane, false);
  }
  const int total = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  if (t) AddKoujihi(t->AryKoujihi, "", kKei4, "", "", "", NO_VALUE, -1, total, "", "", -1, 10, 0);
  return total;
}

// A day of an auxiliary is operator, fuel and rental plus a share on their sum. Each item keeps
// quantity, price and amount at 0 unless its inputs are set, so a gap shows as a zero row.
int CGaisanSoilNails::KeisanUntenAux(int makeRows, CKoujihiData* row, int aux) {
  if (!HasTables()) return 0;
  const CBugaSoilNails& b = *m_pBugaSoilNails;
  const int size = m_pJoukenGaisan ? m_pJoukenGaisan->BackhowSize : -1;
  const bool sized = size >= 0 && size < 4;
  // Operator of the base backhoe.
  double oq = 0.0;
  int op = 0, o = 0;
  // Only the backhoe has an operator line. The price is tested before the quantity, so at most one
  // of the two flags is raised here.
  if (aux == 2) {
    if (m_pTanka->UntensyuTanka == -1) {
      m_Err[58] = 1;
    } else if (b.BackhowUntensyu == NO_VALUE) {
      m_Err[123] = 1;
    } else {
      oq = b.BackhowUntensyu;
      op = m_pTanka->UntensyuTanka;
      o = RoundKingaku(op * oq);
    }
  }
  // Fuel.
  const double fuelValue = aux == 0 ? b.GeneNenryou : aux == 1 ? b.CompNenryou : b.BackhowNenryou;
  double fq = 0.0;
  int fp = 0, f = 0;
  if (m_pTanka->Zairyou.NenryouTanka == -1) {
    m_Err[101] = 1;
  } else if (fuelValue == NO_VALUE || (aux == 2 && !sized)) {
    m_Err[123] = 1;
  } else {
    // The backhoe's fuel depends on its engine: size 1 with a value of 0.15 gives 74 x 0.15 x 7.0
    // = 77.7 l. For the other two the master value is already the day's quantity.
    fq = aux == 2 ? RoundSekou(kBackhowKw[size] * fuelValue * 7.0) : fuelValue;
    fp = m_pTanka->Zairyou.NenryouTanka;
    f = RoundKingaku(fp * fq);
  }
  // Rental. An unpriced backhoe rental raises the flag of the backhoe drill's
  // machine set, the nearest message naming a backhoe.
  const int rentIndex = aux == 0 ? 30 : aux == 1 ? 35 : (sized ? 26 + size : -1);
  const int rentFlag = aux == 0 ? 70 : aux == 1 ? 69 : 62;
  const double rentQ = aux == 0 ? b.GeneChinryou : aux == 1 ? b.CompChinryou : b.BackhowChinryou;
  double rq = 0.0;
  int rp = 0, r = 0;
  // The index is tested first because it is -1 for a backhoe of unknown size; a size of 2 would
  // read entry 28.
  if (rentIndex < 0 || m_pTanka->KikaiTanka[rentIndex] == -1) {
    m_Err[rentFlag] = 1;
  } else if (rentQ == NO_VALUE) {
    m_Err[123] = 1;
  } else {
    rq = rentQ;
    rp = m_pTanka->KikaiTanka[rentIndex];
    r = RoundKingaku(rp * rq);
  }
  const long long s = static_cast<long long>(o) + f + r;
  const int si = static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
  const int rate = aux == 0 ? b.GeneZatuhi : aux == 1 ? b.CompZatuhi : b.BackhowZatuhi;
  // The sum is passed twice because the share is on the whole cost here, not on labour as in the
  // work tables.
  const int total = KeisanGoukei(si, si, rate);
  CUtiwake* t = makeRows && row ? &row->Utiwake : nullptr;
  // The total and the flags are complete at this point; what follows only writes the table.
  if (!t) return total;
  static constexpr const char* kTitles[3] = {"発動発電機運転1日当たり単価表", "空気圧縮機運転1日当たり単価表",
                                             "バックホウ運転1日当たり単価表"};
  t->SetTitle(1, "", kTitles[aux], "", "");
  if (aux == 2) AddKoujihi(t->AryKoujihi, "", "特殊運転手", "", "", "人", oq, op, o, "", "", 0, -1, 0);
  AddKoujihi(t->AryKoujihi, "", "燃料費", "軽油", "", "l", fq, fp, f, "", "", 3, -1, 0);
  const CString k1 = aux == 0 ? kGeneSpec : aux == 1 ? kCompSpec1 : (sized ? kBackhowSpec[size] : "");
  AddKoujihi(t->AryKoujihi, "", "賃料", k1, aux == 1 ? kCompSpec2 : "", "供日", rq, rp, r, "", "", 1, -1, 0);
  // Subtracts the uncut sum, so the sundries are the difference between the total and the items
  // listed above.
  AddKoujihi(t->AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, Diff(total, s), Format("全体の%d％", rate), "", -1, 9, 0);
  AddKoujihi(t->AryKoujihi, "", kKei3, "", "", "", NO_VALUE, -1, total, "", "", -1, 10, 0);
  return total;
}
