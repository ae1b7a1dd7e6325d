/*
 * Prices the Eagle Hold work items per 10 m and, on request, counts their working and calendar
 * days. Keisan rejects bars that the machine cannot set, chooses the drilling by machine and bar
 * type, and adds the amounts the item methods return. Most items pass a quantity, a price and a
 * daily output to KeisanItemRow, which also raises the flags and adds the days. Several take their
 * price and output from the column GetAsibaID gives. The item methods read m_pBugaEgh unchecked
 * and rely on Keisan's test.
 */
#include "estimate/calc/gaisan_egh.h"

#include <algorithm>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_egh.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};
}  // namespace

// The result indexes the price and output tables, so it must stay 0 or 1. Only machine 0 looks at
// SagyouAsiba; both boring machines (2 and 3) use column 1 for insertion, grouting, tightening and
// tests.
int CGaisanEgh::GetAsibaID() const {
  if (!m_pJoukenGaisan) return 0;
  switch (m_pJoukenGaisan->KikaiEgh) {
    case 0:
      return m_pJoukenGaisan->SagyouAsiba == 0 ? 0 : 1;
    case 1:
    case 2:
    case 3:
      return 1;
    default:
      return 0;
  }
}

void CGaisanEgh::Keisan(int makeRows, int withDays) {
  BeginRun();
  // BeginRun clears only the cost flags, so day flags of an earlier run would otherwise remain.
  std::fill(std::begin(m_DaysErr), std::end(m_DaysErr), 0);
  if (!m_pJoukenGaisan || !m_pBugaEgh) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  const bool boring = j.KikaiEgh == 2 || j.KikaiEgh == 3;
  // A boring machine drills for standard bars only.
  for (int i = 0; i < GetDansuu(); ++i) {
    const int t = GetKouzaiType(i);
    // Type 2 is refused under every machine, type 1 only under a boring machine. Rock drills thus
    // accept types 0 and 1.
    if (t == 2 || (t == 1 && boring)) return StopRun();
  }
  m_Soukatu.SetTitle(10, "イーグルホールド工法", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  int sum = KeisanWarituke(makeRows, withDays);
  if (j.KikaiEgh == 0 || j.KikaiEgh == 1) {
    // The bar of tier 0 chooses; a run without tiers has nothing to drill.
    if (GetDansuu() > 0 && GetKouzaiType(0) == 0)
      sum += KeisanSakkouTasen(makeRows, withDays) + KeisanSounyuu(makeRows, withDays);
    else if (GetDansuu() > 0)
      sum += KeisanSakkouJisen(makeRows, withDays);
  } else if (boring) {
    // The check above leaves only type 0 bars here, so no choice by tier is needed.
    sum += KeisanSakkouTasenBoring(makeRows, withDays) + KeisanSounyuu(makeRows, withDays);
  }
  sum += KeisanKouzai(makeRows, withDays);
  sum += KeisanTyuunyuu(makeRows, withDays);
  sum += KeisanPlate(makeRows, withDays);
  sum += KeisanFusetu(makeRows, withDays);
  sum += KeisanSimetuke(makeRows, withDays);
  sum += KeisanSiken(makeRows, withDays);
  // The work-scaffold kind matters only without a boring machine; with one, IsAsiba alone decides.
  if ((boring || j.SagyouAsiba == 1) && j.IsAsiba) sum += KeisanAsiba(makeRows, withDays);
  if (boring && j.IsIsetu) sum += KeisanBoring(makeRows, withDays);
  // With misc false the percentage is not used: the total is the plain sum and no miscellaneous
  // row appears.
  CloseSummary(sum, 0, makeRows, withDays, false);
}

// Adds the unrounded counts and rounds at the end, so the error does not grow with the number of
// tiers.
double CGaisanEgh::Bars() const {
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return f8_45(n, 0.001);
}

int CGaisanEgh::KeisanWarituke(int makeRows, int withDays) {
  // The area per metre is scaled to 10 m and rounded to whole m^2: 12.34 m^2/m gives 123.4, so
  // 123.
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->WaritukeTanka, 141, f8_45(GetFusetu() * 10.0, 1.0),
                    m_pBugaEgh->WaritukeNouritu, 36, "割付工", "", "m^2", 11);
}

// The two arrays must be the same column of the price and output grids, both indexed by soil
// class. Classes that are not drilled are skipped before their price is read, so a gap in the
// table for an unused class raises no flag. Flags 142 and 37 are shared by all five classes.
int CGaisanEgh::KeisanSakkou(int makeRows, int withDays, const int prices[5], const double outputs[5]) {
  const CString phi = Format("φ%.1lfmm", OrZero(GetSakkoukei()));
  int sum = 0;
  for (int s = 0; s < 5; ++s) {
    if (!(GetTotalLB(s) > 0.0)) continue;
    sum += KeisanItemRow(makeRows, withDays, prices[s], 142, OrZero(GetTotalLB10(s)), outputs[s], 37, "削孔工",
                      CString(kDosituNames[s]) + "、" + phi, "m", 0);
  }
  return sum;
}

