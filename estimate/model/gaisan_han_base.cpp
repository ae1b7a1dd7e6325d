/*
 * Prices the facing of an estimate and, on request, its construction and calendar days. Keisan
 * clears the last run, asks GetKindHan for the kind and takes the yen total from that kind's
 * routine, while the days reach it through m_dDaysGoukei and m_dKoyomiGoukei. PriceTiers goes
 * through the slope faces, lets the rule plan the items of each and has PriceItems price them. A
 * missing unit price or work rate counts as 0 and the run goes on; m_DaysErr records the missing
 * rate, and m_Err the missing price when the caller asks for that.
 */
#include "estimate/model/gaisan_han_base.h"

#include <climits>
#include <cmath>

#include "estimate/calc/gaisan_han_rows.h"
#include "estimate/dialogs/moji.h"
#include "platform/core/archive.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

// An amount beyond the int range is held at the nearest limit, unlike in RoundKingaku, which turns
// such an amount into 0.
int ClampYen(long long kingaku) {
  if (kingaku > INT_MAX) return INT_MAX;
  if (kingaku < INT_MIN) return INT_MIN;
  return static_cast<int>(kingaku);
}

// Copies the two links only; the summary table, the error flags and the running day sums stay as
// they were.
CGaisanHanBase& CGaisanHanBase::operator=(const CGaisanHanBase& other) {
  m_pJoukenGaisan = other.m_pJoukenGaisan;
  m_pJoukenSekou = other.m_pJoukenSekou;
  return *this;
}

void CGaisanHanBase::Keisan(int detail, int days) {
  m_Soukatu.RemoveAllKoujihi();
  m_Err = 0;
  m_DaysErr = 0;
  const int kind = GetKindHan();
  if (kind == -1) {
    // No facing: no total and no days, so that a run never adds an earlier
    // facing's figures to its own.
    m_Soukatu.Goukei = -1;
    m_Soukatu.DaysGoukei = NO_VALUE;
    m_Soukatu.KoyomiGoukei = NO_VALUE;
    return;
  }
  // PriceTiers adds to these two, so without the reset a second run would count on top of the
  // first.
  m_dDaysGoukei = 0.0;
  m_dKoyomiGoukei = 0.0;
  m_Soukatu.SetTitle(10, GetKijun(), kSoukatuTitle, "", "");
  int total = 0;
  switch (kind) {
    case 8: total = KeisanHanLlh(detail, days); break;
    case 9: total = KeisanHanKmn(detail, days); break;
    case 18: total = KeisanHanHdn(detail, days); break;
    case 19: total = KeisanHanPsn(detail, days); break;
    case 20: total = KeisanHanUtn(detail); break;
    case 22: total = KeisanHanSvl(detail); break;
    case 23: total = KeisanHanRtf(detail, days); break;
    case 24: total = KeisanHanPwn(detail, days); break;
    case 25: total = KeisanHanGtf(detail, days); break;
    case 28: total = KeisanHanEsn(detail); break;
    case 31: total = KeisanHanEgh(detail); break;
    case 32: total = KeisanHanWds(detail, days); break;
    case 33:
    case 34: total = KeisanHanCjm(detail, days); break;
    case 35: total = KeisanHanBask(detail, days); break;
    case 37: total = KeisanHanHal(detail, days); break;
    default: total = KeisanHan(detail, days); break;
  }
  m_Soukatu.Goukei = total;
  if (days) {
    m_Soukatu.DaysGoukei = m_dDaysGoukei;
    m_Soukatu.KoyomiGoukei = m_dKoyomiGoukei;
  }
  // Comes after the totals are set, because the row is passed the day totals from the table
  // itself; without detail the totals stand but no total row is added.
  if (detail)
    hanrows::AddTotal(m_Soukatu, total, days != 0, m_Soukatu.DaysGoukei, m_Soukatu.KoyomiGoukei, -1, 10);
}

CString CGaisanHanBase::GetGoukeiMoji() const { return GetKingakuMoji(m_Soukatu.Goukei, -1); }
CString CGaisanHanBase::GetDaysGoukeiMoji() const { return GetValueMoji(m_Soukatu.DaysGoukei, 1, NO_VALUE); }
CString CGaisanHanBase::GetKoyomiGoukeiMoji() const { return GetValueMoji(m_Soukatu.KoyomiGoukei, 1, NO_VALUE); }

int CGaisanHanBase::Serialize(CArchive& ar, int version) {
  // From a file of version 440 or below nothing is read: the table stays as it was and the stream
  // position does not move. Version 441 is the first to be read.
  if (ar.IsStoring() || version > 440) m_Soukatu.Serialize(ar, version);
  return 1;
}

