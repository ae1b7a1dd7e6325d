// What a printed report's pages hold, checked the same way for every
// project whose reports the desktop tests print: the pull-out resistance
// worked through on its two lines, and no page of a heading alone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/documents/document_walk.h"

namespace documents {

// The number a printed word reads as; NaN when it is no number.
inline double Number(const std::string& word) {
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && end != word.c_str() ? v : std::nan("");
}

// The pull-out resistance of the members' head side as the report works it
// through: "T1pa = min( ΣL1・τpa , ΣL1・τca ) / (1 - μ)" and on the next line
// "= a / (1 - μ) = T1pa (kN/本)", every value in its place and T1pa the
// quotient of the two values before it.
inline void ExpectAllowableForceLines(const Document& d) {
  int lines = 0;
  const int pages = d.words.empty() ? 0 : d.words.back().page;
  for (int page = 1; page <= pages; ++page) {
    const auto all = PdfLines(d, page);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
      std::vector<std::string> formula;
      for (const PdfWord* w : all[i]) formula.push_back(w->text);
      if (formula.size() < 3 || formula[0] != "T1pa" || formula[1] != "=" || formula[2] != "min(") continue;
      ++lines;
      EXPECT_EQ(formula.back(), "μ)") << "page " << page << ": " << testing::PrintToString(formula);
      std::vector<std::string> worked;
      for (const PdfWord* w : all[i + 1]) worked.push_back(w->text);
      ASSERT_EQ(worked.size(), 10u) << "page " << page << ": " << testing::PrintToString(worked);
      EXPECT_EQ(worked[0], "=");
      EXPECT_EQ(worked[2] + worked[3] + worked[4], "/(1-");
      EXPECT_EQ(worked[6] + worked[7], ")=");
      EXPECT_EQ(worked[9], "(kN/本)");
      const double sum = Number(worked[1]), myu = Number(worked[5]), t1pa = Number(worked[8]);
      // The example's first member: 13.559 / (1 - 0.70) = 45.1967, printed
      // 45.197; the sum is printed rounded to 0.001, T1pa worked from it
      // unrounded.
      EXPECT_NEAR(sum / (1 - myu), t1pa, 0.0005 / (1 - myu) + 0.0005)
          << "page " << page << ": " << worked[1] << " / (1 - " << worked[5] << ") = " << worked[8];
    }
  }
  EXPECT_GT(lines, 0);
}

// No page holds a heading alone: a heading stays on the page of what
// follows it (the design-method report's "切土補強土工法の配置検討結果" stood
// on a page of its own before the list it heads).
inline void ExpectNoPageOfAHeadingAlone(const Document& d, const std::string& name) {
  int last = 0;
  for (const PdfWord& w : d.words) last = std::max(last, w.page);
  for (int page = 1; page <= last; ++page) {
    std::vector<std::string> lines;
    for (const auto& line : PdfLines(d, page)) {
      std::string text;
      for (const PdfWord* w : line) text += w->text;
      if (text.rfind("-", 0) == 0 && text.size() > 1 && text.back() == '-') continue;  // "- 16 -"
      lines.push_back(text);
    }
    EXPECT_NE(lines.size(), 1u) << name << " page " << page << ": " << (lines.empty() ? "" : lines[0]);
  }
}

}  // namespace documents
