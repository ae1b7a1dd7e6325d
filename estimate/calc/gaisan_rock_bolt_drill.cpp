// The drilling of the rock-bolt estimate: one layout for the six machines
// (time per hole, days per 100 holes, crew, machines, tool wear, price per
// hole, amount per 10 m) and each machine's own times, machines and tools.
#include <cmath>
#include <memory>

#include "estimate/calc/gaisan_rock_bolt.h"
#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {

// Indexed by Wall(). The summary title in gaisan_rock_bolt.cpp uses the same wall and scaffold
// texts, so a change of wording belongs in both places.
const char* const kKoukabe[2] = {"孔壁が自立する", "孔壁が自立しない"};
const char* const kAsiba[2] = {"ロープ足場", "単管足場"};
// In soil class order, matching DosituL.
const char* const kSoilLabels[5] = {"粘性:", "礫質:", "玉石:", "軟岩:", "硬岩:"};

// Each machine type's texts, flags and places in the labour table.
struct MachineTable {
  const char* text;     // second condition line of the drilling summary
  const char* rowSpec;  // spec of the summary row "削孔工"
  // In turn: a missing time value or working time, a missing wear rate, and a missing tool record
  // or tool price.
  int drillFlag, rateFlag, priceFlag;
};
// The index is the machine type 0 to 6. The two hand-held types share their flags.
const MachineTable kMachines[7] = {
    {"ハンドハンマ、20kg級", "ハンドハンマ、20kg級", 18, 24, 82},
    {"レッグハンマ、30kg級", "レッグハンマ、30kg級", 18, 24, 82},
    {"クローラドリル", "クローラドリル", 19, 25, 83},
    {"バックホウ式ドリル", "バックホウ式ドリル", 20, 26, 84},
    {"クレーン式ドリル", "クレーン式ドリル", 21, 27, 85},
    {"ボーリングマシン（軽量型）", "ボーリングマシン（軽量型）", 22, 28, 86},
    {"ボーリングマシン（スキッド型）", "ロータリーパーカッション式スキッド型", 23, 29, 87},
};

const char* const kBackhoeSize[4] = {"平積 0.35m^3、60kW", "平積 0.50m^3、74kW", "平積 0.60m^3、104kW",
                                     "平積 0.70m^3、116kW"};
// Runs parallel to kBackhoeSize. These figures drive the fuel and the texts show the same kW, so
// both must change together.
const double kBackhoeKW[4] = {60, 74, 104, 116};
const char* const kCraneMount[2] = {"クレーン式ドリル、装着式", "クレーン式ドリル、吊下げ式"};
// Nine classes in the order of the condition TruckCrane, matching the nine prices that start at
// kTruckCrane0.
const char* const kTruckCrane[9] = {"油圧式 4.9t吊", "油圧式 10～11t吊", "油圧式 16t吊", "油圧式 20t吊", "油圧式 25t吊",
                                    "油圧式 30t吊", "油圧式 35t吊", "油圧式 45t吊", "油圧式 50t吊"};

// Machine prices of the unit-price file.
enum {
  // These are indexes into KikaiTanka. Four of them are the start of a run to which a choice is
  // added: kHandHammer + type (0-1), kCraneDrill + mount (4-5), kBackhoe + size (26-29) and
  // kTruckCrane0 + class (40-48).
  kHandHammer = 0,
  kCrawler = 2,
  kBackhowDrill = 3,
  kCraneDrill = 4,
  kLightBoring = 6,
  kSkidBoring = 8,
  kDthHammer = 13,
  kGroutPump200 = 16,
  kMotorPump = 19,
  kSandPump = 20,
  kTank10 = 22,
  kBackhoe = 26,
  kGene13 = 30,
  kGene19 = 31,
  kGene117 = 33,
  kComp78 = 34,
  kComp135 = 35,
  kComp118 = 36,
  kTruckCrane0 = 40,
};

// A length usable in the formulas: unset or not positive counts as 0.
double Len(double v) { return std::isfinite(v) && v > 0.0 && v != NO_VALUE ? v : 0.0; }
// Whole 5 m lengths of a hole (rod joints).
double Joints(double L) { return std::floor(Len(L) / 5.0); }

}  // namespace

