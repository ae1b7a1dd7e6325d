/*
 * Builds, copies and compares member rows and answers the basic questions about their geometry,
 * linked packs and interval lists. Copying runs through one shared value copier, after which the
 * pack links and intervals are handled apart. Total length and outer tip derive from the two end
 * points plus the positive extras, and an unset end passes through them as NO_VALUE or an invalid
 * point. The slip crossing is not stored: it is read from the order of sides in a slip list, so
 * that list must be built first.
 */
#include "core/reinforcement/hokyozai.h"

#include <cmath>
#include <memory>

#include "core/geometry/plane_geometry.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"

int CHokyozai::m_bIsShowNum = 1;
int CHokyozai::m_bIsShowHanryoku = 1;
double CHokyozai::m_NoEffectZone = 0.0;
int CHokyozai::m_bIsShowAsiba = 0;
int CHokyozai::m_bIsShowAsibaForPrint = 0;
int CHokyozai::m_bTaishoSuberi[3] = {0, 0, 0};

// Only the arrays need filling here; the other plain members have their defaults in the class.
CHokyozai::CHokyozai() {
  for (double& f : m_dFsa) f = NO_VALUE;
  for (double& a : m_dAlpha) a = NO_VALUE;
}

// Both ways of copying a row pass through here, so a new setting must be added to this list or
// copies lose it.
void CHokyozai::CopyValues(const CHokyozai& src) {
  for (int i = 0; i < 3; ++i) m_dFsa[i] = src.m_dFsa[i];
  m_nSckId = src.m_nSckId;
  m_dMyu = src.m_dMyu;
  m_dRamda = src.m_dRamda;
  m_dSuiheiKankaku = src.m_dSuiheiKankaku;
  m_dYotyo = src.m_dYotyo;
  m_dHanAtusa = src.m_dHanAtusa;
  m_nZeroHosei = src.m_nZeroHosei;
  m_nHokyoHosei = src.m_nHokyoHosei;
  m_dHoseiAngle = src.m_dHoseiAngle;
  m_dNnfKeisu = src.m_dNnfKeisu;
  m_dNnf2 = src.m_dNnf2;
  m_dNnf3 = src.m_dNnf3;
  m_dHanHaba = src.m_dHanHaba;
  m_nTeigen = src.m_nTeigen;
  m_dSakkou = src.m_dSakkou;
  m_dSita = src.m_dSita;
  m_ptTop = src.m_ptTop;
  m_ptBottom = src.m_ptBottom;
  m_nUse = src.m_nUse;
  m_nUse2 = src.m_nUse2;
}

CHokyozai& CHokyozai::operator=(const CHokyozai& src) {
  if (this == &src) return *this;
  CopyValues(src);
  m_nKikakuPac = src.m_nKikakuPac;
  m_pAryKikakuPac = src.m_pAryKikakuPac;
  m_nPartsPac = src.m_nPartsPac;
  m_pAryPartsPac = src.m_pAryPartsPac;
  m_aryKukanMaster.CopyFrom(src.m_aryKukanMaster);
  // Slip list 6 is left out, so the target keeps whatever it held there.
  for (int n = 0; n < 6; ++n) m_aryKukan[n].CopyFrom(src.m_aryKukan[n]);
  for (int n = 0; n < kSlipCount; ++n) m_dAlpha[n] = src.m_dAlpha[n];
  return *this;
}

CHokyozai* CHokyozai::CopyObject(bool withSlip) const {
  // Held by the smart pointer until the end, so a copy that throws part way does not leak the row;
  // the caller then owns it.
  auto row = std::make_unique<CHokyozai>();
  row->CopyValues(*this);
  row->m_nKikakuPac = m_nKikakuPac;
  row->m_pAryKikakuPac = m_pAryKikakuPac;
  row->m_nPartsPac = m_nPartsPac;
  row->m_pAryPartsPac = m_pAryPartsPac;
  row->m_aryKukanMaster.CopyFrom(m_aryKukanMaster);
  // The sections and the angle coefficient of each slip belong together.
  if (withSlip)
    for (int n = 0; n < kSlipCount; ++n) {
      row->m_aryKukan[n].CopyFrom(m_aryKukan[n]);
      row->m_dAlpha[n] = m_dAlpha[n];
    }
  return row.release();
}

// Pack indexes are compared, not the lists behind them. The extra length is compared as stored: 0
// and -1 add the same nothing to the total, yet make the rows differ.
bool CHokyozai::IsSame(const CHokyozai* other) const {
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6; };
  return m_nUse2 == other->m_nUse2 && m_ptTop == other->m_ptTop && m_ptBottom == other->m_ptBottom &&
         m_nKikakuPac == other->m_nKikakuPac && m_nPartsPac == other->m_nPartsPac &&
         m_dSakkou == other->m_dSakkou && m_dSuiheiKankaku == other->m_dSuiheiKankaku &&
         near(GetAngleDeg(), other->GetAngleDeg()) && near(GetTotalLength(), other->GetTotalLength()) &&
         near(m_dYotyo, other->m_dYotyo) && near(m_dHanAtusa, other->m_dHanAtusa) &&
         near(GetLength(), other->GetLength());
}

