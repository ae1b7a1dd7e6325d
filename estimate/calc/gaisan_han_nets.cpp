// The net and plate facings: the plate-and-net family (HD net, spider-web
// net, power net, prest net, LL reinforced soil; lines with days, no cost
// flag), SERAC (nothing to price), and the material lists of the unit net, the
// ES net and Eagle Hold, whose mesh follows from the slope length of the net.
#include <algorithm>

#include "estimate/calc/gaisan_han_rows.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

namespace {

// A plate item A (pieces of Value[0] at Kazu[1]) and, for the nets, a net
// item B (Value[1] m² at Kazu[0]); the text sums the net area.
CGaisanHanBase::TierRule PlateAndNet(const char* plate) {
  CGaisanHanBase::TierRule rule;
  rule.itemDays = true;
  rule.plan = [plate](const CNorimen& n) {
    CGaisanHanBase::TierPlan t;
    t.items = {{plate, n.Moji[1], "基", n.Value[0], n.Kazu[1], n.Value2[1], ""},
               {"ネット張工", "", "m^2", n.Value[1], n.Kazu[0], n.Value2[0], ""}};
    t.suuryou = n.Value[1];
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総面積 = %.3lfm^2", CGaisanHanBase::Qty(n.Value[1]));
    return t;
  };
  rule.facingText = [](double area, CString& kikaku1, CString&) { kikaku1 = Format("総面積 = %.3lfm^2", area); };
  return rule;
}

void PieceText(double count, CString& kikaku1, CString&) { kikaku1 = Format("総基数 = %.3lf基", count); }

// The mesh of the net per 10 m of width at 0.5 m both ways over a slope
// length s: lines across (one per 0.5 m plus one, 10 m each) and down (20,
// s each), and their crossings.
double MeshLengthRaw(double s) { return ((s / 0.5) + 1.0) * 10.0 + (s * 10.0) / 0.5; }
double MeshLength(double s) { return f8_45(MeshLengthRaw(s), 0.001); }
double Crossings(double s) { return ((s / 0.5) + 1.0) * 20.0; }
// Clips left after the plates take their crossings; never fewer than none.
double ClipsLeft(double clips) { return std::max(0.0, f8_45(clips, 0.001)); }

}  // namespace

int CGaisanHanBase::KeisanHanHdn(int detail, int days) {
  return PriceTiers("HDネット工法", detail, days, PlateAndNet("プレート設置工"));
}

int CGaisanHanBase::KeisanHanKmn(int detail, int days) {
  return PriceTiers("クモの巣ネット工法", detail, days, PlateAndNet("支圧板（クモ用プレート）"));
}

int CGaisanHanBase::KeisanHanPwn(int detail, int days) {
  return PriceTiers("パワーネット工法", detail, days, PlateAndNet("支圧板（パワーネット用プレート）"));
}

int CGaisanHanBase::KeisanHanPsn(int detail, int days) {
  TierRule rule;
  rule.itemDays = true;
  rule.plan = [](const CNorimen& n) {
    TierPlan t;
    // Both lines are priced on the plate count.
    t.items = {{"受圧板設置工", n.Moji[1], "基", n.Value[0], n.Kazu[1], n.Value2[1], ""},
               {"補強材間連結工", "", "基", n.Value[0], n.Kazu[0], n.Value2[0], ""}};
    t.suuryou = n.Value[0];
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総基数 = %.3lf基", Qty(n.Value[0]));
    return t;
  };
  rule.facingText = PieceText;
  return PriceTiers("プレストネット工法", detail, days, rule);
}

int CGaisanHanBase::KeisanHanLlh(int detail, int days) {
  TierRule rule;
  rule.itemDays = true;
  rule.plan = [](const CNorimen& n) {
    TierPlan t;
    // The one line is priced at Kazu[1] and counted at the first output.
    t.items = {{"頭部コンクリート造成", n.Moji[1], "基", n.Value[0], n.Kazu[1], n.Value2[0], ""}};
    t.suuryou = n.Value[0];
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総基数 = %.3lf基", Qty(n.Value[0]));
    return t;
  };
  rule.facingText = PieceText;
  return PriceTiers("LL補強土工法", detail, days, rule);
}

