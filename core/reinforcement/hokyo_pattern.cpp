/*
 * Keeps the member rows of an arrangement together with the packs they refer to and the results
 * worked out for them. The pattern owns rows, packs and estimate result; the rows hold pointers to
 * its two pack lists and name a parts pack by its index, so a change to the lists has to be
 * carried over to the rows. Safety factors and the Pr values lie in small tables by condition and
 * slip, reached through getters and setters that check the indexes.
 */
#include "core/reinforcement/hokyo_pattern.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/numfix.h"

namespace {
// One value shared by every pattern, not the state of a single one.
int g_runningFlag = 0;
}  // namespace

CHokyoPattern::CHokyoPattern() {
  for (int c = 0; c < 2; ++c) {
    for (int s = 0; s < 3; ++s) m_dFs[c][s] = m_dPr[c][s] = NO_VALUE;
    m_dPrSt3[c] = NO_VALUE;
  }
}

CHokyoPattern::~CHokyoPattern() {
  // Rows go before the packs, so that no row outlives the packs it refers to.
  DeleteItemAll();
  RemoveAllKikakuPac();
  RemoveAllPartsPac();
  delete m_pGaisanRes;
}

int CHokyoPattern::GetRunningFlag() { return g_runningFlag; }
void CHokyoPattern::SetRunningFlag(int v) { g_runningFlag = v; }

// ---- Rows ----

int CHokyoPattern::Add(CHokyozai* row) {
  // From here on the pattern owns the row (DeleteItemAll deletes it), and the row looks up its
  // packs in this pattern's lists.
  row->SetKikakuPacList(&m_aryKikakuPac);
  row->SetPartsPacList(&m_aryPartsPac);
  return m_aryHokyozai.Add(row);
}

void CHokyoPattern::Append(const CHokyoPattern* other) {
  if (!other) return;
  // Copies: sharing the other's rows would delete them twice.
  const int n = other->GetSize();
  // The count was taken before the loop, so appending a pattern to itself doubles its rows and
  // ends. Only rows come over: the other's packs stay behind, while Add ties the copies to the
  // lists of this pattern.
  for (int i = 0; i < n; ++i) Add(other->m_aryHokyozai.GetAt(i)->CopyObject(true));
}

CHokyozai* CHokyoPattern::GetHokyozaiPtr(int i) const {
  return i >= 0 && i < m_aryHokyozai.GetSize() ? m_aryHokyozai.GetAt(i) : nullptr;
}

CDPoint CHokyoPattern::GetTopPoint(int i) const {
  const CHokyozai* row = GetHokyozaiPtr(i);
  return row ? row->GetTopPoint() : CDPoint();
}

double CHokyoPattern::GetLength(int i) const {
  const CHokyozai* row = GetHokyozaiPtr(i);
  return row ? row->GetLength() : NO_VALUE;
}

double CHokyoPattern::GetAngleDeg(int i) const {
  const CHokyozai* row = GetHokyozaiPtr(i);
  return row ? row->GetAngleDeg() : NO_VALUE;
}

// The facing shapes go with the rows; packs, use count and safety factors stay as they are.
void CHokyoPattern::DeleteItemAll() {
  for (CHokyozai* row : m_aryHokyozai) delete row;
  m_aryHokyozai.RemoveAll();
  m_aryHanSpan.DeleteAll();
}

void CHokyoPattern::Reverse() {
  auto& rows = m_aryHokyozai.vec();
  std::reverse(rows.begin(), rows.end());
}

// Puts the highest head first; heads level within 1e-9 are ordered by x, the rightmost first when
// fromRight is set. Heads (0, 5), (2, 5), (1, 8) sorted from the right become (1, 8), (2, 5), (0,
// 5).
void CHokyoPattern::Sort(bool fromRight) {
  auto& rows = m_aryHokyozai.vec();
  const int n = GetSize();
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const CDPoint a = rows[i]->GetTopPoint();
      const CDPoint b = rows[j]->GetTopPoint();
      bool swap;
      if (std::fabs(a.y - b.y) >= 1e-9) swap = b.y > a.y;
      else swap = fromRight ? b.x > a.x : b.x < a.x;
      if (swap) std::swap(rows[i], rows[j]);
    }
  }
}

