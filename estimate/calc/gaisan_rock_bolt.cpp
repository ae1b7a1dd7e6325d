/*
 * Runs the rock-bolt estimate and holds the table and cost helpers that its work items share.
 * Keisan first clears the previous result, then checks every tier's steel against the hole wall
 * and machine, and only then calls the work items, whose amounts it sums and closes with the
 * miscellaneous cost. The items share the summary table m_Soukatu and the flags m_Err. In the
 * helpers here a missing wage, price or rate raises a flag and counts as 0, so one gap does not
 * stop the run.
 */
#include "estimate/calc/gaisan_rock_bolt.h"

#include <algorithm>
#include <cmath>

#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {
const char* const kKoukabe[2] = {"孔壁が自立する", "孔壁が自立しない"};
const char* const kAsiba[2] = {"ロープ足場", "単管足場"};
// Labour grades priced by the estimate, with their missing-wage flags.
const int kGrades[4] = {0, 2, 3, 4};
// Runs parallel to kGrades by position, not by grade: grade 2 stands at position 1 and has flag
// 55. kGradeNames follows the same order.
const int kWageFlags[4] = {53, 55, 56, 57};
const char* const kGradeNames[4] = {"世話役", "法面工", "特殊作業員", "普通作業員"};
}  // namespace

// Buga and Tanka dereference their pointers unchecked, so the null check in Keisan must have
// passed before any work item is called.
const CBugaRockBolt& CGaisanRockBolt::Buga() const { return *m_pBugaRockBolt; }
const CTanka& CGaisanRockBolt::Tanka() const { return *m_pTanka; }
// Every value other than 1 reads as 0, which keeps the result a valid index for the two-entry text
// and price tables. Scaffold works the same way.
int CGaisanRockBolt::Wall() const { return m_pJoukenGaisan->Koukabe == 1 ? 1 : 0; }
int CGaisanRockBolt::Scaffold() const { return m_pJoukenGaisan->SagyouAsiba == 1 ? 1 : 0; }

void CGaisanRockBolt::Keisan(int makeRows, int) {
  // The reset comes before the checks, so each early return below leaves no rows or flags from the
  // previous run.
  RemoveAllUti();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
  // A run that stops reads as not computed, never as the previous total.
  m_Soukatu.Goukei = -1;
  if (!m_pJoukenGaisan || !m_pBugaRockBolt || !m_pTanka) return;

  const int w = m_pJoukenGaisan->Koukabe;
  const int m = m_pJoukenGaisan->KikaiRockBolt;
  const bool boring = m == 5 || m == 6;
  bool insert = false;
  // One unsuitable tier stops the whole run. Steel type 0 needs a self-standing wall unless a
  // boring machine drills; type 1 needs a wall that does not stand and no boring machine. With
  // wall 1 and the crawler (2), for example, a type 0 tier returns here.
  for (int i = 0; i < GetDansuu(); ++i) {
    const int t = GetKouzaiType(i);
    if (t == 0) {
      if (w == 1 && !boring) return;
      insert = true;
    } else if (t == 1) {
      if (w == 0 || boring) return;
    } else {
      return;
    }
  }

  CString jouken = kKoukabe[Wall()];
  // Only machines 0 and 1 have drilling prices that depend on the scaffold, so only they name it
  // in the condition text.
  if (m == 0 || m == 1) jouken += CString("、") + kAsiba[Scaffold()];
  m_Soukatu.SetTitle(10, "ロックボルト工積算資料", "ロックボルト工 総括表（施工10m当たり）", jouken, "");

  // The int amounts are added in a 64-bit sum, so the addition itself cannot overflow.
  long long sum = 0;
  switch (m) {
    case 0:
    case 1:
      sum = KeisanSakkouSakugan(makeRows);
      break;
    case 2:
      sum = KeisanSakkouCrawler(makeRows);
      break;
    case 3:
      sum = KeisanSakkouBackhow(makeRows);
      break;
    case 4:
      sum = KeisanSakkouCrane(makeRows);
      break;
    case 5:
      sum = KeisanSakkouBoringLight(makeRows);
      break;
    case 6:
      sum = KeisanSakkouBoringSkid(makeRows);
      break;
    default:
      break;
  }
  // A single tier of type 0 is enough to bring in the insertion item.
  if (insert) sum += KeisanSounyuu(makeRows);
  sum += KeisanZairyou(makeRows);
  sum += KeisanTyuunyuu(makeRows);
  sum += KeisanSimetuke(makeRows);
  sum += KeisanSyori(makeRows);
  if (m_pJoukenGaisan->IsSiken) sum += KeisanSiken(makeRows);
  if (m_pJoukenGaisan->IsKikai) sum += KeisanKikai(makeRows);
  if (boring && m_pJoukenGaisan->IsIsetu) sum += KeisanIsetu(makeRows);
  if (m_pJoukenGaisan->IsAsiba) sum += KeisanAsiba(makeRows);

  const int s = RoundKingaku(static_cast<double>(sum));
  const int r = Buga().ZentaiZatuhi;
  const int g = KeisanGoukei(s, s, r);
  // Set here as well because CloseTable, which also stores the total, runs only when rows are
  // built.
  m_Soukatu.Goukei = g;
  if (makeRows) CloseTable(m_Soukatu, s, g, Format("工事費全体の%d％", r));
}

