// The work items of the rock-bolt estimate after the drilling: steel
// insertion and materials, grouting, head tightening and treatment,
// confirmation tests, machine assembly, relocation and scaffolding.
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

// Indexed by the result of Scaffold(). The same index g selects the columns of the output, crew
// and rate tables, so the order here must match theirs.
const char* const kAsiba[2] = {"ロープ足場", "単管足場"};
// Indexed by soil class, in step with TyuunyuuWarimasi and DosituL in the grouting work. The loop
// there runs to CSakkoutyou::kSoilClasses, so a class added there needs a name here.
const char* const kSoilNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};

// Rejects the unset marker as well as NaN and infinity, so that a bad input cannot spread through
// the sums.
bool Usable(double v) { return v != NO_VALUE && std::isfinite(v); }
// An unset or negative length counts as 0 and so adds nothing to a quantity.
double Len(double v) { return Usable(v) && v > 0.0 ? v : 0.0; }
// Bars per 10 m of a tier, unrounded; 0 for a spacing that is unset or not positive.
double Bars10(const CSakkoutyou& t) {
  const double s = t.Pitch;
  // The quotient is tested too, because a tiny positive spacing can overflow it to infinity. A
  // spacing of 1.5 m gives 6.666... bars; callers round it for a row but add it up unrounded.
  return Usable(s) && s > 0.0 && std::isfinite(10.0 / s) ? 10.0 / s : 0.0;
}
// Days for a batch at an output per day; 0 when the output is unset or not positive.
bool BatchDays(double batch, double output, double& days) {
  if (!Usable(output) || !(output > 0.0)) {
    days = 0.0;
    return false;
  }
  // A batch of 100 bars at 40 bars a day takes 2.5 days.
  days = f8_45(batch / output, 0.001);
  return true;
}
// The insertion length class: a length on a boundary takes the lower class.
int LengthClass(double L) {
  // The result is the second index of SounyuuNouritu. 3.0 m gives class 1 and 3.01 m class 2; an
  // unset length arrives from Len as 0 and falls in class 0.
  if (L <= 2.0) return 0;
  if (L <= 3.0) return 1;
  if (L <= 4.0) return 2;
  if (L <= 8.0) return 3;
  return 4;
}

}  // namespace

namespace {
// The steel name and spec of tier 0, empty without one.
void SteelTexts(const CDataKouzai* k, CString& name, CString& spec) {
  name = k ? k->Meisyou : CString();
  spec = k ? k->Kikaku : CString();
}
}  // namespace

// Prices 100 bars of each tier from the crew's days, brings that down to one bar and multiplies by
// the bars per 10 m. The amount is computed alike whether or not makeRows asks for the tables.
int CGaisanRockBolt::KeisanSounyuu(int makeRows) {
  const int g = Scaffold();
  CString steelName, steelSpec;
  SteelTexts(GetDataKouzai(0), steelName, steelSpec);
  // Stays null without makeRows, so each use sits under the same test. Ownership passes to
  // CloseSummary through release() at the end.
  std::unique_ptr<CKoujihiData> summary;
  if (makeRows) {
    summary = std::make_unique<CKoujihiData>();
    summary->Utiwake.SetTitle(10, "", "鋼材挿入工 集計表（施工10m当たり）", kAsiba[g],
                              "使用鋼材 : " + steelName + "、" + steelSpec);
  }
  long long total = 0;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* tier = GetSakkoutyou(i);
    if (!tier) continue;
    double D = 0.0;
    // An unusable output raises the flag and leaves D at 0; the tier is still carried through with
    // those zero days.
    if (!BatchDays(100.0, Buga().SounyuuNouritu[g][LengthClass(Len(tier->SakkouL))], D)) Flag(37);
    std::vector<Line> labour;
    const int sum100 = LabourLines(Buga().KousyuHensei[0][g], D, labour);
    // Integer division drops the fraction of a yen: 123,456 for 100 bars becomes 1,234 a bar.
    const int u = sum100 / 100;
    const double n = f8_45(Bars10(*tier), 0.001);
    const int A = RoundKingaku(u * n);
    total += A;
    // Sums the unrounded counts, so the total in the summary can differ from the sum of the tier
    // rows. Three tiers at a 3 m spacing show 3.333 each, yet total 10.000 and not 9.999.
    bars += Bars10(*tier);
    if (makeRows) {
      CUtiwake& t = AddSteelTier(summary.get(), i, *tier, n, u, A);
      AddLines(t, labour);
      CloseTotal(t, sum100);
    }
  }
  const int result = RoundKingaku(static_cast<double>(total));
  if (makeRows)
    CloseSummary(summary.release(), "鋼材挿入工", steelName, steelSpec + Format("、総本数 = %.3lf本", f8_45(bars, 0.001)), 1,
                 result);
  return result;
}

