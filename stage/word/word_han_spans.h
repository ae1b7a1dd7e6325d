// The block-name suffixes of the frame reports' member-force chapters: the
// span moment and shear coefficients depend on the span count, and so do the
// template blocks that explain them.
#pragma once

#include "platform/core/cstring.h"

namespace hanword {

struct SpanSuffixes {
  int k;     // the span count the coefficients are read for (0-4)
  CString m; // the span suffix: "０"-"４"
  CString n; // the formula suffix: "０", "１", "２" from two spans on
};

// Counts above 4 (and counts outside 0-4) take the blocks of 4 spans.
inline SpanSuffixes SpanSuffixesOf(int spans) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４"};
  SpanSuffixes s;
  s.k = spans >= 0 && spans <= 4 ? spans : 4;
  s.m = kDigits[s.k];
  s.n = kDigits[s.k < 2 ? s.k : 2];
  return s;
}

}  // namespace hanword
