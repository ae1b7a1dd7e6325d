/*
 * Turns tier, panel and bar counts and drilled lengths into quantities per 10 m, and hands each to
 * the shared row routine with its price and daily output. Keisan drives the run: it resets the
 * state, stops on input it cannot price, then adds up the work items and closes the summary with
 * their sum. The items go through Item, except the bar materials, which CBarMaterials prices. An
 * unset coefficient does not stop the run but is recorded in m_Err and m_DaysErr. The items read
 * m_pBugaHal without a check of their own, so it must be set before one is called directly.
 */
#include "estimate/calc/gaisan_hal.h"

#include <algorithm>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_hal.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrTanka = 161;       // a price of the table not set
constexpr int kErrHosei = 162;       // a correction coefficient not set
constexpr int kDaysErrNouritu = 46;  // a daily output not set
constexpr int kDaysErrHosei = 47;
// Indexed by the same s as GetTotalLB, SakkouTanka and SakkouNouritu in KeisanSakkou, so the order
// of the names must match theirs.
const char* const kDosituNames[5] = {"粘性土・砂質土", "礫質土", "玉石混じり土", "軟岩", "硬岩"};

// Unset and zero coefficients print nothing; 0.3 prints "補正係数 1＋0.3". The text keeps one decimal,
// while the quantity uses the value as stored.
CString HoseiText(double k) { return k == NO_VALUE || k == 0.0 ? CString() : Format("補正係数 1＋%.1lf", k); }
}  // namespace

// Reads Value[1], while GetBolutNum18 reads Value[0]; swapping the two would apply the wrong
// factor in KeisanHaimen. Null rows are skipped.
double CGaisanHal::GetBolutNum09() const {
  double sum = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i)
    if (const CNorimen* n = m_pJoukenSekou->GetNorimen(i)) sum += OrZero(n->Value[1]);
  return sum;
}

double CGaisanHal::GetBolutNum18() const {
  double sum = 0.0;
  for (int i = 0; i < GetHanDansuu(); ++i)
    if (const CNorimen* n = m_pJoukenSekou->GetNorimen(i)) sum += OrZero(n->Value[0]);
  return sum;
}