// Works like the insertion item, but the 100-bar price of a tier is its steel plus the listed
// materials, and the percentage is taken on that whole material cost.
int CGaisanRockBolt::KeisanZairyou(int makeRows) {
  const int g = Scaffold();
  const int rate = Buga().SounyuuZatuhi[g];
  CString steelName, steelSpec;
  SteelTexts(GetDataKouzai(0), steelName, steelSpec);
  std::unique_ptr<CKoujihiData> summary;
  if (makeRows) {
    summary = std::make_unique<CKoujihiData>();
    summary->Utiwake.SetTitle(10, "", "鉄筋材料 集計表（施工10m当たり）", kAsiba[g],
                              "使用鋼材 : " + steelName + "、" + steelSpec);
  }
  // The materials after the steel, in row order: kind, flag.
  struct Material {
    int kind, flag;
  };
  // The order here is the order of the rows, not that of the kinds. Each flag is raised when the
  // price of its kind is unset; kinds 8 and 9 share one.
  static const Material kMaterials[13] = {{0, 89},  {2, 90},  {3, 91},  {4, 92}, {5, 93}, {11, 97}, {7, 96},
                                          {8, 94},  {9, 94},  {10, 95}, {6, 98}, {12, 99}, {13, 100}};
  const double kapplerPitch = GetKapplerPitch();
  const double spacerPitch = GetSpacerPitch();
  // Spare pipe length added to each bar; an unset or negative value counts as none.
  double extra = Tanka().Zairyou.PipeYotyou;
  if (!Usable(extra) || extra < 0.0) extra = 0.0;

  long long total = 0;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* tier = GetSakkoutyou(i);
    if (!tier) continue;
    // L is the drilled length, used for spacers and grout pipe. Lt is the full bar length, used
    // for the steel and for kind 2.
    const double L = Len(tier->SakkouL);
    const double Lt = Len(tier->ZenL);
    std::vector<Line> lines;
    long long sum = 0;

    // The steel.
    const CDataKouzai* K = GetDataKouzai(i);
    Line steel;
    steel.kind = 3;
    if (K) {
      steel.name = K->Meisyou;
      steel.spec1 = K->Kikaku;
      steel.unit = K->Tani;
    }
    if (!K || !Usable(K->Nagasa) || !(K->Nagasa > 0.0))
      Flag(88);
    else
      steel.quantity = f8_45(Lt / K->Nagasa * 100.0, 0.001);
    // Steel is required, so a missing record is treated as an unset price and flagged. The other
    // materials below take 0 in that case and raise nothing.
    steel.price = K ? K->Tanka : -1;
    if (steel.price == -1)
      Flag(88);
    else
      steel.amount = RoundKingaku(steel.quantity * steel.price);
    // A price of 0 hides the row, while an unset price of -1 keeps it visible.
    steel.show = steel.price != 0;
    sum += steel.amount;
    lines.push_back(steel);

    for (const Material& m : kMaterials) {
      // Kind 0 gives way to kind 1 in a rock tier. The swapped kind drives the record lookup and
      // the switch, but the flag remains that of the table entry.
      const int kind = m.kind == 0 && tier->IsRock() ? 1 : m.kind;
      const CDataZairyou* z = GetDataZairyou(kind, i);
      Line l;
      l.kind = 3;
      // One piece per bar unless a case below sets another quantity.
      l.quantity = 100.0;
      if (z) {
        l.name = z->Meisyou;
        l.spec1 = z->Kikaku;
        l.unit = z->Tani;
      }
      switch (kind) {
        case 2:
          l.quantity = Usable(kapplerPitch) && kapplerPitch > 0.0 ? f8_45(CalcKappler(Lt) * 100.0, 0.001) : 0.0;
          l.remarks = GetKapplerPitchMoji();
          break;
        case 4:
          if (!Usable(spacerPitch) || !(spacerPitch > 0.0)) {
            Flag(117);
            l.quantity = 0.0;
          } else {
            l.quantity = f8_45(CalcSpacer(L) * 100.0, 0.001);
          }
          l.remarks = GetSpacerPitchMoji();
          break;
        case 5:
          // With 0.5 m spare and 3 m drilled, each bar takes 3.5 m and the batch 350 m. Without
          // the pipe option the quantity is 0.
          l.quantity = m_pJoukenGaisan->TyuunyuuPipe ? f8_45((extra + L) * 100.0, 0.001) : 0.0;
          l.remarks = Format("%.3lfm/本", extra + L);
          // Name, spec and unit are fixed here and replace those of the material record, which
          // supplies just the price.
          l.name = "注入パイプ";
          l.spec1 = Tanka().Zairyou.PipeKikaku;
          l.unit = "m";
          break;
        default:
          break;
      }
      // No record is a material the tier does not use.
      l.price = z ? z->Tanka : 0;
      if (l.price == -1)
        Flag(m.flag);
      else
        l.amount = RoundKingaku(l.quantity * l.price);
      // Kind 2 also needs a pitch shorter than the bar: a 3 m pitch hides the row for a 3 m bar
      // and shows it for a 3.5 m one.
      l.show = l.price != 0 && (kind != 2 || (Usable(kapplerPitch) && kapplerPitch < Lt));
      sum += l.amount;
      lines.push_back(std::move(l));
    }
    const int sum100 = RoundKingaku(static_cast<double>(sum));
    const int total100 = KeisanGoukei(sum100, sum100, rate);
    const int u = total100 / 100;
    const double n = f8_45(Bars10(*tier), 0.001);
    const int A = RoundKingaku(u * n);
    total += A;
    bars += Bars10(*tier);
    if (makeRows) {
      CUtiwake& t = AddSteelTier(summary.get(), i, *tier, n, u, A);
      AddLines(t, lines);
      CloseTable(t, sum100, total100, Format("材料費の%d％", rate));
    }
  }
  const int result = RoundKingaku(static_cast<double>(total));
  if (makeRows)
    CloseSummary(summary.release(), "鋼材材料", steelName, steelSpec + Format("、総本数 = %.3lf本", f8_45(bars, 0.001)), 1,
                 result);
  return result;
}