void CHokyoPattern::DeleteHk(int index, CCase* c) {
  if (index < 0 || index >= GetSize()) return;
  delete m_aryHokyozai.GetAt(index);
  m_aryHokyozai.RemoveAt(index);
  // Keeps the use count within the rows left: 5 used of 5 becomes 4, while 3 used of 5 stays 3.
  if (m_nUseCount > GetSize()) m_nUseCount = GetSize();
  --m_nDansuu;
  if (IsGaisan()) SetGaisanJoukenSekou(c);
  PresetAlpha(c);
}

void CHokyoPattern::SetUseFlag(int count, CUIntArray* excluded) {
  m_nUseCount = count;
  for (int i = 0; i < GetSize(); ++i) m_aryHokyozai.GetAt(i)->SetUse(i < count ? 1 : 0);
  if (!excluded) return;
  // The exclusions come last so that they win over the count: count 3 with row 1 excluded leaves
  // rows 0 and 2 in use, though m_nUseCount stays 3. Indexes beyond the rows are passed over.
  for (UINT i : *excluded)
    if (i < static_cast<UINT>(GetSize())) m_aryHokyozai.GetAt(static_cast<int>(i))->SetUse(0);
}

void CHokyoPattern::SetUseFlag2(int row, int flag, CCase* c, int /*unused*/) {
  CHokyozai* r = GetHokyozaiPtr(row);
  if (!r) return;
  r->SetUse2(flag);
  // The intervals are made anew for the changed flag; without a case they stay as they were.
  if (c) MakeHkKukanAll(c);
}

int CHokyoPattern::GetUseFlag2(int row) const {
  const CHokyozai* r = GetHokyozaiPtr(row);
  return r ? r->GetUse2() : 0;
}

int CHokyoPattern::GetDansuuUse() const {
  int n = 0;
  for (const CHokyozai* row : m_aryHokyozai)
    if (row->GetUse2()) ++n;
  return n;
}

int CHokyoPattern::LevelToNum(double elevation) const {
  int n = 0;
  for (const CHokyozai* row : m_aryHokyozai) {
    // Stops at the first head below the elevation, so the rows must stand highest first, as Sort
    // leaves them. Heads at 10, 8 and 6 with elevation 8 give 2, as a head level with it counts.
    if (row->GetTopPoint().y < elevation) break;
    ++n;
  }
  return n;
}

void CHokyoPattern::SetSigmaLB() {
  double sum = 0.0;
  for (const CHokyozai* row : m_aryHokyozai) {
    const double spacing = row->GetSuiheiKankaku();
    const double length = row->GetLength();
    // A row without a spacing or a length adds nothing (rather than dividing
    // by zero or by the no-value mark).
    if (!row->GetUse2() || !(spacing > 0) || length == NO_VALUE) continue;
    // A row 4.0 long at a spacing of 2.0 adds 4.0 * 10 / 2.0 = 20.
    sum += length * 10.0 / spacing;
  }
  m_dSigmaLB = f8_45(sum, 0.001);
}

double CHokyoPattern::GetLengthMax() const {
  double best = 0.0;
  for (const CHokyozai* row : m_aryHokyozai) best = std::max(best, row->GetTotalLength());
  return best;
}

double CHokyoPattern::GetLengthTotal() const {
  double sum = 0.0;
  for (const CHokyozai* row : m_aryHokyozai) sum += row->GetLength();
  // Every row counts, whatever its use flag, and the unit filter is applied once to the sum, not
  // row by row.
  return CUnitFilter::RoundUnit(sum, 57);
}

