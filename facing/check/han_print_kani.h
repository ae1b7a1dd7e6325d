// What the simplified sections of the design report's facing chapter share:
// the walk over the facing ranges that have member rows, each opened by a
// page break and the chapter heading (first printed range) or a spacer, and
// the range heading "(n) のり面工範囲 kの検討".
#pragma once

#include "facing/check/han_print_text.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "platform/core/cstring.h"

class CInsAll3;

namespace hanprint {

// The result at array position i; null outside the array.
CHanResult* KaniResultAt(const CHanResultArray* a, int i);

// The prefix "(n) " of the n-th printed range (n from 0).
CString KaniPrefix(int printed);
// The range heading: the prefix followed by "のり面工範囲 kの検討" with the
// range index + 1.
CString KaniRangeTitle(int printed, int rangeIndex);

// A range starts: a new page, then block "0" of firstForm for the first
// printed range, else the spacer block "5" of "Gyokan.gfm".
void KaniRangeStart(CInsAll3* print, int printed, const char* firstForm);

// Whether the result is a range with member rows (the ranges the chapter prints).
inline bool KaniPrintsRange(const CHanResult* r) { return r && r->m_nHokyoNum > 0; }

// Each range with member rows whose result is of kind R, in array order: the
// range's start, [370] its title, then each(result).
template <class R, class Each>
void KaniEachRange(CInsAll3* print, CStringArray* list, const CHanResultArray* a, const char* firstForm, Each each) {
  int printed = 0;
  for (int i = 0; a && i < a->GetSize(); ++i) {
    auto* r = dynamic_cast<R*>(KaniResultAt(a, i));
    if (!KaniPrintsRange(r)) continue;
    KaniRangeStart(print, printed, firstForm);
    Put(list, 370, KaniRangeTitle(printed, r->m_nAreaNo >= 0 ? r->m_nAreaNo : i));
    ++printed;
    each(*r);
  }
}

}  // namespace hanprint
