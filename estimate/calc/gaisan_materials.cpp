/*
 * Prices the bar steel and its attached materials tier by tier, steered by a style record. The
 * style functions each return one shared static record with the titles, the list of slots and
 * switches for the differences between standards. Keisan first prices every slot of a tier, then
 * scales the sum to one bar and to the bars in 10 m, and only then builds rows if asked. It reads
 * tiers, materials and pitches through m_g and leaves its flags and summary row there. The
 * sounyuuTanka and daysOf callbacks supply the insertion price and the days.
 */
#include "estimate/calc/gaisan_materials.h"

#include <algorithm>
#include <memory>

#include "estimate/master/tanka.h"
#include "estimate/model/kouzai.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

namespace talcost {

namespace {

// One priced slot of one tier.
struct SPriced {
  // The second specification, kikaku2, is filled only by the insertion slot, which puts the
  // steel's name in kikaku.
  CString name, kikaku, kikaku2, tani;
  // A price of -1 means missing and is flagged; 0 means the part is not used and gets no row.
  int tanka = 0;
  // Quantity for the number of bars the tier table covers, not for one bar.
  double suuryou = 0.0;
  int kingaku = 0;
};
}  // namespace

// A slot holds the material kind, the flag for a missing price and the quantity rule; kind -1
// stands for the steel itself. The order of the slots is the order of the rows. Fields not listed
// keep the defaults of SStyle.
const CBarMaterials::SStyle& CBarMaterials::SijoTanka() {
  static const SStyle style = {"鉄筋材料",
                               "鉄筋材料 集計表（施工10m当たり）",
                               "鉄筋材料10本当たり単価表",
                               "挿入長 ",
                               1,
                               {{-1, 88, Qty::kSteel},
                                {0, 89, Qty::kOne},
                                {2, 90, Qty::kKappler},
                                {3, 91, Qty::kOne},
                                {4, 92, Qty::kSpacer},
                                {5, 93, Qty::kPipe},
                                {11, 97, Qty::kOne},
                                {7, 96, Qty::kOne},
                                {8, 94, Qty::kOne},
                                {9, 94, Qty::kOne},
                                {10, 95, Qty::kOne},
                                {6, 98, Qty::kOne},
                                {12, 99, Qty::kOne},
                                {13, 100, Qty::kOne}}};
  return style;
}

// The first slot prices the insertion through the callback instead of the steel, so steel and bit
// do not appear here. Its kind is also -1, which is why Keisan has to test the quantity rule
// before the kind.
const CBarMaterials::SStyle& CBarMaterials::DobokuTanka() {
  static const SStyle style = {"鉄筋挿入工",
                               "鋼材挿入工 集計表（施工10m当たり）",
                               "鉄筋挿入10本当たり単価表",
                               "削孔長 ",
                               0,
                               {{-1, 46, Qty::kSounyuu},
                                {2, 90, Qty::kKappler},
                                {3, 91, Qty::kOne},
                                {4, 92, Qty::kSpacer},
                                {5, 93, Qty::kPipe}}};
  return style;
}

// Prices one bar at a time, so no division by ten follows. Every slot shares flag 88, which
// therefore does not tell which material lacks a price. The pipe slot has the rule kNone: it never
// costs anything or shows a row, but a missing pipe price still raises the flag. Spacers are
// counted over the full length instead of the insertion length.
const CBarMaterials::SStyle& CBarMaterials::Nnf() {
  static const SStyle style = {.headName = "材料費",
                               .headTitle = "鉄筋材料 集計表（施工10m当たり）",
                               .tierTitle = "鉄筋材料1本当たり単価表",
                               .lengthText = "挿入長 ",
                               .headDays = 0,
                               .slots = {{-1, 88, Qty::kSteel},
                                         {0, 88, Qty::kBit},
                                         {2, 88, Qty::kKappler},
                                         {3, 88, Qty::kOne},
                                         {4, 88, Qty::kSpacer},
                                         {5, 88, Qty::kNone},
                                         {7, 88, Qty::kOne},
                                         {8, 88, Qty::kOne},
                                         {9, 88, Qty::kOne},
                                         {10, 88, Qty::kOne},
                                         {6, 88, Qty::kOne},
                                         {12, 88, Qty::kOne},
                                         {13, 88, Qty::kOne}},
                               .bars = 1,
                               .bitByRock = 1,
                               .spacerOverFull = 1,
                               .spacerSelfDrilling = 0,
                               .spacerPitchErr = 0,
                               .kapplerRowByCount = 1,
                               .totalBarsText = 0};
  return style;
}

// Stops at the pipe, with no slots for the parts that follow it in the longer lists. With headDays
// 2 the summary row is typed with days only when the run really has them.
const CBarMaterials::SStyle& CBarMaterials::Utn() {
  static const SStyle style = {.headName = "鉄筋材料",
                               .headTitle = "鉄筋材料 集計表（施工10m当たり）",
                               .tierTitle = "鉄筋材料10本当たり単価表",
                               .lengthText = "挿入長 ",
                               .headDays = 2,
                               .slots = {{-1, 88, Qty::kSteel},
                                         {0, 89, Qty::kBit},
                                         {2, 90, Qty::kKappler},
                                         {3, 91, Qty::kOne},
                                         {4, 92, Qty::kSpacer},
                                         {5, 93, Qty::kPipe}},
                               .bitByRock = 1};
  return style;
}

// Follows the list of SijoTanka without kind 7, and its bit depends on the rock test. Kinds 8 and
// 9 share flag 94.
const CBarMaterials::SStyle& CBarMaterials::Esn() {
  static const SStyle style = {.headName = "鉄筋材料",
                               .headTitle = "鉄筋材料 集計表（施工10m当たり）",
                               .tierTitle = "鉄筋材料10本当たり単価表",
                               .lengthText = "挿入長 ",
                               .headDays = 0,
                               .slots = {{-1, 88, Qty::kSteel},
                                         {0, 89, Qty::kBit},
                                         {2, 90, Qty::kKappler},
                                         {3, 91, Qty::kOne},
                                         {4, 92, Qty::kSpacer},
                                         {5, 93, Qty::kPipe},
                                         {11, 97, Qty::kOne},
                                         {8, 94, Qty::kOne},
                                         {9, 94, Qty::kOne},
                                         {10, 95, Qty::kOne},
                                         {6, 98, Qty::kOne},
                                         {12, 99, Qty::kOne},
                                         {13, 100, Qty::kOne}},
                               .bitByRock = 1};
  return style;
}

// A changed copy of SijoTanka, built once on first use; the base record itself stays untouched.
const CBarMaterials::SStyle& CBarMaterials::Egh() {
  static const SStyle style = [] {
    SStyle s = SijoTanka();
    s.headDays = 0;
    // Relies on the bit being the second slot of SijoTanka, so reordering that list would change
    // the wrong material. The rule and bitByRock are both needed, as Keisan tests them together.
    s.slots[1].qty = Qty::kBit;
    s.bitByRock = 1;
    return s;
  }();
  return style;
}

// Returns the yen for 10 m and sets the flags whether or not rows are wanted. Each tier goes
// through two passes over the slots, one to price and one to list, so the sums cannot depend on
// makeRows.
int CBarMaterials::Keisan(int makeRows, int withDaysArg, const DaysOfTier& daysOf) {
  // Days only where the standard gives this step any.
  const int withDays = (withDaysArg && daysOf) ? 1 : 0;
  const CJoukenGaisan* j = m_g.m_pJoukenGaisan;
  const CString kapplerMoji = m_g.GetKapplerPitchMoji();
  const CString spacerMoji = m_g.GetSpacerPitchMoji();
  const double kappler = m_g.GetKapplerPitch();
  const double spacer = m_g.GetSpacerPitch();
  const bool pipeUsed = j && j->TyuunyuuPipe;
  // The allowance added to each pipe; missing tables, an unset value or a negative one all leave
  // 0.
  const double yotyou = m_g.m_pTanka ? std::max(0.0, OrZero(m_g.m_pTanka->Zairyou.PipeYotyou)) : 0.0;
  const CString pipeKikaku = m_g.m_pTanka ? m_g.m_pTanka->Zairyou.PipeKikaku : CString();
  // The first tier's steel names the whole; a run without tiers names nothing.
  const CDataKouzai* first = m_g.GetDansuu() > 0 ? m_g.GetDataKouzai(0) : nullptr;
  const CString firstName = first ? first->Meisyou : CString();
  const CString firstKikaku = first ? first->Kikaku : CString();

  // Held by the unique_ptr until the end, so a run without rows simply frees it.
  auto head = std::make_unique<CKoujihiData>();
  if (makeRows)
    head->Utiwake.SetTitle(10, "", m_style.headTitle, "使用鋼材 : " + firstName, firstKikaku);

  int total = 0;
  double bars = 0.0;
  double daysSum = 0.0, koyomiSum = 0.0;
  for (int i = 0; i < m_g.GetDansuu(); ++i) {
    const CSakkoutyou& t = *m_g.GetSakkoutyou(i);
    const double L = OrZero(t.SakkouL);
    const double T = OrZero(t.ZenL);
    std::vector<SPriced> priced(m_style.slots.size());
    // Covers as many bars as the style's tables do, so for Nnf it is the price of a single bar in
    // spite of the name.
    int total10 = 0;
    for (size_t s = 0; s < m_style.slots.size(); ++s) {
      const SSlot& slot = m_style.slots[s];
      SPriced& p = priced[s];
      double perBar = 1.0;
      // Has to come before the test on the kind: this slot also has kind -1 and would otherwise be
      // priced as steel.
      if (slot.qty == Qty::kSounyuu) {
        const CDataKouzai* k = m_g.GetDataKouzai(i);
        if (k) {
          p.kikaku = k->Meisyou;
          p.kikaku2 = k->Kikaku;
        }
        p.name = "鉄筋挿入工";
        p.tani = "本";
        // Without a callback the price is -1, so the insertion costs 0 and raises the slot's flag.
        p.tanka = sounyuuTanka ? sounyuuTanka(t) : -1;
      } else if (slot.kind < 0) {
        const CDataKouzai* k = m_g.GetDataKouzai(i);
        if (k) {
          p.name = k->Meisyou;
          p.kikaku = k->Kikaku;
          p.tani = k->Tani;
        }
        // A tier without steel counts as a missing price, unlike an attached material without a
        // record, which counts as unused.
        p.tanka = k ? k->Tanka : -1;
        const double unit = k ? k->Nagasa : NO_VALUE;
        if (unit == NO_VALUE || !(unit > 0.0)) {
          perBar = 0.0;
          m_g.m_Err[slot.err] = 1;
        } else {
          // Stock pieces per bar: a full length of 6 m from 3 m pieces gives 2.
          perBar = T / unit;
        }
      } else {
        // In rock the bit is looked up as kind 1 instead of 0, but only where the style asks for
        // it; other slots keep their kind.
        const int kind = (slot.qty == Qty::kBit && m_style.bitByRock && t.IsRock()) ? 1 : slot.kind;
        const CDataZairyou* z = m_g.GetDataZairyou(kind, i);
        if (z) {
          p.name = z->Meisyou;
          p.kikaku = z->Kikaku;
          p.tani = z->Tani;
        }
        p.tanka = z ? z->Tanka : 0;  // a part the entry does not hold is not used
        switch (slot.qty) {
          case Qty::kKappler:
            // A pitch that is unset, zero or negative gives 0 without calling CalcKappler.
            perBar = (kappler == NO_VALUE || !(kappler > 0.0)) ? 0.0 : m_g.CalcKappler(T);
            break;
          case Qty::kSpacer:
            // Unless the style allows it, only steel of type 0 gets spacers. This is tested first,
            // so the other types never raise the pitch flag.
            if (!m_style.spacerSelfDrilling && m_g.GetKouzaiType(i) != 0) {
              perBar = 0.0;
            } else if (m_style.spacerPitchErr && spacer == NO_VALUE) {
              perBar = 0.0;
              m_g.m_Err[m_style.spacerPitchErr] = 1;
            } else {
              perBar = m_g.CalcSpacer(m_style.spacerOverFull ? T : L);
            }
            break;
          case Qty::kNone:
            perBar = 0.0;
            break;
          case Qty::kPipe:
            // Name, specification and unit are replaced with fixed ones; only the price comes from
            // the tier's record. With 0.5 m of allowance and 3 m of insertion, a bar takes 3.5 m.
            perBar = pipeUsed ? yotyou + L : 0.0;
            p.name = "注入パイプ";
            p.kikaku = pipeKikaku;
            p.tani = "m";
            break;
          default:
            break;
        }
      }
      // Scaled to the table's number of bars before rounding, so 3.5 m per bar becomes 35 m in a
      // table for ten. The amount is taken from this same figure, which keeps it in line with the
      // row.
      p.suuryou = f8_45(perBar * m_style.bars, 0.001);
      // The flag does not depend on the quantity, so a material with quantity 0 but no price is
      // still reported.
      if (p.tanka == -1) {
        p.kingaku = 0;
        m_g.m_Err[slot.err] = 1;
      } else {
        p.kingaku = m_g.RoundKingaku(p.tanka * p.suuryou);
      }
      total10 += p.kingaku;
    }
    const double n = PerTenMetres(t.Pitch);
    // A table for one bar already holds the price per bar. Otherwise the division is done in
    // floating point, 12,345 / 10.0 = 1234.5, and RoundKingaku settles the fraction.
    const int perBarPrice = m_style.bars == 1 ? total10 : m_g.RoundKingaku(total10 / double(m_style.bars));
    const int amount = m_g.RoundKingaku(perBarPrice * n);
    total += amount;
    // Serves only the text with the total number of bars; the amounts use n instead.
    bars += PerTenMetresRaw(t.Pitch);
    CGaisanDays::SDays d;
    if (withDays) {
      // Called once per tier with the same number of bars that was priced, so days and cost rest
      // on one quantity.
      d = daysOf(t, n);
      daysSum += d.days;
      koyomiSum += d.koyomi;
    }
    // Totals, days and flags are complete at this point.
    if (!makeRows) continue;

    const CString sounyuu = CString(m_style.lengthText) + Format("%.3lfm", L);
    const CString zen = Format("全長 %.3lfm", T);
    const CString dan = Format("%d段目", i + 1);
    auto tier = std::make_unique<CKoujihiData>();
    tier->Utiwake.SetTitle(m_style.bars, "", CString(m_style.tierTitle) + "（" + dan + "）", sounyuu, zen);
    for (size_t s = 0; s < m_style.slots.size(); ++s) {
      const SSlot& slot = m_style.slots[s];
      const SPriced& p = priced[s];
      if (slot.qty == Qty::kSounyuu) {  // always listed, as the insertion of the bar itself
        m_g.AddRow(tier->Utiwake, p.name, p.kikaku, p.kikaku2, p.tani, p.suuryou, p.tanka, p.kingaku, "", "", -1, 1,
                   0, {});
        continue;
      }
      // Leaves out unused parts, while a missing price of -1 passes and stays visible in the
      // table.
      if (p.tanka == 0) continue;
      if (slot.qty == Qty::kNone) continue;
      // Depending on the style, the row is dropped when the count is 0, or when the pitch is unset
      // or not shorter than the full length.
      if (slot.qty == Qty::kKappler &&
          (m_style.kapplerRowByCount ? p.suuryou == 0.0 : !(kappler != NO_VALUE && kappler < T)))
        continue;
      CString bikou;
      if (slot.qty == Qty::kKappler) bikou = kapplerMoji;
      if (slot.qty == Qty::kSpacer) bikou = spacerMoji;
      if (slot.qty == Qty::kPipe) bikou = Format("%.3lfm/本", yotyou + L);
      m_g.AddRow(tier->Utiwake, p.name, p.kikaku, "", p.tani, p.suuryou, p.tanka, p.kingaku, bikou, "", 3, -1, 0,
                 {});
    }
    m_g.AddRow(tier->Utiwake, "　　　　計", "", "", "", NO_VALUE, -1, total10, "", "", 10, -1, 0, {});
    if (withDays)
      tier->SetDataDays(dan, sounyuu + "、" + zen, "", "本", n, perBarPrice, amount, d.rate, d.days, d.koyomi, "",
                        "");
    else
      tier->SetData(dan, sounyuu + "、" + zen, "", "本", n, perBarPrice, amount, "", "");
    tier->SetType(-1, 1, 1, 0);
    // release() gives up ownership, so tier is null afterwards and must not be used below this
    // line.
    head->Utiwake.Add(tier.release());
  }
  if (makeRows) {
    // Rates of different tiers cannot be added, so the total row carries NO_VALUE there and sums
    // only the two day counts.
    const CGaisanDays::SDays sums{NO_VALUE, daysSum, koyomiSum};
    m_g.AddRow(head->Utiwake, "　　　　計", "", "", "", NO_VALUE, -1, total, "", "", 10, -1, withDays, sums);
    const CString k2 =
        m_style.totalBarsText ? firstKikaku + Format("、総本数 = %.3lf本", f8_45(bars, 0.001)) : firstKikaku;
    if (withDays)
      head->SetDataDays(m_style.headName, firstName, k2, "式", 1.0, -1, total, NO_VALUE, daysSum, koyomiSum, "", "");
    else
      head->SetData(m_style.headName, firstName, k2, "式", 1.0, -1, total, "", "");
    // A headDays of 2 means that the row follows the run; other values are passed on unchanged.
    head->SetType(-1, 1, 1, m_style.headDays == 2 ? withDays : m_style.headDays);
    m_g.m_Soukatu.Add(head.release());
  }
  return total;
}

}  // namespace talcost
