// The texts the printed reports share: the pore-pressure term of each slice
// formula with the symbols that define it, and the line naming the members'
// arrangement of each method.
#include <gtest/gtest.h>

#include <string>

#include "core/case/case.h"
#include "core/stages/stg2_engine.h"
#include "stage/report/report_text.h"

namespace {

// Every formula and both dot widths: the slice's base angle is α, as the
// slice tables and the formulas of the pages name it (never θ, the members'
// angle on the stage-2 page), and every symbol right of the term's "＝" is
// defined by its symbols ("u : ...").
TEST(ReportText, PoreTermDefinesEverySymbolItUses) {
  struct {
    int formula;
    const char* term;  // variant 1
    const char* symbols[3];
  } rows[] = {
      {0, "(U＝u・l)", {"u", "l"}},
      {1, "(U＝u・b・cosα)", {"u", "b", "α"}},
      {2, "(U＝u・b)", {"u", "b"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.formula);
    CCase c;
    c.SetKeisanSiki(r.formula);
    EXPECT_EQ(report::PoreTerm(c, 1), CString(r.term));
    EXPECT_EQ(report::PoreTerm(c, 0).Find("θ"), -1);
    const std::string symbols = report::PoreTermSymbols(c).str();
    for (const char* s : r.symbols) {
      if (!s) continue;
      EXPECT_NE(symbols.find(std::string(s) + " : "), std::string::npos) << s << " in " << symbols;
    }
    EXPECT_EQ(symbols.find("θ"), std::string::npos);
  }
}

// The arrangement is named where the method has a name for it, and the line
// is empty where it has none (it printed "補強材の配置 :" over nothing).
TEST(ReportText, ArrangementLineOnlyWithAName) {
  struct {
    int koho;
    int staggered;
    const char* line;
  } rows[] = {
      {0, 0, ""},
      {0, 1, "補強材の配置 : (千鳥配置)"},
      {8, 0, "補強材の配置 : (正方配置)"},
      {11, 0, "補強材の配置 : (格子配置)"},
      {14, 0, "補強材の配置 : (長方形配置)"},
      {3, 0, ""},
  };
  for (const auto& r : rows) {
    CCase c;
    c.SetKohoType(r.koho);
    c.GetStg2EnginePtr()->HaitiKousei = r.staggered;
    EXPECT_EQ(report::ArrangementLine(c), CString(r.line)) << r.koho << " " << r.staggered;
  }
}

}  // namespace