double CHokyoPattern::GetTotalLengthTotal() const {
  double sum = 0.0;
  for (const CHokyozai* row : m_aryHokyozai) sum += row->GetTotalLength();
  return CUnitFilter::RoundUnit(sum, 57);
}

bool CHokyoPattern::IsLengthSame() const {
  if (GetSize() == 0) return true;
  // Each row is compared with the first one, not with its neighbour, so small steps from row to
  // row cannot add up unnoticed.
  const double first = m_aryHokyozai.GetAt(0)->GetTotalLength();
  for (const CHokyozai* row : m_aryHokyozai)
    if (std::fabs(row->GetTotalLength() - first) > 1e-6) return false;
  return true;
}

bool CHokyoPattern::IsLength7MeterOver() const {
  for (const CHokyozai* row : m_aryHokyozai)
    if (row->GetLength() - 7.0 > 1e-9) return true;
  return false;
}

int CHokyoPattern::GetFirstValidHkId(int slip) const {
  for (int i = 0; i < GetSize(); ++i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    const int n = row->GetKukanSize(slip);
    if (n == 0) continue;
    // First and last interval on different sides mean that the row crosses the slip surface; a row
    // lying wholly on one side is passed over.
    if (row->GetKukanObj(slip, 0)->m_nSide != row->GetKukanObj(slip, n - 1)->m_nSide) return i;
  }
  // 0 is also the answer when no row crosses, so the result alone does not tell that from row 0.
  return 0;
}

void CHokyoPattern::GetRect(CDPoint& topLeft, CDPoint& bottomRight) const {
  constexpr double kBig = 9e32;
  // The box starts inside out, so that the first valid point sets all four sides. Since y grows
  // upwards, points (1, 4) and (3, 2) give top left (1, 4) and bottom right (3, 2). With no valid
  // point the corners keep these huge values, left greater than right.
  topLeft = CDPoint(kBig, -kBig);
  bottomRight = CDPoint(-kBig, kBig);
  auto take = [&](const CDPoint& p) {
    if (!p.IsValidPoint()) return;
    topLeft.x = std::min(topLeft.x, p.x);
    topLeft.y = std::max(topLeft.y, p.y);
    bottomRight.x = std::max(bottomRight.x, p.x);
    bottomRight.y = std::min(bottomRight.y, p.y);
  };
  for (const CHokyozai* row : m_aryHokyozai) {
    take(row->GetTopPoint());
    take(row->GetBottomPoint());
  }
  for (const CShape* shape : m_aryHanSpan) {
    if (!shape) continue;
    for (int i = 0; i < shape->GetSize(); ++i) take(*shape->GetAt(i));
  }
}

// ---- Packs ----

KikakuPac* CHokyoPattern::GetKikakuPacPtr(int i) const {
  return i >= 0 && i < m_aryKikakuPac.GetSize() ? m_aryKikakuPac.GetAt(i) : nullptr;
}

PartsPac* CHokyoPattern::GetPartsPacPtr(int i) const {
  return i >= 0 && i < m_aryPartsPac.GetSize() ? m_aryPartsPac.GetAt(i) : nullptr;
}

void CHokyoPattern::RemoveAllKikakuPac() {
  for (KikakuPac* p : m_aryKikakuPac) delete p;
  m_aryKikakuPac.RemoveAll();
}

void CHokyoPattern::RemoveAllPartsPac() {
  for (PartsPac* p : m_aryPartsPac) delete p;
  m_aryPartsPac.RemoveAll();
}

// Takes over the pack. When an equal one is already listed the new pack is deleted, so the caller
// must go on with the returned index and not with its pointer.
int CHokyoPattern::AddPartsPac(PartsPac* pack) {
  for (int i = 0; i < m_aryPartsPac.GetSize(); ++i) {
    if (m_aryPartsPac.GetAt(i)->IsSamePart(pack)) {
      // A pack that is itself in the list must not be deleted, or the list would keep a dangling
      // pointer.
      if (m_aryPartsPac.GetAt(i) != pack) delete pack;
      return i;
    }
  }
  return m_aryPartsPac.Add(pack);
}

