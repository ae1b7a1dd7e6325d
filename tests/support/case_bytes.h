// A case's stored bytes, and their comparison for the copy and move tests: a
// difference names its first offset, the bytes around it and how many differ,
// instead of printing megabytes of a searched case.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/case/case.h"
#include "platform/core/archive.h"

namespace casebytes {

inline std::string Of(CCase* c) {
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  c->Serialize(ar);
  ar.Flush();
  return f.GetBytes();
}

inline std::string Hex(const std::string& s, size_t from, size_t count) {
  std::string out;
  char b[4];
  for (size_t i = from; i < std::min(s.size(), from + count); ++i) {
    std::snprintf(b, sizeof b, "%02X ", static_cast<unsigned char>(s[i]));
    out += b;
  }
  return out;
}

inline ::testing::AssertionResult Same(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  size_t first = 0;
  while (first < got.size() && first < want.size() && got[first] == want[first]) ++first;
  size_t differing = 0;
  std::string ranges;  // the first differing stretches, as from-to offsets
  int stretches = 0;
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    if (got[i] == want[i]) continue;
    if (differing++ == 0 || got[i - 1] == want[i - 1]) {
      size_t end = i;
      while (end + 1 < std::min(got.size(), want.size()) && got[end + 1] != want[end + 1]) ++end;
      if (stretches++ < 8) ranges += " " + std::to_string(i) + "-" + std::to_string(end);
    }
  }
  const size_t from = first >= 16 ? first - 16 : 0;
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size() << ", first difference at "
                                       << first << " of " << differing << " differing bytes in " << stretches << " stretches:" << ranges
                                       << "\n  got:  "
                                       << Hex(got, from, 48) << "\n  want: " << Hex(want, from, 48);
}

}  // namespace casebytes