CNorimen* CGaisanHanBase::GetNorimen(int index) const {
  if (!m_pJoukenSekou || index < 0 || index >= m_pJoukenSekou->GetHanDansuu()) return nullptr;
  return m_pJoukenSekou->GetNorimen(index);
}

int CGaisanHanBase::GetHanDansuu() const { return m_pJoukenSekou ? m_pJoukenSekou->GetHanDansuu() : 0; }

double CGaisanHanBase::GetSakkoukei() const { return m_pJoukenSekou ? m_pJoukenSekou->Sakkoukei : NO_VALUE; }

// ---- Texts of the facing kind ----

CString CGaisanHanBase::GetKijun() const {
  const int kind = GetKindHan();
  return kind == 0 || kind == 17 ? "市場単価方式" : "";
}

CString CGaisanHanBase::GetHanName() const {
  switch (GetKindHan()) {
    case 0: return "のり枠工";
    case 1: return "KITフレーム";
    case 2: return "KTB・オクトフレーム";
    case 3: return "グリーンパネル";
    case 4: return "ダクタイルフレーム　スクエアミニ";
    case 5: return "MK受圧板";
    case 6: return "ミニフィットフレーム";
    case 7: return "YSロックボルト支圧装置";
    case 10: return "ジオメトリーパネル";
    case 11: return "田パネル";
    case 12:
    case 13:
    case 14: return "吹付工";
    case 15: return "RSパネル";
    case 16: return "EP受圧板";
    case 17: return "台形フレーム";
    case 23: return "RTフレーム工法";
    case 26: return "NINJAパネル";
    case 27: return "クロノパネル";
    case 29: return "ESCONパネル";
    case 30: return "アルミディスク";
    case 33:
    case 34: return "長寿命補強土";
    case 35: return "バスク工法wide";
    case 36: return "FFU低荷重用受圧板";
    default: return "";
  }
}

namespace {
// The secondary products placed on the member heads, counted in "基".
bool IsKiProduct(int kind) {
  // GetHanTani and GetDataName both rely on this list, so a kind added here takes the unit 基 and,
  // as its item name, whatever GetHanName returns.
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 10: case 11:
    case 15: case 16: case 26: case 27: case 29: case 30: case 36:
      return true;
    default:
      return false;
  }
}
}  // namespace

CString CGaisanHanBase::GetHanTani() const {
  const int kind = GetKindHan();
  if (kind == 0 || kind == 17) return "m";
  if (IsKiProduct(kind)) return "基";
  if ((kind >= 12 && kind <= 14) || kind == 23 || kind == 35) return "m^2";
  if (kind == 33 || kind == 34) return "m~2";
  return "";
}

// Each pointer may be null. A kind with no branch below leaves everything untouched, and the first
// item's m_strKikaku is not written for any kind, so the caller must set defaults beforehand.
void CGaisanHanBase::GetDataName(CString* kind, sUti* item1, sUti* item2) const {
  const int k = GetKindHan();
  auto set = [&](const char* kindText, const CString& name1, const char* tani1, const char* name2,
                 const char* tani2) {
    if (kind) *kind = kindText;
    if (item1) {
      item1->m_strName = name1;
      item1->m_strTani = tani1;
    }
    if (item2 && name2) {
      item2->m_strName = name2;
      item2->m_strKikaku = "";
      item2->m_strTani = tani2;
    }
  };
  if (k == 0) set("", "モルタル・コンクリート吹付", "m", "補正額", "m");
  else if (k == 17) set("フリーフレーム", "モルタル・コンクリート吹付", "m", "補正額", "m");
  else if (IsKiProduct(k)) set("", GetHanName(), "基", "据付費", "基");
  else if (k == 12) set("モルタル吹付工", GetHanName(), "m^2", "補正額", "m^2");
  else if (k == 13) set("コンクリート吹付工", GetHanName(), "m^2", "補正額", "m^2");
  else if (k == 14) set("植生基材吹付工", GetHanName(), "m^2", "補正額", "m^2");
  else if (k == 23) set("", "モルタル吹付", "m^2", nullptr, nullptr);
  else if (k == 33) set("植生型", GetHanName(), "m^2", nullptr, nullptr);
  else if (k == 34) set("モルタル吹付型", GetHanName(), "m^2", nullptr, nullptr);
  else if (k == 35) set("バスク吹付工", GetHanName(), "m^2", nullptr, nullptr);
}

// ---- Rounding and the shared steps ----

int CGaisanHanBase::RoundKingaku(double kingaku) {
  const double r = RoundDown(kingaku, 1.0);
  // The range is tested before the cast, since converting a double outside the int range is
  // undefined; 3000000000 therefore gives 0.
  if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) return 0;
  return static_cast<int>(r);
}

double CGaisanHanBase::RoundSekou(double suuryou) { return f8_45(suuryou, 0.001); }