void CHokyoPattern::CleanPartsPac() {
  // Going from the end, a removal does not shift the packs still to be looked at.
  for (int k = m_aryPartsPac.GetSize() - 1; k >= 0; --k) {
    bool used = false;
    for (const CHokyozai* row : m_aryHokyozai)
      if (row->GetPartsPacIndex() == k) used = true;
    if (used) continue;
    delete m_aryPartsPac.GetAt(k);
    m_aryPartsPac.RemoveAt(k);
    // Indexes above the gap move down by one: with packs 0, 1, 2 and rows on 0 and 2, pack 1 goes
    // and the rows on 2 now say 1.
    for (CHokyozai* row : m_aryHokyozai)
      if (row->GetPartsPacIndex() > k) row->SetPartsPacIndex(row->GetPartsPacIndex() - 1);
  }
}

bool CHokyoPattern::IsDifferHokyo() const {
  if (GetSize() == 0) return false;
  const int first = m_aryHokyozai.GetAt(0)->GetKouzaiType();
  for (const CHokyozai* row : m_aryHokyozai)
    if (row->GetKouzaiType() != first) return true;
  return false;
}

// Needed for rows that came into the array without passing through Add, which otherwise sets these
// pointers.
void CHokyoPattern::RelinkRows() {
  for (CHokyozai* row : m_aryHokyozai) {
    row->SetKikakuPacList(&m_aryKikakuPac);
    row->SetPartsPacList(&m_aryPartsPac);
  }
}

// ---- Values ----

double CHokyoPattern::GetFs(int condition, int slip) const {
  // An index out of range reads as NO_VALUE, just like a factor never set, because the constructor
  // fills the tables with it.
  return condition >= 0 && condition < 2 && slip >= 0 && slip < 3 ? m_dFs[condition][slip] : NO_VALUE;
}

void CHokyoPattern::SetFs(int condition, int slip, double fs) {
  if (condition >= 0 && condition < 2 && slip >= 0 && slip < 3) m_dFs[condition][slip] = fs;
}

double CHokyoPattern::GetPr(int condition, int slip) const {
  return condition >= 0 && condition < 2 && slip >= 0 && slip < 3 ? m_dPr[condition][slip] : NO_VALUE;
}

void CHokyoPattern::SetPr(int condition, int slip, double pr) {
  if (condition >= 0 && condition < 2 && slip >= 0 && slip < 3) m_dPr[condition][slip] = pr;
}

double CHokyoPattern::GetPrSt3(int condition) const {
  return condition >= 0 && condition < 2 ? m_dPrSt3[condition] : NO_VALUE;
}

void CHokyoPattern::SetPrSt3(int condition, double pr) {
  if (condition >= 0 && condition < 2) m_dPrSt3[condition] = pr;
}

// ---- Estimate and facing results ----

void CHokyoPattern::SetGaisanRes(CGaisanRes* res) {
  // Setting the same result again must do nothing: deleting it first would leave the member
  // pointing at freed memory. Any other pointer is taken over, and null just drops the old result.
  if (res == m_pGaisanRes) return;
  delete m_pGaisanRes;
  m_pGaisanRes = res;
}

CHanResultArray* CHokyoPattern::GetHanResultArray(int index) {
  // Points into this pattern, so the caller must not delete it or keep it longer than the pattern.
  return index >= 0 && index < 3 ? &m_aryHanResult[index] : nullptr;
}

int CHokyoPattern::IsHan() const {
  for (const CHanResultArray& set : m_aryHanResult)
    if (set.GetSize() > 0) return 1;
  return 0;
}

void CHokyoPattern::SetCheckHanAtusa(int k, double thickness) {
  // Kept beside the results of set k, so it can be set while that set is empty and does not change
  // what IsHan answers.
  if (k >= 0 && k < 3) m_aryHanResult[k].m_dCheckAtusa = thickness;
}