// The index is taken without its list, so it is looked up in this row's own list. End points,
// drilling diameter, parts pack, use flags and intervals stay as they are.
void CHokyozai::SetCalcParam(const CHokyozai* other, double spacing) {
  m_nKikakuPac = other->m_nKikakuPac;
  for (int i = 0; i < 3; ++i) m_dFsa[i] = other->m_dFsa[i];
  m_nSckId = other->m_nSckId;
  m_dMyu = other->m_dMyu;
  m_dRamda = other->m_dRamda;
  m_dYotyo = other->m_dYotyo;
  m_dHanAtusa = other->m_dHanAtusa;
  m_dHanHaba = other->m_dHanHaba;
  m_dHoseiAngle = other->m_dHoseiAngle;
  m_nZeroHosei = other->m_nZeroHosei;
  m_nHokyoHosei = other->m_nHokyoHosei;
  m_dNnfKeisu = other->m_dNnfKeisu;
  m_dNnf2 = other->m_dNnf2;
  m_dNnf3 = other->m_dNnf3;
  m_dSuiheiKankaku = spacing;
}

KikakuPac* CHokyozai::GetKikakuPacPtr() const {
  // Checked on each call because the list is borrowed and the index is set independently of its
  // size.
  if (!m_pAryKikakuPac || m_nKikakuPac < 0 || m_nKikakuPac >= m_pAryKikakuPac->GetSize()) return nullptr;
  return m_pAryKikakuPac->GetAt(m_nKikakuPac);
}

PartsPac* CHokyozai::GetPartsPacPtr() const {
  if (!m_pAryPartsPac || m_nPartsPac < 0 || m_nPartsPac >= m_pAryPartsPac->GetSize()) return nullptr;
  return m_pAryPartsPac->GetAt(m_nPartsPac);
}

int CHokyozai::GetKouzaiType() const {
  const KikakuPac* pac = GetKikakuPacPtr();
  return pac ? pac->Kei.GetKouzaiType() : -1;
}

double CHokyozai::GetAngleRad() const { return MyAtan(&m_ptTop, &m_ptBottom); }

double CHokyozai::GetAngleDeg() const { return GetAngleRad() * 180.0 / HALF_TURN; }

double CHokyozai::GetLength() const {
  if (!m_ptTop.IsValidPoint() || !m_ptBottom.IsValidPoint()) return NO_VALUE;
  return Hypot(&m_ptTop, &m_ptBottom);
}

double CHokyozai::GetTotalLength() const {
  const double length = GetLength();
  // Tested before adding, since the sum might no longer compare equal to NO_VALUE.
  if (length == NO_VALUE) return NO_VALUE;
  return length + GetYotyoLength() + GetHanAtusa();
}

CDPoint CHokyozai::GetYotyoTopPoint() const {
  const double total = GetTotalLength();
  if (total == NO_VALUE) return CDPoint();
  const double d = GetAngleRad();
  // Head (0, 0), bottom (4, -3) and 0.5 extra give a total of 5.5 and a tip at (-0.4, 0.3), 0.5
  // outside the head on the same axis.
  return CDPoint(m_ptBottom.x - total * std::cos(d), m_ptBottom.y - total * std::sin(d));
}

int CHokyozai::GetKukanSize(int slip) const {
  return slip >= 0 && slip < kSlipCount ? m_aryKukan[slip].GetSize() : 0;
}

CHkKukan* CHokyozai::GetKukanObj(int k) const {
  return k >= 0 && k < m_aryKukanMaster.GetSize() ? m_aryKukanMaster.GetAt(k) : nullptr;
}

CHkKukan* CHokyozai::GetKukanObj(int slip, int k) const {
  if (slip < 0 || slip >= kSlipCount || m_aryKukan[slip].IsEmpty() || k < 0) return nullptr;
  const CHkKukanArray& list = m_aryKukan[slip];
  // With three intervals, k = 5 gives the one at index 2, unlike the master lookup, which gives
  // null.
  return k < list.GetSize() ? list.GetAt(k) : list.GetAt(list.GetSize() - 1);
}

int CHokyozai::FindSlideCrossId(int slip) const {
  if (slip < 0 || slip >= kSlipCount) return -1;
  bool seenL1 = false;
  const CHkKukanArray& list = m_aryKukan[slip];
  for (int k = 0; k < list.GetSize(); ++k) {
    // Side 0 is L1. Sides 0, 0, 1 give index 2; a list wholly on one side has no crossing and
    // gives -1.
    if (list.GetAt(k)->m_nSide == 0) seenL1 = true;
    else if (seenL1) return k;
  }
  return -1;
}

CDPoint CHokyozai::FindSlideCrossPoint(int slip) const {
  const int k = FindSlideCrossId(slip);
  return k < 0 ? CDPoint() : m_aryKukan[slip].GetAt(k)->m_ptStart;
}

void CHokyozai::DeleteKukakn(int slip) {
  // The slip's α and the master list are not touched.
  if (slip >= 0 && slip < kSlipCount) m_aryKukan[slip].DeleteAll();
}

void CHokyozai::SetTaisyoSuberi(const int flags[3]) {
  // Written only where it changes: the workers of a design loop set the
  // flags the calling thread has already set, and only read them then.
  for (int i = 0; i < 3; ++i)
    if (m_bTaishoSuberi[i] != flags[i]) m_bTaishoSuberi[i] = flags[i];
}