// Labour and machines for 1 m^3 are built once in lines and shared by the soil classes. Each class
// then adds its own grout price and multiplies by its volume per 10 m.
int CGaisanRockBolt::KeisanTyuunyuu(int makeRows) {
  const CBugaRockBolt& b = Buga();
  const CTanka& tk = Tanka();
  const int g = Scaffold();
  // The cost of 1 m^3, the same for every soil class.
  double D = 0.0;
  // Days for a single m^3: an output of 8 m^3 a day gives 0.125. Labour and machine lines all use
  // this D.
  if (!BatchDays(1.0, b.TyuunyuuNouritu[g], D)) Flag(38);
  std::vector<Line> lines;
  const int labour = LabourLines(b.KousyuHensei[1][g], D, lines);
  auto machine = [&](const char* name, const char* spec, int price, int flag) {
    Line l;
    l.name = name;
    l.spec1 = spec;
    l.unit = "日";
    l.kind = 3;
    l.quantity = D;
    if (price == -1) Flag(flag);
    // The -1 marker must not reach the multiplication, where it would give a negative amount.
    l.price = price == -1 ? 0 : price;
    l.amount = RoundKingaku(l.price * D);
    lines.push_back(std::move(l));
  };
  machine("グラウトミキサー損料", "上下2槽式、2kW、200l×2", tk.KikaiTanka[14], 72);
  machine("グラウトポンプ損料", "横型単筒、30～70l/min、4kW", tk.KikaiTanka[15], 73);
  machine("水中モータポンプ損料", "口径50mm、揚程10m、0.8kW", tk.KikaiTanka[18], 76);
  const char* const geneSpec = "ディーゼルエンジン駆動、10.5/13kVA、13kW";
  // RunningCost supplies the generator's price per day. The labels and the quantity are then set
  // so that it reads as one more machine line.
  Line gene = RunningCost("発動発電機運転１日当たり単価表", geneSpec, "", "供日", 13.0, 7.0, b.GeneNenryou,
                          b.GeneChinryou, tk.KikaiTanka[30], b.GeneZatuhi, 35, 36, 70);
  gene.name = "発動発電機運転";
  gene.spec1 = geneSpec;
  gene.unit = "日";
  gene.kind = 3;
  gene.quantity = D;
  gene.amount = RoundKingaku(gene.price * D);
  lines.push_back(gene);
  machine("水槽損料", "5m^3", tk.KikaiTanka[21], 77);
  long long machines = 0;
  // The last five entries are the four machine() lines and the generator; the labour lines before
  // them are already summed in labour. Adding or removing a machine means changing the 5.
  for (size_t i = lines.size() - 5; i < lines.size(); ++i) machines += lines[i].amount;
  const int machineSum = RoundKingaku(static_cast<double>(machines));
  const int p = tk.Zairyou.TyuunyuuTanka == -1 ? 0 : tk.Zairyou.TyuunyuuTanka;
  const int rate = b.TyuunyuuZatuhi[g];

  long long total = 0;
  for (int k = 0; k < CSakkoutyou::kSoilClasses; ++k) {
    const double lb = GetTotalLB(k);
    // A soil class with no drilled length gets neither a row nor an amount.
    if (!Usable(lb) || !(lb > 0.0)) continue;
    double f = b.TyuunyuuWarimasi[k];
    CString remark;
    if (!Usable(f)) {
      Flag(39);
      // The class keeps its row and its labour and machine cost, but the grout itself is priced at
      // 0.
      f = 0.0;
    } else {
      remark = Format("割増係数 %.1lf", f);
    }
    const int M = RoundKingaku(p * f);
    // Widened to long long before adding, so that the three int amounts cannot overflow.
    const int sum = RoundKingaku(static_cast<double>(static_cast<long long>(labour) + machineSum + M));
    const int T = KeisanGoukei(sum, labour, rate);
    double v = 0.0;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* tier = GetSakkoutyou(i);
      if (!tier) continue;
      // The diameter is converted from mm to m. A 65 mm hole with 3 m in this soil at a 1.5 m
      // spacing adds about 0.0664 m^3 per 10 m; the volume is rounded once, after all tiers.
      const double d = Len(tier->Sakkoukei) / 1000.0;
      v += d * d * 3.1415926536 / 4.0 * Len(tier->DosituL[k]) * Bars10(*tier);
    }
    const double V = f8_45(v, 0.001);
    const int A = RoundKingaku(T * V);
    total += A;
    if (makeRows) {
      CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "注入打設工",
                                     CString(kSoilNames[k]) + Format("、削孔長合計 = %.3lfm", GetTotalLB10(k)), "",
                                     "m^3", V, T, A, "", "", -1, 2, 1);
      CUtiwake& t = row->Utiwake;
      t.SetTitle(1, "", "注入打設工1m^3当たり単価表", CString(kSoilNames[k]) + "、" + kAsiba[g], "");
      AddLines(t, lines);
      // Added apart from the shared lines because it differs by soil. The quantity shown is the
      // surcharge factor f, not a volume.
      AddKoujihi(t.AryKoujihi, "", "注入材料", tk.Zairyou.TyuunyuuKikaku, "", "m^3", f, p, M, remark, "", 3, -1, 0);
      CloseTable(t, sum, T, Format("労務費の%d％", rate));
    }
  }
  return RoundKingaku(static_cast<double>(total));
}

