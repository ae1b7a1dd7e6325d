/*
 * Prices a bar insertion job per 10 m by multiplying standard unit prices by quantities and adding
 * up the amounts. Keisan checks the bars and the tables, picks one drilling method by machine,
 * adds the other work items and closes the summary with the miscellaneous percentage. The item
 * methods read m_pBugaDobokuTanka without checking it, so they rely on the check Keisan makes
 * first. A missing price counts as 0 and sets a flag in m_Err, and no days are counted.
 */
#include "estimate/calc/gaisan_doboku_tanka.h"

#include <memory>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrCrane = 44;
constexpr int kErrBoring = 45;
// Flag 46, a missing insertion price, is the insertion slot's of the bar materials.
constexpr int kErrTyuunyuu = 47;
constexpr int kErrHosei = 48;
constexpr int kErrSyori = 49;
constexpr int kErrIsetu = 50;

const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};

// The head parts of one set, in row order, with the flags of their missing prices.
struct SHeadPart {
  int kind;
  int err;
};
// Kinds 8 and 9 share flag 94, so that flag alone does not tell which of the two has no price.
constexpr SHeadPart kHeadParts[] = {{11, 97}, {7, 96}, {8, 94}, {9, 94}, {10, 95}, {6, 98}, {12, 99}, {13, 100}};

// A price that may be unset: -1 counts as 0 and raises the flag.
int PriceOr0(int price, int err, int* flags) {
  if (price != -1) return price;
  flags[err] = 1;
  return 0;
}
}  // namespace

// The tests run upwards and the first match wins. The bound at 5.0 is inclusive, unlike the lower
// ones: 3.0 m and 5.0 m both fall in class 3, and 5.1 m in class 4.
int CGaisanDobokuTanka::SounyuuKubun(double L) {
  if (L < 1.0) return 0;
  if (L < 2.0) return 1;
  if (L < 3.0) return 2;
  if (L <= 5.0) return 3;
  return 4;
}

void CGaisanDobokuTanka::Keisan(int makeRows, int) {
  BeginRun();
  for (int i = 0; i < GetDansuu(); ++i) {
    // Only bars of type 0 are priced here; a single tier of another type stops the whole run,
    // before any row is made.
    if (GetKouzaiType(i) != 0) return StopRun();
  }
  if (!m_pJoukenGaisan || !m_pBugaDobokuTanka) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  m_Soukatu.SetTitle(10, "土木工事積算標準単価", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  int sum = 0;
  switch (j.KikaiDobokuTanka) {
    case 0:
      sum += KeisanSakkouCrane(makeRows);
      break;
    case 1:
      sum += KeisanSakkouBoringSkid(makeRows);
      break;
    case 2:
      sum += KeisanSakkouBoringCrawler(makeRows);
      break;
    // An unknown machine adds no drilling amount, yet the remaining items are still priced.
    default:
      break;
  }
  sum += KeisanSounyuu(makeRows);
  sum += KeisanTyuunyuu(makeRows);
  sum += KeisanSyori(makeRows);
  // Only the skid machine is relocated.
  if (j.KikaiDobokuTanka == 1 && j.IsIsetu) sum += KeisanIsetu(makeRows);
  if (j.IsAsiba) sum += KeisanAsiba(makeRows);
  // The last argument is 0, so the summary's day totals are set to NO_VALUE.
  CloseSummary(sum, m_pBugaDobokuTanka->ZentaiZatuhi, makeRows, 0);
}

int CGaisanDobokuTanka::KeisanSakkouCrane(int makeRows) {
  const int price = PriceOr0(m_pBugaDobokuTanka->SakkouCrane, kErrCrane, m_Err);
  // Rounded before pricing, so the amount follows from the same quantity that the row shows.
  const double L = RoundSekou(OrZero(GetSigmaLB10()));
  const int amount = RoundKingaku(price * L);
  if (makeRows)
    AddRow(m_Soukatu, "削孔工", "クレーンとドリフタの組合せ、" + Format("φ%.1lfmm", OrZero(GetSakkoukei())), "",
           "m", L, price, amount, "", "", -1, 0, 0, {});
  return amount;
}

int CGaisanDobokuTanka::KeisanSakkouBoringSkid(int makeRows) {
  return KeisanSakkouBoring(makeRows, m_pBugaDobokuTanka->SakkouSkid, "ロータリーパーカッション式スキッド型");
}

int CGaisanDobokuTanka::KeisanSakkouBoringCrawler(int makeRows) {
  return KeisanSakkouBoring(makeRows, m_pBugaDobokuTanka->SakkouCrawler, "ロータリーパーカッション式クローラ型");
}

// Works through the five soil classes, with prices indexed in the order of kDosituNames. Each
// drilled class is rounded to its own amount and gets its own row, and the sum is taken over those
// rounded amounts.
int CGaisanDobokuTanka::KeisanSakkouBoring(int makeRows, const int prices[5], const char* kikaku) {
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    // A missing price is reported even for a class that is not drilled.
    const int price = PriceOr0(prices[k], kErrBoring, m_Err);
    if (!(GetTotalLB(k) > 0.0)) continue;
    const double L = OrZero(GetTotalLB10(k));
    const int amount = RoundKingaku(price * L);
    sum += amount;
    if (makeRows)
      AddRow(m_Soukatu, "削孔工", kikaku, CString(kDosituNames[k]) + "、" + Format("φ%.1lfmm", OrZero(GetSakkoukei())),
             "m", L, price, amount, "", "", -1, 0, 0, {});
  }
  return sum;
}

