/*
 * Turns the totals of the summary table into texts, tells whether an error flag is raised, totals
 * a table with its miscellaneous costs and builds new cost rows. The three roundings pass straight
 * to the static ones of CGaisanHanBase, so both classes round alike. Each KeisanGoukei works out
 * the miscellaneous costs in whole yen and leaves the final cut to RoundGoukei, which reads the
 * rounding mode from the linked settings.
 */
#include "estimate/model/gaisan_base.h"

#include <cmath>
#include <memory>

#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/settei.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

void CGaisanBase::Keisan(int, int) {}

CString CGaisanBase::GetGoukeiMoji() const { return GetKingakuMoji(m_Soukatu.Goukei, -1); }
CString CGaisanBase::GetDaysGoukeiMoji() const { return GetValueMoji(m_Soukatu.DaysGoukei, 1, NO_VALUE); }
CString CGaisanBase::GetKoyomiGoukeiMoji() const { return GetValueMoji(m_Soukatu.KoyomiGoukei, 1, NO_VALUE); }

int CGaisanBase::CheckGaisanErr() const {
  for (int flag : m_Err)
    if (flag) return 1;
  return 0;
}

int CGaisanBase::CheckGaisanDaysErr() const {
  for (int flag : m_DaysErr)
    if (flag) return 1;
  return 0;
}

int CGaisanBase::RoundKingaku(double kingaku) const { return CGaisanHanBase::RoundKingaku(kingaku); }

double CGaisanBase::RoundSekou(double suuryou) const { return CGaisanHanBase::RoundSekou(suuryou); }

double CGaisanBase::RoundDays(double days) const { return CGaisanHanBase::RoundDays(days); }

int CGaisanBase::KeisanGoukei(int subtotal, int base, int rate) const {
  // The product in 64 bits: amounts times percentages never overflow.
  const long long product = static_cast<long long>(base) * rate;
  // Base 12345 at 15 percent gives 1851.75, cut to 1851 before it joins the subtotal.
  return RoundGoukei(subtotal, RoundKingaku(static_cast<double>(product) / 100.0));
}

int CGaisanBase::KeisanGoukei(int subtotal, double base, int rate) const {
  return RoundGoukei(subtotal, RoundKingaku(base * rate / 100.0));
}

int CGaisanBase::RoundGoukei(int subtotal, int misc) const {
  const int mode = m_pSettei ? m_pSettei->ZatuhiMarume : 3;
  const double sum = static_cast<double>(static_cast<long long>(subtotal) + misc);
  // The cut stays below the miscellaneous costs: thousands only when they
  // exceed 1000, hundreds when they exceed 100, tens when they exceed 10.
  double total = sum;
  // With mode 0, subtotal 12345 and costs 1851 the sum 14196 becomes 14000; costs of 500 reach
  // only the hundreds, so 12845 becomes 12800.
  if (misc > 1000 && mode <= 0)
    total = static_cast<double>(RoundKingaku(sum / 1000.0)) * 1000.0;
  else if (misc > 100 && mode <= 1)
    total = static_cast<double>(RoundKingaku(sum / 100.0)) * 100.0;
  else if (misc > 10 && mode <= 2)
    total = static_cast<double>(RoundKingaku(sum / 10.0)) * 10.0;
  return RoundKingaku(total);
}

CKoujihiData* CGaisanBase::AddKoujihi(CTypedPtrArray<CPtrArray, CKoujihiData*>& rows, const CString& kousyu,
                                      const CString& name, const CString& kikaku1, const CString& kikaku2,
                                      const CString& tani, double suuryou, int tanka, int kingaku,
                                      const CString& bikou1, const CString& bikou2, int syurui, int koumoku,
                                      int isUtiwake) const {
  auto row = std::make_unique<CKoujihiData>();
  row->SetType(syurui, koumoku, isUtiwake, 0);
  // A summary row takes only the first kikaku and bikou and the amount; unit, quantity, unit price
  // and the second texts are dropped.
  if (!kousyu.IsEmpty())
    row->SetSoukatu(kousyu, name, kikaku1, kingaku, bikou1);
  else
    row->SetData(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, bikou1, bikou2);
  // Released only after Add, so the row is still freed if adding throws.
  rows.Add(row.get());
  return row.release();
}