int CGaisanRockBolt::KeisanSimetuke(int makeRows) { return HeadWork(makeRows, 0); }
int CGaisanRockBolt::KeisanSyori(int makeRows) { return HeadWork(makeRows, 1); }
int CGaisanRockBolt::KeisanSiken(int makeRows) { return HeadWork(makeRows, 2); }

// work is 0 for tightening, 1 for treatment and 2 for the test. It selects the member entry, the
// output, the percentage and, offset by 2, the crew table, whose first two entries belong to
// insertion and grouting.
int CGaisanRockBolt::HeadWork(int makeRows, int work) {
  struct Member {
    int batch, flag, item;
    const char* title;
    const char* name;
  };
  // batch is both the number of bars priced together and the divisor for the unit price, so it
  // must agree with the number in the title.
  static const Member kMembers[3] = {
      {100, 40, 3, "頭部締付工100本当たり単価表", "頭部締付工"},
      {100, 41, 4, "頭部処理工100本当たり単価表", "頭部処理工"},
      {10, 42, 5, "確認試験10本当たり単価表", "確認試験"},
  };
  const Member& m = kMembers[work];
  const CBugaRockBolt& b = Buga();
  const int g = Scaffold();
  const double output = work == 0 ? b.SimetukeNouritu[g] : work == 1 ? b.SyoriNouritu[g] : b.SikenNouritu[g];
  double D = 0.0;
  if (!BatchDays(m.batch, output, D)) Flag(m.flag);
  std::vector<Line> labour;
  const int sumB = LabourLines(b.KousyuHensei[2 + work][g], D, labour);
  int TB = 0;
  CString remark;
  if (work == 0) {
    const double rate = b.GetZappiSimetuke(g);
    TB = KeisanGoukei(sumB, rate, sumB);
    remark = Format("労務費の%.1f％", rate);
  } else {
    const int rate = work == 1 ? b.SyoriZatuhi[g] : b.SikenZatuhi[g];
    TB = KeisanGoukei(sumB, sumB, rate);
    remark = Format("労務費の%d％", rate);
  }
  const int u = TB / m.batch;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i)
    if (const CSakkoutyou* tier = GetSakkoutyou(i)) bars += Bars10(*tier);
  double count = 0.0;
  if (work < 2) {
    count = f8_45(bars, 0.001);
  } else if (b.SikenMaxRitu == -1 || b.SikenMinHonsuu == -1) {
    Flag(42);
  } else {
    // The count is a percentage of the bars per 10 m, raised to the minimum: 5% of 20 bars is 1,
    // which a minimum of 3 lifts to 3.
    count = f8_45(b.SikenMaxRitu * bars / 100.0, 0.001);
    if (count < b.SikenMinHonsuu) count = b.SikenMinHonsuu;
  }
  const int A = RoundKingaku(u * count);
  if (makeRows) {
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", m.name, "", "", "本", count, u, A, "", "", -1, m.item, 1);
    CUtiwake& t = row->Utiwake;
    t.SetTitle(m.batch, "", m.title, kAsiba[g], "");
    AddLines(t, labour);
    CloseTable(t, sumB, TB, remark);
  }
  return A;
}