// The grade indexes RoumuTanka directly, while its position in kGrades selects the flag. A grade
// outside kGrades with no wage returns 0 and raises no flag.
int CGaisanRockBolt::Wage(int grade) {
  const int i = static_cast<int>(std::find(kGrades, kGrades + 4, grade) - kGrades);
  const int wage = Tanka().RoumuTanka[grade];
  if (wage == -1) {
    if (i < 4) Flag(kWageFlags[i]);
    return 0;
  }
  return wage;
}

// The crew row is indexed by grade, so its entry 1 is never read. A crew of 2 for 3.125 days gives
// 6.25 persons. Wages are looked up even for a grade with quantity 0, so a missing wage is flagged
// there too; such lines are kept in the list but not shown.
int CGaisanRockBolt::LabourLines(const int* crew, double days, std::vector<Line>& out, bool withFaceWorker) {
  long long sum = 0;
  for (int i = 0; i < 4; ++i) {
    if (!withFaceWorker && kGrades[i] == 2) continue;
    Line l;
    l.name = kGradeNames[i];
    l.unit = "人";
    l.kind = 0;
    l.price = Wage(kGrades[i]);
    const int c = crew ? crew[kGrades[i]] : -1;
    l.quantity = c == -1 ? 0.0 : f8_45(c * days, 0.001);
    l.amount = RoundKingaku(l.price * l.quantity);
    l.show = l.quantity != 0.0;
    sum += l.amount;
    out.push_back(std::move(l));
  }
  return RoundKingaku(static_cast<double>(sum));
}

