#include "estimate/calc/gaisan_sijo_tanka.h"

#include <memory>

#include "estimate/calc/gaisan_materials.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "estimate/master/tanka.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;
using talcost::OrZero;

namespace {
constexpr int kErrSijo = 132;        // a market price or coefficient not set
constexpr int kDaysErrSounyuu = 1;   // insertion output not set
constexpr int kDaysErrJouge = 2;     // output of the moves not set
constexpr int kDaysErrAsiba = 3;     // scaffold output not set

const char* const kGenbaNames[3] = {"現場条件Ⅰ", "現場条件Ⅱ", "現場条件Ⅲ"};

// The site condition, kept inside the three the table has.
int Genba(const CJoukenGaisan& j) { return (j.GenbaJouken >= 0 && j.GenbaJouken <= 2) ? j.GenbaJouken : 0; }
}  // namespace

void CGaisanSijoTanka::Keisan(int makeRows, int withDays) {
  BeginRun();
  // Only bars of the standard type are priced; the conditions dialog says why.
  for (int i = 0; i < GetDansuu(); ++i) {
    if (GetKouzaiType(i) != 0) return StopRun();
  }
  if (!m_pJoukenGaisan || !m_pBugaSijoTanka) return StopRun();
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  m_Soukatu.SetTitle(10, "市場単価方式", "鉄筋挿入工 総括表（施工10m当たり）", "", "");

  int sum = KeisanGenba(makeRows) + KeisanKouzai(makeRows, withDays) + KeisanTyuunyuu(makeRows);
  if (j.IsIsetu && j.GenbaJouken == 1) sum += KeisanIsetu(makeRows, withDays);
  if (j.IsAsiba) sum += KeisanAsiba(makeRows, withDays);

  CloseSummary(sum, m_pBugaSijoTanka->ZentaiZatuhi, makeRows, withDays);
}

int CGaisanSijoTanka::KeisanGenba(int makeRows) {
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  const int g = Genba(j);
  const double L = OrZero(GetSigmaLB10());
  int price = m_pBugaSijoTanka->SounyuuTanka[g];
  if (price == -1) {
    price = 0;
    m_Err[kErrSijo] = 1;
  }
  CString remark;
  if (j.HoseiKeisuu != 1.0 && j.HoseiKeisuu != NO_VALUE) {
    // The cut toward zero takes 1.15 x 6100 = 7014.999... as the 7015 it is.
    price = RoundKingaku(price * j.HoseiKeisuu);
    remark = Format("、補正係数 %.3lf", j.HoseiKeisuu);
  }
  const int amount = RoundKingaku(price * L);
  if (makeRows)
    AddRow(m_Soukatu, "鉄筋挿入工", CString(kGenbaNames[g]) + remark, "", "m", L, price, amount, "", "", -1, 0, 0,
           {});
  return amount;
}

int CGaisanSijoTanka::KeisanTyuunyuu(int makeRows) {
  const double c = m_pBugaSijoTanka->TyuunyuuHosei;
  double V = 0.0;
  CString remark;
  if (c == NO_VALUE) {
    m_Err[kErrSijo] = 1;
  } else {
    V = GroutVolume(c);
    if (c != 0.0) remark = Format("補正係数 1＋%.1lf", c);
  }
  int price = m_pTanka ? m_pTanka->Zairyou.TyuunyuuTanka : 0;
  if (price == -1) price = 0;
  const int amount = RoundKingaku(price * V);
  if (makeRows)
    AddRow(m_Soukatu, "注入材料", m_pTanka ? m_pTanka->Zairyou.TyuunyuuKikaku : CString(), remark, "m^3", V, price,
           amount, "", "", 3, -1, 0, {});
  return amount;
}

int CGaisanSijoTanka::KeisanIsetu(int makeRows, int withDays) {
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  int price = m_pBugaSijoTanka->JougeTanka;
  if (price == -1) {
    price = 0;
    m_Err[kErrSijo] = 1;
  }
  // One move per this many metres of construction; without it nothing moves.
  const double n = IsetuKaisuu();
  const int amount = RoundKingaku(price * n);
  SDays d;
  if (withDays) d = KeisanDays(n, m_pBugaSijoTanka->JougeNouritu, kDaysErrJouge);
  if (makeRows)
    AddRow(m_Soukatu, "削孔機械の上下移動費", Format("実施施工延長 %.1lfm 毎", OrZero(j.IsetuKyori)), "", "回", n,
           price, amount, "", "", -1, 7, withDays, d);
  return amount;
}

int CGaisanSijoTanka::KeisanAsiba(int makeRows, int withDays) {
  return KeisanAsibaRow(m_pBugaSijoTanka->AsibaTanka, 52, makeRows, withDays, m_pBugaSijoTanka->AsibaNouritu,
                        kDaysErrAsiba);
}

int CGaisanSijoTanka::KeisanKouzai(int makeRows, int withDays) {
  const CJoukenGaisan& j = *m_pJoukenGaisan;
  const int g = Genba(j);
  talcost::CBarMaterials m(*this, talcost::CBarMaterials::SijoTanka());
  return m.Keisan(makeRows, withDays, [&](const CSakkoutyou& t, double n) {
    // Bars a day: the first output up to a drilling length of 2.0 m.
    const double L = OrZero(t.SakkouL);
    const double perDay = m_pBugaSijoTanka->SounyuuNouritu[2 * g + (L <= 2.0 ? 0 : 1)];
    return KeisanDays(n, perDay, kDaysErrSounyuu);
  });
}