// Prices one assembly and dismantling as special-worker labour plus crane hire, with the
// percentage taken on the labour alone. It applies to machine 3, and to machine 4 unless
// SakkoukiType is 1.
int CGaisanRockBolt::KeisanKikai(int makeRows) {
  const CBugaRockBolt& b = Buga();
  const int machine = m_pJoukenGaisan->KikaiRockBolt;
  double c = 0.0, t = 0.0;
  int rate = 0;
  if (machine == 3) {
    c = b.BunkaiBackhow;
    t = b.BunkaiBackhowCrane;
    rate = b.BunkaiZatuhi[0];
  } else if (machine == 4 && m_pJoukenGaisan->SakkoukiType != 1) {
    c = b.BunkaiCrane[0];
    t = b.BunkaiCraneCrane[0][0];
    rate = b.BunkaiZatuhi[1];
  } else {
    // Other machines leave here, before any row is added or flag raised.
    return 0;
  }
  if (!Usable(c)) c = 0.0;
  if (!Usable(t)) t = 0.0;
  const int r = Wage(3);
  const int L = RoundKingaku(r * c);
  int p = Tanka().KikaiTanka[42];
  if (p == -1) {
    Flag(80);
    p = 0;
  }
  const int R = RoundKingaku(p * t);
  const int T = KeisanGoukei(L + R, L, rate);
  const int A = RoundKingaku(T * 1.0);
  if (makeRows) {
    CKoujihiData* row =
        AddKoujihi(m_Soukatu.AryKoujihi, "", "機械分解組立工", "", "", "回", 1.0, T, A, "", "", -1, 6, 1);
    CUtiwake& tb = row->Utiwake;
    tb.SetTitle(1, "", "機械分解組立工1回当たり単価表", "", "");
    // The labour row is left out when there are no man-days; the crane row is written even for
    // zero days.
    if (c != 0.0) AddKoujihi(tb.AryKoujihi, "", "特殊作業員", "", "", "人", c, r, L, "", "", 0, -1, 0);
    AddKoujihi(tb.AryKoujihi, "", "トラッククレーン賃料", "油圧式 16t吊", "", "日", t, p, R, "", "", 1, -1, 0);
    CloseTable(tb, L + R, T, Format("労務費の%d％", rate));
  }
  return A;
}