int CGaisanRockBolt::KeisanSakkouSakugan(int makeRows) {
  return Drill(makeRows, m_pJoukenGaisan->KikaiRockBolt == 1 ? 1 : 0);
}
int CGaisanRockBolt::KeisanSakkouCrawler(int makeRows) { return Drill(makeRows, 2); }
int CGaisanRockBolt::KeisanSakkouBackhow(int makeRows) { return Drill(makeRows, 3); }
int CGaisanRockBolt::KeisanSakkouCrane(int makeRows) { return Drill(makeRows, 4); }
int CGaisanRockBolt::KeisanSakkouBoringLight(int makeRows) { return Drill(makeRows, 5); }
int CGaisanRockBolt::KeisanSakkouBoringSkid(int makeRows) { return Drill(makeRows, 6); }

// The wear follows the drilled metres, not the days. Rates of 0.01 over 3 m and 0.02 over 2 m give
// 0.07 per hole and a quantity of 7.000 for 100 holes.
CGaisanRockBolt::Line CGaisanRockBolt::ToolLine(const CSakkoutyou& tier, const double* rates, double factor,
                                                const CDataZairyou* record, int rateFlag, int priceFlag,
                                                bool priced) {
  double sum = 0.0;
  for (int c = 0; c < CSakkoutyou::kSoilClasses; ++c) {
    const double Lc = tier.DosituL[c];
    // A class that is not drilled is passed over before its rate is read, so an unset rate there
    // raises no flag.
    if (Lc == 0.0) continue;
    if (rates[c] == NO_VALUE) {
      Flag(rateFlag);
      continue;
    }
    sum += rates[c] * Len(Lc) * factor;
  }
  Line l;
  l.name = "削孔ツールス損耗費";
  l.kind = 2;
  l.quantity = f8_45(100.0 * sum, 0.001);
  if (!record) {
    // No record selected: a tool without a price.
    Flag(priceFlag);
    l.show = false;
  } else if (record->Meisyou.IsEmpty() || !priced) {
    // An empty name or an unpriced tool gives neither row nor flag. By contrast, a named record
    // without a price is flagged below and still listed, at price 0.
    l.show = false;
  } else {
    l.spec1 = record->Meisyou;
    l.spec2 = record->Kikaku;
    l.unit = record->Tani;
    if (record->Tanka == -1)
      Flag(priceFlag);
    else
      l.price = record->Tanka;
  }
  l.amount = RoundKingaku(l.price * l.quantity);
  return l;
}