// The table keeps the four-column grid of the standard bars (rock drill on
// rope / single pipe, boring machine with and without a standing wall) under
// JisenkouTanka and the two-column grid of the self-drilling bars under
// SakkouTanka, in the order of its file.
int CGaisanEgh::KeisanSakkouTasen(int makeRows, int withDays) {
  const int a = GetAsibaID();
  return KeisanSakkou(makeRows, withDays, m_pBugaEgh->JisenkouTanka[a], m_pBugaEgh->JisenkouNouritu[a]);
}

int CGaisanEgh::KeisanSakkouTasenBoring(int makeRows, int withDays) {
  // Columns 0 and 1 of this grid belong to the rock drill, so the boring machine starts at column
  // 2.
  const int c = m_pJoukenGaisan->Koukabe == 0 ? 2 : 3;
  return KeisanSakkou(makeRows, withDays, m_pBugaEgh->JisenkouTanka[c], m_pBugaEgh->JisenkouNouritu[c]);
}

int CGaisanEgh::KeisanSakkouJisen(int makeRows, int withDays) {
  const int a = GetAsibaID();
  return KeisanSakkou(makeRows, withDays, m_pBugaEgh->SakkouTanka[a], m_pBugaEgh->SakkouNouritu[a]);
}

int CGaisanEgh::KeisanSounyuu(int makeRows, int withDays) {
  const int a = GetAsibaID();
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->SounyuuTanka[a], 143, OrZero(GetSigmaLB10()),
                    m_pBugaEgh->SounyuuNouritu[a], 38, "鉄筋挿入工", "", "m", 1);
}

int CGaisanEgh::KeisanKouzai(int makeRows, int withDays) {
  // The materials object works on this calculator with the settings for this method; its amount
  // joins the sum like that of the other items.
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::Egh());
  return m.Keisan(makeRows, withDays, nullptr);
}

int CGaisanEgh::KeisanTyuunyuu(int makeRows, int withDays) {
  const int a = GetAsibaID();
  // The factor 0.0 makes the volume the bare hole volume, with no surcharge. Without m_pTanka the
  // specification text is blank and the price is unaffected.
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->TyuunyuuTanka[a], 144, GroutVolume(0.0),
                    m_pBugaEgh->TyuunyuuNouritu[a], 39, "グラウト注入工",
                    m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString(), "m^3", 2);
}

int CGaisanEgh::KeisanPlate(int makeRows, int withDays) {
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->SiatubanTanka, 145, Bars(), m_pBugaEgh->SiatubanNouritu, 40,
                    "支圧板設置工", "", "個", 11);
}

int CGaisanEgh::KeisanFusetu(int makeRows, int withDays) {
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->NorimenTanka, 146, f8_45(GetFusetu() * 10.0, 1.0),
                    m_pBugaEgh->NorimenNouritu, 41, "法面敷設工", "", "m^2", 11);
}

int CGaisanEgh::KeisanSimetuke(int makeRows, int withDays) {
  const int a = GetAsibaID();
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->SimetukeTanka[a], 147, Bars(), m_pBugaEgh->SimetukeNouritu[a],
                    42, "頭部締付工", "", "本", 3);
}

// Three percent of the bars are tested, but at least three. The sum stays unrounded until the
// percentage is taken: 120 bars give 3.6, while 33.333 bars give 1.0 and are raised to 3. A run
// without tiers is also charged three.
int CGaisanEgh::KeisanSiken(int makeRows, int withDays) {
  const int a = GetAsibaID();
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  n = std::max(3.0, f8_45(n * 0.03, 0.001));
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->SikenTanka[a], 148, n, m_pBugaEgh->SikenNouritu[a], 43,
                    "確認試験工", "", "本", 5);
}

int CGaisanEgh::KeisanAsiba(int makeRows, int withDays) {
  return KeisanAsibaRow(m_pBugaEgh->AsibaTanka, 149, makeRows, withDays, m_pBugaEgh->AsibaNouritu, 44);
}

int CGaisanEgh::KeisanBoring(int makeRows, int withDays) {
  // The moves come from the tiers and the length per move; without a length the quantity is 0, and
  // so is the amount.
  return KeisanItemRow(makeRows, withDays, m_pBugaEgh->IsetuTanka, 150, IsetuKaisuu(), m_pBugaEgh->IsetuNouritu, 45,
                    "ボーリングマシン移設工", Format("実施施工延長 %.1lfm 毎", OrZero(m_pJoukenGaisan->IsetuKyori)),
                    "回", 7);
}