// Prices ten relocations, divides down to one and multiplies by the relocations per 10 m. The
// percentage is taken on labour and crane together, unlike in the assembly item.
int CGaisanRockBolt::KeisanIsetu(int makeRows) {
  const CBugaRockBolt& b = Buga();
  double W = b.IsetuBuga;
  if (!Usable(W)) {
    Flag(43);
    W = 0.0;
  }
  double t = 0.0;
  if (!Usable(b.IsetuCrane))
    Flag(43);
  else
    t = f8_45(b.IsetuCrane, 0.001);
  std::vector<Line> lines;
  const int L = LabourLines(b.IsetuHensei, W, lines, false);
  const int height = m_pJoukenGaisan->TuriageTakasa;
  const char* craneText = height == 0 ? "油圧式 4.9ｔ吊" : height == 1 ? "油圧式 25ｔ吊" : "";
  // The price index must stay paired with the crane named above. A height other than 0 or 1 has
  // neither, so it is flagged and priced at 0.
  int price = height == 0 ? Tanka().KikaiTanka[40] : height == 1 ? Tanka().KikaiTanka[44] : -1;
  if (price == -1) {
    Flag(80);
    price = 0;
  }
  const int R = RoundKingaku(price * t);
  const int rate = b.IsetuZatuhi;
  const int T10 = KeisanGoukei(L + R, L + R, rate);
  const int u = T10 / 10;
  // Relocations per 10 m; none without a usable interval.
  const double interval = m_pJoukenGaisan->IsetuKyori;
  const bool spaced = Usable(interval) && interval > 0.0;
  // The tier count plus one multiplies the 10 m: 3 tiers with a 20 m interval give 40 / 20 = 2
  // relocations.
  const double n = spaced ? f8_45((GetDansuu() + 1) * 10.0 / interval, 0.001) : 0.0;
  const int A = RoundKingaku(u * n);
  if (makeRows) {
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "ボーリングマシン移設工",
                                   spaced ? Format("実施施工延長 %.1lfm 毎", interval) : CString(), "", "回", n, u, A,
                                   "", "", -1, 7, 1);
    CUtiwake& tb = row->Utiwake;
    tb.SetTitle(10, "", "ボーリングマシン移設10回当たり単価表", "", "");
    AddLines(tb, lines);
    AddKoujihi(tb.AryKoujihi, "", "トラッククレーン賃料", craneText, "", "日", t, price, R, "", "", 1, -1, 0);
    CloseTable(tb, L + R, T10, Format("全体の%d％", rate));
  }
  return A;
}

int CGaisanRockBolt::KeisanAsiba(int makeRows) {
  const double V = GetTotalAsibaArea();
  int p = Buga().AsibaTanka;
  if (p == -1) {
    Flag(52);
    p = 0;
  }
  // An unknown scaffold volume prices nothing.
  const int A = Usable(V) ? RoundKingaku(p * V) : 0;
  if (makeRows) {
    const double width = m_pJoukenGaisan->AsibaHaba;
    // With AsibaKeisan at 1 the row refers to the quantity table in its remarks and is marked
    // through IsSuuryou below.
    const bool detail = m_pJoukenGaisan->AsibaKeisan == 1;
    CKoujihiData* row = AddKoujihi(m_Soukatu.AryKoujihi, "", "足場工",
                                   Usable(width) ? Format("足場幅 %.1lfm", width) : CString(), "", "空m^3", V, p, A,
                                   detail ? "第1号数量表" : "", "", -1, 8, 0);
    if (detail) {
      row->IsSuuryou = 1;
      row->Utiwake.Title = "足場工";
    }
  }
  return A;
}
