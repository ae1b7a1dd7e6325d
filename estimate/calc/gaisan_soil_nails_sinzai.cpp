// Bar materials of the soil-nail estimate: steel by distinct full length,
// bits, couplers, spacers, the fixed costs per bar and one head-treatment
// set per bar.
#include <algorithm>
#include <climits>

#include "estimate/calc/gaisan_soil_nails.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

// Amounts are worked out whether or not makeRows is set; only the breakdown rows and the summary
// line depend on it. The caller should pass one tier per distinct full length, since a length
// listed twice would have its steel priced twice. A null list leaves the steel out.
int CGaisanSoilNails::KeisanSinzai(int makeRows, CPtrArray* lengths) {
  const char* const kei = "　　　　計";
  const double p = m_pJoukenGaisan ? m_pJoukenGaisan->GetSnlKappler() : 1.5;
  const CString pitch = Format("%.3lfmピッチ", p);
  // Steel record 0 and its materials; a run without one prices them at 0.
  const CDataKouzai* steel = GetDataKouzai(0);
  if (!steel || steel->Nagasa == NO_VALUE) m_Err[88] = 1;
  auto zairyou = [&](int kind) { return GetDataZairyou(kind, 0); };
  CUtiwake table;
  CUtiwake* t = makeRows ? &table : nullptr;
  table.SetTitle(10, "", "芯材材料費 集計表（施工10m当たり）", "", "");
  long long total = 0;
  double boltTotal = 0.0;
  // Only -1 counts as an unset price: it raises the given flag and yields 0, so the run still ends
  // with a figure. A price of 0 raises nothing.
  auto priced = [&](int price, double q, int flag) {
    if (price == -1) {
      m_Err[flag] = 1;
      return 0;
    }
    return RoundKingaku(price * q);
  };
  // Steel, one row per distinct full length.
  const int steelPrice = steel ? steel->Tanka : 0;
  for (int e = 0; lengths && e < lengths->GetSize(); ++e) {
    const double u = static_cast<const CSakkoutyou*>(lengths->GetAt(e))->ZenL;
    double q = 0.0;
    for (int i = 0; i < GetDansuu(); ++i) {
      const CSakkoutyou* s = GetSakkoutyou(i);
      // Metres of bar per 10 m: a 4.5 m bar at 1.5 m pitch gives 4.5 * 10 / 1.5 = 30, and a second
      // tier with the same values makes it 60. The pitch test also keeps the division away from
      // zero.
      if (s->ZenL == u && s->Pitch != NO_VALUE && s->Pitch > 0.0) q += s->ZenL * 10.0 / s->Pitch;
    }
    // Rounded before pricing, so that the amount and the bolt total rest on the quantity shown in
    // the row.
    q = RoundSekou(q);
    boltTotal += q;
    const int amount = priced(steelPrice, q, 88);
    total += amount;
    if (t && steel && steelPrice != 0)
      AddKoujihi(t->AryKoujihi, "", steel->Meisyou, steel->Kikaku, Format("全長 L=%.3lfm", u), steel->Tani, q, steelPrice,
                 amount, "", "", 3, -1, 0);
  }
  // Counts per 10 m.
  double n = 0.0, soil = 0.0, rock = 0.0, couplers = 0.0, spacers = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* s = GetSakkoutyou(i);
    if (s->Pitch == NO_VALUE || !(s->Pitch > 0.0)) continue;
    const double nt = 10.0 / s->Pitch;
    n += nt;
    (s->IsRock() ? rock : soil) += nt;
    // Couplers per bar. Taking off 1 mm puts a length that is an exact multiple of p just below
    // that multiple: 3.0 m at 1.5 m gives 2.999 / 1.5 = 1.9993 before rounding, not 2.
    const int c = RoundKingaku((s->ZenL - 0.001) / p);
    couplers += c * nt;
    // One spacer more than couplers, so a bar without couplers still has one.
    spacers += (c + 1) * nt;
  }
  n = RoundSekou(n);
  soil = RoundSekou(soil);
  rock = RoundSekou(rock);
  couplers = RoundSekou(couplers);
  spacers = RoundSekou(spacers);
  const bool wedge = m_pJoukenGaisan && m_pJoukenGaisan->IsSRType;
  const double wedgeQ = wedge ? n : 0.0;
  // The amount enters the total even when no row is written; listed and a price of 0 only suppress
  // the row. An unset price of -1 still gets its row, with amount 0.
  auto material = [&](int kind, double q, int flag, bool listed, const CString& remark) {
    const CDataZairyou* z = zairyou(kind);
    const int price = z ? z->Tanka : 0;
    const int amount = priced(price, q, flag);
    total += amount;
    if (t && z && price != 0 && listed)
      AddKoujihi(t->AryKoujihi, "", z->Meisyou, z->Kikaku, "", z->Tani, q, price, amount, remark, "", 3, -1, 0);
  };
  material(CKouzai::kBitDosya, soil, 89, true, "");
  material(CKouzai::kBitGanban, rock, 89, true, "");
  material(CKouzai::kKappler, couplers, 90, couplers > 0.0, pitch);
  material(CKouzai::kSpacer, spacers, 92, true, pitch);
  const int fixed = m_pJoukenGaisan ? m_pJoukenGaisan->BitKoteihi : -1;
  const int fixedAmount = priced(fixed, n, 133);
  total += fixedAmount;
  // Unlike the materials, a fixed cost of 0 is listed here; only the unset -1 hides the row.
  if (t && fixed >= 0)
    AddKoujihi(t->AryKoujihi, "", "ビット、セントライザー固定費", "工場溶接", "", "式", n, fixed, fixedAmount, "", "", 3, -1, 0);
  const int wedgeCost = m_pJoukenGaisan ? m_pJoukenGaisan->WedgeKakouhi : -1;
  const int wedgeAmount = priced(wedgeCost, wedgeQ, 134);
  total += wedgeAmount;
  if (t && wedgeCost >= 0 && wedge)
    AddKoujihi(t->AryKoujihi, "", "ウェッジ＋テーパー加工費", "熱処理", "", "本", wedgeQ, wedgeCost, wedgeAmount, "", "", 3,
               -1, 0);
  // One head-treatment set per bar.
  struct Part {
    int kind;
    int flag;
  };
  static constexpr Part kParts[9] = {{CKouzai::kDaiza, 97},  {CKouzai::kPlate, 96},   {CKouzai::kBuhin1, 94},
                                     {CKouzai::kBuhin2, 94}, {CKouzai::kBuhin3, 95},  {CKouzai::kNut, 98},
                                     {CKouzai::kHeadCap, 99}, {CKouzai::kBousei, 100}, {CKouzai::kSheath, 91}};
  CUtiwake head;
  head.SetTitle(10, "", "頭部処理部材1セット当たり単価表", "背面二次注入仕様", "");
  long long set = 0;
  for (const Part& part : kParts) {
    const CDataZairyou* z = zairyou(part.kind);
    const int price = z ? z->Tanka : 0;
    const int amount = priced(price, 1.0, part.flag);
    set += amount;
    if (t && z && price != 0)
      AddKoujihi(head.AryKoujihi, "", z->Meisyou, z->Kikaku, "", z->Tani, 1.0, price, amount, "", "", 3, -1, 0);
  }
  // The set is summed in 64 bits and clamped, because the price column and the multiplication
  // below take an int.
  const int setPrice = static_cast<int>(std::clamp<long long>(set, INT_MIN, INT_MAX));
  const int headAmount = RoundKingaku(setPrice * n);
  const int result = static_cast<int>(std::clamp<long long>(total + headAmount, INT_MIN, INT_MAX));
  if (!t) return result;
  // Each table gets its total row before it is passed to Copy: first the head set, then the bar
  // table that contains it.
  AddKoujihi(head.AryKoujihi, "", kei, "", "", "", NO_VALUE, -1, setPrice, "", "", -1, 10, 0);
  AddKoujihi(t->AryKoujihi, "", "頭部処理部材", "背面二次注入仕様", "", "セット", n, setPrice, headAmount, "", "", 3, -1, 1)
      ->Utiwake.Copy(head);
  AddKoujihi(t->AryKoujihi, "", kei, "", "", "", NO_VALUE, -1, result, "", "", -1, 10, 0);
  AddKoujihi(m_Soukatu.AryKoujihi, "", "芯材材料費", Format("ボルト総長 = %.3lfm", boltTotal), "", "式", 1.0, -1, result, "",
             "", -1, 1, 1)
      ->Utiwake.Copy(table);
  return result;
}