int CGaisanDobokuTanka::KeisanSounyuu(int makeRows) {
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::DobokuTanka());
  // The insertion price depends on each tier's drilling length, so the materials object asks for
  // it through this callback. A missing length counts as 0 and gets the price of class 0. The
  // callback holds this and is used only while the local m exists.
  m.sounyuuTanka = [this](const CSakkoutyou& t) {
    return m_pBugaDobokuTanka->SounyuuTanka[SounyuuKubun(OrZero(t.SakkouL))];
  };
  return m.Keisan(makeRows, 0, nullptr);
}

int CGaisanDobokuTanka::KeisanTyuunyuu(int makeRows) {
  const int price = PriceOr0(m_pBugaDobokuTanka->TyuunyuuTanka, kErrTyuunyuu, m_Err);
  const double c = m_pBugaDobokuTanka->TyuunyuuHosei;
  double V = 0.0;
  CString remark;
  // Without a correction factor the volume stays 0, so the item costs nothing but keeps its row
  // and raises flag 48. A factor of 0 is a valid setting: it adds nothing and leaves the remark
  // blank.
  if (c == NO_VALUE) {
    m_Err[kErrHosei] = 1;
  } else {
    V = GroutVolume(c);
    if (c != 0.0) remark = Format("補正係数 %.1lf", c);
  }
  const int amount = RoundKingaku(price * V);
  if (makeRows)
    AddRow(m_Soukatu, "グラウト注入工", m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString(), remark, "m^3", V,
           price, amount, "", "", -1, 2, 0, {});
  return amount;
}

// Builds the price of ten head sets from labour and parts, divides it by ten and multiplies by the
// sets per 10 m. The detail rows go into the item's own table; the summary gets one line. The
// flags are raised whether or not rows are made.
int CGaisanDobokuTanka::KeisanSyori(int makeRows) {
  const int stored = m_pBugaDobokuTanka->SyoriTanka;
  const int labour = RoundKingaku(PriceOr0(stored, kErrSyori, m_Err) * 10.0);
  auto h = std::make_unique<CKoujihiData>();
  if (makeRows) {
    h->Utiwake.SetTitle(10, "", "頭部処理10組当たり単価表", "", "");
    AddRow(h->Utiwake, "頭部処理工", "", "", "組", 10.0, stored, labour, "", "", -1, 4, 0, {});
  }
  // The parts of a set are those of the first tier, whatever the others hold.
  int total10 = labour;
  for (const SHeadPart& part : kHeadParts) {
    const CDataZairyou* z = GetDansuu() > 0 ? GetDataZairyou(part.kind, 0) : nullptr;
    // A part without material data is skipped without a flag; only a part that exists but has no
    // price raises one.
    if (!z) continue;
    const int amount = z->Tanka == -1 ? 0 : RoundKingaku(z->Tanka * 10.0);
    if (z->Tanka == -1) m_Err[part.err] = 1;
    total10 += amount;
    // A part priced 0 gets no detail row, while one with an unset price (-1) is listed with amount
    // 0.
    if (makeRows && z->Tanka != 0)
      AddRow(h->Utiwake, z->Meisyou, z->Kikaku, "", z->Tani, 10.0, z->Tanka, amount, "", "", 3, -1, 0, {});
  }
  // Integer division drops the remainder: a ten-set total of 12,345 gives 1,234 per set, and 20
  // sets then cost 24,680.
  const int perSet = total10 / 10;
  double sets = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) sets += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  sets = RoundSekou(sets);
  const int amount = RoundKingaku(perSet * sets);
  if (makeRows) {
    AddRow(h->Utiwake, "　　　　計", "", "", "", NO_VALUE, -1, total10, "", "", 10, -1, 0, {});
    h->SetData("頭部処理工", "", "", "組", sets, perSet, amount, "", "");
    h->SetType(-1, 4, 1, 0);
    m_Soukatu.Add(h.get());
    // The summary owns the row from here on, so the unique_ptr must let go of it or it would be
    // deleted twice. Without makeRows the pointer frees the unused object itself.
    h.release();
  }
  return amount;
}

// The printed text reads m_pJoukenGaisan directly, so Keisan's check of that pointer must come
// first.
int CGaisanDobokuTanka::KeisanIsetu(int makeRows) {
  const int price = PriceOr0(m_pBugaDobokuTanka->IsetuTanka, kErrIsetu, m_Err);
  const double n = IsetuKaisuu();
  const int amount = RoundKingaku(price * n);
  if (makeRows)
    AddRow(m_Soukatu, "ボーリングマシン移設工", Format("実施施工延長 %.1lfm 毎", OrZero(m_pJoukenGaisan->IsetuKyori)),
           "", "回", n, price, amount, "", "", -1, 7, 0, {});
  return amount;
}

int CGaisanDobokuTanka::KeisanAsiba(int makeRows) {
  // No days are counted, so the missing daily output and day flag 0 are never looked at.
  return KeisanAsibaRow(m_pBugaDobokuTanka->AsibaTanka, 52, makeRows, 0, NO_VALUE, 0);
}
