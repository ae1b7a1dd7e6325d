// The facing products priced in several lines per tier: the long-life
// reinforced soil and the wide sprayed product (spraying and laying lines,
// each with its days; unset prices raise the cost flag), the GTF pressure
// plate (plates, anchors, frame), the wood bar (timber lines with the days of
// the tier on its row) and the HALU panel (materials with one jig set).
#include "estimate/calc/gaisan_han_rows.h"
#include "platform/core/format.h"

using talcost::NO_VALUE;

namespace {
// The format must hold exactly one floating-point conversion, as area is the only argument passed.
CString AreaText(const char* format, double area) { return Format(format, area); }
}  // namespace

// Describes the product as a TierRule and leaves the pricing to PriceTiers. Spraying and laying
// share the area Value[0]; the head work counts pieces in Value[1].
int CGaisanHanBase::KeisanHanCjm(int detail, int days) {
  CString kind;
  GetDataName(&kind, nullptr, nullptr);
  TierRule rule;
  rule.flag = true;
  rule.itemDays = true;
  rule.plan = [](const CNorimen& n) {
    TierPlan t;
    // The price index runs one ahead of the output index: Kazu[1] goes with Value2[0], Kazu[2]
    // with Value2[1], Kazu[3] with Value2[2].
    t.items = {{"吹付工", n.Moji[1], "m^2", n.Value[0], n.Kazu[1], n.Value2[0], ""},
               {"敷設工", "", "m^2", n.Value[0], n.Kazu[2], n.Value2[1], ""},
               {"頭部工", "", "本", n.Value[1], n.Kazu[3], n.Value2[2], ""}};
    t.suuryou = n.Value[0];
    t.kikaku1 = n.Moji[1] + AreaText("、総面積 = %.3lfm^2", Qty(n.Value[0]));
    return t;
  };
  // The capture by reference holds because PriceTiers runs before kind goes out of scope. The
  // leading "、" is dropped when there is no kind text to separate.
  rule.facingText = [&kind](double area, CString& kikaku1, CString&) {
    kikaku1 = kind + AreaText(kind.IsEmpty() ? "総面積 = %.3lfm^2" : "、総面積 = %.3lfm^2", area);
  };
  return PriceTiers(GetHanName(), detail, days, rule);
}

// Works like KeisanHanCjm, but each line has its own quantity: washing by the area Value[0],
// widening and repair by the length Value[1], surface treatment by the area Value[2].
int CGaisanHanBase::KeisanHanBask(int detail, int days) {
  CString kind;
  GetDataName(&kind, nullptr, nullptr);
  TierRule rule;
  rule.flag = true;
  rule.itemDays = true;
  rule.plan = [](const CNorimen& n) {
    TierPlan t;
    t.items = {{"洗浄工", n.Moji[1], "m^2", n.Value[0], n.Kazu[1], n.Value2[0], ""},
               {"拡張・補修工", "", "m", n.Value[1], n.Kazu[2], n.Value2[1], ""},
               {"下地・表面処理工", "", "m^2", n.Value[2], n.Kazu[3], n.Value2[2], ""}};
    // The area of the texts is that of the surface treatment.
    t.suuryou = n.Value[2];
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = AreaText("総面積 = %.3lfm^2", Qty(n.Value[2]));
    return t;
  };
  rule.facingText = [&kind](double area, CString& kikaku1, CString&) {
    kikaku1 = kind + AreaText("、総面積 = %.3lfm^2", area);
  };
  return PriceTiers(GetHanName(), detail, days, rule);
}

// Here quantity, price and output of a line share one index. The flag of the rule is not set,
// unlike in the two products above, and the texts give the frame length Value[2].
int CGaisanHanBase::KeisanHanGtf(int detail, int days) {
  TierRule rule;
  rule.itemDays = true;
  rule.plan = [](const CNorimen& n) {
    TierPlan t;
    t.items = {{"受圧板設置工", n.Moji[1], "基", n.Value[0], n.Kazu[0], n.Value2[0], ""},
               {"L型アンカーⅠ工", "", "本", n.Value[1], n.Kazu[1], n.Value2[1], ""},
               {"ＧＴフレーム工", n.Moji[2], "m", n.Value[2], n.Kazu[2], n.Value2[2], ""}};
    t.suuryou = n.Value[2];
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総延長 = %.3lfm", Qty(n.Value[2]));
    return t;
  };
  rule.facingText = [](double length, CString& kikaku1, CString&) { kikaku1 = Format("総延長 = %.3lfm", length); };
  return PriceTiers("ＧＴＦ受圧板工法", detail, days, rule);
}