void CGaisanRockBolt::DescribeTier(int type, const CSakkoutyou& tier, DrillTier& d) {
  const CBugaRockBolt& b = Buga();
  const CTanka& tk = Tanka();
  const CTankaSonmou& so = tk.Sonmou;
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  const MachineTable& mt = kMachines[type];
  const int w = Wall();
  const int k = Scaffold();
  const double L = Len(tier.SakkouL);
  const int dflag = mt.drillFlag;
  // A time term: an unset value raises the drilling flag and adds nothing.
  auto term = [&](double value, double times) {
    if (value == NO_VALUE) {
      Flag(dflag);
      return 0.0;
    }
    return value * times;
  };
  // Minutes for the drilled metres: 4 min/m over 3 m and 6 min/m over 2 m give 24. Classes of
  // length 0 are skipped, so their unset times are not flagged.
  auto soil = [&](const double* times) {
    double t = 0.0;
    for (int c = 0; c < CSakkoutyou::kSoilClasses; ++c)
      if (tier.DosituL[c] != 0.0) t += term(times[c], Len(tier.DosituL[c]));
    return t;
  };
  auto machine = [&](const char* name, const CString& s1, const CString& s2, int price, int flag, double times = 1.0,
                     const char* remarks = "") {
    Line l;
    l.name = name;
    l.spec1 = s1;
    l.spec2 = s2;
    l.unit = "日";
    l.remarks = remarks;
    l.kind = 1;
    l.quantity = times;  // days per 100 holes times this, filled in by the layout
    // A price of -1 also stands for a choice out of range, as the crane case passes it, and is
    // flagged and priced as 0 in the same way.
    if (price == -1) Flag(flag);
    l.price = price == -1 ? 0 : price;
    d.machineLines.push_back(std::move(l));
  };
  // RunningCost supplies the price of one day and its table. Compressor and generator differ in
  // their rates and flags, and d.hours must already be set. The quantity 1.0 is a multiplier that
  // Drill turns into days.
  auto running = [&](const char* name, const char* title, const char* s1, const char* s2, const char* unit,
                     double kW, int priceIndex, bool compressor) {
    Line l = compressor ? RunningCost(title, s1, s2, unit, kW, d.hours, b.CompNenryou, b.CompChinryou,
                                      tk.KikaiTanka[priceIndex], b.CompZatuhi, 33, 34, 69)
                        : RunningCost(title, s1, s2, unit, kW, d.hours, b.GeneNenryou, b.GeneChinryou,
                                      tk.KikaiTanka[priceIndex], b.GeneZatuhi, 35, 36, 70);
    l.name = name;
    l.spec1 = s1;
    l.spec2 = s2;
    l.unit = "日";
    l.quantity = 1.0;
    d.machineLines.push_back(std::move(l));
  };
  // Hidden and unpriced tools are pushed too; AddLines leaves them out of the table.
  auto tool = [&](const double* rates, const CDataZairyou* rec, double factor = 1.0, bool priced = true) {
    d.toolLines.push_back(ToolLine(tier, rates, factor, rec, mt.rateFlag, mt.priceFlag, priced));
  };
  const char* const kComp = "空気圧縮機運転";
  const char* const kCompTitle = "空気圧縮機運転１日当たり単価表";
  const char* const kGene = "発動発電機運転";
  const char* const kGeneTitle = "発動発電機運転１日当たり単価表";
  const char* const kCompSpec = "可搬式・スクリュー・エンジン掛";
  const char* const kGene13Spec = "ディーゼルエンジン駆動、10.5/13kVA、13kW";

  // The tools of the crawler, backhoe and crane drills, by this machine's rates.
  auto drillTools = [&](const double (&std)[4][5], const double (&self)[3][5]) {
    const CDataZairyou* const b0 = so.SonmouBuhin;
    // A standing wall takes the four rates of std, any other wall the three of self. The array
    // reference parameters fix those row counts at compile time.
    if (w == 0) {
      tool(std[0], so.GetCrawlerRod());
      tool(std[1], &so.CrawlerBit);
      tool(std[2], &b0[0]);
      // This part is counted once more than the number of joints: a 12 m hole has floor(12 / 5) =
      // 2 joints, so the factor is 3.
      tool(std[3], &b0[1], Joints(L) + 1.0);
    } else {
      tool(self[0], &b0[2]);
      tool(self[1], &b0[3]);
      // Without the water swivel the line stays in the list, hidden and with amount 0.
      tool(self[2], &b0[4], 1.0, j.IsWaterSwivel != 0);
    }
  };
  // The time of the backhoe and crane drills before the slope-length factor.
  auto drillTime = [&](const double (&times)[2][5], const double (&nagasa)[2], double hikinuki, double senjou,
                       const double (&idou)[2], double rodTugi) {
    // Holes under 4 m take factor 0 and those of 4 m or more factor 1. A hole without a usable
    // length has L = 0 and takes factor 0.
    const double alpha = nagasa[L < 4.0 ? 0 : 1];
    double t = soil(times[w]);
    if (alpha == NO_VALUE) {
      Flag(dflag);
      t = 0.0;
    } else {
      // The factor scales only the soil time, so it must be applied before the other terms are
      // added: 20 minutes at 1.1 become 22, and the rest is added unscaled.
      t *= alpha;
    }
    if (w == 0) t += term(hikinuki, L);
    t += term(idou[w], 1.0);
    t += term(senjou, L);
    // The test keeps an unset rodTugi from raising the flag when the hole is too short for a
    // joint, as at 4.9 m.
    if (Joints(L) > 0.0) t += term(rodTugi, Joints(L));
    return t;
  };

  d.miscRate = b.SakkouZatuhi[type];
  switch (type) {
    case 0:
    case 1: {
      d.hours = b.SagyouJikan[0];
      // Two hammers work side by side, which halves the days per 100 holes in Drill. The
      // multiplier 2.0 on the machine line below charges both of them, while the one compressor
      // counts once.
      d.machines = 2;
      d.crew = b.Hensei[k];
      double t = soil(b.SakuganJikan[w][k]);
      // SakuganRod holds a pair per scaffold for the standing wall, entries 0-3, then one entry
      // per scaffold for the other wall, 4-5. Scaffold 1 therefore reads entries 2 and 3, or entry
      // 5.
      if (w == 0)
        t += term(b.SakuganRod[k * 2], L) + term(b.SakuganRod[k * 2 + 1], L);
      else
        t += term(b.SakuganRod[4 + k], L);
      t += term(b.SakuganIdou[k], 1.0);
      // The slope factor applies to the whole time of the hole, so it follows all the terms. If it
      // is unset, the flag is raised and the time stays unscaled.
      const double g = b.SakuganKoubai[tier.GetKoubaiKubun()];
      if (g == NO_VALUE)
        Flag(dflag);
      else
        t *= g;
      d.minutes = t;
      // The price index and the flag both follow the type: entry 0 with flag 59, or entry 1 with
      // flag 60.
      machine("削岩機損料", mt.text, "", tk.KikaiTanka[kHandHammer + type], type == 0 ? 59 : 60, 2.0, "2台");
      running(kComp, kCompTitle, kCompSpec, "10.5～11.0m^3/min、78kW", "供日", 78, kComp78, true);
      if (w == 0) {
        tool(b.SakuganSonmou[0], so.GetSakuganBit());
        tool(b.SakuganSonmou[1], so.GetSakuganRod());
      } else {
        tool(b.SakuganSonmouJ, so.GetSakuganShank());
      }
      break;
    }
    case 2: {
      // Types 0 and 1 share the first working time, so from here on the index is the type less 1.
      // In Hensei the first two rows go by scaffold, so its index is the type itself.
      d.hours = b.SagyouJikan[1];
      d.crew = b.Hensei[2];
      double t = soil(b.CrawlerJikan[w]);
      // The crawler has no length factor and only one moving time for both walls, so it does not
      // go through drillTime.
      if (w == 0) t += term(b.CrawlerHikinuki, L);
      t += term(b.CrawlerSenjou, L) + term(b.CrawlerIdou, 1.0);
      if (Joints(L) > 0.0) t += term(b.CrawlerRodTugi, Joints(L));
      d.minutes = t;
      machine("クローラドリル損料", "空気式非搭乗式、150kg級", "", tk.KikaiTanka[kCrawler], 61);
      running(kComp, kCompTitle, kCompSpec, "17.0m^3/min、135kW", "供日", 135, kComp135, true);
      drillTools(b.CrawlerSonmou, b.CrawlerSonmouJ);
      break;
    }
    case 3: {
      d.hours = b.SagyouJikan[2];
      d.crew = b.Hensei[3];
      d.minutes = drillTime(b.BackhowJikan, b.BackhowNagasa, b.BackhowHikinuki, b.BackhowSenjou, b.BackhowIdou,
                            b.BackhowRodTugi);
      machine("削孔機損料", "バックホウ式ドリル", "", tk.KikaiTanka[kBackhowDrill], 62);
      running(kComp, kCompTitle, kCompSpec, "17.0m^3/min、135kW", "供日", 135, kComp135, true);
      running(kGene, kGeneTitle, kGene13Spec, "", "供日", 13, kGene13, false);
      // The base backhoe's running cost by its bucket size.
      const int size = j.BackhowSize;
      // A size outside 0 to 3 gives an empty spec, 0 kW and the price -1, which ends in flag 62
      // below instead of reading past the tables.
      const bool sized = size >= 0 && size <= 3;
      const CString sizeText = CString("油圧式クローラ型、") + (sized ? kBackhoeSize[size] : "");
      const int wage = tk.UntensyuTanka;
      double persons = 0.0;
      int labour = 0;
      if (wage == -1) {
        Flag(58);
      } else if (b.BackhowUntensyu == NO_VALUE) {
        Flag(30);
      } else {
        // The operator is counted by working hours: 0.15 x 6 hours gives 0.9 persons a day. Len
        // turns an unset working time into 0.
        persons = f8_45(b.BackhowUntensyu * Len(d.hours), 0.001);
        labour = RoundKingaku(wage * persons);
      }
      const int fuelPrice = tk.Zairyou.NenryouTanka;
      double litres = 0.0;
      int fuel = 0;
      if (fuelPrice == -1) {
        Flag(101);
      } else if (b.BackhowNenryou == NO_VALUE) {
        Flag(31);
      } else {
        // Litres per day are kW x rate x hours: 74 x 0.15 x 6 gives 66.6 l.
        litres = f8_45((sized ? kBackhoeKW[size] : 0.0) * b.BackhowNenryou * Len(d.hours), 0.001);
        fuel = RoundKingaku(fuelPrice * litres);
      }
      const int rentPrice = sized ? tk.KikaiTanka[kBackhoe + size] : -1;
      int rent = 0;
      if (rentPrice == -1) {
        Flag(62);
      } else if (b.BackhowSonryou == NO_VALUE) {
        Flag(32);
      } else {
        rent = RoundKingaku(b.BackhowSonryou * rentPrice);
      }
      const int sum = labour + fuel + rent;
      const int day = KeisanGoukei(sum, sum, b.BackhowUntenZatuhi);
      // The line is built by hand because RunningCost has only fuel and rent, while this day cost
      // also includes the operator.
      Line l;
      l.name = "バックホウ運転";
      l.spec1 = sizeText;
      l.unit = "日";
      l.quantity = 1.0;
      l.price = day;
      l.kind = 1;
      l.hasDayTable = true;
      CUtiwake& t = l.dayTable;
      t.SetTitle(1, "", "バックホウ運転１日当たり単価表", "", "");
      AddKoujihi(t.AryKoujihi, "", "特殊運転手", "", "", "人", persons, wage, labour, "", "", 0, -1, 0);
      AddKoujihi(t.AryKoujihi, "", "燃料費", "軽油", "", "l", litres, fuelPrice, fuel, "", "", 3, -1, 0);
      AddKoujihi(t.AryKoujihi, "", "機械賃料", sizeText, "", "供日", b.BackhowSonryou, rentPrice, rent, "", "", 1, -1,
                 0);
      CloseTable(t, sum, day, Format("全体の%d％", b.BackhowUntenZatuhi), "　　　計");
      // The line is moved only after its table is closed, since t refers to the table inside l.
      d.machineLines.push_back(std::move(l));
      drillTools(b.BackhowSonmou, b.BackhowSonmouJ);
      break;
    }
    case 4: {
      d.hours = b.SagyouJikan[3];
      d.crew = b.Hensei[4];
      double t = drillTime(b.CraneJikan, b.CraneNagasa, b.CraneHikinuki, b.CraneSenjou, b.CraneIdou, b.CraneRodTugi);
      const int v = j.NoriTyou;
      // An index outside 0 to 2 is treated like an unset factor: the flag is raised and the time
      // stays unscaled. Otherwise the factor scales everything drillTime returned, so 30 minutes
      // at 1.1 become 33.
      const double f = v >= 0 && v <= 2 ? b.CraneNoritou[v] : NO_VALUE;
      if (f == NO_VALUE)
        Flag(dflag);
      else
        t *= f;
      d.minutes = t;
      const int mount = j.SakkoukiType;
      // A mount other than 0 or 1 passes the price -1, so that machine raises its flag and the
      // table is not read out of range.
      const bool mounted = mount == 0 || mount == 1;
      machine("削孔機損料", mounted ? kCraneMount[mount] : "", "", mounted ? tk.KikaiTanka[kCraneDrill + mount] : -1,
              63);
      running(kComp, kCompTitle, kCompSpec, "17.0m^3/min、135kW", "供日", 135, kComp135, true);
      running(kGene, kGeneTitle, kGene13Spec, "", "供日", 13, kGene13, false);
      const int c = j.TruckCrane;
      const bool classed = c >= 0 && c <= 8;
      machine("トラッククレーン賃料", classed ? kTruckCrane[c] : "", "", classed ? tk.KikaiTanka[kTruckCrane0 + c] : -1,
              80);
      drillTools(b.CraneSonmou, b.CraneSonmouJ);
      break;
    }
    case 5: {
      d.hours = b.SagyouJikan[4];
      d.crew = b.Hensei[5];
      // The boring machines have only the soil time and one moving time per hole, with no terms
      // for rods or joints.
      d.minutes = soil(b.LightJikan[w]) + term(b.LightIdou, 1.0);
      machine("ボーリングマシン損料", "軽量型", "", tk.KikaiTanka[kLightBoring], 64);
      machine("ダウンザホールハンマー損料", "DHD-0.65、φ65mm", "", tk.KikaiTanka[kDthHammer], 71);
      // The light boring machine's compressor is hired by the day ("日").
      running(kComp, kCompTitle, kCompSpec, "18～19m^3/min、118kW", "日", 118, kComp118, true);
      running(kGene, kGeneTitle, "ディーゼルエンジン駆動、17/20kVA、19kW", "", "供日", 19, kGene19, false);
      // Each machine and wall has its own stretch of SonmouBuhin: 5-8 and 9-13 here, 14-18 and
      // 19-26 for the skid type, and 0-4 for drillTools. The loop counts must match both the
      // stretch and the rate table.
      if (w == 0)
        for (int i = 0; i < 4; ++i) tool(b.LightSonmou[i], &so.SonmouBuhin[5 + i]);
      else
        for (int i = 0; i < 5; ++i) tool(b.LightSonmou90[i], &so.SonmouBuhin[9 + i]);
      break;
    }
    case 6: {
      d.hours = b.SagyouJikan[5];
      d.crew = b.Hensei[6];
      d.minutes = soil(b.SkidJikan[w]) + term(b.SkidIdou, 1.0);
      machine("ボーリングマシン損料", "ロータリーパーカッション式スキッド型", "55kW", tk.KikaiTanka[kSkidBoring], 65);
      machine("グラウトポンプ損料", "横型二連複動ピストン式、200l/min、11kW", "", tk.KikaiTanka[kGroutPump200], 73);
      machine("水中モータポンプ損料", "口径50mm、揚程20m、2.2kW", "", tk.KikaiTanka[kMotorPump], 74);
      machine("水中サンドポンプ損料", "口径80mm、揚程15m、5.5kW", "", tk.KikaiTanka[kSandPump], 75);
      running(kGene, kGeneTitle, "ディーゼルエンジン駆動、100/125kVA、117kW", "", "供日", 117, kGene117, false);
      machine("水槽損料", "10m^3", "", tk.KikaiTanka[kTank10], 77);
      if (w == 0)
        for (int i = 0; i < 5; ++i) tool(b.SkidSonmou[i], &so.SonmouBuhin[14 + i]);
      else
        for (int i = 0; i < 8; ++i) tool(b.SkidSonmou2[i], &so.SonmouBuhin[19 + i]);
      break;
    }
    default:
      break;
  }
}