// Litres are rate x kW x hours: 0.2 x 78 x 6 gives 93.6 l. Fuel and rent each raise at most one
// flag, the price being tested before the rate, and a part with a gap stays 0. The caller fills in
// the line's name, specs, unit and quantity.
CGaisanRockBolt::Line CGaisanRockBolt::RunningCost(const char* title, const CString& spec1, const CString& spec2,
                                                   const char* rentUnit, double kW, double hours, double fuelRate,
                                                   double rentQty, int rentPrice, int miscRate, int fuelFlag,
                                                   int rentFlag, int priceFlag) {
  const int fuelPrice = Tanka().Zairyou.NenryouTanka;
  // An unset or impossible working time runs no fuel.
  const double h = std::isfinite(hours) && hours > 0.0 ? hours : 0.0;
  double litres = 0.0;
  int fuel = 0;
  if (fuelPrice == -1) {
    Flag(101);
  } else if (fuelRate == NO_VALUE) {
    Flag(fuelFlag);
  } else {
    litres = f8_45(fuelRate * kW * h, 0.001);
    fuel = RoundKingaku(fuelPrice * litres);
  }
  int rent = 0;
  if (rentPrice == -1) {
    Flag(priceFlag);
  } else if (rentQty == NO_VALUE) {
    Flag(rentFlag);
  } else {
    rent = RoundKingaku(rentQty * rentPrice);
  }
  const int day = KeisanGoukei(fuel + rent, fuel + rent, miscRate);

  Line l;
  l.price = day;
  l.kind = 1;
  l.hasDayTable = true;
  CUtiwake& t = l.dayTable;
  t.SetTitle(1, "", title, "", "");
  AddKoujihi(t.AryKoujihi, "", "燃料費", "軽油", "", "l", litres, fuelPrice, fuel, "", "", 3, -1, 0);
  AddKoujihi(t.AryKoujihi, "", "賃料", spec1, spec2, rentUnit, rentQty, rentPrice, rent, "", "", 1, -1, 0);
  CloseTable(t, fuel + rent, day, Format("全体の%d％", miscRate), "　　　計");
  return l;
}

void CGaisanRockBolt::AddLines(CUtiwake& table, std::vector<Line>& lines) {
  for (Line& l : lines) {
    // The hidden lines have amount 0, so the rows shown still add up to the sum of all lines.
    if (!l.show) continue;
    CKoujihiData* row = table.AddData(l.name, l.spec1, l.spec2, l.unit, l.quantity, l.price, l.amount, l.remarks, "");
    row->SetType(l.kind, -1, l.hasDayTable ? 1 : 0, 0);
    if (l.hasDayTable) row->Utiwake = l.dayTable;
  }
}

void CGaisanRockBolt::CloseTable(CUtiwake& t, int sum, int total, const CString& remark,
                                 const char* totalName) const {
  // The miscellaneous row is the difference, so the rows always add up to the total whatever the
  // rounding: sum 10,340 and total 11,000 give 660.
  AddKoujihi(t.AryKoujihi, "", "諸雑費", "", "", "式", 1.0, -1, total - sum, remark, "", -1, 9, 0);
  CloseTotal(t, total, totalName);
}

void CGaisanRockBolt::CloseTotal(CUtiwake& t, int total, const char* totalName) const {
  AddKoujihi(t.AryKoujihi, "", totalName, "", "", "", NO_VALUE, -1, total, "", "", -1, 10, 0);
  t.Goukei = total;
}

// The summary table takes over the row, so the caller must give up its ownership first, as Drill
// does with release().
void CGaisanRockBolt::CloseSummary(CKoujihiData* summary, const CString& name, const CString& spec1,
                                   const CString& spec2, int item, int amount) {
  CloseTotal(summary->Utiwake, amount);
  summary->SetData(name, spec1, spec2, "式", 1.0, -1, amount, "", "");
  summary->SetType(-1, item, 1, 0);
  m_Soukatu.Add(summary);
}

// The row shows n bars per 10 m at the price u of one bar, while the table under it is headed for
// 100 bars. The caller fills that table through the returned reference, which points into the row.
CUtiwake& CGaisanRockBolt::AddSteelTier(CKoujihiData* summary, int i, const CSakkoutyou& tier, double n, int u,
                                        int amount) {
  const CString insert = Format("挿入長 %.3lfm", tier.SakkouL);
  const CString whole = Format("全長 %.3lfm", tier.ZenL);
  CKoujihiData* row = AddKoujihi(summary->Utiwake.AryKoujihi, "", Format("%d段目", i + 1), insert + "、" + whole, "",
                                 "本", n, u, amount, "", "", -1, 1, 1);
  row->Utiwake.SetTitle(100, "", CString("鋼材挿入工100本当たり単価表（") + Format("%d段目", i + 1) + "）",
                        CString(kAsiba[Scaffold()]) + "、" + insert, whole);
  return row->Utiwake;
}
