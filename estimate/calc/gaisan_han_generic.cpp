// The facing products priced by one quantity per tier: the generic estimate of
// the frames, the secondary products and the sprayed facings (price plus a
// correction or installation price per unit, days from one daily output) and
// the RT frame (sprayed mortar by area, ten times the row's quantity).
#include <functional>
#include <vector>

#include "estimate/calc/gaisan_han_rows.h"
#include "platform/core/format.h"

namespace {

// One slope-face row of a product priced by one quantity: the quantity, the
// unit price of the tier and the lines of its unit-price table (each one unit
// at its price as stored, without days).
struct OneQuantity {
  double suuryou = 0.0;
  long long tanka = 0;
  std::vector<CGaisanHanBase::Item> lines;
};

// The tiers of a product priced by one quantity each: amount of quantity ×
// unit price, days from the first output, a unit-price table per tier.
int PriceByQuantity(CGaisanHanBase& h, int detail, int days, const std::function<OneQuantity(const CNorimen&)>& plan,
                    const CString& kind, const CString& text) {
  CGaisanHanBase::Sums total;
  double sum = 0.0;
  const CString name = h.GetHanName();
  const CString tani = h.GetHanTani();
  hanrows::Facing facing(detail, name);
  for (int i = 0; i < h.GetHanDansuu(); ++i) {
    const CNorimen* n = h.GetNorimen(i);
    const OneQuantity one = plan(*n);
    sum += CGaisanHanBase::Qty(one.suuryou);
    const int kingaku = CGaisanHanBase::RoundKingaku(static_cast<double>(one.tanka) * one.suuryou);
    const CGaisanHanBase::Days d = days ? h.ItemDays(one.suuryou, n->Value2[0]) : CGaisanHanBase::Days{};
    total.kingaku += kingaku;
    total.days += d.days;
    total.koyomi += d.koyomi;
    std::unique_ptr<CKoujihiData> tier = facing.NewTier(name + "1" + tani + "当たり単価表", "");
    if (!tier) continue;
    for (const CGaisanHanBase::Item& line : one.lines) {
      auto row = std::make_unique<CKoujihiData>();
      hanrows::Fill(*row, line.name, line.kikaku, "", line.tani, 1.0, line.tanka, line.tanka, false, {}, line.bikou, 3,
                    -1, 0, 0);
      tier->Utiwake.Add(row.release());
    }
    hanrows::AddTotal(tier->Utiwake, one.tanka, false, 0.0, 0.0, 10, -1);
    hanrows::Fill(*tier, n->Moji[0], n->Moji[1], "", tani, one.suuryou, ClampYen(one.tanka), kingaku, days != 0, d, "",
                  -1, 12, 1, 0);
    facing.AddTier(std::move(tier));
  }
  if (days) {
    h.m_dDaysGoukei += total.days;
    h.m_dKoyomiGoukei += total.koyomi;
  }
  if (facing.HasTable()) {
    // The text of the summed quantity: after the kind text, or in its place.
    const CString summary = Format(text.c_str(), h.RoundSekou(sum));
    if (kind.IsEmpty())
      facing.Finish(h.m_Soukatu, summary, "", total, days != 0, 1);
    else if (text.Find("、") == 0)
      facing.Finish(h.m_Soukatu, kind + summary, "", total, days != 0, 1);
    else
      facing.Finish(h.m_Soukatu, kind, summary, total, days != 0, 1);
  }
  return ClampYen(total.kingaku);
}

CString RtfSizeText(int size) {
  static const char* const kSizes[] = {"1.2m×1.2m", "1.3m×1.3m", "1.5m×1.5m", "1.7m×1.7m", "2.0m×2.0m", "規格外"};
  return size >= 0 && size <= 5 ? kSizes[size] : "";
}

}  // namespace

int CGaisanHanBase::KeisanHan(int detail, int days) {
  CString kind;
  sUti item1;
  sUti item2;
  GetDataName(&kind, &item1, &item2);
  auto plan = [this, &item1, &item2](const CNorimen& n) {
    OneQuantity one;
    one.suuryou = n.Value[0];
    // The product's price plus the correction or installation price.
    one.tanka = PriceOf(n.Kazu[1], true);
    if (n.Kazu[0] != -1) one.tanka += n.Kazu[0];
    one.lines = {{item1.m_strName, n.Moji[1], item1.m_strTani, 1.0, n.Kazu[1], 0.0, ""},
                 {item2.m_strName, item2.m_strKikaku, item2.m_strTani, 1.0, n.Kazu[0], 0.0, ""}};
    return one;
  };
  const char* text = item1.m_strTani == "m"    ? "総延長 = %.3lfm"
                     : item1.m_strTani == "基" ? "総基数 = %.3lf基"
                                                : "総面積 = %.3lfm^2";
  return PriceByQuantity(*this, detail, days, plan, kind, text);
}

int CGaisanHanBase::KeisanHanRtf(int detail, int days) {
  CString kind;
  sUti item1;
  GetDataName(&kind, &item1, nullptr);
  auto plan = [this, &item1](const CNorimen& n) {
    OneQuantity one;
    // The row holds the frame per metre of slope; the estimate is per 10 m.
    one.suuryou = Qty(n.Value[0]) * 10.0;
    one.tanka = PriceOf(n.Kazu[1], true);
    one.lines = {{item1.m_strName, n.Moji[1], item1.m_strTani, 1.0, n.Kazu[1], 0.0, RtfSizeText(n.Kazu[0])}};
    return one;
  };
  return PriceByQuantity(*this, detail, days, plan, kind, kind.IsEmpty() ? "総面積 = %.3lfm^2" : "、総面積 = %.3lfm^2");
}