double CGaisanHanBase::RoundDays(double days) { return f8_45(days, 0.1); }

double CGaisanHanBase::Qty(double suuryou) {
  return suuryou == NO_VALUE || !std::isfinite(suuryou) ? 0.0 : suuryou;
}

// Turns output per day into days per unit: 30 a day gives 0.033. Only a missing rate raises the
// flag; a zero or infinite one gives 0.0 without it.
double CGaisanHanBase::GetSekouTanNiti(double sekou) {
  if (sekou == NO_VALUE) {
    m_DaysErr = 1;
    return 0.0;
  }
  if (!std::isfinite(sekou) || std::fabs(sekou) < 1e-9) return 0.0;
  return RoundSekou(1.0 / sekou);
}

double CGaisanHanBase::KoyomiOf(double days) const {
  const double rate = m_pJoukenGaisan ? m_pJoukenGaisan->GetKoyomiRate() : NO_VALUE;
  // Without a rate the calendar days are 0.0, not NO_VALUE, so they can still be added up.
  if (rate == NO_VALUE || !std::isfinite(rate)) return 0.0;
  return RoundDays(rate * days);
}

CGaisanHanBase::Days CGaisanHanBase::ItemDays(double suuryou, double sekou) {
  Days d;
  d.rate = GetSekouTanNiti(sekou);
  // The rate is already rounded, which shows in the result: 400 units at 30 a day are 400 x 0.033
  // = 13.2 days, not 13.3.
  d.days = RoundDays(Qty(suuryou) * d.rate);
  d.koyomi = KoyomiOf(d.days);
  return d;
}

int CGaisanHanBase::PriceOf(int tanka, bool flag) {
  // A price of -1 means missing; it counts as 0, and flag decides whether that is an error.
  if (tanka != -1) return tanka;
  if (flag) m_Err = 1;
  return 0;
}

CGaisanHanBase::Sums CGaisanHanBase::PriceItems(const std::vector<Item>& items, bool flag, bool withDays,
                                                CUtiwake* table) {
  Sums s;
  for (const Item& item : items) {
    // Each item is cut to whole yen before summing, so the total matches its rows: two items of
    // 666.5 make 1332, not 1333.
    const int kingaku = RoundKingaku(static_cast<double>(PriceOf(item.tanka, flag)) * item.suuryou);
    const Days d = withDays ? ItemDays(item.suuryou, item.sekou) : Days{};
    s.kingaku += kingaku;
    s.days += d.days;
    s.koyomi += d.koyomi;
    if (!table) continue;
    auto row = std::make_unique<CKoujihiData>();
    hanrows::Fill(*row, item.name, item.kikaku, "", item.tani, item.suuryou, item.tanka, kingaku, withDays, d,
                  item.bikou, 3, -1, 0, 0);
    table->Add(row.get());
    row.release();
  }
  if (table) hanrows::AddTotal(*table, s.kingaku, withDays, s.days, s.koyomi, 10, -1);
  return s;
}

int CGaisanHanBase::PriceTiers(const CString& name, int detail, int days, const TierRule& rule) {
  const bool withDays = days && rule.itemDays;
  // Set from the rule alone, so tiers are marked the same in a run without days.
  const int isDays = rule.itemDays ? 1 : 0;
  hanrows::Facing facing(detail, name);
  Sums total;
  double sum = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i) {
    const CNorimen* n = GetNorimen(i);
    const TierPlan plan = rule.plan(*n);
    sum += Qty(plan.suuryou);
    const CString title = name + "10m当たり単価表（" + n->Moji[0] + "）";
    const CString titleDays = withDays ? name + "10m当たり日数表（" + n->Moji[0] + "）" : CString();
    std::unique_ptr<CKoujihiData> tier = facing.NewTier(title, titleDays);
    // When NewTier gives no row, PriceItems gets null and only sums, so the amounts do not depend
    // on a table being built.
    const Sums s = PriceItems(plan.items, rule.flag, withDays, tier ? &tier->Utiwake : nullptr);
    total.kingaku += s.kingaku;
    total.days += s.days;
    total.koyomi += s.koyomi;
    if (!tier) continue;
    hanrows::FillTier(*tier, n->Moji[0], plan.kikaku1, plan.kikaku2, s, withDays, isDays);
    facing.AddTier(std::move(tier));
  }
  if (withDays) {
    // Added, not assigned, so that several calls within one run count together.
    m_dDaysGoukei += total.days;
    m_dKoyomiGoukei += total.koyomi;
  }
  if (facing.HasTable()) {
    CString kikaku1;
    CString kikaku2;
    rule.facingText(RoundSekou(sum), kikaku1, kikaku2);
    facing.Finish(m_Soukatu, kikaku1, kikaku2, total, withDays, isDays);
  }
  return ClampYen(total.kingaku);
}
