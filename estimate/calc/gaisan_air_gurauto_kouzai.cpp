// Steel and attached materials of the air-grout estimate: each tier priced
// per 100 bars, then for its bars per 10 m of construction length.
#include <algorithm>
#include <climits>

#include "estimate/calc/bar_material_slots.h"
#include "estimate/calc/gaisan_air_gurauto.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

// Each tier fills a local table for 100 bars and adds one row to collect, which in turn becomes
// the breakdown of a single steel row in m_Soukatu.
int CGaisanAirGurauto::KeisanKouzai(int detail) {
  const char* const kei = "　　　　計";
  const CDataKouzai* first = GetDansuu() > 0 ? GetDataKouzai(0) : nullptr;
  CUtiwake collect;
  collect.SetTitle(10, "", "鋼材材料費 集計表（施工10m当たり）", first ? "使用鋼材 : " + first->Meisyou : CString(),
                   first ? first->Kikaku : CString());
  // Sums run in 64 bits and are clamped when they are narrowed to int.
  long long total = 0;
  double bars = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) {
    const CSakkoutyou* s = GetSakkoutyou(i);
    const double l = s->SakkouL;
    const double zenL = s->ZenL;
    const CString lText = Format("挿入長 %.3lfm", l);
    const CString zText = Format("全長 %.3lfm", zenL);
    CUtiwake table;
    table.SetTitle(100, "", Format("鋼材材料費100本当たり単価表（%d段目）", i + 1), lText, zText);
    long long tierSum = 0;
    // A price of -1 raises the flag and adds nothing, but the row still appears; a price of 0
    // hides the row. An unlisted item still counts in tierSum.
    auto item = [&](const CString& name, const CString& spec, const CString& unit, int stored, double q, int flag,
                    bool listed, const CString& remark) {
      int amount = 0;
      if (stored == -1)
        m_Err[flag] = 1;
      else
        amount = RoundKingaku(stored * q);
      tierSum += amount;
      if (detail && listed && stored != 0)
        AddKoujihi(table.AryKoujihi, "", name, spec, "", unit, q, stored, amount, remark, "", 3, -1, 0);
    };
    // Slot 0: the steel.
    double steelQ = 0.0;
    const CDataKouzai* k = GetDataKouzai(i);
    // Stock lengths needed for 100 bars: a 6 m bar from 4 m stock gives 150. Without a usable
    // length the quantity is 0, under the same flag as a missing steel price.
    if (k && k->Nagasa != NO_VALUE && k->Nagasa > 0.0 && zenL != NO_VALUE)
      steelQ = RoundSekou(zenL / k->Nagasa * 100.0);
    else
      m_Err[88] = 1;
    if (k) item(k->Meisyou, k->Kikaku, k->Tani, k->Tanka, steelQ, 88, true, zText);
    // A slot without a record for this tier is passed over.
    auto material = [&](int kind, double q, int flag, bool listed = true, const CString& remark = "") {
      if (const CDataZairyou* z = GetDataZairyou(kind, i)) item(z->Meisyou, z->Kikaku, z->Tani, z->Tanka, q, flag, listed, remark);
    };
    material(CKouzai::kBitDosya, 100.0, 89);
    const double kp = GetKapplerPitch();
    // The item is passed on even with quantity 0, so a missing price is still flagged. The row
    // shows just when the coupler pitch is shorter than the bar.
    material(CKouzai::kKappler, kp != NO_VALUE ? RoundSekou(CalcKappler(zenL, -1) * 100.0) : 0.0, 90,
             kp != NO_VALUE && kp < zenL, GetKapplerPitchMoji());
    material(CKouzai::kSheath, 100.0, 91);
    // Spacers follow the inserted length l, whereas couplers follow the full length zenL.
    double spacer = 0.0;
    if (GetSpacerPitch() != NO_VALUE)
      spacer = RoundSekou(CalcSpacer(l) * 100.0);
    else
      m_Err[117] = 1;
    material(CKouzai::kSpacer, spacer, 92, true, GetSpacerPitchMoji());
    for (const BarMaterialSlot& m : kHeadMaterialSlots) material(m.slot, 100.0, m.flag);
    // The corrosion protection follows the steel, by the real value the
    // head-cap record carries.
    const CDataZairyou* cap = GetDataZairyou(CKouzai::kHeadCap, i);
    const double factor = cap ? cap->Suuti : NO_VALUE;
    material(CKouzai::kBousei, factor == NO_VALUE ? 0.0 : RoundSekou(steelQ * factor), 100);
    const int sum = static_cast<int>(std::clamp<long long>(tierSum, INT_MIN, INT_MAX));
    // Integer division drops the fraction of a yen per bar: 123,456 gives 1,234, and 5 bars then
    // cost 6,170.
    const int perBar = sum / 100;
    const bool spaced = s->Pitch != NO_VALUE && s->Pitch > 0.0;
    const double bars10 = spaced ? RoundSekou(10.0 / s->Pitch) : 0.0;
    // Summed unrounded for the bar total in the summary row, while the tier cost uses the rounded
    // bars10.
    if (spaced) bars += 10.0 / s->Pitch;
    const int tierCost = RoundKingaku(perBar * bars10);
    total += tierCost;
    // The tier is already in total, so the result is the same with and without detail.
    if (!detail) continue;
    AddKoujihi(table.AryKoujihi, "", kei, "", "", "", NO_VALUE, -1, sum, "", "", -1, 10, 0);
    AddKoujihi(collect.AryKoujihi, "", Format("%d段目", i + 1), lText + "、" + zText, "", "本", bars10, perBar, tierCost, "",
               "", -1, 1, 1)
        ->Utiwake.Copy(table);
  }
  const int result = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  if (detail) {
    AddKoujihi(collect.AryKoujihi, "", kei, "", "", "", NO_VALUE, -1, result, "", "", -1, 10, 0);
    AddKoujihi(m_Soukatu.AryKoujihi, "", "", "鋼材材料費", Format("総本数 = %.3lf本", RoundSekou(bars)), "式", 1.0, -1,
               result, "", "", -1, 1, 1)
        ->Utiwake.Copy(collect);
  }
  return result;
}