int CGaisanHanBase::KeisanHanSvl(int /*detail*/) { return 0; }

int CGaisanHanBase::KeisanHanUtn(int detail) {
  if (GetSakkoukei() - 1e-9 > 65.0) return -1;
  const bool oldHead = m_pJoukenGaisan && m_pJoukenGaisan->UtnHeadOld != 0;
  TierRule rule;
  rule.plan = [oldHead](const CNorimen& n) {
    // The net of a tier is an L by 10 m rectangle with its edge round it.
    const double l = Qty(n.Value[1]);
    const double area = f8_45(l * 10.0, 0.001);
    const double edge = f8_45((l + 10.0) + (l + 10.0), 0.001);
    TierPlan t;
    if (oldHead)
      t.items.push_back({"頭部材料費[旧]", "支圧板セット、キャップセット、頭部防錆材", "組", n.Value[0], n.Kazu[3], 0.0, ""});
    else
      t.items.push_back({"頭部材料費[新]", "支圧板セット、CSナット", "組", n.Value[0], n.Kazu[4], 0.0, ""});
    t.items.push_back({"ユニットネット", "", "m^2", area, n.Kazu[2], 0.0, ""});
    t.items.push_back({"外周部材料費", "UN鋼より線、UNコイル", "m", edge, n.Kazu[1], 0.0, ""});
    t.items.push_back({"UNグリップ", "", "本", 8.0, n.Kazu[0], 0.0, ""});
    t.suuryou = l * 10.0;
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総面積 = %.3lfm^2", area);
    return t;
  };
  rule.facingText = [](double area, CString& kikaku1, CString&) { kikaku1 = Format("総面積 = %.3lfm^2", area); };
  return PriceTiers("ユニットネット工法", detail, 0, rule);
}

int CGaisanHanBase::KeisanHanEsn(int detail) {
  if (GetSakkoukei() - 1e-9 > 90.0) return -1;
  TierRule rule;
  rule.plan = [](const CNorimen& n) {
    const double s = Qty(n.Value[1]);
    const double plates = Qty(n.Value[0]);
    TierPlan t;
    t.items = {{"ケーブル", "φ10 7×7 AZ/O", "m", MeshLength(s), n.Kazu[0], 0.0, ""},
               {"SKクロスクリップ", "", "個", ClipsLeft(Crossings(s) - f8_45(plates, 0.001)), n.Kazu[1], 0.0, ""},
               {"ESプレートセット", n.Moji[2], "組", n.Value[0], n.Kazu[2], 0.0, ""}};
    t.suuryou = MeshLengthRaw(s);
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総延長 = %.3lfm", MeshLength(s));
    return t;
  };
  rule.facingText = [](double length, CString& kikaku1, CString&) { kikaku1 = Format("総延長 = %.3lfm", length); };
  return PriceTiers("ESネット工法", detail, 0, rule);
}

int CGaisanHanBase::KeisanHanEgh(int detail) {
  TierRule rule;
  rule.plan = [](const CNorimen& n) {
    const double s = Qty(n.Value[1]);
    const double plates = Qty(n.Value[0]);
    TierPlan t;
    t.items = {{"ワイヤーロープ", "3×7 G/O φ12", "m", MeshLength(s), n.Kazu[0], 0.0, ""},
               {"巻付グリップ", "φ12用 L=900", "本", 40.0, n.Kazu[1], 0.0, ""},
               {"ホールドプレート", "土砂部用 " + n.Moji[1], "個", n.Value[0], n.Kazu[2], 0.0, ""},
               {"エックスクリップ（大）", "t4.0×85×85", "個", 40.0, n.Kazu[3], 0.0, ""},
               {"エックスクリップ（小）", "t3.2×70×70", "個", ClipsLeft(Crossings(s) - 40.0 - plates), n.Kazu[4], 0.0,
                ""}};
    t.suuryou = MeshLengthRaw(s);
    t.kikaku1 = n.Moji[1];
    t.kikaku2 = Format("総延長 = %.3lfm", MeshLength(s));
    return t;
  };
  rule.facingText = [](double length, CString& kikaku1, CString&) { kikaku1 = Format("総延長 = %.3lfm", length); };
  return PriceTiers("イーグルホールド工法", detail, 0, rule);
}