// Prices 100 holes of each tier from labour, machines and tools, divides by 100 for one hole and
// multiplies by the holes per 10 m. The amounts are worked out the same way with or without
// makeRows; only the tables depend on it.
int CGaisanRockBolt::Drill(int makeRows, int type) {
  const MachineTable& mt = kMachines[type];
  CString jouken1 = kKoukabe[Wall()];
  if (type <= 1) jouken1 += CString("、") + kAsiba[Scaffold()];

  // Owned here until CloseSummary takes it over at the end, so that leaving early would free it.
  std::unique_ptr<CKoujihiData> summary;
  if (makeRows) {
    summary = std::make_unique<CKoujihiData>();
    summary->Utiwake.SetTitle(10, "", "削孔工 集計表（施工10m当たり）", jouken1, mt.text);
  }
  long long total = 0;
  double holes = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* tier = GetSakkoutyou(i);
    if (!tier) continue;
    DrillTier d;
    DescribeTier(type, *tier, d);
    // Days per 100 holes; without a working time there are none to price.
    // Without a working time the holes cannot be priced: the tier prices 0.
    double D = 0.0;
    // The minutes worked in a day by all machines together. A 60-minute hole at 6 hours a day
    // takes 60 / 360 x 100 = 16.667 days per 100 holes with one machine, and 8.333 with two.
    const double per = d.machines * d.hours * 60.0;
    const bool timed = d.hours != NO_VALUE && per > 0.0 && std::isfinite(per);
    if (!timed)
      Flag(mt.drillFlag);
    else
      D = f8_45(d.minutes / per * 100.0, 0.001);
    if (!std::isfinite(D)) D = 0.0;

    std::vector<Line> labour;
    const long long labourSum = LabourLines(d.crew, D, labour);
    long long machineSum = 0;
    for (Line& l : d.machineLines) {
      // Until now the quantity was the multiplier set in DescribeTier, and here it becomes days:
      // 2.0 x 8.333 = 16.666 for the two hammers. This must run once only, after D is known.
      l.quantity = f8_45(l.quantity * D, 0.001);
      l.amount = RoundKingaku(l.quantity * l.price);
      machineSum += l.amount;
    }
    long long toolSum = 0;
    for (const Line& l : d.toolLines) toolSum += l.amount;
    const int sum = RoundKingaku(static_cast<double>(labourSum + machineSum + toolSum));
    const int G = KeisanGoukei(sum, sum, d.miscRate);
    // The integer division drops the fraction: 1,234,567 for 100 holes gives 12,345 a hole. The
    // test of timed is needed because tool wear does not depend on D and would otherwise leave a
    // price for a tier without a working time.
    const int p = timed ? G / 100 : 0;
    const double s = tier->Pitch;
    // An unset or zero spacing, or one so small that 10 / s overflows, gives no holes, and the
    // tier then amounts to 0.
    const bool spaced = s != NO_VALUE && s > 0.0 && std::isfinite(10.0 / s);
    // A spacing of 1.5 gives 6.667 holes per 10 m; at 12,345 a hole that is 82,304.115 before
    // rounding.
    const double n = spaced ? f8_45(10.0 / s, 0.001) : 0.0;
    const int amount = RoundKingaku(p * n);
    total += amount;
    // Adds the unrounded counts, so the total number of holes in the summary spec is rounded only
    // once.
    if (spaced) holes += 10.0 / s;

    if (makeRows) {
      CString breakdown;
      for (int c = 0; c < CSakkoutyou::kSoilClasses; ++c) {
        // Only drilled classes are listed, the same test that decides which times and rates are
        // used.
        if (tier->DosituL[c] == 0.0) continue;
        if (!breakdown.IsEmpty()) breakdown += " ";
        breakdown += CString(kSoilLabels[c]) + Format("%.3lfm", tier->DosituL[c]);
      }
      CKoujihiData* row =
          AddKoujihi(summary->Utiwake.AryKoujihi, "", Format("%d段目", i + 1), Format("削孔長 %.3lfm", tier->SakkouL),
                     "", "本", n, p, amount, "", "", -1, 0, 1);
      CUtiwake& t = row->Utiwake;
      t.SetTitle(100, "", CString("削孔100本当たり単価表（") + Format("%d段目", i + 1) + "）", jouken1,
                 Format("削孔長 %.3lfm", tier->SakkouL) + "（" + breakdown + "）");
      AddLines(t, labour);
      AddLines(t, d.machineLines);
      AddLines(t, d.toolLines);
      // This table closes on the cost of 100 holes, sum and G, while the row above it shows the
      // price p of a single hole.
      CloseTable(t, sum, G, Format("全体の%d％", d.miscRate));
    }
  }
  const int result = RoundKingaku(static_cast<double>(total));
  if (makeRows)
    CloseSummary(summary.release(), "削孔工", mt.rowSpec, Format("総本数 = %.3lf本", f8_45(holes, 0.001)), 0, result);
  return result;
}