// Runs its own tier loop instead of PriceTiers, because the days belong to the tier as a whole and
// not to its lines. Three lines are priced on the timber length Value[1]; the boxes are counted by
// Value[0].
int CGaisanHanBase::KeisanHanWds(int detail, int days) {
  const CString name = "ウッド筋工法（鉄筋挿入型）";
  hanrows::Facing facing(detail, name);
  Sums total;
  double sum = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i) {
    const CNorimen* n = GetNorimen(i);
    const double length = n->Value[1];
    sum += Qty(length);
    const std::vector<Item> items = {{"据付費", "", "m", length, n->Kazu[0], 0.0, ""},
                                     {"間伐材", "", "m", length, n->Kazu[1], 0.0, ""},
                                     {"ワイヤーロープ", "", "m", length, n->Kazu[2], 0.0, ""},
                                     {"丸ボックス", n->Moji[1], "基", n->Value[0], n->Kazu[3], 0.0, ""}};
    // Null when detail is 0; PriceItems then gets no table and only returns the sums.
    std::unique_ptr<CKoujihiData> tier = facing.NewTier(name + "10m当たり単価表（" + n->Moji[0] + "）", "");
    Sums s = PriceItems(items, false, false, tier ? &tier->Utiwake : nullptr);
    // The days of a tier come from the timber length alone.
    const Days d = days ? ItemDays(length, n->Value2[0]) : Days{};
    // The lines carry an output of 0.0, so the day sums of the tier are put in here from d.
    s.days = d.days;
    s.koyomi = d.koyomi;
    // Totals are added before the check for a table, so the returned amount is the same with and
    // without detail.
    total.kingaku += s.kingaku;
    total.days += d.days;
    total.koyomi += d.koyomi;
    if (!tier) continue;
    const CString text = Format("総延長 = %.3lfm", Qty(length));
    // The row is one "式" at the tier amount; with days it also carries the length in m and the
    // daily rate that the days were worked out from.
    if (days)
      tier->SetDataDaysTani(n->Moji[0], n->Moji[1], text, "式", 1.0, -1, ClampYen(s.kingaku), "m", length, d.rate,
                            d.days, d.koyomi, "", "");
    else
      tier->SetData(n->Moji[0], n->Moji[1], text, "式", 1.0, -1, ClampYen(s.kingaku), "", "");
    // Sets the same codes as hanrows::FillTier with isDays 0, which is not used here because it
    // has no place for the length and rate.
    tier->SetType(-1, 12, 1, 0);
    facing.AddTier(std::move(tier));
  }
  if (days) {
    m_dDaysGoukei += total.days;
    m_dKoyomiGoukei += total.koyomi;
  }
  // Has to come after the last tier: Finish closes the tally table and gives the facing row away.
  if (facing.HasTable()) facing.Finish(m_Soukatu, Format("総延長 = %.3lfm", RoundSekou(sum)), "", total, days != 0, 1);
  return ClampYen(total.kingaku);
}

// Prices panels and marking material per tier, then adds the jig set once for the facing.
int CGaisanHanBase::KeisanHanHal(int detail, int /*days*/) {
  // A material list: no days whatever the run asks.
  const CString name = "HALUパネル工法";
  hanrows::Facing facing(detail, name);
  Sums total;
  double sets = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i) {
    const CNorimen* n = GetNorimen(i);
    // Both panel types count as one set each, so 12 standard and 3 half panels give 15. The
    // marking material in Value[2] stays out of this count.
    const double panels = Qty(n->Value[0]) + Qty(n->Value[1]);
    sets += panels;
    const std::vector<Item> items = {{"パネル材料", "標準タイプ", "組", n->Value[0], n->Kazu[1], 0.0, ""},
                                     {"パネル材料", "ハーフタイプ", "組", n->Value[1], n->Kazu[2], 0.0, ""},
                                     {"墨出材料", "", "組", n->Value[2], n->Kazu[3], 0.0, ""}};
    std::unique_ptr<CKoujihiData> tier = facing.NewTier(name + "10m当たり単価表（" + n->Moji[0] + "）", "");
    const Sums s = PriceItems(items, false, false, tier ? &tier->Utiwake : nullptr);
    total.kingaku += s.kingaku;
    if (!tier) continue;
    hanrows::FillTier(*tier, n->Moji[0], Format("総組数 = %.3lf組", panels), "", s, false, 0);
    facing.AddTier(std::move(tier));
  }
  // One jig set for the whole facing, priced from the first tier.
  if (GetHanDansuu() > 0) {
    // Price Kazu[4] and quantity Value[2] are taken from tier 0 alone; those of later tiers have
    // no effect on the jig amount.
    const CNorimen* first = GetNorimen(0);
    const int kingaku = RoundKingaku(static_cast<double>(PriceOf(first->Kazu[4], false)) * first->Value[2]);
    total.kingaku += kingaku;
    // The amount is already in the total; only the row depends on the table. It stands beside the
    // tier rows, so it must be added before Finish writes the closing total.
    if (CUtiwake* table = facing.Table()) {
      auto row = std::make_unique<CKoujihiData>();
      hanrows::Fill(*row, "治具材料", "", "", "組", first->Value[2], first->Kazu[4], kingaku, false, {}, "", 3, -1, 0,
                    0);
      // The row is released only after Add has returned, so it is still freed if Add throws.
      table->Add(row.get());
      row.release();
    }
  }
  // Passes false for days and 0 for isDays, in keeping with the ignored days argument.
  if (facing.HasTable()) facing.Finish(m_Soukatu, Format("総組数 = %.3lf組", RoundSekou(sets)), "", total, false, 0);
  return ClampYen(total.kingaku);
}