void CGaisanHal::Keisan(int makeRows, int withDays) {
  BeginRun();
  // Hosei only writes 1 into its entry, so flags of an earlier run have to be cleared here.
  std::fill(std::begin(m_DaysErr), std::end(m_DaysErr), 0);
  if (!m_pJoukenGaisan || !m_pBugaHal) return StopRun();
  // Self-drilling bars are accepted; only an unsupported steel stops.
  for (int i = 0; i < GetDansuu(); ++i)
    if (GetKouzaiType(i) == 2) return StopRun();
  m_Soukatu.SetTitle(10, "HALUパネル工法", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  // The items append their rows as they are called, so this order is also the row order of the
  // summary.
  int sum = KeisanSumidasi(makeRows, withDays);
  sum += KeisanPanel(makeRows, withDays);
  sum += KeisanHaimen(makeRows, withDays);
  sum += KeisanSakkou(makeRows, withDays);
  sum += KeisanTyuunyuu(makeRows, withDays);
  sum += KeisanSounyuu(makeRows, withDays);
  sum += KeisanSiken(makeRows, withDays);
  sum += KeisanSimetuke(makeRows, withDays);
  sum += KeisanTenbaConc(makeRows, withDays);
  sum += KeisanUmeConc(makeRows, withDays);
  sum += KeisanKatawaku(makeRows, withDays);
  sum += KeisanKouzai(makeRows, withDays);
  CloseSummary(sum, 0, makeRows, withDays, false);
}

int CGaisanHal::Item(int makeRows, int withDays, int price, double quantity, double perDay, const CString& name,
                     const CString& kikaku1, const char* unit, int koumoku) {
  // All items share these two flag numbers, so a flag tells what kind of value is missing, not
  // which item lacks it.
  return KeisanItemRow(makeRows, withDays, price, kErrTanka, quantity, perDay, kDaysErrNouritu, name, kikaku1, unit,
                       koumoku);
}

// The 0 for an unset coefficient brings the caller's quantity to zero instead of pricing it
// uncorrected. The day flag is raised only when days are asked for.
double CGaisanHal::Hosei(double k, int withDays) {
  if (k != NO_VALUE) return 1.0 + k;
  m_Err[kErrHosei] = 1;
  if (withDays) m_DaysErr[kDaysErrHosei] = 1;
  return 0.0;
}

// Left unrounded so that each caller rounds once, after its own factor.
double CGaisanHal::BarsRaw() const {
  double n = 0.0;
  for (int i = 0; i < GetDansuu(); ++i) n += talcost::PerTenMetresRaw(GetSakkoutyou(i)->Pitch);
  return n;
}

int CGaisanHal::KeisanSumidasi(int makeRows, int withDays) {
  return Item(makeRows, withDays, m_pBugaHal->SumidasiTanka, f8_45(10.0 * GetHanDansuu(), 0.1),
              m_pBugaHal->SumidasiNouritu, "墨出しブロック据付工", "", "m", 11);
}

int CGaisanHal::KeisanPanel(int makeRows, int withDays) {
  return Item(makeRows, withDays, m_pBugaHal->PanelTanka, f8_45(GetBolutNumTotal(), 0.001), m_pBugaHal->PanelNouritu,
              "HALUパネル据付工", "", "枚", 11);
}

int CGaisanHal::KeisanHaimen(int makeRows, int withDays) {
  const double k = m_pBugaHal->HaimenHosei;
  // With 10 and 5 panels and k = 0.2: (8.3 + 8.65) × 0.05 × 1.2 = 1.017 m3.
  const double q = f8_45((0.83 * GetBolutNum09() + 1.73 * GetBolutNum18()) * 0.05 * Hosei(k, withDays), 0.001);
  return Item(makeRows, withDays, m_pBugaHal->HaimenTanka, q, m_pBugaHal->HaimenNouritu, "背面注入材注入工",
              HoseiText(k), "m3", 11);
}

int CGaisanHal::KeisanSakkou(int makeRows, int withDays) {
  const CString phi = Format("φ%.1lfmm", OrZero(GetSakkoukei()));
  int sum = 0;
  for (int s = 0; s < 5; ++s) {
    // A soil class without drilling gets no row, and its price and output are not looked at.
    if (!(GetTotalLB(s) > 0.0)) continue;
    sum += Item(makeRows, withDays, m_pBugaHal->SakkouTanka[s], OrZero(GetTotalLB10(s)), m_pBugaHal->SakkouNouritu[s],
                "削孔工", CString(kDosituNames[s]) + "、" + phi, "m", 0);
  }
  return sum;
}

int CGaisanHal::KeisanTyuunyuu(int makeRows, int withDays) {
  const double k = m_pBugaHal->TeityakuHosei;
  // GroutVolume scales by 1 + c: a missing coefficient gives c = -1, volume 0.
  const double q = GroutVolume(Hosei(k, withDays) - 1.0);
  return Item(makeRows, withDays, m_pBugaHal->TeityakuTanka, q, m_pBugaHal->TeityakuNouritu, "定着材注入工",
              HoseiText(k), "m3", 11);
}

int CGaisanHal::KeisanSounyuu(int makeRows, int withDays) {
  return Item(makeRows, withDays, m_pBugaHal->SinzaiTanka, OrZero(GetSigmaLB10()), m_pBugaHal->SinzaiNouritu,
              "芯材組立て・挿入工", "", "m", 1);
}

int CGaisanHal::KeisanSiken(int makeRows, int withDays) {
  // Three percent of the bars, but at least three tests: 40 bars give 1.2 and so 3, 200 bars give
  // 6.
  const double n = std::max(3.0, f8_45(0.03 * BarsRaw(), 0.001));
  return Item(makeRows, withDays, m_pBugaHal->UkeireTanka, n, m_pBugaHal->UkeireNouritu, "受入れ試験工", "", "本", 1);
}

int CGaisanHal::KeisanSimetuke(int makeRows, int withDays) {
  return Item(makeRows, withDays, m_pBugaHal->SyoriTanka, f8_45(BarsRaw(), 0.001), m_pBugaHal->SyoriNouritu,
              "頭部処理工", "", "箇所", 1);
}

int CGaisanHal::KeisanTenbaConc(int makeRows, int withDays) {
  // Half a cubic metre per tier, so 3 tiers give 1.5 m3.
  return Item(makeRows, withDays, m_pBugaHal->TenbaTanka, f8_45(0.5 * GetHanDansuu(), 0.001), m_pBugaHal->TenbaNouritu,
              "天端コンクリート工", "", "m3", 1);
}

int CGaisanHal::KeisanUmeConc(int makeRows, int withDays) {
  // 3 tiers give 2.7 m3.
  return Item(makeRows, withDays, m_pBugaHal->UmemodosiTanka, f8_45(0.9 * GetHanDansuu(), 0.001),
              m_pBugaHal->UmemodosiNouritu, "埋め戻しコンクリート工", "", "m3", 1);
}

int CGaisanHal::KeisanKatawaku(int makeRows, int withDays) {
  // 3 tiers give 15 m2.
  return Item(makeRows, withDays, m_pBugaHal->KataTanka, f8_45(5.0 * GetHanDansuu(), 0.001), m_pBugaHal->KataNouritu,
              "型枠工", "", "m2", 1);
}

int CGaisanHal::KeisanKouzai(int makeRows, int withDays) {
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::Egh());
  return m.Keisan(makeRows, withDays, nullptr);
}
