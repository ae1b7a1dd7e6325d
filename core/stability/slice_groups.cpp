// CSliceList: the groups of neighbouring slices with one base piece and one
// strength, which the reports print as one row each.
#include "core/geometry/arc.h"
#include "core/section/suberi_work.h"
#include "core/stability/slice_list.h"

bool CSliceList::IsSameGroup(int a, int b) {
  CSlice* sa = GetSlicePtr(a);
  CSlice* sb = GetSlicePtr(b);
  if (!sa || !sb) return false;
  if (sa->m_strengthKind != sb->m_strengthKind) return false;
  if ((sa->m_pArc != nullptr) != (sb->m_pArc != nullptr)) return false;
  // Start and end angles are left out, since neighbouring slices hold different parts of one
  // circle; centre and radius must match exactly.
  if (sa->m_pArc && (!(sa->m_pArc->m_center == sb->m_pArc->m_center) || sa->m_pArc->m_radius != sb->m_pArc->m_radius))
    return false;
  double ca = NO_VALUE, fa = NO_VALUE, cb = NO_VALUE, fb = NO_VALUE;
  sa->GetCF(m_pCase, &ca, &fa);
  sb->GetCF(m_pCase, &cb, &fb);
  if (ca != cb || fa != fb) return false;
  // Compared at mid-width because an edge may fall on a slip vertex, where two pieces meet.
  if (m_pWorkSlip && m_pWorkSlip->GetPointIndex(sa->GetCenterX()) != m_pWorkSlip->GetPointIndex(sb->GetCenterX()))
    return false;
  if (m_bSeparateRange) {
    // A negative m_rangeFirst means no slice is in the range. With a range of 3 to 5, groups break
    // between 2 and 3 and between 5 and 6.
    auto inRange = [this](int i) { return m_rangeFirst >= 0 && m_rangeFirst <= i && i <= m_rangeLast; };
    if (inRange(a) != inRange(b)) return false;
  }
  return true;
}

bool CSliceList::IsGroupHead(int i) {
  if (i < 0 || i >= GetSize()) return false;
  return i == 0 || !IsSameGroup(i - 1, i);
}

int CSliceList::GetKukanSize() {
  int n = 0;
  for (int i = 0; i < GetSize(); ++i)
    if (IsGroupHead(i)) ++n;
  return n;
}

bool CSliceList::GetKukanInfo(int k, int* first, int* last, CDPoint* left, CDPoint* right, bool* isArc, CArc* arc) {
  const int n = GetSize();
  int head = -1;
  for (int i = 0, count = 0; i < n; ++i) {
    if (!IsGroupHead(i)) continue;
    // With heads at 0, 4 and 7, k = 1 stops at 4, and the group then runs to 6, just before the
    // next head.
    if (count++ == k) {
      head = i;
      break;
    }
  }
  if (head < 0 || k < 0) return false;
  int end = head;
  while (end + 1 < n && !IsGroupHead(end + 1)) ++end;
  const CSlice* a = GetSlicePtr(head);
  const CSlice* b = GetSlicePtr(end);
  if (first) *first = head;
  if (last) *last = end;
  if (left) *left = CDPoint(a->GetLeftX(), a->GetLeftBottomY());
  if (right) *right = CDPoint(b->GetRightX(), b->GetRightBottomY());
  if (isArc) *isArc = a->m_pArc != nullptr;
  if (arc && a->m_pArc) {
    // The group's arc joins the start of its first slice to the end of its last; for a straight
    // base arc is left untouched.
    const double end2 = b->m_pArc ? b->m_pArc->m_end : a->m_pArc->m_end;
    arc->SetParam(&a->m_pArc->m_center, a->m_pArc->m_radius, a->m_pArc->m_start, end2);
  }
  return true;
}
